#pragma once

#include "popups/offers/ui_popup_choice.h"

namespace km {

/// Offers a reward for a video or, to a player who has one, for a ticket. It grants nothing itself.
class UIPopupShowAds : public UIPopupChoice {
 public:
  enum Choice { kDeclined, kWatch, kTicketSpent };

  void OnClickMainTain() override;

 private:
  void RefreshMaintainOwn() override;
};

}  // namespace km
