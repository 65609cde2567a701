#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/element.h"

namespace km {

/// The components and handlers that scene files can name. `ComponentType` fills it before `main`.
class Registry {
 public:
  struct Type {
    std::string name;
    std::string shortName;
    std::unique_ptr<Component> (*make)();
  };
  struct Handler {
    std::string type;
    std::string name;
    /// Null for a handler that needs no component.
    bool (*accepts)(const Component&);
    std::function<void(Component*)> call;
  };

  static std::vector<Type>& Types();
  static std::vector<Handler>& Handlers();

  /// Whether "Name" or "Type.Name" is a handler.
  static bool HasHandler(std::string_view name);
  /// Calls the handler on the nearest component in or above `from` that has it, else on the first in the scene.
  static void CallHandler(std::string_view name, Node& from);
};

/// Makes a component known to the scene files. One constant in the component's source does it:
///
///     const auto kType = ComponentType<UIPopupPause>("UIPopupPause").Handler("ClickRetry", &UIPopupPause::ClickRetry);
///
/// With a short name, a node also gets the component when its element has that name or an attribute of that name.
template <class T>
class [[maybe_unused]] ComponentType {
 public:
  explicit ComponentType(const char* name, const char* shortName = "") : _name(name) {
    if constexpr (std::is_default_constructible_v<T>) {
      Registry::Types().push_back(
          {name, shortName, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
    }
  }

  /// `handler` is a member function without arguments, a callable that takes `T&`, or one that takes nothing.
  template <class Callable>
  ComponentType Handler(const char* name, Callable handler) const {
    if constexpr (std::is_invocable_v<Callable, T&>) {
      Registry::Handlers().push_back({_name, name,
                                      [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                                      [handler](Component* c) { std::invoke(handler, static_cast<T&>(*c)); }});
    } else {
      Registry::Handlers().push_back({_name, name, nullptr, [handler](Component*) { handler(); }});
    }
    return *this;
  }

 private:
  const char* _name;
};

}  // namespace km
