#pragma once

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "harness/table_player.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card_manager.h"

namespace km {

inline constexpr int kPlentyOfItems = 1000;

/// A running deal, for a player who has plenty of every item and sees no ads.
class TableGame {
 public:
  explicit TableGame(GAME_KIND kind = GAME_KIND::ONE, std::uint64_t seed = 1)
      : game({.seed = seed, .record = [kind](CPlayerData& record) {
                record._preGameKind = kind;
                record._isNoBanner = record._isNoBanner_n_interstitial = true;
                record._hintItemCount = record._undoItemCount = kPlentyOfItems;
                record._shuffleItemCount = record._magicItemCount = kPlentyOfItems;
              }}) {
    player.StartDeal();
  }

  static CardManager& Board() { return *CardManager::Instance(); }
  static StageManager& Stage() { return *StageManager::Instance(); }
  static CCard& Card(std::string_view name) { return TablePlayer::Card(name); }

  /// What the card lies on: a card, a slot, "waste" or "stock".
  static std::string Under(std::string_view name) {
    const CardTarget below = Card(name).Below();
    if (!below) return Card(name).IsFaceUp() ? "waste" : "stock";
    return below.card ? CardName(below.card->Face()) : below.GetNode().name;
  }

  /// As if auto-complete had been declined, so that a small table brings up no offer.
  void Arrange(const TableLayout& layout, int points = 0) {
    player.Arrange(layout);
    Board()._gameClear = true;
    Stage().SetUndoScore(points);
  }

  /// Undoes the last action, and expects the table that `Describe` gave before it.
  void ExpectUndoGives(const std::string& before) {
    player.CheckBoard();
    player.Use("Undo");
    player.CheckBoard();
    EXPECT_EQ(player.Describe(), before);
  }

  Game game;
  TablePlayer player{game};
};

class TableTest : public testing::Test, public TableGame {};

class DrawThreeTest : public testing::Test, public TableGame {
 protected:
  DrawThreeTest() : TableGame(GAME_KIND::THREE) {}
};

}  // namespace km
