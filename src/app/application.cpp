#include "app/application.h"

#include <fmt/format.h>

#include "backend/backend.h"
#include "engine/scene/scenes.h"

namespace km {
namespace {

constexpr Vec2 kPlainScreen{720, 1280};
constexpr Vec2 kNotchedScreen{720, 1560};

/// Looks at the assets first, so that a wrong path leaves no data folder behind.
std::filesystem::path DataFolderFor(const LaunchOptions& options) {
  if (!std::filesystem::exists(options.assets / "Scenes/Init.xml")) {
    throw std::runtime_error(fmt::format("{} does not hold the game's assets", options.assets.string()));
  }
  return options.dataFolder;
}

Settings LoadSettings(const LaunchOptions& options) {
  Settings settings = Settings::Load(options.dataFolder);
  if (options.adjustSettings) options.adjustSettings(settings);
  return settings;
}

}  // namespace

Application::Application(const LaunchOptions& options)
    : _folder(DataFolderFor(options)),
      _settings(LoadSettings(options)),
      _backend(Backend::Serve(_folder.Path(), options.assets, _settings)),
      _platform(_folder.Path(), _settings),
      _engine({.assets = options.assets,
               .screen = _settings.notch ? kNotchedScreen : kPlainScreen,
               .window = options.window,
               .headless = options.headless,
               .seed = options.seed,
               .title = "Kestrelmoor",
               .icon = "Texture/Icon"}),
      _toolkit(_engine) {
  _engine.AddPoller([this] { _platform.Poll(); });
  Scenes::Load("Init");
}

Application::~Application() = default;

}  // namespace km
