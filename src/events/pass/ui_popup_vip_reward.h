#pragma once

#include "core/ui/ui_popup_base.h"
#include "events/pass/pass_rules.h"

namespace km {

/// Shows what a claim on the gem pass has paid.
class UIPopupVipReward : public UIPopupBase {
 public:
  void Open(const std::vector<PassReward>& rewards);

 private:
  void CloseByBackKey() override { OnPopupOk(); }
};

}  // namespace km
