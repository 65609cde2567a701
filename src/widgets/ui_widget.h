#pragma once

#include "widgets/ui_rect.h"

namespace km {

class DrawList;

/// A rectangle of the interface. On its own it draws nothing: it groups, fades, anchors or catches touches. A disabled
/// widget is not drawn; those below it still are.
class UIWidget : public UIRect {
 public:
  Vec2 Size() const { return _size; }
  float Width() const { return _size.x; }
  float Height() const { return _size.y; }
  void SetSize(Vec2 size);
  void SetSize(float width, float height) { SetSize({width, height}); }
  /// Where the node lies in the rectangle: (0, 0) its lower left, (0.5, 0.5) its centre.
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  /// Takes the size of its sprite, texture or text.
  virtual void SetNaturalSize() {}

  /// The tint of this widget alone; its alpha is `Alpha`.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  Tween TintTo(Color color, float seconds);

  Rect LocalRect() const override { return {-_size * _pivot, _size * (1.f - _pivot)}; }
  /// `toView` maps the node's local units to those of the list; `tint` holds the inherited alpha.
  virtual void Draw(DrawList& /*list*/, const Affine& /*toView*/, Color /*tint*/) {}

  void Load(const Element& element) override;
  void Awake() override;
  bool Animate(std::string_view property, float value) override;

 protected:
  void Place(const Rect& rect) override;
  virtual void OnResized() {}

 private:
  void FitCollider();

  Vec2 _size{0}, _pivot{0.5f};
};

}  // namespace km
