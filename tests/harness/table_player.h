#pragma once

#include <string>
#include <string_view>

#include "harness/game.h"
#include "harness/table_layout.h"

namespace km {

namespace deals {
struct Move;
}

class CCard;

/// Plays the Klondike table of a running game by touches. It holds nothing of the scene, so it outlasts a relaunch.
/// Cards are named as in `TableLayout`, and columns count from 0.
class TablePlayer {
 public:
  enum class Finish { AutoComplete, ByHand };

  explicit TablePlayer(Game& game) : _game(game) {}

  /// Starts a deal from the lobby, and waits for it.
  void StartDeal();
  /// Waits until the cards are dealt and take touches. Closes an interstitial and the notices on the way.
  void WaitForDeal();
  /// Waits until no card moves, whatever popup or result that leads to.
  void WaitUntilStill();

  // Each of these waits until the table is still again.
  /// Taps the stock, which draws or turns the waste back.
  void Draw();
  void Tap(std::string_view card);
  /// Onto a card, or onto a slot by its node's name: "1" to "7", "u1" to "u4".
  void Drag(std::string_view card, std::string_view onto);
  /// The buttons "Hint", "Undo", "Shuffle", "Magic" and "AutoComplete".
  void Use(std::string_view button);

  /// Solves the table as it lies, and plays at most so many moves of the winning line. It stops at the win, and at the
  /// offer to auto-complete.
  void PlayTowardsWin(int moves);
  /// Plays the deal to its win, and returns when the result opens. About a minute of game time.
  void Win(Finish finish = Finish::AutoComplete);

  /// Replaces the cards of the running deal. Points, clock and draw mode stay.
  void Arrange(const TableLayout& layout);
  /// Leaves only the king of hearts to be tapped home, which earns 100 points.
  void BringToBrink();
  /// Taps that king, and returns when the result opens.
  void WinFromBrink();
  /// Both of them.
  void WinQuickly();

  static CCard& Card(std::string_view name);
  /// Where a finger reaches the card although others lie on it, in screen units.
  static Vec2 Grip(const CCard& card);
  /// The table as it lies, with the whole stock named.
  static TableLayout Layout();
  /// The layout and the points as one text, to compare tables by.
  static std::string Describe();

  /// Throws `HarnessError` unless the snapshot that would be stored now is sound. On a still table the cards must also
  /// lie, show and respond as their piles say.
  static void CheckBoard();
  static bool IsStill();

 private:
  void Play(const deals::Move& move);
  void WaitForResult();

  Game& _game;
};

}  // namespace km
