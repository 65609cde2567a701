#pragma once

#include <filesystem>
#include <string>

namespace km {

struct ShareContent {
  std::string chooserTitle;
  std::string mimeType;
  std::string subject;
  std::string text;
  std::filesystem::path image;  ///< a PNG file; empty for a text alone
};

/// Offers a text, with or without a picture, to other applications. The sheet takes the focus while it is open.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual void Share(const ShareContent& content) = 0;
};

}  // namespace km
