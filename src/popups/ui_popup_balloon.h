#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// Shows and grants what the bonus balloon carried.
class UIPopupBalloon : public UIPopupBase {
 public:
  enum Kind { kHint, kUndo, kShuffle, kMagic };

  void Open(int /*kind*/, int /*count*/) {}
};

}  // namespace km
