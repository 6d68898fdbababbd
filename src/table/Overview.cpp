#include "table/Overview.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <map>
#include <string>

#include "game/Table.h"
#include "table/HeldMarks.h"
#include "table/SpotNames.h"
#include "ui/Colours.h"
#include "ui/LiveTooltip.h"
#include "ui/MemberLabel.h"
#include "ui/Fit.h"
#include "ui/Look.h"
#include "ui/Pictures.h"
#include "ui/Reader.h"

namespace table {
namespace {

// Where a spot's counter sits on the miniature.
QPoint placeOf(const rules::Spot& s)
{
    // Left edges of the number columns and of the lines before them, and
    // the tops of the rows, in the miniature.
    static constexpr int column[12] = {46, 70, 95, 120, 145, 170, 195, 219, 244, 268, 295, 319};
    static constexpr int line[12] = {31, 57, 83, 108, 133, 158, 183, 208, 232, 257, 281, 308};
    static constexpr int rowOfNumber[3] = {13, 46, 80};  // top, middle, bottom
    constexpr int upper = 29, lower = 62, triangles = 95, dozens = 111, evens = 137;

    const std::string& c = s.code;
    const int n = s.numbers.empty() ? 0 : s.numbers.back();
    const int col = n ? (n - 1) / 3 : 0;
    const int top = n ? rowOfNumber[2 - (n - 1) % 3] : 0;
    switch (s.family) {
    case 1:
        if (c == "S1_A00") return {19, 21};
        if (c == "S1_A0") return {19, 70};
        if (c == "S1_E0") return {19, 46};
        return {column[col], top};
    case 2: {
        const char side = c.back();
        const int k = (std::stoi(c.substr(3, 2)) - 1) / 3;
        if (side == 'U') return {column[k], upper};
        if (side == 'D') return {column[k], lower};
        return {line[k], rowOfNumber[2 - (std::stoi(c.substr(3, 2)) - 1) % 3]};
    }
    case 4: {
        const int k = (std::stoi(c.substr(3, 2)) - 1) / 3;
        return {line[k], c.back() == 'U' ? upper : lower};
    }
    case 3: return {column[std::stoi(c.substr(3)) - 1] + 1, triangles};
    case 6: return {line[std::stoi(c.substr(3)) - 1] + 1, triangles};
    case 12: {
        static const std::map<std::string, QPoint> boxes = {
            {"S12_1", {345, 80}}, {"S12_2", {345, 46}}, {"S12_3", {345, 13}},
            {"S12_F", {84, dozens}}, {"S12_N", {184, dozens}}, {"S12_T", {282, dozens}}};
        return boxes.at(c);
    }
    default: {
        static const std::map<std::string, int> left = {{"S18_U", 50}, {"S18_E", 101}, {"S18_R", 151},
                                                        {"S18_B", 201}, {"S18_O", 250}, {"S18_D", 301}};
        return {left.at(c), evens};
    }
    }
}

// The width of a counter before its first count.
constexpr int kMadeWidth = 6;

// A counter is as wide as its caption and keeps its right edge, so a wider
// count grows to the left over the picture, not onto the next spot.
void fitCaption(QLabel* counter)
{
    ui::placeRightAligned(counter, counter->property("rightEdge").toInt(),
                          counter->fontMetrics().horizontalAdvance(counter->text()));
}

void setCaption(QLabel* counter, const QString& caption)
{
    if (counter->text() == caption)
        return;
    counter->setText(caption);
    counter->setProperty("captioned", true);
    fitCaption(counter);
}

} // namespace

Overview::Overview(game::Table& game, QWidget* panel, QAction* check, QObject* parent)
    : QObject(parent)
    , game_(game)
{
    setObjectName(QStringLiteral("Overview"));
    panel_ = ui::place(new QFrame(panel), "PLScore1", {8, 6, 363, 158});
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setAutoFillBackground(true);
    americanPicture_ = ui::pictureLabel(panel_, "Image7", {0, 0, 361, 157}, ui::Picture::OverviewAmerican, true);
    europeanPicture_ = ui::pictureLabel(panel_, "Image8", {0, 0, 361, 157}, ui::Picture::OverviewEuropean, false);

    const QFont small = ui::tableFont(12);
    for (const rules::Spot& s : rules::spots()) {
        auto* l = new QLabel(QStringLiteral("0"), panel_);
        l->setObjectName(spotNames(s.index).overview);
        l->setFont(small);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, colours::kWhite);
        pal.setColor(QPalette::WindowText, colours::kBlack);
        l->setPalette(pal);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QPoint p = placeOf(s);
        // The right edge stays put: a wider count grows to the left.
        l->setProperty("rightEdge", p.x() + kMadeWidth);
        l->setGeometry(p.x(), p.y(), kMadeWidth, 12);
        l->hide();
        ui::describeSpot(l, ui::SpotPart::Overview, s.index, game);
        counters_[static_cast<std::size_t>(s.index)] = l;
    }
    // What the member at the layout has held en prison, over the even-money spots.
    held_ = new HeldMarks(game_, this);
    const auto even = rules::evenMoneySpots();
    for (std::size_t j = 0; j < even.size(); ++j) {
        const QPoint p = placeOf(rules::spot(even[j]));
        held_->make(j, panel_, QStringLiteral("OverviewHeld"), {p.x() - 18, p.y() - 11, 36, 10}, 9);
    }
    // Whose chips these are, as of the member change that filled them.
    nameOwner();
    ui::liveTooltip(panel_, [this] { return panel_->accessibleName(); }, false);
    panel_->hide();

