#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/settings.h"

namespace km {

/// The local stand-in for the API server, the configuration database and the bundle server. It serves HTTP on the
/// loopback interface, on threads of its own, for as long as it lives.
class Backend {
 public:
  /// Keeps "backend.db" in `folder` and reads the "Config" node from "config.json" there, laid over the defaults, at
  /// every request. The bundles come from "Bundles" in `assets` and the keys from `settings`. Port 0 takes a free
  /// one. Throws std::runtime_error when it cannot start.
  Backend(const std::filesystem::path& folder, const std::filesystem::path& assets, const Settings& settings,
          int port = 0);
  ~Backend();

  /// Starts a backend in "backend" below the data folder and writes its addresses into the empty ones of `settings`.
  /// Gives none when no address is empty.
  static std::unique_ptr<Backend> Serve(const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                                        Settings& settings);

  int Port() const;
  std::string ApiUrl() const;
  std::string ConfigUrl() const;
  std::string BundleUrl() const;

 private:
  struct Server;
  std::unique_ptr<Server> _server;
};

}  // namespace km
