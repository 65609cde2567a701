#pragma once

#include "core/ui/ui_popup_base.h"
#include "popups/boosters.h"

namespace km {

/// Shows and grants what the bonus balloon carried.
class UIPopupBalloon : public UIPopupBase {
 public:
  /// Grants the prize and saves it as it opens, unless it was granted with what paid for it.
  void Open(Booster kind, int count, bool isGranted = false);
  void OnClickOk();
  /// Grants a prize without saving, for a transaction that also spends what bought it.
  static void Grant(Booster kind, int count);

 private:
  void CloseByBackKey() override { OnClickOk(); }

  Booster _kind = Booster::Hint;
  int _count = 0;
};

}  // namespace km
