/*
 * Shares a picture of the village and pays a reward for it. ClickShare starts a routine that
 * renders two cameras into one square picture and hands it to the share sheet together with a
 * text. ShareCoinProc books the reward as owed to the village, sets the time of the next one,
 * saves, and shows a message whose confirmation starts the pouring. The capture and the live share
 * view both take their positions from CurrentShareSet, so badge and cameras agree on whether the
 * banner is there.
 */
#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/data/message_manager.h"
#include "core/game_manager.h"
#include "core/record/owed_points.h"
#include "core/ui/notices.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "services/ads/ads_manager.h"
#include "services/social/general_share.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

constexpr int kPictureSize = 720;
constexpr float kBadgeScale = 1.5f;

/// Where the two cameras (in world units) and the store badge (in interface units) stand.
struct ShareSet {
  Vec3 camera, frameCamera, badge;
};
constexpr ShareSet kWithBanner{{0, 0.36f, -1.122f}, {-40.2f, 0.84f, -3.14f}, {-25300, 50, -1370}};
constexpr ShareSet kWithoutBanner{{0, 0.548f, -1.122f}, {-40.2f, 1.1f, -3.14f}, {-25300, 250, -1370}};

const ShareSet& CurrentShareSet() {
  return GameManager::Instance()->IsBanner_n_intsertitialOff() ? kWithoutBanner : kWithBanner;
}

}  // namespace

void StageManager::ClickShare() {
  // One sheet at a time: its return of focus pays the reward only for the first that was opened.
  if (_shareProc) return;
  if (GameManager::Instance()->IsNetworkConnected()) {
    _shareProc = StartRoutine(ClickShareProc());
  } else {
    AskQuestion("check_network", {});
  }
}

Routine StageManager::ClickShareProc() {
  Routine capture = RenderToTexture();
  co_await capture;
  ++_isShareClick;
  // FillProc sets _isAgeClearShare when points finish an age, so the text boasts of the age then
  // and of the city otherwise.
  const char* boast = IngameUIController::Instance()->_isAgeClearShare ? "age_complete" : "city_build";
  const std::string message =
      Format("{0}\n{1}\n{2}", GameText(boast), GameManager::Instance()->_marketUrl, GameText("kestrelmoor_tag"));
  // Has to come before the sheet opens, because the sheet takes the focus away.
  AdsManager::Instance()->ExpectFocusReturn();
  GeneralShare::Instance()->shareImageWithText(GameText("kestrelmoor"), message, _screenShot->GetTexture()->image);
}

void StageManager::CaptureScreen() {
  // Lowered here and raised at the end of RenderToTexture, so that whoever reads the flag can tell
  // the new picture from the last one.
  _screenShotComplete = false;
  StartRoutine(RenderToTexture());
}

Routine StageManager::RenderToTexture() {
  IngameUIController::Instance()->SwitchGameButtons(false, true);
  _directSpr->SetSprite(MessageManager::Language() == LANGUAGE::JPN ? "Direct_ja" : "Direct_df");
  _directSpr->SetNaturalSize();
  _directSpr->GetNode().SetLocalPosition(CurrentShareSet().badge);
  _directSpr->GetNode().SetLocalScale({kBadgeScale, kBadgeScale, 1});
  // The buttons were hidden and the badge placed just above; rendering waits for the frame to end
  // so that the picture shows those changes.
  co_await EndOfFrame{};

  _screenShot->SetImage(Engine::Current().Render({_shareCamera, _shareCamera2}, {kPictureSize, kPictureSize}));
  co_await NextFrame{};
  _screenShotComplete = true;
}

void StageManager::SwitchShareCamera(bool value) {
  _shareCamera->SetActive(value);
  _shareCamera2->SetActive(value);
  // Switching off needs no positions. Switching on sets them anew each time, as the banner may
  // have come or gone since the last view.
  if (!value) return;
  _shareCamera->GetNode().SetLocalPosition(CurrentShareSet().camera);
  _shareCamera2->GetNode().SetLocalPosition(CurrentShareSet().frameCamera);
}

bool StageManager::CheckShareCoin() const {
  if (IngameUIController::Instance()->_isAgeClear) return false;
  // Both sides are ticks of local time, and the reward is open again from the very tick that was
  // stored.
  return GameManager::GetLocalTime().Ticks() >= PlayerRecord()._shareCoinDelay;
}

Routine StageManager::ShareCoinProc() {
  // With the age clear nothing is paid, and the delay stays as it was, so the chance to earn the
  // reward is not used up.
  if (UIVillage::Instance()->IsClearAge()) co_return;

  const int points = RemoteConfig()._shareCoinCount;
  // A full day from now, not the next midnight: a reward paid at 18:00 opens again at 18:00
  // tomorrow.
  PlayerRecord().SetShareCoinDelay(GameManager::GetLocalTime().AddDays(1).Ticks());
  IngameUIController::Instance()->SetShareIcon(false);
  SetBonusPoint(points);
  // The debt goes into the same save as the delay above, so that the wait is not stored without
  // the reward it stands for.
  OwedToVillage().Owe(points);
  SavePlayerRecord();
  // In this very frame: a double click on the sheet could else leave the result, and the reward fall into a new deal.
  ShowMessage(GameText("infomation"), Format(GameText("earn_point"), points), [this] { ShareRewardOk(); });
}

void StageManager::ShareRewardOk() { StartRoutine(IngameUIController::Instance()->ShareCoinProc()); }

}  // namespace km
