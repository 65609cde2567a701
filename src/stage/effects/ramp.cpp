/*
 * Spreads a change over several frames and turns its progress into whole numbers.
 */
#include "stage/effects/ramp.h"

#include "engine/math.h"
#include "engine/time.h"

namespace km {

Routine Ramp(float seconds, std::function<void(float)> apply, std::function<bool()> skip) {
  for (float t = 0; t < 1 && !(skip && skip()); t += Time::Delta() / seconds) {
    apply(t);
    co_await NextFrame{};
  }
  apply(1);
}

int CountAt(int from, int to, float progress) {
  // Subtracting as doubles avoids integer overflow. From 10 to 20 at 0.58 the reading is 15, as
  // the fraction is cut.
  return static_cast<int>(from + (static_cast<double>(to) - from) * Clamp01(progress));
}

}  // namespace km
