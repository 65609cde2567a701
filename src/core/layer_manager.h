/*
 * Looks up the layer numbers by name when the instance is built and keeps them unchanged for as
 * long as it lives.
 */
#pragma once

#include "core/singleton.h"

namespace km {

/// The numbers of the named layers.
class LayerManager : public EngineSingleton<LayerManager> {
 public:
  const int _uiLayer = Node::LayerNamed("UI");
  const int _systemUiLayer = Node::LayerNamed("SystemUI");
  const int _arrowLayer = Node::LayerNamed("Arrow");
  const int _fruitLayer = Node::LayerNamed("Fruit");
  const int _backgroundLayer = Node::LayerNamed("Background");
};

}  // namespace km
