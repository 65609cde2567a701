#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// This week's gem pass with its two reward tracks.
class UIPopupGemPass : public UIPopupBase {
 public:
  void Open() {}
};

}  // namespace km
