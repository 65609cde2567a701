/*
 * Drives one pooled card through a board: it is reset and dealt, flies to its slot, turns for the
 * opening show, for hints and for the player, and shrinks and dims once matched. Two nodes share
 * the movement: the routines here move, turn and scale the card's own node, while the clips play
 * on its inner Card node. Turns start through StartFlip, so _rotateProc refers to the newest one,
 * which the show and the hints await. EventCardManager is told when a flight, a show, a picked
 * turn or an all-card hint is done.
 */
#include "events/pairs/event_card.h"

#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/motion/animation.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "events/event_card_manager.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<EventCard>("EventCard");

/// The marks are drawn for a card of this width.
constexpr float kNaturalWidth = 176;
// A turning card lies at 200, above its resting neighbours at 100.
constexpr int kRestingDepth = 100, kTurningDepth = 200;

// Runs a second.
constexpr float kFlySpeed = 10, kRotSpeed = 7, kShrinkSpeed = 3, kBrightenSpeed = 2;

constexpr float kPairHintSeconds = 1.5f, kAllCardsHintSeconds = 3;
constexpr Vec3 kDealScale{0.5f}, kNormalScale{1}, kBigScale{1.7f}, kMatchedScale{0.9f};
constexpr Color kOriginal{}, kCorrect{0.9f, 0.9f, 0.9f, 1};

EventCardManager& Manager() { return *EventCardManager::Instance(); }

}  // namespace

void EventCard::Awake() {
  CObject::Awake();
  _aniTransform = Child("Card");
  _front = Child<UISprite>("Card/Front");
  _back = Child<UISprite>("Card/Back");
  _shadow = Child<UISprite>("Shadow");
  _ani = _aniTransform->Get<Animation>();
  _collider = Get<BoxCollider>();
  _audioSource = Get<AudioSource>();
}

// A pooled card arrives as its last board left it, so both nodes, the tint and the flags are set
// anew.
CObject* EventCard::InitEventCard(Node* parent, Vec3 localPosition, int id, int x, int y, int index) {
  _id = id;
  _index = index;
  _descPos = localPosition;
  // A card 88 wide gives 0.5, which halves the ring and the cross laid on it.
  _scale = static_cast<float>(x) / kNaturalWidth;
  _status = CARD_STATUS::BACK;
  _isCorrectCard = false;

  Node& node = GetNode();
  node.SetParent(parent, false);
  node.SetLocalPosition(Manager()._flyingPos->LocalPosition());
  node.SetLocalScale(kDealScale);
  node.SetLocalRotation(kNoRotation);
  _aniTransform->SetLocalPosition(Vec3(0));
  _aniTransform->SetLocalRotation(kNoRotation);
  _aniTransform->SetLocalScale(kNormalScale);

  _collider->size = Vec2(x, y);
  for (UISprite* sprite : {_front, _back, _shadow}) sprite->SetSize(_collider->size);
  _front->SetSprite(std::to_string(id));
  Stack(false, kRestingDepth);
  Tint(kOriginal);
  _shadow->Hide();
  ObjectOn();
  return this;
}

void EventCard::ObjectOn() {
  Show();
  StartRoutine(FlyingProc());
}

void EventCard::ObjectOff() {
  ReturnRing();
  // Parking hides the card, which ends its routines and its clip.
  ObjectPool::Instance()->ReturnObject(POOL_NAME::EVENTCARD, this);
}

void EventCard::OnClick() {
  if (_isCorrectCard || _rotateProc || !Manager().CanPick(*this)) return;
  // A pair hint that still runs would turn the card face down again after its wait, against the
  // player's pick.
  _hinitProc.Stop();
  StartFlip(true, true);
}

Routine EventCard::FlyingProc() {
  Node& node = GetNode();
  const Vec3 start = node.LocalPosition();
  for (float progress = 0; progress < 1;) {
    co_await NextFrame{};
    progress += Time::SmoothDelta() * kFlySpeed;
    node.SetLocalPosition(Lerp(start, _descPos, progress));
    node.SetLocalScale(Lerp(kDealScale, kNormalScale, progress));
  }
  PlayEffect(AUDIOCLIP::CARDMOVE, _audioSource);
  Manager().CheckFlyingCount();
}

void EventCard::StartFlip(bool isForward, bool isClick) {
  _rotateProc.Stop();
  _isPlayersFlip = isClick;
  _rotateProc = StartRoutine(Rotate(isForward, isClick));
}

