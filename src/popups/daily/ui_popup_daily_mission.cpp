/*
 * Shows the day's missions, starts a new set when the day has changed, and hands the request for
 * their reward to whoever opened the popup. ScriptOpen decides between showing and closing unseen.
 * Every redraw first lets IngameUIController recount, then reads the rows and `_missionCount`, so
 * the button and the count agree. The banner for another game pays its own boosters here, once per
 * campaign.
 */
#include "popups/daily/ui_popup_daily_mission.h"

#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/notices.h"
#include "engine/random.h"
#include "engine/scene/component_type.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "popups/boosters.h"
#include "popups/daily/daily_missions.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/gifts/firebase_message_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupDailyMission>("UIPopupDailyMission")
                       .Handler("OnClickReward", &UIPopupDailyMission::OnClickReward)
                       .Handler("OnClickClose", &UIPopupDailyMission::OnClickClose)
                       .Handler("OnClickOtherGameBannerUrl", &UIPopupDailyMission::OnClickOtherGameBannerUrl);

constexpr Color kOpenColor{0.616f, 0.616f, 0.616f, 1}, kDoneColor{0.121f, 0.823f, 0.815f, 1};
constexpr Vec2 kSizeWithButton{550, 630}, kSizeWithoutButton{550, 510};
constexpr int kBannerShuffles = 5;

/// By DAILY_MISSION.
constexpr const char* kIcons[] = {"icon_star", "icon_trophy", "icon_clock", "icon_flame"};

// Campaign 0 means there is none. The record keeps the last campaign that was paid: with 2 stored
// and 3 running the banner is due, and once 3 is stored it no longer is.
bool IsBannerDue() {
  const int campaign = RemoteConfig()._otherGameBannerIndex;
  return campaign != 0 && PlayerRecord()._otherGameBannerIndex < campaign &&
         !GameManager::Instance()->IsBanner_n_intsertitialOff();
}

}  // namespace

bool UIPopupDailyMission::IsRewardWaiting() {
  // Reads the count of the last refresh and does not recount, so refresh first when the record has
  // changed.
  return *_missionCount >= kMissionsPerDay && !PlayerRecord()._isGetRewardDailyMission;
}

void UIPopupDailyMission::OnAwake() {
  _otherGameBanner = Child("popup/Back/OtherBanner");
  RefreshDailyMissionValue();
  // Must follow the refresh, because the label prints `_missionCount`.
  ChangeLabelColor();
}

void UIPopupDailyMission::ScriptOpen() {
  // DailyInit comes first because it does work as well: it may replace the missions. When it has,
  // the popup opens whether or not a reward waits.
  if (DailyInit() || IsRewardWaiting()) return Open();
  // Without a tween the popup closes at once. The gift check that OnClickClose would make is then
  // made here.
  popupTween = UIPopupTween::None;
  OnPopupOk();
  FirebaseMessageManager::Instance()->CheckRecieveItem();
}

void UIPopupDailyMission::Open() {
  PlayEffect(AUDIOCLIP::POPUP);
  // Escape stays locked until OnOpenComplete, so the popup can't be closed while it is still
  // opening.
  GameManager::Instance()->SetCanEsc(false);
  _hold.Take();
  RefreshDailyMissionValue();
  _otherGameBanner->SetActive(IsBannerDue());
}

void UIPopupDailyMission::OnOpenComplete() { GameManager::Instance()->SetCanEsc(true); }

bool UIPopupDailyMission::DailyInit() {
  if (!GameManager::Instance()->IsDailymissionInit()) return false;
  // The next midnight: at 15:40 the stamp is 0:00 of the following day. It is set before
  // NewMission, whose save then keeps the stamp and the missions together.
  PlayerRecord().SetDailyMissionTime(GameManager::GetLocalTime().Date().AddDays(1).Ticks());
  NewMission();
  return true;
}

void UIPopupDailyMission::NewMission() {
  PlayData& player = PlayerRecord();
  player.SetDailyMissionLevel(ToInt(player._ageKind) + 1);
  StageManager::Instance()->SetLevelData();
  player.InitDailyMisstion();
  // One of the four kinds is left out and the other three are switched on. If TIMEATTACK is drawn,
  // the day has points, wins and the streak.
  const auto leftOut = static_cast<DAILY_MISSION>(Random::Range(0, kMissionsPerDay + 1));
  player.SetDailyPoint(leftOut != DAILY_MISSION::POINT);
  player.SetDailyContinueWin(leftOut != DAILY_MISSION::CONTINUE_WIN);
  player.SetDailyTimeAttack(leftOut != DAILY_MISSION::TIMEATTACK);
  player.SetDailyWinsInARow(leftOut != DAILY_MISSION::WINS_IN_A_ROW);
  SavePlayerRecord();
}

void UIPopupDailyMission::RefreshDailyMissionValue() {
  // Recounts first; the reward button below depends on the new `_missionCount`.
  IngameUIController::Instance()->RefreshDailyMissionValue();
  const std::vector<Mission> missions = TodaysMissions();
  // Rows without a mission get null and are hidden.
  for (int row = 0; row < kMissionsPerDay; ++row) ShowRow(row, row < std::ssize(missions) ? &missions[row] : nullptr);
  SwitchRewardBtn(IsRewardWaiting());
}

