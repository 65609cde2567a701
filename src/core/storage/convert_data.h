#pragma once

#include <string>
#include <string_view>

#include "base/base64.h"
#include "base/record_stream.h"

namespace km {

/// Turns a text or a record (see base/record_stream.h) into one preference value and back: its record stream, as
/// Base64. Loading makes only the type asked for, and throws FormatError for anything else.
class ConvertData {
 public:
  template <class T>
  static std::string SaveData(const T& object) {
    return Base64Encode(GetByteData(object));
  }
  template <class T>
  static T LoadData(std::string_view blob) {
    return LoadByteData<T>(Base64Decode(blob));
  }

  template <class T>
  static std::string GetByteData(const T& object) {
    return WriteRecordStream(object);
  }
  template <class T>
  static T LoadByteData(std::string_view bytes) {
    return ReadRecordStream<T>(bytes);
  }
};

/// Copies that share nothing with their source. The game's records hold their parts by value.
class CDeepClone {
 public:
  template <class T>
  static T DeepClone(const T* object) {
    if (!object) throw std::invalid_argument("Object cannot be null!!");
    return *object;
  }
  template <class T>
  static T SerializableDeepClone(const T& object) {
    return ConvertData::LoadByteData<T>(ConvertData::GetByteData(object));
  }
};

}  // namespace km
