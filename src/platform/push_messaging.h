#pragma once

#include <functional>
#include <map>
#include <string>

namespace km {

/// Push messages. Locally a message is a file "inbox/NAME.json" in the data folder that holds one object, such as
/// {"h": "3"}. The folder is read on subscribing and about once a second after that; a file is delivered once.
class PushMessaging {
 public:
  using Data = std::map<std::string, std::string>;

  virtual ~PushMessaging() = default;

  virtual void Subscribe(std::function<void(const Data&)> onMessage) = 0;
};

}  // namespace km
