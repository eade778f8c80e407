#pragma once
// Check of the installed data files: each listed file of the library and climate
// directories must have the code it was delivered with. The first file that differs is
// named to the user and the check fails.
#include <string>

#include "core/ObjetoBase.h"
#include "core/CodigoIntegridad.h"

class inspectorLibreria : public inspector {
 public:
  inspectorLibreria() = default;

  // The demand-limitation edition's list: the regional one with language code 2.
  void CargaListaEdicion();
  void CargaListaPrincipal();
  void CargaListaKwelt();
  void CargaListaCertificacion();

  // True when every listed file has its expected code. The first that differs shows
  // "El fichero '<path>' esta corrupto" under the application's title and gives false;
  // a listed file that is missing or cannot be read counts as one that differs.
  bool Comprueba();

  // Caption of the message (the application's title).
  std::string tituloAplicacion;

  ListaCadenas ficherosLibreria, codigosLibreria, ficherosMeteo, codigosMeteo;

 private:
  void Carga(int lista);
  bool CompruebaCarpeta(const ListaCadenas& ficheros, const ListaCadenas& codigos, bool meteo);
};
