#include "drive/soak/account.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <numeric>

#include "base/clock.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/record/owed_points.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/ui_popup_base.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "harness/game.h"
#include "stage/ingame_ui_controller.h"
#include "stage/result/result_bonus.h"
#include "stage/stage_manager.h"
#include "stage/village/age_table.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"
#include "table/save/game_save_data.h"
#include "widgets/ui_label.h"

namespace km::soak {
namespace {

constexpr std::array kBoosterNames = {"undo", "shuffle", "magic"};
constexpr std::array kMissionNames = {"point", "win", "fast win", "wins in a row"};
enum Mission { kPointMission, kWinMission, kFastWinMission, kStreakMission };
constexpr int kFastWinsWanted = 3;

/// Which cards the deal dealt where, so that a stored deal can be told from another.
std::uint64_t DealOf(const std::vector<RETRY_INFO>& cards) {
  std::uint64_t hash = cards.size();
  for (const RETRY_INFO& card : cards) hash = hash * 1'000'003 + ToInt(card._poolName) * 16 + card._cardNum;
  return hash;
}

int Digits(const std::string& text) {
  int number = 0;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) number = number * 10 + (c - '0');
  }
  return number;
}

std::uint32_t MissionFlags(const PlayerState& record) {
  return record._dailyPoint | record._dailyContinueWin << 1 | record._dailyTimeAttack << 2 |
         record._dailyWinsInARow << 3 | record._isGetRewardDailyMission << 4;
}

}  // namespace

Account::Account(const Game& game, Journal& journal)
    : _game(game), _journal(journal), _log([this](LogLevel, std::string_view line) {
        // Whatever a failed save left unstored, the next launch finds the record as it was before.
        if (line.find("cannot be saved") != std::string_view::npos) _isBlind = true;
      }) {}

Account::Holding Account::Read(const PlayerState& record, int owed) const {
  Holding holding{.points = VillagePoints(record) + std::max(owed, 0),
                  .streak = record._winningStreakPoint,
                  .bestScore = record._bestScore,
                  .boosters = {record._undoItemCount, record._shuffleItemCount, record._magicItemCount},
                  .keepers = record._maintainItemCount,
                  .missions = {record._currentDailyPoint, record._currentDailyContinueWin,
                               record._currentDailyTimeAttack, record._currentDailyWinsInARow}};
  ReadGoods(record, holding);
  return holding;
}

/// All that the buildings hold, those of finished ages included.
std::int64_t Account::VillagePoints(const PlayerState& record) const {
  const int age = std::min(ToInt(record._ageKind), static_cast<int>(_ageRows.size()));
  std::int64_t points = record._ageLevelAddedPoint;
  for (int earlier = 0; earlier < age; ++earlier) {
    points += std::accumulate(_ageRows[earlier].begin(), _ageRows[earlier].end(), std::int64_t{0});
  }
  if (age < static_cast<int>(_ageRows.size())) {
    const auto& rows = _ageRows[age];
    points += std::accumulate(
        rows.begin(), rows.begin() + std::clamp(record._ageLevel, 0, static_cast<int>(rows.size())), std::int64_t{0});
  }
  return points;
}

void Account::ReadAgeTable() {
  _ageRows.clear();
  const auto& serverPoints = RemoteConfig()._buildLevelData;
  for (int age = 0; age < UIVillage::Instance()->ageCount; ++age) {
    const auto server = serverPoints.find(age);
    const std::vector<ExportAgeProperty> table = DataManager::Instance()->GetAge(age);
    std::vector<int>& points = _ageRows.emplace_back();
    for (const AGE_INFO& row : server == serverPoints.end() ? ReadAgeRows(table) : ReadAgeRows(table, server->second)) {
      points.push_back(row._requirePoint);
    }
  }
}

void Account::Watch() {
  _latestClock = std::max(_latestClock, Clock::LocalNow().Ticks());
  if (_watcher) return;
  // A new launch.
  Node& node = *Node::Create("SoakAccount");
  Scenes::Keep(node);
  node.Add<Component>()->StartRoutine(FrameEndProc());
  _watcher = &node;
}

Routine Account::FrameEndProc() {
  for (;;) {
    co_await EndOfFrame{};
    Look();
  }
}

