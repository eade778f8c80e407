/*
 * Measures the names and sizes held in the program's lists and in the building tree against fixed
 * limits, and turns what breaks them into message texts for the user. Comprueba goes through the
 * lists first and the building last, and its steps share nothing but the two message vectors,
 * errores and avisos. Most steps get their objects from hijosDe, which also lets the building walk
 * go down from floors to spaces, walls and windows without testing for null at each level.
 */
#include "app/CompruebaExportacion.h"

#include "core/Contenedor.h"
#include "core/HijosObjeto.h"
#include "core/ObjetoBase.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"
#include "model/BuildingShade.h"
#include "model/Edificio.h"
#include "model/ParedInterior.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"

namespace {

constexpr std::uint8_t kListaPrograma = 3;

// The limit itself is allowed: a name of 30 passes and one of 31 is reported. size() counts bytes,
// so a character stored in several bytes would weigh more than one.
bool demasiadoLargo(const std::string& nombre) { return nombre.size() > inspectorExportacion::kMaximoCaracteres; }

// The children of a list by name, in order, each looked up among the direct children only;
// a name that cannot be found again is skipped.
std::vector<ObjetoBase*> hijosDe(Contenedor* lista) {
  std::vector<ObjetoBase*> resultado;
  // An absent list counts as an empty one, so callers may hand over a null database or a failed
  // cast unchecked.
  if (!lista) return resultado;
  ListaCadenas nombres;
  lista->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (ObjetoBase* o = hijos::Llamado(*lista, n)) resultado.push_back(o);
  return resultado;
}

// Gives null for an object that is not a container; hijosDe then returns no children and the walk
// ends at that branch.
Contenedor* comoContenedor(ObjetoBase* o) { return dynamic_cast<Contenedor*>(o); }

}  // namespace

// Both vectors belong to this object until its destructor deletes them, which is why the header
// forbids copying: two owners would delete them twice.
inspectorExportacion::inspectorExportacion()
    : errores(new std::vector<std::string>), avisos(new std::vector<std::string>) {}

inspectorExportacion::~inspectorExportacion() {
  delete errores;
  delete avisos;
}

// The order of the calls is the order of the messages. Nothing is cleared at the start, so a
// second call on the same object appends its findings after the first ones.
void inspectorExportacion::Comprueba() {
  compruebaMateriales();
  compruebaSombrasEdificio();
  compruebaCerramientos();
  compruebaNombres(bdAcristalamientos::DameLista(kListaPrograma));
  compruebaPoligonos();
  compruebaNombres(bdSombras::DameInstancia());
  compruebaEdificio();
}

void inspectorExportacion::compruebaNombre(const std::string& nombre) {
  if (demasiadoLargo(nombre)) errores->push_back("El elemento: " + nombre + " tiene mas de 30 caracteres");
}

void inspectorExportacion::compruebaMateriales() {
  bdMateriales* materiales = bdMateriales::DameLista(kListaPrograma);
  ListaCadenas nombres;
  if (materiales) materiales->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* m = materiales->BuscaPorNombre(n);
    if (!m) continue;
    // The material's name in the outside program, reported under the list's name.
    std::string nombreExterno;
    m->DamePropiedad("Brimsel", nombreExterno);
    if (demasiadoLargo(nombreExterno)) errores->push_back("El elemento: " + n + " tiene mas de 30 caracteres");
  }
}

void inspectorExportacion::compruebaSombrasEdificio() {
  bdBuildingShades* sombras = bdBuildingShades::DameLista();
  ListaCadenas nombres;
  if (sombras) sombras->LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    auto* s = dynamic_cast<BuildingShade*>(sombras->BuscaPorNombre(n));
    // This goes to the warnings, so a default shade alone never stops the export.
    if (s && s->EsPorDefecto())
      avisos->push_back("El elemento: " + n + " no es compatible con Brimsel GT, no se exportara");
  }
}

