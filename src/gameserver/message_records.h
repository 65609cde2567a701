#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/record/event_stage_info.h"

// The records of the game server's messages. The order of their fields is part of the wire format.

namespace km {

/// The draw mode, valued by the number of cards drawn.
enum class ECARD_DECK_TYPE { eCardDeck_Invalid = -1, eCardDeck_One = 1, eCardDeck_Three = 3, eCardDeck_Num };

/// The player's settings.
struct CExtraInfo {
  ECARD_DECK_TYPE eGameKind{};
  bool bIsScoreMessagePopup = false;
  bool bIsCardPos = false;  ///< the right-hand side
  bool bIsRating = false;
  bool bIsNoBanner = false;
  bool bIsCardSwitch = false;
  bool bIsSoundBGM = false;
  bool bIsSoundETF = false;
  int i32Language = 0;  ///< a LANGUAGE
};

struct CItemInfo {
  int i32UndoCnt = 0;
  int i32HintCnt = 0;
  int i32ShuffleCnt = 0;
};

struct CAgeInfo {
  int i32AgeKind = 0;
  std::int16_t shAgeLevel = 0;
  int i32AgePoint = 0;
};

struct CPlayInfo {
  int i32BestScore = 0;
  int i32WinningStreakPoint = 0;
  int i32BestWinningStreak = 0;
};

struct CDailyMissionInfo {
  bool bIsPoint = false;
  bool bIsContinueWin = false;
  bool bIsTimeAttack = false;
  bool bIsWinsInARow = false;
  int i32TotalPoint = 0;
  int i32TotalContinueWinCnt = 0;
  int i32TotalTimeAttackCnt = 0;
  int i32TotalWinsInARowCnt = 0;
  int i32WinningStreakPoint = 0;
  bool bIsGetRewardDailyMission = false;
  int i32DailyMissionLevel = 0;
  bool blsMissionClear = false;
  std::string strDailyMissionTime;
};

/// The points of one age's nine buildings, and its free points.
struct CPublicAgeLevelInfo {
  int i32Level = 0;
  int i32Grade1Exp = 0;
  int i32Grade2Exp = 0;
  int i32Grade3Exp = 0;
  int i32Grade4Exp = 0;
  int i32Grade5Exp = 0;
  int i32Grade6Exp = 0;
  int i32Grade7Exp = 0;
  int i32Grade8Exp = 0;
  int i32Grade9Exp = 0;
  int i32FreePoint = 0;
};

struct CPublicDataNotify {
  std::map<std::string, std::string> dicGameConfig;
  std::vector<CPublicAgeLevelInfo> listPublicAgeLevelInfo;
};

struct CLoginNotify {
  std::int64_t i64PID = 0;
  std::string strNickName;
  std::optional<CExtraInfo> cExtraInfo;
  std::optional<CAgeInfo> cAgeInfo;
  std::optional<CItemInfo> cItemInfo;
  std::optional<CPlayInfo> cPlayInfo;
  std::string strDailyRewardDate;
  std::string strFreeCoinTimeDate;
  std::string strShareCoinTimeDate;
  std::optional<CDailyMissionInfo> cDailyMissionInfo;
  std::optional<CEventStageInfo> eventStageInfo;
};

}  // namespace km
