/*
 * Runs the event's lobby, from opening it over the village to starting a game, paying out chapter
 * rewards and showing the end notice. OpenPopup and ReOpen both draw the lobby through ShowLobby,
 * the second after switching the panels back from a game. ClickStart leaves for a game with the
 * event background still on, while ClickClose2 leaves the event altogether through CloseFunc. A
 * pending chapter reward passes through the box animation to the reward popup, and taking it leads
 * by way of UpdateItem to OpenEventEnd. ShowLobby registers a close function, which ClickClose and
 * ClickClose2 take off before they hide the lobby.
 */
#include "events/ui_event.h"

#include "base/format.h"
#include "core/game_manager.h"
#include "core/message_popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"
#include "events/event_card_manager.h"
#include "events/pairs/stage_map.h"
#include "services/analytics/attribution_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "widgets/particle_system.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

const auto kType = ComponentType<UIEvent>("UIEvent")
                       .Handler("ClickIcon", &UIEvent::ClickIcon)
                       .Handler("ClickStart", &UIEvent::ClickStart)
                       .Handler("ClickClose2", &UIEvent::ClickClose2)
                       .Handler("ClickRewardItem", &UIEvent::ClickRewardItem)
                       .Handler("ClickEventEnd", &UIEvent::ClickEventEnd);

constexpr int kContinuesPerAttempt = 3;
/// The value of `GameManager::EVENT_KEY` once the end notice has been confirmed.
constexpr int kEndSeen = 2;

// The reward popup's slots: three for the boosters, and a last one for double points.
constexpr int kBoosterSlots = 3;
constexpr float kSlotPitch = 120, kSlotY = 31.7f;

IngameUIController& Hud() { return *IngameUIController::Instance(); }

}  // namespace

// Paths that start with ".." reach panels beside this node, which ClickStart and ReOpen swap on
// the way into a game and back.
void UIEvent::OnInit() {
  _popup = Child("Lobby");
  _map = _popup->Child<EventStageMap>("popup/Map");
  _timeLabel = _popup->Child<UILabel>("popup/Time/Label");
  _playBtnObj = _popup->Child("popup/Play");
  _complete = _popup->Child("popup/Complete");
  _shield = _popup->Child("Shield");
  _rewardPopup = Child("ChapterReward");
  _eventEndPopup = Child("EventEnd");
  _cardPanel = Child("../CardPanel");
  _eventBg = Child("../EventGame/EventBg");
  _eventCardPanel = Child("../EventGame/EventCardPanel");
  for (int heart = 0; heart < CEventStageInfo::kMaxHearts; ++heart) {
    // The nodes are numbered from 1, so the heart at position 0 is found under EventHeart/1.
    _eventHeartsBack[heart] = Child(FormatInvariant("../TopInfoPanel/EventHeart/{0}", heart + 1));
  }
  OffHeart();
}

void UIEvent::SetTimeLabel(std::string_view text) { _timeLabel->SetText(text); }

void UIEvent::ClickIcon() {
  if (GameManager::Instance()->CAN_CLICK && StageManager::Instance()->_gameStatus == GAME_STATUS::LOBBY) OpenPopup();
}

void UIEvent::OpenPopup() {
  // The background stays on during a game too, so this test stops a second opening there as well
  // as over an open lobby.
  if (_eventBg->IsActiveSelf()) return;
  Hud().SwitchEventIcon(false);
  // A window that began while the game ran has no countdown yet, and the lobby's time label needs one.
  if (GameManager::Instance()->IsEventTime()) StageManager::Instance()->StartEventTime();
  SoundManager::Instance()->PlayBGM(BGMCLIP::EVENTBGM, true);
  _eventBg->SetActive(true);
  UIVillage::Instance()->SwitchParticleEffectAllAge(false);
  // Read before OffBestScore hides the panel, so that CloseFunc brings it back only if it was
  // showing.
  _preBestScoreActive = Hud()._bestScoreObj->IsActiveSelf();
  Hud().OffBestScore();
  ShowLobby();
  OfferReward();
}

