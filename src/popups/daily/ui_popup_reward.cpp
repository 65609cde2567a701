#include "popups/daily/ui_popup_reward.h"

#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/record/play_data.h"
#include "core/sound/sound_manager.h"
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

}  // namespace

void UIPopupReward::Open(REWARD_KIND kind) {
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

int UIPopupReward::Count() const {
  return _kind == REWARD_KIND::DAILY_MISSION ? RemoteConfig()._dailyMissionRewardCount
                                             : RemoteConfig()._winsInARowRewardCount;
}

void UIPopupReward::OnClickReward() {
  GrantEveryBooster(Count());
  const bool isForMissions = _kind == REWARD_KIND::DAILY_MISSION;
  if (isForMissions) {
    PlayerRecord().SetGetRewardDailyMission(true);
    IngameUIController::Instance()->OffMissionIcon();
  }
  AppsFlyerManager::Instance()->SendEvent(isForMissions ? APPSFLYER_EVENT::DAILYMISSION : APPSFLYER_EVENT::WINSINAROW);
  SavePlayerRecord();
  UpdateItem();
}

void UIPopupReward::UpdateItem() {
  _hold.Release();
  if (RemoteConfig()._isDailyMissionFullbanner) AdsManager::Instance()->ShowFullBanner(false);
  OnPopupOk();
}

}  // namespace km
