#pragma once
// A daily schedule: 24 hourly values of one kind (fraction in percent, temperature in
// degrees Celsius, or an on/off state). It lives in a daily-schedule list, which reads
// it from a DAY-SCHEDULE-PD block or from a record of the library file HDiario.bin.
#include <array>
#include <cstdint>
#include <string>

#include "core/ObjetoBase.h"

class HorarioDiario : public ObjetoBase {
 public:
  static constexpr int kTipo = 35;
  static constexpr int kHoras = 24;

  explicit HorarioDiario(std::string nombre);

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;

  std::int32_t indice = 0;  // the slot an annual schedule gives this profile
  int estadoIndice = estadovalor::kPorDefecto;
  // The kind of the values; hides the kind code ObjetoBase::tipo (reach it by DameTipo).
  std::string tipo;
  std::array<float, kHoras> valores{};  // hour 1 first
  ListaCadenas listaCapacidad;          // capacity rows of the project database
  std::int32_t estado = estadovalor::kPorDefecto;  // kept in the library record
  int estadoTipo = estadovalor::kPorDefecto;
  int estadoValores = estadovalor::kPorDefecto;

  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // "Valores": the entries as hours 1, 2, ...; a list with an entry that is no number
  // changes nothing and raises conErrores.
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;

  // Throws LeerBDL::ErrorHorario when the VALUES list begins with a repeat marker;
  // the list that reads the block reports it and drops the schedule.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2(std::ostream& salida) override;

  // One line of HDiario.bin. A record cut short sets the stream's failbit.
  void EscribeFichero(std::ostream& salida) override;
  void LeeFichero(std::istream& entrada) override;

  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  std::int64_t EscribeSQL(BaseDatosSQLite& bd, std::int64_t idPadre);
};
