#pragma once
// Base of the correction factors (performance curves and tables over one to three
// variables): the class of equipment a factor applies to, the property it corrects, the
// user's "changed" mark, and what the four kinds share: the description block, the
// library flag, the report element cells, the copy into another catalogue and the
// in-use test (a project equipment names it).
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"

class InformeSistemas;

class FactCorreccion : public Contenedor {
 public:
  explicit FactCorreccion(std::string nombre);
  ~FactCorreccion() override = default;

  using Contenedor::Copia;
  using Contenedor::DamePropiedad;
  using Contenedor::ImprimeElementoPDF;
  using Contenedor::ImprimePropiedadesPDF;
  using Contenedor::LeeTabla;
  using Contenedor::LeeTablaEquipo;
  using Contenedor::PonPropiedad;

  // True when some equipment of the project catalogue lists this factor's exact name.
  bool UsadoPorEquipo();
  bool Valida() override { return UsadoPorEquipo(); }

  // The tables answer the name's state under "Nombre".
  void DameColor(const std::string& clave, int& estadoValor) override;
  // "Modificado" only.
  void DamePropiedad(const std::string& clave, bool& valor) override;
  void PonPropiedad(const std::string& clave, bool valor) override;

  // Reads the library flag from the factor's description block.
  void LeeBDL(LeerBDL& lector) override;
  void LeeLibreria(LeerBDL&) override {}
  // The "CURVE" block with its LIBRARY line, and without it.
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  // Appends the full name and "--" (library element) or "SI".
  void ImprimeElementoPDF(ListaCadenas& celdas) override;
  // The library flag of the other factor (set, never cleared); the kinds that take the
  // full name too say so.
  void Copia(ObjetoBase* otro) override;

  // A copy of the source in the project factor catalogue (LeeTablaEquipo) or the
  // reference building's (LeeTabla); returns the copy's name.
  virtual std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo);
  virtual std::string LeeTabla(ObjetoBase* fuente, bool nombreNuevo);
  // The factor's report section, only when the user changed it.
  virtual void ImprimePropiedadesPDF(InformeSistemas& informe);

  std::string tipoObjeto;
  std::string tipoPropiedad;
  bool Modificado = false;
  bool usado = false;  // never set: the database's 'Usado' column is always "0"
  int estadoNombre = 0x8000;

 protected:
  // The copy frame: the new factor of the kind in the catalogue of that list kind, under
  // the source's name, filled from the source; base is the class's fixed creation name
  // ("" keeps the source's name as the curve does). Null when the source is none of
  // this class.
  FactCorreccion* CreaCopia(ObjetoBase* fuente, bool nombreNuevo, int tipoLista, const std::string& base);
  // The class's own data from a source of the same class into this factor.
  virtual void CopiaDatos(FactCorreccion&) {}
  // Sets tipoObjeto and the group together.
  void PonTipoObjeto(const std::string& texto) {
    tipoObjeto = texto;
    grupo = texto;
  }
  // Binds every value of one row, the parent id as an integer; the row's id.
  static std::int64_t InsertaFila(BaseDatosSQLite& bd, const std::string& tabla,
                                  const std::vector<std::string>& columnas, const std::vector<std::string>& valores,
                                  std::int64_t idPadre = 0);
  // The entry at i, or empty when the list is shorter; the first short read of a writer
  // goes to the check log.
  std::string Entrada(const ListaCadenas& lista, size_t i, bool& avisado) const;
};
