#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// The plain notice: a title, a text, and OK or Yes and No.
class UIPopupCommon : public UIPopupBase {
 public:
  void SetButtonType(UIPopupPrefab type) override;

 private:
  void OnAwake() override;

  Ref<Node> trans_no;
  Ref<Node> trans_ok;
};

}  // namespace km
