#pragma once

#include <span>

#include "deals/deal.h"

namespace km::deals {

/// A list of at most N cards that lives in place, so that a search copies positions cheaply.
template <int N>
class Pile {
 public:
  int Size() const { return _size; }
  bool Empty() const { return _size == 0; }
  Card operator[](int place) const { return _cards[place]; }
  Card Top() const { return _cards[_size - 1]; }

  void Push(Card card) { _cards[_size++] = card; }
  void Truncate(int size) { _size = static_cast<std::uint8_t>(size); }
  void Erase(int place) {
    for (--_size; place < _size; ++place) _cards[place] = _cards[place + 1];
  }

 private:
  std::array<Card, N> _cards{};
  std::uint8_t _size = 0;
};

/// Six face-down cards under a run from king to ace.
inline constexpr int kLongestColumn = 19;

struct Column : Pile<kLongestColumn> {
  /// How many cards, from the lowest up, lie face down.
  std::uint8_t hidden = 0;

  bool Accepts(Card card) const { return Empty() ? card.rank == kKing : card.FitsOn(Top()); }
};

/// One thing that a player does.
struct Move {
  enum class Kind : std::uint8_t {
    Draw,  ///< turns the next cards of the stock, or the whole waste back when the stock is empty
    ToFoundation,
    ToColumn,
  };

  Kind kind = Kind::Draw;
  Card card;
  int column = 0;
};

/// A Klondike table with every card known, and the rules of the game.
struct Position {
  static Position Dealt(const Deal& deal, int drawCount);

  /// Makes the move if the rules allow it.
  bool Play(const Move& move);
  bool IsWon() const;
  bool FoundationAccepts(Card card) const { return foundations[card.SuitIndex()] + 1 == card.rank; }

  /// Takes the cards from `place` up off a column, and turns the card below them.
  void Lift(int column, int place);
  void MoveRun(int from, int place, int to);
  /// Takes the card at `place` out of the talon, as if the player had drawn up to it.
  void TakeFromTalon(int place);

  std::array<Column, kColumns> columns;
  /// The top rank of each suit, 0 for none.
  std::array<std::uint8_t, kSuits> foundations{};
  /// Waste and stock in the order of drawing. The first `wasteSize` cards are the waste.
  Pile<kStockCards> talon;
  int wasteSize = 0;
  int drawCount = 1;
};

/// Whether every move is legal in turn, and the last leaves the game won.
bool Wins(Position position, std::span<const Move> moves);

}  // namespace km::deals
