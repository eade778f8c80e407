#pragma once
// The one list of internal-gain descriptions ("ListaUsuario"), kept in the library file
// FueInt.lib and written into every project.
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"

class bdDescripcionCondicion : public Contenedor {
 public:
  static bdDescripcionCondicion* DameInstancia();
  // Destroys the list and its descriptions; the next DameInstancia builds an empty one.
  static void LiberaInstancia();

  ~bdDescripcionCondicion() override;

  using ObjetoBase::EscribeBDL;

  // Takes every description out and destroys it.
  void Vacia();
  // Adds the descriptions of FueInt.lib; a missing file changes nothing. A description
  // the list already holds takes the file's values.
  void CargaFichero();
  // Writes "$" and every block into FueInt.lib (through a temporary file); a failure
  // is shown with the file's name and leaves the old file as it was.
  bool GuardaFichero();
  void LeeFicheroLibreria() override;  // GuardaFichero
  // The project's descriptions replace those of the same name.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  // Detaches without destroying; nothing for a null description.
  void QuitaHijo(ObjetoBase* hijo) override;
  void LlenaListaHijos(ListaCadenas& lista) override;
  // The names of the descriptions whose type is exactly the text.
  void LlenaListaPorGrupo(ListaCadenas& lista, const std::string& tipo) override;

  static constexpr const char* kFichero = "FueInt.lib";

 private:
  bdDescripcionCondicion();
  // Reads the objects of a text; with reemplaza a description of the same name is
  // destroyed first, else it is updated in place.
  void LeeObjetos(LeerBDL& lector, bool reemplaza, const std::string& origen);
};
