/*
 * Plays a new player's first deal in the real window and checks what the game has stored after
 * closing. A rehearsal in the harness first walks the same way and records each button and card
 * position as a Sight. Desktop then replays those sights with the mouse, on assets that make the
 * real deal match the rehearsed one. The game runs twice on one data folder, so the second run
 * must take up the deal that the first one left.
 */
#include <gmock/gmock.h>

#include "base/database.h"
#include "core/storage/convert_data.h"
#include "engine/resources.h"
#include "harness/table_player.h"
#include "program/desktop.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

using testing::ElementsAre;

constexpr float kSettle = 1;
/// The dealt ace and two of hearts, which lie on top of the first two columns.
constexpr int kAce = 0, kTwo = 7;
/// A tap would send the ace to the first.
constexpr int kFoundation = 2;

/// Links everything of `source` that `folder` lacks.
void LinkTheRest(const std::filesystem::path& source, const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(source)) {
    const std::filesystem::path own = folder / entry.path().filename();
    if (!exists(own)) {
      // A folder that is missing here is linked whole; one that exists is entered, so that its own
      // files stay and its other entries are added.
      create_symlink(entry, own);
    } else if (is_directory(own)) {
      LinkTheRest(entry, own);
    }
  }
}

/// Takes chance out of the way: every prepared deal is the same one, and the daily draw holds only boosters.
void MakePredictableAssets(const std::filesystem::path& folder) {
  std::vector<std::string> cards;
  for (const char suit : {'H', 'S', 'D', 'C'}) {
    for (int rank = 1; rank <= 13; ++rank) cards.push_back(fmt::format("{}:{}", suit, rank));
  }
  // The first 28 cards are the columns, dealt row by row. Place 7 follows the seven cards of the
  // first row and so tops the second column. The swap puts H2 there and H8 at place 1, beneath it.
  std::swap(cards[1], cards[kTwo]);
  const std::string deal =
      fmt::format("{}/{}", fmt::join(std::span(cards).first(28), ","), fmt::join(std::span(cards).subspan(28), ","));
  for (const auto& file : std::filesystem::directory_iterator(Resources::DefaultFolder() / "Deck/ThreeCard")) {
    WriteFile(folder / "Deck/ThreeCard" / file.path().filename(), deal);
  }
  WriteFile(folder / "JsonData/Exportdailyreward.json", R"([
    {"id": 0, "count": 1, "rate": 1}, {"id": 1, "count": 2, "rate": 1}, {"id": 2, "count": 1, "rate": 1},
    {"id": 3, "count": 2, "rate": 1}, {"id": 4, "count": 1, "rate": 1}, {"id": 5, "count": 2, "rate": 1}])");
  // Must come last: it passes over what is already written. Were the folders linked first, the
  // writes above would go through the links into the game's own assets.
  LinkTheRest(Resources::DefaultFolder(), folder);
}

/// The first button that leads on towards a deal; empty while there is none.
std::string NextButton(const Game& game) {
  for (const char* path : {"btn_ok", "RecvBtn", "ui_popup_dailymission/Close", "EventLobby/Close", "StartCheck"}) {
    if (game.CanTap(path)) return path;
  }
  for (const std::string card : {"ui_popup_daily/1", "ui_popup_daily/2"}) {
    // A card whose label does not start with 'x' is passed over and the next one is tried.
    const bool hidesBooster = game.CanTap(card) && game.Text(card + "/Label").starts_with('x');
    if (hidesBooster) return card;
  }
  return {};
}

/// Every button that a new player presses on the way into a deal.
std::vector<Sight> RehearseFirstLaunch(Game& game) {
  constexpr size_t kMostButtons = 20;
  const auto isDealt = [] { return CardManager::Existing() && CardManager::Instance()->IsFree(); };
  std::vector<Sight> buttons;
  game.WaitForPopup("ui_popup_common");
  while (buttons.size() < kMostButtons) {
    game.WaitUntil("a known button", [&] { return isDealt() || !NextButton(game).empty(); });
    // What shows may change while things settle, so the button is looked up again afterwards. If
    // it has gone and nothing is dealt, the loop waits anew.
    game.Wait(kSettle);
    const std::string path = NextButton(game);
    // A dealt table is not enough: a button that can still be tapped is pressed first.
    if (path.empty() && isDealt()) return buttons;
    if (path.empty()) continue;
    buttons.emplace_back(game, path);
    game.Tap(path);
  }
  throw HarnessError("the buttons lead to no deal");
}

