#pragma once
// The zone air node of one simulated space in the DIRECTO run: what the building hands
// it when it is created.
#include <string>

namespace motor {

class CondicionesOperacionales;
class CondicionesSistemas;
class Domain;
class Elemento;

class ZonalZone {
 public:
  // codigo: the space code (-1 - index). The elements, the domain and the conditions
  // belong to the building.
  ZonalZone(int codigo, std::string nombre, float pesoForjado, float area, int numeroElementos,
            Elemento* const* elementos, Domain* dominio, CondicionesOperacionales* operacionales,
            CondicionesSistemas* sistemas);
  virtual ~ZonalZone();

  ZonalZone(const ZonalZone&) = delete;
  ZonalZone& operator=(const ZonalZone&) = delete;

  int codigo;
  std::string nombre;
  float pesoForjado;
  float area;
  int numeroElementos;
  Elemento* const* elementos;
  Domain* dominio;
  CondicionesOperacionales* condicionesOperacionales;
  CondicionesSistemas* condicionesSistemas;
};

}  // namespace motor
