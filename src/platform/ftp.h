#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

namespace km {

struct FtpAccount {
  /// "ftp://host[:port]"; "ftpes://" insists on TLS after the greeting, and "ftps://" speaks it from the start.
  std::string host;
  std::string user, password;
  /// The authorities that the server's certificate is verified against; empty for the system's.
  std::string certificateFile;
};

struct FtpRequest {
  enum class Command { Retrieve, Store, Delete, Rename, MakeDirectory, ModifiedTime, Size, ListNames, ListDetails };

  Command command;
  std::string path;
  std::string newPath;  ///< Rename
  std::string body;     ///< Store
};

struct FtpResponse {
  /// Empty for a success.
  std::string error;
  /// The server's last status code; 0 when it gave none.
  int code = 0;
  std::string body;
  std::int64_t size = -1;
  std::int64_t modified = -1;  ///< Unix time
};

/// Runs one command in binary, passive mode on a connection of its own, and blocks until it has ended. Any thread may
/// call it while a `Platform` exists.
FtpResponse PerformFtp(const FtpAccount& account, const FtpRequest& request, std::stop_token stop = {});

}  // namespace km
