/*
 * Looks a locality name up in a fixed table of name and community pairs, from the first entry to
 * the last, and keeps nothing between calls. Names and results are Windows-1252 bytes, so a caller
 * that holds UTF-8 has to convert first. Some literals are split because a hex escape takes every
 * hex digit after it: "\xF1a" would be read as one escape, while "\xF1" "a" gives the two letters.
 * A new entry needs the split wherever the letter after the escape is a to f.
 */
#include "site/Comunidades.h"

#include <utility>

#include "core/NombreSinAcentos.h"

namespace comunidades {
namespace {

// Windows-1252 texts, as the project file keeps them.
constexpr std::pair<const char*, const char*> kComunidades[] = {
    {"A Coru\xF1" "a", "Galicia"},
    {"Albacete", "Castilla-La Mancha"},
    {"Alicante", "Comunitat Valenciana"},
    {"Almer\xED" "a", "Andaluc\xED" "a"},
    {"\xC1" "vila", "Castilla y Le\xF3n"},
    {"Badajoz", "Extremadura"},
    {"Barcelona", "Catalu\xF1" "a"},
    {"Bilbao", "Pa\xED" "s Vasco"},
    {"Burgos", "Castilla y Le\xF3n"},
    {"C\xE1" "ceres", "Extremadura"},
    {"C\xE1" "diz", "Andaluc\xED" "a"},
    {"Castell\xF3" "n de la Plana", "Comunitat Valenciana"},
    {"Ceuta", "Ceuta"},
    {"Ciudad Real", "Castilla-La Mancha"},
    {"C\xF3" "rdoba", "Andaluc\xED" "a"},
    {"Cuenca", "Castilla-La Mancha"},
    {"Girona", "Catalu\xF1" "a"},
    {"Granada", "Andaluc\xED" "a"},
    {"Guadalajara", "Castilla-La Mancha"},
    {"Huelva", "Andaluc\xED" "a"},
    {"Huesca", "Arag\xF3n"},
    {"Ja\xE9" "n", "Andaluc\xED" "a"},
    {"Las Palmas de Gran Canaria", "Canarias"},
    {"Le\xF3" "n", "Castilla y Le\xF3n"},
    {"Lleida", "Catalu\xF1" "a"},
    {"Logro\xF1" "o", "La Rioja"},
    {"Lugo", "Galicia"},
    {"Madrid", "Comunidad de Madrid"},
    {"M\xE1" "laga", "Andaluc\xED" "a"},
    {"Melilla", "Melilla"},
    {"Murcia", "Regi\xF3n de Murcia"},
    {"Ourense", "Galicia"},
    {"Oviedo", "Principado de Asturias"},
    {"Palencia", "Castilla y Le\xF3n"},
    {"Palma de Mallorca", "Illes Balears"},
    {"Pamplona", "Comunidad Foral de Navarra"},
    {"Pontevedra", "Galicia"},
    {"Salamanca", "Castilla y Le\xF3n"},
    {"San Sebasti\xE1" "n", "Pa\xED" "s Vasco"},
    {"Santa Cruz de Tenerife", "Canarias"},
    {"Santander", "Cantabria"},
    {"Segovia", "Castilla y Le\xF3n"},
    {"Sevilla", "Andaluc\xED" "a"},
    {"Soria", "Castilla y Le\xF3n"},
    {"Tarragona", "Catalu\xF1" "a"},
    {"Teruel", "Arag\xF3n"},
    {"Toledo", "Castilla-La Mancha"},
    {"Valencia", "Comunitat Valenciana"},
    {"Valladolid", "Castilla y Le\xF3n"},
    {"Vitoria-Gasteiz", "Pa\xED" "s Vasco"},
    {"Zamora", "Castilla y Le\xF3n"},
    {"Zaragoza", "Arag\xF3n"},
};

}  // namespace

std::string ComunidadDe(const std::string& localidad) {
  // nombresinacentos::Iguales decides the match instead of ==, and the first pair it accepts wins,
  // so a second entry for the same name would not be reached.
  for (const auto& [nombre, comunidad] : kComunidades)
    if (nombresinacentos::Iguales(localidad, nombre)) return comunidad;
  // Callers test for the empty text: Descripcion::LugarCalculado then leaves the typed community
  // in place.
  return std::string();
}

}  // namespace comunidades
