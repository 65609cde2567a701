#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/message_popup_manager.h"
#include "core/ui/notices.h"
#include "platform/platform.h"
#include "popups/daily/ui_popup_daily_mission.h"
#include "popups/menus/ui_popup_review.h"
#include "popups/offers/ui_popup_double_point.h"
#include "popups/offers/ui_popup_onecard_change.h"
#include "popups/open_popup.h"
#include "services/ads/ads_manager.h"
#include "services/shop/ui_popup_shop.h"
#include "services/social/social_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

constexpr int kDealsBetweenDoubleOffers = 3;
constexpr int kLikePoints = 1000;

}  // namespace

void StageManager::ClickPause() {
  // Only a deal in play: a won one waits a frame for the stage to open its result, and a pause set in that frame would
  // keep the result from ever opening, with the celebration holding the village.
  if (_gameStatus != GAME_STATUS::PLAY || IsDealHeld()) return;
  if (UIPopupBase::PopupCount() == 0 && GameManager::Instance()->CAN_CLICK) SetPause(true);
}

void StageManager::ClickEventPause() {
  // The cards are dealt and shown on scaled time with the gates closed, and only open gates let the back key resume.
  if (!GameManager::Instance()->CAN_CLICK) return;
  SetEventPause(true);
  MessagePopupManager::Instance()->AddCloseFunc(Bind([this](bool byKey) { CloseEventPause(byKey); }));
}

void StageManager::ClickFacebook() {
  // The move to a new age ends in the lobby's notices, which would open the missions a second time.
  if (GameManager::Instance()->CAN_CLICK) OpenPopup<UIPopupDailyMission>("ui_popup_dailymission", PayMissionReward);
}

void StageManager::ClickReview() {
  const Platform& platform = Platform::Get();
  AdsManager::Instance()->ExpectFocusReturn();
  platform.links.Open(IngameUIController::Instance()->isMarlquay ? platform.settings.marlquayStoreUrl
                                                                 : platform.settings.quillmereStoreUrl);
}

void StageManager::ClickRanking() {
  if (!GameManager::Instance()->IsNetworkConnected()) {
    AskQuestion("check_network", {});
    return;
  }
  AdsManager::Instance()->ExpectFocusReturn();
  SocialManager::Instance()->ShowLeaderBoard();
}

void StageManager::ClickAchieve() {
  AdsManager::Instance()->ExpectFocusReturn();
  SocialManager::Instance()->ShowAchivement();
}

void StageManager::ClickShop() {
  // Closed while the village moves to a new age, at whose end the lobby's notices may open the event's lobby.
  if (GameManager::Instance()->CAN_CLICK) OpenShop(false);
}

void StageManager::OnClickHolidayEvent() {
  // One board at a time: the notices may come to it while the player has it open beneath the day's popups.
  if (UIPopupBase::GetPopupTagName(kLetterBoardPopup)) return;
  UIPopupBase* board = UIPopupBase::Push(kLetterBoardPopup);
  if (!board) return;
  // At the start of the stage the board may open over the event's lobby, which keeps its own status.
  HeldGameStatus held = HoldGameStatus(GAME_STATUS::POPUP);
  if (held.found != GAME_STATUS::POPUP) held.found = GAME_STATUS::LOBBY;
  board->PopThen([this, held](int) { GiveGameStatusBack(held); });
}

void StageManager::OpenClickGameMode() {
  if (GameManager::Instance()->CAN_CLICK && _gameKind == GAME_KIND::THREE) ClickGameMode();
}

void StageManager::ClickGameMode() {
  if (DoublePointCheck() && AdsManager::Instance()->GetAdReady() && _point > 0) {
    OpenPopup<UIPopupDoublePoint>("ui_popup_doublepoint", {}, Bind([this](bool done) { DoubleCoinAction(done); }));
  } else {
    DoubleCoinAction(true);
  }
}

bool StageManager::DoublePointCheck() {
  int& dealsSinceOffer = GameManager::Instance()->_doublePointCount;
  if (dealsSinceOffer < kDealsBetweenDoubleOffers) return false;
  dealsSinceOffer = 0;
  return true;
}

void StageManager::DoubleCoinAction(bool) { OpenPopup<UIPopupOnecardChange>("ui_popup_onecard_change", {}); }

void StageManager::CheckReview() {
  int& reviewCount = GameManager::Instance()->_reviewCount;
  if (reviewCount < GameManager::kReviewDue) return;
  reviewCount = 0;
  if (PlayerRecord()._isRating) return;
  auto* review = UIPopupBase::Push<UIPopupReview>("ui_popup_review");
  if (!review) return;
  // It may open over the streak's reward, which keeps its own status once the prompt has gone.
  const HeldGameStatus held = HoldGameStatus(GAME_STATUS::REVIEW);
  review->PopThen([this, held](int answer) {
    GiveGameStatusBack(held);
    ApplyRatingAnswer(static_cast<RatingAnswer>(answer));
  });
  review->Open();
}

Routine StageManager::FacebookLikeReward() {
  co_await NextFrame{};
  AskMessage(GameText("infomation"), Format(GameText("earn_point"), kLikePoints), {});
}

}  // namespace km
