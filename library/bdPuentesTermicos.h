#pragma once
// The library thermal-bridge catalogue, one per list kind (standard, user, program),
// loaded from BRIDGE blocks; its elements are written in their own block form.
#include "library/bdLibreria.h"

class bdPuentesTermicos : public bdLibreria {
 public:
  static constexpr int kTipoElemento = 63;

  bdPuentesTermicos(std::string nombre, std::uint8_t tipo);
  ~bdPuentesTermicos() override;

  static bdPuentesTermicos* DameLista(std::uint8_t tipo);
  static bdPuentesTermicos* DameLista(const std::string& nombre, std::uint8_t tipo);
  static bdPuentesTermicos* Registrada(std::uint8_t tipo);

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void QuitaHijo(ObjetoBase* hijo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void Libera() override;

 protected:
  void CompletaElemento(ObjetoBase* elemento, const std::string& nombreObjeto) override;
};
