#pragma once

#include "popups/offers/ui_popup_choice.h"

namespace km {

/// Warns that leaving ends the winning streak, and offers to spend a keeper or to buy some.
class UIPopupWinningStreak : public UIPopupChoice {
 public:
  enum Choice { kStay, kLoseStreak, kKeeperSpent };

  void OnClickMainTain() override;
  void PurchaseMaintain();

 private:
  void RefreshMaintainOwn() override;
};

}  // namespace km
