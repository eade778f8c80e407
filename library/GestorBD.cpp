/*
 * Builds and runs the set of construction catalogues of one list kind, which databases of the same
 * kind share. The constructor fetches each catalogue and notes whether it had to be made; a
 * counter per kind then lets the last database to go release the ones made by a database. Readers,
 * writers and the SQL export pass the same stream, reader or parent id to each catalogue in turn,
 * and a null pointer stands for a catalogue the kind does not have. In the readers the order
 * matters, since openings look up glazings and frames by name. The report methods filter elements
 * by use and language before printing them.
 */
#include "library/GestorBD.h"

#include <map>
#include <ostream>

#include "core/Error.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "library/InformeLibreria.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "platform/BuscaFichero.h"

namespace {
const char* const kGuiones66 = "$ ------------------------------------------------------------------";

// Registrada has to be asked before DameLista: once DameLista returns, a list is there in either
// case and nobody could tell who made it. The answer ends up in creados and decides what the
// destructor may release.
template <class T>
T* obten(const std::string& nombre, std::uint8_t tipo, bool& creado) {
  creado = T::Registrada(tipo) == nullptr;
  return T::DameLista(nombre, tipo);
}

// The pointer comes by reference and is set to null even when the catalogue is kept, so the
// database holds no address it gave up.
template <class T>
void libera(T*& catalogo, bool creado) {
  // A catalogue already released elsewhere is not touched again.
  if (catalogo && creado && bdLibreria::EstaViva(catalogo)) catalogo->Libera();
  catalogo = nullptr;
}

// Per list kind: the databases alive and which catalogues one of them created, so that
// a database never goes on with catalogues another one's destruction released.
struct UsoTipo {
  int vivos = 0;
  bool creados[6] = {false, false, false, false, false, false};
};
// The map lives as long as the program and gives a kind its zeroed entry on first use. The
// reference stays valid when entries for other kinds are added, since std::map does not move its
// nodes.
UsoTipo& uso(std::uint8_t tipo) {
  static std::map<std::uint8_t, UsoTipo> usos;
  return usos[tipo];
}

template <class T>
void vacia(T* catalogo) {
  if (catalogo) catalogo->Vacia();
}
}  // namespace

// The position in creados is fixed: 0 materials, 1 closures, 2 glazings, 3 frames, 4 openings, 5
// thermal bridges; the destructor uses the same numbers. Closures need the materials list, and
// openings the glazings and frames, so those are fetched first. The body uses the base's nombre
// because nombreBD has been moved from.
GestorBD::GestorBD(std::string nombreBD, std::uint8_t tipoBD) : ObjetoBase(std::move(nombreBD)) {
  error = Error::DameInstancia();
  tipoLista = tipoBD;
  estandar = false;
  materiales = obten<bdMateriales>(nombre, tipoLista, creados[0]);
  creados[1] = bdCerramientos::Registrada(tipoLista) == nullptr;
  cerramientos = bdCerramientos::DameLista(nombre, materiales, tipoLista);
  // This kind has materials and closures alone. The other four pointers stay null, which is why
  // the methods below test each one.
  if (tipoLista == bdLibreria::SolucionTecnica) {
    Registra();
    return;
  }
  acristalamientos = obten<bdAcristalamientos>(nombre, tipoLista, creados[2]);
  marcos = obten<bdMarcos>(nombre, tipoLista, creados[3]);
  creados[4] = bdHuecos::Registrada(tipoLista) == nullptr;
  huecos = bdHuecos::DameLista(nombre, acristalamientos, marcos, tipoLista);
  puentesTermicos = obten<bdPuentesTermicos>(nombre, tipoLista, creados[5]);
  Registra();
}

// Flags are merged, not replaced. If a first database makes the materials and a second finds them
// there, the second brings false and the kind's flag stays true.
void GestorBD::Registra() {
  UsoTipo& u = uso(tipoLista);
  ++u.vivos;
  for (int i = 0; i < 6; ++i) u.creados[i] = u.creados[i] || creados[i];
}

// Example: A makes the lists and B shares them. When A goes, vivos falls from 2 to 1, libres stays
// all false and B keeps working; when B goes, vivos reaches 0 and the lists A made are released.
// The entry is reset so that a later database of the kind starts counting afresh.
GestorBD::~GestorBD() {
  UsoTipo& u = uso(tipoLista);
  bool libres[6] = {false, false, false, false, false, false};
  if (--u.vivos <= 0) {
    for (int i = 0; i < 6; ++i) libres[i] = u.creados[i] || creados[i];
    u = UsoTipo{};
  }
  libera(materiales, libres[0]);
  libera(cerramientos, libres[1]);
  libera(acristalamientos, libres[2]);
  libera(marcos, libres[3]);
  libera(huecos, libres[4]);
  libera(puentesTermicos, libres[5]);
}