void inspectorExportacion::compruebaCerramientos() {
  for (ObjetoBase* c : hijosDe(bdCerramientos::DameLista(kListaPrograma))) {
    compruebaNombre(c->DameNombre());
    int materiales = 0;
    bool utilizado = false;
    c->DamePropiedad("Numero materiales", materiales);
    c->DamePropiedad("Utilizado", utilizado);
    // Both conditions are needed: a closure with 10 materials is an error only while it is in use,
    // and one with 9 passes either way.
    if (materiales > kMaximoMateriales && utilizado)
      errores->push_back("El cerramiento: " + c->DameNombre() + " contiene mas de 9 materiales");
  }
}

void inspectorExportacion::compruebaNombres(Contenedor* lista) {
  for (ObjetoBase* o : hijosDe(lista)) compruebaNombre(o->DameNombre());
}

void inspectorExportacion::compruebaPoligonos() {
  for (ObjetoBase* p : hijosDe(bdPoligonos::DameInstancia())) {
    compruebaNombre(p->DameNombre());
    int puntos = 0;
    p->DamePropiedad("Numero puntos", puntos);
    // A polygon of 30 points passes; one of 31 is reported with its count, as "(31)".
    if (puntos > kMaximoVertices)
      errores->push_back("El elemento: " + p->DameNombre() + " tiene mas de 30 vertices (" + std::to_string(puntos) +
                         ")");
  }
}

void inspectorExportacion::compruebaEdificio() {
  Edificio* edificio = Edificio::DameInstanciaExistente();
  if (!edificio) return;
  const std::vector<ObjetoBase*> plantas = hijosDe(edificio);
  for (ObjetoBase* p : plantas) compruebaNombre(p->DameNombre());
  // Separate passes group the messages by level: the names of all floors, then those of all
  // spaces, then the walls with their windows.
  for (ObjetoBase* p : plantas)
    for (ObjetoBase* e : hijosDe(comoContenedor(p))) compruebaNombre(e->DameNombre());
  for (ObjetoBase* p : plantas)
    for (ObjetoBase* e : hijosDe(comoContenedor(p)))
      for (ObjetoBase* m : hijosDe(comoContenedor(e))) compruebaMuro(m);
}

void inspectorExportacion::compruebaMuro(ObjetoBase* muro) {
  if (muro->DameTipo() == ParedInterior::kTipo) {
    std::string nombre, vecino, paramento;
    muro->DamePropiedad("Nombre", nombre);
    muro->DamePropiedad("Vecino", vecino);
    muro->DamePropiedad("TipoParamento", paramento);
    // A missing neighbour is an error only for a wall of type ESTANDAR; with another type
    // "Ninguno" is accepted.
    if (vecino == "Ninguno" && paramento == "ESTANDAR")
      errores->push_back("El cerramiento " + nombre +
                         " se ha definido como cerramiento interior, pero no se encuentra su espacio adyacente");
  }
  // The wall and window name findings have no blank before "tiene".
  if (demasiadoLargo(muro->DameNombre()))
    errores->push_back("El elemento: " + muro->DameNombre() + "tiene mas de 30 caracteres");
  for (ObjetoBase* v : hijosDe(comoContenedor(muro))) {
    if (v->DameTipo() != Ventana::kTipo) continue;
    const std::string& n = v->nombre;
    if (demasiadoLargo(n)) errores->push_back("El elemento: " + n + "tiene mas de 30 caracteres");
    // The start value of -1 matches none of the tests below, so a property that leaves its
    // variable untouched is not reported as zero. The comparisons are exact: a frame of 99.5
    // passes, one of 100 does not.
    float altura = -1, anchura = -1, porcentaje = -1;
    v->DamePropiedad("Altura", altura);
    v->DamePropiedad("Anchura", anchura);
    v->DamePropiedad("porcentaje", porcentaje);
    if (altura == 0.0f) errores->push_back("El alto de la ventana: " + n + " es igual a 0");
    if (anchura == 0.0f) errores->push_back("El ancho de la ventana: " + n + " es igual a 0");
    if (porcentaje == 100.0f) errores->push_back("La ventana: " + n + " tiene un porcentaje de marco de 100%");
  }
}
