#include "services/ads/ui_popup_no_ads.h"

#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "widgets/ui_widget.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupNoAds>("UIPopupNoAds");

// Shares of the hold and of the fade that pass in a second.
constexpr float kHoldRate = 0.75f;
constexpr float kFadeRate = 2.5f;
constexpr float kBackgroundAlpha = 0.01f;
constexpr float kBelowOfferY = -240;

}  // namespace

void UIPopupNoAds::OnAwake() {
  _widget = Child<UIWidget>("Obj");
  _widget->SetAlpha(1);
}

void UIPopupNoAds::Init(NOADS_CALL_PLACE place) {
  _widget->GetNode().SetLocalPosition({0, place == NOADS_CALL_PLACE::ONE_CARD_DRAW ? kBelowOfferY : 0, 0});
}

void UIPopupNoAds::OnStart() {
  SetBGAlpha(kBackgroundAlpha);
  StartRoutine(FadeProc());
}

/// Unscaled time, because the notice cannot be closed by hand and would stay for ever over a pause.
Routine UIPopupNoAds::FadeProc() {
  co_await RealSeconds{1 / kHoldRate};
  for (float faded = 0; faded < 1;) {
    faded += Time::UnscaledDelta() * kFadeRate;
    _widget->SetAlpha(1 - faded);
    co_await NextFrame{};
  }
  OnPopupCancel();
}

}  // namespace km
