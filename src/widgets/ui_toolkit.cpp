/*
 * Widgets are painted and pointer, wheel and text events are routed here. Drawing and hit testing
 * share one walk over the active nodes, which hands each node an entry with its inherited opacity,
 * clip and place in the order. Drawing sorts the entries from back to front, and a hit test keeps
 * the frontmost one under the pointer. A press remembers its node, a move beyond the threshold
 * turns it into a drag and looks for a scroll view, and the release ends both and decides whether
 * it was a click.
 */
#include "widgets/ui_toolkit.h"

#include <stdexcept>
#include <tuple>

#include "engine/draw/draw_list.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "widgets/ui_input.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

/// Screen units that a finger may slip before a tap becomes a drag.
constexpr float kDragThreshold = 12;
constexpr float kInvisible = 0.002f;

// The constructor sets this and the destructor clears it. Current throws without a toolkit, while
// SpringStrength then returns the wanted strength.
UIToolkit* current = nullptr;

/// By index, because a handler may add a component.
template <class Message>
void Send(Node& node, Message message) {
  // The count is taken beforehand, so a component that a handler adds does not get the message
  // under way.
  for (size_t i = 0, count = node.Components().size(); i < count; ++i) {
    if (node.Components()[i]->IsEnabled()) message(*node.Components()[i]);
  }
}

// The search stops at the first widget on each branch, so a button over a background of depth 3
// and a sibling label of depth 5 counts as 3. The result is empty when there is no widget.
std::optional<int> LowestDepth(const Node& node) {
  if (const UIRect* rect = UIRect::Of(node); rect && !rect->IsPanel()) return rect->Depth();
  std::optional<int> lowest;
  for (int i = 0; i < node.ChildCount(); ++i) {
    const std::optional<int> depth = node.ChildAt(i)->IsActive() ? LowestDepth(*node.ChildAt(i)) : std::nullopt;
    if (depth && (!lowest || *depth < *lowest)) lowest = depth;
  }
  return lowest;
}

}  // namespace

// Panels decide before widgets: depth 100 in a panel of depth 0 lies below depth 1 in a panel of
// depth 1. The order of the walk settles ties and keeps two panels of equal depth from mixing.
bool UIToolkit::Entry::operator<(const Entry& other) const {
  return std::tie(panelDepth, panelOrder, depth, order) <
         std::tie(other.panelDepth, other.panelOrder, other.depth, other.order);
}

/// Visits the active nodes and hands each what it inherits.
struct UIToolkit::Walk {
  /// Null for the screen.
  const Camera* camera;
  Vec2 viewSize;
  int order = 0;
  int projectedLayer = -1;
  Affine projection;

  template <class Visitor>
  void Run(Visitor visit) {
    Visit(Scenes::Root(), {.alpha = 1, .clip = {Vec2(0), viewSize}}, visit);
  }

  Affine ToView(const Node& node) {
    // The projection is computed again only when the layer differs from the last one asked for; -1
    // at the start forces the first computation.
    if (std::exchange(projectedLayer, node.Layer()) != node.Layer()) {
      projection = camera ? camera->Projection(viewSize) : Camera::ScreenProjection(node.Layer());
    }
    return projection * Affine::Of(node.WorldMatrix());
  }

  // The entry is passed by value, so what a node changes in it reaches its descendants but not its
  // siblings.
  template <class Visitor>
  void Visit(Node& node, Entry entry, Visitor& visit) {
    // Counting starts at 1, which leaves a panelOrder of 0 to mean that no panel lies above.
    entry.order = ++order;
    UIRect* rect = UIRect::Of(node);
    if (rect && rect->IsPanel()) {
      // Returning before the visit takes the whole subtree out of drawing and hit testing alike.
      if (!rect->IsEnabled() || rect->Alpha() < kInvisible) return;
      entry.panelDepth = rect->Depth();
      entry.panelOrder = entry.order;
      entry.depth = 0;
      // A nested panel can only narrow the clip it inherits.
      if (static_cast<UIPanel*>(rect)->clips) entry.clip = entry.clip.Intersection(ToView(node)(rect->LocalRect()));
    } else if (rect) {
      entry.depth = rect->Depth();
      // A widget outside any panel sorts among the panels by its own depth.
      if (entry.panelOrder == 0) entry.panelDepth = entry.depth;
    }
    // Opacity multiplies on the way down: 0.5 inside 0.5 shows as 0.25.
    if (rect) entry.alpha *= rect->Alpha();
    visit(node, entry);
    for (int i = 0; i < node.ChildCount(); ++i) {
      if (Node* child = node.ChildAt(i); child->IsActive()) Visit(*child, entry, visit);
    }
  }
};

