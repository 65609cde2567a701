#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "harness/game.h"

namespace km {

/// A walk through the game that pictures every screen and popup, each reached by playing, and reads every label on the
/// way.
class Tour {
 public:
  /// One part of the walk. A constant of this type in a source of the tour enters it.
  struct Leg {
    Leg(const char* legName, void (*legWalk)(Tour&));

    const char* name;
    void (*walk)(Tour&);
  };

  std::filesystem::path folder;
  LANGUAGE language = LANGUAGE::ENG;
  /// Of the pictures; one pixel a unit unless given.
  glm::ivec2 size{0};

  /// Walks the legs whose name contains `only`. Gives what is wrong with the labels that it saw.
  std::vector<std::string> Run(std::string_view only);

  /// What a leg starts its `Game` from.
  GameOptions Options() const;
  /// Writes "<name>.png".
  void Shoot(Game& game, std::string_view name);

 private:
  std::vector<std::string> _faults;
};

}  // namespace km
