// Names of enumeration members for XML attributes. An enumeration gets names by specialising
// EnumNames<T> with a static array `Members` of {name, value} pairs; where a value has several names
// the first one is written. Without names a value is written and read as its number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace SimpleXml {

template <class T>
struct EnumNames {};

template <class T>
concept HasEnumNames = std::is_enum_v<T> && requires { EnumNames<T>::Members[0].first; };

template <class T>
  requires std::is_enum_v<T>
std::string EnumToString(T value) {
  if constexpr (HasEnumNames<T>) {
    for (const auto& [name, member] : EnumNames<T>::Members)
      if (member == value) return name;
  }
  return std::to_string(static_cast<long long>(value));
}

// The member with exactly this name (case-sensitive), if any.
template <class T>
  requires std::is_enum_v<T>
std::optional<T> EnumFromName(std::string_view name) {
  if constexpr (HasEnumNames<T>) {
    for (const auto& [memberName, member] : EnumNames<T>::Members)
      if (name == memberName) return member;
  }
  return std::nullopt;
}

}  // namespace SimpleXml
