#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"

class Poligono;

// The plan polygons of the project, held process-wide in two lists: the user
// list "ListaPoligonos" (type 2), written into the building description, and the
// program list "ListaPrograma" (type 3), with the polygons the program derives
// for its own output. Elements refer to their polygons by name.
class bdPoligonos : public Contenedor {
 public:
  static constexpr std::uint8_t kUsuario = 2;
  static constexpr std::uint8_t kPrograma = 3;

  bdPoligonos(std::string nombre, std::uint8_t tipoLista);
  ~bdPoligonos() override;

  // The user list, created empty on the first call.
  static bdPoligonos* DameInstancia();
  // 2: the user list; 3: the program list; any other type: null.
  static bdPoligonos* DameLista(int tipoLista);
  // Empties and destroys the list; when it is one of the process-wide lists, the
  // next request creates a new, empty one.
  static void DestruyeLista(bdPoligonos* lista);
  // The polygon of that name in this list; null when it holds none.
  Poligono* DamePoligono(const std::string& nombre);

  // Removes and deletes every polygon of this list.
  void Vacia();
  std::uint8_t DameTipoLista() const { return tipoLista_; }

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  // Loads the POLYGON objects of a parsed description. An object whose block cannot
  // be read is reported to the check log and left out; the loading goes on.
  void LeeBDL(LeerBDL& lector) override;
  // The section heading and every polygon's block.
  void EscribeBDL(std::ostream& salida) override;

 private:
  std::uint8_t tipoLista_;
};
