#include "members/Members.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/Colours.h"
#include "app/Main.h"
#include "controls/REdit.h"
#include "controls/TShape.h"

#ifdef Q_OS_WIN
#include <QEvent>
#include <QLibrary>
#include <qt_windows.h>
#include <imm.h>  // types and mode flags only; the functions come from QLibrary
#endif

namespace members {

void change(TfrmMain& f)
{
    f.Act_ColorExecute();
    f.Act_ViewExecute();
    f.Act_ActiveExecute();
    // Unconfirmed chips of the previous member are discarded, not confirmed.
    f.Act_REReSetExecute();
}

void color(TfrmMain& f)
{
    const int i = f.memberIndex();
    if (i < 0 || i >= rules::kMembers)
        return;
    f.ShapeSample->setBrushColor(colours::kMember[i]);
}

void applyCount(TfrmMain& f, const QString& count)
{
    // Whole-string comparison: " 3", "03", "6" or "" match no row and
    // leave the marks and boxes as they are.
    for (int k = rules::kMembers; k >= 1; --k) {
        if (count != QString::number(k))
            continue;
        for (int i = 0; i < rules::kMembers; ++i) {
            f.ShapeM[i]->setVisible(i < k);
            f.REditM[i]->setVisible(i < k);
        }
        return;
    }
}

void newGame(TfrmMain& f)
{
    f.Act_CntCLExecute();
    f.Act_REReSetExecute();
    for (TREdit* box : f.REditM)
        box->setText(QStringLiteral("1000"));
}

int selectedIndex(const QComboBox& box)
{
    const int i = box.currentIndex();
    if (i < 0 || box.currentText() != box.itemText(i))
        return -1;
    return i;
}

#ifdef Q_OS_WIN
namespace {

// Switches the window's input method on, in full-width native (hiragana)
// mode, whenever the box's editor takes the focus. imm32 is resolved at run
// time so the program links without it.
class HiraganaOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            using GetContext = HIMC(WINAPI*)(HWND);
            using Release = BOOL(WINAPI*)(HWND, HIMC);
            using SetOpen = BOOL(WINAPI*)(HIMC, BOOL);
            using SetMode = BOOL(WINAPI*)(HIMC, DWORD, DWORD);
            using GetMode = BOOL(WINAPI*)(HIMC, LPDWORD, LPDWORD);
            QLibrary imm(QStringLiteral("imm32"));
            auto getContext = reinterpret_cast<GetContext>(imm.resolve("ImmGetContext"));
            auto release = reinterpret_cast<Release>(imm.resolve("ImmReleaseContext"));
            auto setOpen = reinterpret_cast<SetOpen>(imm.resolve("ImmSetOpenStatus"));
            auto setMode = reinterpret_cast<SetMode>(imm.resolve("ImmSetConversionStatus"));
            auto getMode = reinterpret_cast<GetMode>(imm.resolve("ImmGetConversionStatus"));
            auto* widget = static_cast<QWidget*>(watched);
            if (getContext && release && setOpen && setMode && getMode) {
                const HWND hwnd = reinterpret_cast<HWND>(widget->window()->winId());
                if (HIMC context = getContext(hwnd)) {
                    DWORD conversion = 0, sentence = 0;
                    getMode(context, &conversion, &sentence);
                    setOpen(context, TRUE);
                    setMode(context, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, sentence);
                    release(hwnd, context);
                }
            }
        }
        return false;
    }
};

} // namespace
#endif

void preferHiragana(QComboBox* box)
{
    QLineEdit* editor = box->lineEdit();
    if (!editor)
        return;
    editor->setAttribute(Qt::WA_InputMethodEnabled, true);
#ifdef Q_OS_WIN
    editor->installEventFilter(new HiraganaOnFocus(editor));
#endif
}

} // namespace members
