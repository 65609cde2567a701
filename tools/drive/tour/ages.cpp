// The lobby of every age, with all of its buildings standing.

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "drive/tour.h"

namespace km {
namespace {

void Walk(Tour& tour) {
  constexpr int kLastAge = static_cast<int>(AGE_KIND::RUSSIA);
  GameOptions options = tour.Options();
  // Begun, so that the walk starts from the first age.
  options.record = [](CPlayerData& record) {
    record._ageKind = AGE_KIND::RUSSIA;
    record._ageLevel = 0;
  };
  Game game(options);

  const std::vector<ExportAgeProperty> lastBuildings = DataManager::Instance()->GetAge(kLastAge);
  PlayerRecord().SetAgeLevel(lastBuildings.back().buildindex);
  PlayerRecord().SetAgeLevelAddedPoint(lastBuildings.back().point);

  for (int age = 0; age <= kLastAge; ++age) {
    if (age > 0) game.Tap("VillagePanel/Object/Right");
    game.Wait(2);
    tour.Shoot(game, fmt::format("age-{:02}", age));
  }
}

const Tour::Leg kLeg("ages", Walk);

}  // namespace
}  // namespace km
