/*
 * Builds the window where a player sets up a betting system, runs it and reads the outcome as
 * charts, a table and a sentence. run() turns the inputs into a Config through readConfig() and
 * hands a copy to a worker thread that calls simulate(); a timer calls poll(), which follows the
 * progress, joins the thread and passes the Summary to showRun(). tryOnTable() instead plays once
 * over the table's own results, directly on the calling thread, and ends in showPlay(). Both
 * displays start from clearCharts(). The threads share control_, finished_ and result_, and
 * result_ belongs to the worker until finished_ is set.
 */
#include "labwindow/LabWindow.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "ui/Dialogs.h"
#include "ui/Look.h"
#include "ui/Reader.h"

namespace lab {
namespace {

// The table's Japanese face; the substitution to an installed font is set
// up by the application.
// The bets a player names, in the order of the table's outside bets.
struct NamedBetText {
    // Passed to namedBet(), whose result fillBets() dereferences unchecked, so a name it does not
    // know would be undefined behaviour there.
    const char* name;  // lab::betNames()
    // The source text, only marked for translation here; tr() looks it up when the list is filled,
    // so the context in the macro has to match the class.
    const char* text;
};
// The first entry is also the fallback: fillBets() selects item 0 when the bet chosen before is
// not offered on the new wheel.
const NamedBetText kNamedBets[] = {
    {"red", QT_TRANSLATE_NOOP("lab::LabWindow", "レッド")},
    {"black", QT_TRANSLATE_NOOP("lab::LabWindow", "ブラック")},
    {"odd", QT_TRANSLATE_NOOP("lab::LabWindow", "オッド")},
    {"even", QT_TRANSLATE_NOOP("lab::LabWindow", "イーブン")},
    {"low", QT_TRANSLATE_NOOP("lab::LabWindow", "ロー 1〜18")},
    {"high", QT_TRANSLATE_NOOP("lab::LabWindow", "ハイ 19〜36")},
    {"dozen1", QT_TRANSLATE_NOOP("lab::LabWindow", "ダズン 1〜12")},
    {"dozen2", QT_TRANSLATE_NOOP("lab::LabWindow", "ダズン 13〜24")},
    {"dozen3", QT_TRANSLATE_NOOP("lab::LabWindow", "ダズン 25〜36")},
    {"column1", QT_TRANSLATE_NOOP("lab::LabWindow", "カラム 1・4・…・34")},
    {"column2", QT_TRANSLATE_NOOP("lab::LabWindow", "カラム 2・5・…・35")},
    {"column3", QT_TRANSLATE_NOOP("lab::LabWindow", "カラム 3・6・…・36")},
};

// In the order of lab::System.
const char* const kSystemNames[kSystemCount] = {
    QT_TRANSLATE_NOOP("lab::LabWindow", "フラット（毎回同じ額）"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "マーチンゲール"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "パーレー（3連勝まで）"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "ダランベール"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "フィボナッチ"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "ラブシェール"),
};

// The rows of the results table.
enum Row { Sessions, Busted, Target, Finished, MeanFinal, Wagered, Observed, Exact, LosingRun, RowCount };
// Indexed by Row, as is rowValues_: buildTable() creates the value labels in this same order, so a
// new row needs its enumerator and its name at the same position.
const char* const kRowNames[RowCount] = {
    QT_TRANSLATE_NOOP("lab::LabWindow", "セッション数"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "破産"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "目標に到達"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "最後まで"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "平均の最終所持金"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "賭けた総額"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "賭け金あたりの損失"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "控除率（正確な値）"),
    QT_TRANSLATE_NOOP("lab::LabWindow", "最長の連敗"),
};

// The house edge a run met: the plain edge of its bet, or the exact one
// under the zero rule it was played by (the same value for Lose).
double houseEdgeOf(const Summary& s, const Config& c)
{
    return c.zeroRule == rules::ZeroRule::Lose ? s.edge.houseEdge() : s.ruled.houseEdge();
}

QString number(qint64 n)
{
    // A default-constructed QLocale is the application's default locale, so digits are grouped the
    // way the player's other numbers are.
    return QLocale().toString(n);
}

QString percent(double p)
{
    // Takes a value that is already a percentage, not a fraction: 2.7027 becomes "2.70%" in a
    // locale with a decimal point.
    return QLocale().toString(p, 'f', 2) + QLatin1Char('%');
}

QString countAndShare(int count, int of)
{
    // 37 of 1000 gives "37 (3.7%)". A total of 0 shows a share of 0.0 instead of dividing by it.
    // Both texts go into one arg() call, which replaces the markers in a single pass and so leaves
    // the literal percent sign alone.
    return QStringLiteral("%1 (%2%)").arg(number(count), QLocale().toString(of ? 100.0 * count / of : 0.0, 'f', 1));
}

// A spot as the bet list shows it: named as the table's tooltips and the
// guide name it, with what one chip returns.
QString spotText(const rules::Spot& spot, rules::Wheel wheel)
{
    return ui::spotSummary(spot.index, wheel);
}

QValueAxis* axisOf(QChart* chart, Qt::Orientation orientation)
{
    // Relies on newChart() having added one axis per orientation, both of them QValueAxis: the
    // cast is unchecked, and front() on a chart without axes would be undefined.
    return static_cast<QValueAxis*>(chart->axes(orientation).front());
}

void attach(QChart* chart, QAbstractSeries* series)
{
    // The series has to be in the chart before it can be attached to the chart's axes. Adding it
    // also hands it to the chart, which is why removeAllSeries() in clearCharts() is enough to
    // delete it.
    chart->addSeries(series);
    series->attachAxis(axisOf(chart, Qt::Horizontal));
    series->attachAxis(axisOf(chart, Qt::Vertical));
}

QLineSeries* line(QChart* chart, const QString& name, const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    // The series is styled but not yet shown: callers append the points first and then call
    // attach(), so the chart does not have to react to each point.
    auto* series = new QLineSeries(chart);
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(style);
    series->setPen(pen);
    return series;
}

// An axis from low to high on whole, even steps (1, 2 or 5 times a power
// of ten), each tick one step from the next, so the labels, whole numbers,
// read at equal spacing as equal steps.
void evenSteps(QValueAxis* axis, double low, double high)
{
    // An empty or reversed range would give no step to work with; 0 to 0 becomes 0 to 1.
    if (high <= low)
        high = low + 1;
    // Aims at about five steps. For 0 to 1000 the rough step is 200: the loop tries 1, 2, 5, 10,
    // 20, 50, 100 and stops at 200, which gives six ticks from 0 to 1000. A rough step of 1 or
    // less skips the loop and keeps step 1, so the labels stay whole numbers.
    const double rough = (high - low) / 5.0;
    double step = 1;
    for (double power = 1; step < rough; power *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            step = m * power;
            // Leaves only the inner loop; the outer condition then fails too, because step has
            // reached rough.
            if (step >= rough)
                break;
        }
    }
    // Both ends move outwards to a multiple of the step, so the data stay inside and the range
    // divides evenly into steps.
    const double min = std::floor(low / step) * step;
    const double max = std::ceil(high / step) * step;
    axis->setRange(min, max);
    axis->setTickType(QValueAxis::TicksFixed);
    // The quotient is a whole number apart from floating-point error, which lround() removes; a
    // plain cast could drop a tick. One more tick than steps, since both ends carry one.
    axis->setTickCount(static_cast<int>(std::lround((max - min) / step)) + 1);
}

// A range with some air, on even steps; a bankroll is never below 0, so
// neither is an axis of bankrolls that starts at 0 or above.
void setRange(QValueAxis* axis, double low, double high)
{
    // Taken before any padding, because the padding below can push low under 0 and the sign of the
    // original value is what decides the clamp.
    const bool positive = low >= 0;
    if (high <= low) {
        // A flat line still needs a height. At 10000 the pad is 1000, so the range becomes 9000 to
        // 11000, then 8920 to 11080 with the 4% margin, and evenSteps() rounds it to 8500 to 11500
        // in steps of 500. At 0 the pad is 1, and the clamp keeps the lower end at 0.
        const double pad = std::max(1.0, std::abs(low) * 0.1);
        low -= pad;
        high += pad;
    }
    const double pad = (high - low) * 0.04;
    evenSteps(axis, positive ? std::max(0.0, low - pad) : low - pad, high + pad);
}

QChart* newChart(const QString& xTitle, const QString& yTitle)
{
    // Created without a parent: the QChartView it is put into takes ownership.
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(ui::tableFont(12));
    chart->setTitleFont(ui::tableFont(12));
    auto* x = new QValueAxis(chart);
    x->setTitleText(xTitle);
    // Labels without decimals are exact only because evenSteps() picks whole steps of at least 1.
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto* y = new QValueAxis(chart);
    y->setTitleText(yTitle);
    y->setLabelFormat(QStringLiteral("%.0f"));
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelsFont(ui::tableFont(11));
        axis->setTitleFont(ui::tableFont(11));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    return chart;
}

// The fourth number is the opacity out of 255, so the grid and overlapping lines stay visible
// through the band and the sample paths.
const QColor kBand(158, 202, 225, 150);
const QColor kMedian(8, 81, 156);
// showRun() picks the colour by sample number. If kSampleSessions grows, a colour has to be added
// here, or the new entries are default-constructed, invalid colours.
const QColor kSamples[kSampleSessions] = {QColor(230, 85, 13, 170), QColor(49, 163, 84, 170), QColor(117, 107, 177, 170)};
const QColor kStart(120, 120, 120);
const QColor kBars(107, 174, 214);

} // namespace

