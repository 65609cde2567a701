/*
 * Plays one board from the deal to the way out. GameStart reads the stage and starts SetEventCard,
 * which deals, shows all cards for a while and then opens the board. CheckCard collects two cards
 * and passes them to MatchPair or WrongCard, which lead to the result popup after the last pair or
 * the last heart. The routines wait on counters that are raised from outside through
 * CheckFlyingCount and CheckShowCount. ClearBoard stops them all and comes first both in a new
 * deal and on the way back to the lobby.
 */
#include <algorithm>

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/gate_hold.h"
#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "events/event_card_manager.h"
#include "events/pairs/event_card.h"
#include "events/pairs/event_progress.h"
#include "events/pairs/event_tree.h"
#include "events/ui_event.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<EventCardManager>("EventCardManager")
                       .Handler("ClickHint", &EventCardManager::ClickHint)
                       .Handler("ClickHint2", &EventCardManager::ClickHint2)
                       .Handler("ClickDone", &EventCardManager::ClickDone)
                       .Handler("ClickNext", &EventCardManager::ClickNext)
                       .Handler("ClickAdsOneMoreTime", &EventCardManager::ClickAdsOneMoreTime)
                       .Handler("ClickFailPopup", &EventCardManager::ClickFailPopup)
                       .Handler("ClickFailAdsOneMoreTime", &EventCardManager::ClickFailAdsOneMoreTime)
                       .Handler("CloseFailPopup", &EventCardManager::CloseFailPopup)
                       .Handler("ClickEventShare", &EventCardManager::ClickEventShare);

constexpr float kPauseAfterDeal = 0.5f;
constexpr float kWrongPairSeconds = 0.5f;

}  // namespace

void EventCardManager::OnInit() {
  _center = Child("EventCardPanel/Center");
  _flyingPos = Child("EventCardPanel/Center/FlyingPos");
  _tree = Child<EventTree>("EventCardPanel/Stand/Tree");
  _count = Child<UISprite>("EventCardPanel/Stand/Count");
  _audioSource = Get<AudioSource>();
  BindResult();
}

// Clears first, so that no routine of the board before runs on into the new state.
void EventCardManager::GameStart() {
  ClearBoard();
  _isClear = false;
  _canCardClick = true;
  _currentCorrectAnswer = 0;
  _stageIndex = StoredEventStage();
  if (const ExportEventProperty* row = DataManager::Instance()->GetEvent(_stageIndex.index)) {
    _eventInfo = EventInfo(*row);
    _setItemCount = row->itemcount;
  }
  // Whole pairs only: 4 by 5 gives 10 pairs and 20 cards, 3 by 3 gives 4 pairs and 8 cards. The
  // number of faces is the upper limit.
  const int pairCount = std::clamp(_eventInfo._width * _eventInfo._height / 2, 0, kEventFaceCount);
  _wholeCardCount = 2 * pairCount;

  StageManager::Instance()->SetGameStatus(GAME_STATUS::EVENT);
  IngameUIController& ui = *IngameUIController::Instance();
  ui.SwitchEventPauseBtn(true);
  ui.SwitchLobbyUI(false);
  ui.SetHint();
  ui.SetEventTitle(Format("STAGE {0}-{1}", _stageIndex.Chapter(), _stageIndex.Number()));
  UIEvent::Instance()->InitHeart();
  _tree->CheckTree(_stageIndex);

  // Puts the dealing point level with the top row and keeps its x.
  _flyingPos->SetLocalPosition({_flyingPos->LocalPosition().x, _eventInfo._posY, 0});
  StartRoutine(SetEventCard(DrawFaces(pairCount)));
}

// The order matters: the routines stop before the cards they work on are taken away, and the hint
// ends while its cards are still on the board.
void EventCardManager::ClearBoard() {
  StopAllRoutines();
  EndPairHint();
  _first = _second = nullptr;
  _isEventGameStart = false;
  _checkFlyingCount = _checkShowCount = 0;
  _count->Hide();
  // The cards, and any mark that still plays among them.
  for (CObject* object : _center->GetAllInChildren<CObject>()) object->ObjectOff();
  _eventCardList.clear();
}

// The faces come by value, because the routine goes on after GameStart has returned. There must be
// one for each card.
Routine EventCardManager::SetEventCard(std::vector<int> faces) {
  // Given back when the board is cleared under the deal, too.
  GateHold input(GateHold::kInput);
  const float interval = DealInterval(_wholeCardCount);
  for (int index = 0; index < _wholeCardCount; ++index) {
    DealCard(index, faces[index]);
    co_await Seconds{interval};
  }
  while (_checkFlyingCount < _wholeCardCount) co_await NextFrame{};
  co_await Seconds{kPauseAfterDeal};

  Routine showAll = ShowAllProc();
  co_await showAll;
  // Until this is set, CanPick refuses touches and HintCandidates gives nothing.
  _isEventGameStart = true;
  input.Open();
}

