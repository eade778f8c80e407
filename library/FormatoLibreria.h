#pragma once
// Texts shared by the library elements' writers and getters.
#include <string>

class Contenedor;
class ObjetoBase;

namespace formatolibreria {

// A text between double quotes for a description file. A quote or a line break inside
// would end the value or the line and let the text add keys or lines to the file, so
// they become an apostrophe and a blank.
std::string entreComillas(const std::string& texto);

// printf "%g" with the regional decimal separator.
std::string formatoG(double valor);

// "YES" or "NO".
inline const char* siNo(bool valor) { return valor ? "YES" : "NO"; }

// The name rule of every library element (material, closure, glazing, frame, opening):
// letters with or without accents, "ñ", digits, blank, "_", "-", "," and "."; empty is
// valid. The files hold names in Windows-1252, one byte a letter.
bool nombreValido(const std::string& nombre);

// The element of a list a name from a file stands for: the one of that name, else of that
// full name, else the one whose name is alike but for accents and "ñ", since files written
// before the library's names took their accents still say "PVC tres camaras" for "PVC tres
// cámaras" (the name rule lets no two elements of a list be alike so). Never the list.
ObjetoBase* elementoNombrado(Contenedor* lista, const std::string& nombre);

// A typed name for a library element: refused (state word in red) when it is not a valid
// name; otherwise typed, and taken unless the element's list itself bears that name.
void renombra(ObjetoBase& elemento, int& estadoNombre, const std::string& texto);

}  // namespace formatolibreria
