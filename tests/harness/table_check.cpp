#include <algorithm>
#include <array>
#include <span>

#include "base/format_error.h"
#include "engine/scene/scenes.h"
#include "harness/table_player.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"
#include "table/save/snapshot_check.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

/// A tenth of an interface unit, in world units.
constexpr float kTolerance = 0.1f / kUnitsPerWorld;

void Require(bool holds, std::string_view fault, const CCard* card = nullptr) {
  if (holds) return;
  throw HarnessError(fmt::format("{}{}: {}", card ? CardName(card->Face()) + " " : "", fault, TablePlayer::Describe()));
}

void CheckCard(const CCard& card, const Node& anchor, float drop, bool pickable) {
  const Vec3 place = anchor.LocalToWorld({0, -drop, 0});
  Require(glm::distance(card.GetNode().Position(), place) < kTolerance, "is out of its place", &card);
  Require(card.GetNode().IsActive() && card.Child("Card")->IsActive(), "is hidden", &card);
  Require(card._isActiveCard == pickable, pickable ? "cannot be picked up" : "can be picked up", &card);
  const UISprite& rank = *card.Child<UISprite>("Card/Number");
  Require(rank.SpriteName() == std::to_string(card._cardNum), "shows another rank", &card);
  Require((card.Child<UISprite>("Card/Back")->Depth() < rank.Depth()) == card.IsFaceUp(), "shows its other side",
          &card);
}

// The depths at which cards come to rest, worked out from the rules rather than taken from the game.
constexpr int kStep = 4;
/// A column's lowest card rests at 100 when it was dealt or dropped there, and at 0 when a tap sent it.
constexpr std::array kColumnBaseDepths{0, 100};
/// An ace rests at 0, or a step up when magic laid it.
constexpr std::array kFoundationBaseDepths{0, 4};
/// The stock from its lowest card up, and the waste from its oldest card up: from 4 as dealt, drawn or turned back, and
/// from 0 once they are stacked anew, as an undone draw, magic out of either and a restored deal do, and the waste from
/// 0 after an undone recycle.
constexpr std::array kStackBaseDepths{4, 0};

void CheckRest(const CCard& card, const CCard* below, std::span<const int> baseDepths) {
  if (below) {
    Require(card._depth == below->_depth + kStep, "does not rest a step above the card it covers", &card);
  } else {
    Require(std::ranges::find(baseDepths, card._depth) != baseDepths.end(),
            fmt::format("rests at depth {}", card._depth), &card);
  }
}

void CheckPile(const CardPile& pile, const CardBasePos& slot) {
  const bool isColumn = slot.Position() == CARD_POSITION::BOTTOM;
  Require(slot.GetColliderEnable() == pile.empty(), "a slot's collider is wrong");
  const CCard* below = nullptr;
  float drop = 0;
  for (const CCard* card : pile) {
    CheckCard(*card, slot.GetNode(), drop, isColumn ? card->IsFaceUp() : card == pile.back());
    CheckRest(*card, below, isColumn ? std::span<const int>(kColumnBaseDepths) : kFoundationBaseDepths);
    Require((below ? below->_childCard : slot._childCard) == card, "is not known to what it lies on", card);
    Require(!below || card->GetNode().Parent() == &below->GetNode(), "would not follow the card it lies on", card);
    if (isColumn) drop += card->IsFaceUp() ? 35 : 15;
    below = card;
  }
  Require(!(below ? below->_childCard : slot._childCard), "a pile goes on above its top");
}

void CheckStockAndWaste(const CardManager& board) {
  const CardPile& cards = board._appearCardList;
  const int count = static_cast<int>(cards.size());
  const int stock = count - board._currentAppearIndex;
  for (int place = 0; place < count; ++place) {
    const CCard& card = *cards[place];
    const Node& anchor = place < stock ? *board._backCardPos : *board._appearCardPoses[std::min(place - stock, 2)];
    CheckCard(card, anchor, 0, place == stock);
    // The newest waste card, at the stock's end of the list, lies highest.
    const int under = place < stock ? place - 1 : place + 1;
    CheckRest(card, under >= 0 && under < count ? cards[under].Get() : nullptr, kStackBaseDepths);
  }
}

}  // namespace

void TablePlayer::CheckBoard() {
  const CardManager& board = *CardManager::Instance();
  try {
    CheckSnapshot(board.SettledBoard());
  } catch (const FormatError& error) {
    Require(false, error.what());
  }
  if (!IsStill()) return;

  for (int i = 0; i < kColumnCount; ++i) CheckPile(board._lineCardList[i], *board._botBase[i]);
  for (int i = 0; i < kFoundationCount; ++i) CheckPile(board._resultCardList[i], *board._upBase[i]);
  CheckStockAndWaste(board);
  Require(board._canUndoCount == 0 && board._appearThreeCardCount == 0, "cards are still counted as flying");
  Require(board._canAppearCard && board._canAutoCheckClick && !board._isMagicProc, "a gate was left closed");
  const std::vector<CCard*> all = Scenes::Root().GetAllInChildren<CCard>();
  Require(std::ranges::count(all, false, &CCard::_isReturn) == kCardCount, "a card is astray");
}

}  // namespace km
