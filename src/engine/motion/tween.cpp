/*
 * Advances values over time and plays sequences of such changes. The list of states owns each
 * tween, while a Tween is a weak handle to one of them. RunFrame adds the frame time to each tween
 * that stands alone and seeks it there; a sequence has no apply function and passes its own time
 * on to its steps. Settings only write to the state, so they belong before the first frame, and a
 * step's before it is inserted.
 */
#include "engine/motion/tween.h"

#include <limits>

#include "engine/engine_local.h"
#include "engine/time.h"

namespace km {

struct TweenState : Object {
  struct Step {
    float at;
    Ref<TweenState> tween;
  };

  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
  // A step that has finished is not over while its sequence lives, because a looping sequence
  // plays it again. Seek and IsPlaying therefore test finished separately.
  bool IsOver() const { return killed || !owner || (inSequence ? !sequence || sequence->IsOver() : finished); }

  /// Brings the tween to `time` seconds after its creation, or after its place in its sequence.
  void Seek(float time) {
    // Sums of frame times miss a round figure by a little, which must not cost a frame.
    constexpr float kSlack = 1e-5f;
    if (finished || IsOver() || time + kSlack < delay) return;
    if (!std::exchange(started, true)) {
      for (const auto& callback : onStart) callback();
    }

    // A duration of zero ends here at once, which also keeps it out of the division below.
    const bool atEnd = duration <= 0 || (loops >= 0 && time + kSlack >= Length());
    // With delay 0.5 and duration 2, time 3 gives 1.25 cycles: cycle 1 at progress 0.25, which
    // Yoyo turns into 0.75.
    const float cycles = atEnd ? 0 : std::max(time - delay, 0.f) / duration;
    const int cycle = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(cycles);
    const float progress = atEnd ? 1 : cycles - static_cast<float>(cycle);
    if (apply) {
      apply(curve(loop == Tween::Loop::Yoyo && cycle % 2 == 1 ? 1 - progress : progress));
    } else {
      // A long frame can skip whole cycles. Each is played to its end and rewound, so that no
      // step's completion is lost.
      for (; playedCycles < cycle; ++playedCycles) {
        SeekSteps(kPastTheEnd);
        RewindSteps();
      }
      SeekSteps(atEnd ? kPastTheEnd : progress * duration);
    }

    // Tested again because a callback above may have killed the tween.
    if (!atEnd || killed) return;
    finished = true;
    if (onComplete) onComplete();
  }

  void SeekSteps(float time) {
    for (const Step& step : steps) {
      // A step whose time has not come gets a negative time, which its own Seek ignores. The upper
      // limit turns kPastTheEnd into the step's exact length.
      if (step.tween) step.tween->Seek(std::min(time - step.at, step.tween->Length()));
    }
  }

  void RewindSteps() {
    for (const Step& step : steps) {
      if (!step.tween) continue;
      // started stays set: a repeated step keeps the start value from its first cycle and skips
      // its OnStart callbacks, but completes once per cycle.
      step.tween->finished = false;
      step.tween->playedCycles = 0;
      step.tween->RewindSteps();
    }
  }

  static constexpr float kPastTheEnd = std::numeric_limits<float>::max();

  Ref<Node> owner;
  /// Empty for a sequence.
  std::function<void(float)> apply;
  std::vector<std::function<void()>> onStart;
  std::function<void()> onComplete;
  Curve curve{Ease::OutQuad};
  float duration = 0, delay = 0, elapsed = 0;
  int loops = 1, playedCycles = 0;
  Tween::Loop loop = Tween::Loop::Restart;
  bool unscaled = false, started = false, finished = false, killed = false, inSequence = false;

