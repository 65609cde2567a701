#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace km {

/// A share in the record of whether an object still lives. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : _record(other._record) {
    if (_record) ++_record->holders;
  }
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(_record, other._record);
    return *this;
  }
  ~Lifeline() {
    if (_record) Release();
  }
  bool IsAlive() const { return _record && _record->alive; }

 private:
  friend class Object;
  struct Record {
    int holders = 1;
    bool alive = true;
  };
  void Release();
  Record* _record = nullptr;
};

/// Anything that a `Ref` can point to.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const Lifeline& Life() const { return _life; }

  /// Wraps a callback without a result so that it does nothing once this object is gone.
  template <class Callback>
  auto Bind(Callback callback) const {
    return [life = _life, callback = std::move(callback)](auto&&... args) {
      if (life.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  /// Empties every handle ahead of the destructor.
  void Expire();

 private:
  Lifeline _life;
};

[[noreturn]] void ThrowEmptyRef();

/// A checked handle: used like a pointer, it reads as null once its object is destroyed, and following an empty one
/// throws. `T` may be incomplete where the handle is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _life(object ? object->Life() : Lifeline()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _life.IsAlive() ? _object : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_life.IsAlive()) ThrowEmptyRef();
    return _object;
  }

 private:
  T* _object = nullptr;
  Lifeline _life;
};

}  // namespace km
