#pragma once

#include <string>

#include "core/singleton.h"
#include "services/analytics/attribution_event.h"

namespace km {

/// Reports named events to the attribution service. Nothing waits for it and nothing is sent twice.
class AppsFlyerManager : public EngineSingleton<AppsFlyerManager> {
 public:
  /// Starts the service; events of the enumeration are dropped until then.
  void AppFlyerInit();

  void SendEvent(APPSFLYER_EVENT event);
  void SendEvent(const std::string& name);
  void SendInappEvent(const std::string& content_id, const std::string& content, const std::string& currency,
                      const std::string& revenue, const std::string& quantity);

 private:
  bool _isStarted = false;
};

}  // namespace km
