/*
 * Builds the record's side window and keeps its figures current. The constructor lays out the
 * groups once through the build methods, which leave chips and labels blank and keep pointers to
 * them. A change only sets a stale flag; refreshStale then has fillResults or fillBankrolls put
 * the new figures into those widgets, directly on showing or through a zero timer while the window
 * is visible. fillResults reads the record that shown() picks, this game's or every game's, while
 * fillBankrolls reads this game's alone. Choosing a range refills the results at once, and the
 * export hands the chosen range to History.
 */
#include "history/HistoryWindow.h"

#include <QChart>
#include <QChartView>
#include <QButtonGroup>
#include <QCursor>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "history/Fairness.h"
#include "history/History.h"
#include "history/PocketChip.h"
#include "rules/BetBook.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/Look.h"
#include "ui/LiveTooltip.h"
#include "ui/MemberLabel.h"

namespace history {
namespace {

// In pixels. With the gap of 2, a board chip steps 38 across and 22 down; buildBoard's fixed area
// and fillResults' moves both derive from these.
constexpr QSize kBoardChip{36, 20};
constexpr int kBoardGap = 2;
constexpr QSize kFigureChip{30, 22};

// The table's Japanese face; the substitution to an installed font is set
// up by the application.
struct StatRow {
    // Source text marked for translation in the HistoryWindow context; it goes through tr() where
    // it is shown.
    const char* name;
    // A plain function pointer, which a lambda converts to only while it captures nothing: a row's
    // reader must work from the tally alone.
    int (*count)(const Tally&);
};

// In groups: colours, parity, halves, dozens, columns. The names are the
// table's own names of these bets.
const StatRow kStatRows[] = {
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "レッド"), [](const Tally& t) { return t.red; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "ブラック"), [](const Tally& t) { return t.black; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "ゼロ 0・00"), [](const Tally& t) { return t.zero; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "オッド"), [](const Tally& t) { return t.odd; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "イーブン"), [](const Tally& t) { return t.even; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "ロー 1〜18"), [](const Tally& t) { return t.low; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "ハイ 19〜36"), [](const Tally& t) { return t.high; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "ダズン 1〜12"), [](const Tally& t) { return t.dozens[0]; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "ダズン 13〜24"), [](const Tally& t) { return t.dozens[1]; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "ダズン 25〜36"), [](const Tally& t) { return t.dozens[2]; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "カラム 1・4・…・34"), [](const Tally& t) { return t.columns[0]; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "カラム 2・5・…・35"), [](const Tally& t) { return t.columns[1]; }},
    {QT_TRANSLATE_NOOP("history::HistoryWindow", "カラム 3・6・…・36"), [](const Tally& t) { return t.columns[2]; }},
};
// The rows after which a little air separates one group from the next.
constexpr int kGroupEnds[] = {3, 5, 7, 10};

// No spins give a dash, as there is nothing to divide by. The 100.0 keeps the division from being
// a whole-number one: 7 of 20 reads 35.0%.
QString share(int count, int spins)
{
    if (spins == 0)
        return QStringLiteral("—");
    return QString::number(100.0 * count / spins, 'f', 1) + QLatin1Char('%');
}

QString colourName(const QString& pocket)
{
    // No default case, so a compiler can warn when a colour is added. A pocket without a colour
    // falls through to the empty string.
    switch (rules::pocketColour(pocket.toStdString())) {
    case rules::PocketColour::Red: return HistoryWindow::tr("赤");
    case rules::PocketColour::Black: return HistoryWindow::tr("黒");
    case rules::PocketColour::Green: return HistoryWindow::tr("緑");
    case rules::PocketColour::None: break;
    }
    return {};
}

// The board's column of a pocket: black on the left, the zeros in the
// middle, red on the right, as the boards beside real tables have them.
int boardColumn(const QString& pocket)
{
    // Columns 0, 1 and 2 become the x offsets 0, 38 and 76 in fillResults. Whatever is neither
    // black nor red lands in the middle, a pocket without a colour included.
    switch (rules::pocketColour(pocket.toStdString())) {
    case rules::PocketColour::Black: return 0;
    case rules::PocketColour::Red: return 2;
    default: return 1;
    }
}

QGroupBox* group(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setFont(ui::tableFont(13, true));
    return box;
}

// Children of a group take the plain face, not the group's bold title.
QLabel* label(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setFont(ui::tableFont(13));
    l->setAlignment(align);
    return l;
}

} // namespace

