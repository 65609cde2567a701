#pragma once

#include <functional>
#include <optional>

namespace km {

/// Runs `cleanup` once, when the running engine ends, after all its nodes are destroyed.
void AtEngineEnd(std::function<void()> cleanup);

/// Static state that lives no longer than the engine, so that a relaunch inside one process starts afresh. The value is
/// made on first use.
template <class T>
class EngineLocal {
 public:
  constexpr EngineLocal() = default;

  T& operator*() {
    if (!_value) {
      _value.emplace();
      AtEngineEnd([this] { _value.reset(); });
    }
    return *_value;
  }
  T* operator->() { return &**this; }

 private:
  std::optional<T> _value;
};

}  // namespace km
