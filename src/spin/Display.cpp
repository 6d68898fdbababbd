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
    REdit1 = ui::place(new TREdit(panel), "REdit1", {651, 72, 27, 24});
    REdit1->setFont(ui::tableFont(16, true));
    REdit1->setText(game.shown());
    REdit1->setAccessibleName(tr("出目"));
    ui::liveTooltip(REdit1, [] {
        return tr("出目：ルーレットが止まった番号です。\n"
                  "掛金精算はここに見える出目で払います。実物のルーレットで遊ぶときは出目を入力できます。");
    });
    EditCnt = ui::place(new QLineEdit(QString::number(game.ticks()), panel), "EditCnt", {632, 8, 17, 20});
    EditCnt->hide();
    ui::liveTooltip(EditCnt, [] { return tr("回転の進み（0〜6）"); });

    // What the pictures show follows the wheel kind in force.
    for (int frame = 0; frame < game::kWheelFrames; ++frame) {
        static constexpr const char* names[] = {"Image3", "Image4", "Image5", "Image6"};
        wheel_[static_cast<std::size_t>(frame)] = ui::pictureLabel(
            panel, names[frame], {506, 9, 120, 120},
            [this, frame] { return ui::wheelPicture(frame, game::wheelInForce(game_.wheel())); }, frame == 0);
        wheel_[static_cast<std::size_t>(frame)]->setAccessibleName(tr("ホイール"));
    }

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(game::kTickInterval);
    connect(Timer2, &QTimer::timeout, this, &Display::ticked);
    REdit1->installEventFilter(this);
    follow();
}

// While a casino spin turns the display only shows it: it keeps its colours
// and its text, and typing into it is turned away.
bool Display::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != REdit1 || event->type() != QEvent::KeyPress || !REdit1->isReadOnly())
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
    Timer2->stop();
}

void Display::follow()
{
    // Typing goes to the game; what the game shows comes back unchanged, and
    // the same text again is no change.
    connect(REdit1, &TREdit::Change, this, [this] {
        game_.typeShown(REdit1->text());
        // Typing the game turned away does not stay in the box.
        if (game_.shown() != REdit1->text())
            REdit1->setText(game_.shown());
    });
    connect(&game_, &game::Table::shownChanged, REdit1, &TREdit::setText);
    connect(&game_, &game::Table::flashChanged, REdit1, [this](game::Flash f) { REdit1->setBackground(colourOf(f)); });
    connect(&game_, &game::Table::ticksChanged, EditCnt, [this](int ticks) { EditCnt->setText(QString::number(ticks)); });
    connect(&game_, &game::Table::wheelFrameChanged, this, [this](int frame) {
        // The rest picture stays behind the turning one on show.
        for (std::size_t i = 1; i < wheel_.size(); ++i)
            wheel_[i]->setVisible(static_cast<int>(i) == frame);
    });
    connect(&game_, &game::Table::spinningChanged, Timer2, [this](bool on) {
        // A running timer keeps its rhythm; QTimer::start() would restart it.
        if (!on)
            Timer2->stop();
        else if (!Timer2->isActive())
            Timer2->start();
    });
    connect(&game_, &game::Table::roundChanged, REdit1,
            [this] { REdit1->setReadOnly(game_.refuses(game::Step::TypeShown)); });
    // The picture on show turns into the new kind's; the others take theirs
    // when a spin shows them.
    connect(&game_, &game::Table::wheelChanged, this, [this] {
        for (QLabel* picture : wheel_)
            ui::showPicture(picture);
    });
}

} // namespace spin
