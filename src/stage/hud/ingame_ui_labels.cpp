/*
 * Copies values from the player record, the game manager and the callers into the HUD's labels and
 * sprites. Counts are read when a method runs, so code that changes one has to call the matching
 * method afterwards for the player to see it. SetTime also drives the bonus balloon by comparing
 * the deal clock with _balloonTime, while InitTime draws zero without that check. The no-more-hint
 * notice runs over several frames, and its one handle is stopped before a new run starts.
 */
#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "engine/random.h"
#include "engine/time.h"
#include "events/pass/pass_views.h"
#include "stage/ingame_ui_controller.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_label.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

constexpr float kNoticeHold = 1;
constexpr float kNoticeFade = 1;

/// A booster's caption stands on the age's backdrop.
struct CaptionColors {
  Color text, rim;
};

// The light text of SPACE_AGE takes the dark rim and the darker texts take the cream one; an age
// not named here gets the brown text.
CaptionColors CaptionColorsOf(AGE_KIND age) {
  constexpr Color kCream = Color::Hex(0xfff8ea), kNight = Color::Hex(0x1b1233);
  if (age == AGE_KIND::SPACE_AGE) return {{0.682f, 0.615f, 0.847f, 1}, kNight};
  if (age == AGE_KIND::CHRISTMAS_AGE) return {{0.235f, 0.192f, 0.345f, 1}, kCream};
  return {{0.478f, 0.38f, 0.38f, 1}, kCream};
}

}  // namespace

void IngameUIController::SetHint() {
  _hint.count->SetNumber(PlayerRecord()._hintItemCount);
  _eventHintLabel->SetNumber(PlayerRecord()._hintItemCount);
}

void IngameUIController::SetUndo() { _undo.count->SetNumber(PlayerRecord()._undoItemCount); }
void IngameUIController::SetShuffle() { _shuffle.count->SetNumber(PlayerRecord()._shuffleItemCount); }
void IngameUIController::SetMagic() { _magic.count->SetNumber(PlayerRecord()._magicItemCount); }

void IngameUIController::RefreshAllItem() {
  SetHint();
  SetUndo();
  SetShuffle();
  SetMagic();
}

void IngameUIController::SetScore(int points) { _scoreLabel->SetNumber(points); }

void IngameUIController::InitScore() {
  SetScore(0);
  const bool earnsPoints = !UIVillage::Instance()->IsClearAge();
  // Left unchanged when no points are earned, so an old value may still be true and the double
  // sprite has to test earnsPoints as well.
  if (earnsPoints) _isPointDouble = GameManager::Instance()->IsDoublePoint();
  _pointSpr->SetActive(earnsPoints);
  _pointDoubleSpr->SetActive(earnsPoints && _isPointDouble);
}

void IngameUIController::ShowTime(int seconds) {
  // Minutes are not wrapped into hours: 125 seconds read 02:05 and 3600 read 60:00.
  _timeLabel->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

void IngameUIController::SetTime(int seconds) {
  if (_balloonTime <= static_cast<float>(seconds)) BonusBalloonOn();
  ShowTime(seconds);
}

void IngameUIController::InitTime() {
  // ShowTime and not SetTime, whose check would already pass at second 0 while _balloonTime is
  // still 0.
  ShowTime(0);
  SetBalloonOn(_isBalloonOn, 0);
}

void IngameUIController::SetEventTime(std::string_view text) { _eventTimeLabel->SetText(text); }
void IngameUIController::SetSpringEventTime(std::string_view text) { _springEventTimeLabel->SetText(text); }
void IngameUIController::SetDoublePointItme(std::string_view text) { _doubleTimeLabel->SetText(text); }
void IngameUIController::SetFreeCoinDelay(std::string_view text) { _adsPointLockLabel->SetText(text); }
void IngameUIController::SetEventTitle(std::string_view text) { _eventTitleLabel->SetText(text); }

void IngameUIController::RefreshFreePointLabel() { _adsPointLabel->SetNumber(GameManager::Instance()->GetFreePoint()); }

void IngameUIController::SetAdsPointFreeLabel() {
  _adsPointFreeLabel->SetEnabled(PlayerRecord()._isNoBanner);
  _adsPointIcon->SetEnabled(!PlayerRecord()._isNoBanner);
}

void IngameUIController::RefreshVideoSkipOwn() {
  if (!_noAdsOwn) return;
  const int tickets = PlayerRecord()._rewardVideoSkipCount;
  _noAdsOwnBg->SetEnabled(tickets > 0);
  _noAdsOwn->SetEnabled(tickets > 0);
  _noAdsOwn->SetNumber(tickets);
}

void IngameUIController::RefreshGemPassInfo() { ShowGemGauge(*_gemLevellabel, *_gemGaugeLabel, *_gemSlider); }

void IngameUIController::CheckBtnColor() {
  const CaptionColors colors = CaptionColorsOf(PlayerRecord()._selectedAgeKind);
  for (UILabel* caption : {_hint.subject, _undo.subject, _shuffle.subject, _magic.subject, _gameKindLabel}) {
    caption->SetColor(colors.text);
    caption->outlineColor = colors.rim;
  }
}

void IngameUIController::RandomMoreGame() {
  isMarlquay = Random::Range(0, 2) == 1;
  _rateSpr->SetSprite(isMarlquay ? "marlquay" : "quillvale");
}

void IngameUIController::ShowNoMoreHint() {
  // Two runs at once would both write the label's alpha; stopping the first lets a repeated call
  // start again at full opacity.
  _noMoreHintProc.Stop();
  _noMoreHintProc = StartRoutine(NoMoreHintProc());
}

void IngameUIController::StopNoMoreHint() {
  // A stopped routine never reaches its own Hide, so the label is hidden here.
  _noMoreHintProc.Stop();
  _noMoreLabel->Hide();
}

/// Unscaled time, so that the notice also ends while the help page holds the game.
Routine IngameUIController::NoMoreHintProc() {
  _noMoreLabel->Show();
  _noMoreLabel->SetAlpha(1);
  co_await RealSeconds{kNoticeHold};
  // With frames of 0.25 seconds the alpha goes 1, 0.75, 0.5, 0.25; it need not reach 0, since Hide
  // ends the notice.
  for (float t = 0; t < 1; t += Time::UnscaledDelta() / kNoticeFade) {
    _noMoreLabel->SetAlpha(1 - t);
    co_await NextFrame{};
  }
  _noMoreLabel->Hide();
}

}  // namespace km