// The looks of one drag, in the order in which Desktop::Drag waits for them.
struct CardDrag {
  Sight from, held, dropped;
};

CardDrag RehearseDrag(Game& game, const std::string& card) {
  // The card is held 40 units off the slot's centre, so the sight of it in the hand and the sight
  // of it dropped are taken at different points.
  constexpr Vec2 kBesideTheSlot{0, -40};
  const auto middle = [&] { return UIToolkit::ScreenCenter(TablePlayer::Card(card).GetNode()); };
  const auto settled = [&](Vec2 point, const char* state) {
    game.Wait(kSettle);
    return Sight(game, point, card + state);
  };
  const Vec2 slot = UIToolkit::ScreenCenter(CardManager::Instance()->_upBase[kFoundation]->GetNode());
  Sight from = settled(middle(), " in its column");
  game.Press(middle());
  game.MoveTo(slot + kBesideTheSlot);
  Sight held = settled(slot + kBesideTheSlot, " in the hand");
  game.Release();
  return {std::move(from), std::move(held), settled(slot, " on the foundation")};
}

/// A move that is still under way is stored as not made, so this lets a second pass on the deal's clock.
void DragAndLetSettle(Desktop& desktop, const CardDrag& drag, const Sight& clock) {
  desktop.Drag(drag.from, drag.held, drag.dropped);
  // The first tick may come right after the drop, so it proves little. If the card lands 0.9
  // seconds into a second, the first tick follows after 0.1 seconds and the second after 1.1.
  for (int tick = 0; tick < 2; ++tick) {
    const auto before = desktop.ColoursAt(clock);
    Await("the clock to tick", [&] { return desktop.ColoursAt(clock) != before; });
  }
}

GameSaveData StoredDeal(const std::filesystem::path& dataFolder) {
  const auto rows = Database(dataFolder / "prefs.db").Execute("SELECT value FROM prefs WHERE key = 'SAVED_GAME_DATA'");
  // A missing row means that the game closed without storing a deal, which should fail here and
  // not as an empty deal later.
  if (rows.empty()) throw std::runtime_error("no deal is stored");
  return ConvertData::LoadData<GameSaveData>(std::get<std::string>(rows[0][0]));
}

TEST(RealWindow, ANewPlayerClicksIntoADealDragsACardAndFindsItThereAfterClosing) {
  Game rehearsal(Sight::RehearsalOptions(GameOptions::Start::FirstLaunch));
  const std::vector<Sight> buttons = RehearseFirstLaunch(rehearsal);
  // Lays the two hearts where MakePredictableAssets deals them, so that the sights fit the real
  // window.
  TablePlayer(rehearsal).Arrange({{"H1", "-C9 H2", "-C5 -S4 D7"}});
  // The ace has to be rehearsed first, as its drag leaves it on the foundation for the two to
  // follow. The declarators are initialised from left to right.
  const CardDrag ace = RehearseDrag(rehearsal, "H1"), two = RehearseDrag(rehearsal, "H2");
  const Sight clock(rehearsal, "TopInfoPanel/Time/Value");
  rehearsal.Kill();

  const TemporaryFolder folder;
  const std::filesystem::path data = folder.Path() / "data", assets = folder.Path() / "assets";
  MakePredictableAssets(assets);
  std::vector<std::string> command = GameCommand(data);
  command.insert(command.end(), {"--assets", assets});

  Desktop desktop;
  desktop.Start(command);
  desktop.ClickThrough(buttons, ace.from);
  DragAndLetSettle(desktop, ace, clock);
  ASSERT_EQ(desktop.CloseWindow(), 0);
  const GameSaveData first = StoredDeal(data);
  // Cards are stored by their place in the prepared deal, hence 0 for H1 and 7 for H2.
  ASSERT_THAT(first._resultCardList[kFoundation], ElementsAre(kAce));

  desktop.Start(command);
  // No buttons are clicked this time: the game must open on the stored deal, with the two still on
  // its column.
  DragAndLetSettle(desktop, two, clock);
  ASSERT_EQ(desktop.CloseWindow(), 0);
  const GameSaveData second = StoredDeal(data);
  EXPECT_THAT(second._resultCardList[kFoundation], ElementsAre(kAce, kTwo));
  // One move from each run, so the history has outlived the restart too.
  EXPECT_EQ(second._moveInfoStack.size(), 2u);
  EXPECT_GT(second._score, first._score);
  EXPECT_GT(second._gameTime, first._gameTime);
}

}  // namespace
}  // namespace km
