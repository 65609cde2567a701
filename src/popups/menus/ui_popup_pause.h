#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// The menu of a paused deal, under the village. It resumes the deal itself; any other choice is for its opener.
class UIPopupPause : public UIPopupBase {
 public:
  enum Choice { kResume, kRetry, kNewGame, kQuit };

  void OnClickResume();
  void OnCLickRetry() { CloseWith(kRetry); }
  void OnClickNewGame() { CloseWith(kNewGame); }
  void OnClickDone() { CloseWith(kQuit); }
  void OnClickBgm();
  void OnClickEffect();
  // With two sides, either arrow leads to the other.
  void OnClickLeft() { SwapSides(); }
  void OnClickRIght() { SwapSides(); }

 private:
  void OnAwake() override;
  void OnStart() override;
  void CloseByBackKey() override { OnClickResume(); }
  void CheckSound();
  void CheckDirection();
  void SwapSides();
};

}  // namespace km
