/*
 * Defines plain records that carry their own wire description. KM_WIRE_ORDER gives each one a pair
 * of Members() functions returning a tuple of references, const for writing and mutable for
 * reading, and the codec walks that tuple and numbers the keys by place. A member left out of the
 * list is neither sent nor read. A new one belongs at the end, since an insertion renumbers all
 * that follow it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "core/game_types.h"
#include "core/record/event_stage_info.h"

// The blocks that the game server's messages are made of.

/// Lists a record's members for the codec. A member's key is its position, so this order is the wire format.
#define KM_WIRE_ORDER(...)                               \
  auto Members() const { return std::tie(__VA_ARGS__); } \
  auto Members() { return std::tie(__VA_ARGS__); }       \
  static_assert(true)

namespace km {

// Counting on from -1, Android is 0, IOS 1 and FaceBook 2, which makes ePlatForm_Num 3, the number
// of real stores. The numbers themselves travel, so reordering the names changes what a message
// says.
enum class ESTORE_TYPE {
  eStoreType_Invalid = -1,
  eStoreType_Android,
  eStoreType_IOS,
  eStoreType_FaceBook,
  ePlatForm_Num
};
enum class EUSER_TYPE { eUserType_Invalid = -1, eUserType_New, eUserType_Existing, eUserType_Count };
/// The draw mode, valued by the number of cards drawn.
enum class ECARD_DECK_TYPE { eCardDeck_Invalid = -1, eCardDeck_One = 1, eCardDeck_Three = 3, eCardDeck_Num };
enum class ERECVEREWARD_TYPE {
  eRecvReward_Invalid = -1,
  eRecvReward_DailyReward,
  eRecvReward_FreeCoin,
  eRecvReward_ShareCoin,
  eRecvReward_Num
};

using ItemCounts = std::map<EITEM_TYPE, int>;

/// The player's settings.
struct CExtraInfo {
  // Empty braces give 0, which none of the enumerators has, so a default block names no draw mode
  // until it is filled.
  ECARD_DECK_TYPE eGameKind{};
  bool bIsScoreMessagePopup = false;
  bool bIsCardPos = false;  ///< the right-hand side
  bool bIsRating = false;
  bool bIsNoBanner = false;
  bool bIsCardSwitch = false;
  bool bIsSoundBGM = false;
  bool bIsSoundETF = false;
  int i32Language = 0;  ///< a LANGUAGE
  // Counted from one, eGameKind travels as "C01" and i32Language as "C09".
  KM_WIRE_ORDER(eGameKind, bIsScoreMessagePopup, bIsCardPos, bIsRating, bIsNoBanner, bIsCardSwitch, bIsSoundBGM,
                bIsSoundETF, i32Language);
};

struct CItemInfo {
  int i32UndoCnt = 0;
  int i32HintCnt = 0;
  int i32ShuffleCnt = 0;
  KM_WIRE_ORDER(i32UndoCnt, i32HintCnt, i32ShuffleCnt);
};

struct CAgeInfo {
  int i32AgeKind = 0;
  // Reading checks the range of this type, so 40000 is refused and not wrapped to a negative
  // level.
  std::int16_t shAgeLevel = 0;
  int i32AgePoint = 0;
  KM_WIRE_ORDER(i32AgeKind, shAgeLevel, i32AgePoint);
};

struct CPlayInfo {
  int i32BestScore = 0;
  int i32WinningStreakPoint = 0;
  int i32BestWinningStreak = 0;
  KM_WIRE_ORDER(i32BestScore, i32WinningStreakPoint, i32BestWinningStreak);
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
  // None leaves the key "C13" out of the object, while an empty text is still written.
  std::optional<std::string> strDailyMissionTime;
  KM_WIRE_ORDER(bIsPoint, bIsContinueWin, bIsTimeAttack, bIsWinsInARow, i32TotalPoint, i32TotalContinueWinCnt,
                i32TotalTimeAttackCnt, i32TotalWinsInARowCnt, i32WinningStreakPoint, bIsGetRewardDailyMission,
                i32DailyMissionLevel, blsMissionClear, strDailyMissionTime);
};

struct CPublicNoticeInfo {
  // Empty braces give 0, so a notice that arrives without this key counts as Android.
  ESTORE_TYPE eStoreType{};
  std::optional<std::string> strLink;
  std::optional<std::string> strURL;
  int i32Order = 0;
  KM_WIRE_ORDER(eStoreType, strLink, strURL, i32Order);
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
  // The level comes first, so each grade sits one place beyond its own number: grade 1 is "C02",
  // grade 9 is "C10", and the free points are "C11".
  KM_WIRE_ORDER(i32Level, i32Grade1Exp, i32Grade2Exp, i32Grade3Exp, i32Grade4Exp, i32Grade5Exp, i32Grade6Exp,
                i32Grade7Exp, i32Grade8Exp, i32Grade9Exp, i32FreePoint);
};

}  // namespace km
