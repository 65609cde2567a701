#include <map>

#include "core/ui/ui_popup_base.h"
#include "engine/random.h"
#include "table/card/card_base_pos.h"
#include "table/table_fixture.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

/// A player who does anything at any frame, without waiting for the cards.
class RestlessPlayer : public TableGame {
 public:
  RestlessPlayer(GAME_KIND kind, int seed) : TableGame(kind, seed), _random(seed) {}

  void Play(int actions) {
    for (int i = 0; i < actions && Board()._isInGame; ++i) {
      Act();
      Idle();
      if (Chance(20)) ExpectTableComesFree();
    }
    ExpectTableComesFree();
  }

  /// Takes every recorded move back, which checks each table on the way.
  void UndoAll() {
    while (Board()._isInGame && !Board()._moveInfoStack.empty()) {
      player.Use("Undo");
      Look();
    }
  }

  int undosCompared = 0;

 private:
  bool Chance(int percent) { return _random.Range(0, 100) < percent; }

  void Act() {
    const std::pair<int, std::function<void()>> actions[] = {
        {220, [&] { game.TapAt(UIToolkit::ScreenCenter(*Board()._backCardPos)); }},
        {200, [&] { game.TapAt(player.Grip(AnyCard())); }},
        {220, [&] { DragAnyCard(); }},
        {40, [&] { game.DragBetween(AnyPoint(), AnyPoint(), 2); }},
        {150, [&] { TapButton("Undo"); }},
        {30, [&] { TapButton("Hint"); }},
        {40, [&] { TapButton("Magic"); }},
        {8, [&] { TapButton("Shuffle"); }},
        {40, [&] { HoldThrough(); }},
        {25, [&] { Pause(); }},
        {20, [&] { LookAway(); }},
        {7, [&] { Relaunch(); }},
    };
    int roll = _random.Range(0, 1000);
    for (const auto& [weight, action] : actions) {
      if ((roll -= weight) < 0) return action();
    }
  }

  /// One that can move, as a rule.
  CCard& AnyCard() {
    CardPile cards = Board()._wholeCardList;
    std::erase_if(cards, [](const CCard* card) {
      return !card->_isActiveCard || !(Board().FoundationFor(*card) || Board().ColumnFor(*card));
    });
    if (cards.empty() || Chance(20)) cards = Board()._wholeCardList;
    return *cards[_random.Range(0, static_cast<int>(cards.size()))];
  }

  Vec2 AnyPoint() { return {_random.Range(0.f, 720.f), _random.Range(0.f, 760.f)}; }

  void DragAnyCard() {
    const CCard& card = AnyCard();
    CardTarget target = Chance(50) ? Board().FoundationFor(card) : Board().ColumnFor(card);
    if (!target) target = Board()._botBase[_random.Range(0, kColumnCount)].Get();
    game.DragBetween(player.Grip(card), UIToolkit::ScreenCenter(target.GetNode()), 2);
  }

  void TapButton(std::string_view name) {
    game.TapAt(UIToolkit::ScreenCenter(game.Find("VillagePanel/" + std::string(name))));
  }

  /// As a second finger would.
  void HoldThrough() {
    game.Press(player.Grip(AnyCard()));
    game.MoveTo(AnyPoint());
    Chance(50) ? Board().ClickUndo() : game.Back();
    game.Step(_random.Range(0, 15));
    game.Release();
  }

  /// By its button, which unlike the back key also stops cards in the air.
  void Pause() {
    game.TapAt(UIToolkit::ScreenCenter(game.Find("TopInfoPanel/Pause")));
    if (Stage()._isPause && Chance(50)) Board().SwitchCardPos(Chance(50) ? CARD_POS::LEFT : CARD_POS::RIGHT);
  }

  void LookAway() {
    game.LoseFocus();
    game.Step(_random.Range(0, 5));
    game.GainFocus();
  }

  /// A deal that is still being dealt is not stored, so the player deals anew.
  void Relaunch() {
    const bool isDealing = Board()._isCardShuffle;
    game.Relaunch();
    if (isDealing && Board()._wholeCardList.empty()) {
      player.StartDeal();
      _seen.clear();
    }
    ASSERT_EQ(Board()._wholeCardList.size(), kCardCount) << "the deal was lost";
  }

  void Idle() {
    for (int frames = Chance(50) ? _random.Range(0, 4) : _random.Range(4, 20); frames > 0; --frames) {
      game.Step();
      Look();
    }
    ClosePopups();
  }

  /// Sometimes by accepting the offer to auto-complete, or by dealing the same cards again from the pause.
  void ClosePopups() {
    while (UIPopupBase::PopupCount() > 0) {
      if (game.TopPopup() == "ui_popup_common" && Chance(50)) {
        game.AnswerNotice(true);
      } else if (game.TopPopup() == "ui_popup_pause" && Chance(15)) {
        game.Tap("ui_popup_pause/popup/Retry");
      } else {
        game.Back();
      }
      game.Step(5);
    }
  }

  void ExpectTableComesFree() {
    game.WaitUntil(
        "the table to come free",
        [&] {
          ClosePopups();
          return !Board()._isInGame || (Board().IsFree() && player.IsStill());
        },
        6);
    Look();
  }

  /// Checks the board, and that it is what it was when the undo stack last was what it is now.
  void Look() {
    if (!Board()._isInGame) return;
    player.CheckBoard();
    if (!player.IsStill()) return;
    const std::vector<MOVE_INFO>& moves = Board()._moveInfoStack;
    Seen& seen = _seen[{Board()._clickShuffleCount, moves.size()}];
    if (!seen.table.empty() && seen.moves == moves) {
      ASSERT_EQ(player.Describe(), seen.table);
      if (moves.size() < _lastDepth) ++undosCompared;
    }
    seen = {moves, player.Describe()};
    _lastDepth = moves.size();
    // What lay beyond may be played again with another pass count, and so for other points.
    _seen.erase(_seen.upper_bound({Board()._clickShuffleCount, moves.size()}), _seen.end());
  }

  struct Seen {
    std::vector<MOVE_INFO> moves;
    std::string table;
  };

  RandomStream _random;
  /// By the number of shuffles and of undo records.
  std::map<std::pair<int, size_t>, Seen> _seen;
  size_t _lastDepth = 0;
};

class RandomPlayTest : public testing::TestWithParam<int> {};

TEST_P(RandomPlayTest, NeverBreaksTheBoard) {
  RestlessPlayer restless(GetParam() % 2 ? GAME_KIND::THREE : GAME_KIND::ONE, GetParam());
  restless.Play(400);
  restless.UndoAll();
  EXPECT_GT(restless.undosCompared, 0);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayTest, testing::Range(0, 6));

}  // namespace
}  // namespace km
