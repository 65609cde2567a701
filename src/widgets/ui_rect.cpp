/*
 * Turns edge anchors into rectangles and keeps them up to date. Load reads the anchors, and Awake
 * evaluates them through ResetAnchors, which works from the middle of the screen, converts to the
 * parent's units and hands the result to the virtual Place. A rectangle anchored to another node
 * also joins a shared list, which FollowTargets goes through to evaluate again those whose targets
 * have changed size. A clipping panel takes its place by changing its clip region, other panels by
 * moving their node.
 */
#include "widgets/ui_rect.h"

#include "engine/engine_local.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"

namespace km {
namespace {

const auto kRootType = ComponentType<UIRoot>("UIRoot", "root");
const auto kPanelType = ComponentType<UIPanel>("UIPanel", "panel");

/// Those with an anchor on another rectangle.
EngineLocal<std::vector<Ref<UIRect>>> followers;

/// From the middle of the screen. Scales are left out, so that a popup that is growing lays out as it will stand.
Vec2 OffsetOf(const Node* node) {
  // The sum stops below the root, whose own position does not count: a node at (10, 0) in a parent
  // at (100, 20) gives (110, 20).
  return !node || node->Get<UIRoot>() ? Vec2(0) : Vec2(node->LocalPosition()) + OffsetOf(node->Parent());
}

/// The target's own rectangle; null where the screen stands in for it.
const UIRect* RectOf(const Node* target) {
  const UIRect* rect = target ? UIRect::Of(*target) : nullptr;
  // A panel that does not clip has no bounds of its own, so the screen is used.
  return rect && (!rect->IsPanel() || static_cast<const UIPanel*>(rect)->clips) ? rect : nullptr;
}

/// Where an anchor puts its edge, from the middle of the screen.
float EdgeOf(const UIRect::Anchor& anchor, int axis) {
  const UIRect* target = RectOf(anchor.target);
  const Rect rect = target ? target->LocalRect() : Rect::Around(Vec2(0), Screen::Size());
  const float offset = target ? OffsetOf(anchor.target)[axis] : 0;
  // On a screen 1280 wide, relative 1 and absolute -20 give -640 + 1280 - 20 = 620.
  return offset + rect.min[axis] + rect.Size()[axis] * anchor.relative + anchor.absolute;
}

}  // namespace

UIRoot* UIRoot::First() { return Scenes::Find<UIRoot>(); }

UIRoot* UIRoot::Create() { return Node::Create("UI Root")->Add<UIRoot>(); }

void UIRoot::Awake() { GetNode().SetLocalScale(Vec3(1 / kUnitsPerWorld)); }

void UIRect::ResetAnchors() {
  if (!leftAnchor.isSet && !rightAnchor.isSet && !bottomAnchor.isSet && !topAnchor.isSet) return;
  const Vec2 parent = OffsetOf(GetNode().Parent());
  Rect rect = RectInParent();
  for (const int axis : {0, 1}) {
    const Anchor &low = axis == 0 ? leftAnchor : bottomAnchor, &high = axis == 0 ? rightAnchor : topAnchor;
    // Read before either edge moves, so that an axis with one anchor keeps its length: 0 to 100
    // with its low edge anchored at 30 becomes 30 to 130.
    const float length = rect.Size()[axis];
    if (low.isSet) rect.min[axis] = EdgeOf(low, axis) - parent[axis];
    if (high.isSet) rect.max[axis] = EdgeOf(high, axis) - parent[axis];
    if (low.isSet && !high.isSet) rect.max[axis] = rect.min[axis] + length;
    if (high.isSet && !low.isSet) rect.min[axis] = rect.max[axis] - length;
  }
  Place(rect);

  // FollowTargets compares against these sizes, so they are taken anew at each evaluation.
  _anchoredSizes = TargetSizes();
  const bool hasTarget = leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
  // The flag lets a rectangle join the list once, however often its anchors are evaluated.
  if (hasTarget && !std::exchange(_followsTargets, true)) followers->emplace_back(this);
}

// Adds up the target sizes of the anchors in use; a target of two edges counts twice, and edges on
// the screen add nothing.
Vec2 UIRect::TargetSizes() const {
  Vec2 sum(0);
  for (const Anchor* anchor : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
    if (const UIRect* target = anchor->isSet ? RectOf(anchor->target) : nullptr) sum += target->LocalRect().Size();
  }
  return sum;
}

void UIRect::FollowTargets() {
  // A scrolling panel's size changes in its last digits.
  constexpr float kNoticeable = 0.05f;
  // Must come first, as the loop uses each entry without a null check.
  std::erase(*followers, nullptr);
  for (UIRect* rect : *followers) {
    // An inactive rectangle keeps its old sizes and so catches up once it is active again.
    // ResetAnchors adds no entry during this loop, because everything listed has its flag set.
    if (rect->GetNode().IsActive() && glm::distance(rect->TargetSizes(), rect->_anchoredSizes) > kNoticeable)
      rect->ResetAnchors();
  }
}

Rect UIRect::RectInParent() const {
  const Vec2 position = GetNode().LocalPosition();
  return {LocalRect().min + position, LocalRect().max + position};
}

Tween UIRect::FadeTo(float alpha, float seconds) {
  return Tween::To<float>(
      GetNode(), [this] { return Alpha(); }, [this](float value) { SetAlpha(value); }, alpha, seconds);
}

UIPanel* UIRect::Panel() const {
  // Starts at the parent, so a panel finds the one around it and not itself.
  for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
    if (UIRect* rect = Of(*node); rect && rect->IsPanel()) return static_cast<UIPanel*>(rect);
  }
  return nullptr;
}

