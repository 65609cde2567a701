/*
 * Supplies the motions that the moves are built from, and those that are only for show.
 * StartFlight keeps one flight per card and stops the last one, while a turn has its own handle
 * and can run during a flight. Flights move the card's node and with it the cards that lie on it;
 * turning and hiding touch only the inner _cardTr. SpringProc carries most flights, while magic
 * follows a swoop and a shuffle lets a pooled back fly in the card's stead.
 */
#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "engine/motion/animation.h"
#include "engine/time.h"
#include "stage/ingame_ui_controller.h"
#include "stage/village/ui_village.h"
#include "table/card/card.h"
#include "table/card_manager.h"
#include "table/effects/shuffle_card.h"
#include "table/effects/swoop.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

constexpr float kSpringStrength = 4;

constexpr float kHalfTurnSeconds = 0.05f;
// At 85 degrees about 9 percent of the width is left, so the change of sides hardly shows.
constexpr float kEdgeOnDegrees = 85;

constexpr Vec3 kPulseScale{1.08f, 1.08f, 1};
constexpr float kPulseSeconds = 0.02f;
constexpr float kScaleRestoreSeconds = 0.1f;

/// Where magic shows its card, in world units.
constexpr Vec3 kMagicShowPoint{0, -0.1f, 0};
constexpr float kMagicDim = 0.6f;
constexpr float kMagicDimSeconds = 0.5f;
constexpr float kMagicShowSeconds = 0.5f;
constexpr float kMagicEndSeconds = 0.2f;

/// How far a shuffled stock card swings towards the waste, in world units.
constexpr float kShuffleSwing = 0.15f;

}  // namespace

RoutineHandle CCard::StartFlight(Routine flight) {
  StopFlight();
  return _flight = StartRoutine(std::move(flight));
}

void CCard::StopFlight() {
  _flight.Stop();
  // A stopped coroutine doesn't reach its own last lines, so the slide's count is given back here,
  // and the exchange makes sure that this happens once.
  if (std::exchange(_isSliding, false)) Board().SetCardPushPull(false);
}

void CCard::StopMotion() {
  StopFlight();
  StopAllRoutines();
  Tween::KillAll(GetNode());
  Tween::KillAll(*_cardTr);
  _ani->Stop();
  // A turn, pop or shuffle that was cut off would otherwise leave the inner part hidden, scaled or
  // rotated.
  _cardTr->SetActive(true);
  _cardTr->SetLocalPosition(Vec3(0));
  _cardTr->SetLocalScale(Vec3(1));
  _cardTr->SetLocalRotation(kNoRotation);
}

// The rate is in flights per second, so 5 takes 0.2 seconds and 8 takes 0.125. The end is worked
// out again in each frame, so the card still arrives when what it lies on moves meanwhile.
Routine CCard::SpringProc(CardPlace end, float rate, std::optional<int> halfwayDepth) {
  const Vec3 start = GetNode().Position();
  // A pause holds even a card that has come all the way: nothing lands behind the pause popup.
  for (float progress = 0; progress < 1 || Time::Scale() == 0;) {
    progress += Time::SmoothDelta() * rate;
    GetNode().SetPosition(SpringLerp(start, end.World(), kSpringStrength, std::min(progress, 1.f)));
    // The exchange empties the option, so the depth is set once, even if a long frame jumps far
    // past the middle.
    if (halfwayDepth && progress >= 0.5f) SetDepth(*std::exchange(halfwayDepth, std::nullopt));
    co_await NextFrame{};
  }
  GetNode().SetPosition(end.World());
}

RoutineHandle CCard::QuarterTurn(std::function<void()> swap) {
  // A turn stopped before its middle never calls its swap, so the new swap has to leave the back
  // right by itself.
  _turn.Stop();
  return _turn = StartRoutine(QuarterTurnProc(std::move(swap)));
}

// Counts halves from 0 to 2: 0.5 gives 42.5 degrees, and 1.5 gives 42.5 again on the way back. The
// card returns the way it came, so its picture is never seen mirrored. Time beyond the first half
// carries over into the second.
Routine CCard::QuarterTurnProc(std::function<void()> swap) {
  float halves = 0;
  for (; halves < 1; halves += Time::Delta() / kHalfTurnSeconds) {
    _cardTr->SetLocalRotation(Euler(0, kEdgeOnDegrees * halves, 0));
    co_await NextFrame{};
  }
  swap();
  for (; halves < 2; halves += Time::Delta() / kHalfTurnSeconds) {
    _cardTr->SetLocalRotation(Euler(0, kEdgeOnDegrees * (2 - halves), 0));
    co_await NextFrame{};
  }
  _cardTr->SetLocalRotation(kNoRotation);
}

RoutineHandle CCard::MoveCard() { return StartFlight(SpringProc(RestingPlace(), _speed)); }

RoutineHandle CCard::MoveCardDown(CARD_STATUS parentStatus) {
  CardPlace place = RestingPlace();
  // Only the offset depends on the face of the card below. On a slot the ordinary place holds.
  if (_parentCard) place.offset = ChildOffset(parentStatus);
  return StartFlight(SpringProc(place, _speed));
}

RoutineHandle CCard::MoveCardUndo(CardPlace place) { return StartFlight(SpringProc(place, _speed)); }

