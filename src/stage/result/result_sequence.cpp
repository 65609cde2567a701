// From a won deal to the result's last buttons.

#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/record/owed_points.h"
#include "core/saturate.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/audio/audio.h"
#include "engine/motion/animation.h"
#include "engine/scene/box_collider.h"
#include "popups/daily/ui_popup_daily_mission.h"
#include "popups/daily/ui_popup_reward.h"
#include "popups/open_popup.h"
#include "services/social/social_manager.h"
#include "stage/effects/ramp.h"
#include "stage/ingame_ui_controller.h"
#include "stage/result/result_bonus.h"
#include "stage/result/result_card.h"
#include "stage/result/result_widgets.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

constexpr float kCelebrationSeconds = 2;
constexpr float kCountSeconds = 1;
constexpr float kGemCountSeconds = 0.1f;

// By whether the screen is free of the banner; the age-clear notice first by whether it has a notch.
constexpr Vec3 kGoodJopPos[] = {{0, 495, 0}, {0, 543, 0}};
constexpr Vec3 kAgeClearPos[2][2] = {{{0, 562, 0}, {0, 578, 0}}, {{0, 680, 0}, {0, 650, 0}}};
// Alone, and beside the share button.
constexpr Vec3 kOkAlone{0, -476, 0};
constexpr Vec3 kOkBesideShare{-81, -476, 0};

// The best streak is kept one below the running count, so a first win stands as 0. With a count of
// 5 and a best of 3, 3 is below 4, so 4 is stored and reported; with a best of 4 the function
// returns early.
void CountWin(PlayData& player) {
  player.SetWinningStreak(1);
  AddSaturating(player._dailyMissionWinningStreakPoint, 1);
  if (player._bestWinningStreak >= player._winningStreakPoint - 1) return;
  player.SetBestWinningStreak(player._winningStreakPoint - 1);
  SocialManager::Instance()->ReportScore(player._bestWinningStreak, SocialManager::BestWinningStreakBoard());
}

// An interval of zero or less turns milestones off and also keeps the remainder from dividing by
// zero. With 5, the wins 5, 10 and 15 qualify.
bool IsStreakMilestone(int streak) {
  const int interval = RemoteConfig()._winsInARowBiasValue;
  return interval > 0 && streak % interval == 0;
}

void OfferStreakReward() {
  if (UIPopupReward::IsStreakRewardOwed()) OpenPopup<UIPopupReward>("ui_popup_reward", {}, REWARD_KIND::WINS_IN_A_ROWS);
}

}  // namespace

// EndCelebration undoes these switches, so the two belong in pairs.
void IngameUIController::YouWin() {
  _villagePanel->SetEnabled(false);
  UIVillage::Instance()->SwitchVillageScrollPanel(false);
  ResultCard::Instance()->StartResultCard();
}

void IngameUIController::EndCelebration() {
  _villagePanel->SetEnabled(true);
  UIVillage::Instance()->SwitchVillageScrollPanel(true);
  ResultCard::Instance()->StopResultCard();
}

// Settles the win in the record before any of it is shown. The rewards and the saved record change
// inside one transaction, and the deal is kept in _bookedWin for OpenResult to display.
void IngameUIController::BookWin() {
  PlayData& player = PlayerRecord();
  const StageManager& stage = *StageManager::Instance();
  // A deal in a finished age pours nothing; it is played for the best score.
  const bool pours = !UIVillage::Instance()->IsClearAge();
  WonDeal deal;
  // The result only shows what is stored here. The streak reward is offered when the counting ends, and the village
  // takes the total after the OK.
  SecurePrefs::Transaction([&] {
    // A deal that was won after midnight counts for the new day, whatever day it began on.
    UIPopupDailyMission::DailyInit();
    // Must run before the milestone test and before the deal is filled in, since both read the
    // streak that this raises.
    CountWin(player);
    if (IsStreakMilestone(player._winningStreakPoint)) UIPopupReward::OweStreakReward();
    player._userAppsFlyerEnvet.AddClearCount();
    player._userVipPass.Init();
    player._userVipPass.GetCurrentWeekendEventData().AddGem(RemoteConfig()._resultGem);
    // A copy of everything the bonuses depend on. The result screen recomputes its lines from it,
    // so they match the booked total even if the stage's points change during the counting.
    deal = {.score = stage._point,
            .seconds = stage._gameTime,
            .kind = stage._gameKind,
            .streak = player._winningStreakPoint,
            .streakBasePercent = RemoteConfig()._winningBonusCount,
            .doubled = pours && _isPointDouble};
    const int total = BonusFor(deal).Total();
    if (pours) OwedToVillage().Owe(total);
    // The owner of no-ads has the total poured a second time unasked, unless the first pour finishes the age.
    _doublingOwed = pours && player._isNoBanner ? total : 0;
    // For an owner of no-ads a total of 12000 is owed twice, 24000 in all, and _doublingOwed
    // remembers the second 12000. For others this adds 0.
    OwedToVillage().Owe(_doublingOwed);
    // The best score also counts deals that pour nothing.
    if (total > player._bestScore) player.SetBestScore(total);
    RefreshDailyMissionValue(total, deal.seconds);
    SavePlayerRecord();
  });
  _bookedWin = {.pours = pours, .deal = deal};
}

