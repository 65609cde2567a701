/*
 * Wraps PerformFtp into one method per file operation. Each remote operation builds an FtpRequest
 * and goes through Perform, which checks the names, runs the command and stores the result in
 * IsError, exception and ResponseCode. The next operation overwrites that state, so it has to be
 * read before another call on the same client. File contents pass through memory as a whole, and
 * the local file is read or written outside the transfer.
 */
#include "gameserver/backup/ftp_client.h"

#include <algorithm>

#include "base/date_time.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace km {
namespace {

using enum FtpRequest::Command;

/// A line break would end the FTP command and start another.
bool IsSafeName(std::string_view name) {
  // Taking the character as unsigned matters: where char is signed, the bytes of a UTF-8 name are
  // negative and would count as control characters.
  const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7f; };
  // Two dots are refused anywhere, so "a..b" fails as well as "../a".
  return name.find("..") == name.npos && std::ranges::none_of(name, isControl);
}

}  // namespace

FtpClient::FtpClient(FtpAccount account) : _account(std::move(account)) {
  if (_account.host.find("://") == std::string::npos) _account.host.insert(0, "ftp://");
}

// An empty text means success. The result lets callers record a failure and return false in one
// expression.
bool FtpClient::SetOutcome(std::string failure) {
  IsError = !failure.empty();
  exception = std::move(failure);
  Log::Info("Error = {}, Ex : {}", IsError ? "True" : "False", exception);
  return !IsError;
}

std::optional<FtpResponse> FtpClient::Perform(const FtpRequest& request) {
  // The error is filled in beforehand and replaced only when both names pass, so a refused name
  // takes the same path as a failed transfer. An unused newPath is empty and passes.
  FtpResponse response{.error = "the remote name is not allowed"};
  if (IsSafeName(request.path) && IsSafeName(request.newPath)) response = PerformFtp(_account, request, stop);
  ResponseCode = response.code;
  if (request.command == Retrieve || request.command == MakeDirectory || request.command == Size) {
    Log::Info("Length : {} / Code : {} / Desc : {}", response.size, response.code, response.error);
  }
  return SetOutcome(response.error) ? std::optional(std::move(response)) : std::nullopt;
}

bool FtpClient::Download(const std::string& remoteFile, const std::filesystem::path& localFile) {
  const std::optional<std::string> bytes = DownloadBytes(remoteFile);
  // The transfer has already set a success, so a failed write must replace it. When the transfer
  // fails, the local file is not touched.
  return bytes && (WriteFile(localFile, *bytes) || SetOutcome("the local file cannot be written"));
}

std::optional<std::string> FtpClient::DownloadBytes(const std::string& remoteFile) {
  std::optional<FtpResponse> response = Perform({Retrieve, remoteFile});
  return response ? std::optional(std::move(response->body)) : std::nullopt;
}

bool FtpClient::Upload(const std::string& remoteFile, const std::filesystem::path& localFile) {
  std::optional<std::string> bytes = ReadFile(localFile);
  // An unreadable local file ends here without a request, so ResponseCode still holds the value of
  // the operation before.
  return bytes ? UploadBytes(remoteFile, std::move(*bytes)) : SetOutcome("the local file cannot be read");
}

bool FtpClient::UploadBytes(const std::string& remoteFile, std::string bytes) {
  return Perform({.command = Store, .path = remoteFile, .body = std::move(bytes)}).has_value();
}

bool FtpClient::Delete(const std::string& remoteFile) {
  // Written in full because inside the class the bare name Delete means this method; the same goes
  // for Rename.
  return Perform({FtpRequest::Command::Delete, remoteFile}).has_value();
}

bool FtpClient::Rename(const std::string& remoteFile, const std::string& newName) {
  // The new name is relative to the file's own folder.
  const std::string folder = newName.starts_with('/') ? "" : remoteFile.substr(0, remoteFile.rfind('/') + 1);
  // Renaming "/a/b.txt" to "c.txt" gives "/a/c.txt". For a file without a slash, rfind gives npos,
  // which plus 1 wraps to 0 and leaves the folder empty.
  return Perform({FtpRequest::Command::Rename, remoteFile, folder + newName}).has_value();
}

bool FtpClient::CreateDirectory(const std::string& remoteDirectory) {
  return Perform({MakeDirectory, remoteDirectory}).has_value();
}

std::int64_t FtpClient::GetFileModifiedDateTime(const std::string& remoteFile) {
  const std::optional<FtpResponse> response = Perform({ModifiedTime, remoteFile});
  return response ? DateTime::FromUnixSeconds(response->modified).Ticks() : -1;
}

std::int64_t FtpClient::GetFileSize(const std::string& remoteFile) {
  const std::optional<FtpResponse> response = Perform({Size, remoteFile});
  return response ? response->size : -1;
}

std::optional<FtpClient::Lines> FtpClient::DirectoryListSimple(const std::string& remoteDirectory) {
  return List(ListNames, remoteDirectory);
}

std::optional<FtpClient::Lines> FtpClient::DirectoryListDetailed(const std::string& remoteDirectory) {
  return List(ListDetails, remoteDirectory);
}

std::optional<FtpClient::Lines> FtpClient::List(FtpRequest::Command command, const std::string& remoteDirectory) {
  const std::optional<FtpResponse> response = Perform({command, remoteDirectory});
  // A failed request gives no value, whereas an empty folder gives an empty list.
  if (!response) return {};
  std::string text = ReplaceAll(response->body, "\r", "");
  while (!text.empty() && IsSpace(text.back())) text.pop_back();
  // "a\r\nb\r\n" has become "a\nb" by now; without the trimming, the last line break would add an
  // empty entry.
  return text.empty() ? Lines() : Split(text, '\n');
}

}  // namespace km
