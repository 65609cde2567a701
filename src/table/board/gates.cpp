#include "core/game_manager.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card_manager.h"

namespace km {

bool CardManager::IsSettled() const { return !_boosterProc && std::ranges::none_of(_wholeCardList, &CCard::IsMoving); }

bool CardManager::IsBusy() const { return _isCardProcessing || _isCardShuffle || _finishProc || !IsSettled(); }

bool CardManager::IsFree() const {
  const StageManager& stage = *StageManager::Instance();
  return stage._gameStatus == GAME_STATUS::PLAY && !stage._gameGiveUp && GameManager::Instance()->CAN_CLICK &&
         !_wholeCardList.empty() && !IsBusy();
}

void CardManager::BeginAction() {
  CancelHold();
  _settledBoard = CaptureBoard();
  _isCardProcessing = true;
}

void CardManager::CancelHold() {
  for (CCard* card : _wholeCardList) card->CancelHold();
}

/// Whatever takes the table away, be it a pause or a popup, a held card must not stay in the air.
void CardManager::Update() {
  if (_clickCardIndex != kNoCard && !IsFree()) CancelHold();
}

/// The release that comes with a loss of focus is not the player's.
void CardManager::OnApplicationFocus(bool focus) {
  if (!focus) CancelHold();
}

}  // namespace km
