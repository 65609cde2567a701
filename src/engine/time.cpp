/*
 * Keeps one frame clock per EngineLocal, written by Advance and read by the getters. Frame lengths
 * are stored unscaled and scaled on reading, so SetScale affects Delta at once, but Now only from
 * the next Advance.
 */
#include "engine/time.h"

#include "engine/engine_local.h"

namespace km {
namespace {

/// The weight of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

struct FrameClock {
  float scale = 1, delta = 0, smoothDelta = 0;
  double now = 0, unscaledNow = 0;
  std::int64_t frame = 0;
};
EngineLocal<FrameClock> frameClock;

}  // namespace

float Time::Delta() { return frameClock->delta * frameClock->scale; }
float Time::SmoothDelta() { return frameClock->smoothDelta * frameClock->scale; }
float Time::UnscaledDelta() { return frameClock->delta; }
float Time::Now() { return static_cast<float>(frameClock->now); }
float Time::UnscaledNow() { return static_cast<float>(frameClock->unscaledNow); }
std::int64_t Time::Frame() { return frameClock->frame; }
float Time::Scale() { return frameClock->scale; }
void Time::SetScale(float scale) { frameClock->scale = scale; }

void Time::Advance(float seconds) {
  FrameClock& clock = *frameClock;
  clock.delta = seconds;
  // The first frame counts in full, so the average does not climb from 0. Later, 0.010 followed by
  // 0.020 gives 0.012.
  clock.smoothDelta += (seconds - clock.smoothDelta) * (clock.frame == 0 ? 1 : kSmoothing);
  clock.now += seconds * clock.scale;
  clock.unscaledNow += seconds;
  // Raised last, because the line for the average tells the first frame by 0.
  ++clock.frame;
}

}  // namespace km
