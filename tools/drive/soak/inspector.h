#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/soak/journal.h"
#include "harness/game.h"

namespace km {
class StageManager;
}

namespace km::soak {

/// Looks at the running game: tells the journal what has been reached, and throws `HarnessError` for what must never
/// be.
class Inspector {
 public:
  Inspector(const Game& game, Journal& journal) : _game(game), _journal(journal) {}

  /// For every frame, once the record is loaded.
  void Watch();
  /// The dearer checks, of the whole board and the whole record.
  static void Examine();
  /// Before the first frame of a launch, which would drop a damaged one.
  static void ExamineStoredDeal();

  /// The lobby stands with nothing over it, and nothing is left of a deal or a pause.
  bool IsLobbyAtRest() const;
  /// The cards are dealt and may be played.
  static bool IsTableReady();
  std::string Situation() const;

 private:
  static constexpr int kBriefFrames = 25;

  /// Counts `what` whenever `value` has risen since the last frame.
  void CountRise(const char* what, int value);
  void CountScreens();
  /// For what may be so during a change of screens, but must not last more than `longest` frames.
  void ExpectBrief(const char* what, bool isSo, int longest = kBriefFrames);
  void ExpectScreensAgree(const StageManager& stage);
  /// The gates, the overlay and the no-pause flag are given back, and no second of an ad counts as play.
  void ExpectNothingHeld(const StageManager& stage);
  void ExpectFreePointsAgree(const StageManager& stage);

  /// A countdown of the lobby, read from its label.
  struct Countdown {
    enum Form { kFreePoints, kDoublePoints, kLetters, kCardEvent } form;
    const char* path;
    /// The fault of a label shown with no time on it.
    const char* blank;
    Ref<Node> node;
    std::string text;
    std::int64_t left = 0;   ///< in seconds, as the label reads
    std::int64_t clock = 0;  ///< the local time when it was drawn so, in ticks
    /// The time it counts to, when it is the player's.
    std::int64_t due = 0;
    /// Texts that are not compared with the one before: those since it was shown again or its time was set anew.
    int uncompared = 0;
  };

  /// The status that the screens on top set.
  void ExpectStatusAgrees(const StageManager& stage);
  void ExpectCountdownsRunDown();
  void ReadCountdown(Countdown& countdown, std::int64_t drawnAt);

  const Game& _game;
  Journal& _journal;
  std::vector<Countdown> _countdowns{
      {Countdown::kFreePoints, "BottomPanel/AdsPoint/Lock/Label", "the free points' lock shows no time"},
      {Countdown::kDoublePoints, "TopInfoPanel/DoubleTime/Label", "the double points show no time"},
      {Countdown::kLetters, "VillagePanel/Object/SpringEvent/Label", "the letters' badge shows no time"},
      {Countdown::kCardEvent, "VillagePanel/Object/Event/Back/Front/Label", "the card event's badge shows no time"}};

  Ref<Node> _freePointsLock;
  std::map<const char*, int> _lastValues, _framesSo;
  std::string _lastPopup, _lastSheet;
  int _lastPopupCount = 0;
  std::int64_t _lastClock = 0;
  float _lastDealTime = 0;
  int _dealSecondsUnderAd = 0;
  bool _wasAdShown = false, _wasNoPause = false;
};

}  // namespace km::soak
