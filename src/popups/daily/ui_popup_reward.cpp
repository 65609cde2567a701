/*
 * Shows and pays one of two rewards, an equal number of each booster for the daily missions or for
 * a winning streak. Open stores the kind, and the count, title, payment and event all follow from
 * it. Streak rewards are kept as a stored counter, raised at the win and lowered when paid, while
 * the mission reward is a flag in the player record.
 */
#include "popups/daily/ui_popup_reward.h"

#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/record/play_data.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/scene/component_type.h"
#include "popups/boosters.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/attribution_manager.h"
#include "stage/ingame_ui_controller.h"
#include "widgets/particle_system.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

const auto kType =
    ComponentType<UIPopupReward>("UIPopupReward").Handler("OnClickReward", &UIPopupReward::OnClickReward);

/// How many streak rewards wait for their GET.
constexpr const char* kOwedStreakRewardsKey = "WINS_IN_A_ROW_OWED";

}  // namespace

void UIPopupReward::OweStreakReward() {
  // A counter rather than a flag, so a second streak reward earned before the first is taken is
  // not lost.
  SecurePrefs::SetInt(kOwedStreakRewardsKey, SecurePrefs::GetInt(kOwedStreakRewardsKey) + 1);
}

bool UIPopupReward::IsStreakRewardOwed() { return SecurePrefs::GetInt(kOwedStreakRewardsKey) > 0; }

bool UIPopupReward::SettleStreakReward() {
  const int owed = SecurePrefs::GetInt(kOwedStreakRewardsKey);
  // With 2 owed, 1 stays stored; the last one removes the key, which then reads as 0.
  if (owed > 1) {
    SecurePrefs::SetInt(kOwedStreakRewardsKey, owed - 1);
  } else {
    SecurePrefs::DeleteKey(kOwedStreakRewardsKey);
  }
  return owed > 0;
}

void UIPopupReward::Open(REWARD_KIND kind) {
  // Comes first because Count() goes by it when the labels are filled.
  _kind = kind;
  for (const Booster booster : kBoosters) {
    Child<UILabel>(Format("popup/RewardBg/Item{0}/Label", ToInt(booster) + 1))->SetText(Format("X {0:N0}", Count()));
  }
  SetPopupTitle(kind == REWARD_KIND::DAILY_MISSION
                    ? GameText("mission_clear")
                    : Format(GameText("wins_in_a_row"), PlayerRecord()._winningStreakPoint));
  IngameUIController::Instance()->_colorPaper->Play();
  PlayEffect(AUDIOCLIP::TREASURE_ITEM_GET);
  _hold.Take();
}

// Both amounts come from the remote configuration and are read at each call, for the labels and
// again for the payment.
int UIPopupReward::Count() const {
  return _kind == REWARD_KIND::DAILY_MISSION ? RemoteConfig()._dailyMissionRewardCount
                                             : RemoteConfig()._winsInARowRewardCount;
}

void UIPopupReward::OnClickReward() {
  const bool isForMissions = _kind == REWARD_KIND::DAILY_MISSION;
  // What is owed goes in the flush that pays it, so that an end at any moment pays it once.
  SecurePrefs::Transaction([&] {
    // For missions the counter is not touched, since the right side is then not evaluated. A
    // streak reward is granted only if one was still owed.
    if (isForMissions || SettleStreakReward()) GrantEveryBooster(Count());
    // Setting the flag beside the grant ends UIPopupDailyMission::IsRewardWaiting, so the same
    // missions don't offer their reward again.
    if (isForMissions) PlayerRecord().SetGetRewardDailyMission(true);
    SavePlayerRecord();
  });
  if (isForMissions) IngameUIController::Instance()->OffMissionIcon();
  AppsFlyerManager::Instance()->SendEvent(isForMissions ? APPSFLYER_EVENT::DAILYMISSION : APPSFLYER_EVENT::WINSINAROW);
  UpdateItem();
}

void UIPopupReward::UpdateItem() {
  // The hold is given back before the full banner is shown and the popup closes.
  _hold.Release();
  if (RemoteConfig()._isDailyMissionFullbanner) AdsManager::Instance()->ShowFullBanner(false);
  OnPopupOk();
}

}  // namespace km
