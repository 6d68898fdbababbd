#include "controls/Selector.h"

#include <QEvent>
#include <QVariant>

namespace {

constexpr char kTyped[] = "orvalleTypedText";
constexpr char kPickOnly[] = "orvallePickOnly";

// Eats wheel events that reach a box without the keyboard focus. With the
// focus, the box's own wheel handling steps through the entries and raises
// the same signal as a pick.
class WheelOnlyWithFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel) {
            auto* box = static_cast<QComboBox*>(watched);
            if (!box->hasFocus()) {
                e->ignore();
                return true;
            }
        }
        return false;
    }
};

} // namespace

namespace {

void makeEditorPickOnly(QComboBox* box, QLineEdit* editor)
{
    // Qt's editable box completes typed text inline and, on Return or focus
    // out, selects the entry that equals the text: both pick an entry the
    // player never picked.
    box->setCompleter(nullptr);
    const bool unhooked = QObject::disconnect(editor, SIGNAL(editingFinished()), box, SLOT(_q_editingFinished()));
    Q_ASSERT(unhooked);
    Q_UNUSED(unhooked);
    QObject::connect(editor, &QLineEdit::textEdited, box, [box] { box->setProperty(kTyped, true); });
}

} // namespace

void makePickOnly(QComboBox* box)
{
    box->setProperty(kTyped, false);
    // A box made editable again gets a new editor; one that takes picks
    // only has none.
    if (QLineEdit* editor = box->lineEdit())
        makeEditorPickOnly(box, editor);
    if (box->property(kPickOnly).toBool())
        return;
    box->setProperty(kPickOnly, true);
    const auto picked = [box] { box->setProperty(kTyped, false); };
    QObject::connect(box, &QComboBox::activated, box, picked);
    QObject::connect(box, &QComboBox::currentIndexChanged, box, picked);

    // Qt gives the focus to a box of the default wheel-focus policy before
    // the wheel reaches it, so the filter alone would never see a box
    // without the focus. Tab and click still focus it.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelOnlyWithFocus(box));
}

bool showsTypedText(const QComboBox& box)
{
    return box.property(kTyped).toBool();
}
