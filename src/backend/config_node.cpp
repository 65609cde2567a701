/*
 * Builds the configuration afresh at each call: defaults that depend on the current month, then
 * the optional file's changes on top.
 */
#include "backend/config_node.h"

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/files.h"
#include "base/json.h"

namespace km {
namespace {

Json DefaultConfig() {
  const DateTime now = Clock::LocalNow();
  // The event covers the whole current month: on 17 December it runs from 1 December to 1 January
  // of the next year.
  const DateTime monthStart(now.Year(), now.Month(), 1);
  const Json platform = {
      {"MarketUrl", "https://kestrelmoor.example/"},
      // Minutes. A window regains the focus far more often than a phone's application does.
      {"FocusAdmobNewDelay", 30},
      {"FullBannerCheckCount", 3},
      {"MarlquayBanner", 1},
      {"MarlquayBannerCount", 3},
      {"MarlquayUrl", "https://kestrelmoor.example/img/marlquay.png"},
      {"BalloonDelay", 90},
      {"BalloonWait", 15},
      {"FreePointTime", 30},
      {"EventStart", monthStart.ToString()},
      {"EventEnd", monthStart.AddMonths(1).ToString()},
      {"ResultGem", 1},
  };
  return {{"AOS", platform}, {"COMMON", {{"MailBoxCheck", true}}}, {"MailBox", Json::array()}};
}

}  // namespace

std::string ReadConfigNode(const std::filesystem::path& file) {
  Json config = DefaultConfig();
  // A file of {"AOS": {"BalloonWait": 20, "ResultGem": null}} changes one value, removes another
  // and keeps the rest; an array is replaced whole.
  if (const std::optional<std::string> text = ReadFile(file)) config.merge_patch(ParseJson(*text));
  return WriteJson(config);
}

}  // namespace km
