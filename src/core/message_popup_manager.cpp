/*
 * Turns a press of the back key into at most one action. LateUpdate drops the press while an ad is
 * up, the game is loading or an input gate is closed. OnBackKey then chooses between the close
 * stack, the current popup, the pause and the quit question.
 */
#include "core/message_popup_manager.h"

#include "core/game_manager.h"
#include "core/ui/notices.h"
#include "core/ui/ui_popup_base.h"
#include "engine/input.h"
#include "engine/scene/component_type.h"
#include "services/ads/ads_manager.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"

namespace km {
namespace {

const auto kType = ComponentType<MessagePopupManager>("MessagePopupManager");

void AskToQuit() {
  AskQuestion("game_quit_sure", [](bool yes) {
    if (yes) GameManager::Instance()->GameQuit();
  });
}

}  // namespace

void MessagePopupManager::DeleteCloseFunc() {
  if (!_popupOnStack.empty()) _popupOnStack.pop_back();
}

bool MessagePopupManager::CloseTopScreen() {
  if (_popupOnStack.empty()) return false;
  // The entry leaves the stack before it is called, so a close function can add or drop entries
  // without disturbing the one that is running.
  const CloseFunc close = std::move(_popupOnStack.back());
  _popupOnStack.pop_back();
  close(true);
  return true;
}

void MessagePopupManager::LateUpdate() {
  // A key that comes in the frame in which an ad takes the screen is the ad's.
  if (!Input::WasBackPressed() || AdsManager::Instance()->IsAdOnScreen()) return;
  const GameManager& game = *GameManager::Instance();
  if (!game._isLoading && !game._isOnLoading && game.CAN_CLICK && game.CAN_ESC) OnBackKey();
}

void MessagePopupManager::OnBackKey() {
  using enum GAME_STATUS;
  StageManager* stage = StageManager::Existing();
  const GAME_STATUS status = stage ? stage->_gameStatus : NONE;
  if (status == PLAY && (CardManager::Instance()->_isCardProcessing || stage->IsDealHeld())) return;

  // EVENT is tested before the popups, so in the event the stack is served first and its pause
  // comes only when the stack is empty. In other states an open popup goes first.
  if (status == EVENT) {
    if (!CloseTopScreen()) stage->ClickEventPause();
  } else if (UIPopupBase* popup = UIPopupBase::CurrentPopup()) {
    popup->PressBackKey();
  } else if (status == PLAY) {
    stage->SetPause(true);
  } else if (status == LOBBY) {
    AskToQuit();
  } else if (status == PAUSE || status == POPUP || status == END || status == REVIEW) {
    CloseTopScreen();
  }
}

}  // namespace km
