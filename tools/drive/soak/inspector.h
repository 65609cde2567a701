#pragma once

#include <map>
#include <string>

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
  /// Counts `what` whenever `value` has risen since the last frame.
  void CountRise(const char* what, int value);
  void CountScreens();
  /// For what may be so during a change of screens, but must not last.
  void ExpectBrief(const char* what, bool isSo);
  void ExpectScreensAgree(const StageManager& stage);

  const Game& _game;
  Journal& _journal;
  std::map<const char*, int> _lastValues, _framesSo;
  std::string _lastPopup, _lastSheet;
  int _lastPopupCount = 0;
};

}  // namespace km::soak
