/*
 * Runs HTTP requests on one curl multi handle, driven by the caller's polling and not by a thread
 * of its own. Send creates a Job and returns a transfer that the job holds only weakly, so
 * dropping or aborting the transfer makes the job abandoned. Advance lets curl work and gathers
 * outcomes inside the jobs, while Poll hands them to the transfers and runs the callbacks. The job
 * list and the curl handle have no lock, so calls must not overlap.
 */
#include "platform/local/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>

#include "base/text.h"

namespace km {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;
constexpr int kPassesPerPoll = 32;
constexpr int kWaitStepMilliseconds = 10;

/// The shorter of two limits, of which 0 means none.
double Shorter(double a, double b) { return a > 0 && b > 0 ? std::min(a, b) : std::max(a, b); }

}  // namespace

/// One transfer. Its outcome gathers in `result` and reaches the caller's `HttpTransfer` only during a poll.
class CurlHttpClient::Job {
 public:
  Job(HttpRequest request, std::weak_ptr<HttpTransfer> transfer, Completion onDone)
      : transfer(std::move(transfer)), onDone(std::move(onDone)), _request(std::move(request)) {}
  // curl keeps the job's address for its callbacks, so a job must stay where it was built.
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // The handle leaves the multi handle before it is freed, and the headers go last because curl
  // only borrows them. A job that never started has null pointers here, which the clean-up calls
  // accept.
  ~Job() {
    if (_easy) curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  void Start(CURLM* multi) {
    _multi = multi;
    _easy = curl_easy_init();
    // Counted from the start, so the stall limit also covers the wait for the first byte.
    _lastArrival = RealClock::now();
    SetTarget();
    SetBodyAndHeaders();
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // In milliseconds: 2.5 becomes 2500, and 0 is curl's own value for no limit.
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout * 1000));
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
    if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) Fail(HttpError::Network, "The request cannot be started");
  }

  void Finish(CURLcode code) {
    // The first outcome stands. After a stall curl may still report on the same handle.
    if (result.isDone) return;
    // Leaves before the status is read, so the caller sees 0, as if no response had arrived.
    if (losesReply) return Fail(HttpError::Network, "The connection was lost");
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    // Receive refuses bytes for an ended job or a body over the limit; the first case has already
    // returned, so only the size remains.
    if (code == CURLE_WRITE_ERROR) return Fail(HttpError::TooLarge, "The response is too large");
    if (code == CURLE_OPERATION_TIMEDOUT) return Fail(HttpError::TimedOut, "Request timeout");
    if (code != CURLE_OK) return Fail(HttpError::Network, curl_easy_strerror(code));
    if (replacedBody) result.body = *replacedBody;
    result.isDone = true;
    result.progress = 1;
    // An error status is still a completed transfer: it keeps its body, and `error` stays None.
    if (result.IsHttpError()) result.errorText = "HTTP status " + std::to_string(status);
  }

  // Needs no curl handle, so it also serves requests that are never started. A partial body is
  // cleared, but a status already read stays.
  void Fail(HttpError error, std::string text) {
    result.isDone = true;
    result.error = error;
    result.errorText = std::move(text);
    result.body.clear();
  }

  void CheckStall() {
    const std::chrono::duration<double> silence = RealClock::now() - _lastArrival;
    // Only received body bytes reset the silence, so the time spent on sending a long body counts
    // too.
    if (IsUnderWay() && _request.stallTimeout > 0 && silence.count() > _request.stallTimeout) {
      Finish(CURLE_OPERATION_TIMEDOUT);
    }
  }

  // A job made to hang has no curl handle and so does not count.
  bool IsUnderWay() const { return _easy && !result.isDone; }

  bool IsAbandoned() const {
    const std::shared_ptr<HttpTransfer> waiting = transfer.lock();
    return !waiting || waiting->isDone;
  }

  std::weak_ptr<HttpTransfer> transfer;
  Completion onDone;
  HttpTransfer result;
  bool losesReply = false;
  std::optional<std::string> replacedBody;

 private:
  void SetTarget() {
    // Only for the tests below; curl gets the address as given, since paths may depend on case.
    const std::string url = ToLower(_request.url);
    curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A proxy from the environment could not reach this machine's own servers.
    if (url.find("://127.0.0.1:") != url.npos || url.find("://localhost:") != url.npos) {
      curl_easy_setopt(_easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
  }

  /// The request carries the caller's headers and those that HTTP needs, and nothing of curl's own: a header named
  /// without a value takes curl's away.
  void SetBodyAndHeaders() {
    std::vector<std::string>& headers = _request.headers;
    const auto removeUnlessGiven = [&headers](std::string_view name) {
      const auto names = [name](const std::string& header) { return ToLower(header).starts_with(ToLower(name)); };
      if (std::ranges::none_of(headers, names)) headers.emplace_back(name);
    };
    removeUnlessGiven("Accept:");
    if (_request.body) {
      // The size is given because the body may hold zero bytes. curl does not copy the body, so it
      // stays in _request as long as the job lives.
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body->data());
      // Else curl would call the body a form, and ask leave before it sends a long one.
      removeUnlessGiven("Content-Type:");
      removeUnlessGiven("Expect:");
    }
    for (const std::string& header : headers) _headers = curl_slist_append(_headers, header.c_str());
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    Job& job = *static_cast<Job*>(self);
    std::string& body = job.result.body;
    // With a limit of 100 and 90 bytes held, 10 more are taken and 11 end the transfer.
    if (job.result.isDone || count > job._request.maxResponseSize - body.size()) return 0;
    body.append(bytes, count);
    job._lastArrival = RealClock::now();
    curl_off_t total = 0;
    curl_easy_getinfo(job._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // 30 of 120 bytes give 0.25. Without a known length the progress stays at 0 until Finish.
    if (total > 0) job.result.progress = std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(total));
    return count;
  }

  HttpRequest _request;
  CURLM* _multi = nullptr;
  CURL* _easy = nullptr;
  curl_slist* _headers = nullptr;
  RealClock::time_point _lastArrival;
};

