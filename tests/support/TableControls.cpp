#include "support/TableControls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMultiHash>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#include "app/About.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "controls/TShape.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "rooms/Windows.h"
#include "table/SpotNames.h"

namespace {

// What drives the table here links the history and lab windows: they open
// from this program's own code, and the rooms' module is not loaded beside it.
const bool g_roomsLinked = [] {
    static rooms::Windows windows;
    rooms::useLinkedFactory(&windows);
    return true;
}();

[[noreturn]] void abortOnMissing(const QString& what)
{
    std::fprintf(stderr, "table controls: %s\n", qPrintable(what));
    std::abort();
}

MissingControlReport report = abortOnMissing;

// Every named object under the window, by name: one walk over the window's
// thirteen hundred objects instead of one per control looked up.
class Names {
public:
    explicit Names(const QWidget& window)
    {
        const QList<QObject*> all = window.findChildren<QObject*>();
        byName_.reserve(all.size());
        for (QObject* o : all)
            if (!o->objectName().isEmpty())
                byName_.insert(o->objectName(), o);
    }

    // The one object of that type and name. Two would leave a test driving
    // whichever the walk met first, so a repeated name is as loud as a
    // missing one.
    template <class T>
    void find(T*& into, const QString& name) const
    {
        QList<T*> found;
        for (auto it = byName_.constFind(name); it != byName_.cend() && it.key() == name; ++it)
            if (auto* t = qobject_cast<T*>(it.value()))
                found << t;
        into = found.size() == 1 ? found.front() : nullptr;
        if (found.isEmpty())
            report(QStringLiteral("no %1 named %2 under the window")
                       .arg(QLatin1String(T::staticMetaObject.className()), name));
        else if (found.size() > 1)
            report(QStringLiteral("%1 objects named %2 under the window").arg(found.size()).arg(name));
    }

private:
    QMultiHash<QString, QObject*> byName_;
};

// The About box is a window of its own; the table ties it to its own
// window when it shows it.
TAboutBox* aboutBoxOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    QList<TAboutBox*> tied, untied;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<TAboutBox*>(top);
        if (!box || box->objectName() != QLatin1String("AboutBox"))
            continue;
        const QWindow* parent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        if (!parent)
            untied << box;
        else if (handle && parent == handle)
            tied << box;
    }
    if (tied.size() == 1)
        return tied.front();
    if (tied.isEmpty() && untied.size() == 1)
        return untied.front();
    report(QStringLiteral("no About box that is the window's alone (%1 tied to it, %2 to no window)")
               .arg(tied.size())
               .arg(untied.size()));
    return nullptr;
}

} // namespace

MissingControlReport setMissingControlReport(MissingControlReport r)
{
    const MissingControlReport previous = report;
    report = r ? r : abortOnMissing;
    return previous;
}

TableControls::TableControls(QWidget& window)
{
    const Names names(window);
    // The members that carry their control's name.
#define BY_NAME(member) names.find(member, QStringLiteral(#member))
    BY_NAME(PLBord);
    BY_NAME(ComboBox1);
    BY_NAME(btnStart);
    BY_NAME(REdit1);
    BY_NAME(EditCnt);
    BY_NAME(PL_Member);
    BY_NAME(btnMember);
    BY_NAME(CmbMember);
    BY_NAME(PLScore1);
    BY_NAME(CheckBox1);
    BY_NAME(Edit1);
    BY_NAME(btnPay);
    BY_NAME(Button3);
    BY_NAME(Image3);
    BY_NAME(Image4);
    BY_NAME(Image5);
    BY_NAME(Image6);
    BY_NAME(ShapeSample);
    for (int i = 0; i < rules::kMembers; ++i) {
        names.find(REditM[i], QStringLiteral("REditM%1").arg(i + 1));
        names.find(ShapeM[i], QStringLiteral("ShapeM%1").arg(i + 1));
    }

    BY_NAME(Label1);
    BY_NAME(CmbNin);
    BY_NAME(Label2);
    BY_NAME(CmbName);
    BY_NAME(btnSet);
    BY_NAME(Button1);
    BY_NAME(Button2);

    BY_NAME(Image7);
    BY_NAME(Image8);

    BY_NAME(PLBase);
    BY_NAME(Image1);
    BY_NAME(Image2);
    BY_NAME(CobC00);
    for (const rules::Spot& s : rules::spots()) {
        const table::SpotNames& spot = table::spotNames(s.index);
        // A straight spot's cell: its oval, then its caption.
        if (s.family == 1) {
            names.find(cellOvals.at(s.index), spot.controls.at(0));
            names.find(cellLabels.at(s.index), spot.controls.at(1));
        }
        names.find(overviewCounters[s.index], spot.overview);
        names.find(counters[s.index], spot.counter);
        names.find(spotActions[s.index], spot.action);
    }

    BY_NAME(Timer2);
    BY_NAME(PopupMenu1);
    BY_NAME(ActionList1);
    BY_NAME(Act_Start);
    BY_NAME(Act_Hit);
    BY_NAME(Act_Clear);
    BY_NAME(Act_Limit);
    BY_NAME(Act_Hide);
    BY_NAME(Act_Visible);
    BY_NAME(Act_Add);
    BY_NAME(Act_Color);
    BY_NAME(Act_Check);
    BY_NAME(Act_AorE);
    BY_NAME(Act_Put);
    BY_NAME(Act_REReSet);
    BY_NAME(Act_CntCL);
    BY_NAME(Act_UpDate);
    BY_NAME(Act_View);
    BY_NAME(Act_Active);
    BY_NAME(Act_Pay);
    BY_NAME(Act_History);
    BY_NAME(Act_Racetrack);
    BY_NAME(Act_Wheel);
    BY_NAME(Act_Sound);
    BY_NAME(Act_FitWindow);
    BY_NAME(Act_FullScreen);
    BY_NAME(Act_Lab);
    BY_NAME(Act_Randomize);
    BY_NAME(Act_Resume);
    BY_NAME(Act_CasinoFlow);
    BY_NAME(Act_Rebet);
    BY_NAME(Act_Undo);
    BY_NAME(Act_ClearBets);
    BY_NAME(Act_Double);
    BY_NAME(Act_TableRules);

    BY_NAME(Banner);
    BY_NAME(BannerResult);
    for (int i = 0; i < rules::kMembers; ++i) {
        names.find(BannerName[i], QStringLiteral("BannerName%1").arg(i + 1));
        names.find(BannerNet[i], QStringLiteral("BannerNet%1").arg(i + 1));
    }
    BY_NAME(BannerTimer);

    BY_NAME(History);
#undef BY_NAME
    AboutBox = aboutBoxOf(window);
}
