#pragma once
// A weekly schedule: the names of the daily schedules of the seven weekdays, Monday
// first. Lists read it from WEEK-SCHEDULE-PD blocks only so that the annual schedules
// can follow its names to their day profiles.
#include <cstdint>
#include <string>

#include "core/ObjetoBase.h"

class HorarioSemanal : public ObjetoBase {
 public:
  static constexpr int kTipo = 34;
  static constexpr int kDiasSemana = 7;

  explicit HorarioSemanal(std::string nombre);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;

  ListaCadenas diarios;  // daily-schedule names, Monday first
  // Spanish type word of the editors; hides the kind code ObjetoBase::tipo.
  std::string tipo;
  std::string tipoLeido;  // the TYPE word of the block read
  int estadoTipo = estadovalor::kPorDefecto;
  int estadoDiarios = estadovalor::kPorDefecto;
  int estadoTipoLeido = estadovalor::kPorDefecto;

  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;

  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2(std::ostream& salida) override;

  // One text record; a record cut short sets the stream's failbit.
  void EscribeFichero(std::ostream& salida) override;
  void LeeFichero(std::istream& entrada) override;

  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  std::int64_t EscribeSQL(BaseDatosSQLite& bd, std::int64_t idPadre);
};
