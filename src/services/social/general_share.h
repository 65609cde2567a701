#pragma once

#include <string>

#include "core/singleton.h"

namespace km {

struct Image;

/// Opens the share sheet, which takes the application's focus and returns it when it closes.
class GeneralShare : public EngineSingleton<GeneralShare> {
 public:
  /// Writes the picture to "ShareImage.png" in the data folder. When that fails, the text alone is shared.
  void shareImageWithText(const std::string& title, const std::string& text, const Image& _textureShareImage);
  void shareText(const std::string& title, const std::string& text);
};

}  // namespace km
