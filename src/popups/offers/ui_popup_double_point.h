#pragma once

#include <functional>

#include "core/ui/ui_popup_base.h"

namespace km {

/// Offers to double the points of the deal that is being left, or whose draw mode is about to change: free, for a
/// ticket, or for a video.
class UIPopupDoublePoint : public UIPopupBase {
 public:
  /// `action` is called with true however the popup ends.
  void Open(std::function<void(bool)> action);
  void ClickDoublePoint();
  void ClickVideoSkip();
  void OnClickClose();

 private:
  void CloseByBackKey() override { OnClickClose(); }
  void ShowOffer();
  void Finish(bool doubled);

  std::function<void(bool)> _action;
};

}  // namespace km