void Account::Look() {
  const StageManager* stage = StageManager::Existing();
  if (!stage || !UIVillage::Existing() || !CardManager::Existing() || !IngameUIController::Existing()) return;
  if (UIPopupBase::GetPopupTagName("ui_popup_cheat")) _isBlind = true;
  const bool isFirst = std::exchange(_isFirstWatch, false);
  _hasLooked = true;
  if (isFirst) {
    ReadAgeTable();
    ReadPassTable();
  }

  const PlayData& record = PlayerRecord();
  Holding now = Read(record, OwedToVillage().Get());
  now.letters.isDealLeft = CardManager::Instance()->_isGameRestartOrNewGameOrExit;
  // Else the launch goes on from the record as it was stored: a deal restored in the first frame may be won in it.
  if (!_last) _last = now;
  // The server's copy may replace the record while the popup of the cloud save is open, whether or not its goods
  // differ. The stage is then loaded anew.
  if (now != *_last && UIPopupBase::GetPopupTagName("ui_popup_datasync")) _isBlind = true;
  if (IngameUIController::Instance()->_isLevelUpPointProc) {
    if (now.points < _last->points) _unsavedDrops += _last->points - now.points;
  } else {
    _unsavedDrops = 0;
  }
  if (now.points > _last->points) _pointsForMission += now.points - _last->points;
  _targets = {stage->_missionPoint, stage->_missionContinueWin, stage->_missionTimeAttack, stage->_missionWinsInARow};
  WatchMissions(record);
  WatchAttempt(now);
  _isWinBookedNow = false;
  WatchWin(now);
  WatchGoods(now, isFirst);
  _last = now;
}

void Account::WatchAttempt(const Holding& now) {
  const CardManager& table = *CardManager::Instance();
  const StageManager& stage = *StageManager::Instance();
  const BoardKey key{table._clickShuffleCount, table._moveCount, static_cast<int>(table._moveInfoStack.size())};
  const std::uint64_t deal = DealOf(table._reTryCardInfo);
  // A retry deals the same cards again, from no move.
  const bool isRetried =
      _attempt.key && (std::get<0>(key) < std::get<0>(*_attempt.key) || std::get<1>(key) < std::get<1>(*_attempt.key));
  const bool isNew = table._isInGame && (!_wasInGame || deal != _attempt.deal || isRetried);
  _wasInGame = table._isInGame;
  if (isNew) {
    _attempt = {.deal = deal, .frame = _journal.frame};
    _journal.Note(fmt::format("  account: a deal begins ({} moves, {} shuffles)", std::get<1>(key), std::get<0>(key)));
  }
  const bool wasLive = _attempt.isLive;
  _attempt.isLive = table._isInGame && stage._canGameSave;
  // A deal in play owes nothing yet: a doubling raises what it owes at its end.
  if (wasLive && _attempt.isLive && now.points > _last->points) {
    Fail(fmt::format("points: the village and the points owed rose by {} at frame {}, in the deal begun at frame {}",
                     now.points - _last->points, _journal.frame, _attempt.frame));
  }
  const bool isDoublingOffered = _attempt.isLive && UIPopupBase::GetPopupTagName("ui_popup_doublepoint");
  if (isDoublingOffered && !std::exchange(_wasDoublingOffered, true)) {
    _journal.Reach("account", "doublings offered in a deal");
  }
  _wasDoublingOffered = isDoublingOffered;
  // An undo sends its cards back as it takes the records; a shuffle or a table laid anew clears them.
  if (!isNew && _attempt.key && std::get<2>(key) < std::get<2>(*_attempt.key) && table._canUndoCount > 0) {
    ++_attempt.undone;
    _journal.Note(
        fmt::format("  account: an undo, from {} records to {}", std::get<2>(*_attempt.key), std::get<2>(key)));
  }
  if (!isNew && _attempt.key && std::get<0>(key) > std::get<0>(*_attempt.key)) ++_attempt.shuffled;

  bool hasSpent = false;
  for (size_t booster = 0; booster < now.boosters.size(); ++booster) {
    if (!table._isInGame || now.boosters[booster] != _last->boosters[booster] - 1) continue;
    ++_attempt.spent[booster];
    hasSpent = true;
    _journal.Reach("account", fmt::format("{} spent", kBoosterNames[booster]));
  }
  // A booster that finds nothing to do has bought the board as it is.
  if (hasSpent || _attempt.key != key) _attempt.spentAt.insert_or_assign(key, _attempt.spent);
  _attempt.key = key;

  // Only the streak's question spends one.
  if (now.keepers == _last->keepers - 1) {
    _attempt.keeperFrame = _journal.frame;
    _journal.Reach("account", "keeper spent");
  }
}

