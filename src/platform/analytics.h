#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace km {

/// The attribution service: named events with text parameters. Events before `Start` are dropped.
///
/// Both analytics services write one line for each event to "analytics.jsonl" in the data folder:
/// {"time": "...", "service": "attribution" or "analytics", "event": "...", "parameters": {...}}.
class Attribution {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  virtual ~Attribution() = default;

  virtual std::string DeviceId() = 0;
  virtual void SetCustomerUserId(std::string id) = 0;
  virtual void Start(const std::string& developerKey, const std::string& applicationId) = 0;
  virtual void SendEvent(const std::string& name, const Parameters& parameters = {}) = 0;
};

/// The app-analytics service: named events with typed parameters. Collection is on at first.
class AppAnalytics {
 public:
  using Value = std::variant<std::string, int64_t, double>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventSignUp = "sign_up";
  static constexpr const char* kEventAddPaymentInfo = "add_payment_info";
  static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";
  static constexpr const char* kParameterTransactionId = "transaction_id";
  static constexpr const char* kParameterCurrency = "currency";
  static constexpr const char* kParameterValue = "value";

  virtual ~AppAnalytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(std::string id) = 0;
  virtual void SetUserProperty(const std::string& name, std::string value) = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;

  /// Asks for the address of the player's personal data-privacy page. Without `Settings::privacyUrl` there is none:
  /// the request fails, and a sheet tells the player where the events are kept.
  virtual void FetchPrivacyUrl(std::function<void(const std::string& url)> onSuccess,
                               std::function<void(const std::string& reason)> onFailure) = 0;
};

}  // namespace km
