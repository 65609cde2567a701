#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// Offers to double the points of the deal that is being left.
class UIPopupDoublePoint : public UIPopupBase {
 public:
  void Open(std::function<void(bool)> /*action*/) {}
};

}  // namespace km
