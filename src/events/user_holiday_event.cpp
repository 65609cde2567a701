/*
 * Decides when a letter drops and keeps what has been found. Init moves an older record to the
 * current edition; AppearAlphabet then checks the window, the waiting time and the limit of one
 * letter per game before it rolls. A drop is only announced there: it becomes owned when
 * AddAlphabet is called with it. Apart from Init, and IsClear when it calls Init, the methods
 * leave saving to the caller.
 */
#include "events/user_holiday_event.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/clock.h"
#include "core/record/play_data.h"
#include "core/saturate.h"
#include "engine/random.h"
#include "engine/time.h"

namespace km {
namespace {

constexpr float kSecondsBetweenChecks = 30;
constexpr int kDropPercent = 30;
/// After so many letters found, only missing ones drop.
constexpr int kPityThreshold = 100;
/// Each group is equally likely, so the letters of the long groups are the rare ones.
constexpr std::array kGroupBounds = {0, 3, 5, 9, 15, UserHolidayEvent::kLetterCount};

DateTime WindowStart() { return {2020, 4, 1}; }
DateTime WindowEnd() { return {2020, 5, 31, 23, 59, 59}; }

int DrawMissingLetter(const std::vector<int>& counts) {
  std::vector<int> missing;
  for (int letter = 0; letter < std::ssize(counts); ++letter) {
    if (counts[letter] == 0) missing.push_back(letter);
  }
  return missing.empty() ? UserHolidayEvent::kNoLetter : Random::Pick(missing);
}

int DrawLetter(const std::vector<int>& counts) {
  // The sum is 64 bits wide because counts that saturate could overflow an int together. A total
  // of 100 still draws by group; 101 is the first that does not.
  if (std::accumulate(counts.begin(), counts.end(), std::int64_t{0}) > kPityThreshold) return DrawMissingLetter(counts);
  const int group = Random::Range(0, static_cast<int>(kGroupBounds.size()) - 1);
  // The upper bound is exclusive. A letter of group 0 (0 to 2) has a chance of 1/5 × 1/3 = 1/15,
  // one of the last group (15 to 23) 1/5 × 1/9 = 1/45.
  return Random::Range(kGroupBounds[group], kGroupBounds[group + 1]);
}

}  // namespace

bool UserHolidayEvent::Init() {
  // A record of a later edition is left untouched and unsaved.
  if (eventId > kEdition) return false;
  const bool isNewEdition = eventId < kEdition;
  if (isNewEdition) {
    eventId = kEdition;
    ownText.assign(kLetterCount, false);
    getStringCount.assign(kLetterCount, 0);
    isGetReward = false;
    IsShowFirstPopup = false;
    startTick = WindowStart().Ticks();
    isInit = true;
  }
  // Set for a running edition too, so a changed end reaches records that have already started.
  endTick = WindowEnd().Ticks();
  SavePlayerRecord();
  return isNewEdition;
}

bool UserHolidayEvent::IsValidHolidayEvent() const {
  const std::int64_t now = Clock::LocalNow().Ticks();
  return eventId == kEdition && startTick <= now && now < endTick;
}

bool UserHolidayEvent::IsClear() {
  // An empty list holds no false and would pass for complete. Setting eventId to 0 makes Init
  // treat the record as an old one and fill the lists.
  if (!isInit || ownText.empty()) {
    eventId = 0;
    Init();
  }
  return std::find(ownText.begin(), ownText.end(), false) == ownText.end();
}

int UserHolidayEvent::AppearAlphabet() {
  if (!IsValidHolidayEvent() || Time::Now() - appearTime < kSecondsBetweenChecks) return kNoLetter;
  if (IsGetStringThisGame || isGetReward || IsClear()) return kNoLetter;

  // Set before the roll, so a failed roll also costs the full wait.
  appearTime = Time::Now();
  if (Random::Range(0, 100) >= kDropPercent && !IsPercent100) return kNoLetter;
  const int letter = DrawLetter(getStringCount);
  if (letter == kNoLetter) return kNoLetter;

  // The certain drop is used up only once a letter is really given.
  IsPercent100 = false;
  IsPercent100Count = 0;
  IsGetStringThisGame = true;
  return letter;
}

bool UserHolidayEvent::HasAlphabet(int index) const {
  return index >= 0 && index < std::ssize(ownText) && ownText[index];
}

void UserHolidayEvent::AddAlphabet(int index) {
  // Ignores kNoLetter. The two lists are checked separately as their lengths may differ; a
  // duplicate only raises its count.
  if (index < 0) return;
  if (index < std::ssize(ownText)) ownText[index] = true;
  if (index < std::ssize(getStringCount)) AddSaturating(getStringCount[index], 1);
}

void UserHolidayEvent::SetPercent100Count() {
  if (!IsValidHolidayEvent()) return;
  // Tested before counting: the first call leaves the count at 1, the second finds that 1 and sets
  // the flag.
  if (IsPercent100Count == 1) IsPercent100 = true;
  AddSaturating(IsPercent100Count, 1);
}

}  // namespace km
