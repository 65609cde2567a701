#include "services/social/general_share.h"

#include "base/files.h"
#include "engine/draw/image.h"
#include "platform/platform.h"

namespace km {
namespace {

constexpr const char* kChooserTitle = "Share Via";

}  // namespace

void GeneralShare::shareImageWithText(const std::string& title, const std::string& text,
                                      const Image& _textureShareImage) {
  const std::filesystem::path file = Platform::Get().dataFolder / "ShareImage.png";
  // The picture of an earlier share must not stand in for one that could not be written.
  const bool isWritten = !_textureShareImage.IsEmpty() && WriteFile(file, _textureShareImage.EncodePng());
  Log::Info("[GeneralShare] File exist : {}", isWritten ? "True" : "False");
  Log::Info("[GeneralShare] file path : {}", file.string());
  Platform::Get().shareSheet.Share({kChooserTitle, "image/*", title, text, isWritten ? file : ""});
}

void GeneralShare::shareText(const std::string& title, const std::string& text) {
  Platform::Get().shareSheet.Share({kChooserTitle, "text/plain", title, text});
}

}  // namespace km