void UIPopupDailyMission::RefreshDailyMissionValue(int point, float time) {
  // The controller adds the deal to the record; the call without arguments then redraws from it.
  IngameUIController::Instance()->RefreshDailyMissionValue(point, time);
  RefreshDailyMissionValue();
}

bool UIPopupDailyMission::RefreshDailyPointMission(int point) {
  // The answer is kept until after the redraw, which has to happen whether or not the points
  // counted.
  const bool counted = IngameUIController::Instance()->RefreshDailyPointMission(point);
  RefreshDailyMissionValue();
  return counted;
}

void UIPopupDailyMission::ShowRow(int row, const Mission* mission) {
  Node& item = *Child(Format("popup/Back/Item{0}", row + 1));
  item.SetActive(mission != nullptr);
  if (!mission) return;
  const Color color = mission->IsDone() ? kDoneColor : kOpenColor;
  item.Child<UILabel>("Title")->SetText(mission->Title());
  item.Child<UILabel>("Title")->SetColor(color);
  item.Child<UISprite>("NumberBg")->SetColor(color);
  // A finished mission shows a check in place of the icon of its kind.
  item.Child<UISprite>("NumberBg/Icon")->SetSprite(mission->IsDone() ? "icon_check" : kIcons[ToInt(mission->kind)]);
  item.Child<UISlider>("Slider")->SetValue(mission->Share());
  item.Child<UILabel>("Slider/Point")->SetText(Format("{0:#,##0} / {1:#,##0}", mission->progress, mission->target));
}

// The background grows by 120 to make room for the button. The prize line tells of tomorrow once
// the reward is taken, and of today's prize until then, also while missions are still open.
void UIPopupDailyMission::SwitchRewardBtn(bool value) {
  Child("popup/Back/GetBtn")->SetActive(value);
  Child<UISprite>("popup/Back")->SetSize(value ? kSizeWithButton : kSizeWithoutButton);
  const bool isPaid = PlayerRecord()._isGetRewardDailyMission;
  Child<UILabel>("popup/Back/Prize")
      ->SetText(
          Format(GameText(isPaid ? "mission_tomorrow" : "mission_prize"), RemoteConfig()._dailyMissionRewardCount));
}

void UIPopupDailyMission::ChangeLabelColor() {
  const AGE_KIND age = PlayerRecord()._selectedAgeKind;
  const char* color = age == AGE_KIND::SPACE_AGE ? "AE9DD8" : age == AGE_KIND::CHRISTMAS_AGE ? "3C3158" : "7A6161";
  // The brackets are colour codes of the label: two missions done give "2/[7A6161]3[-]", with only
  // the total tinted.
  UIVillage::Instance()->SetMissionSubject(Format("{0}/[{1}]{2}[-]", *_missionCount, color, kMissionsPerDay));
}

void UIPopupDailyMission::OnClickOtherGameBannerUrl() {
  if (GameManager::Instance()->_isOnLoading) return;
  AppsFlyerManager::Instance()->SendEvent(APPSFLYER_EVENT::MISSIONBANNER);
  // The notice is put up before the link takes the player away, so it is there on return. The
  // boosters come from its button, not from the tap on the banner.
  ShowMessage(GameText("notice"),
              Format("{0} {1} x{2:#,##0}", GameText("your_reward"), GameText("shuffle"), kBannerShuffles),
              Bind([this] { ClickOtherGameBannerReward(); }));
  // Has to come before the link opens, as that is what takes the focus away.
  AdsManager::Instance()->ExpectFocusReturn();
  Platform::Get().links.Open(RemoteConfig()._otherGameUrl);
}

void UIPopupDailyMission::ClickOtherGameBannerReward() {
  _otherGameBanner->SetActive(false);
  GrantBooster(Booster::Shuffle, kBannerShuffles);
  // Storing the campaign in the same save as the boosters keeps the banner from paying twice.
  PlayerRecord().SetOtherGameBannerIndex(RemoteConfig()._otherGameBannerIndex);
  SavePlayerRecord();
}

void UIPopupDailyMission::OnClickReward() {
  // Set before closing, because OnClickClose ends in OnPopupOk, which gives the answer.
  popupParam.param = kRewardAsked;
  OnClickClose();
}

void UIPopupDailyMission::OnClickClose() {
  _otherGameBanner->SetActive(false);
  const bool isInDeal = CardManager::Instance()->_isInGame;
  // PLAY without a deal on the table would be a status with nothing to play, so the hold is told
  // LOBBY instead. This must happen before Release.
  if (_hold._preStatus == GAME_STATUS::PLAY && !isInDeal) _hold._preStatus = GAME_STATUS::LOBBY;
  _hold.Release();
  // The gifts and the event notices wait for the next arrival in the lobby: the event lobby, opened over the cards,
  // would leave them for the lobby with the deal still laid out.
  if (!isInDeal) FirebaseMessageManager::Instance()->CheckRecieveItem();
  OnPopupOk();
}

}  // namespace km
