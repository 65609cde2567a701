/*
 * Keeps the size, pivot and tint of a rectangle, and fits the collider that follows it. Changes of
 * size by code, by animation or by placing go through one setter, which refits the collider and
 * tells the subclass. Loading writes the fields directly, so the collider is fitted when the
 * widget awakes.
 */
#include "widgets/ui_widget.h"

#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType = ComponentType<UIWidget>("UIWidget", "widget");

/// The depth of the nearest widget above, within the same panel.
int InheritedDepth(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    // The first rectangle above decides, and a panel starts again from 0.
    if (const UIRect* rect = UIRect::Of(*above)) return rect->IsPanel() ? 0 : rect->Depth();
  }
  return 0;
}

Vec2 ReadPivot(const Element& element) {
  constexpr int kCenter = 4;
  const int cell = element.Choice(
      "pivot", {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"},
      kCenter);
  // Cells count by rows from the lower left: "right" is 5, so column 2 and row 1 give (1, 0.5).
  return Vec2(cell % 3, cell / 3) / 2.f;
}

}  // namespace

void UIWidget::SetSize(Vec2 size) {
  size = glm::max(size, 0.f);
  // Stores the new size and compares the old one, so an equal size causes no further work.
  if (std::exchange(_size, size) == size) return;
  FitCollider();
  OnResized();
}

void UIWidget::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  FitCollider();
}

Tween UIWidget::TintTo(Color color, float seconds) {
  // Shared by both callbacks, because the colour to start from is read when the tween starts and
  // not when it is made.
  auto from = std::make_shared<Color>();
  return Tween::Progress(GetNode(), seconds, [this, from, color](float t) { SetColor(Lerp(*from, color, t)); })
      .OnStart([this, from] { *from = GetColor(); });
}

void UIWidget::Load(const Element& element) {
  _color = element.Colour("color");
  UIRect::Load(element);
  _depth = element.Int("depth", InheritedDepth(GetNode()));
  _size = element.Pair("size");
  _pivot = ReadPivot(element);
}

void UIWidget::Awake() {
  UIRect::Awake();
  FitCollider();
}

bool UIWidget::Animate(std::string_view property, float value) {
  if (property == "width") {
    SetSize(value, Height());
  } else if (property == "height") {
    SetSize(Width(), value);
  } else {
    return UIRect::Animate(property, value);
  }
  return true;
}

void UIWidget::Place(const Rect& rect) {
  SetSize(rect.Size());
  // The node lies at the pivot: a 100 by 50 rectangle from (10, 20) with a central pivot puts it
  // at (60, 45).
  GetNode().SetLocalPosition({rect.min + rect.Size() * _pivot, 0});
}

void UIWidget::FitCollider() {
  BoxCollider* collider = Get<BoxCollider>();
  if (!collider || !collider->followsWidget) return;
  collider->size = _size;
  // With the pivot at (0, 0), a 100 by 40 widget has its collider centred at (50, 20).
  collider->offset = LocalRect().Center();
}

}  // namespace km