void IngameUIController::OpenResult() {
  // Only a win that no deal's end has booked, as the unused game over's.
  if (!_bookedWin) BookWin();
  // The slot is emptied as it is read; otherwise the next call would show this win again without
  // booking its own.
  const auto [pours, deal] = *std::exchange(_bookedWin, std::nullopt);
  StageManager::Instance()->SetGemPassEndTime(PlayerRecord()._userVipPass.GetCurrentWeekendEventData().endTicks);
  RefreshGemPassInfo();
  _isAgeClearShare = false;
  StartRoutine(ResultProc(pours, deal));
}

// The plain table value, before any doubling: 95 seconds falls in the tenth step and gives 5500.
int IngameUIController::GetTimeBonus() const { return TimeBonusFor(StageManager::Instance()->_gameTime); }

// Despite the name this is a multiplier: a streak of 2 with a base of 10 gives 1.1. For a streak
// of 1 it would give 1.09, but BonusFor does not apply it there.
float IngameUIController::GetWinningStreakPercent() const {
  return WinningStreakMultiplier(PlayerRecord()._winningStreakPoint, RemoteConfig()._winningBonusCount);
}

// Runs the screen in order: prepare under the celebration, open the panel, slide the table away,
// count the lines, then pour or offer the buttons. Both arguments are copies, because the routine
// outlives the call that starts it.
Routine IngameUIController::ResultProc(bool pours, WonDeal deal) {
  StageManager& stage = *StageManager::Instance();
  PrepareResult(pours);
  co_await Seconds{kCelebrationSeconds};

  const ResultBonus bonus = BonusFor(deal);
  ShowResultPanel(pours, deal.doubled);
  // The base score becomes the running total at once, because the bonus lines build on it, but the
  // label goes back to 0 so that the first count can climb from there.
  ShowRunningTotal(bonus.base);
  _result->_totalPointLabel->SetNumber(0);
  Routine slide = SlideAwayProc();
  co_await slide;
  while (_result->_endObjAni->IsPlaying()) co_await NextFrame{};

  Routine counting = CountResultProc(deal, bonus);
  co_await counting;

  if (pours) {
    Routine pouring = PourResultProc(bonus.Total());
    co_await pouring;
  } else {
    _result->_clickResultOkBtn->SetActive(true);
    _result->_newShareBtn->SetActive(true);
    co_await NextFrame{};
    // ShowResultPanel left this button off for a deal that pours nothing; it comes on a frame
    // after the OK and share buttons appear.
    _result->_endObjNewGameBtn->SetEnabled(true);
  }

  // Lifts the block that PrepareResult set. A pouring deal has already lifted it, to let the OK
  // through.
  GameManager::Instance()->SetCanClick(true);
  OfferStreakReward();
  stage.CheckReview();
}

