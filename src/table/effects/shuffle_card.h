#pragma once

#include "core/pool/c_object.h"

namespace km {

class UISprite;

/// A card back that flies in a shuffled card's stead.
class CShuffleCard : public CObject {
 public:
  /// Flies from `start` to `end`; with `isTopOnly` it swings out from `end` first.
  void SetShuffleCard(Vec3 start, Vec3 end, const std::string& backSprName, std::function<void(bool)> action, int depth,
                      bool isTopOnly) override;
  void ObjectOn() override;
  void ObjectOff() override;

 private:
  Routine StartMove();
  Routine FlyProc(Vec3 from, Vec3 to, float rate);

  Vec3 _start{0}, _end{0};
  std::function<void(bool)> _action;
  bool _istopOnly = false;
};

}  // namespace km
