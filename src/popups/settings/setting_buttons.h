#pragma once

#include <string>

// The switches that the pause menus and the settings share: music, effects, and the side of the stock.

namespace km {

class UISprite;

void ToggleBgm();
void ToggleEffects();
/// Tints two buttons of "Prefab/SoundButton" and picks their icons.
void ShowSoundSettings(UISprite& bgmButton, UISprite& effectButton);

void ToggleStockSide();
const std::string& StockSideText();

}  // namespace km
