#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/format_error.h"

/// Ciphers and digests over bytes. They keep no state and are safe on any thread.
namespace km::crypto {

inline constexpr std::string_view kZeroIv{"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16};

/// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the IV 16; any other length throws
/// FormatError, as does a wrong padding after decryption.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv = kZeroIv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv = kZeroIv);

/// Digests as lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);

/// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

inline constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// From the system's secure generator: for keys and ids, not for play.
std::string RandomBytes(size_t count);
std::string RandomText(size_t length, std::string_view alphabet = kLettersAndDigits);

}  // namespace km::crypto
