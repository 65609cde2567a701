#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace km {

/// A box that takes touches and overlap queries while it is active and enabled.
class BoxCollider : public Component {
 public:
  /// In the node's local units.
  Vec2 size{0}, offset{0};
  /// The widget on the same node keeps the box at its own size.
  bool followsWidget = false;
  bool isTrigger = false;

  /// In world units.
  Rect Bounds() const;

  /// Every live collider that overlaps a box of world units, in the order of the scene tree.
  static std::vector<BoxCollider*> Overlapping(const Rect& box);

  void Load(const Element& element) override;
};

}  // namespace km
