/*
 * Scrolling here moves the panel's node and shifts its clip region the opposite way, so the
 * content slides under a window that stands still. Drags, momentum, wheel notches, edge springs
 * and centring all end in that one move. A view keeps a velocity, which LateUpdate measures during
 * a drag and spends after it, and the panel's node carries at most one reused SpringPanel whose
 * enabled flag says whether it runs. Momentum and spring exclude each other: starting a spring
 * stops the view first, and starting a drag stops both.
 */
#include "widgets/ui_scroll_view.h"

#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

const auto kScrollViewType = ComponentType<UIScrollView>("UIScrollView");
const auto kCenterType = ComponentType<UICenterOnChild>("UICenterOnChild");

/// Units.
constexpr float kArrived = 0.1f, kWheelStep = 140;
/// Units a second.
constexpr float kFlickSpeed = 250, kRestSpeed = 8;
/// The share of its speed that a coasting list loses each second, as a rate.
constexpr float kFriction = 3;
/// The share of a drag that content beyond its edge follows.
constexpr float kEdgeResistance = 0.4f;
constexpr float kReturnStrength = 13;

void MovePanel(Node& node, Vec2 offset) {
  node.SetLocalPosition(node.LocalPosition() + Vec3(offset, 0));
  if (auto* panel = node.Get<UIPanel>()) panel->SetClipOffset(panel->ClipOffset() - offset);
}

/// `toSpace` leads from the parent of `node` to the space of the bounds: going down the tree needs no inversion.
void AddBounds(const Node& node, const glm::mat4& toSpace, std::optional<Rect>& bounds) {
  // An inactive node hides its whole subtree from the bounds, while a disabled widget is left out
  // alone and its children still count.
  if (!node.IsActiveSelf()) return;
  const glm::mat4 nodeToSpace = toSpace * node.LocalMatrix();
  if (const UIRect* widget = UIRect::Of(node); widget && !widget->IsPanel() && widget->IsEnabled()) {
    const Rect local = widget->LocalRect();
    for (const Vec2 corner : {local.min, local.max}) {
      const Vec2 point = nodeToSpace * Vec4(corner, 0, 1);
      // The first corner starts the bounds as a rectangle without extent, so that the origin is
      // not counted in by accident.
      bounds = bounds.value_or(Rect{point, point}).Union({point, point});
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) AddBounds(*node.ChildAt(i), nodeToSpace, bounds);
}

}  // namespace

SpringPanel* SpringPanel::Begin(Node& panel, Vec3 target, float strength) {
  // This must come before the spring is enabled, because StopMoving switches off a spring that
  // already runs on the panel.
  if (auto* view = panel.Get<UIScrollView>()) view->StopMoving();
  auto* spring = panel.GetOrAdd<SpringPanel>();
  spring->target = target;
  spring->strength = UIToolkit::SpringStrength(strength);
  // A callback belongs to one run, so callers attach theirs to the returned spring, as CenterOn
  // does.
  spring->onFinished = nullptr;
  spring->SetEnabled(true);
  return spring;
}

// Each frame covers a share of the way that is left: with 10 units to go and a factor of 0.25 it
// moves 2.5. Once less than kArrived would remain, it takes the whole way and lands exactly on the
// target. Only x and y are followed.
void SpringPanel::Update() {
  const Vec2 way = target - GetNode().LocalPosition();
  const Vec2 step = way * SpringFactor(strength, Time::UnscaledDelta());
  const bool arrives = glm::length(way - step) < kArrived;
  MovePanel(GetNode(), arrives ? way : step);
  if (!arrives) return;
  // The spring is switched off and its callback taken out before the call, so that the callback
  // may start a new spring on this panel without having it stopped or cleared afterwards.
  SetEnabled(false);
  if (const auto finished = std::exchange(onFinished, nullptr)) finished();
}

UIPanel& UIScrollView::Panel() const { return *Child<UIPanel>(""); }

Rect UIScrollView::ContentBounds() const {
  std::optional<Rect> bounds;
  for (int i = 0; i < GetNode().ChildCount(); ++i) AddBounds(*GetNode().ChildAt(i), glm::mat4(1), bounds);
  // Without a widget the content counts as large as the view, which leaves nothing to scroll or
  // correct.
  return bounds.value_or(Panel().LocalRect());
}

void UIScrollView::MoveRelative(Vec2 offset) {
  MovePanel(GetNode(), offset);
  UpdateScrollBar();
}

