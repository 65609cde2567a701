/*
 * Closes the chosen gates on construction and reopens them at most once, through Open or the
 * destructor, doing nothing once the shell is gone.
 */
#include "core/gate_hold.h"

#include <utility>

#include "core/game_manager.h"

namespace km {

GateHold::GateHold(unsigned gates) : _shell(GameManager::Instance()), _gates(gates) { Set(false); }

void GateHold::Open() {
  if (std::exchange(_isHeld, false)) Set(true);
}

void GateHold::Set(bool open) const {
  GameManager* shell = _shell.Get();
  if (!shell) return;
  if (_gates & kClick) shell->SetCanClick(open);
  if (_gates & kEsc) shell->SetCanEsc(open);
}

}  // namespace km
