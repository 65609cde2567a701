/*
 * Gives the time from the newest living ManualClock, or from the system when there is none. The
 * clocks register themselves in a shared list on construction and leave it on destruction. One
 * mutex guards both the list and the time in each clock, so a thread may move a clock while others
 * read it.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <vector>

namespace km {
namespace {

struct ManualClocks {
  std::mutex mutex;
  std::vector<ManualClock*> living;
};

ManualClocks& Manual() {
  static ManualClocks clocks;
  return clocks;
}

DateTime SystemUtcNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(DateTime::kUnixEpochTicks + sinceEpoch.count());
}

DateTime SystemLocalNow() {
  const DateTime utc = SystemUtcNow();
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is the one in force at that moment, daylight saving included: at UTC+9 it is 32400
  // seconds.
  return utc.AddTicks(local.tm_gmtoff * kTicksPerSecond);
}

}  // namespace

DateTime Clock::LocalNow() {
  const std::lock_guard lock(Manual().mutex);
  return Manual().living.empty() ? SystemLocalNow() : Manual().living.back()->_localNow;
}

DateTime Clock::UtcNow() {
  const std::lock_guard lock(Manual().mutex);
  if (Manual().living.empty()) return SystemUtcNow();
  const ManualClock& clock = *Manual().living.back();
  // With an offset of 9 hours, a local time of 09:00 gives 00:00 UTC.
  return clock._localNow - clock._utcOffset;
}

ManualClock::ManualClock(DateTime localNow, TimeSpan utcOffset) : _localNow(localNow), _utcOffset(utcOffset) {
  const std::lock_guard lock(Manual().mutex);
  Manual().living.push_back(this);
}

ManualClock::~ManualClock() {
  const std::lock_guard lock(Manual().mutex);
  // Removal is by address, so clocks may end in any order; the newest of those left takes over.
  std::erase(Manual().living, this);
}

void ManualClock::Set(DateTime localNow) {
  const std::lock_guard lock(Manual().mutex);
  _localNow = localNow;
}

void ManualClock::Advance(TimeSpan span) {
  const std::lock_guard lock(Manual().mutex);
  _localNow = _localNow + span;
}

}  // namespace km