void IngameUIController::PrepareResult(bool pours) {
  GameManager& game = *GameManager::Instance();
  ++game._openCount;
  // Both flags are cleared so that a tap from an earlier result cannot skip this one's counts.
  // CountResultProc allows skipping again.
  _result->_clickResultBg->SetCanBgClick(false);
  _result->_clickResultBg->SetIsBgClick(false);
  StageManager::Instance()->SwitchShareCamera(true);

  const bool bannerFree = game.IsBanner_n_intsertitialOff();
  // On the taller notched screen that place would be among the buildings; its anchors keep it under the title.
  if (!game._isIphoneX) _goodJob->SetLocalPosition(kGoodJopPos[bannerFree]);
  _ageClearObj->SetLocalPosition(kAgeClearPos[game._isIphoneX][bannerFree]);
  CardManager::Instance()->SwitchWinningCount(false, false);
  _result->_winningStreakAniObj->SetActive(false);
  // The OK makes room when nothing pours, since ResultProc then shows the share button next to it.
  _result->_clickResultOkBtn->SetLocalPosition(pours ? kOkAlone : kOkBesideShare);
  StopBonusBalloon();
  SwitchGoodjob(true);

  PrepareDoubling();
  SwitchResultBestLabel(!pours);
  SetShareIcon(pours);

  game.SetCanClick(false);
  FadeMusic(false);
  SoundManager::Instance()->PlayOneshot(AUDIOMIXERGROUP::EFFECT_MASTER, _youWinSpr->Get<AudioSource>(),
                                        AUDIOCLIP::YOUWIN);
}

void IngameUIController::ShowResultPanel(bool pours, bool doubled) {
  SwitchGameButtons(false, false);
  EndCelebration();

  _result->OpenCountingPage(BoardColorOf(PlayerRecord()._selectedAgeKind), pours);
  _result->LayOutButtons(false);
  _result->_resultDoublePointIcon->SetActive(doubled);
  _result->_endObjNewGameBtn->SetEnabled(pours);
  // PourResultProc waits for this flag. Left true from an earlier result, it would start the pour
  // without an OK.
  _isEalryPointOk = false;
}

// Keeps the stage's points, the total label and the doubling amount in step; BonusLineProc relies
// on this to find where the next line starts.
void IngameUIController::ShowRunningTotal(int points) {
  StageManager::Instance()->SetBonusPoint(points);
  _result->_totalPointLabel->SetNumber(points);
  _result->SetDoublingAmount(points);
}

// Lines are awaited one after another, since each adds to the total the last one left. The lambdas
// hold references into this routine, which holds as long as each count is awaited here.
Routine IngameUIController::CountResultProc(WonDeal deal, ResultBonus bonus) {
  ResultWidgets& panel = *_result;
  panel._clickResultBg->SetCanBgClick(true);
  Routine base =
      CountProc(kCountSeconds, [&](float t) { panel._totalPointLabel->SetNumber(CountAt(0, bonus.base, t)); });
  co_await base;

  // The clock runs down to 0 while the bonus climbs; 95.7 seconds starts at 95. With no time bonus
  // the count is skipped and so is the clock.
  Routine time = BonusLineProc(panel._timeLine, bonus.time,
                               [&](float t) { ShowTime(CountAt(static_cast<int>(deal.seconds), 0, t)); });
  co_await time;
  Routine threeCard = BonusLineProc(panel._threeCardLine, bonus.threeCard, {});
  co_await threeCard;

  const bool hasStreak = deal.streak > 1;
  panel._streakLine.title->SetText(Format(GameText(hasStreak ? "streak_bonus" : "result_no_streak"), deal.streak));
  panel._winningStreakAniLabel->SetNumber(deal.streak);
  Routine streak = BonusLineProc(panel._streakLine, bonus.streak, {});
  co_await streak;
  panel._winningStreakAniObj->SetActive(hasStreak);

  // Zero points: the line appears and its animation plays, but the total stays as it is. The gem
  // is counted separately below, from 0 to 1.
  Routine gemLine = BonusLineProc(panel._gemLine, 0, {});
  co_await gemLine;
  Routine gem = CountProc(kGemCountSeconds, [&](float t) {
    panel._totalGemLabel->SetNumber(CountAt(0, 1, t));
    panel._gemLine.value->SetNumber(CountAt(0, 1, t));
  });
  co_await gem;
}

