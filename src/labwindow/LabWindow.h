#pragma once
// The strategy lab's window: a betting system played for many sessions
// on a bet of the catalogue, on every core while the table plays on, with
// the spread of the outcomes beside the bet's exact house edge; and the
// same system played once over this game's own results.

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

#include "lab/Lab.h"
#include "ui/SideWindow.h"

class QAbstractSeries;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

namespace lab {

// A spin of the table that ran to the end: its pocket text and its wheel.
struct FinishedSpin {
    QString pocket;
    rules::Wheel wheel = rules::Wheel::American;
};
// This game's finished spins, oldest first.
using SpinsProvider = std::function<QList<FinishedSpin>()>;

class LabWindow : public ui::SideWindow {
    Q_OBJECT
public:
    // A window of its own owned by the table (transient for it, no task
    // bar entry); `spins` is asked for this game's results when the player
    // tries the system on them.
    LabWindow(QWidget* table, SpinsProvider spins);
    ~LabWindow() override;

    bool isRunning() const { return worker_.joinable(); }
    // The wheel kind the lab plays, as the table's is (not during a run).
    void setWheel(rules::Wheel wheel);

    // The rules the table posts: runs and plays over the table's results
    // settle by its chip value (stakes and limits step by whole chips) and
    // its rule for even-money bets on the single zero; the exact edge shown
    // is the bet's under that rule.
    void setHouseRules(const rules::HouseRules& rules);

    // The sentence that reads a run for a player, and the one for a single
    // play over the table's results.
    static QString reading(const Summary& summary, const Config& config);
    static QString whatIfReading(const Play& play, const Config& config, int spins);

signals:
    // A run ended (results shown, or cancelled), or a try on the table's
    // results was shown.
    void resultsShown();

protected:
    void prepareFirstShow() override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    static QString readingOfMoney(const Summary& summary, const Config& config);
    bool mayEndRun();
    QWidget* buildInputs();
    QWidget* buildPathChart();
    QWidget* buildHistogram();
    QWidget* buildTable();
    void fillBets();
    void updateEdge();
    void updateLine();
    // The inputs as a config; false, with the reason in the status line,
    // when one is out of range. `once` leaves out the counts of a run.
    bool readConfig(Config& config, bool once);
    void setRunning(bool running);
    void run();
    void cancel();
    void poll();
    void tryOnTable();
    void showRun(const Summary& s, const Config& c);
    void showPlay(const Play& p, const Config& c, int spins);
    void clearCharts();
    void setRow(int row, const QString& value);

    SpinsProvider spins_;

    QComboBox* wheel_ = nullptr;
    QComboBox* bet_ = nullptr;
    QLabel* edge_ = nullptr;
    rules::HouseRules house_;
    QComboBox* system_ = nullptr;
    QLineEdit* line_ = nullptr;
    QSpinBox* bankroll_ = nullptr;
    QSpinBox* stake_ = nullptr;
    QSpinBox* limit_ = nullptr;
    QSpinBox* target_ = nullptr;
    QSpinBox* spinsPerSession_ = nullptr;
    QSpinBox* sessions_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QPushButton* newSeed_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* tryTable_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;

    QChart* pathChart_ = nullptr;
    QChartView* pathView_ = nullptr;
    QChart* histogramChart_ = nullptr;
    QChartView* histogramView_ = nullptr;
    QList<QLabel*> rowValues_;
    QLabel* reading_ = nullptr;

    // The run in progress: the engine plays on worker_, this window reads
    // control_.done and finished_ at each poll and result_ once finished_.
    std::thread worker_;
    Control control_;
    std::atomic<bool> finished_{false};
    Summary result_;
    Config running_;
    QElapsedTimer clock_;
    QTimer* poll_ = nullptr;
};

} // namespace lab
