#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace km {
namespace {

struct LogState {
  std::recursive_mutex mutex;
  std::vector<Log::Subscription*> subscriptions;
  LogLevel consoleLevel = LogLevel::Warning;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

Log::Subscription::Subscription(Listener listener) : _listener(std::move(listener)) {
  const std::lock_guard lock(State().mutex);
  State().subscriptions.push_back(this);
}

Log::Subscription::~Subscription() {
  const std::lock_guard lock(State().mutex);
  std::erase(State().subscriptions, this);
}

void Log::Write(LogLevel level, std::string_view line) {
  const std::lock_guard lock(State().mutex);
  if (level >= State().consoleLevel) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  for (const Subscription* subscription : State().subscriptions) subscription->_listener(level, line);
}

void Log::SetConsoleLevel(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

}  // namespace km
