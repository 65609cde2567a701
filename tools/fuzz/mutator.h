#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/json.h"

namespace km::fuzz {

/// Spoils inputs at random. JSON mostly stays JSON and gets odd values, so that it reaches the code behind the parser.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : _random(seed) {}

  /// One of the inputs with at most so many changes.
  std::string Next(const std::vector<std::string>& inputs, int mostChanges);

 private:
  void ChangeValue(Json& root);
  Json OddValueLike(const Json& value);
  void ChangeBytes(std::string& bytes, const std::string& donor);

  /// 0 when `count` is.
  size_t Below(size_t count) { return count ? _random() % count : 0; }
  bool OneIn(size_t count) { return Below(count) == 0; }
  const auto& Pick(const auto& items) { return items[Below(std::size(items))]; }

  std::mt19937_64 _random;
};

}  // namespace km::fuzz
