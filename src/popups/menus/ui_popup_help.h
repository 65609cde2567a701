#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// The scrolling page that teaches the game. Game time stands still while it is open.
class UIPopupHelp : public UIPopupBase {
 public:
  void Open() { HoldGame(true); }
  void OnClickClose();

 private:
  void CloseByBackKey() override { OnClickClose(); }
  static void HoldGame(bool hold);
};

}  // namespace km
