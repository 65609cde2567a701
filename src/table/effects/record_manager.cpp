/*
 * Flips a set of cards over and over in staggered waves. `Init` gathers the cards, `RotateStart`
 * launches a routine that starts their turns one after another, and `RotateEnd` clears
 * `_isRotate`, which ends that routine, and resets the cards. A finished turn flips `isForward`,
 * so the next one shows the other side.
 */
#include "table/effects/record_manager.h"

#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kCardType = ComponentType<RecrodCard>("RecrodCard");
const auto kManagerType = ComponentType<RecordManager>("RecordManager")
                              .Handler("RotateStart", &RecordManager::RotateStart)
                              .Handler("RotateEnd", &RecordManager::RotateEnd)
                              .Handler("RotateInit", &RecordManager::RotateInit);

constexpr int kBackUnderFace = 99, kBackOverFace = 101;
constexpr float kCardGapSeconds = 1.f / 16;
constexpr float kWaveGapSeconds = 1;

Quat RotationShowing(bool face) { return face ? Euler(0, 180, 0) : kNoRotation; }

}  // namespace

void RecrodCard::Awake() {
  _aniTransform = Child("Card");
  _front = Child<UISprite>("Card/Front");
  _back = Child<UISprite>("Card/Back");
  _ani = Get<Animation>();
}

void RecrodCard::Init() {
  // A running turn would write its own rotation over this reset.
  _rotProc.Stop();
  isForward = true;
  ShowSide(false);
  _aniTransform->SetLocalRotation(kNoRotation);
  _aniTransform->SetLocalPosition(Vec3(0));
}

void RecrodCard::RotStart() {
  _rotProc.Stop();
  _rotProc = StartRoutine(Rotate());
  if (_ani) _ani->Play();
}

void RecrodCard::RotStop() {
  if (_ani) _ani->Stop();
  Init();
}

void RecrodCard::ShowSide(bool face) {
  // Only the back moves in depth, between 101 and 99, to hide or uncover the front.
  _back->SetDepth(face ? kBackUnderFace : kBackOverFace);
  // The sprites turn with the card, so that the side on show does not read mirrored.
  _front->GetNode().SetLocalRotation(RotationShowing(face));
  _back->GetNode().SetLocalRotation(RotationShowing(face));
}

Routine RecrodCard::Rotate() {
  const Quat from = RotationShowing(!isForward);
  const Quat to = RotationShowing(isForward);
  for (float t = 0; t <= 1;) {
    t += Time::SmoothDelta() * RecordManager::_rotSpeed;
    // `t` can pass 1 in the last step, and the clamp makes the turn end exactly on `to`.
    _aniTransform->SetLocalRotation(glm::normalize(glm::lerp(from, to, Clamp01(t))));
    // Halfway the card stands edge on, so the swap of sides goes unseen.
    if (t >= 0.5f) ShowSide(isForward);
    co_await NextFrame{};
  }
  _aniTransform->SetLocalScale(Vec3(1));
  // A turn stopped early does not get here, so the next one starts from the same side again.
  isForward = !isForward;
}

void RecordManager::Init() {
  for (RecrodCard* card : GetNode().GetAllInChildren<RecrodCard>()) _cards.emplace_back(card);
}

void RecordManager::RotateStart() {
  _isRotate = true;
  StartRoutine(StartProc());
}

void RecordManager::RotateEnd() {
  _isRotate = false;
  for (RecrodCard* card : _cards) card->RotStop();
}

void RecordManager::RotateInit() {
  for (RecrodCard* card : _cards) card->Init();
}

Routine RecordManager::StartProc() {
  while (_isRotate) {
    // The flag is checked before each card because `RotateEnd` may come during a wait.
    for (size_t i = 0; i < _cards.size() && _isRotate; ++i) {
      _cards[i]->RotStart();
      co_await Seconds{kCardGapSeconds};
      co_await NextFrame{};
    }
    co_await Seconds{kWaveGapSeconds};
  }
}

}  // namespace km
