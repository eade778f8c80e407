/*
 * Reads and writes a background plan's PLANE block and tracks which plan is the current one.
 * LeeBDL fills the fields that EscribeBDL later prints, and a block marked FIRST also makes its
 * plan the current one. That choice lives in one pointer shared by all plans, which the destructor
 * clears.
 */
#include "libmanager/Plano.h"

#include <ostream>

#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"

namespace kalp {

namespace {
// Returns a reference to the pointer, so callers can assign through it as well as read it. It is
// null until a block marked FIRST is read.
Plano*& actual() {
  static Plano* p = nullptr;
  return p;
}
}  // namespace

Plano::Plano(std::string nombreDado) : Contenedor(std::move(nombreDado)) { tipo = kTipo; }

Plano::~Plano() {
  // Without this test the shared pointer would dangle once the current plan is destroyed;
  // destroying another plan leaves it alone.
  if (actual() == this) actual() = nullptr;
}

Plano* Plano::DamePlanoActual() { return actual(); }

void Plano::LeeBDL(LeerBDL& lector) {
  std::string t;
  // LeeCadena returns 0 when it succeeds. A missing type therefore means BMP, while any type other
  // than "BMP" counts as DXF.
  esDXF = (lector.LeeCadena("PLANE_TYPE =", t) == 0 && t != "BMP") ? 1 : 0;
  if (lector.LeeCadena("FILE ", t) == 0) {
    Util::QuitaComillas(t);
    fichero = t;
  }
  LeeReal(&lector, "UNIT ", unidad, estadoUnidad);
  LeeReal(&lector, "X ", x, estadoX);
  LeeReal(&lector, "Y ", y, estadoY);
  LeeReal(&lector, "Z ", z, estadoZ);
  if (esDXF) {
    capas = std::make_unique<ListaCadenas>();
    int estado = 0;
    ListaCadenas leidas;
    LeeListaCadenas(&lector, "ACADLAYER ", leidas, estado);
    // Layers past the hundredth are dropped: a block with 120 keeps the first 100.
    for (size_t i = 0; i < leidas.size() && i < 100; ++i) capas->push_back(leidas[i]);
  }
  t.clear();
  lector.LeeCadena("FIRST ", t);
  primero = t == "TRUE" ? 1 : 0;
  if (primero) actual() = this;
}

void Plano::EscribeBDL(std::ostream& salida) {
  salida << '"' << nombre << "\" = PLANE \n";
  salida << (esDXF ? "    PLANE_TYPE = DXF\n" : "    PLANE_TYPE = BMP\n");
  salida << "    FILE = \"" << fichero << "\"\n";
  salida << numeroc::formato("    UNIT = %f\n", static_cast<double>(unidad));
  salida << numeroc::formato("    X    = %f\n", static_cast<double>(x));
  salida << numeroc::formato("    Y    = %f\n", static_cast<double>(y));
  salida << numeroc::formato("    Z    = %f\n", static_cast<double>(z));
  // A DXF plan without layers has nothing to list: the line is left out.
  if (esDXF && capas && !capas->empty()) {
    salida << "    ACADLAYER = (";
    for (size_t i = 0; i < capas->size(); ++i) {
      // PonComillas changes its argument, so it gets a copy and the stored layer name keeps its
      // form.
      std::string capa = (*capas)[i];
      Util::PonComillas(capa);
      salida << capa << (i + 1 < capas->size() ? ",\n" : ")\n");
    }
  }
  if (primero) salida << "    FIRST = TRUE\n";
  salida << "      ..\n";
}

}  // namespace kalp
