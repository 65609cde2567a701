#include "core/record/owed_points.h"

#include <algorithm>

#include "base/log.h"
#include "core/game_manager.h"
#include "core/saturate.h"
#include "core/storage/secure_prefs.h"

namespace km {

OwedPoints& OwedToVillage() { return GameManager::Instance()->_owedPoints; }

void OwedPoints::Owe(int points) {
  if (points > 0) AddSaturating(_points, points);
}

void OwedPoints::Pay(int points) { _points = std::max(_points - std::max(points, 0), 0); }

void OwedPoints::Load() {
  // Reads as 0 when its check fails.
  _points = std::max(SecurePrefs::GetInt(kKey), 0);
  if (_points > 0 || !SecurePrefs::HasKey(kKey)) return;
  // The next save deletes the value, as Store does whenever nothing is owed.
  Log::Warning(
      "The points owed to the village ({}) are not a value that the game writes. They are kept as {}, and none "
      "are poured.",
      kKey, kRefusedKey);
  SecurePrefs::Copy(kKey, kRefusedKey);
}

void OwedPoints::Store() const {
  if (_points > 0) {
    SecurePrefs::SetInt(kKey, _points);
  } else if (SecurePrefs::HasKey(kKey)) {
    SecurePrefs::DeleteKey(kKey);
  }
}

}  // namespace km
