/*
 * Forwards each call to the game the given window owns, keeping no state, so a test can read or
 * set it without knowing TfrmMain.
 */
#include "support/GameAccess.h"

#include "app/Main.h"
#include "game/Table.h"

namespace game_access {

game::Table& game(TfrmMain& frmMain)
{
    return frmMain.game();
}

const rules::BetBook& book(const TfrmMain& frmMain)
{
    return frmMain.game().book();
}

QString chosenCount(const TfrmMain& frmMain)
{
    const std::optional<int> count = frmMain.game().chosenCount();
    // A count of 0 would give "0", distinct from the empty string for no pick.
    return count ? QString::number(*count) : QString();
}

rules::Draw draw(const TfrmMain& frmMain)
{
    return frmMain.game().draw();
}

void setDraw(TfrmMain& frmMain, const rules::Draw& draw)
{
    frmMain.game().setDraw(draw);
}

void setClock(TfrmMain& frmMain, std::function<std::uint64_t()> clock)
{
    frmMain.game().setClock(std::move(clock));
}

int wheelIndex(const TfrmMain& frmMain)
{
    const game::WheelChoice wheel = frmMain.game().wheel();
    // Must come first: an empty choice has no wheel to dereference below.
    if (!wheel)
        return -1;
    return *wheel == rules::Wheel::American ? 0 : 1;
}

int memberIndex(const TfrmMain& frmMain)
{
    return frmMain.game().currentMember();
}

} // namespace game_access
