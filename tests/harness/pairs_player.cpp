/*
 * Plays the pair game by reading the cards' state from the board manager and acting on it through
 * the harness's taps. Hidden sorts the face-down cards so that partners are neighbours, and the
 * turning methods choose by position in that list. Win and Lose repeat such turns until no card is
 * hidden or the stage has ended, then wait for the result panel.
 */
#include "harness/pairs_player.h"

#include <algorithm>

#include "core/game_manager.h"
#include "events/event_card_manager.h"
#include "events/pairs/event_card.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

constexpr float kFlipSeconds = 0.2f;

EventCardManager& Board() { return *EventCardManager::Instance(); }

}  // namespace

std::vector<EventCard*> PairsPlayer::Hidden() {
  std::vector<EventCard*> hidden;
  for (EventCard* card : Board()._eventCardList) {
    if (card->_status == EventCard::CARD_STATUS::BACK) hidden.push_back(card);
  }
  // Partners share an `_id`, so sorting by it puts them at 0 and 1, 2 and 3, and so on.
  std::ranges::stable_sort(hidden, {}, &EventCard::_id);
  return hidden;
}

void PairsPlayer::OpenLobby() {
  _game.Tap("VillagePanel/Event");
  _game.Wait(0.3f);
}

void PairsPlayer::StartBoard() {
  _game.Tap("EventLobby/Play");
  WaitForBoard();
}

void PairsPlayer::WaitForBoard() {
  _game.WaitUntil("the cards to be shown", [] { return Board()._isEventGameStart; });
}

void PairsPlayer::Turn(EventCard& first, EventCard& second) {
  _game.Tap(first.GetNode());
  _game.Tap(second.GetNode());
  // Both conditions are needed: the second card has left the pick, and the board holds no first
  // card that the next tap would be paired with.
  _game.WaitUntil("the pair to be judged", [&] { return !second.IsBeingPicked() && !Board()._first; });
}

void PairsPlayer::TurnPair() {
  const auto hidden = Hidden();
  Turn(*hidden.at(0), *hidden.at(1));
}

void PairsPlayer::TurnWrongPair() {
  const auto hidden = Hidden();
  // Cards 0 and 2 belong to different pairs. With fewer than three hidden cards `at` throws.
  Turn(*hidden.at(0), *hidden.at(2));
  _game.Wait(kFlipSeconds);
}

void PairsPlayer::Win() {
  while (!Hidden().empty()) TurnPair();
  WaitForResult();
}

void PairsPlayer::Lose() {
  while (StageManager::Instance()->_gameStatus != GAME_STATUS::END) TurnWrongPair();
  WaitForResult();
}

void PairsPlayer::WaitForResult() {
  _game.WaitUntil("the board's result", [this] { return _game.IsShown("EventResult"); });
  _game.Wait(0.3f);
}

void PairsPlayer::Next() {
  _game.WaitUntil("the result to take touches", [] { return GameManager::Instance()->CAN_CLICK; });
  _game.Tap("EventResult/Next");
}

void PairsPlayer::TakeReward() { _game.Tap("ChapterReward/Take"); }

void PairsPlayer::WatchVideo() {
  _game.WaitUntil("the video to end", [this] { return _game.CanTap("AdCard/Close"); });
  _game.Tap("AdCard/Close");
  _game.WaitUntil("the board to go on", [] { return StageManager::Instance()->_gameStatus == GAME_STATUS::EVENT; });
}

void PairsPlayer::GiveUp() {
  _game.Tap("EventBackPanel/EventPause");
  _game.Tap("EventPausePanel/GiveUp");
  _game.AnswerNotice();
}

}  // namespace km
