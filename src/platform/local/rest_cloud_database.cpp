/*
 * Reads nodes of a remote JSON tree over HTTP and can fail on demand through the context's faults.
 * GetValue starts a transfer whose completion runs SnapshotOf and passes the result on; a transfer
 * error and an unparsable body both end as a logged warning and an empty optional. Simulated
 * answers are posted to the dispatcher instead of being given inside the call.
 */
#include "platform/local/rest_cloud_database.h"

#include "base/format_error.h"
#include "base/log.h"
#include "base/text.h"

namespace km {
namespace {

constexpr double kTimeoutSeconds = 30;
constexpr size_t kMaxNodeSize = 1 << 20;

std::optional<DataSnapshot> SnapshotOf(const HttpTransfer& transfer) {
  std::string problem = transfer.errorText;
  try {
    if (problem.empty()) return DataSnapshot::Parse(transfer.body);
  } catch (const FormatError& error) {
    problem = error.what();
  }
  Log::Warning("The cloud database cannot be read: {}", problem);
  return std::nullopt;
}

}  // namespace

RestCloudDatabase::RestCloudDatabase(LocalContext& context, HttpClient& http)
    : _context(context), _http(http), _url(context.settings.configUrl) {}

void RestCloudDatabase::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
  const bool fails = _context.faults.dependencyCheck;
  _context.dispatcher.Post(std::move(onDone), fails ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
}

void RestCloudDatabase::GetValue(const std::string& node, std::function<void(std::optional<DataSnapshot>)> onDone) {
  // This fault leaves the request unanswered: onDone is never called.
  if (_context.faults.databaseHang) return;
  if (_context.faults.databaseRead) return _context.dispatcher.Post(std::move(onDone), std::nullopt);

  // Finished transfers are let go only here, at the next read.
  std::erase_if(_reads, [](const auto& read) { return read->isDone; });
  // A root with or without a final slash gives the same address: R and R/ with node n both become
  // R/n.json.
  const std::string url = fmt::format("{}{}{}.json", _url, _url.ends_with('/') ? "" : "/", UrlEscape(node));
  _reads.push_back(_http.Send({.url = url, .timeout = kTimeoutSeconds, .maxResponseSize = kMaxNodeSize},
                              [onDone = std::move(onDone)](const HttpTransfer& read) { onDone(SnapshotOf(read)); }));
}

}  // namespace km
