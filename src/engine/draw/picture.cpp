#include "engine/draw/picture.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene/element.h"

namespace km {
namespace {

/// Hundredths of a pixel for each unit.
constexpr int kDensities[] = {60, 100, 150};

Vec4 FourNumbers(const nlohmann::json& list) {
  return {list.at(0).get<float>(), list.at(1).get<float>(), list.at(2).get<float>(), list.at(3).get<float>()};
}

std::string FileOf(const std::filesystem::path& stem, int density) {
  return fmt::format("{}@{}.png", stem.string(), density);
}

}  // namespace

// `name` is declared before `_stem`, so it is taken from the path before that is moved away.
Picture::Picture(std::filesystem::path stem, std::string_view description)
    : name(stem.filename().string()), _stem(std::move(stem)) {
  try {
    const auto json = nlohmann::json::parse(description);
    size = {json.at("size").at(0).get<float>(), json.at("size").at(1).get<float>()};
    if (!json.contains("sprites")) return;
    for (const auto& [spriteName, sprite] : json["sprites"].items()) {
      const Vec4 rect = FourNumbers(sprite.at("rect"));
      sprites[spriteName] = {
          {rect.x, rect.y}, {rect.z, rect.w}, sprite.contains("border") ? FourNumbers(sprite["border"]) : Vec4(0)};
    }
  } catch (const nlohmann::json::exception& error) {
    throw AssetError(fmt::format("{}.json: {}", _stem.string(), error.what()));
  }
}

Picture::Picture(Image pixels) : size(pixels.width, pixels.height), image(std::move(pixels)) {}

bool Picture::IsBuilt(const std::filesystem::path& stem) {
  std::error_code ignored;
  // The lowest density stands for all of them, and a failed lookup counts as not built.
  return std::filesystem::exists(FileOf(stem, kDensities[0]), ignored);
}

const Sprite* Picture::Find(std::string_view sprite) const {
  const auto found = sprites.find(sprite);
  return found == sprites.end() ? nullptr : &found->second;
}

int Picture::DensityFor(float pixelsPerUnit) const {
  if (_stem.empty()) return 0;
  for (const int density : kDensities) {
    // Takes the first density that suffices, with one hundredth of slack: 1.0 asks for 99 and gets
    // 100, 1.2 asks for 119 and gets 150. Beyond the last, as at 2.0, the largest has to do.
    if (static_cast<float>(density) >= pixelsPerUnit * 100 - 1) return density;
  }
  return *std::rbegin(kDensities);
}

Image Picture::ReadPixels(int density) const { return _stem.empty() ? image : Image::Load(FileOf(_stem, density)); }

}  // namespace km
