// Looking at the screen and touching it.

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "base/text.h"
#include "core/ui/ui_popup_base.h"
#include "engine/draw/image.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "harness/game.h"
#include "harness/game_state.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

// Counted in game time: at 0.02 s a frame, a wait gives up after about 250 frames.
constexpr float kPatienceSeconds = 5;

// `names` is a copy for each call, so a matched name is dropped for the node's descendants but not
// for its siblings. With "a/b", b matches at any depth below a. The last name is not dropped, so a
// match nested inside another is found too. Hidden nodes are collected as well.
void CollectMatches(Node& node, std::span<const std::string> names, std::vector<Node*>& matches) {
  if (node.name == names.front()) {
    if (names.size() == 1) {
      matches.push_back(&node);
    } else {
      names = names.subspan(1);
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) CollectMatches(*node.ChildAt(i), names, matches);
}

/// The collider that a touch on the node is meant for: its own, else one below it, else the nearest above.
BoxCollider* ColliderOf(const Node& node) {
  BoxCollider* below = node.GetInChildren<BoxCollider>();
  return below ? below : node.GetInParents<BoxCollider>();
}

/// The centre first, then a grid from the top down, for what lies partly under something else.
std::vector<Vec2> PointsOn(const BoxCollider& collider) {
  // Rows run from 11/12 down to 1/12 of the height, which leaves out the edges. Three columns to a
  // row and the centre make 34 points.
  constexpr int kGrid = 12;
  const Rect box = Camera::ScreenProjection(collider.GetNode().Layer())(collider.Bounds());
  std::vector<Vec2> points = {box.Center()};
  for (int row = kGrid - 1; row > 0; --row) {
    for (const float column : {0.5f, 0.15f, 0.85f}) {
      points.push_back(box.min + box.Size() * Vec2(column, static_cast<float>(row) / kGrid));
    }
  }
  return points;
}

std::string WhyUntouchable(const Node* node) {
  if (!node) return "there is no such node";
  if (!node->IsActive()) return "it is hidden";
  if (!ColliderOf(*node)) return "it has no collider";
  const Node* hit = UIToolkit::Current().HitTest(UIToolkit::ScreenCenter(*node));
  return hit ? fmt::format("it lies under {}", hit->Path()) : "no touch reaches it";
}

}  // namespace

Node* Game::TryFind(std::string_view path) const {
  std::vector<Node*> matches;
  CollectMatches(Scenes::Root(), Split(path, '/'), matches);

  const UIPopupBase* top = UIPopupBase::CurrentPopup();
  // Pairs compare by their first part first, so a shown node outside the popup beats a hidden one
  // inside it. Among equals max_element gives the first, which is the earliest in tree order.
  const auto rank = [top](const Node* node) {
    return std::pair(node->IsActive(), top && (node == &top->GetNode() || node->IsBelow(top->GetNode())));
  };
  return matches.empty() ? nullptr : *std::ranges::max_element(matches, {}, rank);
}

Node& Game::Find(std::string_view path) const {
  Node* node = TryFind(path);
  if (!node) throw HarnessError(fmt::format("there is no node \"{}\" ({})", path, Situation()));
  return *node;
}

bool Game::IsShown(std::string_view path) const {
  const Node* node = TryFind(path);
  return node && node->IsActive();
}

std::string Game::Text(std::string_view path) const {
  const UILabel* label = Find(path).GetInChildren<UILabel>();
  if (!label) throw HarnessError(fmt::format("\"{}\" has no label", path));
  return label->Text();
}

std::string Game::TopPopup() const {
  const UIPopupBase* top = UIPopupBase::CurrentPopup();
  return top ? top->popupTagName : std::string();
}

std::optional<Vec2> Game::TouchPoint(const Node& node) const {
  const BoxCollider* collider = ColliderOf(node);
  if (!collider || !node.IsActive()) return std::nullopt;
  const Rect screen{Vec2(0), Screen::Size()};
  for (const Vec2 point : PointsOn(*collider)) {
    // The hit must be the very node that owns the collider; any other collider in front, even a
    // child's, rules the point out.
    if (screen.Contains(point) && UIToolkit::Current().HitTest(point) == &collider->GetNode()) return point;
  }
  return std::nullopt;
}