// Undoes what ClickStart did to the panels and buttons. With a reward pending, OpenEventEnd is
// left to UpdateItem; called here as well, it would open the reward popup before the box has been
// shown opening.
void UIEvent::ReOpen() {
  if (GameManager::Instance()->IsDoublePoint()) Hud().SwitchDoublePoint(true);
  _cardPanel->SetActive(true);
  _eventCardPanel->SetActive(false);
  Hud().SwitchBottomButtons(true);
  Hud().SwitchEventPauseBtn(false);
  Hud().SwitchEventTitleObj(false);
  Hud().OffEventHint();
  ShowLobby();
  _map->Celebrate(StoredEventStage());
  if (!OfferReward()) OpenEventEnd();
}

void UIEvent::ShowLobby() {
  StageManager::Instance()->SetGameStatus(GAME_STATUS::POPUP);
  MessagePopupManager::Instance()->AddCloseFunc(Bind([this](bool byKey) { CloseFunc(byKey); }));
  _popup->SetActive(true);

  // The stored stage is the next one to play, so an index that has reached kStageCount means that
  // none is left.
  const EventStage next = StoredEventStage();
  const bool isComplete = next.index >= CEventStageInfo::kStageCount;
  _map->CheckSprite(next);
  _complete->SetActive(isComplete);
  _playBtnObj->SetActive(!isComplete);
}

void UIEvent::HideLobby() {
  _popup->SetActive(false);
  StageManager::Instance()->SetGameStatus(GAME_STATUS::LOBBY);
}

// Hides the lobby but leaves the event's background and music on, as ClickStart needs for the way
// into a game.
void UIEvent::ClickClose() {
  MessagePopupManager::Instance()->DeleteCloseFunc();
  HideLobby();
}

void UIEvent::ClickStart() {
  // Refilled only when the next stage opens a chapter; the chapter's other stages go on with what
  // is left.
  if (StoredEventStage().OpensChapter()) SecurePrefs::SetInt(kEventContinuesKey, kContinuesPerAttempt);
  ClickClose();
  _cardPanel->SetActive(false);
  _eventCardPanel->SetActive(true);
  Hud().SwitchDoublePoint(false);
  Hud().OffBottomButtonsForEvent();
  EventCardManager::Instance()->GameStart();
}

// The close function is still registered when the button is tapped. Left in place, it would
// outlast the lobby that it belongs to.
void UIEvent::ClickClose2() {
  MessagePopupManager::Instance()->DeleteCloseFunc();
  CloseFunc(false);
}

// Undoes OpenPopup. Turning the background off is what lets OpenPopup work again. Whether a key
// caused the closing makes no difference here.
void UIEvent::CloseFunc(bool) {
  HideLobby();
  _eventBg->SetActive(false);
  UIVillage::Instance()->SwitchParticleEffectAllAge(true);
  UIVillage::Instance()->PlayBgm();
  if (_preBestScoreActive) Hud().SwitchBestScore(true);
  GameManager::Instance()->CheckEventItme();
}

// Returns whether a reward is pending, not whether its popup is up: the popup opens later, at the
// end of the routine.
bool UIEvent::OfferReward() {
  const auto reward = ChapterReward::Pending();
  if (reward) StartRoutine(RewardPopupOpenProc(*reward));
  return reward.has_value();
}

// The gates and the shield hold off input while the box is shaken open, so that a tap cannot leave
// the lobby halfway. The reward is taken by value because the routine outlives the optional in
// OfferReward.
Routine UIEvent::RewardPopupOpenProc(ChapterReward reward) {
  GameManager::Instance()->SetInputGates(false);
  _shield->SetActive(true);
  Routine opening = _map->OpenBox(reward.chapter);
  co_await opening;
  _shield->SetActive(false);
  GameManager::Instance()->SetInputGates(true);
  OpenRewardPopup(reward);
}

