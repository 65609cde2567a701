/*
 * Plays one deal at the table and takes a picture at chosen moments: while it is dealt, during
 * play, with the boosters in use, and at the offer to complete it. One Game and one TablePlayer
 * carry their state through all the steps, so the order counts: the taps work on the layout that
 * the latest Arrange has set.
 */
#include "core/game_manager.h"
#include "drive/tour.h"
#include "harness/table_player.h"
#include "table/card_manager.h"

namespace km {
namespace {

void ShowBoosters(Tour& tour, Game& game, TablePlayer& player) {
  player.Arrange({.columns = {"S13 H12 C11 D10 S9 H8", "-D2 C5", "D13", "-C3 -H9 -S4 D7 S6 H5 C4", "-D3 -C2 -S11 H11",
                              "-H4 -D4 -C6 -C7 -S7 S10 D9", "-S2 -D1 -H6 -H7 -C9 -D8 S8"},
                  .foundations = "H3 S1",
                  .waste = "C10 D5 S12"});
  player.Use("Hint");
  game.Wait(0.4f);
  tour.Shoot(game, "hint");

  const Vec2 grip = player.Grip(player.Card("S6"));
  game.Press(grip);
  // The card is still held while the picture is taken, so Release has to come after Shoot.
  game.MoveTo(grip + Vec2(-150, -130));
  game.Wait(1);
  tour.Shoot(game, "drag");
  game.Release();
  player.WaitUntilStill();

  game.Tap("VillagePanel/Magic");
  game.Wait(2.1f);
  tour.Shoot(game, "magic");
  player.WaitUntilStill();

  game.Tap("VillagePanel/Shuffle");
  game.Wait(0.9f);
  tour.Shoot(game, "shuffle");
  player.WaitUntilStill();

  // With no item left, using Magic ends in a popup instead of the effect shown above.
  PlayerRecord()._magicItemCount = 0;
  player.Use("Magic");
  game.WaitForPopup("ui_popup_common");
  tour.Shoot(game, "no_item");
  game.AnswerNotice(false);
}

void Walk(Tour& tour) {
  GameOptions options = tour.Options();
  options.record = [](CPlayerData& record) {
    record._preGameKind = GAME_KIND::THREE;
    record._winningStreakPoint = 3;
  };
  Game game(options);
  TablePlayer player(game);
  game.Tap("StartCheck");
  game.Wait(1.1f);
  tour.Shoot(game, "dealing");
  player.WaitForDeal();
  tour.Shoot(game, "dealt");
  player.PlayTowardsWin(40);
  tour.Shoot(game, "playing");

  CardManager::Instance()->SwitchCardPos(CARD_POS::LEFT);
  ShowBoosters(tour, game, player);

  // The columns hold only the twelves and thirteens, eight cards; with eleven of each suit on the
  // foundations that makes 52.
  player.Arrange({.columns = {"-H13 S12", "S13 H12", "D13 C12", "C13 D12"}, .foundations = "S11 D11 C11 H11"});
  player.Tap("S12");
  game.WaitForPopup("ui_popup_common");
  tour.Shoot(game, "auto_complete_offer");
  game.AnswerNotice(false);
  tour.Shoot(game, "auto_complete_button");
}

const Tour::Leg kLeg("table", Walk);

}  // namespace
}  // namespace km
