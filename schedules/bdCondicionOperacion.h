#pragma once
// The lists of operating conditions: kind 0 the standard list ("BDCondicionesEstandar",
// the condition library file), kind 3 the program list ("BDCondicionesPrograma", the
// open project's conditions in the demand and peak-load edition). One process-wide
// instance per kind. Besides its conditions a list keeps the names of the conditions
// that the project's spaces use, which its library writer writes.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "library/bdLibreria.h"

class bdCondicionOperacion : public bdLibreria {
 public:
  // The list of kind 0 or 3, created on the first request; null for another kind.
  static bdCondicionOperacion* DameInstancia(std::uint8_t tipoLista);

  bdCondicionOperacion(std::string nombre, std::uint8_t tipoLista);
  ~bdCondicionOperacion() override;

  using ObjetoBase::LeeBDL;
  using ObjetoBase::EscribeBDLLibreria;
  using bdLibreria::EscribeBDL;

  // Library form: every SPACE-CONDITIONS object and then every SYSTEM-CONDITIONS object
  // of the text, pairs of the same name. A block that cannot be read, a repeated name
  // or a SYSTEM-CONDITIONS object without its condition is reported in the check log
  // and passed over; the rest is read.
  void LeeBDL(LeerBDL& lector) override;
  // Project form: the one condition of that name, its objects carrying the suffixes
  // "_SPC" and "_AC" or "_NOAC". Nothing happens when the list has it already.
  void LeeBDL(LeerBDL& lector, const std::string& nombreCondicion);

  // The conditions named in the used names, in that order.
  void EscribeBDLLibreria(std::ostream& salida, std::uint8_t opcion);
  void EscribeBDLLibreria(std::ostream& salida) override;
  // The conditions of the given names, in the given order; a name twice is written twice.
  void EscribeBDL(std::ostream& salida, std::uint8_t opcion, const ListaCadenas& nombres);

  // Detaches without destroying; nothing for a null condition.
  void QuitaHijo(ObjetoBase* hijo) override;
  bool NombreValido(const std::string& nombrePropuesto) override;
  void LlenaListaHijos(ListaCadenas& lista) override;
  // Destroys every condition.
  void Vacia() override;
  // Vacia, then destroys this kind's list; the next DameInstancia builds an empty one.
  virtual void LiberaInstancia();

  // Letter case ignored when telling whether the name is there already.
  void AnadeNombreUsado(const std::string& nombreCondicion);
  void VaciaNombresUsados() { nombresUsados.clear(); }
  const ListaCadenas& DameNombresUsados() const { return nombresUsados; }
  bool DameModificado() const { return modificado; }

  // Every condition's "NombreV", empty ones included.
  void DameNombreV(ListaCadenas& lista);
  // The conditions whose "Tipo espacio" is exactly the text: names, or NombreV values.
  void DameNombresPorTipo(ListaCadenas& lista, const std::string& tipoEspacio, bool conNombreV);
  // Copies of the other list's conditions whose names (letter case ignored) this one
  // lacks; those it has keep their values.
  void Fusiona(bdLibreria* otra) override;

 private:
  ObjetoBase* Condicion(const std::string& nombreCondicion) const;
  ObjetoBase* CreaCondicion(const std::string& nombreCondicion);

  bool modificado = false;
  ListaCadenas nombresUsados;
};
