#pragma once

#include <vector>

#include "drive/soak/dice.h"
#include "drive/soak/journal.h"
#include "harness/game.h"

namespace km::soak {

/// The spring letters' window: from its first second to the second after its last.
inline const DateTime kLetterSeasonStart{2020, 4, 1}, kLetterSeasonEnd{2020, 6, 1};

/// What happens to the game from outside: the focus goes, the clock jumps, messages arrive, services and the disk fail.
/// A failure lasts across launches, until it is healed.
class Mishaps {
 public:
  Mishaps(Game& game, Dice& dice, Journal& journal) : _game(game), _dice(dice), _journal(journal) {}

  /// Lets one of them happen.
  void Strike();
  /// Every service and the disk work again.
  void Heal();
  /// Hands the standing failures to the platform, as is needed after each launch.
  void Apply() const;
  /// Ends the game with nothing more written.
  void Crash();
  /// Whether writing the preferences fails.
  void SetDiskFull(bool isFull);
  bool IsDiskFull() const { return _isDiskFull; }

 private:
  void LookAway();
  void JumpClock();
  std::vector<DateTime> EdgesOfTime() const;
  void MeetEdgeOfTime();
  void SendPush();
  void BreakService();
  void BreakHttp();

  Game& _game;
  Dice& _dice;
  Journal& _journal;
  Faults _faults;
  bool _isOffline = false;
  bool _isDiskFull = false;
};

}  // namespace km::soak
