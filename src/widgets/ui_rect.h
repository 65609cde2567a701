#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace km {

class UIPanel;

/// The top of an interface tree: below it, one local unit is one interface unit.
class UIRoot : public Component {
 public:
  /// Interface units in one screen unit.
  float PixelSizeAdjustment() const { return 1; }

  /// The first root in the scene, or null.
  static UIRoot* First();
  /// A new root named "UI Root" on the layer "UI".
  static UIRoot* Create();

  void Load(const Element&) override { Awake(); }
  void Awake() override;
};

/// What panels and widgets share: a rectangle, a depth, an alpha that all below inherit, and edge anchors.
class UIRect : public Component {
 public:
  /// Ties one edge to a target: `relative` across it (0 its left or bottom, 1 its right or top) plus `absolute` units.
  struct Anchor {
    /// Without a target, or with one that has no rectangle of its own, the edge follows the screen.
    Ref<Node> target;
    float relative = 0, absolute = 0;
    bool isSet = false;

    void Set(float relativePosition, float offset) { *this = {target, relativePosition, offset, true}; }
  };

  /// With both edges of an axis anchored the rectangle stretches; with one it moves.
  Anchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;

  /// Evaluates the anchors now. They are also evaluated on creation and when a target changes its size.
  void ResetAnchors();

  /// Panels are drawn in the order of their depth, and each panel's widgets in the order of theirs. Equal depths keep
  /// the order of the tree.
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = Clamp01(alpha); }
  Tween FadeTo(float alpha, float seconds);

  /// In the node's local units.
  virtual Rect LocalRect() const = 0;
  /// The nearest panel above this, or null.
  UIPanel* Panel() const;
  virtual bool IsPanel() const { return false; }
  /// The panel or widget of a node, or null.
  static UIRect* Of(const Node& node) { return static_cast<UIRect*>(node.visual); }

  void Load(const Element& element) override;
  void Awake() override;
  bool Animate(std::string_view property, float value) override;

 protected:
  /// Takes the rectangle that the anchors ask for, given in the parent node's units.
  virtual void Place(const Rect& rect) = 0;
  virtual Rect RectInParent() const;

  Color _color;
  int _depth = 0;

 private:
  friend class UIToolkit;
  static void FollowTargets();
  Vec2 TargetSizes() const;

  Vec2 _anchoredSizes{0};
  bool _followsTargets = false;
};

/// A layer of widgets, which it may clip.
class UIPanel : public UIRect {
 public:
  bool clips = false;
  Vec2 clipSoftness{0};
  /// Called whenever the clip offset changes.
  std::function<void()> onClipMove;

  /// Centre x and y, width and height, in local units.
  const Vec4& BaseClipRegion() const { return _clipRegion; }
  void SetBaseClipRegion(Vec4 region);
  /// A scroll view moves its node one way and this the other, so that the view stands still.
  Vec2 ClipOffset() const { return _clipOffset; }
  void SetClipOffset(Vec2 offset);
  /// The base region moved by the offset.
  Vec4 FinalClipRegion() const { return _clipRegion + Vec4(_clipOffset, 0, 0); }

  Rect LocalRect() const override;
  bool IsPanel() const override { return true; }
  void Load(const Element& element) override;

 private:
  void Place(const Rect& rect) override;

  Vec4 _clipRegion{0};
  Vec2 _clipOffset{0};
};

}  // namespace km
