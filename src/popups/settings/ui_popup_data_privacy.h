#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// Leads to the analytics service's page about this player's data.
class UIPopupDataPrivacy : public UIPopupBase {
 public:
  void OnAwake() override;
  void ClickBramblePolicy();
  void OnApplicationFocus(bool focus) override { urlOpened = urlOpened && !focus; }

  /// The player is away on that page.
  bool urlOpened = false;
};

}  // namespace km
