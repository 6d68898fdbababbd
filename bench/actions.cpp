// Each player action through the window: the input event, the handlers it
// runs and the repaint it causes (the posted update is delivered, so the
// changed controls are painted into the window's backing store).
//
//   orvalle_actions_bench                     Google Benchmark, medians of 9
//   orvalle_actions_bench --count ACTION N    runs ACTION N times inside
//       measuredRuns(), for instruction counts that shared cores do not blur:
//       valgrind --tool=callgrind --collect-atstart=no
//                --toggle-collect='*measuredRuns*' orvalle_actions_bench --count wheel 20
//
// Run offscreen (QT_QPA_PLATFORM=offscreen) for figures free of an X server.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "ui/Dialogs.h"
#include "app/Main.h"
#include "journal/Journal.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "table/SpotNames.h"
#include "support/TableControls.h"

namespace {

struct Quiet : app::Dialogs {
    void message(QWidget*, const QString&) override {}
    bool question(QWidget*, const QString&, const QString&) override { return false; }
};

TfrmMain* g_form = nullptr;
const TableControls* g_ui = nullptr;  // its controls, by name

// A left click at the centre of a control, routed through the window.
void click(QWidget* w)
{
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, w->rect().center()));
}

// Delivers the repaint the action asked for.
void repaint()
{
    QCoreApplication::processEvents();
}

QWidget* spotControl(const char* code)
{
    return g_ui->PLBase->findChild<QWidget*>(table::spotNames(code).controls.front());
}

struct Action {
    const char* name;
    std::function<void()> prepare;     // once, before the runs
    std::function<void(long i)> step;  // one action and its repaint
};

std::vector<Action> actions()
{
    TfrmMain& f = *g_form;
    const TableControls& ui = *g_ui;
    return {
        {"chip", nullptr, [](long) {
             click(spotControl("S1_17"));
             repaint();
         }},
        {"confirm", [] { click(spotControl("S1_17")); }, [&ui](long) {
             click(ui.Button3);
             repaint();
         }},
        // Chips on the layout each time, so the settlement has counters to
        // reset and a lit cell to restore.
        {"settlement", [&ui] { ui.REdit1->setText(QStringLiteral("17")); }, [&ui](long) {
             click(spotControl("S1_17"));
             click(spotControl("S18_R"));
             ui.REdit1->setText(QStringLiteral("17"));
             repaint();
             click(ui.btnPay);
             repaint();
         }},
        // The animated ticks of a spin, counter 0..4, over and over.
        {"tick", [&ui] { click(ui.btnStart); }, [&f, &ui](long i) {
             ui.EditCnt->setText(QString::number(i % 5));
             f.Timer2Timer();
             repaint();
         }},
        {"start", nullptr, [&ui](long) {
             click(ui.btnStart);
             repaint();
         }},
        {"member", [&ui] { ui.CmbMember->addItems({QStringLiteral("A"), QStringLiteral("B")}); }, [&ui](long i) {
             QTest::keyClick(ui.CmbMember, i % 2 ? Qt::Key_Up : Qt::Key_Down);
             repaint();
         }},
        {"wheel", nullptr, [&ui](long i) {
             QTest::keyClick(ui.ComboBox1, i % 2 ? Qt::Key_Up : Qt::Key_Down);
             repaint();
         }},
        {"newgame", nullptr, [&f](long) {
             f.menuBar()->findChild<QAction*>(QStringLiteral("N3"))->trigger();
             repaint();
         }},
    };
}

void prepare(const Action& a)
{
    // Each action starts from the same idle table.
    g_ui->Timer2->stop();
    g_ui->Timer2->setInterval(std::chrono::hours(1));
    if (a.prepare)
        a.prepare();
    repaint();
}

void runAction(benchmark::State& state, const Action& a)
{
    prepare(a);
    long i = 0;
    for (auto _ : state)
        a.step(i++);
}

[[gnu::noinline]] void measuredRuns(const Action& a, long n)
{
    for (long i = 0; i < n; ++i)
        a.step(i);
}

} // namespace

int main(int argc, char** argv)
{
    app::Application application(argc, argv);
    // The table's journal in a folder of this run, not the user's own.
    QTemporaryDir journalDir;
    journal::setLocation(journalDir.filePath(QStringLiteral("journal.sqlite")));
    Quiet quiet;
    app::setDialogs(&quiet);
    // The table every player starts with: no kept choice (the casino flow)
    // of whoever runs the bench.
    const QTemporaryDir noChoices;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, noChoices.path());
    TfrmMain form;
    g_form = &form;
    form.showCentred();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    const TableControls ui(form);
    g_ui = &ui;
    repaint();
    const std::vector<Action> all = actions();

    if (argc == 4 && std::strcmp(argv[1], "--count") == 0) {
        for (const Action& a : all) {
            if (std::strcmp(a.name, argv[2]) != 0)
                continue;
            prepare(a);
            for (long i = 0; i < 5; ++i)  // warm: pictures decoded, caches filled
                a.step(i);
            measuredRuns(a, std::atol(argv[3]));
            return 0;
        }
        std::fprintf(stderr, "no action %s\n", argv[2]);
        return 2;
    }

    for (const Action& a : all)
        benchmark::RegisterBenchmark(a.name, [&a](benchmark::State& s) { runAction(s, a); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app::setDialogs(nullptr);
    return 0;
}
