#pragma once
// The glazings catalogue, one per list kind (standard, user, program), loaded from
// GLASS-TYPE blocks. Removing a glazing detaches it without deleting it.
#include "library/bdLibreria.h"

class bdAcristalamientos : public bdLibreria {
 public:
  static constexpr int kTipoElemento = 10;

  bdAcristalamientos(std::string nombre, std::uint8_t tipo);
  ~bdAcristalamientos() override;

  static bdAcristalamientos* DameLista(std::uint8_t tipo);
  static bdAcristalamientos* DameLista(const std::string& nombre, std::uint8_t tipo);
  static bdAcristalamientos* Registrada(std::uint8_t tipo);

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLLibreria(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  // Detaches the glazing; the caller keeps it.
  void QuitaHijo(ObjetoBase* hijo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  // Detaches and deletes every glazing.
  void Vacia() override;
  void Libera() override;
};
