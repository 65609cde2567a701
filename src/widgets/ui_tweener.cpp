/*
 * Runs tweens frame by frame: a factor moves between 0 and 1, passes through the curve, and the
 * subclass mixes `from` and `to` into one property of its node. Playing sets the direction and
 * enables the component, and a run that plays once disables it again at its end. Delay, factor and
 * direction last from one run to the next, so a run starts from its first pose only after a reset.
 */
#include "widgets/ui_tweener.h"

#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "widgets/ui_rect.h"

namespace km {
namespace {

const auto kAlphaType = ComponentType<TweenAlpha>("TweenAlpha");
const auto kScaleType = ComponentType<TweenScale>("TweenScale");
const auto kPositionType = ComponentType<TweenPosition>("TweenPosition");
const auto kRotationType = ComponentType<TweenRotation>("TweenRotation");

}  // namespace

void UITweener::Play(float direction) {
  _direction = direction;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  _factor = _direction > 0 ? 0 : 1;
  _waited = 0;
  Apply(curve(_factor));
}

void UITweener::Update() {
  const float seconds = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  if (_waited < delay) {
    _waited += seconds;
    // The present pose is held during the delay. Time that overshoots the delay is not carried
    // into the run.
    return Apply(curve(_factor));
  }
  // Without a duration the step is a whole 1, so the end is reached in one update.
  _factor += _direction * (duration > 0 ? seconds / duration : 1);
  const bool atEnd = _direction > 0 ? _factor >= 1 : _factor <= 0;
  // Keeps the overshoot so that a loop stays in step: forward, 1.03 goes on from 0.03.
  if (atEnd && style == Style::Loop) _factor -= _direction;
  if (atEnd && style == Style::PingPong) _direction = -_direction;
  _factor = Clamp01(_factor);
  Apply(curve(_factor));
  if (!atEnd || style != Style::Once) return;
  // Disabled before the callback, so that a callback which plays the tween again is not undone.
  SetEnabled(false);
  if (onFinished) onFinished();
}

void UITweener::Load(const Element& element) {
  // The order of the words must match that of `Style`, since the index is cast.
  style = static_cast<Style>(element.Choice("play", {"once", "loop", "ping-pong"}));
  curve = Curve::Read(element, "keys");
  duration = element.Float("duration", duration);
  delay = element.Float("delay");
  ignoreTimeScale = !element.Bool("scaled");
}

void TweenAlpha::Load(const Element& element) {
  UITweener::Load(element);
  from = element.Float("from", from);
  to = element.Float("to", to);
}

void TweenAlpha::Apply(float t) {
  if (UIRect* rect = UIRect::Of(GetNode())) rect->SetAlpha(glm::mix(from, to, t));
}

void TweenScale::Load(const Element& element) {
  UITweener::Load(element);
  from = element.Pair("from", from);
  to = element.Pair("to", to);
}

void TweenScale::Apply(float t) { GetNode().SetLocalScale({glm::mix(from, to, t), 1}); }

void TweenPosition::Load(const Element& element) {
  UITweener::Load(element);
  // An end that is left out is the place where the node stands at loading.
  from = element.Pair("from", GetNode().LocalPosition());
  to = element.Pair("to", GetNode().LocalPosition());
}

void TweenPosition::Apply(float t) { GetNode().SetLocalPosition({glm::mix(from, to, t), 0}); }

void TweenRotation::Load(const Element& element) {
  UITweener::Load(element);
  from = element.Float("from");
  to = element.Float("to");
}

void TweenRotation::Apply(float t) { GetNode().SetLocalRotation(Euler(0, 0, glm::mix(from, to, t))); }

}  // namespace km