void UIScrollView::SetDragAmount(float x, float y) {
  StopMoving();
  const Rect content = ContentBounds(), view = Panel().LocalRect();
  // Content smaller than the view has no travel, so each share then puts it at its left or top.
  const Vec2 travel = glm::max(content.Size() - view.Size(), 0.f);
  // Vertical example: with a view from 0 to 100 and content from -200 to 100 the travel is 200,
  // and a share of 0.5 moves the content up by 100. The share for the other axis is ignored.
  MoveRelative(Axis() == 0 ? Vec2(view.min.x - content.min.x - travel.x * Clamp01(x), 0)
                           : Vec2(0, view.max.y - content.max.y + travel.y * Clamp01(y)));
}

float UIScrollView::Correction(float offset) const {
  const Rect content = ContentBounds(), view = Panel().LocalRect();
  // These are the moves that would make the low edges meet and the high edges meet, once `offset`
  // has been applied.
  const float toLowEdge = view.min[Axis()] - content.min[Axis()] - offset;
  const float toHighEdge = view.max[Axis()] - content.max[Axis()] - offset;
  // Content that is smaller than the view rests at its left or top.
  if (toHighEdge > toLowEdge) return Axis() == 0 ? toLowEdge : toHighEdge;
  // Zero lies between the two moves while the content covers the view, and then nothing needs
  // correcting. With a view from 0 to 100, content from -50 to 150 and an offset of 80, the moves
  // are -130 and -30, and the result is -30. The return above also keeps the limits in the order
  // that std::clamp requires.
  return std::clamp(0.f, toHighEdge, toLowEdge);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  Vec2 correction(0);
  correction[Axis()] = Correction();
  // A gap this small counts as arrived for a spring too, so it starts none.
  if (std::abs(correction[Axis()]) < kArrived) return false;
  instant ? MoveRelative(correction) : SpringBy(correction[Axis()]);
  return true;
}

void UIScrollView::SpringBy(float distance) {
  Vec3 target = GetNode().LocalPosition();
  target[Axis()] += distance;
  SpringPanel* spring = SpringPanel::Begin(GetNode(), target, kReturnStrength);
  // Begin has passed the strength through the toolkit's hook, so the view's own one is put back
  // afterwards.
  if (ownSpring) spring->strength = kReturnStrength;
}

void UIScrollView::StopMoving() {
  _velocity = 0;
  if (auto* spring = Get<SpringPanel>()) spring->SetEnabled(false);
}

void UIScrollView::BeginDrag() {
  StopMoving();
  _dragging = true;
  _dragged = 0;
  if (onDragStarted) onDragStarted();
}

void UIScrollView::Drag(Vec2 delta) {
  // OnDisable clears the flag in the middle of a drag, and the movements that still come in are
  // then dropped.
  if (!_dragging) return;
  Vec2 offset(0);
  // A negative product means that the content is past an edge and being pulled further out. With a
  // correction of -30 a drag of 10 moves it by 4, while a drag of -10 moves it back in full.
  offset[Axis()] = delta[Axis()] * (Correction() * delta[Axis()] < 0 ? kEdgeResistance : 1);
  // Several drags may fall into one frame, so they are summed until LateUpdate turns them into a
  // speed.
  _dragged += offset[Axis()];
  MoveRelative(offset);
}

void UIScrollView::EndDrag() {
  _dragging = false;
  if (auto* center = GetNode().GetInChildren<UICenterOnChild>(); center && center->IsEnabled()) {
    // Slower releases pass 0 and settle on the child nearest to the middle.
    center->CenterNearest(std::abs(_velocity) > kFlickSpeed ? glm::sign(_velocity) : 0);
  } else {
    // Inside the edges this does nothing and the velocity lives on as momentum; outside them the
    // spring it starts clears the velocity.
    RestrictWithinBounds(false);
  }
  if (onDragFinished) onDragFinished();
}

void UIScrollView::Wheel(float notches) {
  if (_dragging || notches == 0) return;
  if (auto* center = GetNode().GetInChildren<UICenterOnChild>(); center && center->IsEnabled()) {
    BeginDrag();
    _dragging = false;
    // The doubled direction doubles the reach in CenterNearest to 0.98 of a view.
    return center->CenterNearest(2 * glm::sign(notches));
  }
  float distance = (Axis() == 0 ? notches : -notches) * kWheelStep;
  if (const auto* spring = Get<SpringPanel>(); spring && spring->IsEnabled()) {
    // What a running spring still has to go is added, so that quick notches add up: 60 units left
    // and one notch of 140 make 200.
    distance += spring->target[Axis()] - GetNode().LocalPosition()[Axis()];
  }
  // The correction for the planned distance shortens it to end at the edge, so the wheel does not
  // overshoot.
  SpringBy(distance + Correction(distance));
}

void UIScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (_dragging) {
    // Blending in half of each frame's speed smooths the velocity, and a finger that rests before
    // letting go takes it from 400 to 200 to 100, so no flick follows. A frame without duration
    // keeps the summed drags for the next one.
    if (seconds > 0) _velocity = Lerp(_velocity, std::exchange(_dragged, 0) / seconds, 0.5f);
  } else if (_velocity != 0) {
    Vec2 offset(0);
    offset[Axis()] = _velocity * seconds;
    MoveRelative(offset);
    // The exponential makes the slowdown independent of the frame rate: about 5% of the speed is
    // left after a second.
    _velocity *= std::exp(-kFriction * seconds);
    if (RestrictWithinBounds(false) || std::abs(_velocity) < kRestSpeed) _velocity = 0;
  } else if (const auto* spring = _scrollBar ? Get<SpringPanel>() : nullptr; spring && spring->IsEnabled()) {
    // A spring moves the node without passing through MoveRelative, so the bar is brought up to
    // date here.
    UpdateScrollBar();
  }
}

void UIScrollView::UpdateScrollBar() {
  if (!_scrollBar) return;
  const Rect content = ContentBounds(), view = Panel().LocalRect();
  // This is the length hidden to the left of the view or above it. With content of 300, a view of
  // 100 and 50 hidden, the bar gets a size of 1/3 and a value of 50 / 200 = 0.25.
  const float before = Axis() == 0 ? view.min.x - content.min.x : content.max.y - view.max.y;
  const float travel = content.Size()[Axis()] - view.Size()[Axis()];
  _scrollBar->SetBarSize(travel > 0 ? view.Size()[Axis()] / content.Size()[Axis()] : 1);
  _scrollBar->SetValue(travel > 0 ? before / travel : 0);
}

void UIScrollView::Load(const Element& element) {
  if (!Get<UIPanel>()) element.Report("a scroll view needs a panel");
  // The names must stand in the order of Movement, since the index is cast to it.
  movement = static_cast<Movement>(element.Choice("movement", {"horizontal", "vertical"}, 1));
  ownSpring = element.Bool("own-spring");
  if (!element.Has("scroll-bar")) return;
  const Node* bar = GetNode().Find(element.Text("scroll-bar"));
  _scrollBar = bar ? bar->Get<UIScrollBar>() : nullptr;
  if (!_scrollBar) element.Report("unknown scroll bar");
}

void UICenterOnChild::CenterNearest(float direction) {
  const auto* view = GetNode().GetInParents<UIScrollView>();
  if (!view) return;
  // A flick looks just under half a view ahead: enough to reach the next child, never one more.
  constexpr float kFlickReach = 0.49f;
  const Rect area = view->Panel().LocalRect();
  // Content that moves up the axis uncovers children further down it, hence the minus. With a view
  // 400 wide and children 400 apart, dragged by -30 and flicked the same way, the point lies 196
  // past the middle: the old child is 226 away from it, the next one 174.
  const float wanted = area.Center()[view->Axis()] - direction * kFlickReach * area.Size()[view->Axis()];
  const auto distance = [&](const Node& child) {
    return std::abs(view->GetNode().WorldToLocal(child.Position())[view->Axis()] - wanted);
  };

  Node* nearest = nullptr;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    Node* child = GetNode().ChildAt(i);
    // Of two children equally far away the earlier one stays.
    if (child->IsActiveSelf() && (!nearest || distance(*child) < distance(*nearest))) nearest = child;
  }
  if (nearest) CenterOn(*nearest);
}

void UICenterOnChild::CenterOn(Node& child) {
  const auto* view = GetNode().GetInParents<UIScrollView>();
  if (!view) return;
  Node& panel = view->GetNode();
  const int axis = view->Axis();
  Vec3 target = panel.LocalPosition();
  // The gap between the view's middle and the child, both in the panel's space, is added to where
  // the panel stands now.
  target[axis] += view->Panel().LocalRect().Center()[axis] - panel.WorldToLocal(child.Position())[axis];
  SpringPanel::Begin(panel, target, springStrength)->onFinished = onFinished;
  // This is set before the handler runs, so that CenteredObject already names the new child there.
  _centered = &child;
  if (onCenter) onCenter(&child);
}

void UICenterOnChild::Load(const Element& element) { springStrength = element.Float("strength", springStrength); }

}  // namespace km
