#pragma once

// The music and effect switches, as the pause menus and the settings show them.

namespace km {

class UISprite;

void ToggleBgm();
void ToggleEffects();
/// Tints two buttons of "Prefab/SoundButton" and picks their icons.
void ShowSoundSettings(UISprite& bgmButton, UISprite& effectButton);

}  // namespace km
