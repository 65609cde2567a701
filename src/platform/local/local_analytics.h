/*
 * Declares two event services that each own an AnalyticsLog on the same path, so their lines mix
 * in one file and carry the service's name. Each keeps its own map of user data, which goes with
 * the events it writes. The contexts and the attribution service are held by reference and must
 * outlive these objects.
 */
#pragma once

#include <map>

#include "base/json.h"
#include "platform/analytics.h"
#include "platform/local/context.h"

namespace km {

/// The file that both analytics services write. When it is full it replaces its one predecessor.
class AnalyticsLog {
 public:
  // 512 << 10 is 524,288 bytes. The check comes before a line is appended, so a single longer line
  // can still exceed it.
  static constexpr uintmax_t kMaxSize = 512 << 10;

  explicit AnalyticsLog(const std::filesystem::path& dataFolder) : path(dataFolder / "analytics.jsonl") {}

  /// `user` holds what the service knows of the user, and is left out when it is empty.
  void Write(std::string_view service, const std::string& event, Json parameters,
             const std::map<std::string, std::string>& user) const;

  // Write takes the size from the disk each time, because another AnalyticsLog may have added to
  // the file.
  const std::filesystem::path path;
};

class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(const LocalContext& context) : _context(context), _log(context.dataFolder) {}

  std::string DeviceId() override;
  void SetCustomerUserId(std::string id) override { _user["id"] = std::move(id); }
  void Start(const std::string& developerKey, const std::string& applicationId) override;
  void SendEvent(const std::string& name, const Parameters& parameters) override;

 private:
  const LocalContext& _context;
  AnalyticsLog _log;
  std::map<std::string, std::string> _user;
  // Until Start gets a key and an application id that are both non-empty, SendEvent drops events
  // and does not queue them.
  bool _started = false;
};

class LocalAppAnalytics final : public AppAnalytics {
 public:
  LocalAppAnalytics(LocalContext& context, Attribution& attribution)
      : _context(context), _attribution(attribution), _log(context.dataFolder) {}

  void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
  void SetUserId(std::string id) override { _user["id"] = std::move(id); }
  void SetUserProperty(const std::string& name, std::string value) override { _user[name] = std::move(value); }
  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void FetchPrivacyUrl(std::function<void(const std::string&)> onSuccess,
                       std::function<void(const std::string&)> onFailure) override;

 private:
  LocalContext& _context;
  Attribution& _attribution;
  AnalyticsLog _log;
  // The user id shares this map under "id", so a property of that name would replace it.
  std::map<std::string, std::string> _user;
  bool _enabled = true;
};

}  // namespace km
