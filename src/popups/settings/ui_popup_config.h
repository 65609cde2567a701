#pragma once

#include "core/ui/ui_popup_base.h"
#include "popups/stage_hold.h"

namespace km {

/// The settings: sound, language, draw mode, the side of the stock, the cloud save and data privacy. Each takes effect
/// at once.
class UIPopupConfig : public UIPopupBase {
 public:
  void Open();

  void OnClickBgm();
  void OnClickEffect();
  void OnClickLanguageLeft() { StepLanguage(-1); }
  void OnClickLanguageRight() { StepLanguage(1); }
  /// Both arrows of these two rows toggle.
  void ToggleDraw();
  void ToggleDirection();
  void OnClickDataSync();
  void OnClickDataPrivacyPolicy();
  void OnClickClose();

 private:
  void CloseByBackKey() override { OnClickClose(); }
  void OnClickBackgroundPopup() override { OnClickClose(); }

  void CheckSound();
  void CheckLanguage();
  void CheckDraw();
  void CheckDirection();
  void StepLanguage(int step);
  void LinkAccount();

  StageHold _hold;
};

}  // namespace km
