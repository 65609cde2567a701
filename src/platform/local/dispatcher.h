#pragma once

#include <functional>
#include <vector>

namespace km {

/// Holds the answers of the local stand-ins until the next poll, so that they arrive as a real service's would.
class Dispatcher {
 public:
  /// An empty callback is skipped.
  template <class Callback, class... Args>
  void Post(Callback callback, Args... args) {
    if constexpr (requires { callback.target_type(); }) {
      if (!callback) return;
    }
    _waiting.emplace_back([callback = std::move(callback), ... args = std::move(args)] { callback(args...); });
  }

  /// What a callback posts waits for the next run.
  void Run() {
    _running.clear();
    _running.swap(_waiting);
    for (const auto& callback : _running) callback();
  }

 private:
  std::vector<std::function<void()>> _waiting;
  std::vector<std::function<void()>> _running;
};

}  // namespace km
