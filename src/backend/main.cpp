/*
 * Runs the backend as a program of its own until SIGINT or SIGTERM. The main thread blocks both
 * signals, starts the server, writes a settings file for the games and then sleeps in sigwait.
 * When a signal comes, the function returns normally, so the destructors stop the server before
 * the program ends.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "backend/backend.h"
#include "base/data_folder.h"
#include "base/files.h"

namespace {

constexpr int kDefaultPort = 8370;

/// Writes the settings that make a game use this backend, and tells where they are.
void Announce(const km::Backend& backend, km::Settings settings, const std::filesystem::path& folder) {
  // `settings` is a copy, so these addresses reach only the saved file. Its other values are those
  // that the backend itself was started with.
  settings.api.url = backend.ApiUrl();
  settings.configUrl = backend.ConfigUrl();
  settings.bundleUrl = backend.BundleUrl();
  settings.Save(folder);
  fmt::print("Serving {}\nCopy {} into the data folder of each game that is to use it.\n", settings.api.url,
             (folder / "settings.json").string());
  // Output to a pipe or file is buffered, and the program now waits for a signal; without this the
  // message would not appear until the end.
  std::fflush(stdout);
}

void ServeUntilStopped(const std::filesystem::path& dataDir, const std::filesystem::path& assets, int port) {
  // Blocked before the server's threads start, so that they inherit the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const km::DataFolder folder(dataDir);
  const km::Settings settings = km::Settings::Load(dataDir);
  const km::Backend backend(dataDir, assets, settings, port);
  Announce(backend, settings, dataDir / "for-games");
  int received = 0;
  // Takes the pending signal synchronously, so no handler is needed and the clean-up is not
  // confined to what a signal handler may call.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir = km::DataFolder::DefaultPath().string() + "-backend";
  std::string assets = km::ProgramAssetsFolder();
  int port = kDefaultPort;

  CLI::App options("Kestrelmoor's API, configuration and bundle server, on the loopback interface.");
  options.add_option("--data-dir", dataDir, "Holds settings.json, config.json and the database")->type_name("DIR");
  options.add_option("--assets", assets, "The game's assets")->type_name("DIR")->check(CLI::ExistingDirectory);
  options.add_option("--port", port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
  options.set_version_flag("--version", KESTRELMOOR_VERSION);
  // Returns from main by itself after "--help", "--version" or a wrong option.
  CLI11_PARSE(options, argc, argv);

  try {
    // A failed start, such as a port that is taken, arrives here as an exception and becomes exit
    // code 1.
    ServeUntilStopped(dataDir, assets, port);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kestrelmoor-backend: {}\n", error.what());
    return 1;
  }
}
