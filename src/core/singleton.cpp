/*
 * Supplies the singleton templates with readable class names, such as "SoundManager" for
 * km::SoundManager, and with the engine's quit state.
 */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/engine.h"

namespace km {

std::string TypeName(const std::type_info& type) {
  // __cxa_demangle allocates its result with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  const size_t lastColon = name.rfind(':');
  return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

bool IsApplicationQuitting() { return Engine::Current().HasQuit(); }

}  // namespace km