CurlHttpClient::CurlHttpClient(const LocalContext& context) : _context(context) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Each job takes its handle out of the multi handle, which must therefore still exist.
  _jobs.clear();
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

std::shared_ptr<HttpTransfer> CurlHttpClient::Send(HttpRequest request, Completion onDone) {
  const Faults& faults = _context.faults;
  const HttpFault fault = faults.http ? faults.http(request) : HttpFault::None;
  // A limit of 15 with a test limit of 2 becomes 2, and so does a limit of 0, which means none.
  request.timeout = Shorter(request.timeout, faults.httpTimeLimit);
  request.stallTimeout = Shorter(request.stallTimeout, faults.httpTimeLimit);

  auto transfer = std::make_shared<HttpTransfer>();
  // A list never moves its elements, so the address that Start gives to curl stays valid.
  Job& job = _jobs.emplace_back(std::move(request), transfer, std::move(onDone));
  job.losesReply = fault == HttpFault::LoseReply;
  if (fault == HttpFault::SpoilReply) job.replacedBody = "<p>Not what was asked for</p>";
  if (fault == HttpFault::ReplaceReply) job.replacedBody = faults.replacedReply;
  if (!_context.device.reachable || fault == HttpFault::Refuse) {
    // The caller learns of this at the next Poll, so the callback never runs inside Send.
    job.Fail(HttpError::Network, "Cannot connect to destination host");
  } else if (fault != HttpFault::Hang) {
    job.Start(_multi);
  }
  return transfer;
}

void CurlHttpClient::Advance() {
  // Destroying an abandoned job takes its request away from curl before any more work is done.
  _jobs.remove_if([](const Job& job) { return job.IsAbandoned(); });
  if (_jobs.empty()) return;

  int count = 0;
  curl_multi_perform(_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    Job* job = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
    job->Finish(message->data.result);
  }
  // Comes after curl's messages, so a transfer that completed in this pass is not called stalled.
  for (Job& job : _jobs) job.CheckStall();
}

void CurlHttpClient::Poll() {
  Advance();
  // One pass of curl reads a limited amount, which at the frame rate would throttle a fast connection.
  for (int pass = 0, ready = 1; pass < kPassesPerPoll && !_jobs.empty(); ++pass) {
    // Stops early once no connection has anything waiting.
    if (curl_multi_poll(_multi, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
    Advance();
  }

  // Ended jobs leave the list first, because their callbacks may send and abort requests.
  std::list<Job> ended;
  for (auto next = _jobs.begin(); next != _jobs.end();) {
    // Steps on before the splice, which moves the element into the other list. The job itself
    // keeps its address.
    const auto job = next++;
    if (const auto transfer = job->transfer.lock()) transfer->progress = job->result.progress;
    if (job->result.isDone) ended.splice(ended.end(), _jobs, job);
  }
  for (Job& job : ended) {
    // The callback of an earlier job in this loop may have aborted or dropped this transfer.
    if (job.IsAbandoned()) continue;
    // Keeps the transfer alive during its callback, even if the callback lets go of the last other
    // reference.
    const std::shared_ptr<HttpTransfer> transfer = job.transfer.lock();
    *transfer = std::move(job.result);
    if (job.onDone) job.onDone(*transfer);
  }
}

// Lets transfers end without delivering them: results and callbacks wait for the next Poll. The
// pause lasts 10 ms at most, and curl cuts it short when data arrives.
bool CurlHttpClient::WaitUntilIdle(std::chrono::milliseconds limit) {
  const RealClock::time_point deadline = RealClock::now() + limit;
  for (Advance(); std::ranges::any_of(_jobs, &Job::IsUnderWay); Advance()) {
    if (RealClock::now() > deadline) return false;
    curl_multi_poll(_multi, nullptr, 0, kWaitStepMilliseconds, nullptr);
  }
  return true;
}

}  // namespace km
