#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"

namespace km {

/// Listens on a free loopback port and keeps the first request that it is sent as it came over the wire, so that a
/// test sees every header, not only those that a server library passes on. Answers it with an empty 200.
class RawListener {
 public:
  RawListener() {
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof(address);
    bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
    listen(_socket, 1);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
    _listener = std::thread([this] { Listen(); });
  }
  RawListener(const RawListener&) = delete;
  RawListener& operator=(const RawListener&) = delete;

  ~RawListener() {
    _isEnding = true;
    _listener.join();
    close(_socket);
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  int Port() const { return _port; }

  bool HasHeard() const { return _hasHeard; }

  /// The request line and then the headers, one an entry, as they were sent.
  std::vector<std::string> Head() const {
    const std::scoped_lock lock(_mutex);
    return Split(_head, '\n');
  }

 private:
  static constexpr int kWaitMilliseconds = 20;
  static constexpr std::string_view kHeadEnd = "\r\n\r\n";

  void Listen() {
    const int connection = Accept();
    if (connection < 0) return;
    std::string received;
    for (char buffer[4096]; !_isEnding && !IsComplete(received);) {
      pollfd ready{.fd = connection, .events = POLLIN, .revents = 0};
      if (poll(&ready, 1, kWaitMilliseconds) <= 0) continue;
      const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
      if (count <= 0) break;
      received.append(buffer, static_cast<size_t>(count));
    }
    {
      const std::scoped_lock lock(_mutex);
      _head = ReplaceAll(received.substr(0, received.find(kHeadEnd)), "\r\n", "\n");
    }
    // Heard before it answers: the client may take the answer, and the test run many frames, before this thread runs
    // again.
    _hasHeard = true;
    constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
    close(connection);
  }

  int Accept() const {
    while (!_isEnding) {
      pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
      if (poll(&ready, 1, kWaitMilliseconds) > 0) return accept(_socket, nullptr, nullptr);
    }
    return -1;
  }

  /// The head has ended, and as many bytes as it announced have followed it.
  static bool IsComplete(const std::string& received) {
    const size_t end = received.find(kHeadEnd);
    if (end == std::string::npos) return false;
    const std::string head = ToLower(received.substr(0, end));
    const size_t length = head.find("\ncontent-length:");
    const size_t body = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
    return received.size() >= end + kHeadEnd.size() + body;
  }

  int _socket = -1;
  int _port = 0;
  std::atomic<bool> _isEnding = false;
  std::atomic<bool> _hasHeard = false;
  mutable std::mutex _mutex;
  std::string _head;
  std::thread _listener;
};

}  // namespace km
