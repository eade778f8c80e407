#pragma once
// What the results report and the element table read of the building: its floors, its
// zones (one per SPACE, in the building's order, with its face code -index-1) and its
// envelope elements in creation order. The building answers it; tests answer it with
// zones and elements of their own.
#include <memory>
#include <string>

namespace motor {

class Edificio;
class Elemento;
class Zona;
class ZonalZone;

class EdificioSalidas {
 public:
  virtual ~EdificioSalidas() = default;

  // The CALCULATION-METHOD word as read ("INDIRECTO", "MATRICIAL", "DIRECTO", ...).
  virtual const std::string& Metodo() const = 0;

  virtual int NumeroPlantas() const = 0;
  virtual const std::string& NombrePlanta(int planta) const = 0;

  virtual int NumeroZonas() const = 0;
  virtual int PlantaZona(int zona) const = 0;
  virtual bool EsMultiplicada(int zona) const = 0;
  // SPACE MULTIPLIER times the floor's multiplier.
  virtual float Multiplicador(int zona) const = 0;
  // The thermal zone; null for a MULTIPLIED space and in DIRECTO runs.
  virtual Zona* DameZona(int zona) const = 0;
  // The zone air node; null outside DIRECTO runs.
  virtual const ZonalZone* DameNodo(int zona) const = 0;

  virtual int NumeroElementos() const = 0;
  virtual Elemento* DameElemento(int indice) const = 0;
  // The building's floor mark of an element (a wall placed at the bottom of its space).
  virtual bool EsSuelo(int indice) const = 0;
};

// The view of the engine's building (which must outlive it).
std::unique_ptr<EdificioSalidas> CreaEdificioSalidas(const Edificio& edificio);

}  // namespace motor
