#pragma once
// The XML pieces the equipment and correction factors share: an element first or last
// under its parent with its "nombre", a child holding a text, lists joined with ";" and
// cut again, and the logical texts a file may hold.
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace xmlsistemas {

pugi::xml_node Nodo(pugi::xml_node& padre, const char* elemento, const std::string& nombre, bool primero);
inline pugi::xml_node NodoPrimero(pugi::xml_node& padre, const char* elemento, const std::string& nombre) {
  return Nodo(padre, elemento, nombre, true);
}
void AnadeValor(pugi::xml_node& nodo, const std::string& etiqueta, const std::string& texto);
// Fills texto with the child's text; false when there is no such child.
bool TextoHijo(const pugi::xml_node& nodo, const char* etiqueta, std::string& texto);
// The entries joined with ";", each with its first comma made a point when asked.
std::string Une(const std::vector<std::string>& lista, bool comaAPunto);
// Each non-empty piece between ";" in order; with primeraSiempre the first piece goes
// even when empty (so an empty text still gives one value).
void AnadeTrozos(const std::string& texto, const std::function<void(const std::string&)>& anade,
                 bool primeraSiempre = true);
// "True", "true", "-1" and "1" are true.
bool LeeLogico(const std::string& texto);

}  // namespace xmlsistemas
