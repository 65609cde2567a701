#include "gameserver/backup/ftp_manager.h"

#include <thread>

#include "base/crypto.h"
#include "base/text.h"
#include "core/game_manager.h"
#include "core/storage/crypt_util.h"
#include "platform/platform.h"

namespace km {
namespace {

constexpr int kFileUnavailable = 550;
constexpr size_t kPartNameLength = 12;

/// The account's file is the only copy, so the new one goes up beside it and takes its place whole: an upload cut
/// short leaves the old one. The part has a name of its own, because uploads do not wait for each other.
bool Upload(FtpUserResult& box, const std::string& key, const std::string& partPath) {
  FtpClient& client = box.ftpClient;
  if (!client.UploadBytes(partPath, CryptUtil::AesEncrypt(box.userInfo->ToJson(), key))) return false;
  if (client.Rename(partPath, box.ftpPath)) return true;
  const std::string failure = client.exception;
  client.Delete(partPath);
  return client.SetOutcome(failure);
}

bool Download(FtpUserResult& box, const std::string& key) {
  const std::optional<std::string> bytes = box.ftpClient.DownloadBytes(box.ftpPath);
  if (!bytes) return box.ftpClient.ResponseCode == kFileUnavailable;
  box.userInfo = CPlayerData::FromBackup(CryptUtil::AesDecrypt(*bytes, key));
  return true;
}

void Work(std::stop_token stop, FtpUserResult& box, const std::string& key, const std::string& partPath) {
  box.ftpClient.stop = std::move(stop);
  try {
    if (box.ftpPath.find('/') != std::string::npos) {
      box.ftpClient.SetOutcome("the user id is not allowed");
    } else {
      box.is_success = box.userInfo ? Upload(box, key, partPath) : Download(box, key);
    }
  } catch (const std::exception& error) {
    Log::Error("The backup failed: {}", error.what());
  }
  box.is_complete.store(true, std::memory_order_release);
}

}  // namespace

void FtpManager::FtpUseInfoUpload(const std::string& userId, CPlayerData record, Callback callback) {
  StartRoutine(TransferProc(userId, std::move(record), std::move(callback)));
}

void FtpManager::FtpUserInfoDownload(const std::string& userId, Callback callback) {
  StartRoutine(TransferProc(userId, std::nullopt, std::move(callback)));
}

Routine FtpManager::TransferProc(std::string userId, std::optional<CPlayerData> record, Callback callback) {
  const Settings::Backup& server = Platform::Get().settings.backup;
  FtpUserResult box{.ftpClient = FtpClient({server.host, server.account, server.password}),
                    .userInfo = std::move(record),
                    .ftpPath = ReplaceAll(userId, ":", "_") + "_userinfo.dat"};
  const std::string partPath = box.ftpPath + "." + crypto::RandomText(kPartNameLength) + ".part";
  // When the application ends, so does this routine, and that stops the transfer.
  std::jthread worker(Work, std::ref(box), GameManager::CryptDataKey(), partPath);
  do {
    co_await NextFrame{};
  } while (!box.is_complete.load(std::memory_order_acquire));
  worker.join();
  co_await NextFrame{};
  if (callback) callback(box);
}

}  // namespace km
