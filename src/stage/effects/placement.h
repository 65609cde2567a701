#pragma once

#include "engine/scene/node.h"

namespace km {

/// Moves a pooled object under a new parent: on its spot, at its scale and in its layer.
inline void PlaceUnder(Node& node, Node& parent) {
  node.SetParent(&parent, false);
  node.SetLayer(parent.Layer());
  node.SetLocalPosition(Vec3(0));
  node.SetLocalScale(Vec3(1));
}

}  // namespace km
