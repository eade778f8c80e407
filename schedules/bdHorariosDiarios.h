#pragma once
// The daily-schedule lists, one process-wide instance per list kind: 0 and 1
// standard, 2 the user's library HDiario.bin, 3 the project, 5 additional
// capacities, 7 ventilation. The lists of a kind are filled while a description is
// read (the annual schedules copy their profiles out of them) and emptied after.
#include <string>

#include "schedules/ListaHorarios.h"

class bdHorariosDiarios : public ListaHorarios {
 public:
  // The list of the kind, created on the first call; null for kinds without a list.
  static bdHorariosDiarios* DameInstancia(unsigned char tipoLista);
  static bdHorariosDiarios* DameInstanciaUsuario();
  // The list name of a kind ("" when the kind has no list).
  static std::string NombreLista(unsigned char tipoLista);

  // Every DAY-SCHEDULE-PD object of the description.
  void LeeBDL(LeerBDL& lector) override;

  // HDiario.bin in the library directory. Loading replaces the list's schedules by
  // the file's; a missing file shows message 0 and leaves the list as it was.
  bool GuardaFichero();
  void CargaFichero();

  ListaCadenas nombresFichero;  // names read by the last load, in file order

 private:
  friend class ListaHorarios;
  bdHorariosDiarios(std::string nombre, unsigned char tipo);
};
