/*
 * Gives the two kinds of paid hint. HintCandidates decides for both whether one is possible now,
 * and the running routine in _waitHintProc blocks the next until it ends. The pair hint leaves the
 * cards playable and can be cut short by EndPairHint, while the full hint locks them until every
 * shown card has been counted. An item is spent only once its hint has started.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/notices.h"
#include "engine/random.h"
#include "events/event_card_manager.h"
#include "events/pairs/event_card.h"
#include "services/shop/ui_popup_shop.h"
#include "stage/stage_manager.h"
#include "table/board/booster_item.h"

namespace km {
namespace {

/// The last pair needs no hint.
constexpr size_t kFewestHiddenCards = 3;

}  // namespace

// The state of the board is tested before the items, so the shop is not offered while the cards
// cannot be played. An empty result may thus mean that a question has just been opened.
std::vector<Ref<EventCard>> EventCardManager::HintCandidates() {
  const bool isPlaying = StageManager::Instance()->_gameStatus == GAME_STATUS::EVENT && _isEventGameStart;
  if (!isPlaying || !_canCardClick || _waitHintProc || PickCount() > 0) return {};
  if (PlayerRecord()._hintItemCount <= 0) {
    OfferHintShop();
    return {};
  }
  std::vector<Ref<EventCard>> hidden = _eventCardList;
  std::erase_if(hidden, [](const EventCard* card) { return card->_status != EventCard::CARD_STATUS::BACK; });
  // Nothing has been spent yet, so a refusal here costs no item.
  if (hidden.size() < kFewestHiddenCards) return {};
  return hidden;
}

void EventCardManager::OfferHintShop() {
  // In the event status the back key would pause the board behind the question.
  StageManager::Instance()->SetGameStatus(GAME_STATUS::POPUP);
  AskQuestion("no_hint_item", [](bool yes) {
    StageManager::Instance()->SetGameStatus(GAME_STATUS::EVENT);
    if (yes) OpenShop(false);
  });
}

void EventCardManager::ClickHint() {
  const auto hidden = HintCandidates();
  if (hidden.empty()) return;
  PlayEffect(AUDIOCLIP::HINTEVENT);
  EventCard* chosen = Random::Pick(hidden);
  // The chosen card carries the wanted id itself and must be left out, or it could be found as its
  // own partner.
  const auto partner = std::ranges::find_if(
      hidden, [chosen](const EventCard* card) { return card != chosen && card->_id == chosen->_id; });
  if (partner == hidden.end()) return;

  _hintOne = chosen;
  _hintTwo = *partner;
  _hintOne->PlayHintAni();
  _hintTwo->PlayHintAni();
  _waitHintProc = StartRoutine(WaitHintProc());
  kHintItem.Spend();
}

// Changes nothing itself; it keeps _waitHintProc occupied until both cards have finished.
Routine EventCardManager::WaitHintProc() {
  while (_hintOne->_hinitProc || _hintTwo->_hinitProc) co_await NextFrame{};
}

// Also called when no pair hint runs, by CheckCard and ClearBoard, hence the test for null cards.
void EventCardManager::EndPairHint() {
  _waitHintProc.Stop();
  for (EventCard* card : {_hintOne, _hintTwo}) {
    if (card) card->StopHintAni();
  }
  _hintOne = _hintTwo = nullptr;
}

void EventCardManager::ClickHint2() {
  const auto hidden = HintCandidates();
  if (hidden.empty()) return;
  PlayEffect(AUDIOCLIP::HINTEVENT);
  _canCardClick = false;
  // Reset before the cards start, so that counts left from an earlier hint cannot end this wait
  // early.
  hint2Count = 0;
  for (EventCard* card : hidden) card->PlayHintAni2();
  _waitHintProc = StartRoutine(WaitHintProc2(static_cast<int>(hidden.size())));
  kHintItem.Spend();
}

// With six cards shown, touches come back at the sixth SetHint2Count.
Routine EventCardManager::WaitHintProc2(int cardCount) {
  while (hint2Count < cardCount) co_await NextFrame{};
  _canCardClick = true;
}

}  // namespace km
