#pragma once

#include "core/singleton.h"

namespace km {

/// Sells the catalogue through the store.
class InappManager : public EngineSingleton<InappManager> {
 public:
  /// Connects to the store, or refreshes its prices.
  void InappInit() {}
};

}  // namespace km
