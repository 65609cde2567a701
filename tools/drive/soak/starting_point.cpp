/*
 * Rolls the state that a random run begins from: the start mode, clock, language, config text and
 * player record. The choices all come from the one `Dice` passed in, so the order of the rolls is
 * part of the result, and a roll added or moved shifts those after it. Clock, language and config
 * are rolled at once, while the record is filled by a callback that rolls when it is called.
 */
#include "drive/soak/starting_point.h"

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "drive/soak/mishaps.h"

namespace km::soak {
namespace {

void StockItems(CPlayerData& record, Dice& dice) {
  // Each count is rolled on its own, so a record can lack one item and hold ten of another.
  for (int* count : {&record._hintItemCount, &record._undoItemCount, &record._shuffleItemCount, &record._magicItemCount,
                     &record._rewardVideoSkipCount, &record._maintainItemCount}) {
    *count = dice.Pick({0, 1, 2, 10});
  }
  record._isNoBanner = dice.Chance(15);
  record._isCardSwitchItem = dice.Chance(25);
  // Derived and not rolled: it holds when either of the two flags above does, so it has to come
  // after both.
  record._isNoBanner_n_interstitial = record._isNoBanner || record._isCardSwitchItem;
}

void BuildVillage(CPlayerData& record, Dice& dice) {
  // The first and the last age are listed by themselves, so that they come up more often than an
  // even roll would bring them. Both ranges are rolled whichever entry is picked.
  const int age = dice.Pick({0, dice.Range(0, kAgeCount), dice.Range(0, kAgeCount), kAgeCount - 1});
  record._ageKind = record._selectedAgeKind = static_cast<AGE_KIND>(age);
  record._ageLevel = dice.Range(0, kBuildingsPerAge);
  if (dice.Chance(15)) record._ageCount = age + 1;
  record._isScoreMessagePopup = dice.Chance(50);
  record._preGameKind = dice.Pick({GAME_KIND::ONE, GAME_KIND::THREE});
  // One roll sets both, so the best streak is not below the current one. From 98, two wins make
  // the hundred that `WalkStreakReward` in the tour pictures.
  record._winningStreakPoint = record._bestWinningStreak = dice.Pick({0, 1, 4, 98});
}

void AdvanceEvents(CPlayerData& record, Dice& dice) {
  record._eventInfo.i32StageID = dice.Pick({0, 4, dice.Range(0, CEventStageInfo::kStageCount), 24});
  record._userVipPass.GetCurrentWeekendEventData()._level = dice.Range(0, VipPassData::kLevelCount);

  // The game starts the edition itself in a record that has none.
  if (dice.Chance(30)) return;
  UserHolidayEvent& letters = record._userHolidayEvent;
  letters.eventId = UserHolidayEvent::kEdition;
  letters.startTick = kLetterSeasonStart.Ticks();
  letters.endTick = kLetterSeasonEnd.AddSeconds(-1).Ticks();
  letters.isInit = letters.IsPercent100 = true;
  constexpr int kCount = UserHolidayEvent::kLetterCount;
  // With all but one, they have been found so often that the next drop is the missing one, and the reward is near.
  const int owned = dice.Pick({0, dice.Range(0, kCount), dice.Range(0, kCount), kCount - 1});
  // Both lists need an entry for every letter before the loop indexes them.
  letters.ownText.assign(kCount, false);
  letters.getStringCount.assign(kCount, 0);
  // A letter drawn twice is skipped without being counted, so exactly `owned` different ones end
  // up marked. As `owned` is at most `kCount - 1`, an unmarked letter is left to draw and the loop
  // can end.
  for (int found = 0; found < owned;) {
    const int letter = dice.Range(0, kCount);
    if (letters.ownText[letter]) continue;
    letters.ownText[letter] = true;
    letters.getStringCount[letter] = owned == kCount - 1 ? 5 : 1;
    ++found;
  }
}

std::string RandomConfig(Dice& dice) {
  const Json platform = {{"FocusAdmobNewDelay", dice.Pick({1, 30})},
                         {"FullBannerCheckCount", dice.Range(0, 4)},
                         {"BalloonDelay", dice.Pick({3, 10, 90})},
                         {"FreePointTime", dice.Pick({1, 30})},
                         {"ResultGem", dice.Range(1, 4)}};
  // An explicit array, so that a run without mail still writes an empty list and not null.
  Json mails = Json::array();
  if (dice.Chance(50)) {
    // The mail's dates enclose every clock spelled out in `RandomStartingPoint`.
    mails.push_back({{"DtStart", "2020-01-01 00:00:00"},
                     {"DtEnd", "2030-01-01 00:00:00"},
                     {"MailBoxId", 1},
                     {"UserIds", Json::array({"All"})},
                     {"ItemIds", {0, 1, 2}},
                     {"ItemCnt", {1, 2, 3}}});
  }
  return WriteJson({{"AOS", platform}, {"MailBox", mails}});
}

}  // namespace

GameOptions RandomStartingPoint(Dice& dice) {
  using enum GameOptions::Start;
  // The "soon" clocks stand ten, two and five minutes before a midnight: those that begin 1 June,
  // 1 April and a Monday. A run can so cross the border while it plays.
  const DateTime letterSeason(2020, 4, 8, 12, 0, 0), lettersEndSoon(2020, 5, 31, 23, 50, 0);
  const DateTime lettersBeginSoon(2020, 3, 31, 23, 58, 0), weekEndsSoon(2025, 3, 16, 23, 55, 0);

  GameOptions options;
  options.start = dice.Chance(80) ? Title : dice.Pick({NewPlayer, FirstLaunch});
  // Most runs play in the letter season.
  options.now = dice.Pick({options.now, weekEndsSoon, lettersBeginSoon, letterSeason, letterSeason, letterSeason,
                           letterSeason, lettersEndSoon});
  options.language = static_cast<LANGUAGE>(dice.Range(0, kLanguageCount));
  // Nobody looks at the pictures that the game takes for sharing.
  options.window = {180, 320};
  options.config = RandomConfig(dice);
  // The chance is rolled here, as the capture is made, so calling the callback again gives the
  // same notch.
  options.settings = [notch = dice.Chance(25)](Settings& settings) { settings.notch = notch; };
  // Holds the dice by reference: they must outlive the options, and a second call would roll a
  // different record.
  options.record = [&dice](CPlayerData& record) {
    StockItems(record, dice);
    BuildVillage(record, dice);
    AdvanceEvents(record, dice);
  };
  return options;
}

}  // namespace km::soak
