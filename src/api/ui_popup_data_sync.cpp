#include "api/ui_popup_data_sync.h"

#include "api/network_manager.h"
#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/data/localized_labels.h"
#include "core/game_manager.h"
#include "core/message_popup_manager.h"
#include "core/ui/button_color.h"
#include "core/ui/notices.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "stage/stage_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupDataSync>("UIPopupDataSync")
                       .Handler("OnClickSave", &UIPopupDataSync::OnClickSave)
                       .Handler("OnClickLoad", &UIPopupDataSync::OnClickLoad)
                       .Handler("OnClickSwitchPlatform", &UIPopupDataSync::OnClickSwitchPlatform)
                       .Handler("OnCLickClose", &UIPopupDataSync::OnCLickClose);

constexpr const char* kAgeTextIds[kAgeCount] = {
    "stone_age",     "middle_age",   "industrial_age", "relaxation_age", "halloween_age", "global_age",
    "christmas_age", "space_age",    "japan_theme",    "ice_age",        "usa_theme",     "china_theme",
    "turkey_theme",  "france_theme", "thailand_theme", "spain_theme",    "russia_theme"};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.75f, 0.75f, 0.75f, 0.6f};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kButtonBlue{0.121f, 0.6f, 0.823f, 1};

struct AccountLook {
  PLATFORM_KIND kind;
  const char* icon;
  Color color;
};

constexpr AccountLook kAccountLooks[] = {
    {PLATFORM_KIND::FACEBOOK, "Facebook", kButtonBlue},
    {PLATFORM_KIND::GoogleGames, "icon_google", kButtonBlue},
    {PLATFORM_KIND::GameCenter, "iOS_leaderboard", kButtonBlue},
    {PLATFORM_KIND::AppleLogin, "icon_apple_black", kBlack},
};

void FillColumn(const Node& column, const std::string& age, const std::string& level, int points,
                const std::string& streak) {
  column.Child<UILabel>("Age")->SetText(age);
  column.Child<UILabel>("Level")->SetText(level);
  column.Child<UILabel>("InBack/Point")->SetText(Format("{0:N0}", points));
  column.Child<UILabel>("InBack/Winninstreak")->SetText(streak);
}

void ShowProgress(const Node& column, const PlayerState& record) {
  FillColumn(column, UIPopupDataSync::GetAgeName(record._ageKind),
             Format("[FAFE02]{0}[-][898C29]/9[-]", std::max(record._ageLevel, 0) + 1), record._ageLevelAddedPoint,
             Format(GameText("wins_in_a_row"), record._winningStreakPoint));
}

/// Shows the loading overlay until the transfer that gets the returned callback has ended.
template <class Callback>
auto UnderOverlay(Callback callback) {
  GameManager::Instance()->OnLoading();
  return [callback](const ApiResult& result, const auto& reply) {
    GameManager::Instance()->OffLoading();
    callback(result, reply);
  };
}

}  // namespace

std::string UIPopupDataSync::GetAgeName(AGE_KIND age) {
  const int index = ToInt(age);
  return index >= 0 && index < kAgeCount ? Format("{0} ({1})", GameText(kAgeTextIds[index]), index + 1) : "";
}

void UIPopupDataSync::Open() {
  _platformType = PlayerRecord()._syncPlatform;
  _platformUserID = PlayerRecord()._syncID;
  RefreshData();
  API_DownloadUserData();
}

void UIPopupDataSync::RefreshData() {
  ShowProgress(*Child("popup/Bg/Device"), PlayerRecord());
  if (serverUserInfo) {
    ShowProgress(*Child("popup/Bg/Server"), *serverUserInfo);
  } else {
    // Until the server has answered, "no data" would invite saving over a backup that may well exist.
    FillColumn(*Child("popup/Bg/Server"), is_download ? GameText("no_data") : "?", "0", 0, "0");
  }
  Child<UILabel>("popup/Bg/Id")->SetText(_platformUserID.empty() ? "" : Format("ID : {0}", _platformUserID));
  RefreshButton("popup/Bg/ServerSave", !_platformUserID.empty());
  RefreshButton("popup/Bg/DeviceSave", serverUserInfo.has_value());
}

void UIPopupDataSync::RefreshButton(std::string_view path, bool isUsable) {
  const Node& button = *Child(path);
  UISprite& icon = *button.Child<UISprite>("Sprite");
  for (const AccountLook& look : kAccountLooks) {
    if (look.kind != _platformType) continue;
    icon.SetSprite(look.icon);
    button.Get<UISprite>()->SetColor(look.color);
  }
  button.Get<BRMButtonColor>()->SetCurrentDefaultColor();
  icon.SetNaturalSize();
  button.Child<UILabel>("Label")->SetColor(isUsable ? kWhite : kGrey);
  button.Get<BoxCollider>()->SetEnabled(isUsable);
}

void UIPopupDataSync::API_DownloadUserData() {
  if (_platformType == PLATFORM_KIND::NONE || _platformUserID.empty()) {
    ShowNotice("fail_connect_server", Bind([this] { OnPopupCancel(); }));
    return;
  }
  const auto onDownloaded = Bind([this](const ApiResult& result, const std::optional<CPlayerData>& record) {
    Log::Info("{}", Format("Download : {0}", result.success));
    if (!result.success) {
      ReportFailedDownload();
      return;
    }
    is_download = true;
    serverUserInfo = record;
    RefreshData();
  });
  NetworkManager::Instance()->UserInfoDownload(_platformUserID, UnderOverlay(onDownloaded));
}

void UIPopupDataSync::ReportFailedDownload() {
  const auto closeOnOk = [this](bool ok) {
    if (ok) OnPopupCancel();
  };
  // The text is no question, so Yes and No would not fit it.
  const UIPopupBase& notice = *AskQuestion("fail_connect_server", Bind(closeOnOk));
  notice.Child<ReplaceWordForLanguage>("popup/btn_ok/Label")->SetFindKey("ok");
  notice.Child<ReplaceWordForLanguage>("popup/btn_cancel/Label")->SetFindKey("cancel");
}

void UIPopupDataSync::OnClickSave() {
  AskQuestion("save_to_server_continue", Bind([this](bool ok) {
                if (ok) Upload();
              }));
}

void UIPopupDataSync::Upload() {
  const CPlayerData record(PlayerRecord());
  const auto onUploaded = Bind([this, record](const ApiResult& result, const std::optional<BaseNotify>&) {
    Log::Info("{}", Format("Upload : {0}", result.success));
    if (!result.success) {
      ShowNotice("fail_connect_server", Bind([this] { OnPopupCancel(); }));
      return;
    }
    is_download = true;
    serverUserInfo = record;
    RefreshData();
    ShowNotice("sync_complete");
  });
  NetworkManager::Instance()->UseInfoUpload(_platformUserID, record, UnderOverlay(onUploaded));
}

void UIPopupDataSync::OnClickLoad() {
  if (!is_download || !serverUserInfo) return;
  AskQuestion("download_to_device_continue", Bind([this](bool ok) {
                if (ok) LoadToDevice();
              }));
}

void UIPopupDataSync::LoadToDevice() {
  StageManager::StopForReplacedRecord();
  GameManager::Instance()->SetServer2Local(*serverUserInfo);
  SavePlayerRecord();
  RefreshData();
  ShowNotice("sync_complete", [] {
    MessagePopupManager::Instance()->AllClearCloseFunc();
    GameManager::Instance()->LoadLevel("Stage");
  });
}

}  // namespace km
