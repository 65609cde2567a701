#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace km {

/// The reward kinds that the gem-pass table names by number.
enum class VIP_ITEM { HINT, UNDO, SHUFFLE, MAGIC, ITEM_SET, POINT_DOUBLE, MAINTAIN, VIDEOSKIP, NONE = 999 };

/// One week of the gem pass: its gems, its level, and which rewards have been claimed. Index i is the reward of level
/// i + 1.
struct VipPassData {
  static constexpr int kLevelCount = 10;

  std::int64_t startTicks = 0;  ///< Monday 00:00:00
  std::int64_t endTicks = 0;    ///< Sunday 23:59:59, the last second of the week
  int _gem = 0;                 ///< towards the next level
  int _level = 0;
  bool _hasVipPass = false;
  std::vector<bool> isNormalRewardList;
  std::vector<bool> isVipRewardList;
  bool _isPopupShop = false;
  bool _isFirstNotiComplete = false;

  /// Starts the present week in this slot, and saves.
  void Init();
  void StartWeek(DateTime during);
  /// The week lasts until the Monday after it. One that has not begun yet, as when the clock is set back over its
  /// Monday, is not over either.
  bool IsValidEvent() const;

  /// Raises the level by one at most, saving when it does. Returns the level.
  int AddGem(int exp);
  /// The first reward that waits to be claimed, as "normal2" or "vip0"; empty when none does.
  std::string IsExistReward() const;

  bool IsNormalReward(int index) const;
  bool IsVipReward(int index) const;
  // These three save.
  void SetNormal(int index);
  void SetVip(int index);
  void SetPopupShop();

  void SetVipPass() { _hasVipPass = true; }
  void SetFirstNotiComplete() { _isFirstNotiComplete = true; }

  bool operator==(const VipPassData&) const = default;
};

/// The gem pass in the player record: two week slots that take turns.
struct UserVipPassEvent {
  VipPassData firstData;
  VipPassData secondData;
  int currentDataIndex = 0;
  int vipPurchaseCount = 0;
  bool isInit = false;

  /// Repairs a damaged pass and rolls over into the present week, which the other slot may still keep from before the
  /// clock was set back. True, having saved, when the current slot changed.
  bool Init();
  /// Points an index that names no slot at the later week.
  void RepairIndex();
  VipPassData& GetCurrentWeekendEventData() { return currentDataIndex == 0 ? firstData : secondData; }
  /// Counts a purchase of the VIP track and reports it; does not save.
  void AddVipPurchaseCount();

  bool operator==(const UserVipPassEvent&) const = default;
};

}  // namespace km
