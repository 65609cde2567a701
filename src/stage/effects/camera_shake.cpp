// The stage's camera shake, and the end of a deal that it marks.

#include "engine/random.h"
#include "engine/scene/camera.h"
#include "engine/time.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

constexpr float kGameOverSeconds = 0.15f;
constexpr float kGameOverAmount = 0.2f;

Vec3 PointInUnitSphere() {
  while (true) {
    const Vec3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    if (glm::length(point) <= 1) return point;
  }
}

}  // namespace

void StageManager::GameOver() {
  if (std::exchange(_isGameOver, true)) return;
  MainCameraShaking(kGameOverSeconds, kGameOverAmount, 1, true);
  SetGameStatus(GAME_STATUS::RESULT);
}

void StageManager::MainCameraShaking(float seconds, float amount, float decreaseFactor, bool dontStop) {
  if (_dontStopShake || !_mainCamera) return;
  _dontStopShake = dontStop;
  // In the middle of a shake the camera is not where it belongs.
  if (!_camShake) _cameraRest = _mainCamera->GetNode().LocalPosition();
  _camShake.Stop();
  _camShake = StartRoutine(CamShake(seconds, amount, decreaseFactor));
}

Routine StageManager::CamShake(float seconds, float amount, float decreaseFactor) {
  for (float left = seconds; left > 0; left -= Time::UnscaledDelta() * decreaseFactor) {
    _mainCamera->GetNode().SetLocalPosition(_cameraRest + PointInUnitSphere() * amount);
    co_await NextFrame{};
  }
  _mainCamera->GetNode().SetLocalPosition(_cameraRest);
  _dontStopShake = false;
}

}  // namespace km
