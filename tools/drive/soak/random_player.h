#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/soak/dice.h"
#include "drive/soak/journal.h"
#include "harness/game.h"

namespace km {
class CCard;
}

namespace km::soak {

/// A player who does anything at any frame and waits for nothing. Of the controls within reach it prefers those that it
/// has used least, and at times it follows an errand, which leads it deep into the game.
class RandomPlayer {
 public:
  RandomPlayer(Game& game, Dice& dice, Journal& journal) : _game(game), _dice(dice), _journal(journal) {}

  /// One touch, drag or key, and some frames after it.
  void Act();
  /// Like `Act`, with only what leads from one screen to another.
  void Wander();

 private:
  /// The paths of the controls that lead somewhere, the last step first.
  using Errand = std::vector<const char*>;

  struct Control {
    std::string path;
    Vec2 point;
  };

  /// False when none of its controls is in reach.
  bool RunErrand(const Errand& errand);
  std::optional<Control> PickControl();
  Vec2 Centre(std::string_view path) const;
  void TapAt(std::string_view what, Vec2 point);
  void TapControl();
  void HoldControl();
  void Fumble();
  void Scroll();
  void Back();
  void Idle();
  Vec2 AnyPoint();

  void PlayCards();
  const CCard& AnyCard();
  void TapCard();
  const CCard* CardThatUncovers();
  void LeaveAsTheCardsMove();
  void DragCard();
  void SkipTowardsWin();
  void PlayPairs();

  Game& _game;
  Dice& _dice;
  Journal& _journal;
  Errand _errand;
  /// By a control's path.
  std::map<std::string, int> _uses;
};

}  // namespace km::soak
