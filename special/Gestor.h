#pragma once
// A capacity database: the additional capacities of one origin with the annual schedules
// their SCHEDULE capacities take their values from, read and written as one section of a
// building description. One manager per database kind: 2 "BDUsuario" (the user
// catalogue, no schedules), 3 "BDEstandar" (the program catalogue with the "ListaPrograma"
// schedules) and 5 "BDHora_Capa" (the generated-capacities catalogue with the
// "Hora_Capa" schedules), the one the program uses.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/ObjetoBase.h"

class bdCapacidadAdicional;
class bdHorariosAnuales;

class Gestor : public ObjetoBase {
 public:
  // The manager of the kind, made on first call; null for any other kind.
  static Gestor* DameInstancia(std::uint8_t tipo);

  Gestor(std::string nombre, std::uint8_t tipo);
  // Releases the capacity catalogue.
  ~Gestor() override;

  // Reads the section from a whole text (nothing with a null reader): a TEMPLARY of
  // "STANDARD" marks it standard; the capacities, then the annual schedules that its
  // SCHEDULE capacities name (the others are skipped).
  void LeeBDL(LeerBDL* lector);
  void LeeBDL(LeerBDL& lector) override { LeeBDL(&lector); }
  void EscribeBDL(std::ostream& salida) override;
  // The capacities' rows; the schedules have none.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  // Both empty the capacities and the schedules.
  void VaciaListas();
  void VaciaAlCerrar() { VaciaListas(); }

  std::uint8_t DameTipoBase() const { return tipoBase; }
  bool EsEstandar() const { return estandar; }
  bdCapacidadAdicional* DameCapacidades() const { return capacidades; }
  bdHorariosAnuales* DameHorarios() const { return Horarios(); }

 private:
  bdHorariosAnuales* Horarios() const;
  std::uint8_t tipoBase;
  bdCapacidadAdicional* capacidades;  // not owned
  bdHorariosAnuales* horarios;        // not owned; none for kind 2
  bool estandar = false;
};
