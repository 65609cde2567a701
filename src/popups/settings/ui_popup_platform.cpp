/*
 * Lets the player pick an account and ties it to the player record. A click stores the chosen kind
 * in platformKind, then either links at once, if that service is already signed in, or starts a
 * sign-in whose callback is EndSignIn. Both ways meet in Link, which relies on platformKind being
 * set by then.
 */
#include "popups/settings/ui_popup_platform.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/notices.h"
#include "engine/scene/component_type.h"
#include "services/ads/ads_manager.h"
#include "services/social/facebook_manager.h"
#include "services/social/social_manager.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupPlatform>("UIPopupPlatform")
                       .Handler("OnClickFacebook", &UIPopupPlatform::OnClickFacebook)
                       .Handler("OnClickGooglePlay", &UIPopupPlatform::OnClickGooglePlay)
                       .Handler("OnClickGameCenter", &UIPopupPlatform::OnClickGameCenter)
                       .Handler("OnClickApple", &UIPopupPlatform::OnClickApple)
                       .Handler("OnClickClose", &UIPopupPlatform::OnPopupOk);

constexpr Vec2 kSizeForTwoAccounts{540, 390};

}  // namespace

void UIPopupPlatform::Open() {
  PlayEffect(AUDIOCLIP::POPUP);
  Child("popup/Bg/AOS")->SetActive(true);
  Child("popup/Bg/IOS")->SetActive(false);
  Child("popup/Bg/APPLE")->SetActive(false);
  Child<UISprite>("popup/Bg")->SetSize(kSizeForTwoAccounts);
}

void UIPopupPlatform::OnClickFacebook() {
  platformKind = PLATFORM_KIND::FACEBOOK;
  if (FacebookManager::Instance()->_isFacebookLogedIn()) return Link();
  // Raised before the login starts. EndSignIn lowers it on success and on failure, whichever
  // service was used.
  AdsManager::Instance()->_isFacebookLoginProc = true;
  BeginSignIn();
  FacebookManager::Instance()->Login(Bind([this](bool success) { EndSignIn(success); }));
}

void UIPopupPlatform::UseGameServices(PLATFORM_KIND kind) {
  platformKind = kind;
  if (SocialManager::Instance()->IsLogin()) return Link();
  BeginSignIn();
  SocialManager::Instance()->SignIn(Bind([this](bool success) { EndSignIn(success); }));
}

// Unlike the other two ways, this one does not ask whether somebody is signed in already, so each
// click starts a sign-in.
void UIPopupPlatform::OnClickApple() {
  platformKind = PLATFORM_KIND::AppleLogin;
  BeginSignIn();
  SocialManager::Instance()->AppleSignIn(Bind([this](bool success) { EndSignIn(success); }), false);
}

void UIPopupPlatform::BeginSignIn() {
  GameManager::Instance()->OnLoading();
  AdsManager::Instance()->ExpectFocusReturn();
}

// The loading screen goes away before the outcome is looked at, so a failed sign-in leaves the
// popup usable for another try, with the kind back at NONE.
void UIPopupPlatform::EndSignIn(bool success) {
  GameManager::Instance()->OffLoading();
  AdsManager::Instance()->_isFacebookLoginProc = false;
  if (success) return Link();
  platformKind = PLATFORM_KIND::NONE;
  ShowNotice("login_faile");
}

void UIPopupPlatform::Link() {
  // Every kind but FACEBOOK, Apple's included, takes its user ID from the SocialManager.
  const bool isSocial = platformKind == PLATFORM_KIND::FACEBOOK;
  PlayerRecord().SetSyncDataInfo(platformKind,
                                 isSocial ? FacebookManager::Instance()->_userId : SocialManager::Instance()->UserID());
  // Saved before closing, so the record already holds the account when the opener receives
  // kLinked.
  SavePlayerRecord();
  CloseWith(kLinked);
}

}  // namespace km
