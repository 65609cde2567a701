#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "base/parse.h"
#include "base/text.h"
#include "engine/resources.h"

namespace {

constexpr int kUsageError = 2;

glm::ivec2 ParseWindowSize(const std::string& text) {
  constexpr int kShortestSide = 90;
  constexpr int kLongestSide = 8192;

  const std::vector<std::string> sides = km::Split(text, 'x');
  const auto side = [&](size_t index) {
    const int pixels = sides.size() == 2 ? km::TryParseInt(sides[index]).value_or(0) : 0;
    if (pixels >= kShortestSide && pixels <= kLongestSide) return pixels;
    throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size such as 405x720, with sides from {} to {}",
                                                     text, kShortestSide, kLongestSide));
  };
  return {side(0), side(1)};
}

int Run(int argc, char** argv) {
  km::LaunchOptions options;
  CLI::App command("Klondike patience whose points build a village through 17 ages.", "kestrelmoor");
  command.set_version_flag("--version", "Kestrelmoor " KESTRELMOOR_VERSION);
  command
      .add_option("--data-dir", options.dataFolder, "Where progress and settings are kept [~/.local/share/kestrelmoor]")
      ->type_name("DIR");
  command.add_option("--assets", options.assets, "The game's assets [beside the program]")->type_name("DIR");
  command
      .add_option_function<std::string>(
          "--size", [&](const std::string& size) { options.window = ParseWindowSize(size); },
          "The window, in pixels [to fit the display]")
      ->type_name("WxH");
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "kestrelmoor: {} (see --help)\n", error.what());
    return kUsageError;
  }

  if (options.dataFolder.empty()) options.dataFolder = km::DataFolder::DefaultPath();
  if (options.assets.empty()) options.assets = km::Resources::DefaultFolder();
  options.seed = std::random_device()();
  km::Application application(options);
  application.GetEngine().Run();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kestrelmoor: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
