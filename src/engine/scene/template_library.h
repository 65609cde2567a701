#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/element.h"

namespace km {

/// Reads the XML assets and resolves their styles, includes and parameters.
class TemplateLibrary {
 public:
  /// Null when there is no such file.
  const Element* Load(const std::string& path);

 private:
  struct Source {
    Element root;
    std::map<std::string, Element> styles;
  };
  /// The `with-` values in force, by "$name".
  using Parameters = std::map<std::string, std::string, std::greater<>>;

  const Source* Read(const std::string& path);
  const Element* FindStyle(const std::string& name, const Element& user);
  void Expand(Element& element, Parameters parameters, int depth);
  void Include(Element& element, int depth);
  void ApplyStyles(Element& element, int depth);

  std::map<std::string, Source> _sources;
  std::map<std::string, Element> _expanded;
  std::optional<std::vector<std::string>> _styleFiles;
};

}  // namespace km
