#pragma once

#include <string>

namespace km {

/// Wins so many deals in one run of the game, without drawing, and reports how its memory grew after the first tenth.
std::string Endurance(int deals);

}  // namespace km
