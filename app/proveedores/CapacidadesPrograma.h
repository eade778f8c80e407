#pragma once
// The additional-capacities lists of the program (editions 4, 8 and 9): the capacity
// database of kind 5, the program list of special walls and that of ventilation
// elements, behind the main window's ListasCapacidades hook. Installing it also gives
// the exterior walls the generator of their special walls' standard capacities.
#include <memory>

#include "app/Subsistemas.h"

class CapacidadesPrograma : public ListasCapacidades {
 public:
  CapacidadesPrograma();
  ~CapacidadesPrograma() override;
  CapacidadesPrograma(const CapacidadesPrograma&) = delete;
  CapacidadesPrograma& operator=(const CapacidadesPrograma&) = delete;

  MurosEspecialesInforme* DameMurosEspeciales() override;
  Contenedor* DameVentilacion() override;
  void VaciaListas() override;
  void VaciaAlCerrar() override;
  void VaciaListaCapa() override;
  void EscribeCapacidades(std::ostream& salida) override;
  void EscribeGestorCapacidades(std::ostream& salida) override;
  void VaciaGestorCapacidades() override;
  void LeeGestorCapacidades(LeerBDL& lector) override;
  std::vector<FalloEspecial> CompruebaEspeciales() override;
  bool TieneMuroEspecial(const std::string& nombre) override;
  // The capacity database's objects and the special walls of a project text; their rows
  // when a database is given.
  void LeeCapacidades(LeerBDL& lector, BaseDatosSQLite* bd);

 private:
  class Informe;
  std::unique_ptr<Informe> informe_;
};
