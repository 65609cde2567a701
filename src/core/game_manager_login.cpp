// Taking over the game server's view of the player.

#include "core/data/message_manager.h"
#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "gameserver/message_records.h"

namespace km {
namespace {

// A date that does not parse becomes the ticks of a default DateTime instead of an error.
std::int64_t TicksOf(const std::optional<std::string>& date) {
  return DateTime::TryParse(date.value_or("")).value_or(DateTime()).Ticks();
}

// Takes the whole GameManager, not just the record, because the sound switches go through its
// setters.
void Take(const CExtraInfo& settings, GameManager& game) {
  PlayData& record = game._playData;
  // Two tests instead of an assignment: any other deck type leaves the kind of game as it was.
  if (settings.eGameKind == ECARD_DECK_TYPE::eCardDeck_Three) record._preGameKind = GAME_KIND::THREE;
  if (settings.eGameKind == ECARD_DECK_TYPE::eCardDeck_One) record._preGameKind = GAME_KIND::ONE;
  record._isScoreMessagePopup = settings.bIsScoreMessagePopup;
  record._isRating = settings.bIsRating;
  record._isNoBanner = settings.bIsNoBanner;
  record._isCardSwitchItem = settings.bIsCardSwitch;
  record._cardPos = settings.bIsCardPos ? CARD_POS::RIGHT : CARD_POS::LEFT;
  game.SetBgm(settings.bIsSoundBGM);
  game.SetEffect(settings.bIsSoundETF);
  // Stores the language and renews the fonts and labels at once. A number outside the language
  // table is stored as English.
  MessageManager::Instance()->ChangeLanguage(static_cast<LANGUAGE>(settings.i32Language));
}

void Take(const CAgeInfo& village, PlayData& record) {
  record._ageKind = static_cast<AGE_KIND>(village.i32AgeKind);
  record._ageLevel = village.shAgeLevel;
  record._ageLevelAddedPoint = village.i32AgePoint;
}

void Take(const CItemInfo& items, PlayData& record) {
  record._undoItemCount = items.i32UndoCnt;
  record._hintItemCount = items.i32HintCnt;
  record._shuffleItemCount = items.i32ShuffleCnt;
}

void Take(const CPlayInfo& results, PlayData& record) {
  record._bestScore = results.i32BestScore;
  record._winningStreakPoint = results.i32WinningStreakPoint;
  record._bestWinningStreak = results.i32BestWinningStreak;
}

void Take(const CDailyMissionInfo& missions, PlayData& record) {
  record._dailyPoint = missions.bIsPoint;
  record._dailyContinueWin = missions.bIsContinueWin;
  record._dailyTimeAttack = missions.bIsTimeAttack;
  record._dailyWinsInARow = missions.bIsWinsInARow;
  record._currentDailyPoint = missions.i32TotalPoint;
  record._currentDailyContinueWin = missions.i32TotalContinueWinCnt;
  record._currentDailyTimeAttack = missions.i32TotalTimeAttackCnt;
  record._currentDailyWinsInARow = missions.i32TotalWinsInARowCnt;
  record._dailyMissionWinningStreakPoint = missions.i32WinningStreakPoint;
  record._isGetRewardDailyMission = missions.bIsGetRewardDailyMission;
  record.SetDailyMissionLevel(missions.i32DailyMissionLevel);
  // IsDailymissionInit compares this with the local time; a date already past starts a new mission
  // period.
  record._dailyMissionTime = TicksOf(missions.strDailyMissionTime);
}

}  // namespace

void GameManager::SetServer2Local(const CLoginNotify& login) {
  _userNickName = login.strNickName.value_or("");
  // An absent block leaves the device's values alone. The nickname and the three dates have no
  // such test and are overwritten by every login.
  if (login.cExtraInfo) Take(*login.cExtraInfo, *this);
  if (login.cAgeInfo) Take(*login.cAgeInfo, _playData);
  if (login.cItemInfo) Take(*login.cItemInfo, _playData);
  if (login.cPlayInfo) Take(*login.cPlayInfo, _playData);
  if (login.cDailyMissionInfo) Take(*login.cDailyMissionInfo, _playData);
  _playData._dailyTime = TicksOf(login.strDailyRewardDate);
  _playData._freeCoinDelay = TicksOf(login.strFreeCoinTimeDate);
  _playData._shareCoinDelay = TicksOf(login.strShareCoinTimeDate);
  _playData.SetServerEventList(login.eventStageInfo);
  // Follows the village block, which may just have changed `_ageKind`.
  _playData.SetSelectedAge(_playData._ageKind);

  CPlayerData checked(_playData);
  checked.BringIntoRange();
  // The range step worked on a copy. Only the PlayerState part goes back, so what PlayData holds
  // beyond it stays untouched.
  static_cast<PlayerState&>(_playData) = checked;

  // Done before the save, so that what EventInfoInit changes in the record is stored as well.
  if (CheckEventRun()) {
    _playData.EventInfoInit();
    InitEventRun();
  }
  // Comes last, so that this save holds all the blocks taken over and the values after the range
  // step.
  SavePlayInfo();
}

}  // namespace km
