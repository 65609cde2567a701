#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// The shop.
class UIPopupShop : public UIPopupBase {
 public:
  /// With `isItemPurchase` it opens on the boosters.
  void Open(bool /*isItemPurchase*/) {}
};

}  // namespace km
