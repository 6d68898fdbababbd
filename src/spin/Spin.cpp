#include "spin/Spin.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScopedValueRollback>
#include <QTimer>

#include <array>
#include <optional>
#include <string>

#include "app/Colours.h"
#include "app/Main.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "rules/Decimal.h"
#include "spin/Speeds.h"

namespace spin {

namespace {

// The idle background of the number display: what an untouched edit box
// shows, taken once from the style.
const QColor& windowColour()
{
    static const QColor colour = QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
    return colour;
}

// What each animated tick shows, by the counter read at its start. Tick 3
// shows the rest picture, which the restore step has put up already.
struct TickLook {
    const QColor& background;
    QLabel* TfrmMain::*picture;
};
const std::array<TickLook, kAnimatedTicks> kTickLooks = {{
    {colours::kRed, &TfrmMain::Image4},
    {colours::kYellow, &TfrmMain::Image5},
    {colours::kRed, &TfrmMain::Image6},
    {colours::kYellow, nullptr},
    {colours::kRed, &TfrmMain::Image4},
}};

void showRestPicture(TfrmMain& f)
{
    f.Image3->show();
    f.Image4->hide();
    f.Image5->hide();
    f.Image6->hide();
}

enum class Step { Hit, Restore };

// The cell (book index of its straight spot) that a display text selects,
// by whole-text comparison. "00" is lit on any wheel but restored on the
// American wheel only; "0" means the zero cell of the wheel shown, and
// neither on a selector holding typed text.
std::optional<int> cellOf(const QString& text, int wheelIndex, Step step)
{
    const int pocket = rules::pocketOf(text.toStdString());
    if (pocket < 0)
        return std::nullopt;
    if (pocket < rules::kPocketZero)
        return pocket;  // the numbers' cells share their pocket ids
    if (pocket == rules::kPocketDoubleZero) {
        if (step == Step::Hit || wheelIndex == 0)
            return rules::kSpotA00;
        return std::nullopt;
    }
    if (wheelIndex == 0)
        return rules::kSpotA0;
    if (wheelIndex == 1)
        return rules::kSpotE0;
    return std::nullopt;
}

// Both fills get the same colour, so a cell keeps it under the pointer.
void paintCell(TfrmMain& f, int cell, const QColor& fill, const QColor& text)
{
    TComOvalButton* oval = f.cellOvals[static_cast<std::size_t>(cell)];
    TLabel* label = f.cellLabels[static_cast<std::size_t>(cell)];
    oval->setInFillColor(fill);
    oval->setOutFillColor(fill);
    label->setColor(fill);
    label->setFontColor(text);
}

int tickCount(const TfrmMain& f)
{
    return rules::parseInt(f.EditCnt->text().toStdString());
}

} // namespace

void start(TfrmMain& f)
{
    // The display still shows the previous result here, which the
    // half-stake rule of the confirm reads.
    f.Act_UpDateExecute();
    f.REdit1->setBackground(windowColour());
    f.Act_ClearExecute();
    // Runs the hit step unless the display was empty already: after a
    // finished spin its end check stops the timer, and nothing lights.
    f.REdit1->setText(QString());
    f.EditCnt->setText(QStringLiteral("0"));
    // A running timer keeps its rhythm; QTimer::start() would restart it.
    if (!f.Timer2->isActive())
        f.Timer2->start();
}

void tick(TfrmMain& f)
{
    f.Act_ClearExecute();
    const int k = tickCount(f);
    if (k >= 0 && k < kAnimatedTicks) {
        const TickLook& look = kTickLooks[static_cast<std::size_t>(k)];
        f.REdit1->setBackground(look.background);
        if (look.picture)
            (f.*look.picture)->show();
    }
    // A new pocket runs the hit step inside setText, with the counter still
    // at k; the same pocket again changes nothing and the spin goes on.
    {
        QScopedValueRollback<bool> drawing(f.game.showingDraw, true);
        f.REdit1->setText(QString::fromUtf8(f.game.draw.pocket(f.wheelIndex())));
    }
    f.EditCnt->setText(QString::number(k + 1));
}

void hit(TfrmMain& f)
{
    // Only a running spin's own draw ends it with a result; typed text, or
    // a tick run by hand after the end, stops nothing worth recording.
    bool drawnEnd = false;
    if (tickCount(f) >= kAnimatedTicks) {
        drawnEnd = f.game.showingDraw && f.Timer2->isActive();
        f.Act_ClearExecute();
        f.Timer2->stop();
        showRestPicture(f);
    }
    if (const auto cell = cellOf(f.REdit1->text(), f.wheelIndex(), Step::Hit))
        paintCell(f, *cell, colours::kYellow, colours::kBlack);
    if (drawnEnd)
        emit f.spinEnded(f.REdit1->text(), f.wheelIndex());
}

void seedFromClock(TfrmMain& f)
{
    f.game.draw.seed(f.game.clock());
}

void clear(TfrmMain& f)
{
    f.REdit1->setBackground(windowColour());
    showRestPicture(f);
    if (const auto cell = cellOf(f.REdit1->text(), f.wheelIndex(), Step::Restore))
        paintCell(f, *cell, colours::cellColour(*cell), colours::kWhite);
}

} // namespace spin
