#pragma once

#include <vector>

#include "core/ui/ui_popup_base.h"

namespace km {

class CGemPassItem;
class UIScrollView;

/// This week's gem pass: its level, its two reward tracks and the offer of the VIP track. While the top level is
/// scrolled out of sight, a copy of its row floats at the foot of the list.
class UIPopupGemPass : public UIPopupBase {
 public:
  void Open();
  /// Catches up with a purchase of the VIP track.
  void RefreshItem();
  void RefreshRows();
  /// Scrolls to the first reward that is still to be claimed.
  void FocuseScroll();
  void ClickVipPass();

 private:
  void OnAwake() override;
  void OnOpenComplete() override { FocuseScroll(); }
  void OnClickBackgroundPopup() override { OnPopupCancel(); }
  void Update() override;

  void RefreshLastItem();
  void RefreshVipPanel();
  Routine TimeProc();
  void StartNewWeek();
  Routine SlideLastItem(float y);

  Ref<UIScrollView> _scrollView;
  std::vector<Ref<CGemPassItem>> _itemList;
  /// The floating copy of the top level.
  Ref<Node> _lastItemTr;
  bool _isLastItemOn = true;
  RoutineHandle _slideProc;
};

}  // namespace km
