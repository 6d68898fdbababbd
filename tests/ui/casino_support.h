#pragma once
// The window at the casino table, played as a group plays it: the flow on,
// the clock fixed, the spin timer left to the test, which delivers its ticks
// one by one; the next spin's pocket chosen ahead.

#include <QApplication>
#include <QTimer>
#include <QTimerEvent>

#include <chrono>
#include <optional>

#include "game/Table.h"
#include "keyboard_support.h"
#include "rules/Draw.h"
#include "support/Draws.h"

namespace casino_support {

inline constexpr std::uint64_t kNow = 1797465600000;

class CasinoFormTest : public keyboard_support::KeyboardFormTest {
protected:
    void SetUp() override
    {
        KeyboardFormTest::SetUp();
        ui->Timer2->setInterval(std::chrono::hours(1));
        setClock([] { return kNow; });
        ui->Act_CasinoFlow->trigger();
        ASSERT_TRUE(game().casinoFlow());
    }

    game::Table& game() const { return game_access::game(*form); }

    // Three members loaded back from the files, the first one picked.
    void loadThree()
    {
        member_support::writeBytes(
            QLatin1String(members::files::kNamesFile),
            members::files::encodeNames({QStringLiteral("山田"), QStringLiteral("佐藤"), QStringLiteral("鈴木")}));
        member_support::writeBytes(QLatin1String(members::files::kCountFile), "3\r\n");
        click(ui->btnMember);
        click(ui->Button2);
        pickMember(0);
    }

    // The next spin ends on `pocket`: a draw found by playing its Start
    // on a table of the same wheel.
    void drawNext(const char* pocket) const
    {
        const std::optional<rules::Draw> d = draws::endingOn(game().wheel(), QLatin1String(pocket));
        ASSERT_TRUE(d) << "no draw ends on " << pocket;
        setDraw(*d);
    }

    void start() const { click(ui->btnStart); }
    // Ticks as the timer delivers them, its handler's errors reported.
    void tickToTheEnd() const
    {
        for (int i = 0; i < 100 && ui->Timer2->isActive(); ++i) {
            QTimerEvent tick(ui->Timer2->timerId());
            QApplication::sendEvent(ui->Timer2, &tick);
        }
        ASSERT_FALSE(ui->Timer2->isActive());
    }
    void spinTo(const char* pocket) const
    {
        drawNext(pocket);
        start();
        tickToTheEnd();
        ASSERT_EQ(ui->REdit1->text(), QLatin1String(pocket));
    }

    // A key to the spot's focus stop, the window active.
    void keyOn(const char* code, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) const
    {
        QWidget* stop = stopOf(code);
        stop->setFocus();
        QTest::keyClick(stop, k, mods);
    }
};

} // namespace casino_support