// Shows the line, waits for its animation or a tap, then counts. A line worth nothing stops after
// appearing.
Routine IngameUIController::BonusLineProc(BonusLine line, int points, std::function<void(float)> alongside) {
  line.Show();
  while (line.animation->IsPlaying() && !_result->_clickResultBg->_isBgClick) co_await NextFrame{};
  if (points <= 0) co_return;

  // Fixed before the count, because ShowRunningTotal moves the total in each step. From 3000 with
  // 500 points, the total ends at 3500 and the line at 500; adding to the live total would count
  // the points over and over.
  const int before = StageManager::Instance()->_point;
  Routine count = CountProc(kCountSeconds, [&](float t) {
    ShowRunningTotal(before + CountAt(0, points, t));
    line.value->SetNumber(CountAt(0, points, t));
    if (alongside) alongside(t);
  });
  co_await count;
}

// The skip test is handed to the ramp and asked again while it runs, so a tap can end a count that
// has already begun. The sound plays when this is called, not when the routine is awaited.
Routine IngameUIController::CountProc(float seconds, std::function<void(float)> show) {
  const auto isSkipped = [this] { return _result->_clickResultBg->_isBgClick; };
  // Skipped counts all end in one frame, and their sounds would pile up.
  if (!isSkipped()) PlayEffect(AUDIOCLIP::POINTUP);
  return Ramp(seconds, std::move(show), isSkipped);
}

Routine IngameUIController::PourResultProc(int total) {
  GameManager& game = *GameManager::Instance();
  // TakeDoubling and its pour read this amount, so it has to be set before a doubling can be
  // taken.
  _doublePoint = total;
  co_await NextFrame{};
  // PrepareResult blocked clicks; without this the OK could not be pressed and the wait below
  // would not end.
  game.SetCanClick(true);
  _result->_clickResultOkBtn->SetActive(true);
  while (!_isEalryPointOk) co_await NextFrame{};
  _result->_clickResultOkBtn->SetActive(false);
  Routine transfer = LevelupPointProc(total, false, true, false);
  co_await transfer;

  _result->_winningStreakAniObj->SetActive(false);
  _result->_firstBtns->SetActive(false);
  // Finishing the age replaces the doubling offer with the age-complete layout. The review is made
  // due if another age follows.
  if (_isAgeClear) {
    ShowAgeCompleteButtons();
    if (UIVillage::Instance()->IsNextAgeExist()) game._reviewCount = GameManager::kReviewDue;
  } else {
    SwitchResultBestLabel(false);
  }
  co_await NextFrame{};
  _result->OpenButtonsPage(BoardColorOf(PlayerRecord()._selectedAgeKind));
  SwitchGameButtons(false, true);
  // This is the second pour that BookWin entered in advance, so TakeDoubling finds it owed and
  // does not add it again. It comes last, after the first transfer has ended and the buttons page
  // is open.
  if (PlayerRecord()._isNoBanner && !_isAgeClear) ClickDouble();
}

// Reached from the first pour or from a later reward pour, whichever finishes the age.
void IngameUIController::ShowAgeCompleteButtons() {
  SetShareIcon(false);
  _result->LayOutButtons(true);
  _result->_ageCompleteLabel->SetText(AgeCompleteText());
  UIVillage::Instance()->SwitchAgeTitle(false);
}

const std::string& IngameUIController::AgeCompleteText() {
  return GameText(UIVillage::Instance()->IsNextAgeExist() ? "obj_complete_next" : "obj_complete_update");
}

// One button serves two cases. In a finished age there is nothing to pour, so it goes straight to
// UpdateItem; otherwise it releases the wait in PourResultProc. The button is switched off first,
// so a second tap does not repeat either.
void IngameUIController::ClickResultPointOk() {
  _result->_endObjNewGameBtn->SetEnabled(false);
  if (UIVillage::Instance()->IsClearAge()) {
    UpdateItem();
  } else {
    _isEalryPointOk = true;
  }
}

// Waits a second before asking for the picture, then checks once a frame until the stage reports
// it complete. There is no time limit, so a capture that never completes keeps the routine
// waiting.
Routine IngameUIController::CaptureScreen() {
  co_await Seconds{1};
  StageManager& stage = *StageManager::Instance();
  stage.CaptureScreen();
  while (!stage._screenShotComplete) co_await NextFrame{};
}

}  // namespace km
