#pragma once

#include "core/pool/c_object.h"

namespace km {

class UIWidget;

/// Light over a finished building. It stays until its holder hands it back.
class CGodsRay : public CObject {
 public:
  /// `position` is a world position of the interface.
  void SetEffectPosition(Vec3 position) override;
  void ObjectOn() override;
  void ObjectOff() override;
};

/// The burst when a finished building is tapped. It hands itself back.
class CTouchBoom : public CObject {
 public:
  /// `position` is a world position of the interface.
  void SetEffectPosition(Vec3 position) override;
  void ObjectOn() override;
  void ObjectOff() override;

 private:
  Routine LifeProc();
};

/// Smoke, sparks and the like on a building. The particles are children of its node.
class StructureEffect : public CObject {
 public:
  POOL_NAME _poolName = POOL_NAME::FIRE;
  /// Draws the particles over all buildings and under the marker, whatever their own depth.
  bool AddRenderQueue = true;

  using CObject::SetPosition;
  CObject* SetPosition(Node* building) override;
  void ObjectOn() override { Show(); }
  void ObjectOff() override;
  void Load(const Element& element) override;
  void Awake() override;
};

/// Keeps the particles on its node drawn next to a widget.
class UIWidgetRenderQ : public Component {
 public:
  enum class Type { Front, Back, Equal };

  Ref<UIWidget> targetWidget;
  Type type = Type::Front;
  int addRenderQ = 0;

  void OnEnable() override { Update(); }

 private:
  void Update() override;
};

}  // namespace km
