/*
 * Chooses the cards of a deal, lays them out and records the layout for a retry. `NextDeal` draws
 * from the decks that `LoadCompleteDeck` has read for each draw mode, and falls back to an
 * assisted random deal when there are none. `LayOut` turns the chosen list into linked cards,
 * which `SaveRetryInfo` then flattens into plain records. `SetGameLevel` has to fill the level
 * rows before `GetRandomInfo` reads them.
 */
#include "base/log.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/pool/object_pool.h"
#include "core/record/play_data.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"
#include "table/rules/deal_assist.h"

namespace km {
namespace {

constexpr int kDeckFileCount = 50;

// Reads one of the numbered files, such as Deck/OneCard/17. A missing file gives an empty list,
// which `NextDeal` answers with random deals.
std::vector<CompleteCardDeckList> LoadRandomDeckFile(std::string_view mode) {
  const std::string path = fmt::format("Deck/{}/{}", mode, Random::Range(1, kDeckFileCount + 1));
  const std::optional<std::string> text = Resources::LoadText(path);
  if (text) return ParseDeckFile(*text);
  Log::Warning("{} is missing: the deals will be random", path);
  return {};
}

std::vector<CompleteCardInfo> AssistedRandomDeal() {
  const auto& config = RemoteConfig();
  std::vector<CompleteCardInfo> cards = RandomDeal();
  // Rearranges `cards` in place; the same list is returned below.
  DealAssist(cards).SetCardLevel(
      {config._aPercentCount, config._bPercentCount, config._cPercentCount, config._dPercentCount});
  return cards;
}

}  // namespace

void CardManager::LoadCompleteDeck() {
  _oneCompleteDeckList = LoadRandomDeckFile("OneCard");
  _threeCompleteDeckList = LoadRandomDeckFile("ThreeCard");
}

void CardManager::SetGameLevel() {
  _gameLevel = RemoteConfig()._gameLevelData;
  // Rows from the remote config win as a whole. The built-in table is used only when there are
  // none, and the two are never mixed.
  if (!_gameLevel.empty()) return;
  for (const ExportLevelProperty& row : DataManager::Instance()->GetLevel()) {
    _gameLevel.push_back({row.A, row.B, row.C});
  }
}

void CardManager::GetRandomInfo() {
  // A negative level falls back to row 0. A level past the last row makes `at` throw: with 5 rows,
  // 4 is the highest that works.
  const auto [a, b, c] = _gameLevel.at(std::max(PlayerRecord()._ageLevel, 0));
  _presetCards = DrawPresetCards(a, b, c);
}

std::vector<CompleteCardInfo> CardManager::NextDeal() {
  const bool drawOne = StageManager::Instance()->_gameKind == GAME_KIND::ONE;
  std::vector<CompleteCardDeckList>& prepared = drawOne ? _oneCompleteDeckList : _threeCompleteDeckList;
  // Leaves before the counters below, so only prepared deals are counted and saved.
  if (prepared.empty()) return AssistedRandomDeal();

  if (drawOne) {
    PlayerRecord().SetCompleteOneCard(1);
  } else {
    PlayerRecord().SetCompleteThreeCard(1);
  }
  SavePlayerRecord();
  return Random::TakeFrom(prepared)._dataList;
}

// Needs an empty `_wholeCardList`, whose size serves as the running index, and at least
// `kCardCount` entries in `cards`.
void CardManager::LayOut(const std::vector<CompleteCardInfo>& cards) {
  const auto dealNext = [&](CARD_POSITION position) {
    const int index = static_cast<int>(_wholeCardList.size());
    CCard* card = _wholeCardList.emplace_back(ObjectPool::Take<CCard>(POOL_NAME::CARD));
    card->SetPosition(_backCardPos->LocalPosition(), index, cards[index]._cardNum, cards[index]._poolName);
    card->_position = position;
    AreaList(position).emplace_back(card);
    return card;
  };

  // Deals row by row, each row starting one column further right. Column 2 thus gets a card in
  // rows 0, 1 and 2, and only the last, where row equals column, lies face up.
  for (int row = 0; row < kColumnCount; ++row) {
    for (int column = row; column < kColumnCount; ++column) {
      CardPile& pile = _lineCardList[column];
      CCard* card = dealNext(CARD_POSITION::BOTTOM);
      card->_cardLine = static_cast<CARD_LINE>(column);
      card->_status = row == column ? CARD_STATUS::FRONT : CARD_STATUS::BACK;
      card->SetActiveCard(card->IsFaceUp());
      // The parent is read before the card joins the pile; the other way round `pile.back()` would
      // be the card itself.
      card->SetStartGameParent(pile.empty() ? CardTarget(_botBase[column]) : CardTarget(pile.back()));
      pile.emplace_back(card);
      CardLineCalc(card->_cardLine, 1);
    }
  }
  // What the columns leave over goes to the stock. Places count from 1, so the second stock card
  // lies at twice `kCardDepthStep`.
  for (int place = 1; _wholeCardList.size() < kCardCount; ++place) {
    dealNext(CARD_POSITION::TOP)->SetDepth(place * kCardDepthStep);
  }
}

void CardManager::SaveRetryInfo() {
  _reTryCardInfo.clear();
  for (const CCard* card : _wholeCardList) {
    RETRY_INFO info{card->_poolName, card->_index,    card->_cardNum, card->_status,
                    card->_position, card->_cardLine, card->_depth};
    // Links are kept as indices, because the card objects do not outlast the deal as records do. A
    // column card has either a parent or a base: the first card of column 3 stores `kNoCard` and
    // base 3.
    if (card->_position == CARD_POSITION::BOTTOM) {
      info._parent = card->_parentCard ? card->_parentCard->_index : kNoCard;
      info._parentBase = card->_parentCard ? kNoCard : ToInt(card->_cardLine);
    }
    _reTryCardInfo.push_back(info);
  }
}

}  // namespace km