void UIRect::Load(const Element& element) {
  if (std::exchange(GetNode().visual, this)) element.Report("a node can have only one panel or widget");
  SetAlpha(element.Float("alpha", Alpha()));
  SetEnabled(element.Bool("enabled", true));

  Node* target = nullptr;
  // Both "screen" and an unknown path leave the target null, which EdgeOf reads as the screen.
  if (const std::string path = element.Text("anchor-target", "screen"); path != "screen") {
    target = GetNode().Find(path);
    if (!target) element.Report("unknown anchor target " + path);
  }
  const bool fills = element.Choice("anchor", {"none", "fill"}) == 1;
  const auto read = [&](Anchor& anchor, const char* attribute, float side) {
    // A missing attribute stands for the edge's own side with no offset. With "fill", giving just
    // the left edge an offset of 20 insets that edge and leaves the others flush.
    const Vec2 value = element.Pair(attribute, {side, 0});
    anchor = {target, value.x, value.y, fills || element.Has(attribute)};
  };
  read(leftAnchor, "anchor-left", 0);
  read(rightAnchor, "anchor-right", 1);
  read(bottomAnchor, "anchor-bottom", 0);
  read(topAnchor, "anchor-top", 1);
}

void UIRect::Awake() {
  // Set here as well, for a component that did not go through Load.
  GetNode().visual = this;
  ResetAnchors();
}

bool UIRect::Animate(std::string_view property, float value) {
  if (property == "alpha") SetAlpha(value);
  return property == "alpha";
}

void UIPanel::SetBaseClipRegion(Vec4 region) { _clipRegion = region; }

void UIPanel::SetClipOffset(Vec2 offset) {
  // The new offset is stored before the callback runs, so a listener such as CUIListView reads the
  // moved region.
  if (std::exchange(_clipOffset, offset) != offset && onClipMove) onClipMove();
}

Rect UIPanel::LocalRect() const {
  const Vec4 region = FinalClipRegion();
  return Rect::Around({region.x, region.y}, {region.z, region.w});
}

void UIPanel::Place(const Rect& rect) {
  if (clips) {
    // The rectangle comes in the parent's units, and FinalClipRegion adds the offset again, so
    // both are taken off: centre 100, node at 30 and offset 20 store 50.
    _clipRegion = {rect.Center() - Vec2(GetNode().LocalPosition()) - _clipOffset, rect.Size()};
  } else {
    GetNode().SetLocalPosition({rect.Center(), 0});
  }
}

void UIPanel::Load(const Element& element) {
  UIRect::Load(element);
  // Without a depth of its own, a nested panel lies one above the panel around it, whose depth
  // must be loaded by then.
  _depth = element.Int("depth", Panel() ? Panel()->Depth() + 1 : 0);
  clips = element.Has("clip");
  _clipRegion = {element.Pair("clip-at"), element.Pair("clip")};
}

}  // namespace km
