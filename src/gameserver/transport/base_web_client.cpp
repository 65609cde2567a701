/*
 * Drives one command at a time from the queue to its handler, a step per call of Update. A command
 * moves from the queue into requestInfo, goes out as a compressed and encrypted envelope, and its
 * reply is unpacked, searched for new session ids and handed to the notify handler. A set
 * requestInfo marks the client as busy; clearing it, after delivery or failure, lets the next
 * command leave.
 */
#include "gameserver/transport/base_web_client.h"

#include <nlohmann/json.hpp>

#include "gameserver/transport/coding.h"
#include "platform/platform.h"

namespace km::WebProtocol {
namespace {

constexpr size_t kQueueLength = 2;
constexpr double kTimeOutSeconds = 30;
/// Stands in the log for a secret.
const std::string kHidden = "***";

}  // namespace

bool BaseRequestHandler::_AddReqeust(std::string command, const Json& record) {
  // Only waiting commands count, so two can wait while a third is in flight. The first one
  // accepted gets the number 1.
  if (requestQueue.size() >= kQueueLength) return false;
  requestQueue.push_back({std::move(command), JsonConvert::ToText(record), ++i32Seed});
  return true;
}

CommandData BaseRequestHandler::Dequeue() {
  // Throws on an empty queue, so callers ask Empty first.
  CommandData oldest = std::move(requestQueue.at(0));
  requestQueue.pop_front();
  return oldest;
}

void BaseWebClient::SetUrl(std::string address) {
  url = std::move(address);
  OnProtocolLog("SetUrl : {0}", {url});
}

void BaseWebClient::Update() {
  // Taking in a finished transfer first lets its reply be delivered in the same call. Since
  // delivery comes last, the command after it leaves in the next call.
  _EngineRequestFinish();
  _RequestCheck();
  _ResponseCheck();
}

void BaseWebClient::_EngineRequestFinish() {
  if (!requestInfo || !_transfer || !_transfer->isDone) return;
  const std::shared_ptr<HttpTransfer> transfer = std::exchange(_transfer, nullptr);
  if (transfer->IsNetworkError()) return Fail(std::runtime_error(transfer->errorText));
  requestInfo->ResponseData = std::move(transfer->body);
  requestInfo->IsResponse = true;
}

void BaseWebClient::_RequestCheck() {
  if (requestInfo || requestHandler.Empty()) return;
  CommandData command = requestHandler.Dequeue();
  // Stamped only now because the reply to the previous command may have brought new ids.
  command.PID = str_pid;
  command.SID = str_sid;
  requestInfo = RequestInfo{command, command.Envelope()};
  try {
    OnBeforeRequest(command.Command, command.JsonData);
    _Request_Step1();
  } catch (const TimeOutError& error) {
    // The exchange frees the client before the hook runs, while the temporary keeps the request
    // alive until the hook returns.
    OnRequestTimeOut(error, *std::exchange(requestInfo, std::nullopt));
  } catch (const std::exception& error) {
    Fail(error);
  }
}

void BaseWebClient::_Request_Step1() {
  requestInfo->IsResponse = false;
  _EngineRequest(Encryptor::DefaultEncrypt(Compressor::Compress(requestInfo->RequestData)));
}

void BaseWebClient::_EngineRequest(std::string body) {
  OnProtocolLog("_EngineRequest11", {});
  CommandData logged = requestInfo->currentCommand;
  // Only this copy is masked; the envelope to send was built earlier.
  logged.PID = logged.SID = kHidden;
  OnProtocolLog("_Request : {0}", {logged.Envelope()});
  _transfer = Platform::Get().http.Send({.url = url,
                                         .body = std::move(body),
                                         .headers = {"Content-Type: application/json; charset=utf-8"},
                                         .timeout = kTimeOutSeconds,
                                         .maxResponseSize = kMaxReplySize});
}

void BaseWebClient::_ResponseCheck() {
  if (!requestInfo) return;
  try {
    // Clearing the flag here makes one request for a resend send once. It is tested before
    // IsResponse, so a resend discards a reply that has already arrived.
    if (std::exchange(requestInfo->IsReSend, false)) return _Request_Step1();
    if (!requestInfo->IsResponse) return;
    Deliver();
    // Has to follow Deliver, which holds references into requestInfo.
    requestInfo.reset();
  } catch (const std::exception& error) {
    Fail(error);
  }
}

void BaseWebClient::Deliver() {
  const std::string& body = requestInfo->ResponseData;
  OnProtocolLog("_ResponseCheck : (Encrypt {0}, {1} ) -- {2} -- {3}",
                {kHidden, kHidden, std::to_string(body.size()), kHidden});
  const std::string text = Compressor::DeCompress(Encryptor::DefaultDecrypt(body));
  const Json reply = ParseJson(text);

  BaseNotify base;
  JsonConvert::Deserialize_BaseNotify(base, reply);
  // A missing or empty id keeps the one known so far. Both are stored before the handler runs, so
  // they stay even if it refuses the reply.
  if (base.PID && !base.PID->empty()) str_pid = base.PID;
  if (base.SID && !base.SID->empty()) str_sid = base.SID;

  const std::string& command = requestInfo->CommandName();
  OnBeforeRespone(command, text);
  OnProtocolLog("_ResponseCheck CommandName : {0}", {command});
  if (!notifyHandler.Response(command, reply)) OnNotFoundCommand(command);
}

void BaseWebClient::Fail(const std::exception& error) {
  // Everything is cleared before the hook, so the hook finds the client idle, and a late answer to
  // the dropped transfer is not picked up.
  requestInfo.reset();
  _transfer.reset();
  OnException(error);
}

}  // namespace km::WebProtocol
