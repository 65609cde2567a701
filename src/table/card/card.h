#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/pool/c_object.h"
#include "engine/motion/tween.h"
#include "table/card/card_picture.h"
#include "table/card/card_target.h"
#include "table/save/table_records.h"

namespace km {

class Animation;
class AudioSource;
class BoxCollider;
class CardManager;
class Shadow;
class UIWidget;

/// A card takes four depths: its back when face up, its face, its rank, and its back when face down.
inline constexpr int kCardDepthStep = 4;
inline constexpr int kColumnDepth = 100;
inline constexpr int CARD_UP_DEPTH = 500;

/// Where an undone card returns to: the stock, the waste after a recycle, the waste, a foundation slot, a column's
/// base, a card.
enum class UNDO_KIND { APPEARTOBASE, BASETOAPPEAR, TOP, RESULT, BOTTOM, CARD };

/// A card's face, and the world position at which it lay when a shuffle took it.
struct SHUFFLE_BOTTOM_CARD_INDEX {
  SHUFFLE_BOTTOM_CARD_INDEX() = default;
  explicit SHUFFLE_BOTTOM_CARD_INDEX(const CCard& card);

  POOL_NAME _poolName{};
  int _cardNum = 0;
  float _x = 0, _y = 0;
};

/// One of the 52 playing cards. Cards that lie on one another form a chain, in their links and in the scene tree. A
/// move changes the links when it starts, and is booked in CardManager's lists when the card lands.
class CCard : public CObject {
 public:
  // Placing and linking (card.cpp).
  /// Puts the card face down on the card panel, for a deal.
  CObject* SetPosition(Vec3 localPosition, int index, int cardNum, POOL_NAME poolName) override;
  /// Takes the card's own values from a snapshot; links, position and depth follow from its pile.
  void SetSavedData(const SAVE_CARD_INFO& info);
  SAVE_CARD_INFO SavedData() const;
  void SetShuffleInfo(const SHUFFLE_BOTTOM_CARD_INDEX& info);
  void ObjectOn() override;
  void ObjectOff() override;

  CompleteCardInfo Face() const { return {_poolName, _cardNum}; }
  bool IsFaceUp() const { return _status == CARD_STATUS::FRONT; }
  /// The card or slot that it lies on.
  CardTarget Below() const;
  bool isParent() const { return static_cast<bool>(Below()); }
  int ParentDepth() const { return _parentCard ? _parentCard->_depth : 0; }
  /// The INDEX_KIND of its column or of the waste; 0 on a foundation.
  int GetPreIndex() const;
  /// Where the card lies when nothing moves it.
  CardPlace RestingPlace() const;
  /// The cards that lie on this one, nearest first.
  std::vector<CCard*> GetChildTreeAll() const;
  /// The same, and no list at all when nothing lies on it.
  std::optional<std::vector<CCard*>> GetChildTreeListAll() const;
  int GetCardCountInChildren() const { return 1 + static_cast<int>(GetChildTreeAll().size()); }

  void SetActiveCard(bool value) { _isActiveCard = value; }
  void SetChildCard(CCard* card) { _childCard = card; }
  void SetDepth(int depth, bool childDepth = true);
  /// Books the card, and those on it, into another pile. That scores the move and may end the deal.
  void SetStatus(CARD_STATUS status, CARD_POSITION position, CARD_LINE line);
  /// Links the card onto `target`; with `setPos` it also takes its place and depth there.
  void SetParent(const CardTarget& target, bool setPos);
  /// Links the card for a deal, and lets it wait on the stock.
  void SetStartGameParent(const CardTarget& target);
  /// Clears the links to what the card lies on. With `isRotate` a face-down card below it turns face up.
  void Detach(bool isRotate);
  void RemoveChild(bool isRotate);
  void Shake();

  // Touch (card_touch.cpp).
  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
  /// Ends a press without a move: the card is back in its place at once.
  void CancelHold();
  /// What the card would be dropped on where it is now.
  CardTarget CheckHitObj() const;
  /// Draws from the stock, of which this is the top card.
  void AutoAppearCard(bool isComplete);

  // Flights that are part of a move (card_flights.cpp). A new flight replaces the running one. With `isComplete` the
  // card takes the pace of the auto-complete, and keeps it.
  void CardFirstEvent();
  void CardAppear(bool isComplete);
  void CardAppearThree(int fanSlot, int preIndex, float speedFactor);
  void ResetCardAppear(int depth, bool isComplete, bool isLast);
  RoutineHandle MoveToAppearPoses(int fanSlot);
  void MoveToResult(CardBasePos& basePos, bool isComplete);
  void MoveToCard(CCard& card, bool isComplete);
  void MoveToBottom(CardBasePos& basePos, bool isComplete);
  /// Turns the card face up and scores that.
  void RotateForward();
  void AutoCompleteRotateForward();
  /// A move of this card is under way. Sliding along the fan is none.
  bool IsMoving() const { return (_flight && !_isSliding) || _rotateProc; }

