#pragma once

#include "api/api_message_handler.h"
#include "core/singleton.h"

namespace km {

/// Owns the API client of the payment commands and of the log, and runs its requests so that they outlive scenes.
class InappNetworkManager : public EngineSingleton<InappNetworkManager> {
 public:
  ApiMessageHandler apiMessageHandler;

  void ApiPayOrder(ApiPayOrderRequest request, ApiCallback<ApiPayOrderNotify> callback);
  void ApiPayComplete(ApiPayCompleteRequest request, ApiCallback<ApiPayCompleteNotify> callback);
  void ApiPayCancel(ApiPayCancelRequest request, ApiCallback<ApiPayCancelNotify> callback);

  /// Sends the pending login days, and the error log with the game's version, the device model and the system.
  void LogMessageFlush(ApiResultCallback callback = {});

 private:
  void Init() override { apiMessageHandler.InitForGame(); }
};

}  // namespace km