bool Game::CanTap(std::string_view path) const {
  const Node* node = TryFind(path);
  return node && TouchPoint(*node);
}

void Game::Screenshot(const std::filesystem::path& file) {
  if (!WriteFile(file, _state->RunningEngine().Screenshot().EncodePng())) {
    throw HarnessError(fmt::format("{} cannot be written", file.string()));
  }
  // Comes after the write, so the picture is on disk even when a logged name makes this throw.
  _state->CheckLog();
}

// Looks before it steps, so a node that can be touched at once costs no frame and the point holds
// for the current one. `find` runs again each round, because a frame may remove or replace the
// node.
Vec2 Game::AwaitTouchPoint(std::string_view what, const std::function<Node*()>& find) {
  for (float waited = 0;; waited += kFrame) {
    const Node* node = find();
    if (const std::optional<Vec2> point = node ? TouchPoint(*node) : std::nullopt) return *point;
    if (waited >= kPatienceSeconds) {
      throw HarnessError(fmt::format("\"{}\" cannot be touched: {} ({})", what, WhyUntouchable(node), Situation()));
    }
    Step();
  }
}

// One frame for each event keeps a press and its release in separate frames.
void Game::Send(InputEvent event) {
  _state->RunningEngine().Post(std::move(event));
  Step();
}

void Game::Press(Vec2 point) { Send({InputEvent::Kind::Press, _state->pointer = point}); }
void Game::MoveTo(Vec2 point) { Send({InputEvent::Kind::Move, _state->pointer = point}); }
void Game::Release() { Send({InputEvent::Kind::Release, _state->pointer}); }
void Game::Wheel(Vec2 point, float notches) { Send({InputEvent::Kind::Wheel, point, notches}); }
void Game::Back() { Send({InputEvent::Kind::Back}); }
void Game::LoseFocus() { Send({InputEvent::Kind::FocusLost}); }
void Game::GainFocus() { Send({InputEvent::Kind::FocusGained}); }

void Game::Type(std::string_view text) {
  Send({.kind = InputEvent::Kind::Text, .text = std::string(text)});
  Send({InputEvent::Kind::Submit});
}

void Game::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Game::Tap(std::string_view path) {
  TapAt(AwaitTouchPoint(path, [&] { return TryFind(path); }));
}

void Game::Tap(Node& node) {
  // The frames of the wait may destroy the node, so a Ref is held; once it gives null, the wait
  // goes on and ends in "there is no such node".
  TapAt(AwaitTouchPoint(node.Path(), [target = Ref(&node)] { return target.Get(); }));
}

void Game::DragBetween(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Counting from 1 to `frames` makes the last move land exactly on `to` before the release. With
  // 8 frames the steps are 1/8, 2/8 and so on to 8/8.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
  Release();
}

void Game::Drag(Node& node, const Node& onto) {
  const Vec2 from = AwaitTouchPoint(node.Path(), [target = Ref(&node)] { return target.Get(); });
  // Moves by the distance between the centres, so the grip's offset is kept: a node centred at
  // (100, 100) and held at (100, 120) is let go at (300, 220) to lie on (300, 200).
  DragBetween(from, from + UIToolkit::ScreenCenter(onto) - UIToolkit::ScreenCenter(node));
}

/// A scroll view has no collider, so the drag starts at the node's centre, whatever lies there.
void Game::Drag(std::string_view path, Vec2 by) {
  const Node& node = Find(path);
  const BoxCollider* collider = node.Get<BoxCollider>();
  const Vec2 from = collider ? AwaitTouchPoint(path, [&] { return TryFind(path); }) : UIToolkit::ScreenCenter(node);
  DragBetween(from, from + by);
}

std::string Game::AnswerNotice(bool yes) {
  // The text is copied before the tap, since the popup may be gone afterwards and the Ref then
  // tests false. An answer may also end the game, hence the look at HasQuit.
  const Ref<UIPopupBase> notice = &WaitForPopup("ui_popup_common");
  std::string text = notice->PopupText();
  Tap(*notice->GetNode().FindDeep(yes ? "btn_ok" : "btn_cancel"));
  WaitUntil(
      "the notice to close", [&] { return !notice || HasQuit(); }, kPatienceSeconds);
  return text;
}

}  // namespace km
