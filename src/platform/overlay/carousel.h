#pragma once

#include "engine/scene/component.h"

namespace km {

/// Shows one of its node's children at a time. With `interval` it moves on every so many real seconds.
class Carousel : public Component {
 public:
  /// Any number from 0 up names a child.
  void Select(int number);

  void Load(const Element& element) override;

 private:
  void Update() override;

  float _interval = 0;
  float _shownFor = 0;
  int _selected = 0;
};

}  // namespace km