void UIEvent::OpenRewardPopup(const ChapterReward& reward) {
  Hud()._colorPaper->Play();
  // Stays off until UpdateItem turns it on again, once the reward has been taken.
  GameManager::Instance()->SetCanEsc(false);
  _rewardPopup->SetActive(true);
  // Chapter 1 sends EVENT_1 and chapter 3 the value two above it, so these enumerators must follow
  // one another without a gap.
  AppsFlyerManager::Instance()->SendEvent(
      static_cast<APPSFLYER_EVENT>(ToInt(APPSFLYER_EVENT::EVENT_1) + reward.chapter - 1));

  const int slotCount = kBoosterSlots + (reward.HasDoublePoints() ? 1 : 0);
  // Visits the last slot even when it is not needed, to hide it if an earlier reward had shown it.
  for (int index = 0; index <= kBoosterSlots; ++index) {
    Node* slot = _rewardPopup->Child(FormatInvariant("popup/Items/{0}", index));
    slot->SetActive(index < slotCount);
    // Centres the active slots on zero: three stand at -120, 0 and 120, four at -180, -60, 60 and
    // 180.
    slot->SetLocalPosition({kSlotPitch * static_cast<float>(2 * index + 1 - slotCount) / 2, kSlotY, 0});
    slot->Child<UILabel>("Label")->SetText(index < kBoosterSlots
                                               ? Format("X {0}", reward.itemCount)
                                               : Format("{0}min.", ChapterReward::kDoublePointMinutes));
  }
}

// Looks the pending reward up afresh instead of keeping it from the opening. If there is none, the
// popup still closes.
void UIEvent::ClickRewardItem() {
  if (const auto reward = ChapterReward::Pending()) reward->Grant();
  UpdateItem();
}

void UIEvent::UpdateItem() {
  Hud().RefreshAllItem();
  GameManager::Instance()->SetCanEsc(true);
  // Must be hidden before OpenEventEnd, which offers a further pending reward only while this
  // popup is not showing.
  _rewardPopup->SetActive(false);
  OpenEventEnd();
}

void UIEvent::OpenEventEnd() {
  // A chapter's reward that was kept from the window comes first, as the lobby that offers it opens no more once the
  // window is over. Taking it comes back here.
  if (const auto reward = ChapterReward::Pending(); reward && !_rewardPopup->IsActiveSelf()) {
    return OpenRewardPopup(*reward);
  }
  GameManager& game = *GameManager::Instance();
  // A missing key reads as kEndSeen, so a player with nothing stored gets no notice.
  if (game.HasEventEnded() && SecurePrefs::GetInt(GameManager::EVENT_KEY, kEndSeen) != kEndSeen) {
    game.SetCanEsc(false);
    _eventEndPopup->SetActive(true);
  }
  // Reached after a reward has been taken too, so the display and the time check follow double
  // points that were just won.
  Hud().SwitchDoublePoint(game.IsDoublePoint());
  StageManager::Instance()->SetDoublePointTimeCheck(game.IsDoublePoint());
}

void UIEvent::ClickEventEnd() {
  Hud().SwitchEventIcon(false);
  SecurePrefs::SetInt(GameManager::EVENT_KEY, kEndSeen);
  GameManager::Instance()->SetCanEsc(true);
  _eventEndPopup->SetActive(false);
  if (_popup->IsActiveSelf()) ClickClose2();
}

// Shows all the frames but animates only hearts whose fill has changed since the last call. With
// _heartIndex at 3 and 2 hearts on record, the heart at position 2 plays HP_minus and the others
// are left alone.
int UIEvent::InitHeart() {
  const int hearts = PlayerRecord().GetCurrentEventInfo().i32CPoint;
  for (int heart = 0; heart < CEventStageInfo::kMaxHearts; ++heart) {
    _eventHeartsBack[heart]->SetActive(true);
    const bool isFilled = heart < hearts, wasFilled = heart < _heartIndex;
    if (isFilled == wasFilled) continue;
    Animation* fill = _eventHeartsBack[heart]->Child<Animation>("In");
    // OffHeart hides the fill, so it has to be shown before it can be seen to play.
    fill->Show();
    fill->Play(isFilled ? "HP_plus" : "HP_minus");
  }
  _heartIndex = hearts;
  return hearts;
}

// With the index back at 0, the next InitHeart plays HP_plus for each heart on record, which
// matches the fills hidden here.
void UIEvent::OffHeart() {
  for (Node* frame : _eventHeartsBack) {
    frame->SetActive(false);
    frame->Child("In")->SetActive(false);
  }
  _heartIndex = 0;
}

}  // namespace km
