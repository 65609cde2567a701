/*
 * Plays through the shop as a user does, by tapping buttons and reading labels, and checks when a
 * purchase may start and how the open shop changes after one. Each test builds its own game, with
 * a prepared record where the starting counts matter. Shopper does the paying, and TablePlayer
 * reaches the shop from a deal.
 */
#include <gmock/gmock.h>

#include "core/data/data_manager.h"
#include "harness/shopper.h"
#include "harness/table_player.h"
#include "services/purchase/inapp_manager.h"
#include "stage/stage_manager.h"
#include "widgets/ui_rect.h"

namespace km {
namespace {

using ::testing::HasSubstr;

GAME_STATUS Status() { return StageManager::Instance()->_gameStatus; }

TEST(ShopTest, NothingStartsWithoutAYesOrWithoutTheNetwork) {
  Game game;
  Shopper shopper(game);
  shopper.OpenShop();
  EXPECT_EQ(Status(), GAME_STATUS::SHOP);

  // The first tap is answered with no and the second is made offline. Neither may get as far as
  // requesting an order, which the log check proves.
  game.Tap("AdsSkip/Button2");
  EXPECT_THAT(game.AnswerNotice(false), HasSubstr("150"));
  game.SetOnline(false);
  game.Tap("AdsSkip/Button2");
  EXPECT_EQ(game.AnswerNotice(), GameText("purchase_connect_network"));
  EXPECT_FALSE(game.Logged("ApiPayOrder"));

  game.Back();
  game.WaitForLobby();
}

TEST(ShopTest, DoubleTapsBuyOnce) {
  Game game;
  Shopper(game).OpenShop();
  const int before = PlayerRecord()._rewardVideoSkipCount;
  for (const char* button : {"AdsSkip/Button1", "ui_popup_common/btn_ok", "StoreSheet/popup/Buy"}) {
    game.WaitUntil(button, [&] { return game.CanTap(button); });
    // The point is found once and tapped twice, because the first tap may remove the button. The
    // second tap then lands on whatever has taken its place.
    const Vec2 point = *game.TouchPoint(game.Find(button));
    game.TapAt(point);
    game.TapAt(point);
  }
  game.AnswerNotice();
  // Leaves time for a second purchase to show itself before the count is compared.
  game.Wait(1);
  EXPECT_EQ(game.TopPopup(), "ui_popup_shop");
  EXPECT_EQ(PlayerRecord()._rewardVideoSkipCount, before + 50);
}

TEST(ShopTest, PurchasesChangeTheOpenShop) {
  // Starting at 990, the 50 tickets lead to 1,040, which also tests the thousands separator.
  Game game({.record = [](CPlayerData& record) { record._rewardVideoSkipCount = 990; }});
  Shopper shopper(game);
  shopper.OpenShop();
  const auto tickets = [&] { return game.Text("OwnItems/adskip/Count"); };
  EXPECT_TRUE(game.IsShown("ui_popup_shop/Info"));

  shopper.Pay("AdsSkip/Button1");
  game.WaitUntil("the count to move", [&] { return tickets() != "990"; });
  // The label counts up gradually: it has left 990 but must not show the total yet, and arrives
  // within the next quarter of a second.
  EXPECT_NE(tickets(), "1,040");
  game.Wait(0.25f);
  EXPECT_EQ(tickets(), "1,040");
  EXPECT_EQ(game.Text("TopInfoPanel/NoAds/Label"), "1,040");
  game.AnswerNotice();
  EXPECT_FALSE(game.IsShown("ui_popup_shop/Info"));
  EXPECT_EQ(game.Find("ui_popup_shop/Scroll View").Get<UIPanel>()->BaseClipRegion().w, 864);

  shopper.Pay("AdsSkip/NoAds");
  game.AnswerNotice();
  EXPECT_FALSE(game.IsShown("AdsSkip"));
  EXPECT_FALSE(game.IsShown("OwnItems/adskip"));
  // With the ticket counter hidden, the undo counter moves up to position 0.
  EXPECT_EQ(game.Find("OwnItems/undo").LocalPosition().x, 0);
  EXPECT_TRUE(game.CanTap("Ultimate/Button"));
}

TEST(ShopTest, AnEmptyBoosterOpensItOnTheBoostersAndTheDealGoesOn) {
  Game game({.record = [](CPlayerData& record) {
    // No hints are left, so using one leads to the shop instead of spending it.
    record._hintItemCount = 0;
    record._preGameKind = GAME_KIND::THREE;
  }});
  TablePlayer player(game);
  player.StartDeal();
  player.Use("Hint");
  game.AnswerNotice();
  game.WaitForPopup("ui_popup_shop");
  for (const char* button : {"Hint/Button1", "Undo/Button1", "Shuffle/Button1", "Magic/Button1"}) {
    // CanTap and not IsShown, since the buttons must be within reach without scrolling.
    EXPECT_TRUE(game.CanTap(button)) << button;
  }
  Shopper(game).Pay("Hint/Button1");
  game.AnswerNotice();

  // The switch to draw one is not on sale, but arrives with an earlier purchase.
  InappManager::Instance()->ProcessPurchase({.product = {.definition = {.id = "nonconsumable_onecard"}}});
  game.AnswerNotice();
  game.Tap("ui_popup_shop/Close");
  game.WaitUntil("the shop to close", [&] { return !game.IsShown("ui_popup_shop"); });
  // The offer to switch waits until the shop has closed, and declining it returns to the same
  // deal.
  game.WaitForPopup("ui_popup_onecard_change");
  game.Back();
  game.WaitForNoPopup();
  EXPECT_EQ(Status(), GAME_STATUS::PLAY);
  EXPECT_EQ(game.Text("Hint/Label"), "5");
}

}  // namespace
}  // namespace km
