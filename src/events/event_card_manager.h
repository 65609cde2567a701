#pragma once

#include "core/singleton.h"

namespace km {

/// The board of the event card game.
class EventCardManager : public SingletonBase<EventCardManager> {
 public:
  bool _isEventGameStart = false;
};

}  // namespace km
