/*
 * Plays the card table by touches, naming cards as TableLayout does, and waits after each move
 * until the cards lie still. For a win it copies the board into a solver position, solves that
 * once and plays the moves through Draw, Tap and Drag, checking the board as it goes. Arrange
 * takes the other way in: it writes a layout into the stage's save data and has the board load it,
 * which is how the quick win is set up.
 */
#include "harness/table_player.h"

#include <limits>

#include "base/text.h"
#include "core/ui/ui_popup_base.h"
#include "deals/solver.h"
#include "services/ads/ads_manager.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

constexpr std::string_view kNotice = "ui_popup_common";
/// From a card's centre into the strip that stays uncovered.
constexpr Vec2 kGrip{0, 56};

CardManager& Board() { return *CardManager::Instance(); }

deals::Card SolverCard(const CCard* card) {
  return {static_cast<deals::Suit>(ToInt(card->_poolName) - 1), static_cast<std::uint8_t>(card->_cardNum)};
}

deals::Position SolverPosition() {
  const CardManager& board = Board();
  deals::Position position;
  position.drawCount = StageManager::Instance()->_gameKind == GAME_KIND::THREE ? 3 : 1;
  position.wasteSize = board._currentAppearIndex;
  if (board._appearCardList.size() > deals::kStockCards) throw HarnessError("this stock is too large to solve");
  // The list runs from the lowest stock card up and then from the newest waste card to the oldest.
  // Read backwards, it gives the waste as it was drawn, followed by the stock in the order it will
  // be drawn. A list A B C D with two waste cards becomes D C B A, and B is the next draw.
  for (auto card = board._appearCardList.rbegin(); card != board._appearCardList.rend(); ++card) {
    position.talon.Push(SolverCard(*card));
  }
  // Foundations are built up from the ace without gaps, so the number of cards in a suit is also
  // its top rank.
  for (const CCard* card : board._upCardBaseList) ++position.foundations[SolverCard(card).SuitIndex()];
  for (int line = 0; line < kColumnCount; ++line) {
    for (const CCard* card : board._lineCardList[line]) {
      position.columns[line].Push(SolverCard(card));
      if (!card->IsFaceUp()) ++position.columns[line].hidden;
    }
  }
  return position;
}

void Append(std::string& pile, const std::string& word) { pile += (pile.empty() ? "" : " ") + word; }

}  // namespace

void TablePlayer::StartDeal() {
  _game.WaitForLobby();
  _game.Step();
  _game.Tap("StartCheck");
  WaitForDeal();
}

void TablePlayer::WaitForDeal() {
  const auto isDealt = [] { return Board().IsFree() && StageManager::Instance()->_canGameSave; };
  const auto isAdShown = [] { return AdsManager::Instance()->_adColonyFullBannerShow; };
  // An ad or a notice may come before the deal is ready, in any order, so each is dismissed and
  // the wait begins again. The last branch is reached when the cards are dealt and neither is in
  // the way.
  while (true) {
    _game.WaitUntil("the deal", [&] { return isDealt() || isAdShown() || _game.TopPopup() == kNotice; });
    if (isAdShown()) {
      _game.Wait(0.5f);
      // Asked again because the ad may have gone during the half second, and Back would then act
      // on the game itself.
      if (isAdShown()) _game.Back();
    } else if (_game.TopPopup() == kNotice) {
      _game.AnswerNotice();
    } else {
      return;
    }
  }
}

bool TablePlayer::IsStill() {
  return !Board().IsBusy() && Board()._isCardPushPullCount == 0 && Board()._clickCardIndex == kNoCard;
}

void TablePlayer::WaitUntilStill() { _game.WaitUntil("the cards to lie still", IsStill); }

void TablePlayer::Draw() {
  _game.TapAt(UIToolkit::ScreenCenter(*Board()._backCardPos));
  WaitUntilStill();
}

void TablePlayer::Tap(std::string_view card) {
  _game.TapAt(Grip(Card(card)));
  WaitUntilStill();
}

void TablePlayer::Drag(std::string_view card, std::string_view onto) {
  // Slots are named by one digit for a column or by a leading "u", while a card's name has at
  // least two characters and a capital suit letter, so the two cannot be confused.
  const bool isSlot = onto.size() == 1 || onto.starts_with('u');
  const Node& target = isSlot ? *Board()._backCardPos->Parent()->Child(onto) : Card(onto).GetNode();
  // The card is held by its grip, so the same offset is added to the target to bring centre onto
  // centre.
  _game.DragBetween(Grip(Card(card)), UIToolkit::ScreenCenter(target) + kGrip, 4);
  WaitUntilStill();
}

void TablePlayer::Use(std::string_view button) {
  _game.Tap("VillagePanel/" + std::string(button));
  WaitUntilStill();
}

