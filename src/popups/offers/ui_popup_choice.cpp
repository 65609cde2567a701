/*
 * The common part of popups that can be answered by spending an item. A subclass names the item
 * and its two buttons, and this code shows the right button, spends the item and closes with the
 * answer.
 */
#include "popups/offers/ui_popup_choice.h"

#include "base/format.h"
#include "core/record/play_data.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/component_type.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupChoice>("UIPopupChoice")
                       .Handler("OnClickClose", &UIPopupChoice::OnClickClose)
                       .Handler("OnClickOk", &UIPopupChoice::OnClickOk)
                       .Handler("OnClickMainTain", &UIPopupChoice::OnClickMainTain);

}  // namespace

void UIPopupChoice::Open(std::string_view info, std::function<void()> keepBought) {
  _keepBought = std::move(keepBought);
  PlayEffect(AUDIOCLIP::POPUP);
  SetPopupText(info);
  RefreshMaintainOwn();
}

void UIPopupChoice::ShowOwned(int count, std::string_view spendButton, std::string_view otherButton) {
  // One of the two buttons is active at a time: a count of 3 shows the spending button with "X 3",
  // and 0 brings up the other.
  Child(spendButton)->SetActive(count > 0);
  Child(spendButton)->Child<UILabel>("own")->SetText(Format("X {0:N0}", count));
  Child(otherButton)->SetActive(count <= 0);
}

void UIPopupChoice::SpendAndClose(void (PlayData::*add)(int), int choice) {
  // Spending comes before closing, so the opener gets its answer after the item is paid.
  SpendItem(add, _keepBought);
  CloseWith(choice);
}

}  // namespace km
