#pragma once

#include <string_view>

#include "core/ui/ui_popup_base.h"

namespace km {

/// A question that is declined (0), accepted (1), or answered by spending one of an item (2). The close button, No, the
/// back key and a tap beside the popup all decline.
class UIPopupChoice : public UIPopupBase {
 public:
  void Open(std::string_view info);
  void OnClickClose() { CloseWith(0); }
  void OnClickOk() { CloseWith(1); }
  /// Spends the item.
  virtual void OnClickMainTain() = 0;

 protected:
  virtual void RefreshMaintainOwn() = 0;
  /// Shows the button that spends the item, with its count, or without any the other one.
  void ShowOwned(int count, std::string_view spendButton, std::string_view otherButton);

 private:
  void OnClickBackgroundPopup() override { OnClickClose(); }
  void CloseByBackKey() override { OnClickClose(); }
};

}  // namespace km
