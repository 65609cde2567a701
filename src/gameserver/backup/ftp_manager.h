#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "core/record/player_data.h"
#include "core/singleton.h"
#include "gameserver/backup/ftp_client.h"

namespace km {

/// What a worker and the main loop share. The worker sets `is_complete` last; only then may the rest be read.
struct FtpUserResult {
  std::atomic<bool> is_complete = false;
  bool is_success = false;
  FtpClient ftpClient;
  /// The record to upload, or the one downloaded; none when the account has no backup.
  std::optional<CPlayerData> userInfo;
  std::string ftpPath;
};

/// Keeps the player record as one enciphered file for each account on an FTP server. Each transfer has a thread of its
/// own, and calls back once, on the main loop.
class FtpManager : public EngineSingleton<FtpManager> {
 public:
  using Callback = std::function<void(const FtpUserResult&)>;

  void FtpUseInfoUpload(const std::string& userId, CPlayerData record, Callback callback = {});
  void FtpUserInfoDownload(const std::string& userId, Callback callback = {});

 private:
  /// Uploads `record`, or without one downloads.
  Routine TransferProc(std::string userId, std::optional<CPlayerData> record, Callback callback);
};

}  // namespace km
