#pragma once

#include <chrono>
#include <list>

#include "platform/http_client.h"
#include "platform/local/context.h"

namespace km {

/// HTTP through libcurl's multi interface, driven from the frame loop.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(const LocalContext& context);
  ~CurlHttpClient() override;

  std::shared_ptr<HttpTransfer> Send(HttpRequest request, Completion onDone) override;

  /// Moves the transfers on and completes those that have ended, in the order in which they were sent.
  void Poll();
  bool WaitUntilIdle(std::chrono::milliseconds limit);

 private:
  class Job;

  void Advance();

  const LocalContext& _context;
  void* _multi;
  std::list<Job> _jobs;
};

}  // namespace km
