/*
 * Open passes an address to the launcher only if its scheme is accepted, and notes the time of a
 * successful launch, which TakeLaunch then uses up.
 */
#include "platform/links.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "engine/time.h"

namespace km {
namespace {

/// How long a program that a link started may take to take the screen, in seconds.
constexpr float kLaunchPatience = 10;

bool HasScheme(std::string_view url, std::string_view scheme) {
  const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
  return !hasControls && url.size() > scheme.size() && EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
}

}  // namespace

Links::Links() : launcher([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

bool Links::IsHttps(const std::string& url) { return HasScheme(url, "https://"); }

bool Links::Open(const std::string& url) {
  if (!IsHttps(url) && !HasScheme(url, "mailto:")) {
    Log::Warning("A link was not opened, because it is neither https nor mailto");
    return false;
  }
  if (launcher(url)) {
    _launchedAt = Time::UnscaledNow();
    return true;
  }
  Log::Warning("No program could open a link");
  return false;
}

bool Links::TakeLaunch() {
  // The time is cleared even when it is too old, so a second call gives false.
  const std::optional<float> launchedAt = std::exchange(_launchedAt, std::nullopt);
  return launchedAt && Time::UnscaledNow() - *launchedAt <= kLaunchPatience;
}

}  // namespace km
