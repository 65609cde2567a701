/*
 * Appends analytics events as lines of JSON to a local file instead of sending them. Both services
 * turn their parameters into a JSON object and pass it to AnalyticsLog::Write with what they know
 * of the user. The privacy page request takes the device id from the attribution service and
 * answers through the dispatcher.
 */
#include "platform/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/text.h"

namespace km {
namespace {

constexpr size_t kDeviceIdLength = 20;

}  // namespace

void AnalyticsLog::Write(std::string_view service, const std::string& event, Json parameters,
                         const std::map<std::string, std::string>& user) const {
  Json entry = {{"time", Clock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")}, {"service", service}, {"event", event}};
  entry["parameters"] = std::move(parameters);
  if (!user.empty()) entry["user"] = user;
  const std::string line = WriteJson(entry) + "\n";

  std::error_code error;
  // A file that does not exist yet sets the error, which skips the renaming.
  const uintmax_t size = std::filesystem::file_size(path, error);
  // The new line counts too: at 524,200 bytes, a line of 100 would pass the limit of 524,288, so
  // the file is moved aside and the line starts a new one.
  if (!error && size + line.size() > kMaxSize) std::filesystem::rename(path, path.string() + ".old", error);
  AppendFile(path, line);
}

std::string LocalAttribution::DeviceId() {
  const std::filesystem::path file = _context.dataFolder / "device_id";
  std::string id = ReadFile(file).value_or("");
  // The id is made once and stored, so later calls and runs read the same one.
  if (id.empty()) {
    id = crypto::RandomText(kDeviceIdLength);
    WriteFile(file, id);
  }
  return id;
}

void LocalAttribution::Start(const std::string& developerKey, const std::string& applicationId) {
  _started = !developerKey.empty() && !applicationId.empty();
}

void LocalAttribution::SendEvent(const std::string& name, const Parameters& parameters) {
  if (!_started) return;
  Json object = Json::object();
  for (const auto& [key, value] : parameters) object[key] = value;
  _log.Write("attribution", name, std::move(object), _user);
}

void LocalAppAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
  if (!_enabled) return;
  Json object = Json::object();
  for (const auto& [key, value] : parameters) {
    // The visit stores the held type itself, so a number stays a number in the log.
    object[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  _log.Write("analytics", name, std::move(object), _user);
}

void LocalAppAnalytics::FetchPrivacyUrl(std::function<void(const std::string&)> onSuccess,
                                        std::function<void(const std::string&)> onFailure) {
  const std::string& page = _context.settings.privacyUrl;
  // Without a configured page nothing has to be reached, so being offline matters only when there
  // is one.
  if (_context.faults.privacyPage || (!page.empty() && !_context.device.reachable)) {
    _context.dispatcher.Post(std::move(onFailure), "The service cannot be reached");
  } else if (page.empty()) {
    _context.screens.ShowPrivacy(_log.path);
    _context.dispatcher.Post(std::move(onFailure), "The events stay on this computer, so there is no page");
  } else {
    // A page that already has a query, such as one ending in "?lang=en", gets "&device=", others
    // "?device=".
    const char* separator = page.find('?') == page.npos ? "?" : "&";
    _context.dispatcher.Post(std::move(onSuccess), page + separator + "device=" + UrlEscape(_attribution.DeviceId()));
  }
}

}  // namespace km
