/*
 * Makes objects from templates and recycles them. GetObject creates the pool on first use, then
 * hands out the oldest parked object, or a new one when none is left; ReturnObject hides the
 * object and queues it again. The _isReturn flag separates parked objects from those in use, and
 * GetObject must clear it, or the next return would be ignored.
 */
#include "core/pool/object_pool.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/resources.h"
#include "engine/scene/element.h"

namespace km {
namespace {

CObject* MakeObject(PoolDataStruct& pool) {
  Node* node = Node::Instantiate(*pool._prefab);
  CObject* object = node->Get<CObject>();
  if (!object) {
    pool._prefab->Report("the template holds no pooled object");
    node->Destroy();
    return nullptr;
  }
  ++pool._wholeCount;
  return object;
}

/// Objects that were destroyed while they were parked are passed over.
CObject* TakeParked(PoolDataStruct& pool) {
  while (!pool._queue.empty()) {
    CObject* object = pool._queue.front();
    pool._queue.pop_front();
    if (object && !object->GetNode().IsBeingDestroyed()) return object;
  }
  return nullptr;
}

}  // namespace

void ObjectPool::CreateObject(POOL_NAME key, int count) {
  if (_poolDictionary.contains(key)) return;
  const Element* prefab = Resources::LoadTemplate(fmt::format("Prefab/ObjectPool/{}", NameOf(key)));
  if (!prefab) return;
  // The pool has to be in the dictionary before the loop, because ReturnObject looks it up there.
  // A null from MakeObject is ignored by ReturnObject, so a bad template leaves an empty pool.
  PoolDataStruct& pool = _poolDictionary[key] = {prefab};
  for (int i = 0; i < count; ++i) ReturnObject(key, MakeObject(pool));
}

CObject* ObjectPool::GetObject(POOL_NAME key) {
  CreateObject(key, 1);
  const auto pool = _poolDictionary.find(key);
  if (pool == _poolDictionary.end()) return nullptr;

  CObject* object = TakeParked(pool->second);
  if (!object) object = MakeObject(pool->second);
  if (object) object->SetIsReturn(false);
  return object;
}

void ObjectPool::ReturnObject(POOL_NAME key, CObject* object) {
  const auto pool = _poolDictionary.find(key);
  if (pool == _poolDictionary.end() || !object || object->_isReturn) return;
  object->SetIsReturn(true);
  object->Hide();
  pool->second._queue.emplace_back(object);
}

void ObjectPool::PoolInit() {
  ClearAll();
  CreateObject(POOL_NAME::FEEDBACK, 1);
}

void ObjectPool::ClearAll(std::span<const POOL_NAME> keep) {
  std::erase_if(_poolDictionary, [keep](const auto& entry) {
    if (std::ranges::count(keep, entry.first) > 0) return false;
    // Objects in use are not in the queue and live on. Returning one later does nothing unless a
    // pool of its kind exists again.
    for (const Ref<CObject>& object : entry.second._queue) {
      if (object) object->GetNode().Destroy();
    }
    return true;
  });
}

}  // namespace km
