#pragma once

#include <cstdint>
#include <filesystem>

namespace km {

struct SoakOptions {
  std::uint64_t seed = 1;
  std::int64_t frames = 100'000;
  /// Prints every action and log line as it happens.
  bool trace = false;
  /// Where the screen is pictured at a fault; nowhere when empty.
  std::filesystem::path picture;
};

/// Plays the whole game at random, as one player over many launches, and prints what was reached. At the first fault it
/// prints the seed, the frame and the last actions, and gives false. A seed repeats its run exactly.
bool Soak(const SoakOptions& options);

}  // namespace km
