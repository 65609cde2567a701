/*
 * Flips and shows the settings for music, effects and the side of the stock. A sound toggle stores
 * the new value in the game manager and then passes the stored value to the sound manager. The
 * toggles redraw nothing, so a caller has to refresh its buttons or label afterwards.
 */
#include "popups/settings/setting_buttons.h"

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/button_color.h"
#include "table/card_manager.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

constexpr Color kOnColor{0.121f, 0.6f, 0.823f, 1};
constexpr Color kOffColor{0.56f, 0.56f, 0.56f, 1};

void ShowSwitch(UISprite& button, bool on, const std::string& icon) {
  button.SetColor(on ? kOnColor : kOffColor);
  // The button's colour component keeps a default of its own, which has to follow the tint or it
  // would still hold the colour of the previous state.
  button.Get<BRMButtonColor>()->SetDefaultColor(button.GetColor());
  button.Child<UISprite>("Icon")->SetSprite(on ? icon : icon + "_off");
}

}  // namespace

void ToggleBgm() {
  GameManager& game = *GameManager::Instance();
  game.SetBgm(!game.isBgm());
  SoundManager::Instance()->SwitchBgm(game.isBgm());
}

void ToggleEffects() {
  GameManager& game = *GameManager::Instance();
  game.SetEffect(!game.isEffect());
  SoundManager::Instance()->SwitchEffect(game.isEffect());
}

void ShowSoundSettings(UISprite& bgmButton, UISprite& effectButton) {
  ShowSwitch(bgmButton, GameManager::Instance()->isBgm(), "icon_music");
  ShowSwitch(effectButton, GameManager::Instance()->isEffect(), "icon_sound");
}

void ToggleStockSide() {
  // A position other than LEFT switches to LEFT, and StockSideText likewise words it as right.
  CardManager::Instance()->SwitchCardPos(PlayerRecord()._cardPos == CARD_POS::LEFT ? CARD_POS::RIGHT : CARD_POS::LEFT);
}

const std::string& StockSideText() { return GameText(PlayerRecord()._cardPos == CARD_POS::LEFT ? "left" : "right"); }

}  // namespace km
