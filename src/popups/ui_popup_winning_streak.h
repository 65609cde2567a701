#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// Warns that leaving ends the winning streak, and offers a keeper.
class UIPopupWinningStreak : public UIPopupBase {
 public:
  enum Choice { kStay, kLoseStreak, kKeeperSpent };

  void Open(std::string_view /*text*/) {}
};

}  // namespace km
