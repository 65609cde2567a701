/*
 * Snapshots share one parsed JSON tree: a child points into its parent's tree and keeps that tree
 * alive, so nothing is copied.
 */
#include "platform/cloud_database.h"

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"

namespace km {

DataSnapshot DataSnapshot::Parse(std::string_view json) {
  DataSnapshot snapshot;
  // A JSON null counts as a node that does not exist.
  if (Json root = ParseJson(json); !root.is_null()) snapshot._node = std::make_shared<const Json>(std::move(root));
  return snapshot;
}

DataSnapshot DataSnapshot::Child(std::string_view path) const {
  const Json* node = _node.get();
  for (const std::string& name : Split(path, '/')) {
    // After a missing step the node stays null for the rest of the path.
    if (node) node = FindMember(*node, name);
  }
  DataSnapshot child;
  if (node) child._node = std::shared_ptr<const Json>(_node, node);
  // Kept for a missing node too, so that Text can name it, as in "/AOS/MarketUrl".
  child._path = _path + "/" + std::string(path);
  return child;
}

std::string DataSnapshot::Text() const {
  if (!_node) throw std::runtime_error("no value at " + _path);
  return _node->is_string() ? _node->get<std::string>() : RawJson();
}

std::string DataSnapshot::RawJson() const { return _node ? WriteJson(*_node) : std::string(); }

std::string_view ToString(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

}  // namespace km
