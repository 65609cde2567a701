#pragma once

#include <cstdint>

namespace km {

/// The frame clock, in seconds. It advances once a frame.
class Time {
 public:
  /// The last frame's length times the time scale.
  static float Delta();
  /// `Delta` averaged over the last few frames, for motion that must not stutter. 0 while the scale is 0.
  static float SmoothDelta();
  static float UnscaledDelta();
  /// Scaled time since launch.
  static float Now();
  static float UnscaledNow();
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Engine;
  static void Advance(float seconds);
};

}  // namespace km