void Account::WatchWin(const Holding& now) {
  const CardManager& table = *CardManager::Instance();
  const StageManager& stage = *StageManager::Instance();
  IngameUIController& ui = *IngameUIController::Instance();
  using enum GAME_STATUS;
  if (!_attempt.win && table._upCardBaseList.size() == kCardCount &&
      (stage._gameStatus == RESULT || stage._gameStatus == END)) {
    // A restored deal may be won before the account has seen it played.
    if (_attempt.deal == DealOf({})) _attempt = {.deal = DealOf(table._reTryCardInfo), .frame = _journal.frame};
    Win& win = _attempt.win.emplace();
    win.frame = _journal.frame;
    win.pours = !UIVillage::Instance()->IsClearAge();
    win.pointsBefore = _last->points;
    win.seconds = stage._gameTime;
    win.isDoubledFree = win.pours && PlayerRecord()._isNoBanner;
    const bool isCounted = now.streak > _last->streak;
    win.total = BonusFor({.score = stage._point,
                          .seconds = stage._gameTime,
                          .kind = stage._gameKind,
                          .streak = isCounted ? now.streak : now.streak + 1,
                          .streakBasePercent = RemoteConfig()._winningBonusCount,
                          .doubled = win.pours && ui._isPointDouble})
                    .Total();
    _journal.Reach("account", "wins");
    _journal.Note(fmt::format("  account: a deal won with {} on the table in {:.0f} s, which earns {}{}", stage._point,
                              stage._gameTime, win.total, win.pours ? "" : " for the best score alone"));
  }
  if (!_attempt.win) return;
  Win& win = *_attempt.win;
  if (!win.isBooked && now.streak > _last->streak) BookWin(win, now);
  if (win.isBooked && !_isWinBookedNow) WatchDoubling(win, now);

  if (win.isShown || stage._gameStatus != END) return;
  const Node* ok = _game.TryFind("EndObj/FirstBtns/NewGameBtn");
  const Node* total = _game.TryFind("EndObj/FirstBtns/PointBack/PointCount");
  if (ok && ok->IsActive() && total && total->IsActive()) {
    win.isShown = true;
    const int shown = Digits(total->Get<UILabel>()->Text());
    if (shown != win.total) {
      Fail(fmt::format("the result of the deal won at frame {} shows {} as its total, but it earned {}", win.frame,
                       shown, win.total));
    }
    if (win.total > _bestShown) {
      _bestShown = win.total;
      _bestShownFrame = _journal.frame;
    }
    _journal.Note(fmt::format("  account: the result shows {} as final", shown));
  }
}

/// What the win earns in the save that books it.
std::int64_t Account::Earned(const Win& win) { return win.pours ? win.total * (win.isDoubledFree ? 2 : 1) : 0; }

void Account::BookWin(Win& win, const Holding& now) {
  win.isBooked = true;
  _isWinBookedNow = true;
  const std::int64_t rise = now.points - win.pointsBefore;
  if (rise != Earned(win)) {
    Fail(fmt::format("the deal won at frame {} earns {}{}, but the village and the points owed rose by {}", win.frame,
                     Earned(win), win.isDoubledFree ? " with the no-ads owner's doubling" : "", rise));
  }
  // Missions taken from the record in this same frame have it already, or have lost it to a new period.
  if (!_isMissionRebased) CountWinInMissions(win, PlayerRecord());
  _journal.Note(fmt::format("  account: the win of frame {} is counted", win.frame));
}

