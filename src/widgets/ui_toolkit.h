#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace km {

class BoxCollider;
class UIInput;
class UIScrollView;
class UIWidget;

/// Orders and draws the widgets of the scene and routes touches to them. Make one after the engine; it must end first.
class UIToolkit final : public Presenter {
 public:
  /// The game's hooks. The strength of every panel spring; none keeps the caller's.
  std::function<std::optional<float>()> springStrength;
  /// Told of every press, with its screen position and the camera of what it hit (which may be null).
  std::function<void(Vec2, Camera*)> onPress;
  /// Whether the player may scroll the view on that node now.
  std::function<bool(const Node&)> canScroll;

  explicit UIToolkit(Engine& engine);
  ~UIToolkit() override;
  static UIToolkit& Current();
  /// The strength that a spring asked to have `wanted` gets.
  static float SpringStrength(float wanted);

  /// The node of the topmost collider or scroll view at a screen position, or null.
  Node* HitTest(Vec2 position);
  /// The middle of a node's collider, else of its widget, else the node itself, in screen units.
  static Vec2 ScreenCenter(const Node& node);
  /// What the finger went down on, while it is down.
  Node* Pressed() const { return _pressed; }

  void Handle(const InputEvent& event) override;
  void Layout() override;
  void Draw(DrawList& list, const Camera* camera) override;

 private:
  /// A widget or collider with what it inherits from above.
  struct Entry {
    Component* component;
    int panelDepth, panelOrder, depth, order;
    float alpha;
    Rect clip;
    Affine toView;

    bool operator<(const Entry& other) const;
  };
  struct Walk;

  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position, bool mayClick);
  void Wheel(const InputEvent& event);
  void Select(UIInput* input);
  UIScrollView* ScrollViewOf(const Node* node) const;

  Engine& _engine;
  std::vector<Entry> _entries;
  Ref<Node> _pressed;
  Ref<UIScrollView> _scrolling;
  Ref<UIInput> _selected;
  Vec2 _pressPosition{0}, _lastPosition{0};
  bool _dragging = false;
};

}  // namespace km