UIToolkit::UIToolkit(Engine& engine) : _engine(engine) {
  current = this;
  engine.SetPresenter(this);
}

UIToolkit::~UIToolkit() {
  _engine.SetPresenter(nullptr);
  current = nullptr;
}

UIToolkit& UIToolkit::Current() {
  if (!current) throw std::logic_error("there is no widget toolkit");
  return *current;
}

float UIToolkit::SpringStrength(float wanted) {
  return current && current->springStrength ? current->springStrength().value_or(wanted) : wanted;
}

void UIToolkit::Layout() {
  UIRect::FollowTargets();
  UISprite::ReportMissing();
}

void UIToolkit::Draw(DrawList& list, const Camera* camera) {
  _entries.clear();
  Walk walk{camera, list.ViewSize()};
  walk.Run([&](const Node& node, const Entry& entry) {
    UIRect* rect = UIRect::Of(node);
    // Only the widget itself is skipped here; the walk still goes on to its children.
    if (!rect || rect->IsPanel() || !rect->IsEnabled() || entry.alpha < kInvisible) return;
    if (camera && !camera->Shows(node.Layer())) return;
    Entry& added = _entries.emplace_back(entry);
    added.component = rect;
    added.toView = walk.ToView(node);
  });
  std::sort(_entries.begin(), _entries.end());
  for (const Entry& entry : _entries) {
    auto* widget = static_cast<UIWidget*>(entry.component);
    list.BeginGroup(entry.clip);
    widget->Draw(list, entry.toView, widget->GetColor().WithAlpha(entry.alpha));
  }
}

Node* UIToolkit::HitTest(Vec2 position) {
  std::optional<Entry> top;
  Walk walk{nullptr, Screen::Size()};
  walk.Run([&](const Node& node, Entry entry) {
    // A node outside its panel's clip cannot be hit, even where its collider reaches beyond it.
    if (!entry.clip.Contains(position)) return;
    if (auto* collider = node.Get<BoxCollider>(); collider && collider->IsEnabled()) {
      if (!walk.ToView(node)(Rect::Around(collider->offset, collider->size)).Contains(position)) return;
      entry.component = collider;
      // A collider takes the depth of the widgets it stands for, so that it competes where they
      // are drawn; without any it keeps the inherited one.
      entry.depth = LowestDepth(node).value_or(entry.depth);
    } else if (auto* view = entry.panelOrder == entry.order ? node.Get<UIScrollView>() : nullptr;
               view && view->IsEnabled()) {
      // The empty parts of a list take a drag too, under everything in it.
      entry.component = view;
      // The two orders are equal only on the panel's own node, so a scroll view must stand there
      // to be found. The lowest int loses even to negative depths in the same panel.
      entry.depth = std::numeric_limits<int>::min();
    } else {
      return;
    }
    if (!top || *top < entry) top = entry;
  });
  return top ? &top->component->GetNode() : nullptr;
}

Vec2 UIToolkit::ScreenCenter(const Node& node) {
  const auto* collider = node.Get<BoxCollider>();
  const UIRect* rect = UIRect::Of(node);
  // The collider comes first, then the widget's rectangle, then the node's origin.
  const Vec2 center = collider ? collider->offset : rect ? rect->LocalRect().Center() : Vec2(0);
  return Camera::ScreenProjection(node.Layer())(Vec2(node.LocalToWorld({center, 0})));
}

