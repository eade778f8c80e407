#pragma once
// A peak table of a space, a group or the building: rows × (sensible, latent, total), in W.
// Rows 0..2 are the room's load, the ventilation's and their sum (the load at the coil);
// the others break that sum down. Every breakdown row but the ventilation's adds up to
// the room's load, as the engine sums it.
#include <array>
#include <cstddef>
#include <iterator>

namespace tablapunta {

enum Fila : std::size_t {
  Local,
  Ventilacion,
  Total,
  Muros,
  Cubiertas,
  Suelos,
  Ventanas,
  Radiacion,
  Internas,
  VentilacionDesglose,
  Particiones,
  Puentes,
  Infiltracion,
  Mobiliario,
  kFilas
};
using Tabla = std::array<std::array<float, 3>, kFilas>;

struct FilaDesglose {
  Fila fila;
  const char* texto;
};
// The breakdown as the grids and the reports list it.
constexpr FilaDesglose kDesglose[] = {
    {Muros, "Cond. Muros"},       {Particiones, "Cond. Muros Int."}, {Cubiertas, "Cond. Cubiertas"},
    {Suelos, "Cond. Suelos"},     {Ventanas, "Cond. Ventanas"},     {Radiacion, "Rad. Ventanas"},
    {Puentes, "Puentes Térmicos"}, {Internas, "Cargas Internas"},    {Infiltracion, "Infiltración"},
    {Mobiliario, "Mobiliario"},   {VentilacionDesglose, "Ventilación"}};
constexpr std::size_t kFilasDesglose = std::size(kDesglose);
// The captions of rows 0..2.
constexpr const char* kPunta[3] = {"Local", "Ventilación", "Total"};

}  // namespace tablapunta
