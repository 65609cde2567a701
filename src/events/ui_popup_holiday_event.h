#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// The spring event's board: the letters found so far, the time left, and the reward for all of them.
class UIPopupHolidayEvent : public UIPopupBase {
 public:
  /// The answer when the player has taken the reward, which the board grants as it is claimed.
  static constexpr int kClaimed = 1;

  void OnClickOk();
  void OnClickClose() { OnPopupCancel(); }
  void OnClickInfo();

 private:
  void OnAwake() override;
  void OnStart() override { StartRoutine(TimeProc()); }
  void OnClickBackgroundPopup() override { OnClickClose(); }
  bool OnKeyBack() override;

  void CheckComplete();
  Routine TimeProc();
};

/// The board's help page.
class UIPopupEventHelp : public UIPopupBase {
 public:
  void OnClickClose() { OnPopupCancel(); }
};

}  // namespace km
