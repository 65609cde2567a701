#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace km {

/// A screen that stands for another application: while it is open the game has no focus, no touches and no back key.
/// Its buttons can `click` Sheet.Accept and Sheet.Dismiss.
class Sheet : public Component {
 public:
  /// Called once, when the sheet closes.
  std::function<void(bool accepted)> onAnswer;
  /// The answer that the back key gives.
  bool backAccepts = false;

  void Close(bool accepted);

  void Start() override;
};

}  // namespace km