// Creates all widgets first and puts them into their starting state at the end. The spins provider
// is kept and called afresh on each tryOnTable(), so it must stay callable as long as the window
// lives.
LabWindow::LabWindow(QWidget* table, SpinsProvider spins)
    : ui::SideWindow(table, Qt::Window)
    , spins_(std::move(spins))
{
    setObjectName(QStringLiteral("frmLab"));
    setWindowTitle(tr("戦略ラボ"));
    setFont(ui::tableFont(13));

    // The inputs first: the keyboard's tab order follows.
    QWidget* inputs = buildInputs();
    auto* results = new QWidget(this);
    auto* right = new QGridLayout(results);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(8);
    right->addWidget(buildPathChart(), 0, 0, 1, 2);
    right->addWidget(buildHistogram(), 1, 0);
    right->addWidget(buildTable(), 1, 1);
    reading_ = new QLabel(this);
    reading_->setObjectName(QStringLiteral("labReading"));
    reading_->setWordWrap(true);
    reading_->setFont(ui::tableFont(14, true));
    reading_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Room for three lines is reserved from the start, so that a new reading of up to that length
    // does not shift the charts above it.
    reading_->setMinimumHeight(reading_->fontMetrics().lineSpacing() * 3);
    reading_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(reading_, 2, 0, 1, 2);
    right->setRowStretch(0, 1);
    right->setColumnStretch(0, 1);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(8, 8, 8, 8);
    top->setSpacing(8);
    top->addWidget(inputs);
    top->addWidget(results, 1);

    poll_ = new QTimer(this);
    // The window follows a run at most every 50 ms: the engine's threads
    // never wait for it.
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, &LabWindow::poll);

    // These calls need the finished widgets: fillBets() writes to the edge label, and
    // clearCharts() reads the spin count and the bankroll and touches both charts, the table's
    // labels and the reading. None of them can move ahead of the build functions.
    fillBets();
    updateLine();
    clearCharts();
    setRunning(false);
}

LabWindow::~LabWindow()
{
    // Destroying a joinable std::thread ends the program, and the worker writes to members of this
    // object, so it has to be gone before they are. The flag is set before the join; otherwise
    // closing would wait for the whole run.
    if (worker_.joinable()) {
        control_.cancel = true;
        worker_.join();
    }
}

