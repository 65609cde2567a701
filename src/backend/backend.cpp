/*
 * Runs an HTTP server on the loopback interface with three routes: API messages go to ApiService,
 * while the configuration and the bundles are read from disk at each request. The constructor
 * registers the routes before Listen binds the port and starts the listener thread, so no request
 * arrives ahead of its handler. Handlers run on pool threads and share one Server, whose paths and
 * port no longer change by then. The destructor stops the listener and joins it before the Server
 * goes away.
 */
#include "backend/backend.h"

#include <httplib.h>

#include <thread>

#include "backend/api_service.h"
#include "backend/config_node.h"
#include "base/files.h"
#include "base/format_error.h"
#include "base/log.h"

namespace km {
namespace {

// The protocol names an account by its bare id, so nothing but this machine may reach the server.
constexpr const char* kHost = "127.0.0.1";
// Requests beyond this many wait in the pool's queue.
constexpr size_t kThreads = 4;
/// An oversized request is read to its end up to this size, so that its sender gets to read the refusal.
constexpr size_t kMaxDrainedSize = 4 * kMaxApiMessageSize;

// Paths are matched after their escapes are decoded.
constexpr const char* kBundlePath = R"(/files/bundle/aos/v[0-9.]{1,16}/([a-z0-9_]{1,64}\.abk))";
constexpr const char* kConfigPath = R"(/database/Config\.json)";

constexpr int kNotFound = 404;
constexpr int kServerError = 500;

std::filesystem::path MakeFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

struct Backend::Server {
  Server(const std::filesystem::path& folder, const std::filesystem::path& assets, const Settings& settings)
      : folder(MakeFolder(folder)), bundles(assets / "Bundles"), api(folder / "backend.db", settings) {}

  void Route();
  void Listen(int wantedPort);
  std::string AnswerApi(const httplib::Request& request, const httplib::ContentReader& read);
  void AnswerConfig(httplib::Response& response) const;
  void AnswerBundle(const std::string& name, httplib::Response& response) const;
  std::string Url(std::string_view path) const { return fmt::format("http://{}:{}{}", kHost, port, path); }

  // Members are initialised in the order of their declaration, so this one must stay ahead of
  // `api`: MakeFolder has to create the directory before ApiService gets the path of a file in it.
  const std::filesystem::path folder;
  const std::filesystem::path bundles;
  ApiService api;
  httplib::Server http;
  // Written by Listen before the listener thread starts and only read afterwards, so it needs no
  // lock. Url depends on it.
  int port = 0;
  std::thread listener;
};

void Backend::Server::Route() {
  using httplib::Request;
  using httplib::Response;
  // A handler that takes a ContentReader gets the body unread, which lets AnswerApi limit its size
  // instead of having the library collect it whole.
  http.Post(std::string(kApiPath),
            [this](const Request& request, Response& response, const httplib::ContentReader& read) {
              response.set_content(AnswerApi(request, read), "application/octet-stream");
            });
  http.Get(kConfigPath, [this](const Request&, Response& response) { AnswerConfig(response); });
  // The version is matched but not used: "/files/bundle/aos/v1.2/title_01.abk" gives the name
  // "title_01.abk".
  http.Get(kBundlePath,
           [this](const Request& request, Response& response) { AnswerBundle(request.matches[1], response); });
}

void Backend::Server::Listen(int wantedPort) {
  http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // An idle connection would hold up the end of the program.
  http.set_keep_alive_max_count(1);
  http.set_tcp_nodelay(true);
  // The library's own options would let a second server share the port.
  http.set_socket_options([](socket_t socket) {
    // Lets a restarted server bind the port while old connections to it still linger in the
    // system.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  // Both ways of binding end in one number: a free 8370 gives 8370, a taken one -1, and 0 the port
  // that the system chose. A failure throws before the listener thread exists, so no running
  // thread is left behind.
  port = wantedPort == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, wantedPort) ? wantedPort : -1;
  if (port < 0) throw std::runtime_error(fmt::format("The backend cannot listen on {}:{}", kHost, wantedPort));
  listener = std::thread([this] { http.listen_after_bind(); });
  // A server that does not run yet would miss the request to stop.
  while (!http.is_running()) std::this_thread::yield();
}

std::string Backend::Server::AnswerApi(const httplib::Request& request, const httplib::ContentReader& read) {
  if (request.is_multipart_form_data()) return api.Refuse(ErrorType::NotDataFormat, "The request is a form");
  std::string body;
  size_t size = 0;
  // `size` counts every byte, but `body` stops growing at the limit, and giving false ends the
  // reading. With a limit of M, a request of 3M is read through and refused, and one of 5M is cut
  // off once more than 4M has come.
  read([&](const char* bytes, size_t count) {
    size += count;
    if (size <= kMaxApiMessageSize) body.append(bytes, count);
    return size <= kMaxDrainedSize;
  });
  if (size > kMaxApiMessageSize) return api.Refuse(ErrorType::LimitOverData, "The request is too large");
  return api.Answer(body);
}

void Backend::Server::AnswerConfig(httplib::Response& response) const {
  const std::filesystem::path file = folder / "config.json";
  // A missing file is no error, since the defaults then stand alone. A malformed one fails just
  // this request; the next reads the file again, so a correction needs no restart.
  try {
    response.set_content(ReadConfigNode(file), "application/json");
  } catch (const FormatError& error) {
    Log::Warning("{}: {}", file.string(), error.what());
    response.status = kServerError;
  }
}

// `name` is joined to the folder unchecked, so it relies on kBundlePath, whose captured group
// admits no slash and no dot but the one in ".abk".
void Backend::Server::AnswerBundle(const std::string& name, httplib::Response& response) const {
  if (const std::optional<std::string> bytes = ReadFile(bundles / name)) {
    response.set_content(*bytes, "application/octet-stream");
  } else {
    response.status = kNotFound;
  }
}

Backend::Backend(const std::filesystem::path& folder, const std::filesystem::path& assets, const Settings& settings,
                 int port)
    : _server(std::make_unique<Server>(folder, assets, settings)) {
  _server->Route();
  _server->Listen(port);
}

Backend::~Backend() {
  // This makes listen_after_bind return, so that the join can end. Destroying a thread that is
  // still joinable would terminate the program.
  _server->http.stop();
  _server->listener.join();
}

std::unique_ptr<Backend> Backend::Serve(const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                                        Settings& settings) {
  if (!settings.api.url.empty() && !settings.configUrl.empty() && !settings.bundleUrl.empty()) return nullptr;
  // The port is a free one, so the addresses are known only after construction. An address that is
  // already set stays, even though this backend serves that part too. The caller must keep the
  // result alive for as long as the addresses are in use.
  auto backend = std::make_unique<Backend>(dataFolder / "backend", assets, settings);
  if (settings.api.url.empty()) settings.api.url = backend->ApiUrl();
  if (settings.configUrl.empty()) settings.configUrl = backend->ConfigUrl();
  if (settings.bundleUrl.empty()) settings.bundleUrl = backend->BundleUrl();
  return backend;
}

int Backend::Port() const { return _server->port; }
std::string Backend::ApiUrl() const { return _server->Url(kApiPath); }
// A base address: "/Config.json" has to follow it to match kConfigPath.
std::string Backend::ConfigUrl() const { return _server->Url("/database"); }
// Decodes to "/files/bundle/aos/", the start of kBundlePath; the version and the file name are to
// follow.
std::string Backend::BundleUrl() const { return _server->Url("/files/bundle%2Faos%2F"); }

}  // namespace km
