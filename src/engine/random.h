#pragma once

#include <cstdint>
#include <utility>

namespace km {

/// A small generator whose sequence depends on its seed alone.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t Next();
  /// From `min` up to but without `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  std::uint64_t _state;
};

/// The game's one source of random numbers, seeded by the engine.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  /// From `min` up to but without `max`; `min` when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float Value() { return Range(0.f, 1.f); }

  /// One entry of a list that is not empty.
  template <class List>
  static auto Pick(const List& list) {
    return list[Range(0, static_cast<int>(list.size()))];
  }
  /// The same, and the entry leaves the list.
  template <class List>
  static auto TakeFrom(List& list) {
    const auto place = list.begin() + Range(0, static_cast<int>(list.size()));
    auto entry = std::move(*place);
    list.erase(place);
    return entry;
  }

  template <class List>
  static void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }
};

}  // namespace km