/// A doubling brings the deal's total once more, once: by a ticket, by a video, or free for a no-ads owner, whose win
/// has it already.
void Account::WatchDoubling(Win& win, const Holding& now) {
  if (now.points <= _last->points || StageManager::Instance()->_gameStatus != GAME_STATUS::END) return;
  const bool isByTicket = now.tickets == _last->tickets - 1;
  if (now.points - _last->points != win.total && !isByTicket) return;
  if (win.isDoubled || win.isDoubledFree || (isByTicket && now.points - _last->points != win.total)) {
    Fail(fmt::format("the deal won at frame {} for {} is doubled {}at frame {}: the points rose by {}{}", win.frame,
                     win.total,
                     win.isDoubledFree ? "as its win, and again "
                     : win.isDoubled   ? "twice, "
                                       : "",
                     _journal.frame, now.points - _last->points, isByTicket ? " for a ticket" : ""));
  }
  win.isDoubled = true;
  _journal.Reach("account", isByTicket ? "doublings by ticket" : "doublings");
}

void Account::CountWinInMissions(const Win& win, const PlayerState& record) {
  if (record._isGetRewardDailyMission) return;
  _winsCounted.push_back(win.frame);
  const auto advance = [](int& progress, int amount, int target) { progress = std::min(progress + amount, target); };
  // Points that no village takes count for the mission all the same.
  if (!win.pours) _pointsForMission += win.total;
  if (record._dailyContinueWin) advance(_missions[kWinMission], 1, _targets[kWinMission]);
  if (record._dailyTimeAttack && win.seconds <= 60.f * static_cast<float>(_targets[kFastWinMission])) {
    advance(_missions[kFastWinMission], 1, kFastWinsWanted);
  }
  if (record._dailyWinsInARow) {
    _missions[kStreakMission] =
        std::min(std::max(record._dailyMissionWinningStreakPoint, _missions[kStreakMission]), _targets[kStreakMission]);
  }
}

/// A new period, a reward taken or a new set of missions starts the count from the record.
void Account::WatchMissions(const PlayerState& record) {
  const std::uint32_t flags = MissionFlags(record);
  _isMissionRebased = record._dailyMissionTime != _missionPeriod || flags != _missionFlags || _isMissionFresh;
  if (!_isMissionRebased) return;
  const bool isFirst = std::exchange(_isMissionFresh, false);
  RebaseMissions(record, OwedToVillage().Get());
  if (!isFirst) _journal.Note("  account: the daily missions start anew");
}

void Account::RebaseMissions(const PlayerState& record, int owed) {
  _missionPeriod = record._dailyMissionTime;
  _missionFlags = MissionFlags(record);
  _missions = Read(record, owed).missions;
  _winsCounted.clear();
  _pointMissionBase = record._currentDailyPoint;
  // Points still owed may be counted when they are poured.
  _pointsForMission = std::max(owed, 0);
}

void Account::Audit() {
  const bool hasRecord = SecurePrefs::HasKey(GameManager::FILENAME);
  const std::optional<GameSaveData> deal = GameSaveData::LoadGamePlayData();
  const bool isDealBack = deal && _attempt.deal == DealOf(deal->_retryData);
  const CPlayerData record = hasRecord ? _game.StoredRecord() : CPlayerData{};
  Holding stored = Read(record, SecurePrefs::GetInt(OwedPoints::kKey));
  stored.letters.isDealLeft = SecurePrefs::GetInt(kLeftThroughPauseKey) == 1;
  if (hasRecord && !_isBlind && _last) {
    AuditPoints(stored, record, isDealBack);
    if (_attempt.isLive || isDealBack) AuditBoosters(stored, isDealBack ? &*deal : nullptr);
    AuditKeeper(stored, isDealBack);
    if (record._dailyMissionTime == _missionPeriod && MissionFlags(record) == _missionFlags) AuditMissions(stored);
    // Else the record that the game made before its stage, and no frame shows what it held.
    if (_hasLooked) AuditGoods(stored);
    if (stored.bestScore < _bestShown) {
      Fail(fmt::format("the result at frame {} showed {} as final, but the best score stored is {}", _bestShownFrame,
                       _bestShown, stored.bestScore));
    }
    _journal.Note(fmt::format("  account: the stored record holds what was earned ({} points)", stored.points));
  } else {
    _journal.Note("  account: starts from the stored record");
    _bestShown = 0;
    // A won board that the disk did not keep is a board still to win.
    _isPairWon = false;
    // Counted from the stored record until the launch is watched: a kill before that must find it unchanged.
    RebaseMissions(record, SecurePrefs::GetInt(OwedPoints::kKey));
    _isMissionFresh = true;
  }
  _isBlind = false;
  _unsavedDrops = 0;
  _winsCounted.clear();
  // A launch may rightly announce a week again when the record has not kept the announcement, which the audit checks.
  _announcedWeeks.clear();
  _last = stored;
  _isFirstWatch = true;
  _hasLooked = false;
  _attempt = {};
  _wasInGame = false;
  _wasPairBoard = false;
  // A deal that the launch brings back goes on in front of the age that it was dealt in, which may be a finished one.
  _isAgeShownChecked = deal.has_value();
}

