#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// The settings.
class UIPopupConfig : public UIPopupBase {
 public:
  void Open() {}
};

}  // namespace km
