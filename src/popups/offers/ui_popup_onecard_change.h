#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// Offers to leave the deal for a new one in the other draw mode: for a video, or free for those who bought that.
class UIPopupOnecardChange : public UIPopupBase {
 public:
  void Open();
  void ClickNewGameCardChange();
  void Close();

 private:
  void CloseByBackKey() override { Close(); }
  void ClickNewGameCardChangeWinningStrek(bool resetStreak);
  void StartNewGameCardChange();
};

}  // namespace km
