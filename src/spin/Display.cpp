#include "spin/Display.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include "controls/REdit.h"
#include "game/Speeds.h"
#include "game/Table.h"
#include "ui/Beep.h"
#include "ui/Colours.h"
#include "ui/LiveTooltip.h"
#include "ui/Look.h"
#include "ui/Pictures.h"

namespace spin {
namespace {

// The idle background of the number display: what an untouched edit box
// shows, taken once from the style.
const QColor& windowColour()
{
    static const QColor colour = QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
    return colour;
}

const QColor& colourOf(game::Flash flash)
{
    switch (flash) {
    case game::Flash::Red: return colours::kRed;
    case game::Flash::Yellow: return colours::kYellow;
    case game::Flash::Idle: break;
    }
    return windowColour();
}

} // namespace

Display::Display(game::Table& game, QWidget* panel, QObject* parent)
    : QObject(parent)
    , game_(game)
{
    setObjectName(QStringLiteral("SpinDisplay"));
    numberDisplay_ = ui::place(new TREdit(panel), "REdit1", {651, 72, 27, 24});
    numberDisplay_->setFont(ui::tableFont(16, true));
    numberDisplay_->setText(game.shown());
    numberDisplay_->setAccessibleName(tr("出目"));
    ui::liveTooltip(numberDisplay_, [] {
        return tr("出目：ルーレットが止まった番号です。\n"
                  "掛金精算はここに見える出目で払います。実物のルーレットで遊ぶときは出目を入力できます。");
    });
    tickCounter_ = ui::place(new QLineEdit(QString::number(game.ticks()), panel), "EditCnt", {632, 8, 17, 20});
    tickCounter_->hide();
    ui::liveTooltip(tickCounter_, [] { return tr("回転の進み（0〜6）"); });

    // What the pictures show follows the wheel kind in force.
    for (int frame = 0; frame < game::kWheelFrames; ++frame) {
        static constexpr const char* names[] = {"Image3", "Image4", "Image5", "Image6"};
        wheel_[static_cast<std::size_t>(frame)] = ui::pictureLabel(
            panel, names[frame], {506, 9, 120, 120},
            [this, frame] { return ui::wheelPicture(frame, game::wheelInForce(game_.wheel())); }, frame == 0);
        wheel_[static_cast<std::size_t>(frame)]->setAccessibleName(tr("ホイール"));
    }

    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName(QStringLiteral("Timer2"));
    tickTimer_->setInterval(game::kTickInterval);
    connect(tickTimer_, &QTimer::timeout, this, &Display::ticked);
    numberDisplay_->installEventFilter(this);
    follow();
}

// While a casino spin turns the display only shows it: it keeps its colours
// and its text, and typing into it is turned away.
bool Display::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != numberDisplay_ || event->type() != QEvent::KeyPress || !numberDisplay_->isReadOnly())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool typing = (!key->text().isEmpty() && key->text().front().isPrint()) || key->key() == Qt::Key_Backspace
                        || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!typing)
        return false;
    ui::beep();
    return true;
}

void Display::halt()
{
    tickTimer_->stop();
}

void Display::follow()
{
    // Typing goes to the game; what the game shows comes back unchanged, and
    // the same text again is no change.
    connect(numberDisplay_, &TREdit::Change, this, [this] {
        // The game's own text coming back is no typing: the game shows it
        // already, and a casino spin, which takes no typing, would hear it
        // turned away at every tick.
        if (numberDisplay_->text() == game_.shown())
            return;
        game_.typeShown(numberDisplay_->text());
        // Typing the game turned away does not stay in the box.
        if (game_.shown() != numberDisplay_->text())
            numberDisplay_->setText(game_.shown());
    });
    connect(&game_, &game::Table::shownChanged, numberDisplay_, &TREdit::setText);
    connect(&game_, &game::Table::flashChanged, numberDisplay_,
            [this](game::Flash f) { numberDisplay_->setBackground(colourOf(f)); });
    connect(&game_, &game::Table::ticksChanged, tickCounter_,
            [this](int ticks) { tickCounter_->setText(QString::number(ticks)); });
    connect(&game_, &game::Table::wheelFrameChanged, this, [this](int frame) {
        // The rest picture stays behind the turning one on show.
        for (std::size_t i = 1; i < wheel_.size(); ++i)
            wheel_[i]->setVisible(static_cast<int>(i) == frame);
    });
    connect(&game_, &game::Table::spinningChanged, tickTimer_, [this](bool on) {
        // A running timer keeps its rhythm; QTimer::start() would restart it.
        if (!on)
            tickTimer_->stop();
        else if (!tickTimer_->isActive())
            tickTimer_->start();
    });
    connect(&game_, &game::Table::roundChanged, numberDisplay_,
            [this] { numberDisplay_->setReadOnly(game_.refuses(game::Step::TypeShown)); });
    // The picture on show turns into the new kind's; the others take theirs
    // when a spin shows them.
    connect(&game_, &game::Table::wheelChanged, this, [this] {
        for (QLabel* picture : wheel_)
            ui::showPicture(picture);
    });
}

} // namespace spin
