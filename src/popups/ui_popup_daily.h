#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// The daily draw of four reward cards.
class UIPopupDaily : public UIPopupBase {
 public:
  /// Its answers.
  enum Outcome { kItemsTaken, kPointsTaken };

  void Open() {}
};

}  // namespace km
