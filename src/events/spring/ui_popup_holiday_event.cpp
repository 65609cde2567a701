/*
 * Paints the letter board from the player record and pays out its reward. CheckComplete sets up
 * letters and button once on awake, while TimeProc, begun on start, refreshes the countdown each
 * second. A claim runs through OnClickOk, which grants, marks, saves and then closes with
 * kClaimed. The helpers read the record anew at each call, so a click is judged by the present
 * state, not by what was painted.
 */
#include "events/ui_popup_holiday_event.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/ui/button_color.h"
#include "engine/scene/component_type.h"
#include "popups/boosters.h"
#include "services/analytics/analytics_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupHolidayEvent>("UIPopupHolidayEvent")
                       .Handler("OnClickOk", &UIPopupHolidayEvent::OnClickOk)
                       .Handler("OnClickClose", &UIPopupHolidayEvent::OnClickClose)
                       .Handler("OnClickInfo", &UIPopupHolidayEvent::OnClickInfo);
const auto kHelpType =
    ComponentType<UIPopupEventHelp>("UIPopupEventHelp").Handler("OnClickClose", &UIPopupEventHelp::OnClickClose);

struct ButtonLook {
  Color face, label;
};
constexpr ButtonLook kIncomplete{{0.3568f, 0.3568f, 0.3568f, 1}, {0.7255f, 0.7255f, 0.7255f, 1}};
constexpr ButtonLook kComplete{{0.6353f, 0.74902f, 0, 1}, {1, 0.9647f, 0, 1}};

UserHolidayEvent& Letters() { return PlayerRecord()._userHolidayEvent; }

/// Of each booster.
constexpr int kRewardCount = 25;

bool IsRewardWaiting() { return Letters().IsClear() && !Letters().isGetReward; }

TimeSpan TimeLeft() { return DateTime(Letters().endTick) - GameManager::GetLocalTime(); }

// With 1 day and 5 hours left only the day count is shown; hours and minutes appear once less than
// a day remains.
std::string TimeText(TimeSpan left) {
  if (left.Days() >= 1) return Format("{0}-{1:0}", GameText("day"), left.Days());
  return Format("{0:0}{1} {2:0}{3}", left.Hours(), GameText("hour"), left.Minutes(), GameText("min"));
}

}  // namespace

void UIPopupHolidayEvent::OnAwake() { CheckComplete(); }

void UIPopupHolidayEvent::CheckComplete() {
  Letters().SetShowFirstPopup();
  SavePlayerRecord();
  for (int letter = 0; letter < UserHolidayEvent::kLetterCount; ++letter) {
    Child(FormatInvariant("Popup/Bg/Strings/{0}/A_{0}", letter))->SetActive(Letters().HasAlphabet(letter));
  }

  // The look follows the full set and not the claim, so a claimed board keeps the kComplete colors
  // and only its text changes.
  const ButtonLook& look = Letters().IsClear() ? kComplete : kIncomplete;
  UISprite* button = Child<UISprite>("Popup/Bg/RewardBg/Btn");
  button->SetColor(look.face);
  button->Get<BRMButtonColor>()->SetDefaultColor(look.face);
  UILabel* label = Child<UILabel>("Popup/Bg/RewardBg/BtnLabel");
  label->SetColor(look.label);
  label->SetText(GameText(Letters().isGetReward ? "complete" : "event_claim"));
}

Routine UIPopupHolidayEvent::TimeProc() {
  const Ref<UILabel> label = Child<UILabel>("Popup/Bg/Time/Label");
  // The test comes before each text, so a negative time is never formatted; once the end has
  // passed, the label gets a dash and the routine ends.
  while (TimeLeft() >= TimeSpan()) {
    label->SetText(TimeText(TimeLeft()));
    co_await Seconds{1};
  }
  label->SetText("-");
}

void UIPopupHolidayEvent::OnClickOk() {
  if (!IsRewardWaiting()) return;
  // In the save of the claim, as the board's closing frames may be the last of the game, and the event's end may come
  // before the next launch.
  GrantEveryBooster(kRewardCount);
  // Marking before the save puts grant and claim into the same record. From here on
  // IsRewardWaiting is false, so another click grants nothing.
  Letters().CompleteEvent();
  SavePlayerRecord();
  FireBaseAnalyticsManager::Instance()->SendLog(FireBaseAnalyticsManager::_eventSingSpringComplete);
  CloseWith(kClaimed);
}

void UIPopupHolidayEvent::OnClickInfo() { Push("ui_popup_eventhelp")->PopThen(); }

bool UIPopupHolidayEvent::OnKeyBack() {
  // The back key does not close the board while a reward waits; the close button and the
  // background still do.
  if (IsRewardWaiting()) return false;
  OnClickClose();
  return true;
}

}  // namespace km
