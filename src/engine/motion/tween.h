#pragma once

#include <functional>

#include "engine/motion/curve.h"
#include "engine/scene/node.h"

namespace km {

struct TweenState;

/// A change over time, and the handle to it. It starts by itself with the next tween phase, from the value that it then
/// finds, and is dropped with its node. It runs in scaled time with `Ease::OutQuad` unless told otherwise.
///
///     Tween::Scale(node, Vec3(1), 0.3f).Eased(Ease::OutBack).Unscaled().OnComplete([this] { Opened(); });
class Tween {
 public:
  enum class Loop { Restart, Yoyo };

  Tween() = default;

  /// Calls `apply` every frame with the eased progress from 0 to 1.
  static Tween Progress(Node& owner, float seconds, std::function<void(float)> apply);
  /// From the value that `get` gives at the start to `to`.
  template <class T>
  static Tween To(Node& owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    auto from = std::make_shared<T>();
    return Progress(owner, seconds, [=](float t) { set(*from + (to - *from) * t); }).OnStart([=] { *from = get(); });
  }
  static Tween Move(Node& node, Vec3 worldPosition, float seconds);
  static Tween LocalMove(Node& node, Vec3 position, float seconds);
  static Tween Scale(Node& node, Vec3 scale, float seconds);
  static Tween LocalRotate(Node& node, Quat rotation, float seconds);

  /// An empty time line. Tweens put on it are played by it.
  static Tween Sequence(Node& owner);
  /// At the end of the sequence.
  Tween Append(Tween step) const;
  /// Together with the step appended last.
  Tween Join(Tween step) const;
  Tween Insert(float time, Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;
  Tween InsertCallback(float time, std::function<void()> callback) const;

  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;
  Tween Delayed(float seconds) const;
  /// Plays `count` times in all; for ever when that is negative. A sequence always restarts.
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  /// Ignores the time scale.
  Tween Unscaled() const;
  /// Adds a callback for the moment the delay has passed.
  Tween OnStart(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsPlaying() const;
  /// Ends it where it stands, without its completion.
  void Kill() const;
  static void KillAll(const Node& owner);

 private:
  friend class Engine;
  static void RunFrame();

  Ref<TweenState> _state;
};

}  // namespace km
