#pragma once
// The construction database of one list kind: the six construction catalogues of that
// kind, loaded from a library file or a description, written inside the library
// framing, inserted into the project database and printed in the reports.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/ObjetoBase.h"

class Error;
class InformeLibreria;
class bdMateriales;
class bdCerramientos;
class bdAcristalamientos;
class bdMarcos;
class bdHuecos;
class bdPuentesTermicos;

class GestorBD : public ObjetoBase {
 public:
  GestorBD(std::string nombre, std::uint8_t tipo);
  // Databases of one list kind share its catalogues. The last of them to go releases
  // those that a database of the kind created; those that existed before the first
  // (for instance the standard bridges the main window loaded) stay.
  ~GestorBD() override;

  void VaciaCatalogos();
  bdMateriales* DameMateriales() const { return materiales; }
  bdAcristalamientos* DameAcristalamientos() const { return acristalamientos; }
  bdCerramientos* DameCerramientos() const { return cerramientos; }
  bdMarcos* DameMarcos() const { return marcos; }
  bdHuecos* DameHuecos() const { return huecos; }
  bdPuentesTermicos* DamePuentesTermicos() const { return puentesTermicos; }
  std::uint8_t DameTipoLista() const { return tipoLista; }
  // True once a library whose "TEMPLARY" is "STANDARD" was read.
  bool EsEstandar() const { return estandar; }

  // Loads a library file (found whatever its letter case); a missing file changes nothing.
  void LeeTipoLibreria(const std::string& fichero);

  void InformeMaterialesPDF(InformeLibreria& documento);
  void InformeCerramientosPDF(InformeLibreria& documento, bool capituloEscrito);
  void InformeVidriosPDF(InformeLibreria& documento);
  void InformeMarcosPDF(InformeLibreria& documento);
  void InformeHuecosPDF(InformeLibreria& documento);
  // Whether those sections print a row: an opening, and a glazing, frame or opening, the
  // building uses.
  bool ImprimeHuecos() const;
  bool ImprimeSemitransparentes() const;

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLCerramiento(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void LimpiaUtilizados() override;

 private:
  void Registra();
  void LeeTemplary(LeerBDL& lector);
  void Escribe(std::ostream& salida, bool formaCerramiento);
  static void EscribeInicio(std::ostream& salida);
  static void EscribeFinal(std::ostream& salida);

  Error* error = nullptr;
  bdMateriales* materiales = nullptr;
  bdCerramientos* cerramientos = nullptr;
  bdAcristalamientos* acristalamientos = nullptr;
  bdMarcos* marcos = nullptr;
  bdHuecos* huecos = nullptr;
  bdPuentesTermicos* puentesTermicos = nullptr;
  bool estandar = false;
  std::uint8_t tipoLista = 0;  // the list kind (the base's tipo is the kind code)
  // Which catalogues this database created.
  bool creados[6] = {false, false, false, false, false, false};
};
