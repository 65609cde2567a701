#pragma once

#include <vector>

#include "harness/game.h"

namespace km {

class EventCard;

/// Plays the event's pair game by touches, with a perfect memory.
class PairsPlayer {
 public:
  explicit PairsPlayer(Game& game) : _game(game) {}

  /// From the village.
  void OpenLobby();
  /// From the event's lobby, until the cards have been shown and take touches.
  void StartBoard();
  void WaitForBoard();

  /// Each waits until the cards lie still again.
  void TurnPair();
  void TurnWrongPair();
  /// Each returns when its result is shown.
  void Win();
  void Lose();
  /// Leaves a won board for the lobby, once its result takes touches.
  void Next();
  /// Waits for a chapter's box to open, and takes what is in it.
  void TakeReward();
  /// Sits through the video that is playing.
  void WatchVideo();
  /// Through the pause.
  void GiveUp();

  /// The face-down cards, those of a pair side by side.
  static std::vector<EventCard*> Hidden();

 private:
  void Turn(EventCard& first, EventCard& second);
  void WaitForResult();

  Game& _game;
};

}  // namespace km
