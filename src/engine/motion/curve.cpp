/*
 * Turns a time into a value. Evaluate shapes progress from 0 to 1, deriving most out and in-out
 * eases from their in form. A Curve finds the two keys around the time and blends them with its
 * ease; for Smooth it adds the slopes at both keys, which makes the stretch a cubic spline.
 */
#include "engine/motion/curve.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/scene/element.h"

namespace km {
namespace {

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }

// Dips below 0 before it rises: at t = 0.5 it gives about -0.088.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three hops, each a quarter as high as the one before.
float Bounce(float t) {
  // In these units the fall is 1 wide and the hops 1, 0.5 and 0.25, together 2.75. Each piece
  // meets the next at value 1.
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  if (x < 1) return x * x;
  if (x < 2) return hop(1.5f, 1.f / 4);
  return x < 2.5f ? hop(2.25f, 1.f / 16) : hop(2.625f, 1.f / 64);
}

// The in form turned half a circle: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Out(Ease in, float t) { return 1 - Evaluate(in, 1 - t); }

float InOut(Ease in, float t) { return t < 0.5f ? Evaluate(in, 2 * t) / 2 : 1 - Evaluate(in, 2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  // Makes both ends exact for each ease, and it is what lets Step reach 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InQuad:     return t * t;
    case Ease::OutQuad:    return Out(Ease::InQuad, t);
    case Ease::InOutQuad:  return InOut(Ease::InQuad, t);
    case Ease::InCubic:    return t * t * t;
    case Ease::OutCubic:   return Out(Ease::InCubic, t);
    case Ease::InOutCubic: return InOut(Ease::InCubic, t);
    case Ease::InQuart:    return t * t * t * t;
    case Ease::OutQuart:   return Out(Ease::InQuart, t);
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Ease::InSine, t);
    case Ease::InOutSine:  return InOut(Ease::InSine, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Ease::InBack, t);
    case Ease::OutBounce:  return Bounce(t);
    case Ease::Step:       return 0;
    case Ease::Smooth:     return t * t * (3 - 2 * t);
  }
  // clang-format on
  return t;
}

Curve Curve::Read(const Element& element, std::string_view attribute, Ease fallback) {
  // The position of a name in this list becomes the Ease value, so both must keep the same order.
  const int ease = element.Choice(
      "ease",
      {"linear", "in-quad", "out-quad", "in-out-quad", "in-cubic", "out-cubic", "in-out-cubic", "in-quart", "out-quart",
       "in-sine", "out-sine", "in-out-sine", "in-back", "out-back", "out-bounce", "step", "smooth"},
      static_cast<int>(fallback));
  std::vector<Key> keys;
  for (const std::string& word : element.Words(attribute)) {
    Key key{};
    // Equal times are allowed and make a jump. A bad word is reported and left out; the rest still
    // count.
    if (std::sscanf(word.c_str(), "%f:%f", &key.time, &key.value) == 2 &&
        (keys.empty() || key.time >= keys.back().time)) {
      keys.push_back(key);
    } else {
      element.Report("\"" + word + "\" is not a key in rising order");
    }
  }
  return {std::move(keys), static_cast<Ease>(ease)};
}

float Curve::operator()(float time) const {
  if (_keys.empty()) return Evaluate(_ease, time);
  // Finds the first key later than `time`, so of keys at the same time the last one counts: "0:0
  // 1:5 1:9" gives 9 at time 1. It also keeps `span` above zero.
  const size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
  if (next == 0) return _keys.front().value;
  if (next == _keys.size()) return _keys.back().value;

  const Key &from = _keys[next - 1], &to = _keys[next];
  const float span = to.time - from.time, t = (time - from.time) / span;
  const float value = from.value + (to.value - from.value) * Evaluate(_ease, t);
  if (_ease != Ease::Smooth) return value;
  // The eased value is flat at both keys. This term is 0 there and only bends the stretch to the
  // wanted slopes.
  return value + span * t * (1 - t) * (Slope(next - 1) * (1 - t) - Slope(next) * t);
}

/// Flat at the ends and at every turning point, so that the spline never overshoots a key.
float Curve::Slope(size_t key) const {
  if (key == 0 || key + 1 == _keys.size()) return 0;
  const Key &before = _keys[key - 1], &here = _keys[key], &after = _keys[key + 1];
  // Keys at the same time would divide by zero below.
  if (before.time == here.time || here.time == after.time) return 0;
  const float in = (here.value - before.value) / (here.time - before.time);
  const float out = (after.value - here.value) / (after.time - here.time);
  // The harmonic mean stays near the gentler side: slopes 1 and 3 give 1.5.
  return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace km
