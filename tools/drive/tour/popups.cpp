/*
 * Plays up to the game's popups and pictures them. Every walk has a `Game` of its own, and several
 * start it from a record that stands just short of what brings a popup up, so that one win or a
 * few taps suffice. `ShootPopup` waits for a popup by its name, and `TapWhenReady` waits out
 * whatever holds a button back. The popups follow from one another, so the taps between two
 * pictures can't be reordered.
 */
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "drive/tour.h"
#include "harness/table_player.h"
#include "platform/device.h"
#include "popups/open_popup.h"
#include "popups/settings/ui_popup_cheat.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

void ShootPopup(Tour& tour, Game& game, std::string_view popup, std::string_view name) {
  game.WaitForPopup(popup);
  tour.Shoot(game, name);
}

void TapWhenReady(Game& game, std::string_view button) {
  // Being within reach is not enough: the game's own `CAN_CLICK` must be on as well before the tap
  // is made.
  game.WaitUntil(button, [&] { return game.CanTap(button) && GameManager::Instance()->CAN_CLICK; });
  game.Tap(button);
}

/// One that a single win does not finish.
void StartALargeBuilding(CPlayerData& record) {
  // Both are set, so that the age under construction is also the one on show.
  record._ageKind = record._selectedAgeKind = AGE_KIND::FRANCE;
  record._ageLevel = 7;
}

// Returns right after the tap, with what the win brings still to come, so the caller waits for the
// popup or button it needs.
void WinAndPour(Game& game) {
  TablePlayer player(game);
  player.StartDeal();
  player.WinQuickly();
  TapWhenReady(game, "FirstBtns/NewGameBtn");
}

void WalkFirstDay(Tour& tour) {
  GameOptions options = tour.Options();
  // For a new player the daily popup comes by itself, without a tap in the lobby.
  options.start = GameOptions::Start::NewPlayer;
  Game game(options);
  game.WaitForPopup("ui_popup_daily");
  game.Wait(1);
  tour.Shoot(game, "daily_draw");
  game.Tap("ui_popup_daily/2");
  game.Wait(2.5f);
  tour.Shoot(game, "daily_draw_picked");
  game.Tap("AdsBtn");
  ShootPopup(tour, game, "ui_popup_showads", "offer_ticket");
  // Takes the place of the video, so there is no ad to close before the second card.
  game.Tap("VideoSkip");
  game.WaitUntil("the shuffle's end", [&] { return game.CanTap("ui_popup_daily/4"); });
  game.Tap("ui_popup_daily/4");
  game.Wait(2.5f);
  tour.Shoot(game, "daily_draw_second_card");
}

void WalkMissions(Tour& tour) {
  GameOptions options = tour.Options();
  options.record = [](CPlayerData& record) {
    // The large building keeps a finished one from coming between the win and the missions. The
    // counts below stand short of their goals, and the one win in `WinAndPour` takes the popup
    // from "missions" to "missions_done".
    StartALargeBuilding(record);
    record._dailyContinueWin = false;
    record._dailyTimeAttack = true;
    record._currentDailyPoint = 4950;
    record._currentDailyTimeAttack = 2;
    record._currentDailyWinsInARow = 2;
  };
  Game game(options);
  // Only the game server could start a campaign.
  RemoteConfig()._otherGameBannerIndex = 1;
  game.Tap("FbLike");
  ShootPopup(tour, game, "ui_popup_dailymission", "missions");
  game.Back();
  game.WaitForLobby();

  WinAndPour(game);
  TapWhenReady(game, "SecontBtns/Done");
  ShootPopup(tour, game, "ui_popup_dailymission", "missions_done");
  game.Tap("GetBtn");
  game.Wait(1);
  ShootPopup(tour, game, "ui_popup_reward", "missions_reward");
}

void WalkSettings(Tour& tour) {
  GameOptions options = tour.Options();
  // A device in Germany, as in `WalkAccount`, the other walk that goes through "DataPolicy".
  options.platform = [](Platform& platform) { platform.device.country = "DE"; };
  Game game(options);
  game.Tap("Config");
  ShootPopup(tour, game, "ui_popup_config", "settings");
  game.Tap("DataPolicy");
  ShootPopup(tour, game, "ui_popup_dataprivacy", "settings_privacy");
  game.Back();
  game.Tap("ui_popup_config/Facebook");
  ShootPopup(tour, game, "ui_popup_platform", "settings_account");
  game.Back();
  // Each Back closes one popup, so the one beneath has to be up before the next Back.
  game.WaitForPopup("ui_popup_config");
  game.Back();
  game.WaitForLobby();

  // No player can reach this one.
  OpenPopup<UIPopupCheat>("ui_popup_cheat", {});
  ShootPopup(tour, game, "ui_popup_cheat", "developer_panel");
}

