#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "platform/analytics.h"

namespace km {

/// Reports events with typed parameters to the app-analytics service.
class FireBaseAnalyticsManager : public EngineSingleton<FireBaseAnalyticsManager> {
 public:
  static constexpr const char* _eventSingSpringComplete = "spring_event_complete";
  // Prefixes for SendCountedLog.
  static constexpr const char* _eventAgeComplete = "age_complete";
  static constexpr const char* _gemPass = "gem_pass";
  static constexpr const char* _gemPassvip = "gem_pass_vip";
  static constexpr const char* _purchaseVipPass = "vip_purchase";

  /// Turns collection on and logs the login, once a run.
  void AnalyticsInit();

  /// Without parameters the event carries the value 1.
  void SendLog(const std::string& eventName);
  void SendLog(const std::string& eventName, const AppAnalytics::Parameters& param);
  /// Logs an event such as "gem_pass_3" with the value 1.
  void SendCountedLog(std::string_view prefix, int number);

  void SetPurchaseLog(const std::string& itemId, double value, const std::string& currency,
                      const std::string& transactionId);
  void SendSignUpLog(const std::string& item, const std::string& value);
  void SendScreenLog(const std::string& item, const std::string& value);
  void SetUserId(const std::string& id);

 private:
  bool _isInit = false;
};

}  // namespace km
