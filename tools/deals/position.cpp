/*
 * Applies a player's moves to a Klondike table. Play checks a move before it changes anything and
 * returns false for an illegal one, while Lift, MoveRun and TakeFromTalon change the piles without
 * checking.
 */
#include "deals/position.h"

#include <algorithm>

namespace km::deals {
namespace {

bool Draw(Position& position) {
  const int size = position.talon.Size();
  // With 7 cards and three to a draw, the waste grows to 3, 6 and 7, then goes back to 0.
  position.wasteSize = position.wasteSize == size ? 0 : std::min(position.wasteSize + position.drawCount, size);
  return size > 0;
}

bool IsWasteTop(const Position& position, Card card) {
  return position.wasteSize > 0 && position.talon[position.wasteSize - 1] == card;
}

bool PlayToFoundation(Position& position, Card card) {
  if (!position.FoundationAccepts(card)) return false;
  const auto column =
      std::ranges::find_if(position.columns, [&](const Column& pile) { return !pile.Empty() && pile.Top() == card; });
  if (column != position.columns.end()) {
    position.Lift(static_cast<int>(column - position.columns.begin()), column->Size() - 1);
  } else if (IsWasteTop(position, card)) {
    position.TakeFromTalon(position.wasteSize - 1);
  } else {
    return false;
  }
  ++position.foundations[card.SuitIndex()];
  return true;
}

bool PlayToColumn(Position& position, Card card, int to) {
  if (to < 0 || to >= kColumns || !position.columns[to].Accepts(card)) return false;
  for (int from = 0; from < kColumns; ++from) {
    const Column& column = position.columns[from];
    // Only face-up cards can be moved. The target wants a card one rank below its top, which no
    // card of its own run is, so `from` and `to` differ.
    for (int place = column.hidden; place < column.Size(); ++place) {
      if (column[place] != card) continue;
      position.MoveRun(from, place, to);
      return true;
    }
  }
  if (IsWasteTop(position, card)) {
    position.TakeFromTalon(position.wasteSize - 1);
  } else if (position.foundations[card.SuitIndex()] == card.rank) {
    --position.foundations[card.SuitIndex()];
  } else {
    return false;
  }
  position.columns[to].Push(card);
  return true;
}

}  // namespace

Position Position::Dealt(const Deal& deal, int drawCount) {
  Position position;
  position.drawCount = drawCount;
  int next = 0;
  for (int row = 0; row < kColumns; ++row) {
    // Column `row` gets its last card in this row, and the `row` cards under it stay face down.
    position.columns[row].hidden = static_cast<std::uint8_t>(row);
    for (int column = row; column < kColumns; ++column) position.columns[column].Push(deal[next++]);
  }
  // The stock is dealt from its bottom up but drawn from its top, so deal[51] becomes talon[0].
  for (int i = kCards - 1; i >= next; --i) position.talon.Push(deal[i]);
  return position;
}

bool Position::Play(const Move& move) {
  switch (move.kind) {
    case Move::Kind::Draw:
      return Draw(*this);
    case Move::Kind::ToFoundation:
      return PlayToFoundation(*this, move.card);
    case Move::Kind::ToColumn:
      return PlayToColumn(*this, move.card, move.column);
  }
  return false;
}

bool Position::IsWon() const {
  return std::ranges::all_of(foundations, [](int rank) { return rank == kKing; });
}

void Position::Lift(int column, int place) {
  Column& pile = columns[column];
  pile.Truncate(place);
  // Lifting from place 3 with three cards hidden bares a face-down card, so two stay hidden. An
  // emptied column has none to turn.
  if (place > 0 && pile.hidden == place) --pile.hidden;
}

void Position::MoveRun(int from, int place, int to) {
  // The cards are copied before Lift shortens the column, as the loop reads its size.
  for (int i = place; i < columns[from].Size(); ++i) columns[to].Push(columns[from][i]);
  Lift(from, place);
}

void Position::TakeFromTalon(int place) {
  talon.Erase(place);
  wasteSize = place;
}

bool Wins(Position position, std::span<const Move> moves) {
  // all_of stops at the first illegal move. The position is a copy, so the caller's stays as it
  // was.
  return std::ranges::all_of(moves, [&](const Move& move) { return position.Play(move); }) && position.IsWon();
}

}  // namespace km::deals
