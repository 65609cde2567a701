#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ftp.h"

namespace km {

/// A small, blocking FTP client. No operation throws: each leaves its outcome in the error state. A remote name with a
/// control character or ".." is refused without asking the server.
class FtpClient {
 public:
  using Lines = std::vector<std::string>;

  /// A host without a scheme gets "ftp://".
  explicit FtpClient(FtpAccount account);

  bool Download(const std::string& remoteFile, const std::filesystem::path& localFile);
  std::optional<std::string> DownloadBytes(const std::string& remoteFile);
  bool Upload(const std::string& remoteFile, const std::filesystem::path& localFile);
  bool UploadBytes(const std::string& remoteFile, std::string bytes);
  bool Delete(const std::string& remoteFile);
  bool Rename(const std::string& remoteFile, const std::string& newName);
  bool CreateDirectory(const std::string& remoteDirectory);
  /// In ticks. These two give -1 on failure.
  std::int64_t GetFileModifiedDateTime(const std::string& remoteFile);
  std::int64_t GetFileSize(const std::string& remoteFile);
  std::optional<Lines> DirectoryListSimple(const std::string& remoteDirectory);
  std::optional<Lines> DirectoryListDetailed(const std::string& remoteDirectory);

  /// Sets the error state, and gives whether that is a success.
  bool SetOutcome(std::string failure);

  bool IsError = false;
  /// Why the last operation failed.
  std::string exception;
  /// The server's last status code; 0 when it gave none.
  int ResponseCode = 0;
  /// Ends a running operation early, as a failure.
  std::stop_token stop;

 private:
  std::optional<FtpResponse> Perform(const FtpRequest& request);
  std::optional<Lines> List(FtpRequest::Command command, const std::string& remoteDirectory);

  FtpAccount _account;
};

}  // namespace km
