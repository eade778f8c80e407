#pragma once
// The frames catalogue, one per list kind (standard, user, program), loaded from
// NAME-FRAME blocks.
#include "library/bdLibreria.h"

class bdMarcos : public bdLibreria {
 public:
  static constexpr int kTipoElemento = 11;

  bdMarcos(std::string nombre, std::uint8_t tipo);
  ~bdMarcos() override;

  static bdMarcos* DameLista(std::uint8_t tipo);
  static bdMarcos* DameLista(const std::string& nombre, std::uint8_t tipo);
  static bdMarcos* Registrada(std::uint8_t tipo);

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void Libera() override;

 protected:
  bool OmiteObjeto(const std::string& nombreObjeto) override;
};
