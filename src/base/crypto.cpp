/*
 * Wraps OpenSSL's AES, digests, comparison and random generator for byte strings. Both directions
 * of AES share Transform, and the plain digests share DigestHex. Unusable input, such as a key of
 * the wrong length, throws FormatError, while a failure of the library itself throws
 * std::runtime_error through Require.
 */
#include "base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

#include "base/text.h"

namespace km::crypto {
namespace {

constexpr size_t kBlockSize = 16;

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// An empty view may hold a null pointer, so it is replaced by a valid one.
const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the cryptography library failed");
}

const EVP_CIPHER* CipherFor(std::string_view key) {
  if (key.size() == 16) return EVP_aes_128_cbc();
  if (key.size() == 24) return EVP_aes_192_cbc();
  if (key.size() == 32) return EVP_aes_256_cbc();
  throw FormatError("an AES key must have 16, 24 or 32 bytes");
}

std::string Transform(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  if (iv.size() != kBlockSize) throw FormatError("an AES initialisation vector must have 16 bytes");
  // The library counts in int, and the output can be up to a block longer than the input.
  if (!std::in_range<int>(input.size() + kBlockSize)) throw FormatError("the data is too large for the cipher");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // The context is tested first, so a failed allocation never reaches the library call. CipherFor
  // may throw here, and the context is still freed.
  Require(context &&
          EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, In(key), In(iv), static_cast<int>(direction)));
  // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 16 become 32 as well.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())));
  // When decrypting, this fails for wrong padding and also for input that is not a whole number of
  // blocks. A wrong key usually shows up here, but can by chance leave valid padding.
  if (!EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    throw FormatError("the padding of the deciphered data is invalid");
  }
  // Cuts the spare room: deciphering 32 bytes that hold 20 gives a body of 16 and a tail of 4.
  output.resize(body + tail);
  return output;
}

std::string DigestHex(const EVP_MD* algorithm, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr));
  return ToHex(digest);
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Transform(Direction::Encrypt, plain, key, iv);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Transform(Direction::Decrypt, cipher, key, iv);
}

std::string Md5Hex(std::string_view bytes) { return DigestHex(EVP_md5(), bytes); }

std::string Sha1Hex(std::string_view bytes) { return DigestHex(EVP_sha1(), bytes); }

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
  Require(HMAC(EVP_sha256(), In(key), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest), nullptr));
  return ToHex(digest);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // The sizes must be compared first, since CRYPTO_memcmp reads `a.size()` bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1);
  return bytes;
}

// The alphabet must have 1 to 256 characters: the size is a divisor, and a larger one would make
// the limit 0, so that no byte is ever accepted.
std::string RandomText(size_t length, std::string_view alphabet) {
  // Bytes beyond the last whole round of the alphabet would favour its first characters.
  const size_t fairLimit = 256 - 256 % alphabet.size();
  std::string text;
  while (text.size() < length) {
    // Asks for as many bytes as are missing; rejected ones are made up in the next round. With 62
    // characters the limit is 256 - 8 = 248, so bytes from 248 to 255 are dropped.
    for (const unsigned char byte : RandomBytes(length - text.size())) {
      if (byte < fairLimit) text += alphabet[byte % alphabet.size()];
    }
  }
  return text;
}

}  // namespace km::crypto
