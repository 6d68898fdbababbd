#pragma once
// The racetrack: the pockets in the wheel's order round an oval track, as
// casinos print it beside the layout, for bets called by name. A click on a
// pocket calls it with its neighbours; the buttons inside call the sectors
// of the single-zero wheel. The window only says which chips to place
// (chipsCalled); the table lays them for the current member as clicks on
// those spots would, so confirm, the book and settlement see plain chips.

#include <QHash>
#include <QList>
#include <QString>

#include <array>

#include "rules/CallBets.h"
#include "ui/SideWindow.h"

class QPushButton;
class QSpinBox;

namespace racetrack {

class PocketButton;

class RacetrackWindow : public ui::SideWindow {
    Q_OBJECT
public:
    // A window of the table: owned by it, over it, without a task bar entry.
    explicit RacetrackWindow(QWidget* table);

    rules::Wheel wheel() const { return wheel_; }
    // Neighbours on each side that a click on a pocket takes (0 to 9).
    int neighbourCount() const;
    // The pocket the track is entered at by Tab.
    QString currentPocket() const { return current_; }
    PocketButton* pocketButton(const QString& pocket) const { return pockets_.value(pocket); }
    QPushButton* sectorButton(rules::Sector sector) const { return sectors_.at(static_cast<std::size_t>(sector)); }

    // A sector's name as the button shows it.
    static QString sectorName(rules::Sector sector);
    // What a pocket's and a sector's button say in their tooltips and to a
    // screen reader: the chips, and what they return on each pocket they
    // cover, worked out from the catalogue under the wheel kind.
    static QString pocketTip(const QString& pocket, int neighbours, rules::Wheel wheel);
    static QString sectorTip(rules::Sector sector, rules::Wheel wheel);

public slots:
    // The wheel kind in force: the track shows its pockets in its order,
    // and the sector buttons work on the European wheel only.
    void setWheel(rules::Wheel wheel);

signals:
    // One call bet: the book indexes of the spots that take a chip, one
    // entry per chip (a spot twice takes two), in the order a dealer
    // places them.
    void chipsCalled(const QList<int>& spots);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTrack();
    QWidget* buildSectors(QWidget* parent);
    void placePockets();
    void refreshTexts();
    void updateLit();
    void callNeighbours(const QString& pocket);
    void callSector(rules::Sector sector);
    void makeCurrent(const QString& pocket);
    void step(const QString& from, int delta);
    bool pocketKey(PocketButton* button, QKeyEvent* e);
    int sectorOf(const QObject* o) const;

    rules::Wheel wheel_ = rules::Wheel::American;
    QString current_ = QStringLiteral("0");
    QString hoveredPocket_;
    int hoveredSector_ = -1;

    QWidget* track_ = nullptr;
    QHash<QString, PocketButton*> pockets_;
    std::array<QPushButton*, rules::kSectors.size()> sectors_{};
    QSpinBox* spin_ = nullptr;
};

} // namespace racetrack