// The lists themselves stay registered and alive, so other databases of the kind see them empty
// too.
void GestorBD::VaciaCatalogos() {
  vacia(materiales);
  vacia(cerramientos);
  vacia(acristalamientos);
  vacia(marcos);
  vacia(huecos);
  vacia(puentesTermicos);
}

// ---- Readers.

void GestorBD::LeeTemplary(LeerBDL& lector) {
  std::string t;
  int e = 0;
  LeeCadena(&lector, "TEMPLARY ", t, e);
  // Once a standard library was read, the database stays standard.
  if (t == "STANDARD") estandar = true;
}

// How much is read depends on the kind: Estandar stops after the materials, SolucionTecnica after
// the closures, and other kinds take everything.
void GestorBD::LeeTipoLibreria(const std::string& fichero) {
  const std::string ruta = buscafichero::busca(fichero);
  if (ruta.empty()) return;
  LeerBDL lector(ruta);
  lector.Rebobina();
  LeeTemplary(lector);
  if (materiales) materiales->LeeBDL(lector);
  if (tipoLista == bdLibreria::Estandar) return;
  if (cerramientos) cerramientos->LeeBDL(lector);
  if (tipoLista == bdLibreria::SolucionTecnica) return;
  // Frames and glazings go before openings: an opening that has been read looks both up by name
  // and may create an "Otro" that is not there yet.
  if (marcos) marcos->LeeBDL(lector);
  if (acristalamientos) acristalamientos->LeeBDL(lector);
  if (huecos) huecos->LeeBDL(lector);
  if (puentesTermicos) puentesTermicos->LeeBDL(lector);
}

// Unlike LeeTipoLibreria, no kind stops early here; only a null catalogue is skipped.
void GestorBD::LeeBDL(LeerBDL& lector) {
  lector.Rebobina();
  LeeTemplary(lector);
  if (materiales) materiales->LeeBDL(lector);
  if (cerramientos) cerramientos->LeeBDL(lector);
  if (marcos) marcos->LeeBDL(lector);
  if (acristalamientos) acristalamientos->LeeBDL(lector);
  if (huecos) huecos->LeeBDL(lector);
  if (puentesTermicos) puentesTermicos->LeeBDL(lector);
}

// ---- Writers.

void GestorBD::EscribeInicio(std::ostream& s) {
  s << "\n$" << "\n$ -----------------------------------" << "\n$      Datos de Base de Datos"
    << "\n$ -----------------------------------" << "\n$\n";
}

void GestorBD::EscribeFinal(std::ostream& s) {
  s << kGuiones66 << '\n' << "$ Final de la base de datos " << '\n' << kGuiones66 << '\n';
}

// The two public writers differ just in the form of the closures. The TEMPLARY line is what
// LeeTemplary reads back, so the standard mark survives writing and reading.
void GestorBD::Escribe(std::ostream& s, bool formaCerramiento) {
  EscribeInicio(s);
  s << (estandar ? "TEMPLARY = STANDARD\n" : "TEMPLARY = USER\n");
  if (materiales) materiales->EscribeBDL(s);
  if (cerramientos) {
    if (formaCerramiento)
      cerramientos->EscribeBDLCerramiento(s);
    else
      cerramientos->EscribeBDL(s);
  }
  if (acristalamientos) acristalamientos->EscribeBDL(s);
  if (marcos) marcos->EscribeBDL(s);
  if (huecos) huecos->EscribeBDL(s);
  if (puentesTermicos) puentesTermicos->EscribeBDL(s);
  EscribeFinal(s);
}

void GestorBD::EscribeBDL(std::ostream& salida) { Escribe(salida, false); }

void GestorBD::EscribeBDLCerramiento(std::ostream& salida) { Escribe(salida, true); }

// Glazings and frames are not written from their own lists: a used opening writes its glazing, or
// for a door a construction made from its frame.
void GestorBD::EscribePD2Libreria(std::ostream& s) {
  EscribeInicio(s);
  if (materiales) materiales->EscribePD2Libreria(s);
  if (cerramientos) cerramientos->EscribePD2Libreria(s);
  if (huecos) huecos->EscribePD2Libreria(s);
  EscribeFinal(s);
}

// Each catalogue gets the same idPadre, as the database adds no row of its own; hence the 0
// instead of a row id.
std::int64_t GestorBD::InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) {
  if (materiales) materiales->InsertaSQL(bd, idPadre);
  if (cerramientos) cerramientos->InsertaSQL(bd, idPadre);
  if (marcos) marcos->InsertaSQL(bd, idPadre);
  if (acristalamientos) acristalamientos->InsertaSQL(bd, idPadre);
  if (huecos) huecos->InsertaSQL(bd, idPadre);
  if (puentesTermicos) puentesTermicos->InsertaSQL(bd, idPadre);
  return 0;
}

