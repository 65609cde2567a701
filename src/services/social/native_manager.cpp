/*
 * Hands out the country held in the platform's device description.
 */
#include "services/social/native_manager.h"

#include "platform/platform.h"

namespace km {

std::string NativeManager::GetCountry() const { return Platform::Get().device.country; }

}  // namespace km
