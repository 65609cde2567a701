#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

enum class REWARD_KIND { DAILY_MISSION, WINS_IN_A_ROWS };

/// Pays the reward for the daily missions or for a long winning streak.
class UIPopupReward : public UIPopupBase {
 public:
  void Open(REWARD_KIND) {}
};

}  // namespace km
