#include "help/Tooltips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <utility>

#include "app/Accessibility.h"
#include "app/Main.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "controls/TShape.h"

namespace help {
namespace {

class Tooltips {
    Q_DECLARE_TR_FUNCTIONS(Tooltips)
};

// Sets a control's tooltip afresh each time the toolkit is about to show
// it. `now` also sets it at once, for controls whose accessible
// description falls back on the tooltip; the spots have their own
// descriptions and need no work at start-up.
class LiveTooltip : public QObject {
public:
    LiveTooltip(QWidget* w, std::function<QString()> text, bool now)
        : QObject(w)
        , text_(std::move(text))
    {
        if (now)
            w->setToolTip(text_());
        w->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip)
            static_cast<QWidget*>(watched)->setToolTip(text_());
        return false;  // the widget shows its tooltip as usual
    }

private:
    std::function<QString()> text_;
};

void live(QWidget* w, std::function<QString()> text, bool now = true)
{
    if (w)
        new LiveTooltip(w, std::move(text), now);
}

} // namespace

QString memberName(const TfrmMain& form, int member)
{
    const QString entry = member < form.CmbMember->count() ? form.CmbMember->itemText(member) : QString();
    if (!entry.trimmed().isEmpty())
        return entry;
    return Tooltips::tr("メンバー%1").arg(member + 1);
}

void installTooltips(TfrmMain& form)
{
    TfrmMain* f = &form;
    // Every control of a spot, its chip counter included, names the bet.
    for (const rules::Spot& s : rules::spots()) {
        auto summary = [f, spot = s.index] { return app::spotSummary(spot, rules::wheelOfIndex(f->wheelIndex())); };
        for (const std::string& name : s.controls)
            live(form.PLBase->findChild<QWidget*>(QString::fromStdString(name)), summary, false);
        live(form.counters[s.index], summary, false);
    }

    live(form.REdit1, [] {
        return Tooltips::tr("出目：ルーレットが止まった番号です。\n"
                  "掛金精算はここに見える出目で払います。実物のルーレットで遊ぶときは出目を入力できます。");
    });
    for (int i = 0; i < rules::kMembers; ++i) {
        live(form.REditM[i], [f, i] {
            return Tooltips::tr("%1の所持金\n掛金精算で書き換わります。入力して変えることもできます。").arg(memberName(*f, i));
        });
        live(form.ShapeM[i], [f, i] { return Tooltips::tr("%1の色").arg(memberName(*f, i)); });
    }
    live(form.ShapeSample, [] { return Tooltips::tr("選んだメンバーの色"); });
    live(form.EditCnt, [] { return Tooltips::tr("回転の進み（0〜6）"); });

    // Also while another window is in front, such as the guide that tells
    // the player to rest the pointer on a spot.
    form.setAttribute(Qt::WA_AlwaysShowToolTips);
}

} // namespace help
