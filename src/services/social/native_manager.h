#pragma once

#include <string>

#include "core/singleton.h"

namespace km {

/// What the game asks of the device's locale.
class NativeManager : public EngineSingleton<NativeManager> {
 public:
  /// Two capitals such as "DE"; empty when the locale names no country.
  std::string GetCountry() const;
};

}  // namespace km
