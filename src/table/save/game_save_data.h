#pragma once

#include <array>
#include <optional>
#include <vector>

#include "table/save/table_records.h"

namespace km {

/// The snapshot of a deal in progress, from which the next start rebuilds the table. Cards are named by their index.
/// The members are those of CardManager, and keep their names and their order because they are stored.
struct GameSaveData {
  static constexpr const char* _saveFileName = "SAVED_GAME_DATA";

  /// Fills this from the table and stores it. While a move is under way it takes the board as it lay before.
  void SaveGamePlayData();
  /// The stored snapshot. One that cannot be read, or that contradicts itself, is logged and deleted.
  static std::optional<GameSaveData> LoadGamePlayData();
  static void DeleteData();

  std::vector<SAVE_CARD_INFO> _wholeCardInfo;
  std::vector<int> _appearCardList;
  std::vector<int> _upCardBaseList;
  std::vector<int> _cardBaseList;
  /// Oldest first.
  std::vector<MOVE_INFO> _moveInfoStack;
  std::array<std::vector<int>, kColumnCount> _lineCardList;
  std::array<std::vector<int>, kFoundationCount> _resultCardList;
  std::vector<int> _isMoveOneMoreCard;
  bool _gameClear = false;
  bool _canAutoCheckClick = false;
  bool _canAppearCard = false;
  int _appearThreeCardCount = 0;
  int _canUndoCount = 0;
  int _autoCompleteCount = 0;
  int _currentAppearIndex = 0;
  int _currentClickCardIndex = 0;
  int _appear1Card = kNoCard;
  int _appear2Card = kNoCard;
  /// Bottom first.
  std::vector<int> _appear3Card;
  int _score = 0;
  float _gameTime = 0;
  GAME_KIND _gameKind = GAME_KIND::ONE;
  std::array<int, kColumnCount> _cardLineCount{};
  std::vector<RETRY_INFO> _retryData;
  bool _isBalloonOn = false;
  /// The second of the deal clock at which the balloon shows next.
  float _balloonDelay = 0;
  std::array<bool, kColumnCount> _botBaseCollider{};
  int _clickShuffleCount = 0;
  int _moveCount = 0;

  static constexpr std::string_view kRecordName = "GameSaveData";
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("_wholeCardInfo", self._wholeCardInfo);
    visit("_appearCardList", self._appearCardList);
    visit("_upCardBaseList", self._upCardBaseList);
    visit("_cardBaseList", self._cardBaseList);
    visit("_moveInfoStack", self._moveInfoStack);
    visit("_lineCardList", self._lineCardList);
    visit("_resultCardList", self._resultCardList);
    visit("_isMoveOneMoreCard", self._isMoveOneMoreCard);
    visit("_gameClear", self._gameClear);
    visit("_canAutoCheckClick", self._canAutoCheckClick);
    visit("_canAppearCard", self._canAppearCard);
    visit("_appearThreeCardCount", self._appearThreeCardCount);
    visit("_canUndoCount", self._canUndoCount);
    visit("_autoCompleteCount", self._autoCompleteCount);
    visit("_currentAppearIndex", self._currentAppearIndex);
    visit("_currentClickCardIndex", self._currentClickCardIndex);
    visit("_appear1Card", self._appear1Card);
    visit("_appear2Card", self._appear2Card);
    visit("_appear3Card", self._appear3Card);
    visit("_score", self._score);
    visit("_gameTime", self._gameTime);
    visit("_gameKind", self._gameKind);
    visit("_cardLineCount", self._cardLineCount);
    visit("_retryData", self._retryData);
    visit("_isBalloonOn", self._isBalloonOn);
    visit("_balloonDelay", self._balloonDelay);
    visit("_botBaseCollider", self._botBaseCollider);
    visit("_clickShuffleCount", self._clickShuffleCount);
    visit("_moveCount", self._moveCount);
  }
};

}  // namespace km
