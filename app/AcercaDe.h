#pragma once
// The texts of the About box by edition, and the web pages its buttons open. The box
// itself is app/ui/TforAcercaDe.
#include <string>

struct TextosAcercaDe {
  std::string producto;    // lbNombreProducto
  std::string titulo;      // the box's caption
  std::string linea1;      // lbD1
  std::string linea2;      // lbD2
  std::string version;     // lbVersion
  std::string imagen;      // the edition logo, in the library folder
  std::string tituloCTE;   // caption of btnAccesoCTE
  bool muestraCTE = false;
};

namespace acercade {

// The edition codes that have a box of their own: 0, 4, 8 and 9.
bool TieneCaja(unsigned char edicion);
// The texts of one of those editions (the certification edition's for any other).
TextosAcercaDe Textos(unsigned char edicion);

// The pages, from config.ini ("WEB-PROGRAMAS-CTE", "WEB-PROGRAMAS-CERTIFICACION",
// "WEB-DESARROLLO", "WEB-ATENCION-USUARIO"); empty when not set.
// btnAccesoCTE: the building code's programs in the editions 0 and 8, the recognised
// certification programs in 4, none in any other.
std::string PaginaAccesoCTE(unsigned char edicion);
std::string PaginaDesarrolladores();
std::string PaginaAtencionUsuario();

}  // namespace acercade