void TablePlayer::Play(const deals::Move& move) {
  if (move.kind == deals::Move::Kind::Draw) {
    Draw();
    return;
  }
  const std::string card = CardName({static_cast<POOL_NAME>(move.card.SuitIndex() + 1), move.card.rank});
  if (move.kind == deals::Move::Kind::ToFoundation) {
    Tap(card);
  } else {
    const CardPile& column = Board()._lineCardList[move.column];
    // The solver counts columns from 0 and the slots are named from 1: an empty column 2 is the
    // slot "3".
    Drag(card, column.empty() ? std::to_string(move.column + 1) : CardName(column.back()->Face()));
  }
}

void TablePlayer::PlayTowardsWin(int moves) {
  const deals::Solution solution = deals::Solve(SolverPosition());
  if (solution.outcome != deals::Outcome::Won) throw HarnessError("found no way to win " + Describe());
  for (const deals::Move& move : solution.moves) {
    // Stops after `moves` moves, or as soon as a popup opens, since that would take the touches
    // meant for the cards.
    if (moves-- == 0 || UIPopupBase::PopupCount() > 0) return;
    const int movesBefore = Board()._moveCount;
    Play(move);
    if (Board()._moveCount == movesBefore) throw HarnessError("a legal move was refused in " + Describe());
    // The winning move ends the game, and the board is checked just while it is in play.
    if (Board()._isInGame) CheckBoard();
  }
}

void TablePlayer::Win(Finish finish) {
  constexpr int kAllMoves = std::numeric_limits<int>::max();
  PlayTowardsWin(kAllMoves);
  // Still in play here means that a popup stopped the moves. Yes hands the rest to the game; after
  // No, the remaining moves are solved afresh from the present board.
  if (Board()._isInGame) {
    _game.AnswerNotice(finish == Finish::AutoComplete);
    if (finish == Finish::ByHand) PlayTowardsWin(kAllMoves);
  }
  WaitForResult();
}

void TablePlayer::WaitForResult() {
  _game.WaitUntil("the result", [] { return StageManager::Instance()->_gameStatus == GAME_STATUS::END; });
}

void TablePlayer::Arrange(const TableLayout& layout) {
  GameSaveData& save = *StageManager::Instance()->_gameSaveData;
  save = layout.Snapshot();
  // The snapshot replaces the whole save, so the count of moves made so far is put back before the
  // board loads it.
  save._moveCount = Board()._moveCount;
  Board().LoadPreSavedGame();
  CheckBoard();
}

// These piles name all 52 cards (39 + 12 + 1), so stock and waste stay empty and the king of
// hearts is the one move left.
void TablePlayer::BringToBrink() { Arrange({.columns = {"H13"}, .foundations = "S13 D13 C13 H12"}); }

void TablePlayer::WinFromBrink() {
  Tap("H13");
  WaitForResult();
}

void TablePlayer::WinQuickly() {
  BringToBrink();
  WinFromBrink();
}

CCard& TablePlayer::Card(std::string_view name) {
  const CardPile& cards = Board()._wholeCardList;
  const auto card = std::ranges::find(cards, ParseCard(name), &CCard::Face);
  if (card == cards.end()) throw HarnessError(fmt::format("{} is not on the table", name));
  return **card;
}

Vec2 TablePlayer::Grip(const CCard& card) { return UIToolkit::ScreenCenter(card.GetNode()) + kGrip; }

TableLayout TablePlayer::Layout() {
  const CardManager& board = Board();
  TableLayout layout;
  for (int line = 0; line < kColumnCount; ++line) {
    for (const CCard* card : board._lineCardList[line]) {
      Append(layout.columns[line], (card->IsFaceUp() ? "" : "-") + CardName(card->Face()));
    }
  }
  for (const CardPile& pile : board._resultCardList) {
    Append(layout.foundations, pile.empty() ? "." : CardName(pile.back()->Face()));
  }
  for (const CCard* card : board._appearCardList) {
    if (!card->IsFaceUp()) Append(layout.stock, CardName(card->Face()));
  }
  // Read backwards to give the waste from its oldest card up, as TableLayout wants it; the stock
  // above is already in the right order.
  for (auto card = board._appearCardList.rbegin(); card != board._appearCardList.rend(); ++card) {
    if ((*card)->IsFaceUp()) Append(layout.waste, CardName((*card)->Face()));
  }
  return layout;
}

std::string TablePlayer::Describe() {
  const TableLayout layout = Layout();
  return fmt::format("columns [{}] foundations [{}] stock [{}] waste [{}] points {}", Join(layout.columns, " | "),
                     layout.foundations, layout.stock, layout.waste, StageManager::Instance()->_point);
}

}  // namespace km
