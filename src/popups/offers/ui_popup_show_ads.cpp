/*
 * Fills in the choice popup for video tickets: the number owned picks the button, and spending one
 * answers with kTicketSpent.
 */
#include "popups/offers/ui_popup_show_ads.h"

#include "core/record/play_data.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupShowAds>("UIPopupShowAds");

}  // namespace

void UIPopupShowAds::OnClickMainTain() { SpendAndClose(&PlayData::SetRewardVideoSkip, kTicketSpent); }

void UIPopupShowAds::RefreshMaintainOwn() {
  ShowOwned(PlayerRecord()._rewardVideoSkipCount, "popup/Btns/VideoSkip", "popup/Btns/Ok");
}

}  // namespace km
