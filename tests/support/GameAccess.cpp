#include "support/GameAccess.h"

#include "app/Main.h"

namespace game_access {

rules::BetBook& book(TfrmMain& frmMain)
{
    return frmMain.game.book;
}

const rules::BetBook& book(const TfrmMain& frmMain)
{
    return frmMain.game.book;
}

QString chosenCount(const TfrmMain& frmMain)
{
    return frmMain.game.chosenCount;
}

rules::Draw& draw(TfrmMain& frmMain)
{
    return frmMain.game.draw;
}

void setClock(TfrmMain& frmMain, std::function<std::uint64_t()> clock)
{
    frmMain.game.clock = std::move(clock);
}

int wheelIndex(const TfrmMain& frmMain)
{
    return frmMain.wheelIndex();
}

int memberIndex(const TfrmMain& frmMain)
{
    return frmMain.memberIndex();
}

} // namespace game_access