void Account::AuditPoints(const Holding& stored, const PlayerState& record, bool isDealBack) {
  std::int64_t expected = _last->points;
  if (_attempt.win && !_attempt.win->isBooked) {
    const Win& win = *_attempt.win;
    const bool isCounted = record._winningStreakPoint > _last->streak;
    if (isDealBack == isCounted) {
      Fail(fmt::format("the deal won at frame {} is {}", win.frame,
                       isDealBack ? "back, and counted too" : "neither counted nor back"));
    }
    if (isCounted) {
      expected += Earned(win);
      CountWinInMissions(win, record);
    }
  } else if (_attempt.win && isDealBack) {
    Fail(fmt::format("the deal won at frame {}, which has been counted, is back", _attempt.win->frame));
  }
  if (stored.points < expected || stored.points > expected + _unsavedDrops) {
    Fail(fmt::format(
        "points: the village and the points owed should hold {}{}, but the stored record holds {}{}", expected,
        _unsavedDrops > 0 ? fmt::format(" (or up to {} dropped more)", _unsavedDrops) : "", stored.points,
        _attempt.win ? fmt::format("; a deal was won at frame {} for {}", _attempt.win->frame, _attempt.win->total)
                     : ""));
  }
}

void Account::AuditBoosters(const Holding& stored, const GameSaveData* deal) {
  Boosters onBoard{};
  if (deal) {
    const BoardKey key{deal->_clickShuffleCount, deal->_moveCount, static_cast<int>(deal->_moveInfoStack.size())};
    const auto found = _attempt.spentAt.find(key);
    if (found == _attempt.spentAt.end()) {
      _journal.Note("  account: the stored board is not one that the account has seen");
      return;
    }
    onBoard = found->second;
  }
  for (size_t booster = 0; booster < onBoard.size(); ++booster) {
    const int back = stored.boosters[booster] - _last->boosters[booster];
    const int missing = _attempt.spent[booster] - onBoard[booster];
    if (back == missing) continue;
    Fail(
        fmt::format("{} items: {} spent in the deal begun at frame {}, the stored board has {} of them{}, but {} came "
                    "back",
                    kBoosterNames[booster], _attempt.spent[booster], _attempt.frame, onBoard[booster],
                    deal ? "" : " (no board of the deal is stored)", back));
  }
}

void Account::AuditKeeper(const Holding& stored, bool isDealBack) {
  if (!_attempt.keeperFrame) return;
  const int back = stored.keepers - _last->keepers;
  if (isDealBack && back == 0) {
    Fail(fmt::format("keeper: one was spent at frame {} to leave the deal, but the deal is back",
                     *_attempt.keeperFrame));
  }
  if (!isDealBack && back != 0) {
    Fail(fmt::format("keeper: one was spent at frame {} to leave the deal, which is gone, but {} came back",
                     *_attempt.keeperFrame, back));
  }
}

void Account::AuditMissions(const Holding& stored) {
  for (int mission = kWinMission; mission <= kStreakMission; ++mission) {
    if (stored.missions[mission] == _missions[mission]) continue;
    Fail(fmt::format("{} mission: the wins of frames [{}] make it {}, but the stored record counts {}",
                     kMissionNames[mission], fmt::join(_winsCounted, ", "), _missions[mission],
                     stored.missions[mission]));
  }
  if (stored.missions[kPointMission] > _pointMissionBase + _pointsForMission) {
    Fail(fmt::format("point mission: it counts {}, but it stood at {} and only {} points were earned since",
                     stored.missions[kPointMission], _pointMissionBase, _pointsForMission));
  }
}

void Account::Fail(const std::string& what) const { throw HarnessError(what); }

}  // namespace km::soak
