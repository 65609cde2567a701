/*
 * Ends a transfer by marking it; CurlHttpClient drops its job when it next advances.
 */
#include "platform/http_client.h"

namespace km {

void HttpTransfer::Abort() {
  if (isDone) return;
  isDone = true;
  error = HttpError::Aborted;
  errorText = "Request aborted";
}

}  // namespace km
