#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

/// Where the player asked for the video.
enum class NOADS_CALL_PLACE { LOBBY_FREE_POINT, ONE_CARD_DRAW, RESULT_DOUBLE };

/// The short notice that no video is available ("ui_popup_noads"). It fades and then answers Cancel by itself.
class UIPopupNoAds : public UIPopupBase {
 public:
  void Init(NOADS_CALL_PLACE place);

 private:
  void OnAwake() override;
  void OnStart() override;
  bool OnKeyBack() override { return false; }
  Routine FadeProc();

  Ref<UIWidget> _widget;
};

}  // namespace km
