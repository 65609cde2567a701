#pragma once

#include <vector>

#include "core/data/small_records.h"
#include "core/singleton.h"
#include "engine/draw/image.h"
#include "events/pairs/board_rules.h"

namespace km {

class AudioSource;
class BoxCollider;
class EventCard;
class EventTree;
class UILabel;
class UISprite;

/// Runs one board of the pair game: the deal, the pairs and their hearts, the hints, and the result. The player comes
/// from the event's lobby, `UIEvent`, and goes back to it.
class EventCardManager : public SingletonBase<EventCardManager> {
 public:
  // The board (pairs/board_play.cpp).

  /// Deals the stored stage.
  void GameStart();
  /// Leaves for the lobby, at any moment. Unless the board was won, its chapter starts again.
  void GameOver();
  /// The won board's way out, which waits for the gates that the growing tree holds closed.
  void ClickNext();
  /// Whether a touch may turn this card now. No more than two are ever picked.
  bool CanPick(const EventCard& card) const;
  /// Takes a card that the player has turned into the pending pair.
  void CheckCard(EventCard* card);
  void CheckFlyingCount() { ++_checkFlyingCount; }
  void CheckShowCount() { ++_checkShowCount; }

  // Hints, for one hint item each (pairs/board_hints.cpp).

  /// Shows one pair.
  void ClickHint();
  /// Shows every hidden card.
  void ClickHint2();
  void SetHint2Count() { ++hint2Count; }

  // The ways out (pairs/board_result.cpp).

  /// Gives up from the pause, after a question.
  void ClickDone();
  /// Goes on with one heart for a video.
  void ClickAdsOneMoreTime();
  /// Leaves a failed board, after a second offer of the video while one is left.
  void ClickFailPopup();
  void ClickFailAdsOneMoreTime();
  void CloseFailPopup();
  void CloseFailPopupFunc(bool);
  void ClickEventShare();

  std::vector<Ref<EventCard>> _eventCardList;  ///< in deal order: column by column
  Ref<Node> _flyingPos;                        ///< where the cards are dealt from
  Ref<EventCard> _first, _second;
  bool _isEventGameStart = false;  ///< the cards have been shown and the board is being played
  bool _canCardClick = false;
  bool _isClear = false;
  int _setItemCount = 0;  ///< boosters of each kind that this stage pays

 private:
  void OnInit() override;

  void ClearBoard();
  Routine SetEventCard(std::vector<int> faces);
  void DealCard(int index, int face);
  Routine ShowAllProc();
  void ShowCount(int seconds);
  int PickCount() const;
  void MatchPair();
  Routine WrongCard();
  /// Takes a heart, and tells whether it was the last.
  bool IsGameOver();
  void CheckGameClear();
  void Updateitem();
  void ReOpenUiEvent();

  /// The cards that a hint may show; none when no hint can be given now.
  std::vector<Ref<EventCard>> HintCandidates();
  void OfferHintShop();
  Routine WaitHintProc();
  Routine WaitHintProc2(int cardCount);
  void EndPairHint();

  void BindResult();
  void OpenResultPopup(bool isClear);
  void OpenClear();
  void OpenFail();
  void WinningCardWave(bool growTree) { StartRoutine(CardWaveProc(growTree)); }
  Routine CardWaveProc(bool growTree);
  Routine TreeAppearProc();
  void ShowVideoReady(bool ready);
  void OneMoreProc();
  void FadeMusic(bool up);
  Routine FadeMusicProc(bool up);

  Ref<Node> _center;
  Ref<UISprite> _count;
  Ref<EventTree> _tree;
  Ref<AudioSource> _audioSource;
  Ref<Node> _resultObj, _clearObj, _failObj, _shareObj, _clearDoneObj, _noAdsObj, _failAdsPopup;
  Ref<UILabel> _clearLabel, _clearLabel2, _stageClearLabel, _goodJob, _clearNextBtnLabel, _failLabel, _failAdsLabel;
  Ref<BoxCollider> _adsOneMoreBtn;

  EventStage _stageIndex;
  EventInfo _eventInfo;
  int _wholeCardCount = 0;
  int _currentCorrectAnswer = 0;  ///< pairs found
  int _checkFlyingCount = 0, _checkShowCount = 0, hint2Count = 0;
  Ref<EventCard> _hintOne, _hintTwo;
  RoutineHandle _waitHintProc, _musicFadeProc;
  Image _christmasShareImg;
};

}  // namespace km
