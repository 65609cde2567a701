#include "core/pool/object_pool.h"
#include "core/saturate.h"
#include "stage/stage_manager.h"
#include "table/board/booster_item.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"

namespace km {
namespace {

int IndexOf(const CCard* card) { return card ? card->_index : kNoCard; }

std::vector<int> Indexes(const CardPile& pile) {
  std::vector<int> indexes;
  for (const CCard* card : pile) indexes.push_back(card->_index);
  return indexes;
}

/// Lays the cards of a pile on one another, from its slot up.
void Stack(const CardPile& pile, CardBasePos* slot) {
  CardTarget below = slot;
  for (CCard* card : pile) {
    card->SetActiveCard(card->IsFaceUp());
    card->SetParent(below, true);
    below = card;
  }
}

}  // namespace

GameSaveData CardManager::SettledBoard() const {
  // The auto-complete plays cards from anywhere in the stock, so a deal closed during it comes back to be finished.
  return IsSettled() && !_isAutoCompleteYes ? CaptureBoard() : _settledBoard;
}

void CardManager::AddLastingPoints(int points) {
  StageManager::Instance()->SetScore(points);
  // Each undo record holds the score from before its move, which an undo brings back.
  for (std::vector<MOVE_INFO>* moves : {&_moveInfoStack, &_settledBoard._moveInfoStack}) {
    for (MOVE_INFO& move : *moves) AddSaturating(move._score, points);
  }
  AddSaturating(_settledBoard._score, points);
}

void CardManager::PayForBooster(const BoosterItem& item) {
  // From here on the booster only shows what it did, so a deal stored meanwhile is this one too.
  _settledBoard = CaptureBoard();
  item.Spend([] { StageManager::Instance()->StoreDeal(); });
}

GameSaveData CardManager::CaptureBoard() const {
  GameSaveData save;
  for (const CCard* card : _wholeCardList) save._wholeCardInfo.push_back(card->SavedData());
  save._appearCardList = Indexes(_appearCardList);
  save._upCardBaseList = Indexes(_upCardBaseList);
  save._cardBaseList = Indexes(_cardBaseList);
  std::ranges::transform(_lineCardList, save._lineCardList.begin(), Indexes);
  std::ranges::transform(_resultCardList, save._resultCardList.begin(), Indexes);
  std::ranges::transform(_botBase, save._botBaseCollider.begin(), &CardBasePos::GetColliderEnable);
  save._cardLineCount = _cardLineCount;

  save._currentAppearIndex = _currentAppearIndex;
  save._appear1Card = IndexOf(_appear1Card);
  save._appear2Card = IndexOf(_appear2Card);
  save._appear3Card = Indexes(_appear3Card);
  save._isMoveOneMoreCard = _isMoveOneMoreCard;

  save._moveInfoStack = _moveInfoStack;
  save._retryData = _reTryCardInfo;
  save._gameClear = _gameClear;
  save._canAutoCheckClick = _canAutoCheckClick;
  save._canAppearCard = _canAppearCard;
  save._appearThreeCardCount = _appearThreeCardCount;
  save._canUndoCount = _canUndoCount;
  save._currentClickCardIndex = _currentClickCardIndex;
  save._clickShuffleCount = _clickShuffleCount;
  save._moveCount = _moveCount;
  save._score = StageManager::Instance()->_point;
  save._gameKind = StageManager::Instance()->_gameKind;
  return save;
}

/// The snapshot has been checked, so the links, the counts and the fan follow from its piles.
void CardManager::RestoreBoard(const GameSaveData& save) {
  for (const SAVE_CARD_INFO& info : save._wholeCardInfo) {
    _wholeCardList.emplace_back(ObjectPool::Take<CCard>(POOL_NAME::CARD))->SetSavedData(info);
  }
  const auto cards = [this](const std::vector<int>& indexes) {
    CardPile pile;
    for (const int index : indexes) pile.push_back(_wholeCardList[index]);
    return pile;
  };
  _appearCardList = cards(save._appearCardList);
  _upCardBaseList = cards(save._upCardBaseList);
  _cardBaseList = cards(save._cardBaseList);
  std::ranges::transform(save._lineCardList, _lineCardList.begin(), cards);
  std::ranges::transform(save._resultCardList, _resultCardList.begin(), cards);

  for (int column = 0; column < kColumnCount; ++column) {
    Stack(_lineCardList[column], _botBase[column]);
    CardLineCalc(static_cast<CARD_LINE>(column), save._cardLineCount[column]);
  }
  for (int i = 0; i < kFoundationCount; ++i) Stack(_resultCardList[i], _upBase[i]);
  _currentAppearIndex = save._currentAppearIndex;
  RestoreAppearFan();

  _isMoveOneMoreCard = save._isMoveOneMoreCard;
  _moveInfoStack = save._moveInfoStack;
  _reTryCardInfo = save._retryData;
  _currentClickCardIndex = save._currentClickCardIndex;
  _clickShuffleCount = save._clickShuffleCount;
  _moveCount = save._moveCount;
}

}  // namespace km
