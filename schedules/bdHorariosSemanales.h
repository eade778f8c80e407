#pragma once
// The weekly-schedule lists, one process-wide instance per list kind (the kinds and
// names of the daily lists). Filled while a description is read, emptied after.
#include <string>

#include "schedules/ListaHorarios.h"

class bdHorariosSemanales : public ListaHorarios {
 public:
  static bdHorariosSemanales* DameInstancia(unsigned char tipoLista);

  // Every WEEK-SCHEDULE-PD object of the description.
  void LeeBDL(LeerBDL& lector) override;
  // Each weekly schedule's block, in list order.
  void EscribeBDL(std::ostream& salida) override;

 private:
  friend class ListaHorarios;
  bdHorariosSemanales(std::string nombre, unsigned char tipo);
};
