/*
 * Runs the shuffle booster: it gathers the waste, mixes the faces of the stock and the face-down
 * column cards, pays, and then plays the flight. Cards keep their places in the piles and only
 * trade faces, so no list or link has to change. ShuffleFaces needs at least one card in the stock
 * list, which ClickShuffle checks before it starts the routine.
 */
#include "core/gate_hold.h"
#include "core/sound/sound_manager.h"
#include "engine/random.h"
#include "stage/stage_manager.h"
#include "table/board/booster_item.h"
#include "table/card/card.h"
#include "table/card_manager.h"

namespace km {
namespace {

constexpr float kSecondsBetweenCards = 0.1f;
/// Long enough for the last flyer to land.
constexpr float kClosingSeconds = 1;

void SwapFaces(CCard& a, CCard& b) {
  // Copied before a is overwritten, or both cards would end up with b's face.
  const SHUFFLE_BOTTOM_CARD_INDEX faceOfA(a);
  a.SetShuffleInfo(SHUFFLE_BOTTOM_CARD_INDEX(b));
  b.SetShuffleInfo(faceOfA);
}

void PermuteFaces(const CardPile& cards) {
  std::vector<SHUFFLE_BOTTOM_CARD_INDEX> faces;
  for (const CCard* card : cards) faces.emplace_back(*card);
  Random::Shuffle(faces);
  for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetShuffleInfo(faces[i]);
}

CardPile Joined(CardPile first, const CardPile& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

void CardManager::ClickShuffle() {
  // Ownership is asked only when the board is free; a busy board or an empty stock gets the
  // refusing sound instead.
  if (IsFree() && !kShuffleItem.CheckOwned()) return;
  if (!IsFree() || _appearCardList.empty()) {
    PlayEffect(AUDIOCLIP::NOHINT);
    return;
  }
  PlayEffect(AUDIOCLIP::HINT);
  BeginAction();
  _boosterProc = StartRoutine(CardShuffleProc());
}

Routine CardManager::CardShuffleProc() {
  SetNoPause(true);
  GateHold input(GateHold::kInput);
  ++_clickShuffleCount;
  if (_currentAppearIndex > 0) {
    GatherWaste(false);
    while (_isCardProcessing) co_await NextFrame{};
    // The wait ended because the flag was cleared, so it is raised again to keep the board busy
    // through the shuffle.
    SetCardProcessing(true);
  }

  ShuffleFaces();
  // The records belong to the old faces. They go before PayForBooster, which captures the board
  // together with its undo stack.
  _moveInfoStack.clear();
  PayForBooster(kShuffleItem);

  const CardPile hidden = HiddenCards();
  // With no face-down card left in the columns, the stock's own cards fly instead. Ten flyers take
  // 10 x 0.1 s, plus the closing second.
  const CardPile flying = hidden.empty() ? _appearCardList : hidden;
  for (CCard* card : flying) {
    card->ShuffleMove(hidden.empty());
    co_await Seconds{kSecondsBetweenCards};
  }
  co_await Seconds{kClosingSeconds};
  input.Open();
  SetCardProcessing(false);
  SetNoPause(false);
}

CardPile CardManager::HiddenCards() const {
  CardPile hidden;
  for (const CardPile& column : _lineCardList) {
    std::ranges::remove_copy_if(column, std::back_inserter(hidden), &CCard::IsFaceUp);
  }
  return hidden;
}

/// Mixes the stock with the face-down tableau, frees one buried ace, and lets the next draw show a card that can be
/// played.
void CardManager::ShuffleFaces() {
  const CardPile hidden = HiddenCards();
  PermuteFaces(Joined(_appearCardList, hidden));

  // The list was made before the mix but points to the cards, so it is searched by their new
  // faces. The ace goes to the front of the stock, the place that draws reach last.
  const auto ace = std::ranges::find(hidden, kAceRank, &CCard::_cardNum);
  if (ace != hidden.end()) SwapFaces(**ace, *_appearCardList.front());

  const int drawCount = StageManager::Instance()->_gameKind == GAME_KIND::THREE ? kFanSlotCount : 1;
  // Draws run from the back. With 24 cards a draw of three ends on place 21, which lies on top of
  // the fan, and a single draw takes place 23. The lower bound of 0 covers a stock smaller than
  // one draw.
  CCard& nextDrawn = *_appearCardList[std::max(static_cast<int>(_appearCardList.size()) - drawCount, 0)];
  const CardPile useful = UsefulCards(nextDrawn);
  if (!useful.empty()) SwapFaces(*Random::Pick(useful), nextDrawn);
}

/// The unseen cards that could be played at once, each as often as it has places to go.
CardPile CardManager::UsefulCards(const CCard& nextDrawn) const {
  const CardPile hidden = HiddenCards();
  CardPile unseen = Joined(_appearCardList, hidden);
  // Left out because swapping the card with itself would change nothing.
  std::erase(unseen, &nextDrawn);

  CardPile useful;
  const auto addFitting = [&](std::span<const CardPile> piles, auto fits) {
    for (const CardPile& pile : piles) {
      for (CCard* card : unseen) {
        // A card that fits two piles is added twice, which doubles its chance in the random pick.
        // Empty piles are passed over, as they have no last card to compare with.
        if (!pile.empty() && fits(card->Face(), pile.back()->Face())) useful.emplace_back(card);
      }
    }
  };
  addFitting(_lineCardList, FitsInColumn);
  addFitting(_resultCardList, FitsOnFoundation);

  if (std::ranges::any_of(_lineCardList, &CardPile::empty)) {
    const auto isKing = [](const CCard* card) { return card->_cardNum == kKingRank; };
    const auto stockKing = std::ranges::find_if(_appearCardList, isKing);
    if (stockKing != _appearCardList.end() && *stockKing != &nextDrawn) useful.push_back(*stockKing);
    std::ranges::copy_if(hidden, std::back_inserter(useful), isKing);
  }
  return useful;
}

}  // namespace km
