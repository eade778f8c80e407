#include "model/bdPoligonos.h"

#include <ostream>

#include "model/CargaLista.h"
#include "model/Poligono.h"

namespace {

constexpr int kTipoPoligono = 9;

bdPoligonos*& usuario() {
  static bdPoligonos* lista = nullptr;
  return lista;
}

bdPoligonos*& programa() {
  static bdPoligonos* lista = nullptr;
  return lista;
}

}  // namespace

bdPoligonos::bdPoligonos(std::string nombre, std::uint8_t tipoLista)
    : Contenedor(std::move(nombre)), tipoLista_(tipoLista) {}

bdPoligonos::~bdPoligonos() {
  if (usuario() == this) usuario() = nullptr;
  if (programa() == this) programa() = nullptr;
}

bdPoligonos* bdPoligonos::DameInstancia() {
  if (!usuario()) usuario() = new bdPoligonos("ListaPoligonos", kUsuario);
  return usuario();
}

Poligono* bdPoligonos::DamePoligono(const std::string& nombre) {
  // The search answers with the list itself when no child has the name.
  ObjetoBase* o = BuscaPorNombre(nombre);
  return o == this ? nullptr : dynamic_cast<Poligono*>(o);
}

bdPoligonos* bdPoligonos::DameLista(int tipoLista) {
  if (tipoLista == kUsuario) return DameInstancia();
  if (tipoLista == kPrograma) {
    if (!programa()) programa() = new bdPoligonos("ListaPrograma", kPrograma);
    return programa();
  }
  return nullptr;
}

void bdPoligonos::DestruyeLista(bdPoligonos* lista) {
  if (!lista) return;
  lista->Vacia();
  delete lista;  // the destructor forgets the accessor's instance
}

void bdPoligonos::Vacia() {
  // Child by child from the front: a name shared by two polygons, or equal to the
  // list's own, cannot make the wrong object go.
  while (NumeroHijos() > 0) {
    ObjetoBase* poligono = DameHijo(0);
    Contenedor::QuitaHijo(poligono);
    delete poligono;
  }
}

void bdPoligonos::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Nombre") valor = nombre;
}

void bdPoligonos::LeeBDL(LeerBDL& lector) { CargaObjetosDeTipo(*this, lector, "POLYGON", kTipoPoligono, false); }

void bdPoligonos::EscribeBDL(std::ostream& salida) {
  salida << "\n$ -----------------------------------";
  salida << "\n$             POLIGONOS";
  salida << "\n$ -----------------------------------";
  salida << "\n$\n";
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeBDL(salida);
}
