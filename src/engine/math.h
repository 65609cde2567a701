#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace km {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

/// Interface units in one world unit.
constexpr float kUnitsPerWorld = 640;

inline const Quat kNoRotation{1, 0, 0, 0};

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, 1};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle; `min` is its lower left corner.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  Rect Union(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
  Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  /// What a transform of space does to the plane z = 0, seen from the front.
  static Affine Of(const glm::mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }
  Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
  /// The upright bounds of a mapped rectangle.
  Rect operator()(const Rect& r) const {
    return Rect::Around((*this)(r.Center()), glm::abs(x) * r.Size().x + glm::abs(y) * r.Size().y);
  }
  Affine operator*(const Affine& first) const {
    return {x * first.x.x + y * first.x.y, x * first.y.x + y * first.y.y, (*this)(first.origin)};
  }
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Linear blends; t is clamped to 0..1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
template <int N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float t) {
  return from + (to - from) * Clamp01(t);
}
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// The rotation of Euler angles in degrees. y turns a card over; z turns it counter-clockwise in the plane.
Quat Euler(float x, float y, float z);
/// Spherical blend; t is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// The share of its way that a spring of this strength covers in `seconds` (at most 1): every millisecond it moves by
/// 0.001 x strength of what is left.
float SpringFactor(float strength, float seconds);
template <class T>
T SpringLerp(const T& from, const T& to, float strength, float seconds) {
  return Lerp(from, to, SpringFactor(strength, seconds));
}

}  // namespace km