HistoryWindow::HistoryWindow(History& history, QWidget* table)
    : ui::SideWindow(table, Qt::Tool)
    , history_(history)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(tr("履歴"));
    setFont(ui::tableFont(13));

    // The range and the export above; board and statistics side by side,
    // the hot and cold numbers over the fairness and the last settlement,
    // and the chart across the whole width beneath: narrow enough to stand
    // beside the table on a common screen.
    auto* top = new QGridLayout(this);
    top->setContentsMargins(8, 8, 8, 8);
    top->setSpacing(8);
    top->addWidget(buildRange(), 0, 0, 1, 3);
    // Board and statistics span rows 1 to 3, beside the three groups stacked in column 2.
    top->addWidget(buildBoard(), 1, 0, 3, 1);
    top->addWidget(buildStatistics(), 1, 1, 3, 1);
    top->addWidget(buildHotCold(), 1, 2);
    top->addWidget(buildFairness(), 2, 2);
    top->addWidget(buildLastSettlement(), 3, 2);
    top->addWidget(buildChart(), 4, 0, 1, 3);
    // The window takes its layout's size hint and cannot be resized by hand. Hence the minimum
    // widths in the build methods: without them a longer figure would change the size of the whole
    // window.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // An interval of zero fires once the event loop has dealt with the events already waiting, so
    // a result and a settlement that arrive together cost one refresh, not two.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, &HistoryWindow::refreshStale);
}

QString HistoryWindow::gainText(qint64 gain)
{
    // The sign is written separately, as U+2212 for a loss, so the number is negated first: -250
    // gives that sign followed by 250. No gain and no loss reads ±0.
    if (gain > 0)
        return QLatin1Char('+') + QString::number(gain);
    if (gain < 0)
        return QChar(0x2212) + QString::number(-gain);
    return QStringLiteral("±0");
}

QString HistoryWindow::wheelMark(game::WheelChoice wheel)
{
    // Tested before it is dereferenced: a result need not name its wheel, and then the mark is
    // empty.
    if (!wheel)
        return {};
    return *wheel == rules::Wheel::American ? tr("米") : tr("欧");
}

QString HistoryWindow::wheelName(game::WheelChoice wheel)
{
    // Empty for the same reason; fillResults puts this name last and trims the space it would
    // leave behind.
    if (!wheel)
        return {};
    return *wheel == rules::Wheel::American ? tr("アメリカ式") : tr("ヨーロッパ式");
}

// ---- building -------------------------------------------------------------

QWidget* HistoryWindow::buildBoard()
{
    QGroupBox* box = group(tr("最近の結果"), this);
    box->setObjectName(QStringLiteral("historyBoard"));
    auto* layout = new QVBoxLayout(box);
    auto* hint = label(tr("新しい順"), box, Qt::AlignCenter);
    hint->setFont(ui::tableFont(11));
    layout->addWidget(hint);
    auto* area = new QWidget(box);
    // Three columns of 36 and two gaps of 2 make 112 pixels across. The size is fixed because the
    // chips are placed by hand, and without a layout the area has no size hint of its own.
    area->setFixedSize(3 * kBoardChip.width() + 2 * kBoardGap,
                       kBoardSize * kBoardChip.height() + (kBoardSize - 1) * kBoardGap);
    for (int i = 0; i < kBoardSize; ++i) {
        auto* chip = new PocketChip(kBoardChip, area);
        chip->setObjectName(QStringLiteral("historyResult%1").arg(i + 1));
        // The y set here stays: chip i sits 22 * i pixels down, and fillResults later changes only
        // x, to move it into its colour's column. A layout on the area would undo such moves.
        chip->move(0, i * (kBoardChip.height() + kBoardGap));
        chip->setFont(ui::tableFont(13));
        board_[i] = chip;
    }
    layout->addWidget(area, 0, Qt::AlignHCenter);
    layout->addStretch();
    return box;
}

