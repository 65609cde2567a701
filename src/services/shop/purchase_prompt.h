#pragma once

#include <string_view>

#include "core/game_types.h"

namespace km {

/// Whether the network and the store are there. Tells the player when they are not.
bool CheckInappPurchase();

/// After that check, asks `question` and on Yes starts the purchase.
void ConfirmPurchase(PURCHASE_KIND kind, std::string_view question);

/// A game text under the title "infomation", with `count` for each of its arguments.
void ShowPurchaseInfo(std::string_view textId, int count = 0);

}  // namespace km
