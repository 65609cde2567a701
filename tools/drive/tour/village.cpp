// From a won deal to the next age, in each of the four layouts; and the tiles and results off that path.

#include <fmt/format.h>

#include "core/game_manager.h"
#include "drive/tour.h"
#include "harness/table_player.h"
#include "stage/stage_manager.h"
#include "stage/village/building.h"
#include "stage/village/ui_village.h"

namespace km {
namespace {

// Gives the tour's options a player record at this age, level and points. The callback copies the
// arguments, since it runs after this function has returned.
GameOptions Building(const Tour& tour, AGE_KIND age, int level, int points) {
  GameOptions options = tour.Options();
  options.record = [=](CPlayerData& record) {
    record._ageKind = record._selectedAgeKind = age;
    record._ageLevel = level;
    record._ageLevelAddedPoint = points;
    record._isRating = true;
  };
  return options;
}

// Being ready for a tap is not the end of the wait: another 0.6 seconds pass before the caller
// goes on.
void WaitForButton(Game& game, std::string_view path) {
  game.WaitUntil(path, [&] { return game.CanTap(path); });
  game.Wait(0.6f);
}

// All three conditions must hold in the same check: a marker exists, it is complete, and the game
// takes clicks. The callers tap BUILDING/Touch afterwards.
void WaitForFinishedBuilding(Game& game) {
  game.WaitUntil("a finished building", [] {
    const CBuilding* marker = UIVillage::Instance()->CurrentMarker();
    return marker && marker->_isComplete && GameManager::Instance()->CAN_CLICK;
  });
  game.Wait(0.3f);
}

// Score and start time are set once the deal runs and before it is won, so that they do not depend
// on how the harness plays.
void Win(Game& game, int score) {
  TablePlayer player(game);
  player.StartDeal();
  StageManager::Instance()->SetUndoScore(score);
  StageManager::Instance()->SetStartTime(345);
  player.WinQuickly();
}

// The flags become part of the picture names, so the four runs do not overwrite each other:
// without a banner and with a notch the first is "result_no_banner_notch_1_celebration", with a
// banner and no notch "result_1_celebration".
void WalkToNextAge(Tour& tour, bool banner, bool notch) {
  GameOptions options = Building(tour, AGE_KIND::MIDDLE_AGE, 7, 2000);
  options.settings = [=](Settings& settings) { settings.notch = notch; };
  // Setting options.record replaces the callback from Building, so that one is kept in base and
  // runs first; the fields below are then added to its record.
  options.record = [=, base = options.record, now = options.now](CPlayerData& record) {
    base(record);
    record._isNoBanner_n_interstitial = !banner;
    record._winningStreakPoint = 4;
    record._preGameKind = GAME_KIND::THREE;
    record._doublePointTime = now.AddHours(1).Ticks();
  };
  Game game(options);
  const auto shoot = [&](std::string_view name) {
    tour.Shoot(game, fmt::format("result{}{}_{}", banner ? "" : "_no_banner", notch ? "_notch" : "", name));
  };

  Win(game, 1200);
  game.Wait(1.7f);
  shoot("1_celebration");
  WaitForButton(game, "FirstBtns/NewGameBtn");
  shoot("2_count");
  game.Tap("FirstBtns/NewGameBtn");
  game.Wait(1);
  shoot("3_pouring");
  WaitForFinishedBuilding(game);
  shoot("4_marker");
  game.Tap("BUILDING/Touch");
  game.Wait(3.2f);
  shoot("5_building");
  WaitForButton(game, "VideoSkipDouble");
  shoot("6_buttons");
  game.Tap("VideoSkipDouble");
  // The marker has to be finished and touched a second time before the button of the completed age
  // appears.
  WaitForFinishedBuilding(game);
  game.Tap("BUILDING/Touch");
  WaitForButton(game, "SecontBtns/Done");
  game.Wait(0.8f);
  shoot("7_age_complete");
  game.Tap("SecontBtns/Done");
  game.Wait(5);
  shoot("8_next_age");
}

// Reaches the village through the pause popup instead of a win, with 1240 points scored so far.
void WalkOutOfADeal(Tour& tour) {
  Game game(Building(tour, AGE_KIND::STONE_AGE, 8, 5500));
  game.Tap("VillagePanel/Object/Right");
  game.Wait(1);
  tour.Shoot(game, "village_locked");

  TablePlayer(game).StartDeal();
  StageManager::Instance()->SetUndoScore(1240);
  game.Tap("TopInfoPanel/Pause");
  game.WaitForPopup("ui_popup_pause");
  game.Tap("ui_popup_pause/Done");
  WaitForButton(game, "FirstObj/NewGameBtn");
  tour.Shoot(game, "village_early_points");
  game.Tap("FirstObj/NewGameBtn");
  WaitForFinishedBuilding(game);
  game.Tap("BUILDING/Touch");
  WaitForButton(game, "SecondObj/OkBtn");
  tour.Shoot(game, "village_early_age_complete");
}

void WalkPastTheLastAge(Tour& tour) {
  Game game(Building(tour, AGE_KIND::RUSSIA, 8, 48'000));
  game.Tap("VillagePanel/Object/Right");
  game.Wait(1);
  tour.Shoot(game, "village_coming_soon");
  Win(game, 5300);
  WaitForButton(game, "FirstBtns/NewGameBtn");
  tour.Shoot(game, "village_best_score");
}

void Walk(Tour& tour) {
  for (const bool banner : {true, false}) {
    for (const bool notch : {false, true}) WalkToNextAge(tour, banner, notch);
  }
  WalkOutOfADeal(tour);
  WalkPastTheLastAge(tour);
}

const Tour::Leg kLeg("village", Walk);

}  // namespace
}  // namespace km
