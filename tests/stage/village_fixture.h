#pragma once

#include "core/game_manager.h"
#include "engine/time.h"
#include "harness/game.h"
#include "harness/table_player.h"
#include "harness/village_walk.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/age.h"
#include "stage/village/building.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"

namespace km {

/// Where the player is building.
struct Progress {
  AGE_KIND age = AGE_KIND::STONE_AGE;
  int level = -1;
  int points = 0;

  static Progress Of(const PlayerState& player) {
    return {player._ageKind, player._ageLevel, player._ageLevelAddedPoint};
  }
  bool operator==(const Progress&) const = default;
  friend void PrintTo(const Progress& progress, std::ostream* out) {
    *out << "age " << ToInt(progress.age) << ", level " << progress.level << ", " << progress.points << " points";
  }
};

/// Plays the loop of deal, result and village. The first age's buildings cost 2000, 2500 ... 6000.
class VillageLoopTest : public testing::Test {
 protected:
  /// A deal this long earns no time bonus.
  static constexpr float kSlowDeal = 700;

  Game& Start(Progress progress = {}, std::function<void(CPlayerData&)> edit = {}) {
    GameOptions options;
    options.record = [=](CPlayerData& record) {
      record._ageKind = record._selectedAgeKind = progress.age;
      record._ageLevel = progress.level;
      record._ageLevelAddedPoint = progress.points;
      record._preGameKind = GAME_KIND::ONE;
      record._isRating = true;
      record._dailyPoint = record._dailyContinueWin = record._dailyWinsInARow = false;
      record._userVipPass.GetCurrentWeekendEventData().isNormalRewardList.assign(VipPassData::kLevelCount, true);
      if (edit) edit(record);
    };
    _game.reset();
    return _game.emplace(std::move(options));
  }

  void WaitForDeal() { TablePlayer(*_game).WaitForDeal(); }

  /// Starts a deal from the lobby unless one is starting, and sets its score and clock.
  void Play(int score, float seconds = kSlowDeal) {
    if (Stage()._gameStatus == GAME_STATUS::LOBBY) _game->Tap("StartCheck");
    WaitForDeal();
    Stage().SetUndoScore(score);
    Stage().SetStartTime(seconds);
  }

  void Win(int score, float seconds = kSlowDeal) {
    Play(score, seconds);
    CardManager::Instance()->CheatComplete();
  }

  void WaitForButton(std::string_view path) {
    _game->WaitUntil(path, [&] { return _game->CanTap(path); });
  }

  void Press(std::string_view path) {
    WaitForButton(path);
    _game->Tap(path);
  }

  /// Runs the transfer that is starting to its end, tapping each finished building. Gives the number of taps.
  int Pour() {
    _game->WaitUntil("a transfer", [] { return Ui()._isLevelUpPointProc; });
    for (int taps = 0;; ++taps) {
      _game->WaitUntil("a finished building", [] { return !Ui()._isLevelUpPointProc || WaitsForTap(); });
      if (!Ui()._isLevelUpPointProc) return taps;
      _game->Tap("BUILDING/Touch");
    }
  }

  /// Up to the result's second page.
  int WinAndPour(int score) {
    Win(score);
    Press("FirstBtns/NewGameBtn");
    const int taps = Pour();
    _game->Step(2);
    return taps;
  }

  static bool WaitsForTap() {
    const CBuilding* marker = Village().CurrentMarker();
    return marker && marker->_isComplete && GameManager::Instance()->CAN_CLICK;
  }

  static Progress Now() { return Progress::Of(PlayerRecord()); }
  Progress Stored() const { return Progress::Of(_game->StoredRecord()); }
  static StageManager& Stage() { return *StageManager::Instance(); }
  static IngameUIController& Ui() { return *IngameUIController::Instance(); }
  static UIVillage& Village() { return *UIVillage::Instance(); }

  std::optional<Game> _game;
};

}  // namespace km
