#pragma once

#include <string>

#include "core/singleton.h"

namespace km {

/// Composes the support mail.
class ExceptionHandler : public EngineSingleton<ExceptionHandler> {
 public:
  /// Opens a mail with the version, the device and the stored player record in the user's mail program.
  void OutputData();

 private:
  std::string _log;
};

}  // namespace km
