#pragma once

namespace km {

struct CRecieveItem;

enum class Booster { Hint, Undo, Shuffle, Magic };
inline constexpr Booster kBoosters[] = {Booster::Hint, Booster::Undo, Booster::Shuffle, Booster::Magic};

const char* SpriteOf(Booster booster);
const char* TextIdOf(Booster booster);
int CountOf(Booster booster, const CRecieveItem& gift);

// These add to the record and to the counters on screen. The caller saves.
void GrantBooster(Booster booster, int count);
void GrantEveryBooster(int count);
void GrantBoosters(const CRecieveItem& gift);

}  // namespace km