// Thermal bridges are not part of this reset.
void GestorBD::LimpiaUtilizados() {
  if (materiales) materiales->LimpiaUtilizados();
  if (cerramientos) cerramientos->LimpiaUtilizados();
  if (acristalamientos) acristalamientos->LimpiaUtilizados();
  if (marcos) marcos->LimpiaUtilizados();
  if (huecos) huecos->LimpiaUtilizados();
}

// ---- Reports.

namespace {
// Under the regional language only the used elements are printed.
bool seImprime(const ObjetoBase* elemento) {
  if (!elemento) return false;
  return Idioma::DameInstancia()->DameIdioma() != Idioma::Regional || elemento->EsUtilizado();
}

// One report section of element rows: the chapter before the first element that prints a row.
void seccion(bdLibreria* lista, InformeLibreria& documento, void (InformeLibreria::*capitulo)(),
             void (InformeLibreria::*tabla)(const ListaCadenas&)) {
  // The chapter and table methods come as member pointers, so materials, glazings and frames share
  // this loop. celdas is new for each element; otherwise a row would carry the cells of the one
  // before.
  if (!lista) return;
  bool escrito = false;
  for (int i = 0; i < lista->NumeroHijos(); ++i) {
    ObjetoBase* e = lista->DameHijo(i);
    if (!seImprime(e)) continue;
    ListaCadenas celdas;
    e->ImprimeElementoPDF(celdas);
    // An element that prints no row (one the building does not use) opens no chapter.
    if (celdas.empty()) continue;
    if (!escrito) {
      (documento.*capitulo)();
      escrito = true;
    }
    (documento.*tabla)(celdas);
  }
}
}  // namespace

void GestorBD::InformeMaterialesPDF(InformeLibreria& documento) {
  seccion(materiales, documento, &InformeLibreria::EscribeCapituloMateriales, &InformeLibreria::EscribeTablaMateriales);
}

// capituloEscrito true means the caller has already printed the chapter heading. When false, it is
// printed before the first closure that passes, and not at all if none does.
void GestorBD::InformeCerramientosPDF(InformeLibreria& documento, bool capituloEscrito) {
  if (!cerramientos) return;
  bool capitulo = capituloEscrito;
  for (int i = 0; i < cerramientos->NumeroHijos(); ++i) {
    auto* c = dynamic_cast<Layers*>(cerramientos->DameHijo(i));
    // A child that is not a Layers gives a null pointer here, which seImprime refuses, so c can be
    // used below.
    if (!seImprime(c)) continue;
    if (!capitulo) {
      documento.EscribeCapituloComposicion();
      capitulo = true;
    }
    ListaCadenas fila, materialesFila, espesores;
    c->DameFilaInforme(fila, materialesFila, espesores);
    documento.EscribeTablaCerramientos(fila, materialesFila, espesores);
  }
}

void GestorBD::InformeVidriosPDF(InformeLibreria& documento) {
  seccion(acristalamientos, documento, &InformeLibreria::EscribeCapituloVidrios, &InformeLibreria::EscribeTablaVidrios);
}

void GestorBD::InformeMarcosPDF(InformeLibreria& documento) {
  seccion(marcos, documento, &InformeLibreria::EscribeCapituloMarcos, &InformeLibreria::EscribeTablaMarcos);
}

namespace {
// A used element passes seImprime under any language, so use alone decides the result. A null list
// counts as having nothing to print.
bool algunoImpreso(Contenedor* lista) {
  if (!lista) return false;
  for (int i = 0; i < lista->NumeroHijos(); ++i)
    if (const ObjetoBase* e = lista->DameHijo(i); seImprime(e) && e->EsUtilizado()) return true;
  return false;
}
}  // namespace

bool GestorBD::ImprimeHuecos() const { return algunoImpreso(huecos); }

bool GestorBD::ImprimeSemitransparentes() const {
  return algunoImpreso(acristalamientos) || algunoImpreso(marcos) || ImprimeHuecos();
}

void GestorBD::InformeHuecosPDF(InformeLibreria& documento) {
  if (!huecos) return;
  // The cast picks the TablaInforme overload of ImprimePropiedadesPDF. Unused openings print
  // nothing there, so no filter is needed in this loop.
  for (int i = 0; i < huecos->NumeroHijos(); ++i)
    if (auto* h = dynamic_cast<Hueco*>(huecos->DameHijo(i))) h->ImprimePropiedadesPDF(static_cast<TablaInforme&>(documento));
}
