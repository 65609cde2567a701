#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/ref.h"

namespace km {

class Component;
struct RunningRoutine;

/// What a routine can wait for, besides a named `Routine` or `RoutineHandle`.
struct NextFrame {};
/// After this frame is drawn.
struct EndOfFrame {};
/// Scaled time; at least until the next frame.
struct Seconds {
  float value;
};
struct RealSeconds {
  float value;
};

/// Names a started routine. Empty, and harmless to stop, once that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine* routine);

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  Ref<RunningRoutine> _routine;
};

/// Behaviour that spans frames, written as a coroutine and started with `Component::StartRoutine`.
///
/// g++ 12 destroys some temporaries of a `co_await` expression twice and miscompiles one inside a condition. So an
/// await yields nothing and takes only the trivial waits above and named routines:
///
///     Routine flight = FlyProc(target);
///     co_await flight;
///
/// A coroutine takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    enum class Wait { Frame, FrameEnd, Scaled, Unscaled, Child, Other };

    Wait wait = Wait::Frame;
    float seconds = 0;
    Frame child, parent;
    RoutineHandle other;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return Await(Wait::Frame); }
    std::suspend_always await_transform(EndOfFrame) { return Await(Wait::FrameEnd); }
    std::suspend_always await_transform(Seconds time) { return Await(Wait::Scaled, time.value); }
    std::suspend_always await_transform(RealSeconds time) { return Await(Wait::Unscaled, time.value); }
    /// Runs `routine` as a part of this one: its first step at once, and this one goes on as soon as it ends.
    std::suspend_always await_transform(Routine& routine) {
      child = routine._frame;
      return Await(Wait::Child);
    }
    /// Waits for a routine that was started on its own.
    std::suspend_always await_transform(RoutineHandle& handle) {
      other = handle;
      return Await(Wait::Other);
    }

   private:
    std::suspend_always Await(Wait kind, float time = 0) {
      wait = kind;
      seconds = time;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(Frame frame) : _frame(frame) {}
  Frame _frame;
};

/// Advances the started routines; the frame loop's and `Component`'s business.
namespace routines {
RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
void RunFrame();
void RunEndOfFrame();
}  // namespace routines

}  // namespace km