    // At another scale the counters' font has other metrics.
    if (ui::ScaledArea* area = ui::ScaledArea::of(panel))
        connect(area, &ui::ScaledArea::rescaled, this, [this](double scale) {
            for (QLabel* counter : counters_) {
                // One never given a count keeps the width it was made with
                // at the described size.
                if (scale == 1.0 && !counter->property("captioned").toBool())
                    ui::placeRightAligned(counter, counter->property("rightEdge").toInt(), kMadeWidth);
                else
                    fitCaption(counter);
            }
        });

    showToggle_ = ui::place(new QCheckBox(check->text(), panel), "CheckBox1", {376, 75, 97, 17});
    showToggle_->setFont(ui::tableFont(15));
    connect(check, &QAction::changed, showToggle_, [this, check] { showToggle_->setText(check->text()); });
    connect(showToggle_, &QCheckBox::toggled, check, &QAction::trigger);

    connect(&game_, &game::Table::overviewChanged, this, &Overview::showCounts);
    // The wheel kind switch shows the panel again, with the picture of the
    // kind now in force, while the box is ticked.
    connect(&game_, &game::Table::wheelChanged, this, [this](game::WheelChoice wheel) {
        if (!showToggle_->isChecked())
            return;
        panel_->show();
        showPictureFor(game::wheelInForce(wheel));
    });
}

void Overview::raise()
{
    panel_->raise();
}

void Overview::check()
{
    if (!showToggle_->isChecked()) {
        panel_->hide();
        return;
    }
    panel_->show();
    // Typed text on the wheel selector names no kind: the pictures stay.
    if (const game::WheelChoice wheel = game_.wheel())
        showPictureFor(*wheel);
}

void Overview::untick()
{
    showToggle_->setChecked(false);
}

void Overview::showPictureFor(rules::Wheel wheel)
{
    const bool american = wheel == rules::Wheel::American;
    americanPicture_->setVisible(american);
    europeanPicture_->setVisible(!american);
}

void Overview::showCounts()
{
    for (int spot = 0; spot < rules::kSpotCount; ++spot) {
        QLabel* counter = counters_[static_cast<std::size_t>(spot)];
        setCaption(counter, QString::number(game_.overviewCount(spot)));
        counter->setVisible(game_.overviewShown(spot));
    }
    nameOwner();
}

void Overview::nameOwner()
{
    if (game::Table::isMember(game_.currentMember()))
        panel_->setAccessibleName(
            tr("%1の確定したベット").arg(ui::memberLabel(game_.memberName(game_.currentMember()), game_.currentMember())));
}

} // namespace table
