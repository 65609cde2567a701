#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace km {

/// An HTTP server on a free loopback port, for routes that a test makes up. Add them, then call `Start`.
class TestServer {
 public:
  ~TestServer() {
    _isEnding = true;
    http.stop();
    if (_listener.joinable()) _listener.join();
  }

  void Start() {
    http.set_keep_alive_max_count(1);
    _port = http.bind_to_any_port("127.0.0.1");
    _listener = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

  /// Holds a handler until the server ends.
  void Hang() const {
    while (!_isEnding) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  httplib::Server http;

 private:
  int _port = 0;
  std::atomic<bool> _isEnding = false;
  std::thread _listener;
};

}  // namespace km
