#include "site/Comunidades.h"

#include <utility>

namespace comunidades {
namespace {

// Windows-1252 texts, as the project file keeps them.
constexpr std::pair<const char*, const char*> kComunidades[] = {
    {"A Coruna", "Galicia"},
    {"Albacete", "Castilla-La Mancha"},
    {"Alicante", "Comunitat Valenciana"},
    {"Almeria", "Andaluc\xED" "a"},
    {"Avila", "Castilla y Le\xF3n"},
    {"Badajoz", "Extremadura"},
    {"Barcelona", "Catalu\xF1" "a"},
    {"Bilbao", "Pa\xED" "s Vasco"},
    {"Burgos", "Castilla y Le\xF3n"},
    {"Caceres", "Extremadura"},
    {"Cadiz", "Andaluc\xED" "a"},
    {"Castellon de la Plana", "Comunitat Valenciana"},
    {"Ceuta", "Ceuta"},
    {"Ciudad Real", "Castilla-La Mancha"},
    {"Cordoba", "Andaluc\xED" "a"},
    {"Cuenca", "Castilla-La Mancha"},
    {"Girona", "Catalu\xF1" "a"},
    {"Granada", "Andaluc\xED" "a"},
    {"Guadalajara", "Castilla-La Mancha"},
    {"Huelva", "Andaluc\xED" "a"},
    {"Huesca", "Arag\xF3n"},
    {"Jaen", "Andaluc\xED" "a"},
    {"Las Palmas de Gran Canaria", "Canarias"},
    {"Leon", "Castilla y Le\xF3n"},
    {"Lleida", "Catalu\xF1" "a"},
    {"Logrono", "La Rioja"},
    {"Lugo", "Galicia"},
    {"Madrid", "Comunidad de Madrid"},
    {"Malaga", "Andaluc\xED" "a"},
    {"Melilla", "Melilla"},
    {"Murcia", "Regi\xF3n de Murcia"},
    {"Ourense", "Galicia"},
    {"Oviedo", "Principado de Asturias"},
    {"Palencia", "Castilla y Le\xF3n"},
    {"Palma de Mallorca", "Illes Balears"},
    {"Pamplona", "Comunidad Foral de Navarra"},
    {"Pontevedra", "Galicia"},
    {"Salamanca", "Castilla y Le\xF3n"},
    {"San Sebastian", "Pa\xED" "s Vasco"},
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
  for (const auto& [nombre, comunidad] : kComunidades)
    if (localidad == nombre) return comunidad;
  return std::string();
}

}  // namespace comunidades
