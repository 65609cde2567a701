// A popup's opening and closing. Both ignore the time scale, since the pause opens and closes at scale 0.

#include "core/ui/ui_popup_base.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/element.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupBaseCurve>("UIPopupBaseCurve");

constexpr float kBackgroundFadeSeconds = 0.2f;
constexpr float kSmallScale = 0.8f;
constexpr float kFadedAlpha = 0.15f;

struct Motion {
  // The opening starts at `from` and the closing ends at `to`; the resting place between them is
  // 0. SlideInLeft comes from one screen width at positive x and leaves towards negative x.
  Vec2 from, to;  ///< in screens
  float openSeconds, closeSeconds;
  UIPopupBaseCurve::Entry openCurve, closeCurve;
};

Motion MotionOf(UIPopupTween kind) {
  using enum UIPopupBaseCurve::Entry;
  switch (kind) {
    case UIPopupTween::SlideInLeft:
      return {{1, 0}, {-1, 0}, 0.3f, 0.15f, kSlideIn, kSlideOut};
    case UIPopupTween::SlideInRight:
      return {{-1, 0}, {1, 0}, 0.3f, 0.15f, kSlideIn, kSlideOut};
    case UIPopupTween::SlideInBottom:
      return {{0, -1}, {0, -1}, 0.35f, 0.2f, kRise, kSink};
    default:
      // The scale names no closing curve, because OnPopupTweenClose shrinks linearly and never
      // reads that entry.
      return {{0, 0}, {0, 0}, 0.3f, 0.1f, kScaleIn};
  }
}

// The size adjustment turns screen pixels into the units of the popup root.
Vec3 InUnits(Vec2 screens) { return {screens * Screen::Size() * UIPopupBase::GetPixelSizeAdjustment(), 0}; }

}  // namespace

void UIPopupBaseCurve::Load(const Element& element) {
  // CurveOf uses Entry as an index into the list, so these names must stay in the order of that
  // enum.
  for (const char* name : {"slide-in", "scale-in", "slide-out", "rise", "sink"}) {
    curveList.push_back(Curve::Read(element, name, Ease::Smooth));
  }
}

Curve UIPopupBase::CurveOf(UIPopupBaseCurve::Entry entry) const {
  return popupBaseCurve ? popupBaseCurve->curveList[entry] : Curve();
}

void UIPopupBase::PlayTween(Tween tween, std::function<void()> finish) {
  _tween.Kill();
  // While this is set, IsCanTouch is false. It is cleared before `finish` runs, so that `finish`
  // already sees the popup at rest.
  isPopupTween = true;
  _tween = tween.Unscaled().OnComplete([this, finish = std::move(finish)] {
    isPopupTween = false;
    finish();
  });
}

void UIPopupBase::OnPopupTweenOpen(std::function<void()> finish) {
  // Without an animation `finish` runs inside this call, not in a later frame.
  if (popupTween == UIPopupTween::None) return finish();

  // The present alpha is read before it is set to 0, since it is the target of the fade. A
  // background that is already clear needs none.
  if (const float alpha = BGAlpha(); popupBaseBG && alpha > 0) {
    popupBaseBG->SetAlpha(0);
    popupBaseBG->FadeTo(alpha, kBackgroundFadeSeconds).Unscaled();
  }

  Node& node = GetNode();
  const Motion motion = MotionOf(popupTween);
  Tween tween;
  if (popupTween == UIPopupTween::Tween) {
    node.SetLocalScale(Vec3(kSmallScale));
    tween = Tween::Scale(node, Vec3(1), motion.openSeconds);
  } else {
    node.SetLocalPosition(InUnits(motion.from));
    tween = Tween::LocalMove(node, Vec3(0), motion.openSeconds);
  }
  PlayTween(tween.Eased(CurveOf(motion.openCurve)), std::move(finish));
}

void UIPopupBase::OnPopupTweenClose(std::function<void()> finish) {
  if (popupTween == UIPopupTween::None) return finish();

  const Motion motion = MotionOf(popupTween);
  if (popupBaseBG) {
    // A fade left over from the opening would work against the one to 0.
    Tween::KillAll(popupBaseBG->GetNode());
    popupBaseBG->FadeTo(0, motion.closeSeconds).Unscaled();
  }

  Node& node = GetNode();
  Tween tween;
  if (popupTween == UIPopupTween::Tween) {
    node.SetLocalScale(Vec3(1));
    // The popup fades only to 0.15 while it shrinks from 1 to 0.8 within 0.1 seconds.
    if (UIRect* face = node.GetInChildren<UIRect>())
      face->FadeTo(kFadedAlpha, motion.closeSeconds).Eased(Ease::Linear).Unscaled();
    tween = Tween::Scale(node, Vec3(kSmallScale), motion.closeSeconds).Eased(Ease::Linear);
  } else {
    tween = Tween::LocalMove(node, InUnits(motion.to), motion.closeSeconds).Eased(CurveOf(motion.closeCurve));
  }
  PlayTween(tween, std::move(finish));
}

}  // namespace km
