#include "core/record/owed_points.h"

#include <algorithm>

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
  // A value whose check fails reads as nothing owed, as a tampered record reads as a fresh one.
  _points = std::max(SecurePrefs::GetInt(kKey), 0);
}

void OwedPoints::Store() const {
  if (_points > 0) {
    SecurePrefs::SetInt(kKey, _points);
  } else if (SecurePrefs::HasKey(kKey)) {
    SecurePrefs::DeleteKey(kKey);
  }
}

}  // namespace km
