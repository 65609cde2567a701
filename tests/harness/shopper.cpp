/*
 * Drives the shop popup by wheel and taps, and feeds the game mail and push messages from outside.
 * Pay builds on Order, which scrolls to the button before tapping it and answers the notice; the
 * shop must be open by then.
 */
#include "harness/shopper.h"

#include <fmt/format.h>

#include "base/files.h"
#include "services/purchase/inapp_manager.h"
#include "services/shop/ui_popup_shop.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

std::string InShop(std::string_view path) { return fmt::format("{}/{}", UIPopupShop::kName, path); }

}  // namespace

void Shopper::OpenShop() {
  _game.WaitUntil("the store", [] { return InappManager::Instance()->IsInitialized(); });
  _game.Tap("BottomPanel/Shop");
  _game.WaitForPopup(UIPopupShop::kName);
}

void Shopper::ScrollTo(std::string_view button) {
  constexpr float kUnitsPerNotch = 140, kSpringSeconds = 0.7f;
  _game.WaitForPopup(UIPopupShop::kName);
  const Vec2 middle = UIToolkit::ScreenCenter(_game.Find(InShop("Scroll")));
  // Screen y grows upwards, so this is positive for a button under the middle. One that lies 280
  // units below gives -2 notches.
  const float below = middle.y - UIToolkit::ScreenCenter(_game.Find(InShop(button))).y;
  _game.Wheel(middle, -below / kUnitsPerNotch);
  _game.Wait(kSpringSeconds);
}

std::string Shopper::Order(std::string_view button) {
  ScrollTo(button);
  _game.Tap(InShop(button));
  return _game.AnswerNotice();
}

void Shopper::Pay(std::string_view button) {
  Order(button);
  _game.Tap("StoreSheet/popup/Buy");
}

std::string Shopper::ConfigWithMail(std::string_view itemIds, std::string_view counts) {
  return fmt::format(R"({{"MailBox": [{{"DtStart": "2025-01-01 00:00:00", "DtEnd": "2026-01-01 00:00:00",
                         "MailBoxId": 1, "UserIds": ["All"], "ItemIds": {}, "ItemCnt": {}}}]}})",
                     itemIds, counts);
}

void Shopper::ReceivePush(std::string_view json) {
  const std::filesystem::path file = _game.Folder() / "inbox/gift.json";
  WriteFile(file, json);
  // The file's disappearance is the sign that the game has taken the message.
  _game.WaitUntil("the push message", [&] { return !std::filesystem::exists(file); });
}

}  // namespace km
