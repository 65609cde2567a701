#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/data_folder.h"
#include "base/settings.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "widgets/ui_toolkit.h"

namespace km {

class Backend;

struct LaunchOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path assets;
  /// In pixels; zero for a size that fits the display.
  glm::ivec2 window{0};
  bool headless = false;
  std::uint64_t seed = 0;
  /// Changes the settings for this run only.
  std::function<void(Settings&)> adjustSettings;
};

/// One run of the game: its data folder, the local backend, the platform and the engine, wired together.
class Application {
 public:
  /// Throws std::runtime_error, with a message for the user, when the game cannot start. The first frame loads "Init".
  explicit Application(const LaunchOptions& options);
  ~Application();

  Engine& GetEngine() { return _engine; }

 private:
  // Each needs those before it.
  DataFolder _folder;
  Settings _settings;
  std::unique_ptr<Backend> _backend;
  Platform _platform;
  Engine _engine;
  UIToolkit _toolkit;
};

}  // namespace km
