#pragma once
// The weekly-schedule lists, one process-wide instance per list kind (the kinds and
// names of the daily lists). Filled while a description is read, emptied after.
#include <string>

#include "core/Contenedor.h"

class Directorios;

class bdHorariosSemanales : public Contenedor {
 public:
  static bdHorariosSemanales* DameInstancia(unsigned char tipoLista);

  ~bdHorariosSemanales() override;

  void LiberaInstancia();
  void Vacia();

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;

  // Every WEEK-SCHEDULE-PD object of the description.
  void LeeBDL(LeerBDL& lector) override;
  // Each weekly schedule's block, in list order.
  void EscribeBDL(std::ostream& salida) override;

  Directorios* directorios = nullptr;
  unsigned char tipoLista = 0;

 private:
  bdHorariosSemanales(std::string nombre, unsigned char tipo);
};