QWidget* HistoryWindow::buildStatistics()
{
    QGroupBox* box = group(tr("統計"), this);
    box->setObjectName(QStringLiteral("historyStatistics"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    grid->addWidget(label(tr("回転数"), box), 0, 0);
    spins_ = label(QString(), box, Qt::AlignRight | Qt::AlignVCenter);
    spins_->setObjectName(QStringLiteral("historySpins"));
    spins_->setFont(ui::tableFont(13, true));
    // Measured after the bold face is set, since bold digits can be wider than plain ones.
    spins_->setMinimumWidth(spins_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    grid->addWidget(spins_, 0, 1);
    grid->setRowMinimumHeight(1, 6);
    int k = 0;
    // line counts grid rows and k the statistics, and they drift apart at each group end: k = 3
    // puts a 6-pixel spacer in row 5 and its own labels in row 6.
    int line = 2;
    for (const StatRow& row : kStatRows) {
        if (std::find(std::begin(kGroupEnds), std::end(kGroupEnds), k) != std::end(kGroupEnds))
            grid->setRowMinimumHeight(line++, 6);
        grid->addWidget(label(tr(row.name), box), line, 0);
        QLabel* count = label(QString(), box, Qt::AlignRight | Qt::AlignVCenter);
        QLabel* part = label(QString(), box, Qt::AlignRight | Qt::AlignVCenter);
        count->setObjectName(QStringLiteral("historyCount%1").arg(k + 1));
        part->setObjectName(QStringLiteral("historyShare%1").arg(k + 1));
        part->setMinimumWidth(part->fontMetrics().horizontalAdvance(QStringLiteral("100.0%")));
        // Counts of every game run to six figures: the window keeps its size
        // as they grow, and when the range switches.
        count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        grid->addWidget(count, line, 1);
        grid->addWidget(part, line, 2);
        // Kept in the order of kStatRows: fillResults pairs statLabels_[k] with kStatRows[k] by
        // index alone.
        statLabels_.emplace_back(count, part);
        ++k;
        ++line;
    }
    // The row after the last takes up spare height, so the statistics stay packed at the top.
    grid->setRowStretch(line, 1);
    return box;
}

QWidget* HistoryWindow::buildHotCold()
{
    QGroupBox* box = group(tr("ホットとコールド"), this);
    box->setObjectName(QStringLiteral("historyHotCold"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(2);
    // Each call fills three grid rows from line on: title, chips, figures. The calls with 0 and 4
    // take rows 0 to 2 and 4 to 6, which leaves row 3 as a gap and rows 7 and 8 for the space
    // above the note and the note itself.
    auto row = [&](int line, const QString& title, const char* name, std::array<PocketChip*, kHotColdSize>& chips,
                   std::array<QLabel*, kHotColdSize>& figures) {
        grid->addWidget(label(title, box), line, 0, 1, kHotColdSize);
        for (int i = 0; i < kHotColdSize; ++i) {
            chips[i] = new PocketChip(kFigureChip, box);
            chips[i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i + 1));
            chips[i]->setFont(ui::tableFont(13));
            figures[i] = label(QString(), box, Qt::AlignCenter);
            figures[i]->setFont(ui::tableFont(11));
            figures[i]->setMinimumWidth(figures[i]->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
            grid->addWidget(chips[i], line + 1, i, Qt::AlignHCenter);
            grid->addWidget(figures[i], line + 2, i, Qt::AlignHCenter);
        }
    };
    row(0, tr("よく出る数字（出た回数）"), "historyHot", hotChips_, hotFigures_);
    grid->setRowMinimumHeight(3, 8);
    row(4, tr("出ていない数字（経過回転数）"), "historyCold", coldChips_, coldFigures_);
    note_ = label(tr("3,000回転ほどになるまでは、よく出る数字も出ていない数字もほとんど偶然です。"), box);
    note_->setObjectName(QStringLiteral("historyNote"));
    note_->setFont(ui::tableFont(11));
    // Wrapped, or this sentence on a single line would set the width of the whole column.
    note_->setWordWrap(true);
    grid->setRowMinimumHeight(7, 4);
    grid->addWidget(note_, 8, 0, 1, kHotColdSize);
    grid->setRowStretch(9, 1);
    return box;
}

QWidget* HistoryWindow::buildChart()
{
    QGroupBox* box = group(tr("所持金の推移"), this);
    box->setObjectName(QStringLiteral("historyChart"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);

    // Made without a parent: the QChartView below takes ownership of the chart.
    chart_ = new QChart;
    // Dark, so that every member's colour (white and sky blue among them)
    // stands out.
    chart_->setTheme(QChart::ChartThemeDark);
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(ui::tableFont(12));
    chart_->setTitleFont(ui::tableFont(12));
    auto* x = new QValueAxis(chart_);
    x->setObjectName(QStringLiteral("historyAxisSettlement"));
    x->setTitleText(tr("精算"));
    x->setLabelFormat(QStringLiteral("%d"));
    // Dynamic ticks stand at the anchor plus multiples of the interval that fillBankrolls sets, so
    // they fall on whole settlements. A fixed number of ticks could fall between two, and the %d
    // labels would then be wrong for their places.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    auto* y = new QValueAxis(chart_);
    y->setObjectName(QStringLiteral("historyAxisBankroll"));
    y->setTitleText(tr("所持金"));
    y->setLabelFormat(QStringLiteral("%d"));
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelsFont(ui::tableFont(11));
        axis->setTitleFont(ui::tableFont(11));
    }
    // One axis for each direction, and both QValueAxis: fillBankrolls finds them again as the
    // first of the horizontal and the vertical axes and casts them without a check.
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);

    chartView_ = new QChartView(chart_, box);
    chartView_->setObjectName(QStringLiteral("historyChartView"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(400, 240);
    chartView_->setAccessibleName(tr("所持金の推移のグラフ"));
    layout->addWidget(chartView_);
    return box;
}

QWidget* HistoryWindow::buildRange()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("historyRange"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label(tr("集計:"), bar));
    thisGame_ = new QRadioButton(tr("このゲーム"), bar);
    thisGame_->setObjectName(QStringLiteral("historyRangeThis"));
    everyGame_ = new QRadioButton(tr("全ゲーム"), bar);
    everyGame_->setObjectName(QStringLiteral("historyRangeAll"));
    everyGame_->setToolTip(tr("記録ファイルに残るすべてのゲームの回転を数えます"));
    // This name hides the group() helper for the rest of the method.
    auto* group = new QButtonGroup(bar);
    for (QRadioButton* b : {thisGame_, everyGame_}) {
        b->setFont(ui::tableFont(13));
        group->addButton(b);
        row->addWidget(b);
    }
    thisGame_->setChecked(true);
    // Asked once, while the window is being built, so the archive has to be set on History before
    // the window is first shown. The export button below follows the same rule.
    everyGame_->setEnabled(history_.hasArchive());
    // One connection covers both choices: picking the other button unchecks this one, and toggled
    // then arrives with false.
    connect(everyGame_, &QRadioButton::toggled, this, &HistoryWindow::chooseRange);
    row->addStretch();
    export_ = new QPushButton(tr("CSVに書き出す"), bar);
    export_->setObjectName(QStringLiteral("historyExport"));
    export_->setFont(ui::tableFont(13));
    export_->setToolTip(tr("選んだ範囲の回転と精算をすべて CSV ファイルに書き出します"));
    export_->setEnabled(history_.hasArchive());
    connect(export_, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    row->addWidget(export_);
    return bar;
}

QWidget* HistoryWindow::buildFairness()
{
    QGroupBox* box = group(tr("公平さの検定（99%水準）"), this);
    box->setObjectName(QStringLiteral("historyFairness"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    const QString names[] = {tr("出目の偏り（カイ二乗検定）"), tr("赤と黒の並び（連の検定）")};
    const char* objects[][2] = {{"historyPocketP", "historyPocketVerdict"}, {"historyRunsP", "historyRunsVerdict"}};
    // Test k takes rows 2k and 2k + 1, the p-value beside the name and the verdict beneath across
    // both columns. Index 0 is the chi-square test and 1 the runs test, the order in which
    // fillResults lists its readings.
    for (int k = 0; k < 2; ++k) {
        grid->addWidget(label(names[k], box), 2 * k, 0);
        fairP_[k] = label(QString(), box, Qt::AlignRight | Qt::AlignVCenter);
        fairP_[k]->setObjectName(QLatin1String(objects[k][0]));
        grid->addWidget(fairP_[k], 2 * k, 1);
        fairVerdict_[k] = label(QString(), box);
        fairVerdict_[k]->setObjectName(QLatin1String(objects[k][1]));
        fairVerdict_[k]->setFont(ui::tableFont(12));
        fairVerdict_[k]->setIndent(10);
        grid->addWidget(fairVerdict_[k], 2 * k + 1, 0, 1, 2);
        // Room for the longest reading from the start: the window keeps
        // its size, and its place beside the table, as the readings change.
        const QFontMetrics pm = fairP_[k]->fontMetrics();
        fairP_[k]->setMinimumWidth(std::max(pm.horizontalAdvance(QStringLiteral("p < 0.001")),
                                            pm.horizontalAdvance(QStringLiteral("p = 0.000"))));
        const QFontMetrics vm = fairVerdict_[k]->fontMetrics();
        int widest = 0;
        // These are the verdicts fillResults can set. One that is added or reworded there has to
        // be changed here too, or the reserved width no longer fits it.
        for (const QString& v : {tr("回転数がまだ足りません"), tr("公平なホイールと矛盾しません"), tr("公平なホイールではまず起こりません")})
            widest = std::max(widest, vm.horizontalAdvance(v));
        fairVerdict_[k]->setMinimumWidth(widest + fairVerdict_[k]->indent() + 2);
    }
    grid->setColumnStretch(0, 1);
    return box;
}

const Record& HistoryWindow::shown()
{
    // When the archive does not answer, this game's record stands in, so a caller gets a record
    // either way. Take the reference afresh for each fill and do not keep it: History::replay
    // destroys the record of every game.
    if (allGames_)
        if (const Record* all = history_.lifetime())
            return *all;
    return history_.record();
}

void HistoryWindow::chooseRange(bool all)
{
    // Asking for lifetime() here makes the first choice of every game do the reading of the
    // archive, before allGames_ is touched.
    if (all && !history_.lifetime()) {
        // The journal cannot be read: this game is all there is.
        allGames_ = false;
        // Checking thisGame_ makes the button group uncheck everyGame_, whose toggled signal would
        // call this method again; the blocker prevents that. No refill is needed, because the
        // figures on screen are still this game's.
        const QSignalBlocker block(everyGame_);
        thisGame_->setChecked(true);
        everyGame_->setEnabled(false);
        everyGame_->setToolTip(tr("記録ファイルが使えないため、全ゲームは数えられません"));
        return;
    }
    // Only the results depend on the range. The chart and the last settlement show this game in
    // both cases and are left as they are.
    allGames_ = all;
    fillResults();
}

void HistoryWindow::exportCsv()
{
    const game::Range range = allGames_ ? game::Range::AllGames : game::Range::ThisGame;
    // The suggested name carries the local time to the minute, so that exports made at different
    // times do not all propose the same file.
    const QString suggested = QStringLiteral("orvalle-%1.csv")
                                  .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
    const QString path = app::dialogs().saveFileName(this, tr("CSVに書き出す"), suggested, tr("CSV ファイル (*.csv)"));
    // An empty path is taken as a cancelled dialog: nothing is written and nothing is reported.
    if (path.isEmpty())
        return;
    QString why;
    // Path and reason go into one arg() call, which replaces both places in a single pass. With
    // two chained calls, a %2 inside the path would be filled with the reason.
    if (!history_.exportCsv(range, path, &why))
        app::dialogs().message(this, tr("CSV ファイル %1 を書き出せませんでした。\n%2").arg(path, why));
}

QWidget* HistoryWindow::buildLastSettlement()
{
    QGroupBox* box = group(tr("前回の精算"), this);
    box->setObjectName(QStringLiteral("historyLastSettlement"));
    box->setMinimumWidth(190);
    auto* layout = new QVBoxLayout(box);
    // The rows get a widget and a layout of their own, so that fillBankrolls can empty and refill
    // them without touching the box's layout and its stretch.
    lastSettlement_ = new QWidget(box);
    lastRows_ = new QGridLayout(lastSettlement_);
    lastRows_->setContentsMargins(0, 0, 0, 0);
    lastRows_->setHorizontalSpacing(6);
    lastRows_->setVerticalSpacing(4);
    layout->addWidget(lastSettlement_);
    layout->addStretch();
    return box;
}

// ---- showing ----------------------------------------------------------------

// Filled before it is measured, so it opens at the size its figures take.
void HistoryWindow::prepareFirstShow()
{
    refreshStale();
    ui::SideWindow::prepareFirstShow();
}

void HistoryWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Changes that came while the window was hidden have only set their flags; here they are
    // drawn. With neither flag set this does nothing.
    refreshStale();
}

// ---- filling ----------------------------------------------------------------

void HistoryWindow::resultsChanged()
{
    resultsStale_ = true;
    // Hidden, nothing is drawn until the window shows: a spin costs nothing
    // more while nobody looks.
    if (isVisible())
        refreshTimer_->start();
}

void HistoryWindow::bankrollsChanged()
{
    // A flag apart from the results' one, so a spin without a settlement does not rebuild the
    // chart.
    bankrollsStale_ = true;
    if (isVisible())
        refreshTimer_->start();
}

void HistoryWindow::refreshStale()
{
    // prepareFirstShow and showEvent call this directly; a timer still waiting would then fire
    // once more with nothing left to do.
    refreshTimer_->stop();
    if (resultsStale_)
        fillResults();
    if (bankrollsStale_)
        fillBankrolls();
}

void HistoryWindow::fillResults()
{
    // Cleared here and not in refreshStale, so that the direct call from chooseRange counts as the
    // refresh too.
    resultsStale_ = false;
    const Record& record = shown();
    const std::deque<Result>& results = record.board();
    for (int i = 0; i < kBoardSize; ++i) {
        PocketChip* chip = board_[i];
        // A record can hold fewer results than the board has chips. The rest must be blanked, not
        // skipped, since a replay or a change of range can leave a shorter list than the one on
        // screen.
        if (i >= static_cast<int>(results.size())) {
            chip->setPocket(QString());
            chip->setAccessibleName(tr("結果なし"));
            continue;
        }
        // The first result is the newest: it gets the ring, and result i is spoken as the one i
        // spins before it.
        const Result& r = results[i];
        chip->setPocket(r.pocket, wheelMark(r.wheel));
        chip->setRinged(i == 0);
        chip->move(boardColumn(r.pocket) * (kBoardChip.width() + kBoardGap), chip->y());
        // Without a wheel name the join ends in a space, which trimmed() takes off: pocket 17 is
        // then spoken as 17 黒.
        const QString what = QStringList{r.pocket, colourName(r.pocket), wheelName(r.wheel)}.join(QLatin1Char(' ')).trimmed();
        chip->setAccessibleName(i == 0 ? tr("最新の結果 %1").arg(what) : tr("%1回前の結果 %2").arg(i).arg(what));
    }

    const Tally& t = record.tally();
    spins_->setText(QString::number(t.spins));
    spins_->setAccessibleName(tr("回転数 %1").arg(t.spins));
    for (std::size_t k = 0; k < statLabels_.size(); ++k) {
        const int count = kStatRows[k].count(t);
        auto [countLabel, shareLabel] = statLabels_[k];
        countLabel->setText(QString::number(count));
        shareLabel->setText(share(count, t.spins));
        // Count and share both speak the whole line, so either label makes sense to a screen
        // reader by itself.
        const QString spoken = tr("%1 %2回 %3").arg(tr(kStatRows[k].name)).arg(count).arg(share(count, t.spins));
        countLabel->setAccessibleName(spoken);
        shareLabel->setAccessibleName(spoken);
    }

    // The list may be shorter than the row of chips; the places left over lose their text and
    // their spoken name, so nothing of an earlier range remains.
    auto fill = [](const std::vector<NumberFigure>& figures, std::array<PocketChip*, kHotColdSize>& chips,
                   std::array<QLabel*, kHotColdSize>& labels, bool hot) {
        for (int i = 0; i < kHotColdSize; ++i) {
            if (i >= static_cast<int>(figures.size())) {
                chips[i]->setPocket(QString());
                chips[i]->setAccessibleName(QString());
                labels[i]->clear();
                continue;
            }
            const NumberFigure& f = figures[i];
            chips[i]->setPocket(f.pocket);
            if (hot) {
                labels[i]->setText(QString::number(f.figure));
                chips[i]->setAccessibleName(tr("よく出る数字 %1 %2回").arg(f.pocket).arg(f.figure));
            } else {
                labels[i]->setText(QString::number(f.figure));
                // The label shows the bare figure in both cases. Only the spoken name tells a
                // pocket that has not come up at all from one that came up long ago.
                chips[i]->setAccessibleName(f.seen ? tr("出ていない数字 %1 %2回転出ていない").arg(f.pocket).arg(f.figure)
                                                   : tr("出ていない数字 %1 まだ一度も出ていない").arg(f.pocket));
            }
            labels[i]->setAccessibleName(chips[i]->accessibleName());
        }
    };
    fill(record.hot(), hotChips_, hotFigures_, true);
    fill(record.cold(), coldChips_, coldFigures_, false);
    // Counts the spins of the range shown, so the note can vanish on a change of range: with 200
    // spins in this game and 5000 in all, it shows for the first only. At exactly 3000 it is
    // hidden.
    note_->setVisible(t.spins < kMeaningfulSpins);

    const Reading readings[] = {pocketTest(record), runsTest(record)};
    for (int k = 0; k < 2; ++k) {
        const Reading& r = readings[k];
        QString p, verdict;
        // Too few spins for the approximation: neither the p-value nor fair() is consulted, as a
        // verdict from them would mean nothing.
        if (!r.enough) {
            p = QStringLiteral("—");
            verdict = tr("回転数がまだ足りません");
        } else {
            // Three decimals would turn 0.0004 into 0.000, so small values are given as a bound.
            // fair() judges the unrounded value: 0.0096 reads p = 0.010 and still counts as
            // unlikely.
            p = r.p < 0.001 ? QStringLiteral("p < 0.001") : QStringLiteral("p = %1").arg(r.p, 0, 'f', 3);
            verdict = r.fair() ? tr("公平なホイールと矛盾しません") : tr("公平なホイールではまず起こりません");
        }
        fairP_[k]->setText(p);
        fairVerdict_[k]->setText(verdict);
        QPalette pal = fairVerdict_[k]->palette();
        // Set on every fill, in both directions; otherwise the red of one reading would stay on
        // the label after a better one.
        pal.setColor(QPalette::WindowText, r.enough && !r.fair() ? QColor(200, 0, 0) : palette().color(QPalette::WindowText));
        fairVerdict_[k]->setPalette(pal);
        fairP_[k]->setAccessibleName(fairVerdict_[k]->text() + QLatin1Char(' ') + p);
    }
}

void HistoryWindow::fillBankrolls()
{
    bankrollsStale_ = false;

    // The chart: one line per member that has points.
    chart_->removeAllSeries();
    // Removing the series leaves the axes in the chart, so the two made in buildChart are used
    // again for the new lines.
    auto* x = static_cast<QValueAxis*>(chart_->axes(Qt::Horizontal).front());
    auto* y = static_cast<QValueAxis*>(chart_->axes(Qt::Vertical).front());
    qint64 low = 0, high = 0;
    bool any = false;
    for (int m = 0; m < kMembers; ++m) {
        // Taken from this game's record whatever the range, since the record of every game is made
        // of spins alone and has no lines.
        const Line& line = history_.record().lines()[m];
        if (line.points.isEmpty())
            continue;
        auto* series = new QLineSeries(chart_);
        series->setObjectName(QStringLiteral("historyLine%1").arg(m + 1));
        // The legend draws a series' name as rich text.
        const QString name = ui::memberLabel(line.name, m);
        series->setName(name.toHtmlEscaped());
        for (const Point& p : line.points) {
            series->append(p.settlement, static_cast<qreal>(p.bankroll));
            // The first point sets both bounds, so the zeros they start from do not pull the axis
            // down to 0. From 1000, 1200 and 900 the bounds become 900 and 1200, across all
            // members together.
            low = any ? std::min(low, p.bankroll) : p.bankroll;
            high = any ? std::max(high, p.bankroll) : p.bankroll;
            any = true;
        }
        QPen pen(colours::kMember[m]);
        pen.setWidth(2);
        series->setPen(pen);
        series->setPointsVisible(true);
        // The chart must own the series before the axes are attached: attachAxis() does not work
        // on a series outside a chart.
        chart_->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        // The raw series pointer is good for as long as the connection lasts: the next fill
        // deletes the series, and the connection goes with it. The name is captured as a copy
        // because the loop's variable ends first.
        connect(series, &QLineSeries::hovered, this, [this, series, name](const QPointF& at, bool over) {
            if (!over) {
                QToolTip::hideText();
                return;
            }
            // The point nearest the pointer along the line.
            const QList<QPointF> points = series->points();
            // Distance is measured along x only, as the points of a line differ by settlement. At
            // x = 3.4 the tip is for settlement 3, however steep the line is there.
            const auto nearest = std::min_element(points.begin(), points.end(), [&at](QPointF a, QPointF b) {
                return std::abs(a.x() - at.x()) < std::abs(b.x() - at.x());
            });
            if (nearest == points.end())
                return;
            const int n = qRound(nearest->x());
            const QString when = n == 0 ? tr("開始") : tr("%1回目の精算").arg(n);
            // One arg() call for all three texts, so a percent sign and digit in a member's name
            // are not taken for a place to fill.
            const QString tip = QStringLiteral("%1\n%2: %3").arg(name, when, QString::number(qRound64(nearest->y())));
            QToolTip::showText(QCursor::pos(), ui::plainTooltip(tip), chartView_);
        });
    }
    // At least 1, so the axis has some length before the first settlement.
    const int settlements = std::max(1, history_.record().settlements());
    x->setRange(0, settlements);
    // Keeps the labels to about ten steps: 23 settlements give an interval of 3, with ticks at 0,
    // 3, 6 and on to 21. Up to 10 settlements the interval is 1.
    x->setTickInterval(std::max(1, static_cast<int>(std::ceil(settlements / 10.0))));
    if (any) {
        // A tenth of the spread, but no less than 50, which also gives a flat line some height.
        // Bounds of 900 and 1200 give 850 to 1250, and applyNiceNumbers() may then widen the range
        // to round values.
        const qint64 pad = std::max<qint64>(50, (high - low) / 10);
        y->setRange(static_cast<qreal>(low - pad), static_cast<qreal>(high + pad));
        y->applyNiceNumbers();
    } else {
        // Round the bankroll every line starts from.
        y->setRange(0, 2 * rules::kStartingBankroll);
    }
    chart_->setTitle(any ? QString() : tr("精算するとここに各メンバーの所持金が描かれます"));

    // What the last settlement did.
    while (QLayoutItem* item = lastRows_->takeAt(0)) {
        // takeAt() hands over the layout item but not its widget, so both are deleted here;
        // deleting the item alone would leave the old label on screen.
        delete item->widget();
        delete item;
    }
    const std::optional<Settlement>& last = history_.record().lastSettlement();
    if (!last) {
        QLabel* none = label(tr("まだ精算していません"), lastSettlement_);
        none->setObjectName(QStringLiteral("historyNoSettlement"));
        lastRows_->addWidget(none, 0, 0, 1, 3);
        return;
    }
    QLabel* number = label(tr("%1回目の精算").arg(last->number), lastSettlement_);
    number->setObjectName(QStringLiteral("historySettlementNumber"));
    lastRows_->addWidget(number, 0, 0, 1, 2);
    auto* result = new PocketChip(kFigureChip, lastSettlement_);
    result->setObjectName(QStringLiteral("historySettlementResult"));
    result->setFont(ui::tableFont(13));
    result->setPocket(last->result);
    result->setAccessibleName(tr("出目 %1").arg(last->result));
    result->setToolTip(tr("出目"));
    lastRows_->addWidget(result, 0, 2, Qt::AlignRight);
    // Row 0 holds the settlement's number and its pocket, so the seats start at row 1.
    int line = 1;
    for (const game::Seat& s : last->seats) {
        auto* swatch = label(QString(), lastSettlement_);
        swatch->setFixedSize(12, 12);
        // The clamp keeps the index inside the palette whatever member number the seat carries.
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #555;")
                                  .arg(colours::kMember[std::clamp(s.member, 0, kMembers - 1)].name()));
        const QString name = ui::memberLabel(s.name, s.member);
        QLabel* gain = label(gainText(s.gain()), lastSettlement_, Qt::AlignRight | Qt::AlignVCenter);
        gain->setObjectName(QStringLiteral("historyGain%1").arg(s.member + 1));
        gain->setFont(ui::tableFont(14, true));
        QPalette pal = gain->palette();
        // A gain of zero keeps the ordinary text colour; green is for a win and red for a loss.
        if (s.gain() != 0)
            pal.setColor(QPalette::WindowText, s.gain() > 0 ? QColor(0, 128, 0) : QColor(200, 0, 0));
        gain->setPalette(pal);
        gain->setAccessibleName(name + QLatin1Char(' ') + gainText(s.gain()));
        gain->setToolTip(tr("所持金 %1").arg(s.after));
        lastRows_->addWidget(swatch, line, 0);
        QLabel* named = label(name, lastSettlement_);
        named->setTextFormat(Qt::PlainText);  // a name is never markup
        lastRows_->addWidget(named, line, 1);
        lastRows_->addWidget(gain, line, 2);
        ++line;
    }
    // The name column takes the spare width, so the gains line up along the right edge.
    lastRows_->setColumnStretch(1, 1);
}

// The record's window is this one: the record holds it as a side window
// only, so that the table's own code needs nothing of this type.
HistoryWindow* History::window() const
{
    // The cast down from the side window is valid because showWindow fills window_ only with what
    // the rooms' historyWindow() returns. It needs the full type, which this file includes, and a
    // null pointer stays null through it.
    return static_cast<HistoryWindow*>(window_.data());
}

} // namespace history