  // Motions that only show something (card_motion.cpp). The caller can wait for what they return.
  /// Slides to its place on the card or base below.
  RoutineHandle MoveCard();
  /// The same, as if the card below had that face.
  RoutineHandle MoveCardDown(CARD_STATUS parentStatus);
  RoutineHandle MoveCardUndo(CardPlace place);
  RoutineHandle AutoComplete(Vec3 end, int depth);
  RoutineHandle SetCardFrontTween(CARD_STATUS status);
  RoutineHandle FlyingCard();
  RoutineHandle ShuffleMove(bool isTopOnly);
  /// Shows the card again, now that the back that flew in its stead has arrived.
  void CompleteShuffleMove();
  Tween TransLocalMove(Vec3 target, float duration, bool isScale);
  Tween TransMove(Vec3 target, float duration, bool isScale);
  Tween TransChildLocalMove(Vec3 target, float duration);
  void ScaleUp(float duration, bool restoreScale);
  void ScaleRestore();

  // Undo (card_undo.cpp).
  /// The record of a move that starts from where the card lies now.
  MOVE_INFO NewMoveInfo() const;
  /// `target` is what the card lay on. `fanSlot` and `isLast` are for a card of a recycle.
  void UndoCard(UNDO_KIND kind, const MOVE_INFO& info, const CardTarget& target = {}, int fanSlot = 0,
                bool isLast = false);

  POOL_NAME _poolName{};
  int _cardNum = -1;
  /// The card's place in the deal, by which records name it.
  int _index = 0;
  CARD_STATUS _status = CARD_STATUS::BACK;
  CARD_POSITION _position = CARD_POSITION::TOP;
  CARD_LINE _cardLine = CARD_LINE::NONE;
  int _depth = 0;
  /// The depth to return to after a lift.
  int _preDepth = 0;
  /// The card may be picked up.
  bool _isActiveCard = false;
  Ref<CCard> _parentCard, _childCard;
  /// The column base or foundation slot that the card lies on directly.
  Ref<CardBasePos> _cardBasePos, _cardResultPos;
  Ref<AudioSource> _audioSource;
  Ref<BoxCollider> _collider;

 private:
  /// Flights in one second: of a restored card, of a dealt one, and in the auto-complete.
  static constexpr float kRestoredSpeed = 4, kDealtSpeed = 5, kCompleteSpeed = 10;
  static constexpr float kStartSpeed = 8;
  static constexpr int kDrawDepth = 300;

  void Awake() override;
  void TakeTable(int index, CompleteCardInfo face);
  void Link(const CardTarget& target);
  /// Takes its place and depth on what it lies on.
  void Settle();
  /// The depth of this card alone, with its back on top whatever its face.
  void FirstEventSetDepth(int depth);
  void ShowBack(bool shown);
  void PlayMoveSound(CARD_POSITION to = CARD_POSITION::BOTTOM) const;
  static CardManager& Board();

  void Press();
  void Release();
  bool CanLieOn(const CCard& card) const;
  void Drop(const CardTarget& target);
  void EndHold();
  /// Ends the touch and sends the shadow away.
  void NullTempCard();
  void OffShadow();

  MOVE_INFO StartMove(const CardTarget& target, bool pullFan);
  void FinishMove(const MOVE_INFO& move);
  void StartDraw(int preIndex);
  Routine CardFirstEventProc();
  Routine CardAppearProc();
  Routine CardAppearThreeProc(int fanSlot, float speedFactor);
  Routine ResetCardAppearProc(bool isLast);
  Routine MoveToAppearPosesProc(int fanSlot);
  Routine AutoMoveProc(CardTarget target, bool isComplete);
  Routine MoveBackProc();
  Routine RotateForwardProc();

  RoutineHandle StartFlight(Routine flight);
  void StopFlight();
  void StopMotion();
  /// With `halfwayDepth` the card sinks to that depth in the middle of the way.
  Routine SpringProc(CardPlace end, float rate, std::optional<int> halfwayDepth = {});
  /// Turns the card on edge and back, and calls `swap` while it is on edge.
  RoutineHandle QuarterTurn(std::function<void()> swap);
  Routine QuarterTurnProc(std::function<void()> swap);
  Routine SetFrontTweenProc(CARD_STATUS status);
  Routine FlyingCardProc();
  Routine ShuffleMoveProc(bool isTopOnly);

  Routine ToAppearProc(MOVE_INFO info);
  Routine UndoAppearBaseProc(MOVE_INFO info);
  Routine UndoBaseAppearProc(MOVE_INFO info, int fanSlot, bool isLast);
  Routine UndoProc(MOVE_INFO info, CardTarget target);
  Routine UndoMagicProc(MOVE_INFO info, CardTarget target);
  Routine LeaveForProc(MOVE_INFO info, CardTarget target);
  void LandUndone(const MOVE_INFO& info, CARD_STATUS status);

  Ref<UIWidget> _widget;
  /// The part that turns, shakes and pops, while the cards on this one stay still.
  Ref<Node> _cardTr;
  Ref<Animation> _ani;
  CardPicture _picture;
  Ref<UISprite> _backSpr;
  Ref<Shadow> _shadow;

  bool _isOnPress = false, _isOnDrag = false;
  /// From the pointer to the card at the press, in world units.
  Vec3 _moveDelta{0};

  float _speed = kRestoredSpeed;
  RoutineHandle _flight, _rotateProc, _turn;
  /// The running flight is a slide along the fan, counted in `_isCardPushPullCount`.
  bool _isSliding = false;
  SHUFFLE_BOTTOM_CARD_INDEX _shuffleInfo;
};

/// Orders the stock and the waste as they were dealt.
struct CompareAppearCardIndex {
  bool operator()(const CCard* a, const CCard* b) const { return a->_index < b->_index; }
};

}  // namespace km
