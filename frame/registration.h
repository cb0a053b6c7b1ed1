// Self-registration: the registration record that the exported DllRegisterServer writes into
// the system registry and DllUnregisterServer removes.
#pragma once

#include <string>

#include "host/component.h"

namespace frame {

// Where the classes' keys live in the machine's registry.
inline constexpr std::string_view kClassesRoot = "Software\\Classes\\";

// Writes the type library, both classes with their programmatic identifiers, the in-process
// server file and the threading model, and the default interfaces. `componentFile` is the full
// path of the component file.
void RegisterServer(host::Registry& registry, const std::string& componentFile);

// Removes every key RegisterServer writes.
void UnregisterServer(host::Registry& registry);

}  // namespace frame
