#pragma once

#include <string>
#include <string_view>

#include "harness/game.h"

namespace km {

/// Shops in a running game by touches. A button is a path in the shop's list, such as "Hint/Button1".
class Shopper {
 public:
  explicit Shopper(Game& game) : _game(game) {}

  /// From the lobby, once the store has started.
  void OpenShop();
  /// Turns the wheel until the button is in the middle of the list, or as near as it gets.
  void ScrollTo(std::string_view button);
  /// Taps the button and answers Yes. Gives the question.
  std::string Order(std::string_view button);
  /// Orders, and taps Buy on the store's sheet.
  void Pay(std::string_view button);

  /// For `GameOptions::config`: one mail for everybody, whose items and counts are JSON arrays.
  static std::string ConfigWithMail(std::string_view itemIds, std::string_view counts);
  /// Puts a push message into the inbox, and waits until the game has taken it.
  void ReceivePush(std::string_view json);

 private:
  Game& _game;
};

}  // namespace km
