#pragma once

#include <bit>
#include <cstdint>

/// The numbers of MS-NRBF that its writer and its reader share.
namespace km::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class Tag : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class ArrayShape : uint8_t { Single = 0, Jagged = 1 };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

/// A length is written in groups of seven bits, the lowest first; the top bit says that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr uint8_t kMoreLength = 0x80;

}  // namespace km::nrbf
