/*
 * Plays out the end of a pair-game board, won or lost. OpenResultPopup fades the music down and
 * fills one half of the popup: a win records the next stage and saves before CardWaveProc brings
 * the popup up, while a loss shows it at once. After a loss the player either watches a video, and
 * OneMoreProc resumes the same board, or gives up, which ends in GameOver. Nothing here changes
 * _stageIndex, so texts, reward and tree all derive from the stage just played. BindResult has to
 * run first, since the rest uses the nodes it caches.
 */
#include <array>

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/gate_hold.h"
#include "core/message_popup_manager.h"
#include "core/resources/resource_helper.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/notices.h"
#include "engine/audio/audio.h"
#include "engine/draw/picture.h"
#include "engine/scene/box_collider.h"
#include "events/event_card_manager.h"
#include "events/pairs/event_card.h"
#include "events/pairs/event_progress.h"
#include "events/pairs/event_tree.h"
#include "events/ui_event.h"
#include "services/ads/ads_manager.h"
#include "services/social/general_share.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "widgets/particle_system.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

constexpr float kMusicFadeSeconds = 0.5f;
// The wave over a won board, in seconds.
constexpr float kBeforeWave = 1, kBetweenColumns = 0.3f, kAfterWave = 2, kBeforeTree = 0.5f;

constexpr Vec3 kButtonsWithShare{0, -84, 0}, kButtonsAlone{0};
// Indexed by the number of chapters before, so chapter 3 reads get_candy. A chapter added without
// a text here would still compile and leave a null pointer in its slot.
constexpr std::array<const char*, kEventChapterCount> kChapterTexts = {"get_tree", "get_light", "get_candy", "get_bell",
                                                                       "get_bigstar"};

std::string StageText(std::string_view id, EventStage stage) {
  return Format(GameText(id), stage.Chapter(), stage.Number());
}

// Giving up costs the progress within the chapter, so the number is fixed at 1: from stage 2-4 the
// text gets 2 and 1.
std::string GiveUpText(EventStage stage) { return Format(GameText("giveup_return_stage"), stage.Chapter(), 1); }

bool HasContinuesLeft() { return SecurePrefs::GetInt(kEventContinuesKey) > 0; }

}  // namespace

void EventCardManager::BindResult() {
  _resultObj = Child("EventResult");
  _clearObj = _resultObj->Child("popup/Clear");
  _clearLabel = _clearObj->Child<UILabel>("Stage");
  _clearLabel2 = _clearObj->Child<UILabel>("Challenge");
  _goodJob = _clearObj->Child<UILabel>("GoodJob");
  _stageClearLabel = _clearObj->Child<UILabel>("Prize");
  _clearDoneObj = _clearObj->Child("Buttons/Group");
  _clearNextBtnLabel = _clearDoneObj->Child<UILabel>("Next/Label");
  _shareObj = _clearDoneObj->Child("Share");
  _failObj = _resultObj->Child("popup/Fail");
  _failLabel = _failObj->Child<UILabel>("Text");
  _adsOneMoreBtn = _failObj->Child<BoxCollider>("Video");
  _noAdsObj = _failObj->Child("Video/NoAds");
  _failAdsPopup = Child("SecondChance");
  _failAdsLabel = _failAdsPopup->Child<UILabel>("popup/Text");
}

// Only the halves inside the popup are switched here. _resultObj itself is activated by OpenFail
// at once, or by CardWaveProc after the wave, so the texts are in place by then.
void EventCardManager::OpenResultPopup(bool isClear) {
  _isClear = isClear;
  FadeMusic(false);
  IngameUIController::Instance()->SwitchEventPauseBtn(false);
  PlayEffect(isClear ? AUDIOCLIP::EVENTCLEAR : AUDIOCLIP::EVENTFAIL, _audioSource);
  _clearObj->SetActive(isClear);
  _failObj->SetActive(!isClear);
  if (isClear) {
    OpenClear();
  } else {
    OpenFail();
  }
  StageManager::Instance()->SetGameStatus(GAME_STATUS::END);
}

