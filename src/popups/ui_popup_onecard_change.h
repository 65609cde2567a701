#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// Offers a new deal in the other draw mode.
class UIPopupOnecardChange : public UIPopupBase {
 public:
  void Open() {}
};

}  // namespace km
