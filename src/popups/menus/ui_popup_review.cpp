/*
 * Turns the answer to the rating question into a saved flag and, for a yes, a visit to the store
 * page. The popup itself only reports the answer and shifts its frame to fit the screen.
 */
#include "popups/menus/ui_popup_review.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/component_type.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "widgets/ui_rect.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupReview>("UIPopupReview")
                       .Handler("OnClickOk", &UIPopupReview::OnClickOk)
                       .Handler("OnClickLater", &UIPopupReview::OnClickLater)
                       .Handler("OnClickNo", &UIPopupReview::OnClickNo);

constexpr float kBannerShift = -80;
constexpr float kNotchShift = 50;

}  // namespace

void ApplyRatingAnswer(RatingAnswer answer) {
  if (answer == RatingAnswer::Later) return;
  // Both final answers are recorded and saved before the store page opens, so the record does not
  // wait for the player to come back.
  PlayerRecord().SetRating(true);
  SavePlayerRecord();
  if (answer == RatingAnswer::Never) return;
  AdsManager::Instance()->ExpectFocusReturn();
  Platform::Get().links.Open(GameManager::Instance()->_marketUrl);
}

void UIPopupReview::Open() { PlayEffect(AUDIOCLIP::POPUP); }

void UIPopupReview::OnStart() {
  const GameManager& game = *GameManager::Instance();
  // The two shifts add up: with banners on a notched phone the frame moves by -80 + 50 = -30, and
  // with neither it stays put.
  const float shift = (game.IsBanner_n_intsertitialOff() ? 0 : kBannerShift) + (game._isIphoneX ? kNotchShift : 0);
  UIRect& back = *Child<UIRect>("Popup/Back");
  back.bottomAnchor.absolute += shift;
  back.topAnchor.absolute += shift;
  back.ResetAnchors();
}

}  // namespace km