void UIToolkit::Handle(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::Press:
      return Press(event.position);
    case Kind::Move:
      return Move(event.position);
    case Kind::Release:
      // The last stretch is handled as a move first, so that a quick swipe can still become a drag
      // and is not taken for a click.
      Move(event.position);
      return Release(event.position, true);
    case Kind::FocusLost:
      // Losing the focus ends the press and any drag without a click.
      return Release(_lastPosition, false);
    case Kind::Wheel:
      return Wheel(event);
    case Kind::Text:
    case Kind::Erase:
      if (_selected) _selected->Type(event);
      return;
    case Kind::Submit:
      if (_selected && _selected->onSubmit) _selected->onSubmit();
      return Select(nullptr);
    default:
      return;
  }
}

void UIToolkit::Press(Vec2 position) {
  // A press that arrives before the last one was released ends that one without a click.
  Release(position, false);
  _pressed = HitTest(position);
  _pressPosition = _lastPosition = position;
  // Pressing anything but an input field clears the selection.
  Select(_pressed ? _pressed->Get<UIInput>() : nullptr);
  if (onPress) onPress(position, Camera::ForLayer(_pressed ? _pressed->Layer() : 0));
  if (_pressed) Send(*_pressed, [](Component& component) { component.OnPress(true); });
}

void UIToolkit::Move(Vec2 position) {
  if ((!_pressed && !_scrolling) || position == _lastPosition) return;
  if (!_dragging) {
    // `_lastPosition` stays at the press until the threshold is passed, so the first drag includes
    // the slip: a move from 0 to 15 passes on all 15.
    if (glm::distance(position, _pressPosition) < kDragThreshold) return;
    _dragging = true;
    // The view is chosen once a drag, and the drag stays with it even when the pointer leaves it.
    _scrolling = ScrollViewOf(_pressed);
    if (_scrolling) _scrolling->BeginDrag();
  }
  const Vec2 delta = position - std::exchange(_lastPosition, position);
  if (_scrolling) _scrolling->Drag(delta);
  if (_pressed && _pressed->IsActive()) Send(*_pressed, [delta](Component& component) { component.OnDrag(delta); });
}

void UIToolkit::Release(Vec2 position, bool mayClick) {
  // The state is emptied before any handler runs, so that a handler which comes back into the
  // toolkit finds no press under way.
  Node* pressed = std::exchange(_pressed, nullptr);
  UIScrollView* scrolling = std::exchange(_scrolling, nullptr);
  _dragging = false;
  if (scrolling) scrolling->EndDrag();
  if (!pressed) return;
  // The hit is tested before the node hears of the release, since its handler may move or hide
  // something. Scrolling rules out a click, but a drag without a scroll view still clicks when it
  // ends on the same node.
  const bool clicks = mayClick && !scrolling && HitTest(position) == pressed;
  // Also a node that was hidden meanwhile hears of it, so that it does not come back pressed.
  Send(*pressed, [](Component& component) { component.OnPress(false); });
  // The release handler may have hidden the node, so it is checked again.
  if (clicks && pressed->IsActive()) Send(*pressed, [](Component& component) { component.OnClick(); });
}

void UIToolkit::Wheel(const InputEvent& event) {
  if (UIScrollView* view = ScrollViewOf(HitTest(event.position))) view->Wheel(event.notches);
}

void UIToolkit::Select(UIInput* input) {
  // The old field is told first, so that two fields are not selected at once; selecting the same
  // one again switches it off and on.
  if (_selected) _selected->SetSelected(false);
  _selected = input;
  if (_selected) _selected->SetSelected(true);
}

UIScrollView* UIToolkit::ScrollViewOf(const Node* node) const {
  UIScrollView* view = node ? node->GetInParents<UIScrollView>() : nullptr;
  // The `canScroll` hook may refuse a view; no view further out is tried in its place.
  return view && view->IsActiveAndEnabled() && (!canScroll || canScroll(view->GetNode())) ? view : nullptr;
}

}  // namespace km
