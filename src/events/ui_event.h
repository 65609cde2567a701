#pragma once

#include "core/singleton.h"

namespace km {

/// The lobby of the event card game.
class UIEvent : public SingletonBase<UIEvent> {
 public:
  void SetTimeLabel(std::string_view /*text*/) {}
};

}  // namespace km
