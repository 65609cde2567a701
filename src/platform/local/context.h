#pragma once

#include <filesystem>

#include "base/settings.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/local/dispatcher.h"
#include "platform/screens.h"

namespace km {

/// What the local forms of the facilities share.
struct LocalContext {
  const std::filesystem::path dataFolder;
  const Settings settings;
  Screens& screens;
  Device device;
  Faults faults;
  Dispatcher dispatcher;
};

}  // namespace km
