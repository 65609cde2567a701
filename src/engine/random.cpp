/*
 * Draws numbers from a 64-bit state that advances with each draw; the static functions share one
 * stream, which runs from seed 0 until Seed replaces it.
 */
#include "engine/random.h"

namespace km {
namespace {

RandomStream gameStream;

}  // namespace

/// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span from -2000000000 to 2000000000 overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so the fraction stays below 1.
  return min + (max - min) * (static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits));
}

void Random::Seed(std::uint64_t seed) { gameStream = RandomStream(seed); }
int Random::Range(int min, int max) { return gameStream.Range(min, max); }
float Random::Range(float min, float max) { return gameStream.Range(min, max); }

}  // namespace km