void EventCardManager::OpenClear() {
  const bool endsChapter = _stageIndex.ClosesChapter();
  _clearLabel->SetText(StageText("event_stage_clear", _stageIndex));
  // For a stage that closes its chapter this already names the next chapter's first stage, but the
  // label is hidden below in that case.
  _clearLabel2->SetText(StageText("event_stage_challenge", _stageIndex.Next()));
  _stageClearLabel->SetText(GameText(kChapterTexts.at(_stageIndex.ChaptersBefore())));
  _clearNextBtnLabel->SetText(GameText(endsChapter ? "ok" : "next"));
  _clearLabel->SetActive(!endsChapter);
  _clearLabel2->SetActive(!endsChapter);
  _stageClearLabel->SetActive(endsChapter);
  _goodJob->SetActive(endsChapter);
  _shareObj->SetActive(endsChapter);
  _clearDoneObj->SetLocalPosition(endsChapter ? kButtonsWithShare : kButtonsAlone);
  WinningCardWave(endsChapter);

  // Pending() accepts the note only when the stored stage lies beyond the chapter. Closing chapter
  // 2 makes Next() the first stage of chapter 3, with 2 chapters before it, so the note and the
  // new stage belong in the same save.
  if (endsChapter && _setItemCount > 0) ChapterReward::Earn(_stageIndex.Chapter());
  PlayerRecord().SetEventStage(_stageIndex.Next().index);
  // Every way out of a won board refills the hearts, and an end before it must find them refilled as well.
  PlayerRecord().SetEventHeart(CEventStageInfo::kMaxHearts);
  SavePlayerRecord();
}

// Counts on the list being in deal order, column by column. Twelve cards in columns of 3 pause
// after cards 3, 6, 9 and 12, so the popup comes up after 1 + 4 * 0.3 + 2 = 4.2 seconds, and the
// tree starts half a second later.
Routine EventCardManager::CardWaveProc(bool growTree) {
  co_await Seconds{kBeforeWave};
  for (EventCard* card : _eventCardList) card->CorrectOff();
  for (int dealt = 1; dealt <= _wholeCardCount; ++dealt) {
    _eventCardList[dealt - 1]->WaveAni();
    if (dealt % _eventInfo._height == 0) co_await Seconds{kBetweenColumns};
  }
  co_await Seconds{kAfterWave};
  _resultObj->SetActive(true);
  co_await Seconds{kBeforeTree};
  if (growTree) StartRoutine(TreeAppearProc());
}

Routine EventCardManager::TreeAppearProc() {
  IngameUIController::Instance()->_colorPaper->Play();
  GateHold input(GateHold::kInput);
  PlayEffect(AUDIOCLIP::BUILDCOMPLETE);
  Routine growth = _tree->Grow(_stageIndex.Chapter());
  co_await growth;
}

// Two separate conditions: the continues decide whether the video button is shown, the ad's
// readiness whether it can be pressed.
void EventCardManager::OpenFail() {
  _failLabel->SetText(StageText("event_stage_fail", _stageIndex));
  _adsOneMoreBtn->SetActive(HasContinuesLeft());
  _failObj->Child("NoContinues")->SetActive(!HasContinuesLeft());
  ShowVideoReady(AdsManager::Instance()->GetAdReady());
  _resultObj->SetActive(true);
}

void EventCardManager::ShowVideoReady(bool ready) {
  _adsOneMoreBtn->SetEnabled(ready);
  _noAdsObj->SetActive(!ready);
}

// If the video does not count as watched, the fail popup stays open with its video button
// disabled.
void EventCardManager::ClickAdsOneMoreTime() {
  AdsManager::Instance()->ShowAds(Bind([this](bool watched) {
    if (watched) {
      OneMoreProc();
    } else {
      ShowVideoReady(false);
    }
  }));
}

