#pragma once

#include <array>
#include <vector>

#include "core/singleton.h"
#include "table/card/card_target.h"
#include "table/rules/prepared_deals.h"
#include "table/rules/random_deal.h"
#include "table/save/game_save_data.h"

namespace km {

class Animation;
class AudioSource;
struct BoosterItem;
class CFlyingSpriteObj;
class CHintCard;
class UILabel;
class UISprite;
class UIWidget;

/// The preference that counts the letters dropped in the deal, as a decimal text.
inline constexpr const char* kHolidayCountKey = "HOLIDAY_COUNT";
/// The preference, 1 or absent, that keeps across a relaunch that the last deal was left through the pause popup.
inline constexpr const char* kLeftThroughPauseKey = "HOLIDAY_LEFT_DEAL";

/// Cards from the lowest up.
using CardPile = std::vector<Ref<CCard>>;

/// The Klondike table: its piles, the deal, the rules of a move, undo and the boosters. Cards move themselves and
/// report here; one action runs at a time. The sources are in board/.
class CardManager : public SingletonBase<CardManager> {
 public:
  // Starting and leaving a deal (start.cpp, deal.cpp).
  /// A new deal, after an interstitial when one is due. A restart opens no notice of the streak.
  void GameStart(bool isRestart);
  void ReStart() { GameStart(true); }
  /// The same deal again.
  void ReTry();
  /// A new deal or a retry waits for its interstitial, or for the pause that was taken meanwhile.
  bool IsWaitingForAd() const { return _adGateProc.IsRunning(); }
  /// The player leaves the deal, through the pause popup or for a change of the draw mode. From here until the next
  /// deal is laid out nothing of its table acts, whatever still moves behind a pause, an ad or a transfer: a card lands
  /// without points, win or letter, and the deal is no longer in game. For the caller's save.
  void LeaveDeal(bool throughPause);
  /// Empties the table and deletes the stored snapshot.
  void CardMamagerInit();
  void CardRemove();
  void UpCountFirstEvent() { ++_firstCardEventCount; }
  /// Draws `_presetCards` for the player's level.
  void GetRandomInfo();

  // The snapshot (snapshot.cpp).
  /// The board's part of a snapshot. While a move is under way, it is the board as it last lay still.
  GameSaveData SettledBoard() const;
  /// Adds points to the deal's score that no undo takes back, as a doubling does. The board of a move under way has
  /// them too.
  void AddLastingPoints(int points);
  /// Rebuilds the deal of StageManager's snapshot.
  void LoadPreSavedGame() { StartSavedGame(); }

  // Looks (layout.cpp).
  /// Moves stock, waste and foundations to that side, and stores the choice.
  void SwitchCardPos(CARD_POS pos);
  /// Gives the empty slots the marks of the selected age.
  void SetFixedCardSpr();
  void SwitchBackCardObjs(bool value);
  /// Shows or hides the streak badge; it stands up in the lobby and down during a deal.
  void SwitchWinningCount(bool value, bool isUp);
  void UpDownWinningWidget(bool isUp);
  void WinningStraekAni();

  // One action at a time (gates.cpp).
  /// The deal-in, a move, an undo, a booster or the finish is under way.
  bool IsBusy() const;
  /// The deal is being played, the click gate is open and the board is not busy.
  bool IsFree() const;
  /// Takes the board for an action, and puts a held card back.
  void BeginAction();
  void SetCardProcessing(bool value) { _isCardProcessing = value; }
  void SetNoPause(bool value) { _noPause = value; }
  void SetHintPlay(bool value) { _isHIntPlay = value; }
  void SetCanAppearCard(bool value) { _canAppearCard = value; }
  void SetClickCardIndex(int index) { _clickCardIndex = index; }
  void SetCurrentClickCard(int index) { _currentClickCardIndex = index; }
  void SetCardPushPull(bool isStart) { _isCardPushPullCount += isStart ? 1 : -1; }
  void AutoCheckComplte() { _canAutoCheckClick = true; }
  void InitNewGameChange(bool value) { _isNewGameCardChange = value; }

  // Moves (moves.cpp).
  /// Books a card, which already names its new pile, out of its old column or foundation and into the new one.
  void MoveCheckCardList(CCard& card, CARD_POSITION prePos, CARD_LINE preLine);
  /// The same for the lists of the three areas, with the points that the move earns.
  void MoveCardList(CCard& card, CARD_POSITION prePos);
  void CardLineCalc(CARD_LINE line, int count);
  /// Sends a tapped card to the best place for it. A card that has none shakes.
  bool CheckAutoMove(CCard& card);
  /// The first foundation, or other column, that takes the card.
  CardTarget FoundationFor(const CCard& card) const;
  CardTarget ColumnFor(const CCard& card) const;
  /// Whether some simple move is left.
  bool CardCompletePossible() const;
  /// The nodes whose colliders overlap the card's, the nearest last.
  static std::vector<Node*> GetHitObject(const CCard& card);

