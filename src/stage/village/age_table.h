#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/pool/pool_name.h"
#include "core/sound/audio_clips.h"
#include "engine/math.h"

namespace km {

struct ExportAgeProperty;
struct PlayerState;

/// What a tile of the village is. The last two advertise the maker's other games.
enum class AGE_OBJECT_TYPE { COMMINGSOON, AGE, MARLQUAY, QUILLMERE };

/// One building slot of one tile. Positions are local to the tile's content.
struct AGE_INFO {
  int _id = 0;
  /// Numbers the building's name; `_buildIndex` numbers its sprite.
  int _index = 0;
  int _buildIndex = 0;
  int _requirePoint = 0;
  Vec3 _localPosition{0};
  /// Never empty. The marker stands on the first, and a god ray on each.
  std::vector<Vec3> _effectLocalPos;
  AGE_OBJECT_TYPE _comingSoon = AGE_OBJECT_TYPE::COMMINGSOON;
  bool _isAdsObj = false;
  int _depth = 0;
  std::vector<POOL_NAME> _particlePoolName;

  // Only a tile's first row has these.
  bool _isGround2 = false;
  Vec3 _ground2LocalPos{0};
  int _ground2Depth = 0;
  Vec3 _bannerObjectPos{0};
  Vec3 _nobannerObjectPos{0};
};

/// The slots of one tile, by building level.
using AgeRows = std::vector<AGE_INFO>;

inline constexpr int kLastBuildingLevel = kBuildingsPerAge - 1;

/// `serverPoints` replace the requirements of the table as far as they reach.
AgeRows ReadAgeRows(std::span<const ExportAgeProperty> rows, std::span<const int> serverPoints = {});

/// True for a tile that the player has left behind, and for the player's own once its last building is full.
bool IsAgeComplete(const PlayerState& player, const AgeRows& tile);

/// In the player's language.
const std::string& AgeTitle(int id);
Color BoardColorOf(AGE_KIND age);

/// The music of one age: tracks that play in turn.
struct TrackRange {
  int first = 0;
  int last = 0;

  bool Contains(int track) const { return track >= first && track <= last; }
  int After(int track) const { return track < last ? track + 1 : first; }
};
TrackRange TracksOf(AGE_KIND age);

}  // namespace km
