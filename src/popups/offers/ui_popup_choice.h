#pragma once

#include <functional>
#include <string_view>

#include "core/ui/ui_popup_base.h"

namespace km {

class PlayData;

/// A question that is declined (0), accepted (1), or answered by spending one of an item (2). The close button, No, the
/// back key and a tap beside the popup all decline.
class UIPopupChoice : public UIPopupBase {
 public:
  /// `keepBought` stores what the item buys, in the flush that spends it, for an opener whose reward outlives the
  /// popup.
  void Open(std::string_view info, std::function<void()> keepBought = {});
  void OnClickClose() { CloseWith(0); }
  void OnClickOk() { CloseWith(1); }
  /// Spends the item.
  virtual void OnClickMainTain() = 0;

 protected:
  virtual void RefreshMaintainOwn() = 0;
  /// Shows the button that spends the item, with its count, or without any the other one.
  void ShowOwned(int count, std::string_view spendButton, std::string_view otherButton);
  /// Spends one of the item together with what it bought, and closes with `choice`.
  void SpendAndClose(void (PlayData::*add)(int), int choice);

 private:
  void OnClickBackgroundPopup() override { OnClickClose(); }
  void CloseByBackKey() override { OnClickClose(); }

  std::function<void()> _keepBought;
};

}  // namespace km
