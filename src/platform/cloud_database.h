#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace km {

/// The value of a database node at the moment it was read.
class DataSnapshot {
 public:
  /// Throws when the text is not JSON.
  static DataSnapshot Parse(std::string_view json);

  /// The node at a path such as "AOS/MarketUrl"; it need not exist.
  DataSnapshot Child(std::string_view path) const;
  bool Exists() const { return _node != nullptr; }

  /// A text as it is, any other value as JSON. Throws std::runtime_error when the node does not exist.
  std::string Text() const;
  /// Empty when the node does not exist.
  std::string RawJson() const;

 private:
  std::shared_ptr<const nlohmann::ordered_json> _node;
  std::string _path;
};

enum class DependencyStatus { Available, UnavailableOther };
std::string_view ToString(DependencyStatus status);

/// The cloud's realtime database, and the start-up check of the cloud services.
class CloudDatabase {
 public:
  virtual ~CloudDatabase() = default;

  virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;

  /// The database's root address; `Settings::configUrl` at first.
  virtual void SetUrl(std::string url) = 0;

  /// Reads a child of the root, such as "Config". The callback gets none when the request failed.
  virtual void GetValue(const std::string& node, std::function<void(std::optional<DataSnapshot>)> onDone) = 0;
};

}  // namespace km
