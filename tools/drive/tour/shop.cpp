// The shop in its three layouts, a purchase, and the two kinds of gift.

#include "drive/tour.h"
#include "harness/shopper.h"

namespace km {
namespace {

// Leaves the notice answered, so the caller goes on with whatever lies beneath it.
void ShootNotice(Tour& tour, Game& game, std::string_view name) {
  game.WaitForPopup("ui_popup_common");
  tour.Shoot(game, name);
  game.AnswerNotice();
}

// One game passes through the three layouts: before a purchase, after the first, and after the one
// that removes the ads. The purchases therefore can't change places.
void WalkShop(Tour& tour) {
  Game game(tour.Options());
  Shopper shopper(game);
  shopper.OpenShop();
  tour.Shoot(game, "shop");
  shopper.ScrollTo("Magic/Button1");
  tour.Shoot(game, "shop_boosters");

  shopper.ScrollTo("Ultimate/Button");
  game.Tap("Ultimate/Button");
  ShootNotice(tour, game, "shop_question");
  game.WaitUntil("the store's sheet", [&] { return game.CanTap("StoreSheet/popup/Buy"); });
  game.Wait(0.5f);
  tour.Shoot(game, "shop_store_sheet");
  game.Tap("StoreSheet/popup/Buy");
  ShootNotice(tour, game, "shop_thanks");
  tour.Shoot(game, "shop_payer");

  shopper.Pay("AdsSkip/NoAds");
  game.AnswerNotice();
  tour.Shoot(game, "shop_without_ads");

  shopper.Order("Hint/Button1");
  game.WaitUntil("the store's sheet", [&] { return game.CanTap("StoreSheet/popup/Buy"); });
  // Refusals start once the store's sheet is up, so the order is placed as usual and the requests
  // after "Buy" fail. Three notices are answered on the way, and the fourth is the one pictured.
  game.faults().http = [](const HttpRequest&) { return HttpFault::Refuse; };
  game.Tap("StoreSheet/popup/Buy");
  for (int resend = 0; resend < 3; ++resend) game.AnswerNotice();
  ShootNotice(tour, game, "shop_purchase_kept");
}

void WalkGifts(Tour& tour) {
  Game game(tour.Options());
  // The running game began with the old config, so the mail arrives only with the relaunch.
  game.options.config = Shopper::ConfigWithMail("[0, 1, 2, 3]", "[5, 10, 3, 1200]");
  game.Relaunch();
  game.WaitForPopup("ui_popup_rewarditem");
  tour.Shoot(game, "gift_mailbox");
  game.Tap("GetBtn");
  game.WaitForLobby();

  Shopper(game).ReceivePush(R"({"h": "3", "u": "2", "s": "1"})");
  // The gift's notice is met once the missions popup has been opened and closed again.
  game.Tap("BottomPanel/FbLike");
  game.WaitForPopup("ui_popup_dailymission");
  game.Back();
  ShootNotice(tour, game, "gift_push");
}

const Tour::Leg kShopLeg("shop", WalkShop);
const Tour::Leg kGiftsLeg("gifts", WalkGifts);

}  // namespace
}  // namespace km
