#include "popups/offers/ui_popup_show_ads.h"

#include "core/record/play_data.h"
#include "core/storage/secure_prefs.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupShowAds>("UIPopupShowAds");

}  // namespace

void UIPopupShowAds::Open(std::string_view info, std::function<void()> keepBought) {
  _keepBought = std::move(keepBought);
  UIPopupChoice::Open(info);
}

void UIPopupShowAds::OnClickMainTain() {
  SecurePrefs::Transaction([this] {
    PlayerRecord().SetRewardVideoSkip(-1);
    if (_keepBought) _keepBought();
    SavePlayerRecord();
  });
  CloseWith(kTicketSpent);
}

void UIPopupShowAds::RefreshMaintainOwn() {
  ShowOwned(PlayerRecord()._rewardVideoSkipCount, "popup/Btns/VideoSkip", "popup/Btns/Ok");
}

}  // namespace km
