/*
 * Turns the game's events into the names that the attribution service receives, and passes
 * purchases on with their own parameters. An enumerated event serves as a row number in kTokens,
 * and the text found there goes through the string overload. Only the enumerated path checks
 * _isStarted.
 */
#include "services/analytics/attribution_manager.h"

#include <iterator>

#include "base/settings.h"
#include "platform/analytics.h"
#include "platform/platform.h"

namespace km {
namespace {

/// The service's name for each APPSFLYER_EVENT, in its order.
// clang-format off
constexpr const char* kTokens[] = {
    "1_stone_age", "2_middle_age", "3_industrial_age", "4_relaxation_age", "5_halloween_age", "6_global_age",
    "7_christmas_age", "8_space_age", "9_japanes_age", "10_ice_age", "11_usa_age", "12_china_age", "13_turkey_age",
    "14_france_age", "15_thailand_age", "16_spain_age", "17_russia_age", "ads_point", "balloon_reward", "hint5",
    "hint25", "undo5", "undo25", "shuffle5", "shuffle25", "magic5", "magic25", "maintain1", "maintain5",
    "rewardskip50", "rewardskip150", "vippass", "special_package", "ultimate_package", "noads", "onecard_draw",
    "video_skip", "dailymission", "winsinarow", "mission_banner", "event_1", "event_2", "event_3", "event_4",
    "event_5", "tarnwick", "first_open", "data_load_complete", "first_play", "play_count_24h_01", "play_count_24h_05",
    "play_count_24h_10", "stage_clear_24h_01", "stage_clear_24h_03", "stage_clear_24h_05", "play_count_7d_20",
    "play_count_7d_50", "play_count_7d_70", "stage_clear_7d_10", "stage_clear_7d_30", "stage_clear_7d_50"};
// clang-format on
static_assert(std::size(kTokens) == static_cast<size_t>(APPSFLYER_EVENT::STAGE_CLEAR_7D_50) + 1);

Attribution& Service() { return Platform::Get().attribution; }

}  // namespace

void AppsFlyerManager::AppFlyerInit() {
  const Settings& settings = Platform::Get().settings;
  // The user id is set before Start, so that it is already in place when the service begins.
  Service().SetCustomerUserId(Service().DeviceId());
  Service().Start(settings.attributionKey, settings.applicationId);
  _isStarted = true;
}

void AppsFlyerManager::SendEvent(APPSFLYER_EVENT event) {
  const auto row = static_cast<size_t>(event);
  // A negative value becomes a huge row in the cast, so one comparison covers both ends of the
  // table. STAGE_CLEAR_7D_50 is 60 and picks the last of 61 names. The static_assert compares the
  // size alone: a new event must take the same position in the enumeration and in kTokens, or
  // wrong names are sent.
  if (_isStarted && row < std::size(kTokens)) SendEvent(kTokens[row]);
}

void AppsFlyerManager::SendEvent(const std::string& name) {
  // An empty name is dropped without a report to the caller.
  if (!name.empty()) Service().SendEvent(name, {{"af_param_1", "1"}});
}

void AppsFlyerManager::SendInappEvent(const std::string& content_id, const std::string& content,
                                      const std::string& currency, const std::string& revenue,
                                      const std::string& quantity) {
  // Amount and quantity are sent as the text received, so the caller decides their format.
  Service().SendEvent("af_purchase", {{"af_currency", currency},
                                      {"af_content_id", content_id},
                                      {"af_content", content},
                                      {"af_quantity", quantity},
                                      {"af_revenue", revenue}});
}

}  // namespace km
