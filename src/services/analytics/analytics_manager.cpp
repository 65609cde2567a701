/*
 * Passes the game's events to the platform's app-analytics service. The named loggers only choose
 * an event name and its parameters and go through the two-argument SendLog, while AnalyticsInit
 * and SetUserId call the service directly.
 */
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

#include <utility>

#include "platform/platform.h"

namespace km {
namespace {

AppAnalytics& Service() { return Platform::Get().analytics; }

}  // namespace

void FireBaseAnalyticsManager::AnalyticsInit() {
  if (std::exchange(_isInit, true)) return;
  // Collection is turned on first, so that the property and the login event follow with it
  // enabled.
  Service().SetCollectionEnabled(true);
  Service().SetUserProperty(AppAnalytics::kUserPropertySignUpMethod, "Google");
  Service().LogEvent(AppAnalytics::kEventLogin);
}

void FireBaseAnalyticsManager::SendLog(const std::string& eventName) {
  // A 64-bit integer here, whereas SetPurchaseLog sends a double under the same key.
  SendLog(eventName, {{AppAnalytics::kParameterValue, int64_t{1}}});
}

void FireBaseAnalyticsManager::SendLog(const std::string& eventName, const AppAnalytics::Parameters& param) {
  Service().LogEvent(eventName, param);
}

void FireBaseAnalyticsManager::SendCountedLog(std::string_view prefix, int number) {
  // The number becomes part of the event's name, so each number is a separate event, not a
  // parameter value.
  SendLog(fmt::format("{}_{}", prefix, number));
}

void FireBaseAnalyticsManager::SetPurchaseLog(const std::string& itemId, double value, const std::string& currency,
                                              const std::string& transactionId) {
  // A purchase is logged as the add-payment-info event.
  SendLog(AppAnalytics::kEventAddPaymentInfo, {{"inapp_item", itemId},
                                               {AppAnalytics::kParameterTransactionId, transactionId},
                                               {AppAnalytics::kParameterCurrency, currency},
                                               {AppAnalytics::kParameterValue, value}});
}

void FireBaseAnalyticsManager::SendSignUpLog(const std::string& item, const std::string& value) {
  // The item is the parameter's key, not its value; SendScreenLog works likewise.
  SendLog(AppAnalytics::kEventSignUp, {{item, value}});
}

void FireBaseAnalyticsManager::SendScreenLog(const std::string& item, const std::string& value) {
  SendLog("screen", {{item, value}});
}

void FireBaseAnalyticsManager::SetUserId(const std::string& id) { Service().SetUserId(id); }

}  // namespace km
