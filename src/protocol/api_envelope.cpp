/*
 * Packs and unpacks the messages of the API in two layers. A request is compressed, encrypted with
 * the application's key, hashed, wrapped in a signature record and encrypted again with the
 * default key. A reply encrypts only its data with the application's key, and the whole record
 * with the default one. Each Decode method must mirror its Encode method step by step, so a change
 * to one needs the same change in the other.
 */
#include "protocol/api_envelope.h"

#include "base/base64.h"

namespace km {
namespace {

constexpr size_t kIvLength = 16;

}  // namespace

ApiEnvelope::ApiEnvelope(const Settings::Api& settings, std::string_view appId, std::string_view appKey)
    : encryptor(settings), AppID(appId), AppKey(appKey), AppIV(Encryptor::GetMD5HashString(appId), 0, kIvLength) {}

std::string ApiEnvelope::EncodeRequest(const ApiCommand& command, const std::string& sessionId) const {
  const std::string packed = Compressor::DeflateCompress(ApiRecordToJson(command));
  const std::string inner = Encryptor::AesEncryptBase64(packed, AppKey, AppIV);
  // The digest covers the encrypted Base64 text, not the JSON inside, so IsAuthentic can check it
  // before anything of the inner layer is decrypted.
  const ApiSignature signature{AppID, sessionId, Encryptor::GetSHA1HashString(inner), inner};
  return encryptor.AesEncryptDefaultBase64(ApiRecordToJson(signature));
}

ApiSignature ApiEnvelope::DecodeSignature(std::string_view body) const {
  return ApiRecordFromJson<ApiSignature>(encryptor.AesDecryptDefaultBase64(body));
}

bool ApiEnvelope::IsAuthentic(const ApiSignature& signature) const {
  return signature.aid == AppID && signature.sig == Encryptor::GetSHA1HashString(signature.data);
}

ApiCommand ApiEnvelope::DecodeCommand(const ApiSignature& signature) const {
  const std::string packed = Encryptor::AesDecryptBase64(signature.data, AppKey, AppIV);
  return ApiRecordFromJson<ApiCommand>(Compressor::DeflateDecompress(packed));
}

std::string ApiEnvelope::EncodeReply(ApiResult result) const {
  // A failed result, or one without data, skips the inner layer. DecodeReply tests the same
  // condition, and success travels in the record, so both sides agree.
  if (result.success && !result.data.empty()) result.data = Encryptor::AesEncryptBase64(result.data, AppKey, AppIV);
  // Replies are compressed after encryption, whereas requests are compressed before it.
  return Base64Encode(Compressor::DeflateCompress(encryptor.AesEncryptDefault(ApiRecordToJson(result))));
}

ApiResult ApiEnvelope::DecodeReply(std::string_view body) const {
  const std::string cipher = Compressor::DeflateDecompress(Base64Decode(body));
  auto result = ApiRecordFromJson<ApiResult>(encryptor.AesDecryptDefault(cipher));
  if (result.success && !result.data.empty()) result.data = Encryptor::AesDecryptBase64(result.data, AppKey, AppIV);
  return result;
}

}  // namespace km
