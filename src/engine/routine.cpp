#include "engine/routine.h"

#include "engine/engine_local.h"
#include "engine/scene/component.h"
#include "engine/time.h"

namespace km {

/// A started routine, with the chain of those that it runs as parts of itself.
struct RunningRoutine : Object {
  using Wait = Routine::promise_type::Wait;

  RunningRoutine(const Component& component, Routine routine)
      : owner(&component), root(std::move(routine)), leaf(root._frame) {}

  /// Resumes the innermost routine until the whole chain waits or has ended.
  void Step() {
    executing = true;
    std::exception_ptr failure;
    while (!ended) {
      leaf.resume();
      Routine::promise_type& promise = leaf.promise();
      if (leaf.done()) {
        failure = promise.failure;
        leaf = promise.parent;
        ended = ended || !leaf || failure;
      } else if (promise.wait == Wait::Child) {
        Enter(promise.child);
      } else if (promise.wait != Wait::Other || promise.other.IsRunning()) {
        break;
      }
    }
    executing = false;
    steppedInFrame = Time::Frame();
    if (ended) Stop();
    if (failure) std::rethrow_exception(failure);
  }

  void Enter(Routine::Frame child) {
    if (!child || child.done()) return;
    child.promise().parent = leaf;
    leaf = child;
  }

  /// The frames of a routine that is on the call stack must stay until it waits.
  void Stop() {
    ended = true;
    if (!executing) root = Routine({});
  }

  /// Counts this frame off the wait.
  bool IsDue() {
    if (ended || steppedInFrame == Time::Frame()) return false;
    Routine::promise_type& promise = leaf.promise();
    // Sums of frame times miss a round figure by a little, which must not cost a frame.
    constexpr float kSlack = 1e-4f;
    switch (promise.wait) {
      case Wait::Scaled:
        return (promise.seconds -= Time::Delta()) <= kSlack;
      case Wait::Unscaled:
        return (promise.seconds -= Time::UnscaledDelta()) <= kSlack;
      case Wait::Other:
        return !promise.other.IsRunning();
      default:
        return promise.wait == Wait::Frame;
    }
  }

  bool AwaitsFrameEnd() const { return !ended && leaf.promise().wait == Wait::FrameEnd; }

  const Component* owner;
  Routine root;
  Routine::Frame leaf;
  std::int64_t steppedInFrame = 0;
  bool executing = false, ended = false;
};

RoutineHandle::RoutineHandle(RunningRoutine* routine) : _routine(routine) {}

bool RoutineHandle::IsRunning() const { return _routine && !_routine->ended; }

void RoutineHandle::Stop() {
  if (_routine) _routine->Stop();
}

namespace routines {
namespace {

EngineLocal<std::vector<std::unique_ptr<RunningRoutine>>> running;

}  // namespace

RoutineHandle Start(Component& owner, Routine routine) {
  if (!owner.GetNode().IsActive()) return {};
  RunningRoutine* started = running->emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
  started->Step();
  return RoutineHandle(started);
}

// These loops go by index because a step may start further routines.

void StopAll(const Component& owner) {
  for (size_t i = 0; i < running->size(); ++i) {
    if ((*running)[i]->owner == &owner) (*running)[i]->Stop();
  }
}

void RunFrame() {
  for (size_t i = 0; i < running->size(); ++i) {
    if ((*running)[i]->IsDue()) (*running)[i]->Step();
  }
}

void RunEndOfFrame() {
  for (size_t i = 0, count = running->size(); i < count; ++i) {
    if ((*running)[i]->AwaitsFrameEnd()) (*running)[i]->Step();
  }
  std::erase_if(*running, [](const auto& routine) { return routine->ended; });
}

}  // namespace routines
}  // namespace km