/// The card turns edge-on, swaps sides and turns back, so that neither side is ever seen mirrored.
Routine EventCard::Rotate(bool isForward, bool isClick) {
  Node& node = GetNode();
  Quat from = node.LocalRotation(), to = Euler(0, 180, 0);
  bool growing = true;
  Stack(!isForward, kTurningDepth);
  for (float progress = 0; progress < 1;) {
    co_await NextFrame{};
    progress += Time::SmoothDelta() * kRotSpeed;
    node.SetLocalRotation(Slerp(from, to, progress));
    node.SetLocalScale(growing ? Lerp(kNormalScale, kBigScale, progress) : Lerp(kBigScale, kNormalScale, progress));
    // Halfway to 180 degrees the card is edge-on, where its sides can change places unseen.
    // Progress runs on without a reset, and both scale ramps give 1.35 at 0.5, so the size turns
    // back near that value and not at 1.7.
    if (growing && progress >= 0.5f) {
      growing = false;
      from = node.LocalRotation();
      to = kNoRotation;
      Stack(isForward, kTurningDepth);
    }
  }
  node.SetLocalScale(kNormalScale);
  node.SetLocalRotation(kNoRotation);
  Stack(isForward, kRestingDepth);
  // Set before CheckCard, so the manager meets a card that already rests with its final status.
  _status = isForward ? CARD_STATUS::FRONT : CARD_STATUS::BACK;
  if (isClick) {
    PlayEffect(AUDIOCLIP::EVENTCHOICE, _audioSource);
    Manager().CheckCard(this);
  }
}

Routine EventCard::ShowProc() {
  StartFlip(true, false);
  // These seconds run from the start of the turn, not from its end as in HintProc.
  co_await Seconds{kShowSeconds};
  ReturnCard();
  // ReturnCard has put a new turn into _rotateProc, so this waits for the way back.
  co_await _rotateProc;
  Manager().CheckShowCount();
}

void EventCard::PlayHintAni() {
  _hinitProc.Stop();
  _hinitProc = StartRoutine(HintProc(kPairHintSeconds));
}

void EventCard::PlayHintAni2() {
  _hinitProc.Stop();
  // This routine is not kept in _hinitProc, so stopping that handle does not end it, and the
  // manager still hears of its end.
  StartRoutine(HintProc2());
}

Routine EventCard::HintProc(float seconds) {
  StartFlip(true, false);
  co_await _rotateProc;
  co_await Seconds{seconds};
  ReturnCard();
  co_await _rotateProc;
}

Routine EventCard::HintProc2() {
  Routine hint = HintProc(kAllCardsHintSeconds);
  co_await hint;
  Manager().SetHint2Count();
}

void EventCard::StopHintAni() {
  _ani->Stop();
  _aniTransform->SetLocalScale(kNormalScale);
}

void EventCard::PlayAni() {
  _ani->Play("CardShake");
  LayMark(POOL_NAME::X);
}

void EventCard::CorrectCard() {
  _isCorrectCard = true;
  _correctProc.Stop();
  _correctProc = StartRoutine(CorrectProc());
  // Only the ring is remembered, because the card has to return it; the shine returns itself after
  // a second.
  _successO = LayMark(POOL_NAME::O);
  LayMark(POOL_NAME::CARDSUCCESS);
}

Routine EventCard::CorrectProc() {
  for (float progress = 0; progress < 1;) {
    co_await NextFrame{};
    progress += Time::SmoothDelta() * kShrinkSpeed;
    GetNode().SetLocalScale(Lerp(kNormalScale, kMatchedScale, progress));
    Tint(Lerp(kOriginal, kCorrect, progress));
  }
}

// Brings back the colour of the face only; the card keeps its matched size of 0.9.
void EventCard::CorrectOff() {
  ReturnRing();
  StartRoutine(ColorChange());
}

Routine EventCard::ColorChange() {
  for (float progress = 0; progress < 1;) {
    co_await NextFrame{};
    progress += Time::SmoothDelta() * kBrightenSpeed;
    _front->SetColor(Lerp(kCorrect, kOriginal, progress));
  }
}

void EventCard::WaveAni() {
  _shadow->Show();
  _ani->Play("CardWave");
}

// One step of depth decides which side is seen: with the face at 100, the back gets 99 to lie
// under it or 101 to cover it.
void EventCard::Stack(bool faceOnTop, int faceDepth) {
  _front->SetDepth(faceDepth);
  _back->SetDepth(faceOnTop ? faceDepth - 1 : faceDepth + 1);
}

void EventCard::Tint(Color color) {
  _front->SetColor(color);
  _back->SetColor(color);
}

CObject* EventCard::LayMark(POOL_NAME kind) {
  CObject* mark = ObjectPool::Instance()->GetObject(kind);
  // Null when the pool hands out no mark; ReturnRing allows for a missing ring.
  return mark ? mark->SetPosition(&GetNode(), _scale) : nullptr;
}

void EventCard::ReturnRing() {
  if (_successO) _successO->ObjectOff();
  _successO = nullptr;
}

}  // namespace km
