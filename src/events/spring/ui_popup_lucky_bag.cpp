/*
 * Shows the letter boxes, then opens the bag in two clicks of one button: the first records the
 * letter and plays the opening, the second closes the popup. AddAlphabetItem has to come before
 * the first click, or letter 0 is awarded. OpenLuckyBag writes the record before OpenProc animates
 * anything, so the routines only display what is already owned. OpenProc waits for FlyToBoxProc,
 * then marks the box and sets isOpenLuckyBag, which also lets the back key through.
 */
#include "events/spring/ui_popup_lucky_bag.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/motion/animation.h"
#include "engine/random.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "table/effects/swoop.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupLuckyBag>("UIPopupLuckyBag")
                       .Handler("OnClickBtnOk", &UIPopupLuckyBag::OnClickBtnOk)
                       .Handler("OnClickBtnClose", &UIPopupLuckyBag::OnClickBtnClose);

constexpr float kDimming = 0.8f;
constexpr Vec3 kOwnedLift{0, 5, 0};
constexpr float kOpeningSeconds = 1.5f;
constexpr float kStartSpeed = 0.7f;

constexpr const char* kOwedLetterKey = "HOLIDAY_LETTER_OWED";

/// The letter swells on its way, and shrinks back as it lands.
float FlightScale(float t) {
  constexpr float kPeak = 1.2f, kPeakAt = 0.7f;
  // At t = 0.35 the scale is 1.1, at 0.7 it peaks at 1.2, at 0.85 it is 1.1 again, and at 1 it is
  // back to 1.
  return t < kPeakAt ? Lerp(1, kPeak, t / kPeakAt) : Lerp(kPeak, 1, (t - kPeakAt) / (1 - kPeakAt));
}

void ShowSprite(UISprite& widget, std::string_view sprite) {
  widget.SetSprite(sprite);
  widget.SetNaturalSize();
  widget.Show();
}

}  // namespace

std::string UIPopupLuckyBag::GetSpriteAlphabet(bool isHas, int iconIndex) {
  // Letter 7 gives "A_7" when owned and "I_7" when not.
  return FormatInvariant(isHas ? "A_{0}" : "I_{0}", iconIndex);
}

void UIPopupLuckyBag::OweLetter(int letter) { SecurePrefs::SetInt(kOwedLetterKey, letter); }

std::optional<int> UIPopupLuckyBag::OwedLetter() {
  // The default is kNoLetter and not 0, because 0 is a real letter that can be owed.
  const int letter = SecurePrefs::GetInt(kOwedLetterKey, UserHolidayEvent::kNoLetter);
  if (letter == UserHolidayEvent::kNoLetter) return std::nullopt;
  return letter;
}

void UIPopupLuckyBag::OnAwake() {
  _bag = Child("Popup/Flower");
  _moveIcon = _bag->Child<UISprite>("ItemIcon/MoveIcon");
  _button = Child<BoxCollider>("Popup/Bg/Btn");
  _buttonLabel = _button->Child<UILabel>("Label");
  _buttonLabel->SetText(GameText("open"));
}

void UIPopupLuckyBag::OnStart() {
  SetBGAlpha(kDimming);
  for (int letter = 0; letter < UserHolidayEvent::kLetterCount; ++letter) {
    if (PlayerRecord()._userHolidayEvent.HasAlphabet(letter)) ShowOwned(letter);
  }
}

UISprite& UIPopupLuckyBag::Box(int letter) const {
  return *Child<UISprite>(FormatInvariant("Popup/Bg/Strings/{0}", letter));
}

void UIPopupLuckyBag::ShowOwned(int letter) {
  UISprite& box = Box(letter);
  const std::string owned = GetSpriteAlphabet(true, letter);
  // The lift is added to the current position, so a second pass for the same letter would raise
  // its box by another 5. The sprite name tells that the box has been lifted already, as when the
  // bag holds a duplicate.
  if (box.SpriteName() == owned) return;
  ShowSprite(box, owned);
  box.GetNode().SetLocalPosition(box.GetNode().LocalPosition() + kOwnedLift);
}

void UIPopupLuckyBag::OnClickBtnOk() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  if (isOpenLuckyBag) {
    PopupClose();
  } else {
    OpenLuckyBag();
  }
}

void UIPopupLuckyBag::OnClickBtnClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  PopupClose();
}

void UIPopupLuckyBag::OpenLuckyBag() {
  // The letter is added and saved before the animation, so quitting halfway through the flight
  // does not lose it.
  PlayerRecord()._userHolidayEvent.AddAlphabet(alphabetIndex);
  // The save flushes both, so the letter is never owed and owned at once.
  SecurePrefs::DeleteKey(kOwedLetterKey);
  SavePlayerRecord();
  StartRoutine(OpenProc());
}

Routine UIPopupLuckyBag::OpenProc() {
  // isOpenLuckyBag stays false until the flight ends, so a click in between would add the letter a
  // second time.
  _button->SetEnabled(false);
  ShowSprite(*_bag->Child<UISprite>("ItemIcon"), GetSpriteAlphabet(true, alphabetIndex));
  ShowSprite(*_moveIcon, GetSpriteAlphabet(true, alphabetIndex));
  _bag->Child("BagRoot/particle_idle")->SetActive(true);
  _bag->Get<Animation>()->Play("luckybag_open");
  PlayEffect(AUDIOCLIP::GOLDCARD_FIND);
  co_await Seconds{kOpeningSeconds};

  _bag->Child("fx_reward")->SetActive(true);
  Routine flight = FlyToBoxProc();
  co_await flight;

  _moveIcon->Hide();
  ShowOwned(alphabetIndex);
  Node* glow = _bag->Child("fx_glow_circle");
  // Read after ShowOwned, so that the glow sits on the box where the lift has left it.
  glow->SetPosition(Box(alphabetIndex).GetNode().Position());
  glow->SetActive(true);
  PlayEffect(AUDIOCLIP::FLOWER_INSERT);

  isOpenLuckyBag = true;
  _button->SetEnabled(true);
  _buttonLabel->SetText(GameText("ok"));
  // The drop closed the gates, and the back key passes only through open ones.
  GameManager::Instance()->SetInputGates(true);
}

Routine UIPopupLuckyBag::FlyToBoxProc() {
  Node& icon = _moveIcon->GetNode();
  const Vec3 box = Box(alphabetIndex).GetNode().Position();
  const int side = Random::Range(0, 2) == 1 ? 1 : -1;
  // The dip is scaled by kBendStep: a draw of (10, -15) puts the bend 1 unit beside the box and
  // 1.5 below it. The bend pulls the curve and is not itself a point on the way.
  const Vec3 dip{side * Random::Range(8, 13), Random::Range(-17, -12), 0};
  // Speed grows by 1 per second, so at a steady frame rate t is about 0.7s + s²/2, and the flight
  // lasts about 0.88 seconds.
  Swoop flight{icon.Position(), box + dip * Swoop::kBendStep, box, kStartSpeed};
  while (!flight.HasArrived()) {
    icon.SetPosition(flight.Advance());
    icon.SetLocalScale(Vec3(FlightScale(flight.t)));
    co_await NextFrame{};
  }
}

}  // namespace km
