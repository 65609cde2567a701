#pragma once

#include "core/ui/ui_popup_base.h"
#include "popups/boosters.h"

namespace km {

/// Shows and grants what the bonus balloon carried.
class UIPopupBalloon : public UIPopupBase {
 public:
  void Open(Booster kind, int count);
  void OnClickOk();

 private:
  void CloseByBackKey() override { OnClickOk(); }

  Booster _kind = Booster::Hint;
  int _count = 0;
  bool _isReward = false;
};

}  // namespace km
