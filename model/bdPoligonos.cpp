#include "model/bdPoligonos.h"

#include <ostream>

#include "core/LeerBDL.h"
#include "core/AvisoCarga.h"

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

std::string entreComillas(const std::string& texto) { return "\"" + texto + "\""; }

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

ObjetoBase* bdPoligonos::HijoLlamado(const std::string& nombreHijo) {
  for (int i = NumeroHijos() - 1; i >= 0; --i)
    if (DameHijo(i)->nombre == nombreHijo) return DameHijo(i);
  return nullptr;
}

void bdPoligonos::LeeBDL(LeerBDL& lector) {
  if (!lector.TieneTexto()) return;
  const int n = lector.CuentaObjetos("POLYGON");
  lector.Rebobina();
  for (int k = 0; k < n; ++k) {
    const std::string leido = lector.DameSiguienteObjeto("POLYGON ");
    if (leido.empty()) break;
    const size_t posicion = lector.DamePosicion();
    const std::string dado = CreaHijoConNombre(leido, kTipoPoligono, false);
    ObjetoBase* poligono = HijoLlamado(dado);

    bool encontrado = false;
    LeerBDL bloque;
    if (dado == leido) {
      bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, "POLYGON", entreComillas(dado), encontrado);
    } else {
      // A second object of a name already in the list: its own block, read at the
      // walk's place under the name the list gave it.
      std::string texto = lector.Texto();
      const size_t lugar = posicion > 0 ? texto.rfind(entreComillas(leido), posicion - 1) : std::string::npos;
      if (lugar != std::string::npos) {
        texto.replace(lugar, leido.size() + 2, entreComillas(dado));
        const LeerBDL renombrado = LeerBDL::DesdeTexto(std::move(texto));
        bloque = LeerBDL::LeerBDLBloqueConDefectos(renombrado, "POLYGON", entreComillas(dado), encontrado);
      }
    }

    if (!poligono || !encontrado) {
      AvisoCarga::AnadeError(kTipoPoligono, dado + " no se ha podido cargar.");
      if (poligono) {
        QuitaHijo(poligono);
        delete poligono;
      }
      continue;
    }
    poligono->LeeBDL(bloque);
  }
}

void bdPoligonos::EscribeBDL(std::ostream& salida) {
  salida << "\n$ -----------------------------------";
  salida << "\n$             POLIGONOS";
  salida << "\n$ -----------------------------------";
  salida << "\n$\n";
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeBDL(salida);
}