  // Stock and waste (stock.cpp). The fan's slots count from 0, its slot numbers from 1.
  bool CanAppearCardClick() const;
  void AppearCardOne() { ++_currentAppearIndex; }
  void ClickAppearCardThree();
  void MinuseAppearThreeCardCount() { --_appearThreeCardCount; }
  /// Turns the waste back into the stock.
  void ResetAppearCard(bool isComplete);
  /// In the third slot, `stackIndex` cards stay above the new one.
  void AddAppearCard(CCard& card, int slotNumber, int stackIndex = 0);
  void PushAppearPoses();
  void PushAppearThreePoses(int count);
  void PushAppearMagicPoses(CCard& card, int slotNumber, int stackIndex);
  void PullAppearCard();
  /// Takes the `index` + 1 cards of an undone draw off the fan.
  void PullAppearThreeCard(int index);
  /// Takes any one card out of the fan, and closes the gap.
  void PullWasteCard(const CCard& card);
  /// The card's place in `_appearCardList`, or -1.
  int GetWasteCardIndex(const CCard& card) const;
  /// Whether the card at that place has been drawn.
  bool IsPullProc(int place) const;
  /// The fan slot of a waste card; the stock for any other.
  CardPlace AppearPlace(const CCard& card) const;
  int GetAppearThreeDepth() const;
  int GetAppearDepth() const;
  void RefreshAppearDepth();

  // The end of a deal (finish.cpp).
  /// After a booked move: the win, the offer to auto-complete, or the chance of a letter.
  void CheckMoveOutcome(const CCard& card, bool reachedFoundation);
  /// Offers to finish a deal that can no longer be lost; true when it did.
  bool AutoCompleteCheck();
  void OkAutoComplete();
  void NoAutoComplete();
  void ClickManualAutoComplete();
  /// The developer's instant win.
  void CheatComplete();

  // Undo and the boosters (undo.cpp, hint.cpp, shuffle.cpp, magic.cpp).
  void SetMoveInfo(const MOVE_INFO& info);
  void SetMoveInfo(int myIndex, int pre, int result, int depth, bool parentIsBack, int gameKindThree_PreIndex,
                   int score, CARD_STATUS status, CARD_POSITION pos, CARD_LINE lineIndex);
  void UndoCompleteThree() { --_canUndoCount; }
  void ClickUndo();
  void ClickHint();
  void ClickShuffle();
  void ClickMagic();

  // The letter event, whose sources define these.
  /// May drop a letter at a card's world position.
  void CheckHolidayEvent(Vec3 pos);
  void ShowLuckyBagAppear(bool isShow, int addIndex, float x, float y);
  /// Drops again, from the stock, a bag that the game ended on before it was opened.
  void DropOwedLetter();

  /// All cards, by their index.
  CardPile _wholeCardList;
  /// The cards of the tableau and of the foundations, in the order they came.
  CardPile _cardBaseList, _upCardBaseList;
  /// Stock and waste by rising index. The last `_currentAppearIndex` entries are the waste, its newest card first.
  CardPile _appearCardList;
  int _currentAppearIndex = 0;
  std::array<CardPile, kColumnCount> _lineCardList;
  std::array<CardPile, kFoundationCount> _resultCardList;
  std::array<int, kColumnCount> _cardLineCount{};
  /// The waste as it is fanned out: its top card, the one under that, and all the older ones.
  Ref<CCard> _appear1Card, _appear2Card;
  CardPile _appear3Card;
  /// For each pass through the stock, how many cards were played from it.
  std::vector<int> _isMoveOneMoreCard;
  /// Oldest first.
  std::vector<MOVE_INFO> _moveInfoStack;
  std::vector<RETRY_INFO> _reTryCardInfo;
  /// The prepared deals that have not been dealt yet.
  std::vector<CompleteCardDeckList> _oneCompleteDeckList, _threeCompleteDeckList;
  PresetCards _presetCards;

  Ref<Node> _backCardPos, _appearCardPos;
  std::array<Ref<Node>, kFanSlotCount> _appearCardPoses;
  std::array<Ref<CardBasePos>, kFoundationCount> _upBase;
  std::array<Ref<CardBasePos>, kColumnCount> _botBase;
  Ref<AudioSource> _audioSource;

