/*
 * Builds the one-line popups in two layers: the functions that take a text id look up the words
 * and pass them to those that take finished text. These push a popup, fill it and leave a callback
 * that runs once it has popped.
 */
#include "core/ui/notices.h"

#include "core/data/data_manager.h"
#include "core/ui/ui_popup_base.h"

namespace km {
namespace {

UIPopupBase* PushCommon(UIPopupPrefab type, std::string_view title, std::string_view text) {
  UIPopupBase* popup = UIPopupBase::Push(type);
  popup->SetPopupTitle(title);
  popup->SetPopupText(text);
  return popup;
}

}  // namespace

UIPopupBase* ShowNotice(std::string_view textId, std::function<void()> onClose) {
  return ShowMessage(GameText("notice"), GameText(textId), std::move(onClose));
}

UIPopupBase* AskQuestion(std::string_view textId, std::function<void(bool)> onAnswer) {
  return AskMessage(GameText("notice"), GameText(textId), std::move(onAnswer));
}

UIPopupBase* ShowMessage(std::string_view title, std::string_view text, std::function<void()> onClose) {
  UIPopupBase* popup = PushCommon(UIPopupPrefab::Ok, title, text);
  popup->PopThen([onClose = std::move(onClose)](int) {
    if (onClose) onClose();
  });
  return popup;
}

UIPopupBase* AskMessage(std::string_view title, std::string_view text, std::function<void(bool)> onAnswer) {
  UIPopupBase* popup = PushCommon(UIPopupPrefab::OkCancel, title, text);
  // The answer is read from the message kept in the popup, not from the integer passed in. Only Ok
  // gives true, so any other way of closing counts as No.
  popup->PopThen([popup, onAnswer = std::move(onAnswer)](int) {
    if (onAnswer) onAnswer(popup->popupParam.msg == UIPopupMsg::Ok);
  });
  return popup;
}

}  // namespace km
