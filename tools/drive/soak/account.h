#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/log.h"
#include "drive/soak/journal.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace km {
class Game;
class Node;
struct GameSaveData;
struct PlayerState;
struct VipPassData;
}  // namespace km

namespace km::soak {

/// Keeps its own account of what the player has earned, from what it sees happen in the frames: a deal won and what it
/// pays, a booster spent and the board it bought, a streak keeper spent on leaving, the missions that a win moves, the
/// gem pass, the letters of the spring event and the pair game. Every frame each good may change only for what earns or
/// spends it, and after each end, before the next launch runs a frame, the stored record must hold each of them exactly
/// once, or, where the end came in a frame that cannot tell, neither of its halves. A difference throws `HarnessError`.
class Account {
 public:
  Account(const Game& game, Journal& journal);

  /// For every frame: it looks at the end of each, which may be the last before an end.
  void Watch();
  /// Between a launch and its first frame.
  void Audit();
  /// The record has been replaced, and what it holds counts from now on.
  void AcceptCloudRecord() { _isBlind = true; }

 private:
  /// Undos, shuffles and magics spent.
  using Boosters = std::array<int, 3>;
  enum Booster { kUndo, kShuffle, kMagic };
  /// Where a board stands in its deal: shuffles, moves and undo records. Undo and shuffle never come back to one.
  using BoardKey = std::tuple<int, int, int>;

  /// The current week of the gem pass.
  struct PassWeek {
    int slot = 0;
    std::int64_t start = 0;
    int gems = 0;  ///< since the week began, those spent on levels included
    int level = 0;
    std::uint32_t claims = 0;  ///< free rewards in the low half, VIP rewards in the high half
    bool hasVip = false;
    bool isAnnounced = false;

    bool operator==(const PassWeek&) const = default;
  };
  struct Letters {
    int owed = -1;
    std::array<int, 24> found{};  ///< how often each letter has been found
    bool isRewarded = false;
    /// The last deal was left through the pause, which is no miss toward the next letter.
    bool isDealLeft = false;

    bool operator==(const Letters&) const = default;
  };
  struct Pairs {
    int stage = 0, hearts = 0, continues = 0;

    bool operator==(const Pairs&) const = default;
  };

  /// What the account reads of the record, live or stored.
  struct Holding {
    std::int64_t points = 0;  ///< in the village and owed
    int streak = 0;
    int bestScore = 0;
    Boosters boosters{};
    int keepers = 0;
    std::array<int, 4> missions{};  ///< points, wins, fast wins, wins in a row
    int hints = 0, tickets = 0, vipBought = 0;
    int age = 0, selectedAge = 0;
    PassWeek pass;
    Letters letters;
    Pairs pairs;

    bool operator==(const Holding&) const = default;
  };

  struct Win {
    std::int64_t frame = 0;
    int total = 0;
    bool pours = false;
    std::int64_t pointsBefore = 0;
    float seconds = 0;
    /// A no-ads owner's doubling is free, and part of the win.
    bool isDoubledFree = false;
    bool isBooked = false, isShown = false, isDoubled = false;
  };

  /// One go at a deal, from its deal or its restore.
  struct Attempt {
    std::uint64_t deal = 0;
    std::int64_t frame = 0;
    Boosters spent{};
    std::map<BoardKey, Boosters> spentAt;
    std::optional<BoardKey> key;
    std::optional<Win> win;
    std::optional<std::int64_t> keeperFrame;
    /// Shuffles and undos that the board shows done since the deal began.
    int shuffled = 0, undone = 0;
    bool isLive = false;
  };

  Routine FrameEndProc();
  void Look();
  Holding Read(const PlayerState& record, int owed) const;
  std::int64_t VillagePoints(const PlayerState& record) const;
  void ReadAgeTable();
  void WatchAttempt(const Holding& now);
  void WatchWin(const Holding& now);
  static std::int64_t Earned(const Win& win);
  void BookWin(Win& win, const Holding& now);
  void WatchDoubling(Win& win, const Holding& now);
  void CountWinInMissions(const Win& win, const PlayerState& record);
  void WatchMissions(const PlayerState& record);
  void RebaseMissions(const PlayerState& record, int owed);

  void AuditPoints(const Holding& stored, const PlayerState& record, bool isDealBack);
  void AuditBoosters(const Holding& stored, const GameSaveData* deal);
  void AuditKeeper(const Holding& stored, bool isDealBack);
  void AuditMissions(const Holding& stored);
  void Fail(const std::string& what) const;

  // The goods beyond points, in account_goods.cpp.
  void ReadGoods(const PlayerState& record, Holding& holding) const;
  void ReadPassTable();
  int PassGems(const PassWeek& week) const;
  void WatchGoods(const Holding& now, bool isFirst);
  void WatchCharges(const Holding& now);
  void WatchPass(const Holding& now, bool isFirst);
  void WatchLetters(const Holding& now);
  void WatchPairs(const Holding& now);
  void WatchVillage(const Holding& now);
  void WatchReports();
  void AuditGoods(const Holding& stored);

  const Game& _game;
  Journal& _journal;
  Ref<Node> _watcher;
  /// Points needed by each building of each age, by age.
  std::vector<std::vector<int>> _ageRows;
  std::optional<Holding> _last;
  bool _isFirstWatch = true;
  /// Since the last launch.
  bool _hasLooked = false;
  Attempt _attempt;
  bool _wasInGame = false, _wasDoublingOffered = false;
  /// Taken from the record at the last audit and kept by the account since.
  std::array<int, 4> _missions{};
  std::int64_t _missionPeriod = 0;
  std::uint32_t _missionFlags = 0;
  bool _isMissionFresh = true;
  /// In the frame being looked at.
  bool _isMissionRebased = false;
  /// Of the point, win, fast-win and streak missions.
  std::array<int, 4> _targets{};
  /// Points earned since the point mission was last counted from the record: it can never count more.
  std::int64_t _pointsForMission = 0;
  int _pointMissionBase = 0;
  /// The frames of the wins that the missions have counted since the last audit.
  std::vector<std::int64_t> _winsCounted;
  int _bestShown = 0;
  std::int64_t _bestShownFrame = 0;
  /// Points that a transfer has dropped past an age's last building, which its save may not have stored yet.
  std::int64_t _unsavedDrops = 0;
  /// When a save has failed, or the record was replaced, the next launch may find an older record.
  std::atomic<bool> _isBlind = true;
  Log::Subscription _log;

  /// Gems needed to reach each pass level, by level.
  std::vector<int> _passNeeds;
  /// The frame that booked a win, while it is looked at.
  bool _isWinBookedNow = false;
  std::int64_t _passWeekFrame = 0;
  int _framesStill = 0;
  /// The latest local time of the frames since the last one looked at, in ticks.
  std::int64_t _latestClock = 0;
  std::vector<std::int64_t> _announcedWeeks;
  std::int64_t _letterDropFrame = 0, _letterClaimFrame = 0, _pairWinFrame = 0;
  /// How much of the analytics events the account has read.
  std::uintmax_t _reportsRead = 0;
  bool _isLetterClaimed = false, _isPairWon = false, _wasPairBoard = false, _isAgeShownChecked = false;
};

}  // namespace km::soak
