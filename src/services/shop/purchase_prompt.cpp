/*
 * Puts the dialogs around a purchase: the check, the question and the information message. The
 * purchase is only started here, and its result is not seen.
 */
#include "services/shop/purchase_prompt.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/ui/notices.h"
#include "services/ads/ads_manager.h"
#include "services/purchase/inapp_manager.h"

namespace km {

bool CheckInappPurchase() {
  if (GameManager::Instance()->IsNetworkConnected() && InappManager::Instance()->PresnetInfo()) return true;
  ShowNotice("purchase_connect_network");
  return false;
}

void ConfirmPurchase(PURCHASE_KIND kind, std::string_view question) {
  if (!CheckInappPurchase()) return;
  // The kind is captured by value, since the answer may come after this function has returned.
  AskMessage(GameText("infomation"), question, [kind](bool yes) {
    if (!yes) return;
    // The return from the store's sheet must not bring an interstitial.
    AdsManager::Instance()->ExpectFocusReturn();
    InappManager::Instance()->InappPurchase(kind);
  });
}

void ShowPurchaseInfo(std::string_view textId, int count) {
  // Four arguments suffice for a text that names each item of the largest pack.
  ShowMessage(GameText("infomation"), Format(GameText(textId), count, count, count, count));
}

}  // namespace km