// Resumes the same board instead of dealing a new one: the cards are left alone, and only the
// heart, the popup, the music and the game status are put back.
void EventCardManager::OneMoreProc() {
  // The heart that the video bought and the continue that it used up reach the disk together, or neither does.
  SecurePrefs::Transaction([] {
    PlayerRecord().SetEventHeart(1);
    SecurePrefs::SetInt(kEventContinuesKey, SecurePrefs::GetInt(kEventContinuesKey) - 1);
    SavePlayerRecord();
  });
  _audioSource->Stop();
  FadeMusic(true);
  _resultObj->SetActive(false);
  IngameUIController::Instance()->SwitchEventPauseBtn(true);
  UIEvent::Instance()->InitHeart();
  StageManager::Instance()->SetGameStatus(GAME_STATUS::EVENT);
  _canCardClick = true;
}

void EventCardManager::ClickFailPopup() {
  const bool isCounted = SecurePrefs::HasKey(kEventContinuesKey);
  // With a stored count, 0 ends the game at once and 1 or more offers the second chance. Without
  // the key the network connection decides instead.
  if (isCounted ? !HasContinuesLeft() : !GameManager::Instance()->IsNetworkConnected()) {
    GameOver();
    return;
  }
  MessagePopupManager::Instance()->AddCloseFunc(Bind([this](bool byKey) { CloseFailPopupFunc(byKey); }));
  _failAdsLabel->SetText(GiveUpText(_stageIndex));
  _failAdsPopup->SetActive(true);
}

void EventCardManager::ClickFailAdsOneMoreTime() {
  // The close handler from ClickFailPopup leads to GameOver, so it has to go before the board can
  // be resumed.
  MessagePopupManager::Instance()->DeleteCloseFunc();
  _failAdsPopup->SetActive(false);
  ClickAdsOneMoreTime();
}

void EventCardManager::CloseFailPopup() {
  MessagePopupManager::Instance()->DeleteCloseFunc();
  CloseFailPopupFunc(false);
}

void EventCardManager::CloseFailPopupFunc(bool) {
  _failAdsPopup->SetActive(false);
  GameOver();
}

void EventCardManager::ClickDone() {
  AskMessage(GameText("notice"), GiveUpText(_stageIndex), Bind([this](bool yes) {
               if (!yes) return;
               MessagePopupManager::Instance()->DeleteCloseFunc();
               StageManager::Instance()->SetEventPause(false);
               // This way out does not pass through OpenResultPopup, so the board is marked as
               // lost here, before GameOver.
               _isClear = false;
               GameOver();
             }));
}

void EventCardManager::ClickEventShare() {
  if (_christmasShareImg.IsEmpty()) {
    const Picture* picture = ResourceHelper::LoadAssetTexture(FormatInvariant("Img/{0}", _stageIndex.Chapter()));
    if (picture) _christmasShareImg = picture->ReadPixels(picture->DensityFor(1));
  }
  const std::string& boast = GameText(IngameUIController::Instance()->_isAgeClearShare ? "age_complete" : "city_build");
  GeneralShare::Instance()->shareImageWithText(
      GameText("kestrelmoor"), Format("{0}\n{1}", boast, GameText("kestrelmoor_tag")), _christmasShareImg);
}

void EventCardManager::FadeMusic(bool up) {
  // Ends a request that may still be waiting its turn, so the latest direction wins: a late fade
  // down could otherwise follow the fade up.
  _musicFadeProc.Stop();
  // Carried by the board's sound source, so that clearing the board, which ends the board's own routines, cannot end
  // a fade that still waits for another: the next board would be silent.
  _musicFadeProc = _audioSource->StartRoutine(FadeMusicProc(up));
}

/// A fade is refused while another runs, and a quick player must not be left without music.
Routine EventCardManager::FadeMusicProc(bool up) {
  // With the music switched off the loop ends at once and no fade is requested.
  while (GameManager::Instance()->isBgm() &&
         !SoundManager::Instance()->VolumeControlLerp(AUDIOMIXER::BGM, kMusicFadeSeconds, up)) {
    co_await NextFrame{};
  }
}

}  // namespace km
