/*
 * Copies fields of the current player record into small blocks that a request can carry; the
 * settings block also takes the sound switches and the language from their managers. Each call
 * reads its sources anew and keeps nothing, so a block is a snapshot that later play does not
 * update.
 */
#include "gameserver/progress_blocks.h"

#include "core/data/message_manager.h"
#include "core/game_manager.h"

namespace km {

CAgeInfo CurrentAgeInfo() {
  const PlayData& player = PlayerRecord();
  // These values go in by position, so they must follow the member order of CAgeInfo. The cast
  // fits the level to its 16-bit member, as braces reject an implicit narrowing.
  return {ToInt(player._ageKind), static_cast<std::int16_t>(player._ageLevel), player._ageLevelAddedPoint};
}

CPlayInfo CurrentPlayInfo() {
  const PlayData& player = PlayerRecord();
  return {player._bestScore, player._winningStreakPoint, player._bestWinningStreak};
}

CItemInfo CurrentItemInfo() {
  const PlayData& player = PlayerRecord();
  return {player._undoItemCount, player._hintItemCount, player._shuffleItemCount};
}

CExtraInfo CurrentExtraInfo() {
  const PlayData& player = PlayerRecord();
  // Any kind other than THREE is reported as the one-card mode.
  const bool drawsThree = player._preGameKind == GAME_KIND::THREE;
  return {.eGameKind = drawsThree ? ECARD_DECK_TYPE::eCardDeck_Three : ECARD_DECK_TYPE::eCardDeck_One,
          .bIsScoreMessagePopup = player._isScoreMessagePopup,
          .bIsCardPos = player._cardPos == CARD_POS::RIGHT,
          .bIsRating = player._isRating,
          .bIsNoBanner = player._isNoBanner,
          .bIsCardSwitch = player._isCardSwitchItem,
          .bIsSoundBGM = GameManager::Instance()->isBgm(),
          .bIsSoundETF = GameManager::Instance()->isEffect(),
          .i32Language = ToInt(MessageManager::Language())};
}

// The text is engaged even when empty, so its key is written in either case.
CDailyMissionInfo CurrentMissionInfo(std::string periodEnd) {
  const PlayData& player = PlayerRecord();
  return {.bIsPoint = player._dailyPoint,
          .bIsContinueWin = player._dailyContinueWin,
          .bIsTimeAttack = player._dailyTimeAttack,
          .bIsWinsInARow = player._dailyWinsInARow,
          .i32TotalPoint = player._currentDailyPoint,
          .i32TotalContinueWinCnt = player._currentDailyContinueWin,
          .i32TotalTimeAttackCnt = player._currentDailyTimeAttack,
          .i32TotalWinsInARowCnt = player._currentDailyWinsInARow,
          .i32WinningStreakPoint = player._dailyMissionWinningStreakPoint,
          .bIsGetRewardDailyMission = player._isGetRewardDailyMission,
          .i32DailyMissionLevel = player._dailyMissionLevel,
          .blsMissionClear = player._isGetRewardDailyMission,
          .strDailyMissionTime = std::move(periodEnd)};
}

}  // namespace km
