/*
 * Declares the cloud database that is read over HTTP; it borrows the context and the client, which
 * must outlive it.
 */
#pragma once

#include <vector>

#include "platform/cloud_database.h"
#include "platform/http_client.h"
#include "platform/local/context.h"

namespace km {

/// Reads a node as the JSON document "ROOT/NODE.json".
class RestCloudDatabase final : public CloudDatabase {
 public:
  RestCloudDatabase(LocalContext& context, HttpClient& http);

  void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
  // Applies to later reads; one under way keeps the address it was sent with.
  void SetUrl(std::string url) override { _url = std::move(url); }
  void GetValue(const std::string& node, std::function<void(std::optional<DataSnapshot>)> onDone) override;

 private:
  LocalContext& _context;
  HttpClient& _http;
  std::string _url;
  std::vector<std::shared_ptr<HttpTransfer>> _reads;
};

}  // namespace km
