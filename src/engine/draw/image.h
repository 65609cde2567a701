#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace km {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), rows from the top.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;

  Image() = default;
  Image(int columns, int rows) : width(columns), height(rows), pixels(size_t{4} * columns * rows) {}

  /// Empty when the file is missing or no picture.
  static Image Load(const std::filesystem::path& file);
  std::string EncodePng() const;

  bool IsEmpty() const { return pixels.empty(); }
  std::uint8_t* At(int x, int y) { return &pixels[(size_t{1} * y * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(size_t{1} * y * width + x) * 4]; }
};

}  // namespace km
