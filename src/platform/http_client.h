#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace km {

struct HttpRequest {
  std::string url;                   ///< http or https; certificates are verified
  std::optional<std::string> body;   ///< makes the request a POST
  std::vector<std::string> headers;  ///< each "Name: value"
  double timeout = 0;                ///< real seconds for the whole transfer; 0 for no limit
  double stallTimeout = 0;           ///< real seconds without a byte arriving; 0 for no limit
  size_t maxResponseSize = 16 << 20;
};

enum class HttpError { None, Network, TimedOut, TooLarge, Aborted };

/// One request, under way or ended. Poll it each frame; letting go of it aborts it.
struct HttpTransfer {
  bool isDone = false;
  float progress = 0;  ///< of the download, 0 to 1
  int status = 0;      ///< 0 when no response arrived
  HttpError error = HttpError::None;
  std::string errorText;  ///< set for a failed transfer and for a status of 400 and above
  std::string body;

  /// The transfer itself failed, whatever the status.
  bool IsNetworkError() const { return error != HttpError::None; }
  bool IsHttpError() const { return status >= 400; }

  /// Ends the transfer now, with `HttpError::Aborted` and without its callback.
  void Abort();
};

/// Sends HTTP requests without blocking.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpTransfer&)>;

  virtual ~HttpClient() = default;

  [[nodiscard]] virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request, Completion onDone = {}) = 0;
};

}  // namespace km
