#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace km {

/// Makes nodes and components from elements. The whole tree is built, then loaded, then woken, so that every hook finds
/// all of it.
class TreeBuilder {
 public:
  static Node* BuildTemplate(const Element& element, Node* parent);
  static void BuildScene(const Element& scene);

 private:
  Node* AddNode(const Element& element, Node* parent);
  void AddImpliedComponents(Node& node, const Element& element);
  void AddComponent(Node& node, std::string_view typeName, const Element& element);
  void Finish();

  std::vector<std::pair<Component*, const Element*>> _components;
  std::vector<const Element*> _elements;
};

}  // namespace km
