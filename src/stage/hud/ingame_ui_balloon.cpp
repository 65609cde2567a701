/*
 * Runs the bonus balloon from its timing to its prize. BonusBalloonOn sets the next time and
 * starts a routine that flies the balloon in, lets it wait for a tap and flies it out. A tap leads
 * to ClickBalloonAdYes, either directly for a player without banners or through the video offer,
 * and there the prize popup opens at once or after a watched ad. `_isBalloonClick` links the two
 * halves: the tap sets it and the waiting routine reads it.
 */
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "core/ui/notices.h"
#include "engine/motion/animation.h"
#include "engine/random.h"
#include "engine/scene/box_collider.h"
#include "engine/time.h"
#include "popups/offers/ui_popup_balloon.h"
#include "popups/open_popup.h"
#include "services/ads/ads_manager.h"
#include "stage/hud/balloon_reward.h"
#include "stage/ingame_ui_controller.h"

namespace km {
namespace {

/// The balloon rises in one of twenty lanes.
constexpr int kLanesEachSide = 10;
constexpr int kLaneWidth = 20;

/// Seconds of the deal clock between two balloons. A delay of 0 or less would send one up every second.
float BalloonDelay() {
  // A remote value of 0 or less falls back to the one in the settings.
  const float configured = RemoteConfig()._balloonDelayValue;
  return configured > 0 ? configured : RemoteSettings()._balloonDelayValue;
}

void OpenBalloonReward(const BalloonReward& reward, bool isGranted = false) {
  OpenPopup<UIPopupBalloon>("ui_popup_balloon", {}, reward.kind, reward.count, isGranted);
}

}  // namespace

void IngameUIController::SetBalloonOn(bool value, float time) {
  _isBalloonOn = value;
  // A `time` of 0 or less asks for the usual delay.
  _balloonTime = time > 0 ? time : BalloonDelay();
}

void IngameUIController::BonusBalloonOn() {
  // Moved on before the check below, so that a balloon skipped for want of both an ad and a ticket
  // is tried again a full delay later.
  _balloonTime += BalloonDelay();
  if (!AdsManager::Instance()->GetAdReady() && PlayerRecord()._rewardVideoSkipCount <= 0) return;
  _isBalloonOn = true;
  // Ends an earlier balloon's routine, so that two of them never move the same node.
  StopBonusBalloon();
  _bonusBalloonProc = StartRoutine(BonusBalloonOnProc());
}

void IngameUIController::StopBonusBalloon() {
  _bonusBalloonProc.Stop();
  _bonusBalloonTr->SetActive(false);
}

Routine IngameUIController::BonusBalloonOnProc() {
  Vec3 place = _bonusBalloonTr->LocalPosition();
  // The upper bound is left out, so x goes from -200 to 180 in steps of 20.
  place.x = static_cast<float>(Random::Range(-kLanesEachSide, kLanesEachSide) * kLaneWidth);
  _bonusBalloonTr->SetLocalPosition(place);
  _bonusBalloonTr->SetActive(true);
  _isBalloonClick = false;

  // The balloon takes taps only while it hovers, not on its way in or out.
  _balloonBtnClick->SetEnabled(false);
  _bonusBalloonAni->Play("BonusBalloonIn");
  while (_bonusBalloonAni->IsPlaying()) co_await NextFrame{};

  _balloonBtnClick->SetEnabled(true);
  _bonusBalloonAni->Play("BonusBalloonLoop");
  // Counts scaled time, and a tap ends the wait early.
  for (float t = 0; t < RemoteConfig()._balloonWaitSec && !_isBalloonClick; t += Time::Delta()) co_await NextFrame{};

  _balloonBtnClick->SetEnabled(false);
  _bonusBalloonAni->Play("BonusBalloonOut");
}

void IngameUIController::ClickBonusBalloon() {
  if (!GameManager::Instance()->CAN_CLICK || _isBalloonClick) return;
  _isBalloonClick = true;
  if (PlayerRecord()._isNoBanner) {
    ClickBalloonAdYes(false);
  } else {
    // A ticket is spent in the flush that grants the prize it buys.
    const auto grantBought = [this] {
      // The prize is drawn and granted here, then kept so that the popup shows the same one
      // instead of drawing again.
      _balloonPrizeBought = BalloonReward::Draw();
      UIPopupBalloon::Grant(_balloonPrizeBought->kind, _balloonPrizeBought->count);
    };
    OfferVideo(
        "ads_bonjusitem", [this](bool ticketSpent) { ClickBalloonAdYes(ticketSpent); }, grantBought);
  }
}

void IngameUIController::ClickBalloonAdYes(bool useVideoSkip) {
  if (useVideoSkip && _balloonPrizeBought) {
    // Taking the prize out empties the field, so it cannot be shown a second time. The `true`
    // tells the popup that it is already granted.
    OpenBalloonReward(*std::exchange(_balloonPrizeBought, std::nullopt), true);
    return;
  }
  if (useVideoSkip || PlayerRecord()._isNoBanner) {
    OpenBalloonReward(BalloonReward::Draw());
    return;
  }
  // Stays set until the ad reports back, whether it was watched or not.
  _isBalloonOnTime = true;
  AdsManager::Instance()->ShowAds(Bind([this](bool watched) {
    if (watched) {
      OpenBalloonReward(BalloonReward::Draw());
    } else {
      ShowNotice("noads");
    }
    _isBalloonOnTime = false;
  }));
}

}  // namespace km
