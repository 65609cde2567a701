#pragma once

#include <functional>

#include "engine/routine.h"
#include "engine/scene/node.h"

namespace km {

/// A piece of behaviour on a node. Subclasses override the hooks they need; `ComponentType` makes them known to the
/// scene files.
class Component : public Object {
 public:
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  /// A disabled component gets no updates and no touches, and is not drawn. Its routines go on.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _enabled && _node->IsActive(); }

  // Short forms of the node's operations.
  void SetActive(bool active) { _node->SetActive(active); }
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  template <class T>
  T* Get() const {
    return _node->Get<T>();
  }
  Node* Child(std::string_view path) const { return _node->Child(path); }
  template <class T>
  T* Child(std::string_view path) const {
    return _node->Child<T>(path);
  }

  /// Runs the routine's first step now. It ends early when this component's node is deactivated or destroyed; on an
  /// inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine) { return routines::Start(*this, std::move(routine)); }
  void StopAllRoutines() { routines::StopAll(*this); }
  /// Calls `action` after scaled seconds, from a routine of this component.
  RoutineHandle After(float seconds, std::function<void()> action);

  /// Reads the component's values from its scene file. The whole tree exists; nothing in it is awake yet.
  virtual void Load(const Element&) {}
  /// Once, on creation, whether the node is active or not; parents before their children.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first frame in which the component is active and enabled is drawn.
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Sent to every active component.
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationQuit() {}

  // Touches, sent to the enabled components on the node of the touched collider.
  virtual void OnPress(bool /*pressed*/) {}
  /// The movement since the last call, in screen units.
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnClick() {}

  /// Takes the value of an animation track that is not the node's own. False when the property is not this component's.
  virtual bool Animate(std::string_view /*property*/, float /*value*/) { return false; }

 private:
  friend class Node;
  friend class Scenes;
  friend class TreeBuilder;

  // Override these two as needed. The defaults take the component off the list, so that idle ones cost nothing.
  virtual void Update() { _updates = false; }
  virtual void LateUpdate() { _lateUpdates = false; }

  void Wake();
  void RefreshRunning();

  Node* _node = nullptr;
  bool _enabled = true, _awake = false, _running = false, _started = false, _updates = true, _lateUpdates = true;
};

}  // namespace km
