// The pair game, the gem pass and the spring letters.

#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "drive/tour.h"
#include "harness/pairs_player.h"
#include "harness/table_player.h"
#include "table/card_manager.h"

namespace km {
namespace {

void ShootAfter(float seconds, Tour& tour, Game& game, std::string_view name) {
  game.Wait(seconds);
  tour.Shoot(game, name);
}

// Starts at stage 23, which `WalkBoards` would name 5_4, so that two won boards lead to the end of
// the chapter and its reward.
void WalkPairGame(Tour& tour) {
  GameOptions options = tour.Options();
  options.record = [](CPlayerData& record) { record._eventInfo.i32StageID = 23; };
  Game game(options);
  PairsPlayer player(game);

  player.OpenLobby();
  tour.Shoot(game, "event_lobby");
  player.StartBoard();
  player.Win();
  tour.Shoot(game, "event_clear");
  player.Next();

  game.Tap("EventLobby/Play");
  ShootAfter(3.2f, tour, game, "event_show_all");
  player.WaitForBoard();
  for (int pair = 0; pair < 4; ++pair) player.TurnPair();
  player.TurnWrongPair();
  ShootAfter(0.5f, tour, game, "event_board");
  // The first Back opens the pause and the second closes it again, so that `Lose` finds the board
  // in play.
  game.Back();
  ShootAfter(0.3f, tour, game, "event_pause");
  game.Back();
  player.Lose();
  tour.Shoot(game, "event_no_continues");
  game.Tap("EventResult/Leave");
  ShootAfter(0.4f, tour, game, "event_second_chance");
  // The video brings the lost board back, which is why `Win` can follow a loss here.
  game.Tap("SecondChance/Video");
  player.WatchVideo();
  player.Win();
  ShootAfter(1.6f, tour, game, "event_chapter_clear");
  player.Next();
  ShootAfter(3, tour, game, "event_reward");
  player.TakeReward();
  ShootAfter(4, tour, game, "event_complete");
}

/// The faces of early, middle and late boards, while they are all shown.
void WalkBoards(Tour& tour) {
  // The names count from one, with five boards to a chapter: stage 13 gives 13 / 5 + 1 = 3 and 13
  // % 5 + 1 = 4, hence "event_board_3_4". Each stage needs a game of its own, as the record is set
  // at the start.
  for (const int stage : {0, 13, 22}) {
    GameOptions options = tour.Options();
    options.record = [stage](CPlayerData& record) { record._eventInfo.i32StageID = stage; };
    Game game(options);
    PairsPlayer player(game);
    player.OpenLobby();
    game.Tap("EventLobby/Play");
    ShootAfter(3.2f, tour, game, fmt::format("event_board_{}_{}", stage / 5 + 1, stage % 5 + 1));
  }
}

void WalkEventEnd(Tour& tour) {
  Game game(tour.Options());
  PairsPlayer player(game);
  player.OpenLobby();
  player.StartBoard();
  player.Lose();
  tour.Shoot(game, "event_fail");
  // The month passes while the result is still open, so that the player meets the end of the event
  // on the way out.
  game.AdvanceClock(TimeSpan::FromDays(31));
  game.Tap("EventResult/Leave");
  game.Back();
  ShootAfter(0.4f, tour, game, "event_end");
}

void WalkGemPass(Tour& tour) {
  Game game(tour.Options());
  // A reference into the live record, so the level and gems have to be set before the tap below
  // opens the popup that shows them.
  VipPassData& week = PlayerRecord()._userVipPass.GetCurrentWeekendEventData();
  week._level = 4;
  week._gem = 2;
  game.Tap("GemPassObj");
  ShootAfter(2, tour, game, "gem_pass");
  // The purchase runs through a notice, the store's sheet and another notice, and each must be
  // dealt with before the paid column's reward can be tapped.
  game.Tap("ui_popup_gempass/Vip");
  game.AnswerNotice();
  game.Tap("StoreSheet/Buy");
  game.AnswerNotice();
  game.Tap("Grid/1/Right");
  ShootAfter(1, tour, game, "gem_pass_reward");
  game.Back();
  game.WaitForPopup("ui_popup_gempass");
  ShootAfter(1, tour, game, "gem_pass_vip");
  game.Drag("Grid/3/Left", {0, 600});
  ShootAfter(2, tour, game, "gem_pass_top");
}

void WalkSpring(Tour& tour) {
  GameOptions options = tour.Options();
  // The game starts a minute before April and the clock then jumps to the 1st, so the season opens
  // in a running game. `CheckSpringEventTime` is called by hand after the jump, before the lobby's
  // button is tapped.
  options.now = {2020, 3, 31, 23, 59, 0};
  Game game(options);
  game.SetClock({2020, 4, 1});
  UserHolidayEvent& letters = PlayerRecord()._userHolidayEvent;
  for (const int letter : {0, 1, 3, 6, 7, 9, 12, 16, 20}) letters.AddAlphabet(letter);
  GameManager::Instance()->CheckSpringEventTime();
  game.Tap("VillagePanel/SpringEvent");
  ShootAfter(1, tour, game, "spring_board");
  game.Tap("ui_popup_holidayevent/info");
  ShootAfter(1, tour, game, "spring_help");
  game.Back();
  game.WaitForPopup("ui_popup_holidayevent");
  game.Back();
  game.WaitForLobby();

  TablePlayer(game).StartDeal();
  // Called up directly, so that the picture doesn't depend on a bag turning up in play.
  CardManager::Instance()->ShowLuckyBagAppear(true, 2, 0.3f, -0.2f);
  game.WaitForPopup("ui_popup_luckybag");
  ShootAfter(0.4f, tour, game, "spring_bag");
  game.Tap("ui_popup_luckybag/Btn");
  ShootAfter(1.1f, tour, game, "spring_letter");
}

// The constants are not read again; constructing them enters the legs. The shared prefix lets
// `Run("event")` walk all five, and `Run("event-b")` the boards alone.
const Tour::Leg kPairGame("event-pairs", WalkPairGame);
const Tour::Leg kBoards("event-boards", WalkBoards);
const Tour::Leg kEventEnd("event-end", WalkEventEnd);
const Tour::Leg kGemPass("event-pass", WalkGemPass);
const Tour::Leg kSpring("event-spring", WalkSpring);

}  // namespace
}  // namespace km
