#pragma once
// The materials catalogue: one process-wide instance per list kind (standard, user,
// program, technical solution), loaded from MATERIAL blocks.
#include "library/bdLibreria.h"

class bdMateriales : public bdLibreria {
 public:
  static constexpr int kTipoElemento = 13;

  bdMateriales(std::string nombre, std::uint8_t tipo);
  ~bdMateriales() override;

  // The catalogue of the kind (0, 2, 3 or 6), created on first request; null for any
  // other kind. The second form names a catalogue it creates.
  static bdMateriales* DameLista(std::uint8_t tipo);
  static bdMateriales* DameLista(const std::string& nombre, std::uint8_t tipo);
  // The registered catalogue of the kind, without creating it.
  static bdMateriales* Registrada(std::uint8_t tipo);

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void QuitaHijo(ObjetoBase* hijo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  // Empties the catalogue and, when it is the registered one, deletes it and clears
  // its slot: the next DameLista of the kind builds a new, empty catalogue.
  void Libera() override;

  // The creator of kind 13 for the containers' factory (done by every constructor).
  static void RegistraCreador();

 protected:
  bool OmiteObjeto(const std::string& nombreObjeto) override;
};
