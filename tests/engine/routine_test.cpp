/*
 * Checks when routines resume, stop and free their frames. An Actor's routines append letters to
 * `steps` as they run, so the string shows which parts ran and in what order. A shared witness
 * held by a routine's frame reveals through its use count whether that frame is gone. The tests
 * step the engine by whole frames between the checks.
 */
#include "engine/engine_fixture.h"
#include "engine/time.h"

namespace km {
namespace {

class Actor : public Component {
 public:
  std::string steps;
  RoutineHandle self;

  Routine Outer() {
    steps += "a";
    Routine inner = Inner();
    // Inner has not run yet at this point; awaiting it runs it up to its own first wait, and Outer
    // goes on in the same frame in which Inner ends.
    co_await inner;
    steps += "d";
    co_await EndOfFrame{};
    steps += "e";
  }

  Routine Inner() {
    steps += "b";
    co_await NextFrame{};
    steps += "c";
  }

  Routine Holding(std::shared_ptr<int> witness) {
    // The witness moves into the nested frame, so its count drops only when that one is destroyed
    // too.
    Routine inner = Doing([] {}, std::move(witness));
    co_await inner;
  }

  template <class Wait>
  Routine Waiting(Wait wait, char mark) {
    // Takes a time to wait for or the handle of another routine.
    co_await wait;
    steps += mark;
  }

  /// `witness` lives in the frame, so its count tells whether that was destroyed.
  Routine Doing(std::function<void()> action, std::shared_ptr<int> witness) {
    // Without this wait the action would run inside StartRoutine, before the caller has stored the
    // handle in `self`.
    co_await NextFrame{};
    action();
    steps += std::to_string(*witness);
    // A routine that stopped itself in the action still gets this far, but is not resumed.
    co_await NextFrame{};
    steps += "never";
  }
};

class RoutineTest : public EngineTest {
 protected:
  Ref<Actor> _actor = Node::Create("actor")->Add<Actor>();
  std::shared_ptr<int> _witness = std::make_shared<int>(7);
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndNestingCostsNoFrame) {
  const RoutineHandle handle = _actor->StartRoutine(_actor->Outer());
  EXPECT_EQ(_actor->steps, "ab");
  Frames(1);
  EXPECT_EQ(_actor->steps, "abcde");
  EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, OnlyRealSecondsPassDuringAPause) {
  const RoutineHandle scaled = _actor->StartRoutine(_actor->Waiting(Seconds{0.1f}, 's'));
  _actor->StartRoutine(_actor->Waiting(scaled, 'h'));
  _actor->StartRoutine(_actor->Waiting(RealSeconds{0.1f}, 'r'));
  Time::SetScale(0);
  Frames(4);
  EXPECT_EQ(_actor->steps, "");
  Frames(10);
  EXPECT_EQ(_actor->steps, "r");
  // The paused frames left the scaled wait untouched, so it needs five full frames of 0.02
  // seconds. The routine waiting on its handle follows in the same frame.
  Time::SetScale(1);
  Frames(4);
  EXPECT_EQ(_actor->steps, "r");
  Frames(1);
  EXPECT_EQ(_actor->steps, "rsh");
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsToItsNextWaitAndNoFurther) {
  const std::function<void()> ways[] = {[this] { _actor->self.Stop(); }, [this] { _actor->StopAllRoutines(); },
                                        [this] { _actor->Hide(); }};
  for (const auto& way : ways) {
    _actor->steps.clear();
    _actor->self = _actor->StartRoutine(_actor->Doing(way, _witness));
    Frames(1);
    // Showing the actor again must not revive the routine that Hide ended, and the next round
    // needs an active actor.
    _actor->Show();
    Frames(2);
    EXPECT_EQ(_actor->steps, "7");
    EXPECT_EQ(_witness.use_count(), 1);
  }
}

TEST_F(RoutineTest, ARoutineStoppedFromOutsideGivesUpItsFramesAtOnce) {
  RoutineHandle handle = _actor->StartRoutine(_actor->Holding(_witness));
  Frames(1);
  handle.Stop();
  EXPECT_EQ(_witness.use_count(), 1) << "the nested frame's locals are gone before the stop returns";
}

TEST_F(RoutineTest, AWaitingRoutineEndsWithItsOwner) {
  RoutineHandle handle = _actor->StartRoutine(_actor->Doing([this] { _actor->GetNode().Destroy(); }, _witness));
  // The bound callback is tied to the actor, so the call at the end does nothing once the actor is
  // gone.
  const std::function<void()> bound = _actor->Bind([] { FAIL(); });
  Frames(3);
  EXPECT_FALSE(_actor);
  EXPECT_EQ(_witness.use_count(), 1);
  // Stopping through a handle whose routine and owner no longer exist has no effect.
  handle.Stop();
  bound();
}

TEST_F(RoutineTest, AFailureReachesTheFrameLoop) {
  _actor->StartRoutine(_actor->Doing([] { throw std::range_error("broken"); }, _witness));
  // The throw comes after the first wait, so it leaves through the engine's step and not through
  // StartRoutine.
  EXPECT_THROW(Frames(1), std::range_error);
}

}  // namespace
}  // namespace km
