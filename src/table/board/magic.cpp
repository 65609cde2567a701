#include "base/log.h"
#include "core/gate_hold.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/time.h"
#include "table/board/booster_item.h"
#include "table/card/card.h"
#include "table/card_manager.h"

namespace km {
namespace {

constexpr Vec3 kLift{0, 30, 0};
constexpr float kLiftSeconds = 0.4f;
/// From the start of the lift to the start of the flight.
constexpr float kHoverSeconds = 1;
constexpr float kLandingSeconds = 0.4f;

Routine DropCoverProc(Ref<CCard> covering) {
  RoutineHandle drop = covering->MoveCard();
  co_await drop;
  PlayEffect(AUDIOCLIP::CARDMOVE);
}

Routine LiftProc(Ref<CCard> card, bool wasFaceDown) {
  const float start = Time::Now();
  const Tween lift = card->TransLocalMove(card->GetNode().LocalPosition() + kLift, kLiftSeconds, false);
  while (lift.IsPlaying()) co_await NextFrame{};
  if (wasFaceDown) {
    RoutineHandle turn = card->SetCardFrontTween(CARD_STATUS::FRONT);
    co_await turn;
  }
  while (Time::Now() - start < kHoverSeconds) co_await NextFrame{};
}

Routine FlyHomeProc(Ref<CCard> card) {
  card->SetDepth(CARD_UP_DEPTH);
  RoutineHandle flight = card->FlyingCard();
  co_await flight;
  const Tween landing = card->TransMove(card->RestingPlace().World(), kLandingSeconds, false);
  while (landing.IsPlaying()) co_await NextFrame{};
  card->SetDepth(card->ParentDepth() + kCardDepthStep);
  PlayEffect(AUDIOCLIP::CARDMOVE);
  PlayEffect(SoundManager::Instance()->GetNoteClip());
}

}  // namespace

void CardManager::ClickMagic() {
  if (!IsFree()) {
    PlayEffect(AUDIOCLIP::NOHINT);
    return;
  }
  if (!kMagicItem.CheckOwned()) return;
  PlayEffect(AUDIOCLIP::HINT);
  PlayEffect(AUDIOCLIP::CLICK, _audioSource);
  CCard* card = FindMagicCard();
  // With nothing to fetch the item is spent all the same.
  if (!card) return kMagicItem.Spend();
  BeginAction();
  _boosterProc = StartRoutine(ClickMagicProc(card));
}

/// Any card of the rank that the lowest foundation needs, since each of them fits its own suit's.
CCard* CardManager::FindMagicCard() const {
  const int wanted = static_cast<int>(std::ranges::min_element(_resultCardList, {}, &CardPile::size)->size()) + 1;
  const auto findIn = [wanted](const CardPile& pile) {
    const auto found = std::ranges::find(pile, wanted, &CCard::_cardNum);
    return found == pile.end() ? nullptr : found->Get();
  };
  for (const CardPile& column : _lineCardList) {
    if (CCard* card = findIn(column)) return card;
  }
  return findIn(_appearCardList);
}

Routine CardManager::ClickMagicProc(Ref<CCard> card) {
  _isMagicProc = true;
  GateHold input(GateHold::kInput);
  const bool wasFaceDown = !card->IsFaceUp();
  const bool fromStockOrWaste = card->_position == CARD_POSITION::TOP;
  const Ref<CCard> covering = card->_childCard;
  const Ref<CCard> below = card->_parentCard;
  TakeOutByMagic(*card);
  if (covering) StartRoutine(DropCoverProc(covering));
  RoutineHandle lift = StartRoutine(LiftProc(card, wasFaceDown));

  // Once an uncovered card has turned and scored, the rest is show.
  while (below && below->IsMoving()) co_await NextFrame{};
  PayForBooster(kMagicItem);

  co_await lift;
  if (covering) covering->SetDepth(below ? covering->ParentDepth() + kCardDepthStep : kColumnDepth);
  Routine flight = FlyHomeProc(card);
  co_await flight;
  input.Open();
  _isMagicProc = false;
  co_await NextFrame{};

  // A card taken from the stock or the waste leaves a gap in their depths; a column's card leaves them as they lie.
  if (fromStockOrWaste) RefreshAppearDepth();
  SetCardProcessing(false);
  CheckMoveOutcome(*card, false);
  Log::Info("end");
}

/// Links and books the card onto its foundation at once. It still lies where it was.
void CardManager::TakeOutByMagic(CCard& card) {
  const CardTarget target = FoundationFor(card);
  MOVE_INFO move = card.NewMoveInfo();
  move._isMagic = true;
  move._resultIndex = target.Index();
  if (move._preIndex == kWasteCode) {
    const int under = GetWasteCardIndex(card) - GetWasteCardIndex(*_appear1Card);
    move._wasteCardNumber = std::min(under + 1, kFanSlotCount);
    move._stackIndex = under + 1 - move._wasteCardNumber;
    PullWasteCard(card);
  }
  SetMoveInfo(move);

  const CardTarget below = card.Below();
  CCard* covering = std::exchange(card._childCard, nullptr);
  card.Detach(!covering);
  if (covering) covering->SetParent(below, false);
  card.SetParent(target, false);
  card.SetActiveCard(true);
  card.SetStatus(CARD_STATUS::FRONT, CARD_POSITION::RESULT, target.Line());
}

}  // namespace km
