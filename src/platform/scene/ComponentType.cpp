/*
 * Turns compiler type names into readable ones.
 */
#include "platform/scene/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace korvath {

std::string PlainTypeName(const std::type_info& info) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : info.name();
  // Erases the prefix wherever it occurs, so template arguments lose it too:
  // "korvath::Box<korvath::Geyser>" gives "Box<Geyser>".
  for (const char* prefix : {"korvath::"})
    for (size_t at; (at = name.find(prefix)) != std::string::npos;)
      name.erase(at, std::char_traits<char>::length(prefix));
  return name;
}

}  // namespace korvath
