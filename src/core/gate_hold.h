#pragma once

#include "engine/ref.h"

namespace km {

class GameManager;

/// Keeps input gates of the shell closed while it holds them. A routine that closes a gate keeps one in its frame, so
/// that a routine cut short (stopped, or ended with its owner) gives the gate back as its own end would. A routine
/// stopped from outside loses its frame before the stop returns, so a routine started next may close the gate again.
class GateHold {
 public:
  enum Gate : unsigned { kClick = 1, kEsc = 2, kInput = kClick | kEsc };

  /// Closes the gates.
  explicit GateHold(unsigned gates);
  ~GateHold() { Open(); }
  GateHold(const GateHold&) = delete;
  GateHold& operator=(const GateHold&) = delete;

  /// Gives the gates back ahead of the hold's end; once.
  void Open();

 private:
  void Set(bool open) const;

  /// Gone when the application ends before the routine.
  Ref<GameManager> _shell;
  unsigned _gates;
  bool _isHeld = true;
};

}  // namespace km
