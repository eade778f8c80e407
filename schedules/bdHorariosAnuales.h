#pragma once
// The annual-schedule lists, one process-wide instance per list kind (0 and 1
// standard, 2 the user's library HAnual.bin, 3 the project, 5 additional capacities,
// 7 ventilation). These are the lasting schedule lists: operating conditions and
// spaces name their schedules, and the description writers write them.
//
// It offers the catalogue operations of the library lists (AnadeDesde, Vacia,
// LiberaInstancia); taking a schedule out (QuitaHijo) never deletes it.
#include <string>

#include "schedules/ListaHorarios.h"

class bdHorariosAnuales : public ListaHorarios {
 public:
  static bdHorariosAnuales* DameInstancia(unsigned char tipoLista);
  static bdHorariosAnuales* DameInstanciaUsuario();
  static std::string NombreLista(unsigned char tipoLista);

  // Copies of the other list's schedules whose names this list lacks, in its order.
  virtual void AnadeDesde(Contenedor* otra);

  using ObjetoBase::EscribeBDLLibreria;

  // Every SCHEDULE-PD object but the season schedule "SSHA", after the weekly and
  // daily lists of the same kind have read the same description.
  void LeeBDL(LeerBDL& lector) override;
  // The same, only for the objects named in the list.
  void CargaFichero(LeerBDL& lector, const ListaCadenas& nombres);

  // HAnual.bin in the library directory. Loading replaces the list's schedules by the
  // file's; a missing file changes nothing.
  bool GuardaFichero();
  void CargaFicheroUsuario();

  // Project form of every schedule (its index form, the peak-load one, when indice).
  void EscribeBDLLibreria(std::ostream& salida, bool indice);
  void EscribeBDLLibreria(std::ostream& salida) override;
  // Export form of every schedule.
  void EscribePD2(std::ostream& salida) override;

  void LlenaListaHijos(ListaCadenas& lista) override;
  void LlenaListaPorGrupo(ListaCadenas& lista, const std::string& grupoBuscado) override;

  ListaCadenas nombresFichero;

 private:
  friend class ListaHorarios;
  bdHorariosAnuales(std::string nombre, unsigned char tipo);
  void LeeBloques(LeerBDL& lector, const ListaCadenas* nombres);
};
