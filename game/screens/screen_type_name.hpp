#pragma once

#include <string>
#include <typeinfo>

// The full name of a screen or menu class as diagnostics show it: the bare
// class name for classes in the global namespace, "Ns::Name" otherwise.
std::string ScreenTypeName(const std::type_info& type);
