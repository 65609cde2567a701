#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <utility>

#include "base/log.h"
#include "engine/engine_local.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace km {

/// The name of a class without its namespace.
std::string TypeName(const std::type_info& type);
bool IsApplicationQuitting();

/// What the two kinds of scene singleton share: one registered component of type T, set up once. Only the
/// application's managers log their making: a scene's controllers come and go all the time.
template <class T, bool kLogs>
class SingletonComponent : public Component {
 public:
  /// The instance if the scene has one, else null. Unlike `Instance` it creates and sets up nothing.
  static T* Existing() {
    if (!*_instance) *_instance = Scenes::Find<T>();
    return *_instance;
  }

  /// Registers and sets up this component; a second one destroys its node. A class that overrides this without calling
  /// it is set up by the first `Instance` instead.
  void Awake() override {
    if (!*_instance) *_instance = static_cast<T*>(this);
    if (_instance->Get() == this) {
      SetUpOnce();
    } else {
      if (kLogs) Log::Info("{} Destroy !!!", GetNode().name);
      GetNode().Destroy();
    }
  }

 protected:
  static T* FindOrCreate() {
    T* instance = Existing();
    if (!instance) {
      if (kLogs) Log::Info("[Singleton] Instance {}", TypeName(typeid(T)));
      *_instance = instance = Node::Create(TypeName(typeid(T)))->template Add<T>();
    }
    static_cast<SingletonComponent*>(instance)->SetUpOnce();
    return instance;
  }

 private:
  virtual void SetUpSingleton() = 0;
  void SetUpOnce() {
    if (!std::exchange(is_init, true)) SetUpSingleton();
  }

  static inline EngineLocal<Ref<T>> _instance;
  bool is_init = false;
};

/// A manager of the whole application: made on first use unless a scene holds it, and kept across scenes.
template <class T>
class EngineSingleton : public SingletonComponent<T, true> {
 public:
  /// Null only once the application is quitting and the manager is gone.
  static T* Instance() {
    if (IsApplicationQuitting() && !EngineSingleton::Existing()) {
      Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          TypeName(typeid(T)));
      return nullptr;
    }
    return EngineSingleton::FindOrCreate();
  }

 protected:
  /// The manager's one-time set-up.
  virtual void Init() {}

 private:
  void SetUpSingleton() final {
    Init();
    Scenes::Keep(this->GetNode());
  }
};

/// A controller that lives and dies with its scene. `Instance` makes an empty one where the scene has none, so code
/// that also runs in other scenes asks `Existing`.
template <class T>
class SingletonBase : public SingletonComponent<T, false> {
 public:
  static T* Instance() { return SingletonBase::FindOrCreate(); }

 protected:
  /// The controller's one-time set-up.
  virtual void OnInit() {}

 private:
  void SetUpSingleton() final { OnInit(); }
};

/// A singleton that is no part of a scene.
template <class T>
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnInit() = 0;

  static T* Instance() {
    const std::scoped_lock lock(padlock);
    if (!*instance) {
      *instance = std::make_unique<T>();
      (*instance)->OnInit();
    }
    return instance->get();
  }

 private:
  static inline EngineLocal<std::unique_ptr<T>> instance;
  static inline std::recursive_mutex padlock;
};

}  // namespace km
