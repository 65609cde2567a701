#pragma once

#include "core/game_types.h"
#include "core/ui/ui_popup_base.h"

namespace km {

/// Links an account to the player record, for the cloud save.
class UIPopupPlatform : public UIPopupBase {
 public:
  static constexpr int kLinked = 1;

  void Open();
  void OnClickFacebook();
  void OnClickGooglePlay() { UseGameServices(PLATFORM_KIND::GoogleGames); }
  void OnClickGameCenter() { UseGameServices(PLATFORM_KIND::GameCenter); }
  void OnClickApple();

 private:
  void UseGameServices(PLATFORM_KIND kind);
  static void BeginSignIn();
  void EndSignIn(bool success);
  void Link();

  PLATFORM_KIND platformKind = PLATFORM_KIND::NONE;
};

}  // namespace km
