#pragma once
// The history window: the board of the last results, the statistics with
// the hot and cold numbers and the fairness of the draw, the bankroll chart
// and what the last settlement did. The counts cover this game or every
// game kept; the chart and the last settlement are this game's. It only
// shows the record; the table never reads it.

#include <array>

#include "history/Record.h"
#include "ui/SideWindow.h"

class QChart;
class QChartView;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace history {

class History;
class PocketChip;

class HistoryWindow : public ui::SideWindow {
    Q_OBJECT
public:
    HistoryWindow(History& history, QWidget* table);

    // The board's places, newest first, and the chart, as tests read them.
    const std::array<PocketChip*, kBoardSize>& boardChips() const { return board_; }
    QChart* chart() const { return chart_; }

    // A gain as the window writes it: "+107", "−5", "±0".
    static QString gainText(qint64 gain);
    // A wheel kind's mark on the board, and its name for a screen reader.
    static QString wheelMark(game::WheelChoice wheel);
    static QString wheelName(game::WheelChoice wheel);

public slots:
    // The record changed. An open window follows at the next turn of the
    // event loop, after the table has painted what the step changed; a
    // hidden one when it shows.
    void resultsChanged();
    void bankrollsChanged();

protected:
    void prepareFirstShow() override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildBoard();
    QWidget* buildStatistics();
    QWidget* buildHotCold();
    QWidget* buildChart();
    QWidget* buildLastSettlement();
    QWidget* buildRange();
    QWidget* buildFairness();
    // The record the counts show: this game's, or every game's.
    const Record& shown();
    void chooseRange(bool all);
    void exportCsv();
    void refreshStale();
    void fillResults();
    void fillBankrolls();

    History& history_;
    bool allGames_ = false;
    bool resultsStale_ = true;
    bool bankrollsStale_ = true;
    QTimer* refreshTimer_ = nullptr;

    std::array<PocketChip*, kBoardSize> board_{};
    QLabel* spins_ = nullptr;
    std::vector<std::pair<QLabel*, QLabel*>> statLabels_;  // count and share, one pair per row
    std::array<PocketChip*, kHotColdSize> hotChips_{};
    std::array<QLabel*, kHotColdSize> hotFigures_{};
    std::array<PocketChip*, kHotColdSize> coldChips_{};
    std::array<QLabel*, kHotColdSize> coldFigures_{};
    QChart* chart_ = nullptr;
    QChartView* chartView_ = nullptr;
    QWidget* lastSettlement_ = nullptr;
    QGridLayout* lastRows_ = nullptr;
    QRadioButton* thisGame_ = nullptr;
    QRadioButton* everyGame_ = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* note_ = nullptr;
    std::array<QLabel*, 2> fairP_{};
    std::array<QLabel*, 2> fairVerdict_{};
};

} // namespace history
