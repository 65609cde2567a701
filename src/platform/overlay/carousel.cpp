/*
 * Switches a node's children by number and, given an interval above 0, by time measured in
 * unscaled seconds.
 */
#include "platform/overlay/carousel.h"

#include "engine/scene/component_type.h"
#include "engine/time.h"

namespace km {
namespace {

const auto kType = ComponentType<Carousel>("Carousel");

}  // namespace

void Carousel::Load(const Element& element) { _interval = element.Float("interval"); }

void Carousel::Select(int number) {
  const int count = GetNode().ChildCount();
  // Wraps around: with 3 children, 7 shows child 1. The node needs at least one child, as the
  // count is the divisor.
  _selected = number % count;
  _shownFor = 0;
  for (int child = 0; child < count; ++child) GetNode().ChildAt(child)->SetActive(child == _selected);
}

void Carousel::Update() {
  _shownFor += Time::UnscaledDelta();
  if (_interval > 0 && _shownFor >= _interval) Select(_selected + 1);
}

}  // namespace km