RoutineHandle CCard::AutoComplete(Vec3 end, int depth) {
  Node* panel = IngameUIController::Instance()->_cardPanel;
  GetNode().SetParent(panel);
  SetDepth(depth, false);
  // The end is stored relative to the panel, so the flight stays right if the panel moves.
  return StartFlight(SpringProc({panel, panel->WorldToLocal(end)}, _speed));
}

RoutineHandle CCard::SetCardFrontTween(CARD_STATUS status) { return StartRoutine(SetFrontTweenProc(status)); }

Routine CCard::SetFrontTweenProc(CARD_STATUS status) {
  if (status == CARD_STATUS::FRONT) QuarterTurn([this] { ShowBack(false); });
  // Lasts 0.125 seconds, a little longer than the turn of 0.1. Until then IsFaceUp still gives the
  // old answer.
  for (float progress = 0; progress < 1; progress += Time::SmoothDelta() * kStartSpeed) co_await NextFrame{};
  _status = status;
}

RoutineHandle CCard::FlyingCard() { return StartFlight(FlyingCardProc()); }

// Brings the card before a dimmed table, pops it, and hangs it under its former parent again.
// Nothing here flies it back to its pile; that is left to the caller.
Routine CCard::FlyingCardProc() {
  const Ref<UISprite> dim = IngameUIController::Instance()->MagicBg;
  const Ref<Node> parent = GetNode().Parent();
  Swoop flight = Swoop::FromCard(GetNode().Position(), kMagicShowPoint);
  GetNode().SetParent(IngameUIController::Instance()->_magicBgTr);
  UIVillage::Instance()->SwitchParticleEffectAllAge(false);
  dim->FadeTo(kMagicDim, kMagicDimSeconds);

  while (!flight.HasArrived()) {
    GetNode().SetPosition(flight.Advance());
    co_await NextFrame{};
  }
  _ani->Play("ScalePop_klondikechance");
  while (_ani->IsPlaying()) co_await NextFrame{};
  co_await Seconds{kMagicShowSeconds};

  GetNode().SetParent(parent);
  dim->FadeTo(0, kMagicEndSeconds).OnComplete([] { UIVillage::Instance()->SwitchParticleEffectAllAge(true); });
  Tween::Scale(*_cardTr, Vec3(1), kMagicEndSeconds);
}

RoutineHandle CCard::ShuffleMove(bool isTopOnly) { return StartFlight(ShuffleMoveProc(isTopOnly)); }

void CCard::CompleteShuffleMove() { _cardTr->SetActive(true); }

Routine CCard::ShuffleMoveProc(bool isTopOnly) {
  const Vec3 end = GetNode().Position();
  const float swing = PlayerRecord()._cardPos == CARD_POS::LEFT ? kShuffleSwing : -kShuffleSwing;
  // A stock card starts 0.15 to the right of its place if _cardPos is LEFT, otherwise 0.15 to the
  // left. Other cards start where SetShuffleInfo says, so that must have been called before.
  const Vec3 start = isTopOnly ? end + Vec3(swing, 0, 0) : Vec3(_shuffleInfo._x, _shuffleInfo._y, 0);
  const auto show = Bind([this](bool) { CompleteShuffleMove(); });

  // The inner part also serves as the signal: it is hidden before the flight is handed over, and
  // the wait below ends when it is active again.
  _cardTr->SetActive(false);
  ObjectPool::Take<CShuffleCard>(POOL_NAME::SHUFFLECARD)
      ->SetShuffleCard(start, end, _backSpr->SpriteName(), show, _backSpr->Depth(), isTopOnly);
  while (!_cardTr->IsActiveSelf()) co_await NextFrame{};
}

Tween CCard::TransLocalMove(Vec3 target, float duration, bool isScale) {
  if (isScale) {
    ScaleUp(duration, true);
  } else {
    ScaleRestore();
  }
  return Tween::LocalMove(GetNode(), target, duration);
}

Tween CCard::TransMove(Vec3 target, float duration, bool isScale) {
  if (isScale) ScaleUp(duration, true);
  return Tween::Move(GetNode(), target, duration);
}

// Each node hangs on the card below it, so equal local targets add up: with 30 down for each, the
// second card on this one ends 60 below it. All tweens start together.
Tween CCard::TransChildLocalMove(Vec3 target, float duration) {
  Tween all = Tween::Sequence(GetNode());
  for (const CCard* card : GetChildTreeAll()) all.Insert(0, Tween::LocalMove(card->GetNode(), target, duration));
  return all;
}

// With a duration of 0.5 the card begins to shrink after 0.15 seconds and has its size back at
// 0.35, before the move ends. Without restoreScale it stays enlarged until ScaleRestore is called.
void CCard::ScaleUp(float duration, bool restoreScale) {
  const Tween pulse = Tween::Scale(GetNode(), kPulseScale, kPulseSeconds).Eased(Ease::InQuart);
  if (!restoreScale) return;
  After(0.3f * duration, [this, pulse, duration] {
    // For durations under about 0.067 seconds the pulse would still be running and would work
    // against the shrinking.
    pulse.Kill();
    Tween::Scale(GetNode(), Vec3(1), 0.4f * duration).Eased(Ease::InOutQuad);
  });
}

void CCard::ScaleRestore() { Tween::Scale(GetNode(), Vec3(1), kScaleRestoreSeconds).Eased(Ease::InOutQuad); }

}  // namespace km