void EventCardManager::DealCard(int index, int face) {
  // Fills column by column, each from the top down: with a height of 4, index 6 lies in column 1,
  // row 2.
  const int column = index / _eventInfo._height, row = index % _eventInfo._height;
  const Vec3 slot{_eventInfo._posX + _eventInfo._intervalX * static_cast<float>(column),
                  _eventInfo._posY - _eventInfo._intervalY * static_cast<float>(row), 0};
  _eventCardList.emplace_back(ObjectPool::Take<EventCard>(POOL_NAME::EVENTCARD))
      ->InitEventCard(_center, slot, face, _eventInfo._sizeX, _eventInfo._sizeY, index);
}

// The count of finished cards ends the wait; the seconds are only for display. They follow the
// scaled time, so the countdown stands still while the scale is 0.
Routine EventCardManager::ShowAllProc() {
  for (EventCard* card : _eventCardList) card->ShowCard();
  int secondsLeft = EventCard::kShowSeconds;
  ShowCount(secondsLeft);
  for (float tick = 0; _checkShowCount < _wholeCardCount; tick += Time::Delta()) {
    if (tick >= 1) {
      // Keeps the remainder, so that 1.02 goes on from 0.02 and the countdown does not drift.
      tick -= 1;
      ShowCount(--secondsLeft);
    }
    co_await NextFrame{};
  }
  _count->Hide();
}

void EventCardManager::ShowCount(int seconds) {
  _count->Hide();
  if (seconds <= 0) return;
  _count->SetSprite(std::to_string(seconds));
  _count->SetNaturalSize();
  _count->Show();
  _count->Get<Animation>()->Play();
}

// Each card is tested once, so one that is both _first and still being picked counts as one.
int EventCardManager::PickCount() const {
  return static_cast<int>(std::ranges::count_if(_eventCardList, [this](const EventCard* card) {
    return card == _first || card == _second || card->IsBeingPicked();
  }));
}

// Cards still turning count as well, which keeps a quick third touch out before CheckCard has seen
// the first two.
bool EventCardManager::CanPick(const EventCard& card) const {
  return _isEventGameStart && _canCardClick && &card != _first && PickCount() < 2;
}

void EventCardManager::CheckCard(EventCard* card) {
  if (!_first) {
    _first = card;
    return;
  }
  // The index tells the cards apart, since both cards of a pair share an id. The same card twice
  // is no pair.
  if (card->_index == _first->_index) return;
  _second = card;
  EndPairHint();
  if (_first->_id == _second->_id) {
    MatchPair();
  } else {
    StartRoutine(WrongCard());
  }
}

void EventCardManager::MatchPair() {
  _first->CorrectCard();
  _second->CorrectCard();
  // Emptied before the check for the end, so that the next touch starts a new pair.
  _first = _second = nullptr;
  CheckGameClear();
  PlayEffect(AUDIOCLIP::EVENTSUCCESS);
}

void EventCardManager::CheckGameClear() {
  // A board of 20 cards is won at the 10th pair. The equality lets the popup open only once.
  if (++_currentCorrectAnswer == _wholeCardCount / 2) OpenResultPopup(true);
}

Routine EventCardManager::WrongCard() {
  // The heart is taken and saved before the pause, so the loss does not depend on the routine
  // reaching its end.
  const bool isOver = IsGameOver();
  _canCardClick = false;
  _first->PlayAni();
  _second->PlayAni();
  PlayEffect(AUDIOCLIP::EVENTWRONG);
  co_await Seconds{kWrongPairSeconds};

  // The picks are still set after the pause, because CanPick lets no card through meanwhile and
  // ClearBoard stops this routine before it empties them.
  _first->ReturnCard();
  _second->ReturnCard();
  _first = _second = nullptr;
  // After the last heart the cards stay locked behind the result popup.
  _canCardClick = !isOver;
  if (isOver) OpenResultPopup(false);
}

// With no hearts left it answers at once and takes nothing, so the count does not go below zero.
// With one left, that one goes and the answer is yes.
bool EventCardManager::IsGameOver() {
  if (PlayerRecord().GetCurrentEventInfo().i32CPoint <= 0) return true;
  PlayerRecord().SetEventHeart(-1);
  SavePlayerRecord();
  return UIEvent::Instance()->InitHeart() == 0;
}

// The hearts are filled up whether the board was won or not; only the progress depends on
// _isClear.
void EventCardManager::GameOver() {
  if (!_isClear) PlayerRecord().EventInfoInit();
  PlayerRecord().SetEventHeart(CEventStageInfo::kMaxHearts);
  SavePlayerRecord();
  Updateitem();
}

void EventCardManager::ClickNext() {
  if (GameManager::Instance()->CAN_CLICK) GameOver();
}

void EventCardManager::Updateitem() {
  IngameUIController::Instance()->RefreshAllItem();
  ReOpenUiEvent();
}

// ClearBoard stops every routine of this component, so the music fade must be started after it or
// it would be cut off at once.
void EventCardManager::ReOpenUiEvent() {
  ClearBoard();
  FadeMusic(true);
  _resultObj->SetActive(false);
  _tree->AllOffTree();
  _christmasShareImg = {};
  GameManager::Instance()->SetInputGates(true);
  IngameUIController::Instance()->SwitchLobbyUI(true);
  UIEvent::Instance()->OffHeart();
  UIEvent::Instance()->ReOpen();
}

}  // namespace km
