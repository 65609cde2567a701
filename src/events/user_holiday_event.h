#pragma once

#include <cstdint>
#include <vector>

namespace km {

/// The spring letter event in the player record: the letters owned, and the rules by which the next one drops.
struct UserHolidayEvent {
  static constexpr int kEdition = 4;
  static constexpr int kLetterCount = 24;
  static constexpr int kNoLetter = -1;

  std::int64_t startTick = 0;
  std::int64_t endTick = 0;
  std::vector<bool> ownText;
  std::vector<int> getStringCount;  ///< how often each letter has been found
  int eventId = 0;
  bool isGetReward = false;
  bool IsPercent100 = false;  ///< the next check drops a letter for certain
  int IsPercent100Count = 0;  ///< deals without a letter since the last drop
  float appearTime = 0;       ///< game time, in seconds, from which the gap to the next check counts
  bool isInit = false;
  bool IsGetStringThisGame = false;
  bool IsShowFirstPopup = false;

  /// Starts the current edition in a record of an earlier one, and then answers true. Saves.
  bool Init();
  bool IsValidHolidayEvent() const;
  /// Whether every letter is owned. Starts the edition in a record that has none.
  bool IsClear();

  /// Decides whether a letter drops now, and which; kNoLetter when none does.
  int AppearAlphabet();
  bool HasAlphabet(int index) const;
  void AddAlphabet(int index);

  /// Counts a deal without a letter; the second in a row makes the next drop certain.
  void SetPercent100Count();
  void SetApearTime(float time) { appearTime = time; }
  void InitIsGetStringThisGame() { IsGetStringThisGame = false; }
  void SetShowFirstPopup() { IsShowFirstPopup = true; }
  void CompleteEvent() { isGetReward = true; }

  bool operator==(const UserHolidayEvent&) const = default;
};

}  // namespace km
