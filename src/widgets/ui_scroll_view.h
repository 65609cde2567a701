#pragma once

#include <functional>

#include "widgets/ui_slider.h"

namespace km {

/// Springs a panel's node to a local position while its clip region stands still. Unscaled time.
class SpringPanel : public Component {
 public:
  Vec3 target{0};
  float strength = 10;
  /// Called once, on arrival.
  std::function<void()> onFinished;

  /// Starts a spring, or redirects the running one and drops its callback. The toolkit's `springStrength` hook, when
  /// there is one, takes the place of `strength`.
  static SpringPanel* Begin(Node& panel, Vec3 target, float strength);

 private:
  void Update() override;
};

/// Lets the player drag the content of a clipping panel along one axis, with momentum and a spring at either end. A
/// drag may start anywhere in the view, also on a button, which then gets no click.
class UIScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical };

  Movement movement = Movement::Vertical;
  /// Its springs keep their own strength, whatever the toolkit's hook says.
  bool ownSpring = false;
  std::function<void()> onDragStarted, onDragFinished;

  UIPanel& Panel() const;
  bool IsDragging() const { return _dragging; }
  /// Of the active widgets in it, in the panel's local units.
  Rect ContentBounds() const;

  /// Moves the content by local units.
  void MoveRelative(Vec2 offset);
  /// Jumps to a share of the way: 0 shows the content's left or top end, 1 the other.
  void SetDragAmount(float x, float y);
  void ResetPosition() { SetDragAmount(0, 0); }
  /// Brings back content that has left the view's edge, at once or by spring. True when it had to.
  bool RestrictWithinBounds(bool instant);
  /// Ends momentum and spring.
  void StopMoving();

  void Load(const Element& element) override;
  void Start() override { UpdateScrollBar(); }
  void OnDisable() override { _dragging = false; }

 private:
  friend class UIToolkit;
  friend class UICenterOnChild;

  void BeginDrag();
  void Drag(Vec2 delta);
  void EndDrag();
  void Wheel(float notches);
  void LateUpdate() override;
  int Axis() const { return movement == Movement::Horizontal ? 0 : 1; }
  /// The movement that brings content displaced by `offset` back to the view's edges.
  float Correction(float offset = 0) const;
  void SpringBy(float distance);
  void UpdateScrollBar();

  Ref<UIScrollBar> _scrollBar;
  /// Local units along the axis: a second, and in this frame's drags.
  float _velocity = 0, _dragged = 0;
  bool _dragging = false;
};

/// After each drag of its scroll view, centres the nearest of this node's children; a flick goes on to the next one. It
/// stands on the scroll view's node or on one below it.
class UICenterOnChild : public Component {
 public:
  float springStrength = 8;
  /// Told the child as soon as it is chosen.
  std::function<void(Node*)> onCenter;
  /// Called when the spring has arrived.
  std::function<void()> onFinished;

  void Recenter() { CenterNearest(0); }
  void CenterOn(Node& child);
  Node* CenteredObject() const { return _centered; }

  void Load(const Element& element) override;

 private:
  friend class UIScrollView;
  /// `direction` is the sign of the content's movement in a flick, or 0.
  void CenterNearest(float direction);

  Ref<Node> _centered;
};

}  // namespace km
