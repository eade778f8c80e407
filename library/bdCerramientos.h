#pragma once
// The closures catalogue: one process-wide instance per list kind, loaded from LAYERS
// blocks. Its closures find their materials in the materials catalogue it names; while
// a user or program list loads, they also see the standard materials.
#include "library/bdLibreria.h"

class bdMateriales;

class bdCerramientos : public bdLibreria {
 public:
  static constexpr int kTipoElemento = 12;

  bdCerramientos(std::string nombre, std::uint8_t tipo);
  bdCerramientos(std::string nombre, bdMateriales* materiales, std::uint8_t tipo);
  ~bdCerramientos() override;

  static bdCerramientos* DameLista(std::uint8_t tipo);
  static bdCerramientos* DameLista(const std::string& nombre, std::uint8_t tipo);
  static bdCerramientos* DameLista(const std::string& nombre, bdMateriales* materiales, std::uint8_t tipo);
  static bdCerramientos* Registrada(std::uint8_t tipo);
  // The name of a closure's reversed twin in the engine's input: "I_" and the name, or,
  // when a closure of the list is itself called so (a project closure of its own named
  // "I_..."), "I2_", "I3_"... the first no closure has, so that no two LAYERS share a name.
  static std::string NombreGemelo(bdCerramientos* lista, const std::string& nombre);

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLCerramiento(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void QuitaHijo(ObjetoBase* hijo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void Libera() override;

  // The materials its closures use: the catalogue it was given while that one lives,
  // otherwise the registered materials catalogue of its own kind.
  bdMateriales* DameMateriales();
  // Fills the standard materials catalogue from the standard catalogue file; true when
  // this call created that catalogue (so the caller releases it afterwards).
  bool CargaMaterialesCatalogo();

  static void RegistraCreador();

 protected:
  bool OmiteObjeto(const std::string& nombreObjeto) override;
  void PreparaElemento(ObjetoBase* elemento) override;
  void CompletaElemento(ObjetoBase* elemento, const std::string& nombreObjeto) override;

 private:
  bdMateriales* materiales = nullptr;          // not owned
  bdMateriales* materialesCatalogo = nullptr;  // the standard materials, during a load only
};
