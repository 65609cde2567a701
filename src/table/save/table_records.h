#pragma once

#include "table/rules/card_kinds.h"

// These records are stored in the deal snapshot: their members keep their names and their order.

namespace km {

/// The undo record of one move. It describes the card and the score as they were before the move.
struct MOVE_INFO {
  /// Every member, in the order in which the callers that make records name them.
  static constexpr MOVE_INFO Of(int myIndex, int pre, int result, int depth, bool parentIsBack,
                                int gameKindThree_PreIndex, int score, CARD_STATUS status, CARD_POSITION pos,
                                CARD_LINE lineIndex, int wastemove, int preWasteIndex, bool isMagic,
                                int wasteCardNumber, int stackIndex) {
    return {._myIndex = myIndex,
            ._preIndex = pre,
            ._resultIndex = result,
            ._depth = depth,
            ._parentIsBack = parentIsBack,
            ._status = status,
            ._position = pos,
            ._lineIndex = lineIndex,
            ._gameKindThree_PreIndex = gameKindThree_PreIndex,
            ._score = score,
            .wasteMoveCount = wastemove,
            .preWasteCardIndex = preWasteIndex,
            ._isMagic = isMagic,
            ._wasteCardNumber = wasteCardNumber,
            ._stackIndex = stackIndex};
  }

  bool IsRecycle() const { return _preIndex == kWasteCode && _resultIndex == kStockCode; }
  bool IsDraw() const { return _preIndex == kStockCode && !_isMagic; }
  bool operator==(const MOVE_INFO&) const = default;

  int _myIndex = 0;
  /// Where the card came from and where it went: the index of a card, or an INDEX_KIND.
  int _preIndex = 0;
  int _resultIndex = 0;
  int _depth = 0;
  bool _parentIsBack = false;
  CARD_STATUS _status = CARD_STATUS::BACK;
  CARD_POSITION _position = CARD_POSITION::TOP;
  CARD_LINE _lineIndex = CARD_LINE::ONE;
  /// On the last card of a draw of three: how many cards were drawn with it.
  int _gameKindThree_PreIndex = 0;
  int _score = 0;
  int wasteMoveCount = 0;
  int preWasteCardIndex = 0;
  bool _isMagic = false;
  /// A magic move out of the waste: the fan slot, counted from 1, and in the third the place from its top.
  int _wasteCardNumber = 0;
  int _stackIndex = 0;

  static constexpr std::string_view kRecordName = "MOVE_INFO";
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("_myIndex", self._myIndex);
    visit("_preIndex", self._preIndex);
    visit("_resultIndex", self._resultIndex);
    visit("_depth", self._depth);
    visit("_parentIsBack", self._parentIsBack);
    visit("_status", self._status);
    visit("_position", self._position);
    visit("_lineIndex", self._lineIndex);
    visit("_gameKindThree_PreIndex", self._gameKindThree_PreIndex);
    visit("_score", self._score);
    visit("wasteMoveCount", self.wasteMoveCount);
    visit("preWasteCardIndex", self.preWasteCardIndex);
    visit("_isMagic", self._isMagic);
    visit("_wasteCardNumber", self._wasteCardNumber);
    visit("_stackIndex", self._stackIndex);
  }
};

/// Where one card was dealt, so that the deal can be played again.
struct RETRY_INFO {
  POOL_NAME _poolName{};
  int _index = 0;
  int _cardNum = 0;
  CARD_STATUS _status = CARD_STATUS::BACK;
  CARD_POSITION _position = CARD_POSITION::TOP;
  CARD_LINE _cardLine = CARD_LINE::NONE;
  int _depth = 0;
  /// In the tableau: the card or else the column it lies on, the other being -1.
  int _parent = 0;
  int _parentBase = 0;

  static constexpr std::string_view kRecordName = "RETRY_INFO";
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("_poolName", self._poolName);
    visit("_index", self._index);
    visit("_cardNum", self._cardNum);
    visit("_status", self._status);
    visit("_position", self._position);
    visit("_cardLine", self._cardLine);
    visit("_depth", self._depth);
    visit("_parent", self._parent);
    visit("_parentBase", self._parentBase);
  }
};

/// One card of a stored deal.
struct SAVE_CARD_INFO {
  int _index = 0;
  bool _isActive = false;
  bool _isActiveCard = false;
  int _cardNum = 0;
  int _depth = 0;
  int _preDepth = 0;
  int _parentCardIndex = kNoCard;
  CARD_STATUS _status = CARD_STATUS::BACK;
  CARD_POSITION _position = CARD_POSITION::TOP;
  CARD_LINE _line = CARD_LINE::NONE;
  /// The column base or the foundation slot that the card lies on directly.
  CARD_LINE _basePosLine = CARD_LINE::NONE;
  CARD_LINE _resultPosLine = CARD_LINE::NONE;
  POOL_NAME _poolName{};
  float _x = 0;
  float _y = 0;

  static constexpr std::string_view kRecordName = "SAVE_CARD_INFO";
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("_index", self._index);
    visit("_isActive", self._isActive);
    visit("_isActiveCard", self._isActiveCard);
    visit("_cardNum", self._cardNum);
    visit("_depth", self._depth);
    visit("_preDepth", self._preDepth);
    visit("_parentCardIndex", self._parentCardIndex);
    visit("_status", self._status);
    visit("_position", self._position);
    visit("_line", self._line);
    visit("_basePosLine", self._basePosLine);
    visit("_resultPosLine", self._resultPosLine);
    visit("_poolName", self._poolName);
    visit("_x", self._x);
    visit("_y", self._y);
  }
};

}  // namespace km
