/*
 * Converts between bytes and Base64 with OpenSSL's block functions, adding the strict checks of
 * padding that the decoder itself does not make.
 */
#include "base/base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "base/text.h"

namespace km {

std::string Base64Encode(std::string_view bytes) {
  // Each started group of 3 bytes takes 4 characters: 5 bytes give 7 / 3 * 4 = 8. The library also
  // writes a closing zero, which falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::string Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, IsSpace);
  // The library decodes "=" as zero bits wherever it stands, and drops some foreign characters at the end.
  const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  // The padding is counted from the first "=", so "TQ==" has 2 and passes, while "T=Q=" has 3 and
  // fails.
  const bool wellPadded = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (!wellPadded || EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(digits.data()),
                                     static_cast<int>(digits.size())) != std::ssize(bytes)) {
    throw FormatError("the text is not Base64");
  }
  // The library counts padding as data: "TQ==" yields 3 bytes, of which only the first is real.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace km