  Ref<TweenState> sequence;
  /// In the order of their start.
  std::vector<Step> steps;
  float lastAppendedAt = 0;
};

namespace {

// Held by pointer, so that a state keeps its address when the list grows.
EngineLocal<std::vector<std::unique_ptr<TweenState>>> tweens;

}  // namespace

Tween Tween::Progress(Node& owner, float seconds, std::function<void(float)> apply) {
  Tween tween;
  tween._state = tweens->emplace_back(std::make_unique<TweenState>()).get();
  tween._state->owner = &owner;
  tween._state->duration = seconds;
  tween._state->apply = std::move(apply);
  return tween;
}

Tween Tween::Move(Node& node, Vec3 worldPosition, float seconds) {
  // The lambdas hold the node by plain reference. It is also the owner, so Seek returns early once
  // it is gone.
  return To<Vec3>(
      node, [&node] { return node.Position(); }, [&node](Vec3 v) { node.SetPosition(v); }, worldPosition, seconds);
}

Tween Tween::LocalMove(Node& node, Vec3 position, float seconds) {
  return To<Vec3>(
      node, [&node] { return node.LocalPosition(); }, [&node](Vec3 v) { node.SetLocalPosition(v); }, position, seconds);
}

Tween Tween::Scale(Node& node, Vec3 scale, float seconds) {
  return To<Vec3>(
      node, [&node] { return node.LocalScale(); }, [&node](Vec3 v) { node.SetLocalScale(v); }, scale, seconds);
}

Tween Tween::LocalRotate(Node& node, Quat rotation, float seconds) {
  // Shared, because one callback writes the start value and the other reads it.
  auto from = std::make_shared<Quat>();
  return Progress(node, seconds, [&node, from, rotation](float t) { node.SetLocalRotation(Slerp(*from, rotation, t)); })
      .OnStart([&node, from] { *from = node.LocalRotation(); });
}

Tween Tween::Sequence(Node& owner) { return Progress(owner, 0, nullptr); }

Tween Tween::Append(Tween step) const {
  // Taken before Join extends the duration. Appending 0.3 s and then 0.5 s puts the second step at
  // 0.3, where a following Join starts too.
  _state->lastAppendedAt = _state->duration;
  return Join(std::move(step));
}

Tween Tween::Join(Tween step) const { return Insert(_state->lastAppendedAt, std::move(step)); }

Tween Tween::Insert(float time, Tween step) const {
  step._state->inSequence = true;
  step._state->sequence = _state;
  // The length is read once, here. A step at 1 with delay 0.5 and two loops of 1 s extends the
  // sequence to 3.5.
  _state->duration = std::max(_state->duration, time + step._state->Length());
  // Steps with equal times stay in the order of their insertion.
  _state->steps.insert(std::ranges::upper_bound(_state->steps, time, {}, &TweenState::Step::at), {time, step._state});
  return *this;
}

Tween Tween::AppendInterval(float seconds) const { return Append(Progress(*_state->owner, seconds, nullptr)); }

Tween Tween::AppendCallback(std::function<void()> callback) const {
  // Leaves lastAppendedAt alone, so a later Join still starts with the last appended step.
  return InsertCallback(_state->duration, std::move(callback));
}

Tween Tween::InsertCallback(float time, std::function<void()> callback) const {
  // An empty sequence has no length and completes as soon as its time is reached.
  return Insert(time, Sequence(*_state->owner).OnComplete(std::move(callback)));
}

Tween Tween::Eased(Ease ease) const { return Eased(Curve(ease)); }

Tween Tween::Eased(Curve curve) const {
  _state->curve = std::move(curve);
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  _state->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
  _state->loops = count;
  _state->loop = kind;
  return *this;
}

Tween Tween::Unscaled() const {
  _state->unscaled = true;
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  _state->onStart.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  _state->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsPlaying() const { return _state && !_state->finished && !_state->IsOver(); }

void Tween::Kill() const {
  // Only marks the state; RunFrame removes it after its loop, so a callback may kill tweens while
  // the list is being walked.
  if (_state) _state->killed = true;
}

void Tween::KillAll(const Node& owner) {
  for (const auto& tween : *tweens) tween->killed = tween->killed || tween->owner == &owner;
}

void Tween::RunFrame() {
  // By index, because callbacks may add tweens; those wait for the next frame.
  for (size_t i = 0, count = tweens->size(); i < count; ++i) {
    TweenState& tween = *(*tweens)[i];
    if (tween.inSequence) continue;
    tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    tween.Seek(tween.elapsed);
  }
  // Steps go in the same sweep as their sequence, whether that is already destroyed or just over.
  std::erase_if(*tweens, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace km
