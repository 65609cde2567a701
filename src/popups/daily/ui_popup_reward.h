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

 private:
  bool OnKeyBack() override { return false; }
  int Count() const;
  void UpdateItem();

  REWARD_KIND _kind = REWARD_KIND::DAILY_MISSION;
  StageHold _hold;
};

}  // namespace km
