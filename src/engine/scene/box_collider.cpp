/*
 * Finds the colliders that touch a box by walking the scene tree from its root and comparing world
 * bounds, which are computed anew from the node's matrix for each query.
 */
#include "engine/scene/box_collider.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"

namespace km {
namespace {

const auto kType = ComponentType<BoxCollider>("BoxCollider", "collider");

void CollectOverlapping(const Node& node, const Rect& box, std::vector<BoxCollider*>& hits) {
  // An inactive node rules out its whole subtree.
  if (!node.IsActive()) return;
  BoxCollider* collider = node.Get<BoxCollider>();
  if (collider && collider->IsEnabled() && collider->Bounds().Overlaps(box)) hits.push_back(collider);
  for (int i = 0; i < node.ChildCount(); ++i) CollectOverlapping(*node.ChildAt(i), box, hits);
}

}  // namespace

Rect BoxCollider::Bounds() const { return Affine::Of(GetNode().WorldMatrix())(Rect::Around(offset, size)); }

std::vector<BoxCollider*> BoxCollider::Overlapping(const Rect& box) {
  std::vector<BoxCollider*> hits;
  CollectOverlapping(Scenes::Root(), box, hits);
  return hits;
}

void BoxCollider::Load(const Element& element) {
  followsWidget = element.Text("collider", "auto") == "auto";
  // Without a collider attribute, or with auto, the box starts from the element's size; otherwise
  // the attribute itself holds the size.
  size = element.Pair(followsWidget ? "size" : "collider");
  offset = element.Pair("collider-at");
}

}  // namespace km
