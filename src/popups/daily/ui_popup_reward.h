#pragma once

#include "core/ui/ui_popup_base.h"
#include "popups/stage_hold.h"

namespace km {

enum class REWARD_KIND { DAILY_MISSION, WINS_IN_A_ROWS };

/// Pays the reward for the daily missions or for a long winning streak: as many of each booster.
class UIPopupReward : public UIPopupBase {
 public:
  void Open(REWARD_KIND kind);
  void OnClickReward();

  /// A streak reward is owed from the win that reaches its milestone until its GET, also across launches. Stored with
  /// the next flush, so call it inside the transaction of that win.
  static void OweStreakReward();
  static bool IsStreakRewardOwed();

 private:
  bool OnKeyBack() override { return false; }
  int Count() const;
  /// Takes one owed streak reward off; false when none was owed.
  static bool SettleStreakReward();
  void UpdateItem();

  REWARD_KIND _kind = REWARD_KIND::DAILY_MISSION;
  StageHold _hold;
};

}  // namespace km
