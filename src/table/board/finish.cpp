#include "core/data/data_manager.h"
#include "core/gate_hold.h"
#include "core/message_popup_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/notices.h"
#include "core/ui/ui_popup_base.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card_manager.h"

namespace km {

void CardManager::CheckMoveOutcome(const CCard& card, bool reachedFoundation) {
  // Magic and the auto-complete judge the table themselves, when they have ended. A card of a left deal that lands
  // behind a pause, an ad or a transfer wins nothing.
  if (_isMagicProc || _isAutoCompleteYes || !_isInGame || StageManager::Instance()->_gameGiveUp) return;
  if (CheckWin()) return;
  if (_gameClear) {
    SwitchAutoCompleteButton(CanAutoComplete());
  } else if (AutoCompleteCheck()) {
    return;
  }
  if (reachedFoundation) CheckHolidayEvent(card.GetNode().Position());
}

bool CardManager::AllCardsHome() const { return _upCardBaseList.size() == kCardCount; }

bool CardManager::CheckWin() {
  if (AllCardsHome()) _finishProc = StartRoutine(WinProc());
  return AllCardsHome();
}

Routine CardManager::WinProc() {
  // A popup that opened while the last card flew would set its own status over RESULT when it closes.
  const Ref<StageManager> stage = StageManager::Instance();
  while (stage->_gameStatus != GAME_STATUS::PLAY || stage->_gameGiveUp || UIPopupBase::PopupCount() > 0) {
    co_await NextFrame{};
  }
  MessagePopupManager::Instance()->AllClearCloseFunc();
  ShowWin();
}

void CardManager::CheatComplete() { ShowWin(); }

void CardManager::ShowWin() {
  SwitchAutoCompleteButton(false);
  IngameUIController::Instance()->YouWin();
  EndDeal();
}

void CardManager::EndDeal() {
  _isInGame = false;
  StageManager::Instance()->CanSaveGame(false);
  // The deal is forgotten in the save that books its win: an end in this very frame finds the one or the other.
  SecurePrefs::Transaction([] {
    GameSaveData::DeleteData();
    IngameUIController::Instance()->BookWin();
  });
  StageManager::Instance()->SetGameStatus(GAME_STATUS::RESULT);
}

bool CardManager::CanAutoComplete() const {
  const bool everyCardCanBeDrawn = StageManager::Instance()->_gameKind == GAME_KIND::ONE || _appearCardList.size() <= 1;
  return everyCardCanBeDrawn && std::ranges::all_of(_cardBaseList, &CCard::IsFaceUp);
}

bool CardManager::AutoCompleteCheck() {
  if (!CanAutoComplete()) return false;
  _gameClear = true;
  AskMessage(GameText("infomation"), GameText("autocomplete"),
             Bind([this](bool yes) { yes ? OkAutoComplete() : NoAutoComplete(); }));
  return true;
}

void CardManager::OkAutoComplete() {
  if (!IsFree() || !CanAutoComplete()) {
    NoAutoComplete();
    return;
  }
  BeginAction();
  _isAutoCompleteYes = _gameClear = true;
  SwitchAutoCompleteButton(false);
  MessagePopupManager::Instance()->AllClearCloseFunc();
  IngameUIController::Instance()->YouWin();
  _finishProc = StartRoutine(GameClearProc());
}

void CardManager::NoAutoComplete() {
  _isAutoCompleteYes = false;
  SwitchAutoCompleteButton(_isInGame && CanAutoComplete());
}

void CardManager::ClickManualAutoComplete() {
  if (IsFree()) OkAutoComplete();
}

void CardManager::SwitchAutoCompleteButton(bool shown) {
  _isAutoCompleteBtnOn = shown;
  IngameUIController::Instance()->SwitchAutoCompleteBtn(shown);
}

Routine CardManager::GameClearProc() {
  GateHold clicks(GateHold::kClick);
  while (AutoCompleteProc()) {
    while (_isCardProcessing || _isCardPushPullCount > 0) co_await NextFrame{};
  }
  SetCardProcessing(false);
  clicks.Open();
  if (AllCardsHome()) {
    EndDeal();
  } else {
    GiveTableBack();
  }
}

/// The run plays cards from anywhere in the stock, which no undo record can take back.
void CardManager::GiveTableBack() {
  _isAutoCompleteYes = false;
  _moveInfoStack.clear();
  RestoreAppearFan();
  IngameUIController::Instance()->EndCelebration();
  StageManager::Instance()->CanSaveGame(true);
}

bool CardManager::AutoCompleteProc() {
  CCard* card = NextCardToComplete();
  if (!card) return false;
  SetCardProcessing(true);
  if (!card->IsFaceUp()) card->AutoCompleteRotateForward();
  card->SetDepth(CARD_UP_DEPTH);
  SendTo(*card, FoundationFor(*card), true);
  return true;
}

CCard* CardManager::NextCardToComplete() const {
  const CardPile tops = ColumnTops();
  for (const CardPile* pile : {&tops, &_appearCardList}) {
    const auto ace = std::ranges::find(*pile, kAceRank, &CCard::_cardNum);
    if (ace != pile->end()) return *ace;
  }
  for (CCard* top : tops) {
    if (FoundationFor(*top)) return top;
  }
  for (const CardPile& foundation : _resultCardList) {
    for (CCard* card : _appearCardList) {
      if (!foundation.empty() && FitsOnFoundation(card->Face(), foundation.back()->Face())) return card;
    }
  }
  return nullptr;
}

}  // namespace km
