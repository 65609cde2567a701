/*
 * Drives the settings popup. A click handler changes one setting through a shared helper or
 * manager and then calls the matching Check method, which reads the setting back and redraws its
 * row, so the labels follow the stored state and no copy is kept here. Open takes the stage hold
 * and fills the rows; OnClickClose releases the hold and saves the player record. The cloud save
 * button leads through the sync popup, the account popup or both, depending on whether an account
 * is linked.
 */
#include "popups/settings/ui_popup_config.h"

#include "api/ui_popup_data_sync.h"
#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/data/message_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/notices.h"
#include "engine/scene/component_type.h"
#include "popups/open_popup.h"
#include "popups/settings/setting_buttons.h"
#include "popups/settings/ui_popup_platform.h"
#include "stage/ingame_ui_controller.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupConfig>("UIPopupConfig")
                       .Handler("OnClickBgm", &UIPopupConfig::OnClickBgm)
                       .Handler("OnClickEffect", &UIPopupConfig::OnClickEffect)
                       .Handler("OnClickLanguageLeft", &UIPopupConfig::OnClickLanguageLeft)
                       .Handler("OnClickLanguageRight", &UIPopupConfig::OnClickLanguageRight)
                       .Handler("OnClickDrawLeft", &UIPopupConfig::ToggleDraw)
                       .Handler("OnClickDrawRight", &UIPopupConfig::ToggleDraw)
                       .Handler("OnClickDirectionLeft", &UIPopupConfig::ToggleDirection)
                       .Handler("OnClickDirectionRight", &UIPopupConfig::ToggleDirection)
                       .Handler("OnClickDataSync", &UIPopupConfig::OnClickDataSync)
                       .Handler("OnClickDataPrivacyPolicy", &UIPopupConfig::OnClickDataPrivacyPolicy)
                       .Handler("OnClickClose", &UIPopupConfig::OnClickClose);

// Indexed by the number of a LANGUAGE value, so the order must follow that enum. A language added
// to the count without a name here would leave a null pointer for its label.
constexpr const char* kLanguageNames[kLanguageCount] = {"한국어",     "ENGLISH",  "日本語",    "Español",
                                                        "Deutsch",    "français", "Português", "中文(繁體)",
                                                        "中文(简体)", "русский",  "Italiano",  "Indonesia"};
constexpr float kHeight = 750, kHeightWithPrivacy = 874;

}  // namespace

void UIPopupConfig::Open() {
  _hold.Take();
  PlayEffect(AUDIOCLIP::POPUP);
  CheckSound();
  CheckLanguage();
  CheckDirection();
  CheckDraw();
  Child<UILabel>("popup/Bg/Version")->SetText(Format("V {0}", GameManager::_gameVersion));

  // The privacy button shows only if IsOpenGdpr says so, and the background then grows from 750 to
  // 874 to make room for it. The width stays as it is.
  const bool offersPrivacy = GameManager::Instance()->IsOpenGdpr();
  Child("popup/Bg/DataPolicy")->SetActive(offersPrivacy);
  auto* background = Child<UISprite>("popup/Bg");
  background->SetSize(background->Width(), offersPrivacy ? kHeightWithPrivacy : kHeight);
}

void UIPopupConfig::OnClickBgm() {
  ToggleBgm();
  CheckSound();
}

void UIPopupConfig::OnClickEffect() {
  ToggleEffects();
  CheckSound();
}

void UIPopupConfig::CheckSound() {
  ShowSoundSettings(*Child<UISprite>("popup/Bg/Bgm"), *Child<UISprite>("popup/Bg/Eff"));
}

void UIPopupConfig::StepLanguage(int step) {
  // Adding the count before the remainder keeps the index from going negative, since % takes the
  // sign of its left operand. With twelve languages, a step of -1 from 0 gives (0 - 1 + 12) % 12 =
  // 11, and a step of 1 from 11 gives 24 % 12 = 0.
  const int next = (ToInt(MessageManager::Language()) + step + kLanguageCount) % kLanguageCount;
  MessageManager::Instance()->ChangeLanguage(static_cast<LANGUAGE>(next));
  // The stage and the village stay visible under the popup, so their texts are renewed here along
  // with the popup's own. Direction and draw mode are shown as words and need it too; the sound
  // buttons show icons and do not.
  IngameUIController::Instance()->RefreshGemPassInfo();
  IngameUIController::Instance()->RefreshFreePointLabel();
  IngameUIController::Instance()->RefreshAllItem();
  UIVillage::Instance()->ChangeVillageLanguage();
  CheckLanguage();
  CheckDirection();
  CheckDraw();
}

void UIPopupConfig::CheckLanguage() {
  const LANGUAGE language = MessageManager::Language();
  Child<UILabel>("popup/Bg/Language/Label")->SetText(kLanguageNames[ToInt(language)]);
  // Stored as the system's language number, not as the LANGUAGE value, so whoever reads this key
  // has to convert it back. Open comes through here too and writes the key even when nothing has
  // changed.
  SecurePrefs::SetInt(MessageManager::kLanguageKey, ToInt(ToSystemLanguage(language)));
}

void UIPopupConfig::ToggleDraw() {
  // Writes through SetGameKind but reads _preGameKind, as CheckDraw does. The record is not saved
  // until the popup closes.
  PlayerRecord().SetGameKind(PlayerRecord()._preGameKind == GAME_KIND::ONE ? GAME_KIND::THREE : GAME_KIND::ONE);
  CheckDraw();
}

void UIPopupConfig::CheckDraw() {
  const bool drawsOne = PlayerRecord()._preGameKind == GAME_KIND::ONE;
  Child<UILabel>("popup/Bg/Draw/Label")->SetText(GameText(drawsOne ? "one_draw" : "three_draw"));
}

void UIPopupConfig::ToggleDirection() {
  ToggleStockSide();
  CheckDirection();
}

void UIPopupConfig::CheckDirection() { Child<UILabel>("popup/Bg/Direction/Label")->SetText(StockSideText()); }

// Offline, a notice is all that happens. With an account linked the sync popup opens; without one
// the player has to link an account first.
void UIPopupConfig::OnClickDataSync() {
  if (!GameManager::Instance()->IsNetworkConnected()) {
    ShowNotice("check_network");
  } else if (GameManager::Instance()->IsDataSyncPlatformUsed()) {
    OpenPopup<UIPopupDataSync>("ui_popup_datasync", Bind([this](int answer) {
                                 if (answer == UIPopupDataSync::kSwitchAccount) LinkAccount();
                               }));
  } else {
    LinkAccount();
  }
}

void UIPopupConfig::LinkAccount() {
  OpenPopup<UIPopupPlatform>("ui_popup_platform", Bind([this](int answer) {
                               // Goes back through OnClickDataSync instead of opening the sync
                               // popup directly, so the network and the new link are checked
                               // again. Any other answer ends the chain.
                               if (answer == UIPopupPlatform::kLinked) OnClickDataSync();
                             }));
}

void UIPopupConfig::OnClickDataPrivacyPolicy() { Push("ui_popup_dataprivacy")->PopThen(); }

void UIPopupConfig::OnClickClose() {
  _hold.Release();
  SavePlayerRecord();
  PopupClose();
}

}  // namespace km
