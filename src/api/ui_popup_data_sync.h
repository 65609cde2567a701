#pragma once

#include <optional>
#include <string>

#include "core/game_types.h"
#include "core/record/player_data.h"
#include "core/ui/ui_popup_base.h"

namespace km {

/// Shows the device's progress beside the server's, and copies one over the other ("ui_popup_datasync"). It answers
/// Cancel, or Ok with `kSwitchAccount`.
class UIPopupDataSync : public UIPopupBase {
 public:
  static constexpr int kSwitchAccount = -1;

  /// Takes the linked account from the player record and starts the download. Call it right after the push.
  void Open();

  void OnClickSave();
  void OnClickLoad();
  void OnClickSwitchPlatform() { CloseWith(kSwitchAccount); }
  void OnCLickClose() { OnPopupCancel(); }

  /// The server's record as last downloaded or uploaded; none before that, or when the server holds none.
  const std::optional<CPlayerData>& ServerRecord() const { return serverUserInfo; }

  /// "Name (number)"; empty for a value that is no age.
  static std::string GetAgeName(AGE_KIND age);

 private:
  void RefreshData();
  void RefreshButton(std::string_view path, bool isUsable);
  void API_DownloadUserData();
  void ReportFailedDownload();
  void Upload();
  void LoadToDevice();

  PLATFORM_KIND _platformType = PLATFORM_KIND::NONE;
  std::string _platformUserID;
  /// A download or an upload has succeeded, so `serverUserInfo` is what the server holds.
  bool is_download = false;
  std::optional<CPlayerData> serverUserInfo;
};

}  // namespace km
