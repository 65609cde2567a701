/*
 * Pictures the lobby, a deal, the pause and the help. `Walk` runs `WalkLayout` for the four mixes
 * of notch and banner, each in a new game, and then takes one plain game through `WalkLobby` and
 * `WalkDeal`. The second of these needs the lobby that the first returns to.
 */
#include "base/settings.h"
#include "core/record/player_data.h"
#include "drive/tour.h"
#include "harness/table_player.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

constexpr float kSettle = 1;
constexpr int kMovesShown = 25;
constexpr int kHelpScreens = 4;

/// A player some way into the game, so that every badge of the lobby shows.
GameOptions Veteran(const Tour& tour, bool notch, bool banner) {
  GameOptions options = tour.Options();
  options.settings = [notch](Settings& settings) { settings.notch = notch; };
  // `now` is copied into the callback, which outlives the local `options`.
  options.record = [banner, now = options.now](CPlayerData& record) {
    record._isNoBanner_n_interstitial = !banner;
    record._ageKind = record._selectedAgeKind = AGE_KIND::INDUSTRIAL_AGE;
    record._ageLevel = 7;
    record._ageLevelAddedPoint = 5'000;
    record._winningStreakPoint = 4;
    record._bestScore = 12'840;
    // Two and a half hours ahead of the game's clock, so that the double points are still running
    // in the pictures.
    record._doublePointTime = now.AddHours(2.5).Ticks();
  };
  return options;
}

void SettleAndShoot(Tour& tour, Game& game, const std::string& name) {
  game.Wait(kSettle);
  tour.Shoot(game, name);
}

void WalkLayout(Tour& tour, bool notch, bool banner) {
  // Keeps the layouts' pictures apart: "lobby" with neither, "lobby_notch_banner" with both.
  const std::string layout = std::string(notch ? "_notch" : "") + (banner ? "_banner" : "");
  Game game(Veteran(tour, notch, banner));
  SettleAndShoot(tour, game, "lobby" + layout);
  TablePlayer player(game);
  player.StartDeal();
  player.PlayTowardsWin(kMovesShown);
  SettleAndShoot(tour, game, "deal" + layout);
  game.Back();
  SettleAndShoot(tour, game, "pause" + layout);
}

void WalkLobby(Tour& tour, Game& game) {
  game.Tap("Object/Left");
  SettleAndShoot(tour, game, "lobby_finished_age");
  game.Tap("Object/Right");

  game.Back();
  SettleAndShoot(tour, game, "quit_question");
  // Declined, so that the same game can go on to the deal.
  game.AnswerNotice(false);
  game.WaitForLobby();
}

void WalkDeal(Tour& tour, Game& game) {
  TablePlayer player(game);
  player.StartDeal();
  player.Draw();
  // Makes the balloon due at once, without playing until its time comes.
  StageManager::Instance()->SetStartTime(IngameUIController::Instance()->_balloonTime);
  game.WaitUntil("the balloon", [&] { return game.CanTap("BonusBalloon/Balloon"); });
  IngameUIController::Instance()->ShowNoMoreHint();
  SettleAndShoot(tour, game, "deal_balloon");

  game.Tap("TopInfoPanel/help");
  for (int screen = 1; screen <= kHelpScreens; ++screen) {
    SettleAndShoot(tour, game, "help_" + std::to_string(screen));
    // Brings up the next help screen. The fourth drag follows the last picture and shows nothing
    // new.
    game.DragBetween({360, 250}, {360, 800}, 60);
  }
}

void Walk(Tour& tour) {
  for (bool notch : {false, true}) {
    for (bool banner : {false, true}) WalkLayout(tour, notch, banner);
  }
  Game game(Veteran(tour, false, false));
  WalkLobby(tour, game);
  WalkDeal(tour, game);
}

const Tour::Leg kLeg("stage", Walk);

}  // namespace
}  // namespace km
