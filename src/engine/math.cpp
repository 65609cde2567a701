/*
 * Builds and blends rotations and works out spring motion.
 */
#include "engine/math.h"

#include <cmath>

namespace km {

Quat Euler(float x, float y, float z) {
  const auto about = [](float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); };
  // The rightmost factor acts first: z, then x, then y.
  return about(y, {0, 1, 0}) * about(x, {1, 0, 0}) * about(z, {0, 0, 1});
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float SpringFactor(float strength, float seconds) {
  // Strength 10 over 0.02 s makes 20 steps that each keep 0.99, so about 0.18 of the way is
  // covered.
  const float steps = std::nearbyint(Clamp01(seconds) * 1000);
  return 1 - std::pow(1 - Clamp01(strength * 0.001f), steps);
}

}  // namespace km
