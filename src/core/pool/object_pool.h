#pragma once

#include <deque>
#include <map>
#include <span>

#include "core/pool/c_object.h"
#include "core/pool/pool_name.h"
#include "core/singleton.h"

namespace km {

struct PoolDataStruct {
  const Element* _prefab = nullptr;
  int _wholeCount = 0;              ///< objects made so far
  std::deque<Ref<CObject>> _queue;  ///< the parked ones, oldest first
};

/// Parks the objects that come and go during play, one pool for each kind. A pool grows on demand and lasts until the
/// next scene change.
class ObjectPool : public EngineSingleton<ObjectPool> {
 public:
  /// A hidden object for the caller to set up; null when the kind has no template.
  CObject* GetObject(POOL_NAME key);
  /// The same as the kind's own class.
  template <class T>
  static T* Take(POOL_NAME key) {
    return dynamic_cast<T*>(Instance()->GetObject(key));
  }
  /// Hides and parks an object, unless it is parked already or its pool is gone. `ObjectOff` calls this.
  void ReturnObject(POOL_NAME key, CObject* object);

  /// Makes a pool with that many parked objects, unless it exists.
  void CreateObject(POOL_NAME key, int count);
  /// Starts afresh for a new scene.
  void PoolInit();
  /// Ends every pool but those to keep, and destroys their parked objects.
  void ClearAll(std::span<const POOL_NAME> keep = {});
  /// Ends a pool and leaves its objects be.
  void ReleaseObject(POOL_NAME key) { _poolDictionary.erase(key); }

  const std::map<POOL_NAME, PoolDataStruct>& Pools() const { return _poolDictionary; }

 private:
  std::map<POOL_NAME, PoolDataStruct> _poolDictionary;
};

}  // namespace km
