#include "base/parse.h"
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "core/gate_hold.h"
#include "core/message_popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/notices.h"
#include "engine/time.h"
#include "services/ads/admob_manager.h"
#include "services/ads/ads_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"

namespace km {
namespace {

constexpr int kFramesBetweenCards = 3;

/// A deal that was played to its end without a letter brings the next letter nearer.
void RestartLetterEvent(bool lastDealWasLeft) {
  UserHolidayEvent& event = PlayerRecord()._userHolidayEvent;
  event.InitIsGetStringThisGame();
  event.SetApearTime(Time::Now());
  const bool noLetter =
      SecurePrefs::HasKey(kHolidayCountKey) && TryParseInt(SecurePrefs::GetString(kHolidayCountKey)).value_or(0) == 0;
  if (noLetter && !lastDealWasLeft) event.SetPercent100Count();
  SecurePrefs::DeleteKey(kLeftThroughPauseKey);
  SecurePrefs::SetString(kHolidayCountKey, "0");
  SavePlayerRecord();
}

void HideLobbyBadges() {
  IngameUIController& ui = *IngameUIController::Instance();
  ui.SwitchGemPassObj(false);
  ui.SwitchDoublePoint(false);
  ui.SwitchEventIcon(false);
  ui.SwitchSpringEventIcon(false);
  ui.SwitchNoads(false);
}

void ShowPlayInterface() {
  IngameUIController& ui = *IngameUIController::Instance();
  ui.SwitchGameButtons(true, true);
  ui.SwitchBestScore(false);
  ui.SwitchBottomButtons(false);
  ui.SwitchLobbyUI(false);
}

void ResetScoreAndClockLabels() {
  IngameUIController::Instance()->InitScore();
  IngameUIController::Instance()->InitTime();
}

void ResetScoreAndClock() {
  IngameUIController::Instance()->SetBalloonOn(false, RemoteConfig()._balloonDelayValue);
  StageManager::Instance()->SetUndoScore(0);
  StageManager::Instance()->SetStartTime(0);
  GameSaveData::DeleteData();
}

}  // namespace

void CardManager::GameStart(bool isRestart) {
  PlayerRecord()._userAppsFlyerEnvet.AddPlayCount();
  HideLobbyBadges();
  StageManager::Instance()->SwitchShareCamera(false);
  RestartLetterEvent(std::exchange(_isGameRestartOrNewGameOrExit, false));
  SwitchWinningCount(false, false);
  _isRestart = isRestart;
  StartBehindAd(&CardManager::GameStartCallBack);
}

void CardManager::ReTry() { StartBehindAd(&CardManager::RetryCallBack); }

void CardManager::LeaveDeal(bool throughPause) {
  _isInGame = false;
  // Its cards still flying in, whose end would open the deal behind the next one's interstitial, and a win that waits
  // for the pause to close.
  _dealInProc.Stop();
  _finishProc.Stop();
  StageManager::Instance()->CanSaveGame(false);
  GameSaveData::DeleteData();
  if (!throughPause) return;
  _isGameRestartOrNewGameOrExit = true;
  SecurePrefs::SetInt(kLeftThroughPauseKey, 1);
}

/// A start that a pause held gives way to the one that the pause chose.
void CardManager::StartBehindAd(void (CardManager::*start)()) {
  _adGateProc.Stop();
  _adGateProc = StartRoutine(FullAdShow(start));
}

/// While it waits, the stage takes no pause: the back key is the ad's, and the focus that returns with the ad's end
/// belongs to it. A pause that was taken all the same holds the deal until the player resumes or leaves, or the cards
/// would be dealt under it with the clock stopped.
Routine CardManager::FullAdShow(void (CardManager::*start)()) {
  StageManager& stage = *StageManager::Instance();
  stage.CanSaveGame(false);
  if (AdmobManager::Instance()->CheckFullBanner() && AdsManager::Instance()->ShowFullBanner(false)) {
    while (AdsManager::Instance()->_adColonyFullBannerShow) co_await NextFrame{};
  }
  while (stage._isPause) co_await NextFrame{};
  (this->*start)();
}

void CardManager::GameStartCallBack() {
  StageManager& stage = *StageManager::Instance();
  stage.InitShareClick();
  stage._gameKind = PlayerRecord()._preGameKind;
  // Closed before the cards fly, or the village could be dragged off the age that the deal is to build.
  GameManager::Instance()->SetCanScrollDrag(false);
  UIVillage::Instance()->SetCurrentSelectedAge([](bool) { IngameUIController::Instance()->CheckBtnColor(); });
  ResetScoreAndClockLabels();
  ShowPlayInterface();

  ResetDeal();
  LayOut(NextDeal());
  SaveRetryInfo();
  _presetCards = {};
  _dealInProc = StartRoutine(CardBotAppearProc());
}

void CardManager::RetryCallBack() {
  PlayerRecord()._userAppsFlyerEnvet.AddPlayCount();
  StageManager::Instance()->InitShareClick();
  ResetScoreAndClockLabels();
  IngameUIController::Instance()->OffBestScore();

  std::vector<CompleteCardInfo> cards;
  for (const RETRY_INFO& info : _reTryCardInfo) cards.push_back({info._poolName, info._cardNum});
  ResetDeal();
  LayOut(cards);
  _dealInProc = StartRoutine(CardBotAppearRetryProc());
}

void CardManager::StartSavedGame() {
  StageManager& stage = *StageManager::Instance();
  PlayerRecord()._userHolidayEvent.SetApearTime(Time::Now());
  HideLobbyBadges();
  ShowPlayInterface();
  IngameUIController::Instance()->CheckBtnColor();

  ResetDeal();
  RestoreBoard(*stage._gameSaveData);
  stage.SetGameStatus(GAME_STATUS::PLAY);
  GameManager::Instance()->SetCanScrollDrag(false);
  OpenDeal();
  CheckWin();
  DropOwedLetter();
}

void CardManager::ResetDeal() {
  CardRemove();
  _isInGame = true;
  _isCardProcessing = _isNewGameCardChange = _gameClear = _isAutoCompleteYes = false;
  _canAppearCard = _canAutoCheckClick = true;
  _currentClickCardIndex = _moveCount = _clickShuffleCount = _appearThreeCardCount = _canUndoCount = 0;
  _isMoveOneMoreCard = {0};
  SwitchAutoCompleteButton(false);
  SwitchBackCardObjs(true);
  SwitchWinningCount(PlayerRecord()._winningStreakPoint > 1, false);
  MessagePopupManager::Instance()->AllClearCloseFunc();
  SoundManager::Instance()->InitNoteClip();
}

void CardManager::CardMamagerInit() {
  CardRemove();
  StageManager::Instance()->CanSaveGame(false);
  GameSaveData::DeleteData();
}

void CardManager::CardRemove() {
  _adGateProc.Stop();
  _dealInProc.Stop();
  _boosterProc.Stop();
  _finishProc.Stop();
  _isMagicProc = false;
  StopHint();
  for (CCard* card : std::exchange(_wholeCardList, {})) card->ObjectOff();

  _cardBaseList = _upCardBaseList = _appearCardList = _appear3Card = {};
  _appear1Card = _appear2Card = nullptr;
  _currentAppearIndex = 0;
  _lineCardList = {};
  _resultCardList = {};
  _cardLineCount = {};
  _moveInfoStack.clear();
  const auto empty = [](CardBasePos* slot) {
    slot->Init();
    slot->SwitchCollider(true);
  };
  std::ranges::for_each(_upBase, empty);
  std::ranges::for_each(_botBase, empty);
}

Routine CardManager::DealCardsProc() {
  // The cards lie in their piles already, and only fly to their places.
  _settledBoard = CaptureBoard();
  _isCardShuffle = true;
  _firstCardEventCount = 0;
  for (int index = 0; index < kFirstStockIndex; ++index) {
    for (int frame = 0; index > 0 && frame < kFramesBetweenCards; ++frame) co_await NextFrame{};
    _wholeCardList[index]->CardFirstEvent();
  }
  while (_firstCardEventCount < kFirstStockIndex) co_await NextFrame{};
}

Routine CardManager::CardBotAppearProc() {
  // A deal-in that is cut short, as by leaving from a pause over it, gives the clicks back with its frame.
  GateHold clicks(GateHold::kClick);
  Routine deal = DealCardsProc();
  co_await deal;
  for (const CardPile& column : _lineCardList) column.front()->SetDepth(kColumnDepth);
  ResetScoreAndClock();
  IngameUIController::Instance()->SetGameModeInfo();
  co_await NextFrame{};

  OpenDeal();
  if (!_isRestart && PlayerRecord()._winningStreakPoint == 1) ShowNotice("winningstreak_point_add");
}

Routine CardManager::CardBotAppearRetryProc() {
  GateHold clicks(GateHold::kClick);
  Routine deal = DealCardsProc();
  co_await deal;
  ResetScoreAndClockLabels();
  ResetScoreAndClock();
  co_await NextFrame{};
  OpenDeal();
}

void CardManager::OpenDeal() {
  _isCardShuffle = false;
  GameManager::Instance()->SetCanClick(true);
  StageManager::Instance()->SetGameGiveUp(false);
  StageManager::Instance()->CanSaveGame(true);
}

}  // namespace km
