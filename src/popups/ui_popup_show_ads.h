#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// Offers a reward for a video or a ticket. It grants nothing itself.
class UIPopupShowAds : public UIPopupBase {
 public:
  enum Choice { kDeclined, kWatch, kTicketSpent };

  void Open(std::string_view /*text*/) {}
};

}  // namespace km
