// The result's second page: pouring the total once more, and the reward for sharing.

#include "base/format.h"
#include "core/game_manager.h"
#include "core/record/owed_points.h"
#include "core/ui/notices.h"
#include "engine/scene/box_collider.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ui_popup_no_ads.h"
#include "stage/ingame_ui_controller.h"
#include "stage/result/result_widgets.h"
#include "stage/stage_manager.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

// The share button's icon makes room for the reward.
constexpr Vec3 kShareIconAlone{0, -0.9f, 0};
constexpr Vec3 kShareIconBesideReward{-123, -0.9f, 0};

// A ticket goes before an advertisement. Unlocking and showing both ask this, so the button that
// is shown is the one that was considered for unlocking.
bool OffersTicket() { return !PlayerRecord()._isNoBanner && PlayerRecord()._rewardVideoSkipCount > 0; }

}  // namespace

// This unlocks and never locks. Being offline unlocks the button as well, so that a tap can reach
// the notice in ClickDouble.
void IngameUIController::PrepareDoubling() {
  if (OffersTicket()) {
    _result->_videoSkipDouble.SetLocked(false);
  } else if (PlayerRecord()._isNoBanner || AdsManager::Instance()->GetAdReady() ||
             !GameManager::Instance()->IsNetworkConnected()) {
    _result->_doubleCoin.SetLocked(false);
  }
  RefreshVideoSkipOwnLabel();
}

// With true the best score takes the place of both doubling buttons; with false exactly one of the
// two is shown.
void IngameUIController::SwitchResultBestLabel(bool value) {
  _result->_scoreBackObj->SetActive(value);
  if (value) _result->_resultBestScoreLabel->SetNumber(0);
  _result->_doubleCoin.node->SetActive(!value && !OffersTicket());
  _result->_videoSkipDouble.node->SetActive(!value && OffersTicket());
}

// Touch is switched, not visibility. A locked doubling button stays dead even when the rest are
// switched on, so a doubling that was taken cannot be tapped again after its pour.
void IngameUIController::SwitchResultSecondBtns(bool value) {
  for (BoxCollider* button : {_result->_shareButtonClick, _result->_newGameButtonClick, _result->_doneButtonClick}) {
    button->SetEnabled(value);
  }
  for (const DoublingButton* button : {&_result->_doubleCoin, &_result->_videoSkipDouble}) {
    button->node->Get<BoxCollider>()->SetEnabled(value && !button->IsLocked());
  }
}

void IngameUIController::SetShareIcon(bool value) {
  const bool rewarded = value && StageManager::Instance()->CheckShareCoin();
  _result->_shareObj->SetActive(rewarded);
  _result->_shareIcon->SetLocalPosition(rewarded ? kShareIconBesideReward : kShareIconAlone);
}

void IngameUIController::RefreshVideoSkipOwnLabel() {
  _result->_videoSkipOwnLabel->SetText(Format("X {0:N0}", PlayerRecord()._rewardVideoSkipCount));
}

void IngameUIController::OpenNoAds(NOADS_CALL_PLACE where) {
  auto* popup = UIPopupBase::Push<UIPopupNoAds>("ui_popup_noads");
  if (!popup) return;
  popup->Init(where);
  popup->PopThen();
}

// The order of the tests matters. An owner of no-ads doubles at once, with no question and no
// network, and the connection is tested before the advertisement so that an offline player gets
// the offline notice and not the no-ads popup.
void IngameUIController::ClickDouble() {
  if (PlayerRecord()._isNoBanner) {
    TakeDoubling(_result->_doubleCoin);
  } else if (!GameManager::Instance()->IsNetworkConnected()) {
    ShowNotice("offline_noads");
  } else if (!AdsManager::Instance()->GetAdReady()) {
    OpenNoAds(NOADS_CALL_PLACE::RESULT_DOUBLE);
  } else {
    AskQuestion("ads_doublepoint", Bind([this](bool yes) {
                  if (yes) OkDoubleCoin(false);
                }));
  }
}

void IngameUIController::ClickVideoSkipDouble() {
  // Saved with the points that the ticket buys.
  if (!PlayerRecord()._isNoBanner) PlayerRecord().SetRewardVideoSkip(-1);
  OkDoubleCoin(true);
  RefreshVideoSkipOwnLabel();
}

// A ticket doubles straight away; an advertisement doubles when its callback reports true, and
// otherwise nothing is owed or locked.
void IngameUIController::OkDoubleCoin(bool useVideoSkip) {
  if (useVideoSkip) return TakeDoubling(_result->_videoSkipDouble);
  AdsManager::Instance()->ShowAds(Bind([this](bool watched) {
    if (watched) TakeDoubling(_result->_doubleCoin);
  }));
}

// A nonzero _doublingOwed means BookWin has already entered the second pour as owed, so it is
// cleared and not entered again. With 0, _doublePoint is entered now. The record is saved before
// the animation starts, so the debt is stored even if the pour is cut short.
void IngameUIController::TakeDoubling(DoublingButton& button) {
  if (std::exchange(_doublingOwed, 0) == 0) OwedToVillage().Owe(_doublePoint);
  SavePlayerRecord();
  button.SetLocked(true);
  StartRoutine(DoubleCoinProc());
}

// Settles a second pour that was booked in advance but not taken. The field is zeroed in the same
// step, so a repeated call passes 0.
void IngameUIController::DropOwedDoubling() { OwedToVillage().Pay(std::exchange(_doublingOwed, 0)); }

// Not a coroutine itself: the music fades as soon as this is called, and the amount is fixed at
// that moment.
Routine IngameUIController::DoubleCoinProc() {
  FadeMusic(false);
  return PourRewardProc(_doublePoint, true);
}

Routine IngameUIController::ShareCoinProc() { return PourRewardProc(StageManager::Instance()->_point, false); }

// The buttons are dead while the points pour, so a tap cannot start a second transfer over the
// first. A pour that finishes the age changes the buttons afterwards.
Routine IngameUIController::PourRewardProc(int point, bool isBonusBtn) {
  SwitchResultSecondBtns(false);
  Routine transfer = LevelupPointProc(point, isBonusBtn, true, false);
  co_await transfer;
  SwitchResultSecondBtns(true);
  if (_isAgeClear) ShowAgeCompleteButtons();
}

}  // namespace km