// ---- building -----------------------------------------------------------------

QWidget* LabWindow::buildInputs()
{
    auto* box = new QGroupBox(tr("設定"), this);
    box->setObjectName(QStringLiteral("labInputs"));
    box->setFont(ui::tableFont(13, true));
    auto* inner = new QWidget(box);
    inner->setFont(ui::tableFont(13));
    auto* outer = new QVBoxLayout(box);
    outer->setContentsMargins(8, 4, 8, 8);
    outer->addWidget(inner);
    auto* form = new QFormLayout(inner);
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(6);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // The visible label doubles as the accessible name, so a screen reader announces the field as
    // it is written on screen.
    auto addRow = [&](const QString& label, QWidget* field, const char* name) {
        field->setObjectName(QLatin1String(name));
        field->setAccessibleName(label);
        form->addRow(label, field);
    };
    auto spinBox = [&](int low, int high, int value) {
        auto* s = new QSpinBox(inner);
        // The range has to come before the value: a new QSpinBox spans 0 to 99 and would clamp a
        // value such as 10000.
        s->setRange(low, high);
        s->setValue(value);
        s->setGroupSeparatorShown(true);
        s->setAlignment(Qt::AlignRight);
        return s;
    };

    wheel_ = new QComboBox(inner);
    wheel_->addItem(tr("アメリカ式（0・00）"), static_cast<int>(rules::Wheel::American));
    wheel_->addItem(tr("ヨーロッパ式（0）"), static_cast<int>(rules::Wheel::European));
    addRow(tr("ホイール"), wheel_, "labWheel");

    bet_ = new QComboBox(inner);
    bet_->setMaxVisibleItems(20);
    addRow(tr("ベット"), bet_, "labBet");
    // Two short lines across the whole row, so no wrapping can cut them.
    edge_ = new QLabel(inner);
    edge_->setObjectName(QStringLiteral("labEdge"));
    edge_->setFont(ui::tableFont(12));
    edge_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edge_->setMinimumHeight(edge_->fontMetrics().lineSpacing() * 2 + 2);
    form->addRow(edge_);

    system_ = new QComboBox(inner);
    for (const char* name : kSystemNames)
        system_->addItem(tr(name));
    addRow(tr("賭け方"), system_, "labSystem");
    line_ = new QLineEdit(QStringLiteral("1 2 3 4"), inner);
    line_->setToolTip(tr("ラブシェールのライン：基本の賭け金の何倍かを空白で区切って"));
    addRow(tr("ライン"), line_, "labLine");

    // Takes the default from Config, so the window and the engine start from the same bankroll.
    // The casts to int lose nothing, as kMaxMoney is far below the limit of a 32-bit int.
    bankroll_ = spinBox(1, static_cast<int>(kMaxMoney), static_cast<int>(Config{}.bankroll));
    addRow(tr("所持金"), bankroll_, "labBankroll");
    stake_ = spinBox(1, static_cast<int>(kMaxMoney), 10);
    addRow(tr("基本の賭け金"), stake_, "labStake");
    limit_ = spinBox(1, static_cast<int>(kMaxMoney), 1000);
    addRow(tr("テーブル上限"), limit_, "labLimit");
    target_ = spinBox(0, static_cast<int>(kMaxMoney), 0);
    // QSpinBox shows this text in place of its minimum, here 0, which is the value Config uses for
    // no target.
    target_->setSpecialValueText(tr("なし"));
    target_->setToolTip(tr("所持金がこの額に届いたらそのセッションを終えます"));
    addRow(tr("目標"), target_, "labTarget");
    spinsPerSession_ = spinBox(1, kMaxSpins, 1000);
    addRow(tr("1セッションの回転数"), spinsPerSession_, "labSpins");
    sessions_ = spinBox(1, kMaxSessions, 10'000);
    addRow(tr("セッション数"), sessions_, "labSessions");

    // The box holds an int, so the window reaches only the non-negative 31-bit part of the
    // engine's 64-bit seeds.
    seed_ = spinBox(0, std::numeric_limits<int>::max(), 1);
    seed_->setToolTip(tr("同じシードと設定からは、いつも同じ結果になります"));
    newSeed_ = new QPushButton(tr("別のシード"), inner);
    newSeed_->setObjectName(QStringLiteral("labNewSeed"));
    newSeed_->setAutoDefault(false);
    auto* seedRow = new QWidget(inner);
    auto* seedLayout = new QHBoxLayout(seedRow);
    seedLayout->setContentsMargins(0, 0, 0, 0);
    seedLayout->setSpacing(4);
    seedLayout->addWidget(seed_, 1);
    seedLayout->addWidget(newSeed_);
    seed_->setObjectName(QStringLiteral("labSeed"));
    seed_->setAccessibleName(tr("シード"));
    form->addRow(tr("シード"), seedRow);

    run_ = new QPushButton(tr("実行"), inner);
    run_->setObjectName(QStringLiteral("labRun"));
    cancel_ = new QPushButton(tr("中止"), inner);
    cancel_->setObjectName(QStringLiteral("labCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(run_, 1);
    buttons->addWidget(cancel_);
    progress_ = new QProgressBar(inner);
    progress_->setObjectName(QStringLiteral("labProgress"));
    progress_->setAccessibleName(tr("進み具合"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    tryTable_ = new QPushButton(tr("この台の結果で試す"), inner);
    tryTable_->setObjectName(QStringLiteral("labTryTable"));
    tryTable_->setToolTip(tr("このゲームで出た結果の順に、同じ賭け方を1回だけ試します（ホイールは各回のもの）"));
    status_ = new QLabel(inner);
    status_->setObjectName(QStringLiteral("labStatus"));
    status_->setWordWrap(true);
    status_->setFont(ui::tableFont(12));
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 2);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // In a Qt dialog an auto-default button can be pressed by Enter from another field; turning it
    // off keeps Enter in an input from starting or stopping a run.
    for (QPushButton* b : {newSeed_, run_, cancel_, tryTable_})
        b->setAutoDefault(false);

    outer->addSpacing(6);
    outer->addLayout(buttons);
    outer->addWidget(progress_);
    outer->addWidget(tryTable_);
    outer->addWidget(status_);
    outer->addStretch(1);
    box->setFixedWidth(300);

    // Connected only now, after the combo boxes were filled: adding the first item changes the
    // current index, and fillBets() would otherwise run before bet_ and edge_ existed.
    connect(wheel_, &QComboBox::currentIndexChanged, this, [this] { fillBets(); });
    connect(bet_, &QComboBox::currentIndexChanged, this, [this] { updateEdge(); });
    connect(system_, &QComboBox::currentIndexChanged, this, [this] { updateLine(); });
    // bounded() excludes its upper end, so the number drawn fits the range of the seed box.
    connect(newSeed_, &QPushButton::clicked, this,
            [this] { seed_->setValue(static_cast<int>(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()))); });
    connect(run_, &QPushButton::clicked, this, &LabWindow::run);
    connect(cancel_, &QPushButton::clicked, this, &LabWindow::cancel);
    connect(tryTable_, &QPushButton::clicked, this, &LabWindow::tryOnTable);
    return box;
}

QWidget* LabWindow::buildPathChart()
{
    pathChart_ = newChart(tr("回転"), tr("所持金"));
    pathView_ = new QChartView(pathChart_, this);
    pathView_->setObjectName(QStringLiteral("labPathChart"));
    pathView_->setRenderHint(QPainter::Antialiasing);
    pathView_->setMinimumSize(620, 300);
    pathView_->setAccessibleName(tr("所持金の推移のグラフ"));
    return pathView_;
}

QWidget* LabWindow::buildHistogram()
{
    histogramChart_ = newChart(tr("最終所持金"), tr("セッション数"));
    histogramView_ = new QChartView(histogramChart_, this);
    histogramView_->setObjectName(QStringLiteral("labHistogram"));
    histogramView_->setRenderHint(QPainter::Antialiasing);
    histogramView_->setMinimumSize(330, 250);
    histogramView_->setAccessibleName(tr("最終所持金の分布のグラフ"));
    return histogramView_;
}

QWidget* LabWindow::buildTable()
{
    auto* box = new QGroupBox(tr("結果"), this);
    box->setObjectName(QStringLiteral("labResults"));
    box->setFont(ui::tableFont(13, true));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    // The object names count from 1 while Row counts from 0: the Busted row, Row value 1, is
    // labRow2.
    for (int r = 0; r < RowCount; ++r) {
        auto* name = new QLabel(tr(kRowNames[r]), box);
        name->setFont(ui::tableFont(13));
        auto* value = new QLabel(box);
        value->setObjectName(QStringLiteral("labRow%1").arg(r + 1));
        value->setFont(ui::tableFont(13, r == Observed || r == Exact));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(name, r, 0);
        grid->addWidget(value, r, 1);
        rowValues_ << value;
    }
    grid->setRowStretch(RowCount, 1);
    grid->setColumnStretch(1, 1);
    box->setMinimumWidth(270);
    return box;
}

// ---- inputs -------------------------------------------------------------------

void LabWindow::fillBets()
{
    // Runs at the start and on each change of wheel, because both the zero spots offered and the
    // returns shown in the texts depend on the wheel.
    const auto wheel = static_cast<rules::Wheel>(wheel_->currentData().toInt());
    // Remembers the bet by its book index rather than its place in the list, since places shift
    // between wheels. On the first call the list is empty and red is taken.
    const int chosen = bet_->count() ? bet_->currentData().toInt() : *namedBet("red");
    // Clearing and refilling changes the current index several times, and each change would call
    // updateEdge() on a half-built list. The signals stay blocked to the end of the function,
    // hence the explicit call there.
    const QSignalBlocker quiet(bet_);
    bet_->clear();
    for (const NamedBetText& b : kNamedBets)
        bet_->addItem(tr(b.text), *namedBet(b.name));
    bet_->insertSeparator(bet_->count());
    // Every inside spot the table shows for the wheel; the outside bets are
    // named above.
    const auto shown = rules::zeroSpotsShown(wheel);
    for (const rules::Spot& s : rules::spots()) {
        if (s.family >= 12)
            continue;
        // A spot in the index range kSpotA0 to kSpotE0 is listed only if zeroSpotsShown() has it
        // for this wheel; spots outside that range skip the lookup.
        if (s.index >= rules::kSpotA0 && s.index <= rules::kSpotE0
            && std::find(shown.begin(), shown.end(), s.index) == shown.end())
            continue;
        bet_->addItem(spotText(s, wheel), s.index);
    }
    // A spot that exists on one wheel only is not found after switching to the other; the choice
    // then falls back to the first item, red.
    const int at = bet_->findData(chosen);
    bet_->setCurrentIndex(at >= 0 ? at : 0);
    updateEdge();
}

void LabWindow::setHouseRules(const rules::HouseRules& rules)
{
    // Leaves the edge label and the steps alone when nothing changed.
    if (house_ == rules)
        return;
    // A run under way is not affected: it works on its own copy of the Config, and running_ keeps
    // the rules it was started with for the display.
    house_ = rules;
    // The arrows now move by one chip's worth, but the amounts already entered are not rounded.
    // With a chip of 25, a stake of 10 stays as it is, and readConfig() reports it when the player
    // starts a run.
    stake_->setSingleStep(rules.chipValue);
    limit_->setSingleStep(rules.chipValue);
    updateEdge();
}

void LabWindow::updateEdge()
{
    const auto wheel = static_cast<rules::Wheel>(wheel_->currentData().toInt());
    // The overload with the zero rule is used for all bets; where the rule does not apply it gives
    // the plain edge.
    const ExactEdge e = edge(bet_->currentData().toInt(), wheel, house_.zeroRule);
    // The expected value is the house edge with its sign turned: for a loss of 1 per 37 staked,
    // the label shows -2.70% and an average loss of 2.70 per 100.
    const QString ev = QLocale().toString(-e.houseEdge(), 'f', 2) + QLatin1Char('%');
    edge_->setText(tr("期待値 %1\n（賭け金100につき平均 %2 の損）").arg(ev, QLocale().toString(e.houseEdge(), 'f', 2)));
}

void LabWindow::updateLine()
{
    // Only Labouchère reads the line. The text is kept while the field is disabled, so it is back
    // when the system is chosen again.
    line_->setEnabled(static_cast<System>(system_->currentIndex()) == System::Labouchere);
}

bool LabWindow::readConfig(Config& c, bool once)
{
    // Fills c from the widgets and the house rules, then lets check() judge it. Returns true if it
    // may be played; otherwise the reason is in the status label and c should not be used.
    c.wheel = static_cast<rules::Wheel>(wheel_->currentData().toInt());
    c.spot = bet_->currentData().toInt();
    // The list position is the enum value, which holds only while kSystemNames follows the order
    // of System.
    c.system = static_cast<System>(system_->currentIndex());
    c.bankroll = bankroll_->value();
    c.stake = stake_->value();
    c.limit = limit_->value();
    c.target = target_->value();
    // Played once over the table's results, the counts of a run do not matter.
    c.spins = once ? 1 : spinsPerSession_->value();
    c.sessions = once ? 1 : sessions_->value();
    c.seed = static_cast<std::uint64_t>(seed_->value());
    c.chipValue = house_.chipValue;
    c.zeroRule = house_.zeroRule;
    // The default line is removed first, so text that parseLine() rejects leaves the line empty
    // and check() reports it as Line. For the other systems the line stays empty, which check()
    // accepts.
    c.line.clear();
    if (c.system == System::Labouchere) {
        if (auto parsed = parseLine(line_->text().toStdString()))
            c.line = *parsed;
    }
    QString problem;
    switch (check(c)) {
    case ConfigError::None: break;
    case ConfigError::Limit: problem = tr("テーブル上限は基本の賭け金以上にしてください。"); break;
    case ConfigError::Target: problem = tr("目標は所持金より大きくしてください（0 は目標なし）。"); break;
    // Each box can be within its own range and the product still too large: 100,000 sessions of
    // 100,000 spins make ten billion, while 10,000 spins each are just allowed.
    case ConfigError::Sessions: problem = tr("セッション数と回転数の積は10億までです。"); break;
    case ConfigError::Line: problem = tr("ラインは1〜1000の数を空白で区切って30個まで入力してください。"); break;
    case ConfigError::House:
        problem = tr("基本の賭け金とテーブル上限はチップ1枚（%1）の倍数にしてください。").arg(number(house_.chipValue));
        break;
    // Spot, Bankroll, Stake and Spins end here. The ranges of the input boxes already match those
    // limits, so a message of their own is not needed.
    default: problem = tr("入力を確かめてください。"); break;
    }
    // Also runs when all is well: the empty text then wipes the message of an earlier attempt.
    status_->setText(problem);
    return problem.isEmpty();
}

// ---- running ------------------------------------------------------------------

void LabWindow::setRunning(bool running)
{
    // The inputs are locked during a run, so what they show is what the run was started with.
    for (QWidget* w : std::initializer_list<QWidget*>{wheel_, bet_, system_, bankroll_, stake_, limit_, target_,
                                                       spinsPerSession_, sessions_, seed_, newSeed_, run_, tryTable_})
        w->setEnabled(!running);
    // Handled apart from the others: after a run the line may come back only if Labouchère is
    // selected, the same rule as in updateLine().
    line_->setEnabled(!running && static_cast<System>(system_->currentIndex()) == System::Labouchere);
    cancel_->setEnabled(running);
}

void LabWindow::run()
{
    if (isRunning())
        return;
    Config c;
    if (!readConfig(c, false))
        return;
    // Kept for showRun(), which needs the bankroll, target and zero rule the run was played with.
    running_ = c;
    // The flags are reset before the thread starts. Later, a leftover cancel could stop the new
    // run at once, or a leftover finished_ could make poll() read result_ while it is being
    // written.
    control_.cancel = false;
    control_.done = 0;
    finished_ = false;
    progress_->setRange(0, c.sessions);
    progress_->setValue(0);
    status_->setText(tr("実行中…"));
    setRunning(true);
    // The worker uses its own copy of c and touches no widget, as Qt widgets belong to the GUI
    // thread. The release store comes after the write to result_ and pairs with the acquire load
    // in poll(), so a reader that sees finished_ set also sees the complete summary.
    worker_ = std::thread([this, c] {
        result_ = simulate(c, 0, &control_);
        finished_.store(true, std::memory_order_release);
    });
    clock_.start();
    poll_->start();
}

void LabWindow::cancel()
{
    // Only asks the engine to stop. The window stays in its running state until poll() finds the
    // worker finished and tidies up, so no thread is joined here.
    if (isRunning())
        control_.cancel = true;
}

void LabWindow::poll()
{
    // A relaxed load is enough, as the count drives only the progress bar and guards no other
    // data.
    progress_->setValue(control_.done.load(std::memory_order_relaxed));
    if (!finished_.load(std::memory_order_acquire))
        return;
    poll_->stop();
    // The worker has nothing left to do after setting finished_, so this returns almost at once.
    // It has to happen before the next run(), since assigning to a std::thread that is still
    // joinable ends the program.
    worker_.join();
    setRunning(false);
    if (result_.cancelled) {
        // The results of an earlier run are no answer to these inputs.
        clearCharts();
        progress_->setValue(0);
        status_->setText(tr("中止しました。"));
    } else {
        // Measured when the poll notices the end, so the time shown can include most of one timer
        // interval.
        const qint64 ms = clock_.elapsed();
        progress_->setValue(progress_->maximum());
        status_->setText(tr("%1セッション（%2回転）を %3 秒で実行しました。")
                             .arg(number(result_.sessions), number(result_.spinsPlayed),
                                  QLocale().toString(ms / 1000.0, 'f', 2)));
        showRun(result_, running_);
    }
    // The charts and labels hold their own copies by now, so the final bankrolls and the sample
    // paths can be freed.
    result_ = Summary{};
    emit resultsShown();
}

void LabWindow::tryOnTable()
{
    if (isRunning())
        return;
    Config c;
    if (!readConfig(c, true))
        return;
    // An empty provider counts as a table without results; calling an empty std::function would
    // throw.
    const QList<FinishedSpin> finished = spins_ ? spins_() : QList<FinishedSpin>{};
    if (finished.isEmpty()) {
        status_->setText(tr("この台にはまだ結果がありません。"));
        return;
    }
    std::vector<Spin> results;
    results.reserve(static_cast<std::size_t>(finished.size()));
    // Each result keeps the wheel it was spun on, as the wheel may have changed during the game,
    // and playOver() pays each spin by its own wheel.
    for (const FinishedSpin& f : finished)
        results.push_back({rules::pocketOf(f.pocket.toStdString()), f.wheel});
    // Runs on the calling thread without progress or cancel: it is one session, no longer than the
    // table's history.
    const Play play = playOver(c, results);
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_->setText(tr("この台の %1 回の結果で試しました。").arg(number(finished.size())));
    showPlay(play, c, static_cast<int>(finished.size()));
    emit resultsShown();
}

// ---- showing ------------------------------------------------------------------

void LabWindow::clearCharts()
{
    // Removes the curves but keeps the axes, which attach() looks up again for the next ones.
    for (QChart* chart : {pathChart_, histogramChart_}) {
        chart->removeAllSeries();
        chart->setTitle(QString());
    }
    // Gives the empty charts plausible axes from the current inputs: with a bankroll of 10000 the
    // money axes run from 0 to 25000, after the margin and the rounding to steps of 5000.
    evenSteps(axisOf(pathChart_, Qt::Horizontal), 0, spinsPerSession_->value());
    setRange(axisOf(pathChart_, Qt::Vertical), 0, bankroll_->value() * 2.0);
    setRange(axisOf(histogramChart_, Qt::Horizontal), 0, bankroll_->value() * 2.0);
    evenSteps(axisOf(histogramChart_, Qt::Vertical), 0, 10);
    // A prompt for the empty state; showRun() and showPlay() call this function first and then
    // replace the title.
    pathChart_->setTitle(tr("「実行」で結果がここに描かれます"));
    pathView_->setAccessibleDescription(QString());
    histogramView_->setAccessibleDescription(QString());
    // The accessible names go as well, or a screen reader would still read the values of the
    // previous run.
    for (QLabel* value : rowValues_) {
        value->setText(QStringLiteral("—"));
        value->setAccessibleName(QString());
    }
    reading_->clear();
}

void LabWindow::setRow(int row, const QString& value)
{
    QLabel* label = rowValues_.at(row);
    label->setText(value);
    // Row name and value together, because a screen reader landing on the value alone would read a
    // bare number.
    label->setAccessibleName(tr(kRowNames[row]) + QLatin1Char(' ') + value);
}

void LabWindow::showRun(const Summary& s, const Config& c)
{
    // Has to come first: it empties the charts, the table and the reading that the rest of this
    // function fills.
    clearCharts();
    pathChart_->setTitle(QString());
    const int n = static_cast<int>(s.checkpoints.size());

    // The band of the middle 80%, the median, three single sessions and
    // the starting bankroll.
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    for (int k = 0; k < n; ++k) {
        upper->append(s.checkpoints[k], s.high[k]);
        lower->append(s.checkpoints[k], s.low[k]);
    }
    auto* band = new QAreaSeries(upper, lower);
    // QAreaSeries does not own its boundary lines. With the band as their parent they are deleted
    // along with it when the chart is cleared.
    upper->setParent(band);
    lower->setParent(band);
    band->setName(tr("中央の80%のセッション"));
    band->setColor(kBand);
    band->setBorderColor(kBand.darker(130));
    attach(pathChart_, band);

    // Starts from the opening bankroll, so the dashed start line is inside the vertical range even
    // if every path moves away from it.
    double low = c.bankroll, high = c.bankroll;
    for (int k = 0; k < n; ++k) {
        low = std::min(low, s.low[k]);
        high = std::max(high, s.high[k]);
    }
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        QLineSeries* sample = line(pathChart_, tr("セッション%1").arg(i + 1), kSamples[i], 1.2);
        const std::vector<std::int64_t>& path = s.samples[i];
        // At most about two points per pixel: a long session is thinned to
        // its extremes in each slice, so no spike is lost.
        const std::size_t slice = std::max<std::size_t>(1, path.size() / 1200);
        for (std::size_t j = 0; j < path.size(); j += slice) {
            const std::size_t end = std::min(path.size(), j + slice);
            const auto [lo, hi] = std::minmax_element(path.begin() + static_cast<std::ptrdiff_t>(j),
                                                      path.begin() + static_cast<std::ptrdiff_t>(end));
            // The slice's lowest value goes at its first spin and the highest at its last,
            // whatever their real order inside the slice. The height of a spike is exact, its
            // place only to within one slice.
            sample->append(static_cast<qreal>(j), static_cast<qreal>(*lo));
            // With one point per slice, lowest and highest are the same point, and a second copy
            // would be useless.
            if (slice > 1)
                sample->append(static_cast<qreal>(end - 1), static_cast<qreal>(*hi));
            low = std::min(low, static_cast<double>(*lo));
            high = std::max(high, static_cast<double>(*hi));
        }
        attach(pathChart_, sample);
    }
    QLineSeries* median = line(pathChart_, tr("中央値"), kMedian, 2.5);
    for (int k = 0; k < n; ++k)
        median->append(s.checkpoints[k], s.median[k]);
    attach(pathChart_, median);
    QLineSeries* start = line(pathChart_, tr("開始時の所持金"), kStart, 1.2, Qt::DashLine);
    start->append(0, static_cast<qreal>(c.bankroll));
    start->append(c.spins, static_cast<qreal>(c.bankroll));
    attach(pathChart_, start);
    evenSteps(axisOf(pathChart_, Qt::Horizontal), 0, c.spins);
    setRange(axisOf(pathChart_, Qt::Vertical), low, high);
    // Uses the exact final points rather than the last checkpoint, whose values come from floats
    // and can be a few units off for large bankrolls.
    pathView_->setAccessibleDescription(tr("%1回転後、中央値は %2、中央の80%は %3 から %4 です。")
                                            .arg(number(c.spins), number(s.finalPoints.median),
                                                 number(s.finalPoints.low), number(s.finalPoints.high)));

    // The final bankrolls, as bars of whole stakes.
    const Histogram h = histogram(s.finals, 40);
    auto* bars = new QLineSeries;
    int tallest = 0;
    // Traces the outline of the bars as one line. With low 100, width 10 and counts 3 and 5 it
    // runs (100,0), (100,3), (110,3), (110,5), (120,5), (120,0), and the area below it is filled.
    bars->append(static_cast<qreal>(h.low), 0);
    for (std::size_t i = 0; i < h.counts.size(); ++i) {
        const auto x0 = static_cast<qreal>(h.low + static_cast<std::int64_t>(i) * h.width);
        bars->append(x0, h.counts[i]);
        bars->append(x0 + static_cast<qreal>(h.width), h.counts[i]);
        tallest = std::max(tallest, h.counts[i]);
    }
    const auto right = static_cast<double>(h.low + static_cast<std::int64_t>(h.counts.size()) * h.width);
    bars->append(right, 0);
    auto* area = new QAreaSeries(bars);
    bars->setParent(area);
    area->setName(tr("セッション数"));
    area->setColor(kBars);
    area->setBorderColor(kBars.darker(150));
    attach(histogramChart_, area);
    QLineSeries* startMark = line(histogramChart_, tr("開始時の所持金"), kStart, 1.5, Qt::DashLine);
    startMark->append(static_cast<qreal>(c.bankroll), 0);
    startMark->append(static_cast<qreal>(c.bankroll), tallest);
    attach(histogramChart_, startMark);
    // The bars are explained by the axis title, so their legend entry is hidden. The area has to
    // be in the chart already, or there is no marker to take.
    histogramChart_->legend()->markers(area).front()->setVisible(false);
    // Widened to include the starting bankroll, so its mark stays in view even when all sessions
    // ended on one side of it.
    setRange(axisOf(histogramChart_, Qt::Horizontal), std::min<double>(static_cast<double>(h.low), c.bankroll),
             std::max<double>(right, c.bankroll));
    // Leaves 8% above the tallest bar. The floor of 1 gives a usable axis when there are no
    // counts.
    evenSteps(axisOf(histogramChart_, Qt::Vertical), 0, std::max(1, tallest) * 1.08);
    // On a tie the first, lowest bin is named; without bins the result is end() and no description
    // is set.
    const auto peak = std::max_element(h.counts.begin(), h.counts.end());
    if (peak != h.counts.end()) {
        const std::int64_t from = h.low + (peak - h.counts.begin()) * h.width;
        histogramView_->setAccessibleDescription(tr("最も多いのは最終所持金 %1 から %2 未満の %3 セッションです。")
                                                     .arg(number(from), number(from + h.width), number(*peak)));
    }

    setRow(Sessions, number(s.sessions));
    setRow(Busted, countAndShare(s.busted, s.sessions));
    setRow(Target, c.target > 0 ? countAndShare(s.reachedTarget, s.sessions) : tr("目標なし"));
    setRow(Finished, countAndShare(s.finished, s.sessions));
    setRow(MeanFinal, QLocale().toString(s.meanFinal(), 'f', 1));
    setRow(Wagered, number(s.wagered));
    setRow(Observed, percent(s.observedLoss()));
    setRow(Exact, percent(houseEdgeOf(s, c)));
    setRow(LosingRun, tr("%1回").arg(s.longestLosingRun));
    reading_->setText(reading(s, c));
}

void LabWindow::showPlay(const Play& p, const Config& c, int spins)
{
    clearCharts();
    pathChart_->setTitle(tr("この台の結果で1回だけ試したときの所持金"));
    QLineSeries* path = line(pathChart_, tr("この台の結果"), kMedian, 2);
    // The path begins with the bankroll before the first spin, so step i belongs at x = i + 1.
    path->append(0, static_cast<qreal>(c.bankroll));
    double low = c.bankroll, high = c.bankroll;
    for (std::size_t i = 0; i < p.steps.size(); ++i) {
        path->append(static_cast<qreal>(i + 1), static_cast<qreal>(p.steps[i].bankroll));
        low = std::min(low, static_cast<double>(p.steps[i].bankroll));
        high = std::max(high, static_cast<double>(p.steps[i].bankroll));
    }
    // Dots on single spins help on a short path and would merge into a thick line on a long one.
    path->setPointsVisible(spins <= 60);
    attach(pathChart_, path);
    QLineSeries* start = line(pathChart_, tr("開始時の所持金"), kStart, 1.2, Qt::DashLine);
    start->append(0, static_cast<qreal>(c.bankroll));
    // The start line and the axis cover all the table's results, so a play that ended early by
    // bust or target is seen to stop short.
    start->append(spins, static_cast<qreal>(c.bankroll));
    attach(pathChart_, start);
    evenSteps(axisOf(pathChart_, Qt::Horizontal), 0, std::max(1, spins));
    setRange(axisOf(pathChart_, Qt::Vertical), low, high);
    pathView_->setAccessibleDescription(tr("%1回の結果で所持金は %2 から %3 になりました。")
                                            .arg(number(static_cast<qint64>(p.steps.size())), number(c.bankroll),
                                                 number(p.finalBankroll)));
    histogramChart_->setTitle(tr("1回だけの試しには分布はありません"));

    setRow(Sessions, tr("1（この台の結果 %1 回）").arg(number(spins)));
    setRow(Busted, number(p.end == End::Busted ? 1 : 0));
    setRow(Target, c.target > 0 ? number(p.end == End::Target ? 1 : 0) : tr("目標なし"));
    setRow(Finished, number(p.end == End::Finished ? 1 : 0));
    setRow(MeanFinal, number(p.finalBankroll));
    setRow(Wagered, number(p.wagered));
    const double wagered = static_cast<double>(p.wagered);
    // A bankroll below the first stake means nothing was wagered; the dash avoids a division by
    // zero.
    setRow(Observed, p.wagered ? percent(100.0 * (wagered - static_cast<double>(p.returned)) / wagered) : QStringLiteral("—"));
    // The edge averaged over the stakes, since the spins may come from different wheels: an
    // expected loss of 27 on 1000 wagered shows 2.70%. With nothing wagered there is nothing to
    // weigh, and the edge of the chosen wheel is shown.
    setRow(Exact, p.wagered ? percent(100.0 * p.expectedLoss / wagered) : percent(edge(c.spot, c.wheel, c.zeroRule).houseEdge()));
    setRow(LosingRun, tr("%1回").arg(p.longestLosingRun));
    reading_->setText(whatIfReading(p, c, spins));
}

QString LabWindow::reading(const Summary& s, const Config& c)
{
    // Tested first because observedLoss() is 0 when nothing was wagered, and readingOfMoney()
    // would then speak of a gain.
    if (s.wagered == 0)
        return tr("どのセッションも最初の賭け金を払えませんでした。");
    QString text = readingOfMoney(s, c);
    if (s.busted > 0)
        text += QLatin1Char(' ')
                + tr("破産とは、所持金が次の賭け金に足りなくなり、そのセッションがそこで終わったことです（%1）。"
                     "平均の最終所持金には、破産で残った端数も入っています。")
                      .arg(countAndShare(s.busted, s.sessions));
    return text;
}

QString LabWindow::readingOfMoney(const Summary& s, const Config& c)
{
    const QString from = number(c.bankroll);
    const QString to = number(qRound64(s.meanFinal()));
    const QString lost = percent(s.observedLoss());
    const QString edge = percent(houseEdgeOf(s, c));
    // The order of the cases matters: this one takes the runs without an average loss, so the
    // median test below speaks only of runs that lost on average although more than half of the
    // sessions ended ahead.
    if (s.observedLoss() <= 0)
        return tr("平均すると所持金は %1 から %2 に増えましたが、それは運によるもので、長く続ければどの賭け方でも賭けた額の %3（控除率）を失っていきます。")
            .arg(from, to, edge);
    if (s.finalPoints.median > c.bankroll)
        return tr("半数を超えるセッションは少し勝ちましたが、負けたセッションの損が大きく、平均すると所持金は %1 から %2 に減り、賭けた額の %3 を失いました（控除率は %4 で、どの賭け方でも変わりません）。")
            .arg(from, to, lost, edge);
    return tr("平均すると所持金は %1 から %2 に減り、賭けた額の %3 を失いました（控除率は %4 で、どの賭け方でも変わりません）。")
        .arg(from, to, lost, edge);
}

QString LabWindow::whatIfReading(const Play& p, const Config& c, int spins)
{
    if (p.wagered == 0)
        return tr("この台の結果では、最初の賭け金を払えませんでした。");
    return tr("この台の %1 回の結果で所持金は %2 から %3 になりました（同じ賭け金で平均して失う額は %4 で、1回きりの結果は運に大きく左右されます）。")
        .arg(number(spins), number(c.bankroll), number(p.finalBankroll), QLocale().toString(p.expectedLoss, 'f', 1));
}

// ---- the window ---------------------------------------------------------------

// It opens at the size its inputs and charts ask for.
void LabWindow::prepareFirstShow()
{
    ui::SideWindow::prepareFirstShow();
    resize(sizeHint());
}

void LabWindow::setWheel(rules::Wheel wheel)
{
    // findData() gives -1 for a wheel that is not in the list, and the choice then stays. During a
    // run the call is ignored, like the player's own input. A real change reaches fillBets()
    // through the combo box's signal.
    const int i = wheel_->findData(static_cast<int>(wheel));
    if (i >= 0 && !isRunning())
        wheel_->setCurrentIndex(i);
}

// Asks before the player's Escape or close stops a run under way.
bool LabWindow::mayEndRun()
{
    // Without a run the question is skipped and the answer is yes.
    return !isRunning()
           || app::dialogs().question(this, tr("戦略ラボ"), tr("実行中です。中止して閉じますか？"));
}

void LabWindow::keyPressEvent(QKeyEvent* e)
{
    // If the player wants the run to go on, Escape is swallowed here; otherwise the key goes to
    // the base class like any other.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !mayEndRun()) {
        e->accept();
        return;
    }
    ui::SideWindow::keyPressEvent(e);
}

void LabWindow::closeEvent(QCloseEvent* e)
{
    // The window's own close button asks; the table closing its windows
    // does not.
    if (e->spontaneous() && !mayEndRun()) {
        e->ignore();
        return;
    }
    // A closed lab does not keep every core busy behind the table.
    cancel();
    ui::SideWindow::closeEvent(e);
}

} // namespace lab
