#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/date_time.h"
#include "base/format_error.h"
#include "base/json.h"

namespace km {

/// Lists the members of a record for JsonHelper, in the order in which they are written:
///
///     KM_JSON_RECORD(Dimension) { KM_JSON_MEMBER(_x); KM_JSON_MEMBER(_y); }
template <class T>
struct JsonMembers;

#define KM_JSON_RECORD(Type)                        \
  template <>                                       \
  struct JsonMembers<Type> {                        \
    template <class Self, class Visitor>            \
    static void Visit(Self& self, Visitor&& visit); \
  };                                                \
  template <class Self, class Visitor>              \
  void JsonMembers<Type>::Visit(Self& self, Visitor&& visit)
#define KM_JSON_MEMBER(name) visit(#name, self.name)

/// Records to and from compact JSON, with enumerations as numbers. It brings the whole JSON library with it, so only
/// sources include it.
class JsonHelper {
 public:
  template <class T>
  static std::string SerializeObject(const T& object) {
    return WriteJson(Write(object));
  }

  /// A member that is missing or null keeps its default. Throws FormatError for a value of the wrong kind.
  template <class T>
  static T DeserializeObject(std::string_view text) {
    T object{};
    Read(ParseJson(text), "the text", object);
    return object;
  }

 private:
  template <class T>
  static constexpr bool kIsScalar = std::is_scalar_v<T> || std::is_same_v<T, std::string>;
  template <class T>
  static constexpr bool kIsList = requires {
    typename T::allocator_type;
  };

  template <class T>
  static Json Write(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
      return JsonFloat(value);
    } else if constexpr (kIsScalar<T>) {
      return value;
    } else if constexpr (kIsList<T>) {
      Json list = Json::array();
      for (const typename T::value_type& item : value) list.push_back(Write(item));
      return list;
    } else {
      Json object = Json::object();
      JsonMembers<T>::Visit(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
      return object;
    }
  }

  template <class T>
  static void Read(const Json& json, std::string_view name, T& value) {
    if (!TryRead(json, name, value)) throw FormatError(std::string(name) + " holds a value of the wrong kind");
  }

  template <class T>
  static bool TryRead(const Json& json, std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
      if (!json.is_string()) return false;
      value = DateTime::Parse(json.get_ref<const std::string&>());
    } else if constexpr (kIsScalar<T>) {
      return ReadJson(json, value);
    } else if constexpr (kIsList<T>) {
      if (!json.is_array()) return false;
      value.clear();
      for (const Json& source : json) {
        typename T::value_type item{};
        if (!source.is_null()) Read(source, name, item);
        value.push_back(std::move(item));
      }
    } else {
      if (!json.is_object()) return false;
      JsonMembers<T>::Visit(value, [&](const char* memberName, auto& member) {
        if (const Json* source = FindMember(json, memberName)) Read(*source, memberName, member);
      });
    }
    return true;
  }
};

}  // namespace km
