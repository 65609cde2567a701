#pragma once

namespace km {

enum class Booster { Hint, Undo, Shuffle, Magic };
inline constexpr Booster kBoosters[] = {Booster::Hint, Booster::Undo, Booster::Shuffle, Booster::Magic};

const char* SpriteOf(Booster booster);
const char* TextIdOf(Booster booster);

/// Adds to the record and to the counter on screen. The caller saves.
void GrantBooster(Booster booster, int count);

}  // namespace km
