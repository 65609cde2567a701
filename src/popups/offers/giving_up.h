#pragma once

#include <string>

// What giving up a deal does to the player's records, whether from the pause menu or for the other draw mode.

namespace km {

/// Asks whether to end a streak by quitting, or else by a new game.
std::string StreakWarning(bool quits, int streak);

// Both save what they change.
void EndStreak();
/// For a deal in a finished age, whose points have nowhere else to go.
void KeepBestScore(int points);

}  // namespace km
