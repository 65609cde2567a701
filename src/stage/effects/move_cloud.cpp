/*
 * Moves a cloud along one diagonal until it passes a limit, then fades it out, puts it at the
 * start point for its direction and fades it in again. Update does the moving and RestartProc the
 * rest; `_isMove` hands control from one to the other.
 */
#include "stage/effects/move_cloud.h"

#include "engine/scene/component_type.h"
#include "engine/scene/element.h"
#include "engine/time.h"
#include "stage/effects/ramp.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<MoveCloud>("MoveCloud");

const Vec3 kRightAndDown = glm::normalize(Vec3(1, -1, 0));
/// How far a cloud goes from the middle of its parent.
constexpr Vec2 kLimit{265, 135};
constexpr float kAlpha = 0.8f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void MoveCloud::Load(const Element& element) {
  _sprite = Get<UISprite>();
  _startPoint = {element.Point("start-right"), element.Point("start-left")};
}

void MoveCloud::StartMove(bool right, float speed, bool isHalloween) {
  // A restart still under way would go on changing the alpha and later move the cloud.
  _alphaProc.Stop();
  _sprite->SetSprite(isHalloween ? "HalloweenCloud" : "cloud");
  _sprite->SetAlpha(kAlpha);
  _isMove = true;
  _moveDir = right ? 1 : -1;
  _speed = speed;
}

void MoveCloud::Stop() {
  _alphaProc.Stop();
  _isMove = false;
}

void MoveCloud::Disable() { _sprite->SetAlpha(0); }

void MoveCloud::Update() {
  if (!_isMove) return;
  Node& node = GetNode();
  node.SetPosition(node.Position() + kRightAndDown * _moveDir * _speed * Time::SmoothDelta());
  // Multiplying by the direction lets one test serve both ways: moving left, (-270, 50) becomes
  // (270, -50) and passes the limit of 265.
  const Vec3 ahead = node.LocalPosition() * _moveDir;
  if (ahead.x > kLimit.x || ahead.y < -kLimit.y) _alphaProc = StartRoutine(RestartProc());
}

Routine MoveCloud::RestartProc() {
  // Otherwise Update would start another restart in each frame of the fade.
  _isMove = false;
  Routine fadeOut = Ramp(kFadeSeconds, [this](float t) { _sprite->SetAlpha(Lerp(kAlpha, 0, t)); });
  co_await fadeOut;
  GetNode().SetLocalPosition(_startPoint[_moveDir > 0 ? 0 : 1]);
  Routine fadeIn = Ramp(kFadeSeconds, [this](float t) { _sprite->SetAlpha(Lerp(0, kAlpha, t)); });
  co_await fadeIn;
  _isMove = true;
}

}  // namespace km
