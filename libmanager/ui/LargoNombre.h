#pragma once
// The longest name the library takes for an element or a group, and the box that refuses
// a longer one instead of cutting it.
#include <cstddef>
#include <string>

namespace kalp {

constexpr std::size_t kLargoNombreLibreria = 32;

// Empty when the name (Windows-1252) fits; otherwise the box's text, after the subject
// ("El nombre del vidrio es incorrecto."): the name, its length and the limit.
std::string AvisoNombreLargo(const std::string& sujeto, const std::string& nombre);

}  // namespace kalp
