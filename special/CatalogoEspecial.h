#pragma once
// The base of the four catalogues of special elements (additional capacities,
// ventilation elements, special walls, radiant elements): one instance per list kind,
// 0 standard "ListaAcrEstandar", 2 user "ListaAcrUsuario", 3 the open project's
// "ListaPrograma" (and, for capacities only, 5 "Capa_"). Each reads the blocks of its
// type from a description, writes them under its banner, empties itself and writes its
// elements' database rows. The catalogue owns its elements: taking one out destroys it.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "library/bdLibreria.h"

class CatalogoEspecial : public bdLibreria {
 public:
  enum : std::uint8_t { kEstandar = 0, kUsuario = 2, kPrograma = 3, kCapacidadesGeneradas = 5 };

  // The list name of a kind; empty for a kind without a catalogue.
  static std::string NombreLista(std::uint8_t tipoLista);

  // Every block of the member's type in the text, in text order. A block that cannot be
  // cut out is reported in the check log (" no se ha cargado correctamente.") and leaves
  // no element behind; the reading goes on with the next.
  void LeeBDL(LeerBDL& lector) override;
  // The banner, then every element.
  void EscribeBDL(std::ostream& salida) override;
  std::int64_t GuardaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) { return InsertaSQL(bd, idPadre); }
  // Every element's "Util" false.
  void LimpiaUtilizados() override;
  // Emptied, then this instance destroyed (the kind's accessor makes a new one); the
  // generated-capacities catalogue is only emptied.
  void Libera() override;

 protected:
  struct Forma {
    std::string palabra;      // block type followed by a blank
    int tipoElemento;         // kind code of the elements
    std::string regla;        // first and last line of the banner
    std::string titulo;       // middle line of the banner
    bool formaLibreria;       // elements written in their library form
  };
  CatalogoEspecial(std::string nombre, std::uint8_t tipoLista, Forma forma);
  // The accessor's pointer of this instance, cleared when it is destroyed.
  virtual void Olvida() = 0;

  Forma forma_;
};
