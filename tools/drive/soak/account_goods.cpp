// The account of the goods beyond points: the items that pay for a booster, a hint, a ticket or a keeper, the gem pass,
// the spring letters and the pair game. What each of them may become in a frame is told here, once.

#include <fmt/format.h>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "base/clock.h"
#include "base/json.h"
#include "base/parse.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/ui_popup_base.h"
#include "drive/soak/account.h"
#include "engine/scene/scenes.h"
#include "events/event_card_manager.h"
#include "events/pairs/event_progress.h"
#include "events/spring/ui_popup_lucky_bag.h"
#include "events/ui_popup_holiday_event.h"
#include "harness/game.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"

namespace km::soak {
namespace {

// The free reward of level n sits at bit n - 1 and the VIP reward at bit n + 15. Neither track may
// grow past 16 rewards: a seventeenth free claim would read as the first VIP one, and a
// seventeenth VIP claim would shift out of the 32-bit mask.
constexpr int kClaimBitsPerTrack = 16;
// How much the hints and each of the three boosters must rise in the single frame that gives the
// reward.
constexpr int kLetterReward = 25;
// Looks in a row for which the board must be free before spent items are compared with what it
// shows. It has to outlast the frame by which an undo's payment trails its cards.
constexpr int kStillFrames = 3;
// Ticks are 100 nanoseconds, so this is 6,048,000,000,000. The LL on the first factor keeps the
// whole product in 64 bits, as it would overflow an int.
constexpr std::int64_t kWeekTicks = 7LL * 24 * 3600 * 10'000'000;
constexpr const char* kLetterBoard = "ui_popup_holidayevent";

std::string When(std::int64_t ticks) { return DateTime(ticks).ToString(); }

// The record keeps two weeks, and any index but 1 means the first. The reference points into the
// record passed in, so it must not outlive it.
const VipPassData& CurrentWeek(const UserVipPassEvent& pass) {
  return pass.currentDataIndex == 1 ? pass.secondData : pass.firstData;
}

// Free claims of levels 1 and 3 with the VIP claim of level 2 set bits 0, 2 and 17, which gives
// 0x20005.
std::uint32_t Claims(const VipPassData& week) {
  std::uint32_t claims = 0;
  for (size_t index = 0; index < week.isNormalRewardList.size(); ++index) {
    if (week.isNormalRewardList[index]) claims |= 1u << index;
  }
  for (size_t index = 0; index < week.isVipRewardList.size(); ++index) {
    if (week.isVipRewardList[index]) claims |= 1u << (index + kClaimBitsPerTrack);
  }
  return claims;
}

/// The booster counts that the letter reward and the chapter rewards raise alike.
std::array<int, 4> EveryBooster(const auto& holding) {
  // Hints, undos, shuffles, magics: the order in which a failure prints them.
  return {holding.hints, holding.boosters[0], holding.boosters[1], holding.boosters[2]};
}

}  // namespace

// Fills the goods part of a holding, for the live record and the stored one alike. The owed letter
// and the pair game's continues do not come from the record passed in but from where the game
// keeps them, so they are as they stand at the moment of the call.
void Account::ReadGoods(const PlayerState& record, Holding& holding) const {
  holding.hints = record._hintItemCount;
  holding.tickets = record._rewardVideoSkipCount;
  holding.vipBought = record._userVipPass.vipPurchaseCount;
  holding.age = ToInt(record._ageKind);
  holding.selectedAge = ToInt(record._selectedAgeKind);

  const VipPassData& week = CurrentWeek(record._userVipPass);
  holding.pass = {.slot = record._userVipPass.currentDataIndex,
                  .start = week.startTicks,
                  .gems = week._gem,
                  .level = week._level,
                  .claims = Claims(week),
                  .hasVip = week._hasVipPass,
                  .isAnnounced = week._isFirstNotiComplete};

  const UserHolidayEvent& letters = record._userHolidayEvent;
  // No owed letter becomes kNoLetter, the value that WatchLetters compares with.
  holding.letters.owed = UIPopupLuckyBag::OwedLetter().value_or(UserHolidayEvent::kNoLetter);
  // Stops at the shorter of the two lists, so a record with fewer counts leaves the remaining
  // letters at zero.
  for (size_t letter = 0; letter < holding.letters.found.size() && letter < letters.getStringCount.size(); ++letter) {
    holding.letters.found[letter] = letters.getStringCount[letter];
  }
  holding.letters.isRewarded = letters.isGetReward;

  holding.pairs = {.stage = record._eventInfo.i32StageID,
                   .hearts = record._eventInfo.i32CPoint,
                   .continues = SecurePrefs::GetInt(kEventContinuesKey)};
}

void Account::ReadPassTable() {
  // Levels 0 and 1 keep a need of zero, since a week starts at level 1. The two extra places make
  // the index kLevelCount + 1 valid.
  _passNeeds.assign(VipPassData::kLevelCount + 2, 0);
  for (int level = 2; level <= VipPassData::kLevelCount + 1; ++level) {
    _passNeeds[level] = DataManager::Instance()->RequireLevelupGem(level);
  }
}

/// Those that raised the levels included, so that a level-up keeps the sum.
int Account::PassGems(const PassWeek& week) const {
  // The clamp keeps the range inside the table, and level 1 gives an empty range. ReadPassTable
  // must have run before, or the iterators would point past an empty vector.
  const int level = std::clamp(week.level, 1, VipPassData::kLevelCount);
  // If levels 2 and 3 need 10 and 15 gems, level 2 with 12 gems counts 22. A win of 5 that raises
  // the level leaves 2 gems, and 10 + 15 + 2 is 27, exactly 5 more.
  return std::accumulate(_passNeeds.begin() + 2, _passNeeds.begin() + level + 1, week.gems);
}

// The checks compare with the last holding, so it must be set before the call, on the first look
// too.
void Account::WatchGoods(const Holding& now, bool isFirst) {
  // A load replaces the record, and with it every good.
  if (UIPopupBase::GetPopupTagName("ui_popup_datasync") || UIPopupBase::GetPopupTagName("ui_popup_cheat")) {
    // The replaced record may not have announced its week yet, and a stage won before the load
    // says nothing about the hearts after it.
    _announcedWeeks.clear();
    _isPairWon = false;
    return;
  }
  // Runs on the first look as well, because a week may turn over during the load. There it checks
  // the turnover and leaves gems, claims and the VIP pass alone.
  WatchPass(now, isFirst);
  WatchVillage(now);
  WatchReports();
  // The load starts an edition and mends what no play makes.
  if (isFirst) return;
  WatchCharges(now);
  WatchLetters(now);
  WatchPairs(now);
}

void Account::WatchCharges(const Holding& now) {
  // Last minus now, so spending is positive and a gain is negative and passes. Undos going from 5
  // to 4 give 1, which is fine; 5 to 3 gives 2 and fails; 5 to 30 gives -25.
  const std::pair<const char*, int> taken[] = {
      {"hint", _last->hints - now.hints},
      {"undo", _last->boosters[kUndo] - now.boosters[kUndo]},
      {"shuffle", _last->boosters[kShuffle] - now.boosters[kShuffle]},
      {"magic", _last->boosters[kMagic] - now.boosters[kMagic]},
      {"keeper", _last->keepers - now.keepers},
      {"ticket", _last->tickets - now.tickets},
  };
  for (const auto& [item, count] : taken) {
    if (count > 1)
      Fail(fmt::format("{} items: {} taken at once at frame {}, where one buys anything", item, count, _journal.frame));
  }
  // Once the board is still, each shuffle and undo that it shows has cost one item, and no item bought nothing. An undo
  // pays in the frame after its cards have landed.
  const CardManager& table = *CardManager::Instance();
  // One look with cards in motion, or without a live attempt, starts the count again.
  _framesStill = _attempt.isLive && table.IsFree() ? _framesStill + 1 : 0;
  if (_framesStill < kStillFrames) return;
  // Magics are missing here because an attempt keeps no tally of magics done, so there is nothing
  // to compare their spending with.
  const std::tuple<const char*, int, int> bought[] = {
      {"shuffle", _attempt.spent[kShuffle], _attempt.shuffled},
      {"undo", _attempt.spent[kUndo], _attempt.undone},
  };
  for (const auto& [item, spent, done] : bought) {
    if (spent == done) continue;
    Fail(fmt::format("{} items: {} spent in the deal begun at frame {}, but the board shows {} {}s done", item, spent,
                     _attempt.frame, done, item));
  }
}

void Account::WatchPass(const Holding& now, bool isFirst) {
  const PassWeek& was = _last->pass;
  const PassWeek& is = now.pass;
  // What the week would be now if nothing had been earned or claimed. Every check below compares
  // with it rather than with the last week, so that they also work in the frame of a turnover.
  PassWeek base = was;
  if (is.slot != was.slot || is.start != was.start) {
    // The turnover may have come in a frame before the stage, under another clock.
    const std::int64_t moment = std::exchange(_latestClock, Clock::LocalNow().Ticks());
    // The new start must lie at least a full week after the old one and not beyond the latest
    // clock seen. From a week starting on day 0, with the clock at day 15, starts on day 7 or 14
    // pass, while day 3 and day 21 fail. Skipped weeks are thus accepted.
    const bool isLater = is.start >= was.start + kWeekTicks && is.start <= moment;
    // A record that has never held a week may start any.
    if (was.start != 0 && !isLater) {
      Fail(
          fmt::format("gem pass: by frame {}, with the clock at {} at the latest, the week of {} turned over into the "
                      "week of {}, which is not a later week that has begun",
                      _journal.frame, When(moment), When(was.start), When(is.start)));
    }
    _journal.Reach("account", "pass weeks");
    _passWeekFrame = _journal.frame;
    // A new week begins at level 1 with no gems, claims, VIP pass or announcement. A win booked in
    // the same frame is then measured from zero, and a VIP pass carried over from the old week
    // fails as one without a purchase.
    base = {.slot = is.slot, .start = is.start, .level = 1};
  }
  // Set before the return below, so that the next look has a time to judge a turnover by even
  // after the first one.
  _latestClock = Clock::LocalNow().Ticks();
  if (isFirst) return;

  // The booking of the win must come before this in the frame, or its gems would look like gems
  // from nowhere.
  const int won = _isWinBookedNow ? RemoteConfig()._resultGem : 0;
  // Compares sums with the level costs added back, so a win that also raises the level needs no
  // case of its own.
  if (PassGems(is) - PassGems(base) != won) {
    Fail(fmt::format("gem pass: {} at frame {}, but the pass went from level {} with {} gems to level {} with {}{}",
                     won > 0 ? fmt::format("the win brings {} gems, as configured,", won) : "no win brings gems",
                     _journal.frame, base.level, base.gems, is.level, is.gems,
                     base.start == was.start ? "" : " in the week that began in it"));
  }
  // The sum alone would accept gems turned into a level without a win. If level 2 needs 10, level
  // 1 with 12 gems and level 2 with 2 both count 12. One win may raise the level by one at most.
  if (is.level != base.level && !(won > 0 && is.level == base.level + 1)) {
    Fail(fmt::format("gem pass: the level went from {} to {} at frame {}", base.level, is.level, _journal.frame));
  }
  // Going from 0b011 to 0b101 gives lost 0b010 and taken 0b100.
  const std::uint32_t lost = base.claims & ~is.claims, taken = is.claims & ~base.claims;
  if (lost != 0) Fail(fmt::format("gem pass: claims {:#x} were undone at frame {}", lost, _journal.frame));
  for (int bit = 0; bit < 2 * kClaimBitsPerTrack; ++bit) {
    if (!(taken >> bit & 1)) continue;
    const bool isVip = bit >= kClaimBitsPerTrack;
    // Bit 18 is the VIP reward of level 3, and bit 2 the free reward of the same level.
    const int level = bit % kClaimBitsPerTrack + 1;
    // Measured against the level after this frame's changes, so a level reached in this frame may
    // be claimed in it.
    if (level > is.level || (isVip && !is.hasVip)) {
      Fail(fmt::format("gem pass: the {} reward of level {} was claimed at frame {} at level {}{}",
                       isVip ? "VIP" : "free", level, _journal.frame, is.level,
                       is.hasVip ? "" : " without the VIP pass"));
    }
    _journal.Reach("account", "pass claims");
  }
  const bool isBought = now.vipBought > _last->vipBought;
  // Within a week the pass may go on with a purchase, but not off again.
  if (is.hasVip != base.hasVip && !(is.hasVip && isBought)) {
    Fail(fmt::format("gem pass: the VIP pass went {} at frame {} with no purchase", is.hasVip ? "on" : "off",
                     _journal.frame));
  }
  // The other direction: a purchase counted must have reached the week that is current now, not
  // the other slot.
  if (isBought && !is.hasVip) {
    Fail(fmt::format("gem pass: a VIP pass was granted at frame {}, but the week of {} has none", _journal.frame,
                     When(is.start)));
  }
  // Weeks are remembered by their start, apart from the record, so a flag that was lost and then
  // set again is noticed as a second announcement.
  if (is.isAnnounced && !base.isAnnounced) {
    if (std::ranges::count(_announcedWeeks, is.start) > 0) {
      Fail(fmt::format("gem pass: the week of {} is announced again at frame {}", When(is.start), _journal.frame));
    }
    _announcedWeeks.push_back(is.start);
  }
}

void Account::WatchLetters(const Holding& now) {
  const Letters& was = _last->letters;
  const Letters& is = now.letters;
  constexpr int kNone = UserHolidayEvent::kNoLetter;
  // A letter goes from none owed to owed, and from owed to found with the debt cleared. A new one
  // may be owed only from the first of these states.
  if (is.owed != was.owed && is.owed != kNone) {
    if (was.owed != kNone) {
      Fail(fmt::format("letters: letter {}, owed since frame {}, became letter {} at frame {}", was.owed,
                       _letterDropFrame, is.owed, _journal.frame));
    }
    const CardManager& table = *CardManager::Instance();
    if (!table._isInGame || !StageManager::Instance()->_canGameSave) {
      Fail(fmt::format("letters: letter {} dropped at frame {}, with no deal in play", is.owed, _journal.frame));
    }
    _letterDropFrame = _journal.frame;
    _journal.Reach("account", "letters dropped");
  }
  for (int letter = 0; letter < std::ssize(is.found); ++letter) {
    const int rise = is.found[letter] - was.found[letter];
    if (rise == 0) continue;
    // With letter 5 owed, its count may go from 2 to 3. A rise of two, or of any other letter,
    // fails.
    if (rise != 1 || letter != was.owed) {
      Fail(fmt::format("letters: letter {} was found {} times at frame {}, but {}", letter, rise, _journal.frame,
                       was.owed == kNone ? "none was owed" : fmt::format("letter {} was owed", was.owed)));
    }
    // The find must clear the debt in the same frame, as a letter still owed could be found a
    // second time.
    if (is.owed != kNone) {
      Fail(fmt::format("letters: letter {}, dropped at frame {}, was found at frame {} and is still owed", letter,
                       _letterDropFrame, _journal.frame));
    }
    _journal.Reach("account", "letters found");
  }
  // The reverse of the check above: a debt may not vanish unless the count of its letter has
  // moved.
  if (was.owed != kNone && is.owed == kNone && is.found[was.owed] == was.found[was.owed]) {
    Fail(fmt::format("letters: letter {}, owed since frame {}, was dropped at frame {} without being found", was.owed,
                     _letterDropFrame, _journal.frame));
  }

  const auto* board = UIPopupBase::GetPopupTagName(kLetterBoard);
  // The claim may give the reward in its own frame, before the board has closed.
  if (board && board->IsClosed() && board->popupParam.param == UIPopupHolidayEvent::kClaimed && !_isLetterClaimed &&
      !is.isRewarded) {
    // Stays set until the reward is seen or an audit has passed, so a claim is still followed
    // after its board is gone.
    _isLetterClaimed = true;
    _letterClaimFrame = _journal.frame;
  }
  // Flag and boosters must move in one frame: with all letters found, hints at 3 must become 28,
  // and so on for the other three. A flag going back to false fails too.
  if (is.isRewarded != was.isRewarded) {
    const auto before = EveryBooster(*_last), after = EveryBooster(now);
    const bool isComplete = std::ranges::all_of(is.found, [](int count) { return count > 0; });
    if (!is.isRewarded || !isComplete ||
        !std::ranges::equal(after, before, [](int a, int b) { return a - b == kLetterReward; })) {
      Fail(fmt::format("letters: the reward went {} at frame {}, with {} letters found and the boosters {} → {}",
                       is.isRewarded ? "given" : "back", _journal.frame,
                       std::ranges::count_if(is.found, [](int count) { return count > 0; }), fmt::join(before, "/"),
                       fmt::join(after, "/")));
    }
    _isLetterClaimed = false;
    _journal.Reach("account", "letter rewards");
  } else if (_isLetterClaimed && !board) {
    // A null board means that it has gone. While it can still be found, even closed, the reward
    // may yet come.
    Fail(fmt::format("letters: the reward was claimed at frame {}, and the board has closed without giving it",
                     _letterClaimFrame));
  }
}

void Account::WatchPairs(const Holding& now) {
  const Pairs& was = _last->pairs;
  const Pairs& is = now.pairs;
  // Remembered until the next board begins, since that is where the refilled hearts are checked.
  if (is.stage == was.stage + 1) {
    _isPairWon = true;
    _pairWinFrame = _journal.frame;
  }
  const EventCardManager* game = EventCardManager::Existing();
  const bool isBoard = game && game->_isEventGameStart;
  // The exchange runs only while a board is up, so the body is entered once for each board, at its
  // first look. The assignment after the block arms it again when the board is gone.
  if (isBoard && !std::exchange(_wasPairBoard, true)) {
    if (is.hearts <= 0) {
      Fail(fmt::format("pair game: the board of stage {} begins at frame {} without hearts", is.stage, _journal.frame));
    }
    if (_isPairWon && is.hearts < CEventStageInfo::kMaxHearts) {
      Fail(fmt::format("pair game: stage {} was won at frame {}, but the next board begins with {} hearts",
                       is.stage - 1, _pairWinFrame, is.hearts));
    }
    _isPairWon = false;
  }
  _wasPairBoard = isBoard;

  // A continue buys exactly one heart in the same frame: continues 3 to 2 with hearts 0 to 1 pass,
  // while 3 to 1, or hearts 0 to 2, fail.
  const bool isContinue = is.continues == was.continues - 1;
  if (is.continues < was.continues && !(isContinue && is.hearts == was.hearts + 1)) {
    Fail(fmt::format("pair game: {} continues spent at frame {}, and the hearts went from {} to {}",
                     was.continues - is.continues, _journal.frame, was.hearts, is.hearts));
  }
  // A rise that reaches the maximum counts as a refill and needs no continue. One that stops short
  // of it does.
  if (is.hearts > was.hearts && is.hearts < CEventStageInfo::kMaxHearts && !isContinue) {
    Fail(fmt::format("pair game: the hearts rose from {} to {} at frame {} with no continue spent", was.hearts,
                     is.hearts, _journal.frame));
  }
  // A chapter's reward kept is offered with, or before, the notice of the event's end.
  const Node* end = Scenes::Find("EventLobby/EventEnd");
  if (end && end->IsActive() && ChapterReward::Pending()) {
    Fail(fmt::format("pair game: the event's end is shown at frame {}, while the reward of chapter {} is still owed",
                     _journal.frame, ChapterReward::Pending()->chapter));
  }
}

/// Looked at in the frame that lays the village out, before a drag of the player's can take it to another age.
void Account::WatchVillage(const Holding& now) {
  // An age count of zero means that the village is not laid out yet, so the check waits for a
  // later frame.
  if (_isAgeShownChecked || UIVillage::Instance()->ageCount == 0) return;
  _isAgeShownChecked = true;
  // Ages count from zero here and from one in the messages. Once the last age is finished, any age
  // may be the one shown.
  const bool isEveryAgeDone = now.age == kAgeCount - 1 && UIVillage::Instance()->IsClearAge(now.age);
  if (now.selectedAge != now.age && !isEveryAgeDone) {
    Fail(fmt::format("village: the launch before frame {} shows age {}, but the player's own age is {}", _journal.frame,
                     now.selectedAge + 1, now.age + 1));
  }
}

/// An age is reported finished only once the record stored holds it finished, so that no end reports it again.
void Account::WatchReports() {
  const std::filesystem::path path = _game.Folder() / "analytics.jsonl";
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // An error, such as a file not there yet, is left for a later frame, and an unchanged size saves
  // opening the file.
  if (error || size == _reportsRead) return;
  // A file shorter than what was read has been started anew, so it is read from its beginning.
  if (size < _reportsRead) _reportsRead = 0;
  // Binary keeps the characters read equal to bytes in the file, on which the offset depends.
  std::ifstream file(path, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(_reportsRead));
  std::string line;
  while (std::getline(file, line)) {
    // A line still being written is read whole the next time.
    if (file.eof()) break;
    // The one added is the newline that getline drops: a line of 40 characters moves the offset by
    // 41.
    _reportsRead += line.size() + 1;
    const std::optional<Json> report = TryParseJson(line);
    const std::string event = report ? MemberOr<std::string>(*report, "event") : "";
    constexpr std::string_view kAgeFinished = "age_complete_";
    // While the account is blind the stored record may be an older one, so the report is passed
    // over. The offset has already moved, so it is not checked later either.
    if (!event.starts_with(kAgeFinished) || _isBlind) continue;
    // A suffix that is no number becomes -1 and is skipped by the range check.
    const int age = TryParseInt(event.substr(kAgeFinished.size())).value_or(-1);
    if (age < 0 || age >= std::ssize(_ageRows)) continue;
    // Village points add up over the ages, so all earlier ones count too. If ages 0 and 1 need 100
    // and 150, a report of age 1 asks for 250.
    std::int64_t needed = 0;
    for (int earlier = 0; earlier <= age; ++earlier) {
      needed += std::accumulate(_ageRows[earlier].begin(), _ageRows[earlier].end(), std::int64_t{0});
    }
    const std::int64_t stored = VillagePoints(_game.StoredRecord());
    if (stored < needed) {
      Fail(
          fmt::format("village: age {} is reported finished at frame {}, but the stored village holds {} of the {} "
                      "points that finish it",
                      age + 1, _journal.frame, stored, needed));
    }
    _journal.Reach("account", "ages reported");
  }
}

void Account::AuditGoods(const Holding& stored) {
  // The inner `stored` hides the parameter of the same name and is the one good being compared.
  const auto differs = [this](const char* good, const auto& kept, const auto& stored, const std::string& what) {
    if (kept == stored) return;
    Fail(fmt::format("{}: the stored record does not hold what the last frame held{}", good, what));
  };
  const auto passOf = [](const PassWeek& week) {
    return fmt::format("the week of {} in slot {} at level {} with {} gems, claims {:#x}, {}VIP pass, {}announced",
                       When(week.start), week.slot, week.level, week.gems, week.claims, week.hasVip ? "" : "no ",
                       week.isAnnounced ? "" : "not ");
  };
  // Compares whole structs through their defaulted equality, so a field added to one is audited
  // without a change here, though the message must be extended by hand.
  differs("gem pass", _last->pass, stored.pass,
          fmt::format(": {}; stored {}", passOf(_last->pass), passOf(stored.pass)));
  differs("letters", _last->letters, stored.letters,
          fmt::format(" (letter {} owed, stored {}; the last drop at frame {})", _last->letters.owed,
                      stored.letters.owed, _letterDropFrame));
  // The comparison above passes when the last frame and the record both lack the reward, so a
  // claim cut off before it was given needs its own check.
  if (_isLetterClaimed && !stored.letters.isRewarded) {
    Fail(fmt::format("letters: the reward was claimed at frame {}, but the stored record has not given it",
                     _letterClaimFrame));
  }
  differs("pair game", _last->pairs, stored.pairs,
          fmt::format(" (stage {}, {} hearts, {} continues; stored stage {}, {} hearts, {} continues)",
                      _last->pairs.stage, _last->pairs.hearts, _last->pairs.continues, stored.pairs.stage,
                      stored.pairs.hearts, stored.pairs.continues));
  // The claim is settled by now, and must not carry over into the frames of the next launch.
  _isLetterClaimed = false;
}

}  // namespace km::soak
