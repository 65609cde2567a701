#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "gameserver/transport/base_records.h"

namespace km {
struct HttpTransfer;
}

namespace km::WebProtocol {

/// The commands that wait to be sent; two at most.
class BaseRequestHandler {
 public:
  /// False when the queue is full: the command is dropped and takes no sequence number.
  bool _AddReqeust(std::string command, const Json& record);  // NOLINT(bugprone-reserved-identifier)
  bool Empty() const { return requestQueue.empty(); }
  CommandData Dequeue();

 private:
  int i32Seed = 0;
  std::deque<CommandData> requestQueue;
};

class BaseNotifyHandler {
 public:
  virtual ~BaseNotifyHandler() = default;
  /// Decodes and delivers a reply. False when it does not know the command, or nobody listens.
  virtual bool Response(const std::string& command, const Json& reply) = 0;
};

/// The command in flight.
struct RequestInfo {
  CommandData currentCommand;
  std::string RequestData;
  std::string ResponseData;
  bool IsResponse = false;
  /// Makes the next pump send the same envelope again.
  bool IsReSend = false;

  const std::string& CommandName() const { return currentCommand.Command; }
};

/// Thrown while a request is built or sent, it reaches `OnRequestTimeOut`.
struct TimeOutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Sends the queued commands one at a time and hands each reply on. Every failure ends its command and reaches one
/// hook; nothing is retried unasked.
class BaseWebClient {
 public:
  /// Both must outlive every call of `Update`.
  BaseWebClient(BaseRequestHandler& requests, BaseNotifyHandler& notifies)
      : requestHandler(requests), notifyHandler(notifies) {}
  virtual ~BaseWebClient() = default;

  void SetUrl(std::string address);
  /// The pump; call it every frame.
  virtual void Update();

 protected:
  virtual void OnException(const std::exception& error) = 0;
  virtual void OnNotFoundCommand(const std::string& command) = 0;
  virtual void OnRequestTimeOut(const std::exception& error, const RequestInfo& request) = 0;
  virtual void OnBeforeRequest(const std::string& /*command*/, const std::string& /*record*/) {}
  virtual void OnBeforeRespone(const std::string& /*command*/, const std::string& /*reply*/) {}
  /// A composite format and its arguments. They hold no key and no session id.
  virtual void OnProtocolLog(std::string_view /*format*/, const std::vector<std::string>& /*arguments*/) {}

  std::optional<RequestInfo> requestInfo;

 private:
  // NOLINTBEGIN(bugprone-reserved-identifier)
  void _EngineRequestFinish();
  void _RequestCheck();
  void _Request_Step1();
  void _EngineRequest(std::string body);
  void _ResponseCheck();
  // NOLINTEND(bugprone-reserved-identifier)
  void Deliver();
  void Fail(const std::exception& error);

  BaseRequestHandler& requestHandler;
  BaseNotifyHandler& notifyHandler;
  std::string url;
  std::optional<std::string> str_pid, str_sid;
  std::shared_ptr<HttpTransfer> _transfer;
};

}  // namespace km::WebProtocol
