#pragma once

#include <functional>

#include "popups/offers/ui_popup_choice.h"

namespace km {

/// Offers a reward for a video or, to a player who has one, for a ticket. It grants nothing itself.
class UIPopupShowAds : public UIPopupChoice {
 public:
  enum Choice { kDeclined, kWatch, kTicketSpent };

  using UIPopupChoice::Open;
  /// `keepBought` stores what a ticket buys, in the flush that spends the ticket, for an opener whose reward outlives
  /// the popup.
  void Open(std::string_view info, std::function<void()> keepBought);
  void OnClickMainTain() override;

 private:
  void RefreshMaintainOwn() override;

  std::function<void()> _keepBought;
};

}  // namespace km
