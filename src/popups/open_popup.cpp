/*
 * Turns the answer of a closing popup into the next step, either a reward popup or the opener's
 * callback.
 */
#include "popups/open_popup.h"

#include "core/data/data_manager.h"
#include "popups/daily/ui_popup_daily_mission.h"
#include "popups/daily/ui_popup_reward.h"
#include "popups/offers/ui_popup_show_ads.h"

namespace km {

void PayMissionReward(int answer) {
  if (answer != UIPopupDailyMission::kRewardAsked) return;
  OpenPopup<UIPopupReward>("ui_popup_reward", {}, REWARD_KIND::DAILY_MISSION);
}

void OfferVideo(std::string_view textId, std::function<void(bool)> onAccepted, std::function<void()> keepBought) {
  const auto onChoice = [onAccepted = std::move(onAccepted)](int choice) {
    // Answer 1 calls onAccepted(false) and answer 2 calls onAccepted(true); 0 calls nothing, so
    // the opener is not told of a refusal.
    if (choice != UIPopupShowAds::kDeclined) onAccepted(choice == UIPopupShowAds::kTicketSpent);
  };
  OpenPopup<UIPopupShowAds>("ui_popup_showads", onChoice, GameText(textId), std::move(keepBought));
}

}  // namespace km
