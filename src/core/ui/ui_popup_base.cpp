/*
 * Runs a popup's life from opening tween to answer. Start blocks touches until the opening tween
 * is done; a button then stores its message in `popupParam` and closes the popup. Only after the
 * closing tween does the message callback run, and with PopThen this pops the popup before the
 * caller's function is called. Title, text and background are optional parts.
 */
#include "core/ui/ui_popup_base.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/component_type.h"
#include "engine/scene/element.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupBase>("UIPopupBase")
                       .Handler("OnPopupOk", &UIPopupBase::OnPopupOk)
                       .Handler("OnPopupCancel", &UIPopupBase::OnPopupCancel)
                       .Handler("OnPopupCustom", &UIPopupBase::OnPopupCustom)
                       .Handler("PlaySoundBtnClick", &UIPopupBase::PlaySoundBtnClick);

constexpr float kAlphaWithoutBackground = 0.15f;

UILabel* LabelNamedBy(const Element& element, std::string_view attribute, const Node& popup) {
  return element.Has(attribute) ? popup.Child<UILabel>(element.Text(attribute)) : nullptr;
}

}  // namespace

void UIPopupBase::Load(const Element& element) {
  popupTitle = LabelNamedBy(element, "title", GetNode());
  popupText = LabelNamedBy(element, "text", GetNode());
  popupTween = static_cast<UIPopupTween>(
      element.Choice("tween", {"none", "scale", "left", "right", "bottom"}, ToInt(popupTween)));
}

void UIPopupBase::Awake() {
  popupRoot = &GetNode();
  OnAwake();
}

void UIPopupBase::Start() {
  OnStart();
  // OnStart may already have closed the popup, and an opening tween would then run against the
  // closing one.
  if (_isClosed) return;
  SetCanTouch(false);
  OnPopupTweenOpen([this] {
    SetCanTouch(true);
    OnOpenComplete();
    SetTouchBlockLowDepth();
  });
}

void UIPopupBase::OnDestroy() {
  OnDestoryPopup();
  // Covers a popup whose node is destroyed without having been answered.
  Pop(this);
}

// Replaces the message callback set before. The pop comes first, so `next` runs after this popup
// has left and may push another.
void UIPopupBase::PopThen(std::function<void(int)> next) {
  onPopupMessage = [next = std::move(next)](UIPopupBase* popup) {
    Pop(popup);
    if (next) next(popup->popupParam.param);
  };
}

void UIPopupBase::PopupClose() {
  // Only the first call gets through, so the closing tween and the callback are not started twice.
  if (std::exchange(_isClosed, true)) return;
  RefreshShield();
  OnPopupTweenClose([this] {
    OnCloseComplete();
    OnExecuteMessage();
  });
}

// Changes the message alone and carries over the parameter and object already stored.
void UIPopupBase::Answer(UIPopupMsg msg) { OnMessageParam(msg, popupParam.param, popupParam.obj); }

void UIPopupBase::OnMessageParam(UIPopupMsg msg, int param, std::any obj) {
  // Answers during a tween or after closing are dropped, so of two quick taps only the first
  // counts.
  if (isPopupTween || _isClosed) return;
  // Must be stored before closing, because the callback reads it when the tween has ended.
  popupParam = {msg, param, std::move(obj)};
  PopupClose();
}

void UIPopupBase::OnExecuteMessage() {
  // A copy, because the callback may replace itself.
  if (const PopupMessage message = onPopupMessage) message(this);
}

bool UIPopupBase::OnKeyBack() {
  if (isKeyBackUsed) CloseByBackKey();
  // Tells the caller whether the popup has used the key.
  return isKeyBackUsed;
}

void UIPopupBase::OnClickBackgroundPopup() {
  if (OnClickBackground) OnClickBackground();
}

void UIPopupBase::SetCanTouch(bool can) {
  isCanTouch = can;
  RefreshShield();
}

void UIPopupBase::RefreshShield() {
  // The shield is the reverse of the touch state: it is active just while touches are to be kept
  // out.
  if (_shield) _shield->SetActive(!IsCanTouch());
}

void UIPopupBase::SetTouchBlockLowDepth() {
  if (popupTouchBlcok) popupTouchBlcok->SetDepth(-PopupBaseDepth);
}

void UIPopupBase::PlaySoundBtnClick() { SoundManager::Instance()->PlayButtonClick(); }

std::string UIPopupBase::PopupTitle() const { return popupTitle ? popupTitle->Text() : std::string(); }
std::string UIPopupBase::PopupText() const { return popupText ? popupText->Text() : std::string(); }
bool UIPopupBase::EnableText() const { return popupText && popupText->IsEnabled(); }
// Without a background the getter still gives a usable alpha, 0.15, while the setters below do
// nothing for a part that is absent.
float UIPopupBase::BGAlpha() const { return popupBaseBG ? popupBaseBG->Alpha() : kAlphaWithoutBackground; }
Color UIPopupBase::BGColor() const { return popupBaseBG ? popupBaseBG->GetColor() : Color(); }
bool UIPopupBase::EnableBG() const { return popupBaseBG && popupBaseBG->IsEnabled(); }

void UIPopupBase::SetPopupTitle(std::string_view text) {
  if (popupTitle) popupTitle->SetText(text);
}

void UIPopupBase::SetPopupText(std::string_view text) {
  if (popupText) popupText->SetText(text);
}

void UIPopupBase::SetPopupTextAlign(TextAlign align) {
  if (popupText) popupText->SetAlignment(align);
}

void UIPopupBase::SetEnableText(bool enabled) {
  if (popupText) popupText->SetEnabled(enabled);
}

void UIPopupBase::SetBGAlpha(float alpha) {
  if (popupBaseBG) popupBaseBG->SetAlpha(alpha);
}

void UIPopupBase::SetBGColor(Color color) {
  if (popupBaseBG) popupBaseBG->SetColor(color);
}

void UIPopupBase::SetEnableBG(bool enabled) {
  if (popupBaseBG) popupBaseBG->SetEnabled(enabled);
}

}  // namespace km