void WalkOffers(Tour& tour) {
  GameOptions options = tour.Options();
  options.record = [](CPlayerData& record) {
    // These prepare the offers below: a draw of three for the change to one card, a streak of 4
    // that can be lost, and no skip tickets, so that the balloon offers a video.
    record._preGameKind = GAME_KIND::THREE;
    record._winningStreakPoint = 4;
    record._maintainItemCount = 2;
    record._rewardVideoSkipCount = 0;
  };
  Game game(options);
  TablePlayer player(game);
  player.StartDeal();
  player.PlayTowardsWin(12);

  // The button for this one is never shown.
  StageManager::Instance()->DoubleCoinAction(true);
  ShootPopup(tour, game, "ui_popup_onecard_change", "offer_draw_mode");
  game.Back();

  // The balloon is waited for in play, hence the last argument; `WalkDeal` in stage.cpp moves the
  // deal's start time instead.
  game.WaitUntil(
      "the balloon", [&] { return game.CanTap("BonusBalloon/Balloon"); }, 120);
  game.Tap("BonusBalloon/Balloon");
  ShootPopup(tour, game, "ui_popup_showads", "offer_video");
  game.Tap("ui_popup_showads/Ok");
  // The ad has to run for a while before it can be closed.
  game.Wait(5);
  game.Tap("AdCard/Close");
  ShootPopup(tour, game, "ui_popup_balloon", "balloon_prize");
  game.Back();

  // Giving up a deal with a streak at stake is what brings this offer.
  game.Tap("Pause");
  game.Tap("ui_popup_pause/Done");
  ShootPopup(tour, game, "ui_popup_winningstreak", "offer_keep_streak");
}

/// The offer comes with the third deal that is given up.
void WalkDoublePoints(Tour& tour) {
  GameOptions options = tour.Options();
  options.record = [](CPlayerData& record) { record._rewardVideoSkipCount = 0; };
  Game game(options);
  TablePlayer player(game);
  player.StartDeal();
  // Two deals are given up here and the third through "Done" below. The second's pause lets the
  // old deal go before `WaitForDeal` looks for the new one.
  for (int deal = 0; deal < 2; ++deal) {
    game.Tap("Pause");
    game.Tap("ui_popup_pause/NewGame");
    game.Wait(1);
    player.WaitForDeal();
  }
  player.PlayTowardsWin(12);
  game.Tap("Pause");
  game.Tap("ui_popup_pause/Done");
  ShootPopup(tour, game, "ui_popup_doublepoint", "offer_double_points");
}

void WalkStreakReward(Tour& tour) {
  GameOptions options = tour.Options();
  options.record = [](CPlayerData& record) {
    StartALargeBuilding(record);
    // The win makes it 100, which brings the reward.
    record._winningStreakPoint = 99;
  };
  Game game(options);
  WinAndPour(game);
  ShootPopup(tour, game, "ui_popup_reward", "streak_reward");
}

/// The question comes with a finished age.
void WalkRating(Tour& tour) {
  GameOptions options = tour.Options();
  options.record = [](CPlayerData& record) {
    // The age's last building lacks only a few points, so that one win finishes the building and
    // the age with it. The question must not have been put before, hence the cleared flag.
    record._ageLevel = 8;
    record._ageLevelAddedPoint = 5900;
    record._isRating = false;
  };
  Game game(options);
  WinAndPour(game);
  game.Wait(5);
  // The finished building waits for a touch, and the question comes only after it.
  TapWhenReady(game, "BUILDING/Touch");
  game.WaitForPopup("ui_popup_review");
  game.Wait(1);
  tour.Shoot(game, "rating");
}

// As each name starts with "popups", `Run("popups")` walks all seven legs.
const Tour::Leg kFirstDay("popups-daily", WalkFirstDay), kMissions("popups-missions", WalkMissions);
const Tour::Leg kSettings("popups-settings", WalkSettings), kOffers("popups-offers", WalkOffers);
const Tour::Leg kDouble("popups-double-points", WalkDoublePoints), kStreak("popups-streak", WalkStreakReward);
const Tour::Leg kRating("popups-rating", WalkRating);

}  // namespace
}  // namespace km
