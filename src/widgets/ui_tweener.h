#pragma once

#include <functional>

#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace km {

/// A tween that is set up in a scene file and plays while it is enabled; it disables itself at its end. Code that needs
/// a one-off change uses `Tween`.
class UITweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  Style style = Style::Once;
  Curve curve;
  float duration = 1, delay = 0;
  bool ignoreTimeScale = true;
  std::function<void()> onFinished;

  void PlayForward() { Play(1); }
  void PlayReverse() { Play(-1); }
  /// Takes the first pose of the present direction.
  void ResetToBeginning();

  void Load(const Element& element) override;

 protected:
  virtual void Apply(float t) = 0;

 private:
  void Play(float direction);
  void Update() override;

  float _factor = 0, _direction = 1, _waited = 0;
};

/// Fades the node's widget or panel.
class TweenAlpha : public UITweener {
 public:
  float from = 1, to = 1;
  void Load(const Element& element) override;

 private:
  void Apply(float t) override;
};

class TweenScale : public UITweener {
 public:
  Vec2 from{1}, to{1};
  void Load(const Element& element) override;

 private:
  void Apply(float t) override;
};

class TweenPosition : public UITweener {
 public:
  Vec2 from{0}, to{0};
  void Load(const Element& element) override;

 private:
  void Apply(float t) override;
};

/// Turns the node in the plane, in degrees.
class TweenRotation : public UITweener {
 public:
  float from = 0, to = 0;
  void Load(const Element& element) override;

 private:
  void Apply(float t) override;
};

}  // namespace km
