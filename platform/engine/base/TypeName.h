#pragma once
#include <string>
#include <typeinfo>

// Readable class name of a polymorphic object, for log lines at the exception boundary.
std::string DemangledTypeName(const std::type_info& info);