  bool _isCardProcessing = false;
  bool _canAppearCard = true;
  bool _canAutoCheckClick = true;
  /// Cards in the air: of a draw of three, of an undo, sliding along the fan.
  int _appearThreeCardCount = 0, _canUndoCount = 0, _isCardPushPullCount = 0;
  /// The card under the finger, and the card pressed last.
  int _clickCardIndex = kNoCard, _currentClickCardIndex = 0;
  bool _isHIntPlay = false;
  bool _isMagicProc = false;
  /// The cards are being dealt.
  bool _isCardShuffle = false;
  /// Auto-complete was offered; was accepted; was declined, and its button shows.
  bool _gameClear = false, _isAutoCompleteYes = false, _isAutoCompleteBtnOn = false;
  bool _isInGame = false;
  /// Regaining focus does not pause the deal: a shuffle or a transfer runs.
  bool _noPause = false;
  /// The last deal was left through the pause popup, which makes it no miss towards a certain letter. Stored, so that a
  /// close or a kill before the next deal does not make it one.
  bool _isGameRestartOrNewGameOrExit = false;
  bool _isNewGameCardChange = false;
  int _moveCount = 0;
  int _clickShuffleCount = 0;
  /// When a letter was last considered, in seconds of engine time.
  float _holidayCheckDeltaTime = 0;
  Ref<CFlyingSpriteObj> flyingSpriteObj;

 private:
  /// The chances A, B and C of preset cards at one level.
  using GameLevel = std::array<int, 3>;

  void OnInit() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void FindAnchors();
  bool IsSettled() const;
  void CancelHold();

  void LoadCompleteDeck();
  void SetGameLevel();
  std::vector<CompleteCardInfo> NextDeal();
  void LayOut(const std::vector<CompleteCardInfo>& cards);
  void SaveRetryInfo();

  void StartBehindAd(void (CardManager::*start)());
  Routine FullAdShow(void (CardManager::*start)());
  void GameStartCallBack();
  void RetryCallBack();
  void StartSavedGame();
  void ResetDeal();
  Routine DealCardsProc();
  Routine CardBotAppearProc();
  Routine CardBotAppearRetryProc();
  void OpenDeal();

  GameSaveData CaptureBoard() const;
  void RestoreBoard(const GameSaveData& save);
  /// The running booster's outcome is certain: its item is spent in the save that stores the deal it bought.
  void PayForBooster(const BoosterItem& item);

  CardPile& AreaList(CARD_POSITION position);
  CardPile ColumnTops() const;
  static void SendTo(CCard& card, const CardTarget& target, bool isComplete);
  void SlideFanCard(int from, int to);
  void RefillAppearFan();
  void RestoreAppearFan();
  void PlaceUpperCards();
  void GatherWaste(bool isComplete);

  bool CheckWin();
  bool AllCardsHome() const;
  bool CanAutoComplete() const;
  void SwitchAutoCompleteButton(bool shown);
  Routine WinProc();
  void ShowWin();
  void EndDeal();
  Routine GameClearProc();
  void GiveTableBack();
  bool AutoCompleteProc();
  CCard* NextCardToComplete() const;

  MOVE_INFO PopMoveInfo();
  void UndoMove(const MOVE_INFO& info);
  void UndoDraw(const MOVE_INFO& last);
  void UndoRecycle(MOVE_INFO info);
  Routine PayForUndoProc();

  /// A card, and where it can go.
  using Suggestion = std::pair<CCard*, CardTarget>;
  Suggestion FindHint() const;
  void Hint(CCard& card, const CardTarget& target);
  Routine PlayHintProc(Ref<CCard> card, CardTarget target);
  void StopHint();

  Routine CardShuffleProc();
  CardPile HiddenCards() const;
  void ShuffleFaces();
  CardPile UsefulCards(const CCard& nextDrawn) const;

  Routine ClickMagicProc(Ref<CCard> card);
  CCard* FindMagicCard() const;
  void TakeOutByMagic(CCard& card);

  /// The four foundation slots, the seven column bases and the stock.
  std::vector<Ref<Node>> _cardBackObjs;
  Ref<UISprite> _refreshSpr;
  Ref<UIWidget> _winningWidge;
  Ref<Animation> _winningAni;
  Ref<UILabel> _winningLabel;

  std::vector<GameLevel> _gameLevel;
  bool _isRestart = false;
  int _firstCardEventCount = 0;
  /// The board before the running action, or after it as soon as its outcome is certain.
  GameSaveData _settledBoard;
  RoutineHandle _adGateProc, _dealInProc, _boosterProc, _finishProc, _playHintProc;
  Ref<CHintCard> _hintCard;
};

}  // namespace km
