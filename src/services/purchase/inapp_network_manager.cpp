/*
 * Hands each request to the one message handler and starts the routine that comes back. Requests
 * and callbacks are taken by value and moved on, and the methods return nothing, so a caller
 * learns the outcome only through its callback.
 */
#include "services/purchase/inapp_network_manager.h"

#include "core/game_manager.h"
#include "platform/platform.h"

namespace km {

void InappNetworkManager::ApiPayOrder(ApiPayOrderRequest request, ApiCallback<ApiPayOrderNotify> callback) {
  StartRoutine(apiMessageHandler.ApiPayOrder(std::move(request), std::move(callback)));
}

void InappNetworkManager::ApiPayComplete(ApiPayCompleteRequest request, ApiCallback<ApiPayCompleteNotify> callback) {
  StartRoutine(apiMessageHandler.ApiPayComplete(std::move(request), std::move(callback)));
}

void InappNetworkManager::ApiPayCancel(ApiPayCancelRequest request, ApiCallback<ApiPayCancelNotify> callback) {
  StartRoutine(apiMessageHandler.ApiPayCancel(std::move(request), std::move(callback)));
}

void InappNetworkManager::LogMessageFlush(ApiResultCallback callback) {
  // The device is only read through this reference; the text below is a string of its own and can
  // be moved into the request.
  const Device& device = Platform::Get().device;
  std::string info = fmt::format("{}, {}, {}", GameManager::_gameVersion, device.model, device.operatingSystem);
  StartRoutine(apiMessageHandler.LogMessageFlush(std::move(info), std::move(callback)));
}

}  // namespace km
