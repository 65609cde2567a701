#pragma once

#include "core/singleton.h"

namespace km {

/// Offers the gifts of push messages and of the mailbox, and then the lobby's event notices.
class FirebaseMessageManager : public EngineSingleton<FirebaseMessageManager> {
 public:
  void FirebaseMessageInit() {}
  void CheckRecieveItem() {}
};

}  // namespace km
