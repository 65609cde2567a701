/*
 * Offers to double a deal's points before the opener moves on. The opener's callback waits in
 * _action, and doubling, an unwatched video, the close button and the back key all end in
 * OnClickClose, which runs it. Finish settles the doubling before that, so the callback's argument
 * does not tell whether the points were doubled.
 */
#include "popups/offers/ui_popup_double_point.h"

#include "base/format.h"
#include "core/record/play_data.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/component_type.h"
#include "services/ads/ads_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupDoublePoint>("UIPopupDoublePoint")
                       .Handler("ClickDoublePoint", &UIPopupDoublePoint::ClickDoublePoint)
                       .Handler("ClickVideoSkip", &UIPopupDoublePoint::ClickVideoSkip)
                       .Handler("OnClickClose", &UIPopupDoublePoint::OnClickClose);

constexpr Vec3 kPointsBesideVideo{-11, -2, 0}, kPointsAlone{-71, -2, 0};

}  // namespace

void UIPopupDoublePoint::Open(std::function<void(bool)> action) {
  _action = std::move(action);
  // A finished age gets no offer: the popup closes at once without its tween, but still through
  // OnClickClose, so the opener's callback runs.
  if (UIVillage::Instance()->IsClearAge()) {
    popupTween = UIPopupTween::None;
    return OnClickClose();
  }
  UIVillage::Instance()->SwitchParticleEffectAllAge(false);
  PlayEffect(AUDIOCLIP::DOUBLEPOINT);
  ShowOffer();
}

void UIPopupDoublePoint::ShowOffer() {
  const bool isFree = PlayerRecord()._isNoBanner;
  // A player with _isNoBanner is treated as having no tickets, which brings up the double button
  // without its video icon and keeps the tickets unspent. For others, 2 tickets show the ticket
  // button with "X 2", and 0 tickets show the video button.
  const int tickets = isFree ? 0 : PlayerRecord()._rewardVideoSkipCount;
  const std::string points = Format("{0:N0}", StageManager::Instance()->_point);

  Node& doubleButton = *Child("popup/DoublePoint");
  doubleButton.SetActive(tickets <= 0);
  doubleButton.Child("adsIcon")->SetActive(!isFree);
  doubleButton.Child("Label")->SetActive(!isFree);
  doubleButton.Child("pointIcon")->SetLocalPosition(isFree ? kPointsAlone : kPointsBesideVideo);
  doubleButton.Child<UILabel>("pointIcon/Label")->SetText(points);

  Node& ticketButton = *Child("popup/VideoSkip");
  ticketButton.SetActive(tickets > 0);
  ticketButton.Child<UILabel>("Label")->SetText(points);
  ticketButton.Child<UILabel>("own")->SetText(Format("X {0:N0}", tickets));
}

void UIPopupDoublePoint::ClickDoublePoint() {
  if (PlayerRecord()._isNoBanner) return Finish(true);
  // When the video reports false the popup closes all the same, with the points left as they were.
  AdsManager::Instance()->ShowAds(Bind([this](bool watched) { Finish(watched); }));
}

void UIPopupDoublePoint::ClickVideoSkip() {
  // Saved with the points that the ticket buys.
  PlayerRecord().SetRewardVideoSkip(-1);
  Finish(true);
}

void UIPopupDoublePoint::Finish(bool doubled) {
  if (doubled) IngameUIController::Instance()->DoubleDealPoints();
  OnClickClose();
}

void UIPopupDoublePoint::OnClickClose() {
  UIVillage::Instance()->SwitchParticleEffectAllAge(true);
  // The callback is moved out of _action before it is called, so a second close finds it empty and
  // cannot run it twice.
  if (const auto action = std::exchange(_action, nullptr)) action(true);
  OnPopupCancel();
}

}  // namespace km
