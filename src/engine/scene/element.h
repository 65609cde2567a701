#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace km {

/// A data file that cannot be used at all. The message names the file.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One element of an XML asset, with its styles and includes resolved. The readers give the fallback for a missing
/// attribute, and report a malformed one.
struct Element {
  struct Attribute {
    std::string name, value;
    /// Attributes that nobody reads are reported as unknown.
    mutable bool read = false;
  };

  std::string kind;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string file;
  int line = 0;

  /// Throws `AssetError` when the text is not well-formed XML.
  static Element Parse(std::string_view xml, const std::string& file);

  bool Has(std::string_view name) const;
  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  /// The attribute split at its spaces.
  std::vector<std::string> Words(std::string_view name) const;
  std::vector<float> Floats(std::string_view name) const;
  float Float(std::string_view name, float fallback = 0) const;
  int Int(std::string_view name, int fallback = 0) const;
  bool Bool(std::string_view name, bool fallback = false) const;
  /// "x y", or one number for both.
  Vec2 Pair(std::string_view name, Vec2 fallback = Vec2(0)) const;
  /// "x y" or "x y z".
  Vec3 Point(std::string_view name, Vec3 fallback = Vec3(0)) const;
  /// "#rrggbb" or "#rrggbbaa".
  Color Colour(std::string_view name, Color fallback = {}) const;
  std::vector<Color> Colours(std::string_view name) const;
  /// The position of the attribute's value among `choices`.
  int Choice(std::string_view name, std::initializer_list<std::string_view> choices, int fallback = 0) const;

  /// Logs a name that does not resolve, or a bad value, with this element's file, line and name.
  void Report(std::string_view problem) const;
  void ReportUnread() const;
};

/// Logs the error "asset problem: ..." that the tests look for.
void ReportAssetProblem(std::string_view problem);

}  // namespace km
