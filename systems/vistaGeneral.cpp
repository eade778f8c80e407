#include "systems/vistaGeneral.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <vector>

#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/DocumentoXML.h"
#include "systems/Catalogos.h"
#include "systems/LectoresXML.h"
#include "systems/TipoEnergia.h"
#include "systems/bdTipoEnergia.h"
#include "systems/bdUnidadesTerminales.h"
#include "platform/Ficheros.h"
#include "systems/bddemandaACS.h"
#include "systems/demandaACS.h"
#include "systems/factors/Curvas.h"
#include "systems/factors/TablasTip1.h"
#include "systems/factors/TablasTip2.h"
#include "systems/factors/TablasTip3.h"

using catalogos::kAutomatico;
using catalogos::kEstandar;
using catalogos::kPrograma;
using catalogos::kReferencia;

bool vistaSistemas::CargaSeccion(const std::string&) { return false; }

namespace {

vistaGeneral*& instancia() {
  static vistaGeneral* v = nullptr;
  return v;
}

vistaGeneral::CreaVentana& creaVentana() {
  static auto* c = new vistaGeneral::CreaVentana;
  return *c;
}

// Set once the library file has been read whole: a library without correction factors
// is not read, and appended, a second time.
bool& libreriaCargada() {
  static bool cargada = false;
  return cargada;
}

// The elements the load added to each catalogue, taken out again when it fails.
class Deshacer {
 public:
  void Anota(Contenedor* c) {
    for (const auto& m : marcas_)
      if (m.first == c) return;
    marcas_.emplace_back(c, c->NumeroHijos());
  }
  void Deshaz() {
    for (auto& [c, n] : marcas_)
      while (c->NumeroHijos() > n) c->QuitaHijo(c->DameHijo(c->NumeroHijos() - 1));
  }

 private:
  std::vector<std::pair<Contenedor*, int>> marcas_;
};

std::string texto(const pugi::xml_node& n) { return n.text().get(); }

// The element's value child of that name (first match); false when absent. A child that
// is present but empty reads as empty text.
bool hijo(const pugi::xml_node& e, const char* nombre, std::string& valor) {
  pugi::xml_node h = e.child(nombre);
  if (!h) return false;
  valor = texto(h);
  return true;
}

bool esEntero(const std::string& t, int& valor) {
  const char* ini = t.data();
  const char* fin = t.data() + t.size();
  auto [p, ec] = std::from_chars(ini, fin, valor);
  return ec == std::errc() && p == fin && ini != fin;
}

[[noreturn]] void falla(const std::string& fichero, const pugi::xml_node& e, const std::string& que) {
  throw std::runtime_error(fichero + ": elemento " + e.name() + " \"" + e.attribute("nombre").value() + "\": " + que);
}

// The element the catalogue creates under the kind's temporary name; null when the kind
// factory builds nothing of it.
ObjetoBase* crea(Contenedor& catalogo, Deshacer& deshacer, int tipo, const std::string& temporal) {
  deshacer.Anota(&catalogo);
  return catalogo.BuscaPorNombre(catalogo.CreaHijo(temporal, tipo));
}

// A table of that class read from its element; the name and class come afterwards.
template <class Tabla>
ObjetoBase* creaTabla(Contenedor& factores, Deshacer& deshacer, const pugi::xml_node& e) {
  auto* t = dynamic_cast<Tabla*>(crea(factores, deshacer, Tabla::kTipo, "tabla"));
  if (t) t->LeeXML(e);
  return t;
}

// Which file is read: the library (its counts are integers, it has energy types and no
// systems) or a project (counts compared as texts, systems, no energy types).
enum class Origen { Libreria, Proyecto };

void leeFactores(const pugi::xml_node& grupo, int tipoLista, Origen origen, const std::string& fichero,
                 Deshacer& deshacer) {
  bdTablas& factores = *bdTablas::DameInstancia(tipoLista);
  for (pugi::xml_node e : grupo.children()) {
    if (e.type() != pugi::node_element) continue;
    const std::string nombre = e.attribute("nombre").value();
    std::string tipoObjeto, tipoPropiedad, cuenta;
    if (!hijo(e, "tipoObjeto", tipoObjeto)) falla(fichero, e, "falta tipoObjeto");
    if (!hijo(e, "tipoPropiedad", tipoPropiedad)) falla(fichero, e, "falta tipoPropiedad");
    if (!hijo(e, "numeroVariablesIndependientes", cuenta)) falla(fichero, e, "falta numeroVariablesIndependientes");
    int n = 0;
    const bool entero = esEntero(cuenta, n);
    const bool curva = std::string(e.name()) == "CurvaComportamiento";
    if (!entero && (origen == Origen::Libreria || curva))
      falla(fichero, e, "numeroVariablesIndependientes no es un entero: \"" + cuenta + "\"");
    if (curva) {
      auto* c = dynamic_cast<Curvas*>(crea(factores, deshacer, Curvas::kTipo, "Curva"));
      if (!c) continue;
      c->nombre = nombre;
      c->PonPropiedad("tipoObjeto", tipoObjeto);
      c->PonPropiedad("tipoPropiedad", tipoPropiedad);
      if (origen == Origen::Libreria)
        c->PonPropiedad("numeroVariablesIndependientes", static_cast<float>(n));
      else
        c->PonPropiedad("numeroVariablesIndependientes", cuenta);
      c->LeeXML(n, e);
      continue;
    }
    // A project's count must be the exact text "1", "2" or "3".
    if (origen == Origen::Proyecto && cuenta != "1" && cuenta != "2" && cuenta != "3") continue;
    ObjetoBase* tabla = n == 3   ? creaTabla<TablasTip3>(factores, deshacer, e)
                        : n == 2 ? creaTabla<TablasTip2>(factores, deshacer, e)
                        : n == 1 ? creaTabla<TablasTip1>(factores, deshacer, e)
                                 : nullptr;
    if (!tabla) continue;
    tabla->nombre = nombre;
    tabla->PonPropiedad("SubTipo", tipoPropiedad);
    tabla->PonPropiedad("TipoTabla", tipoObjeto);
  }
}

// Equipment, terminal units and systems: the class registered for the element name.
void leeRegistrados(const pugi::xml_node& grupo, Contenedor& catalogo, lectoresxml::Grupo cual, Deshacer& deshacer) {
  for (pugi::xml_node e : grupo.children()) {
    if (e.type() != pugi::node_element) continue;
    const std::string nombre = e.attribute("nombre").value();
    const lectoresxml::Lector* lector = lectoresxml::Busca(cual, e.name());
    if (!lector) continue;
    if (ObjetoBase* o = crea(catalogo, deshacer, lector->tipo, lector->temporal)) lector->lee(*o, nombre, e);
  }
}

// Each element of the group created in the catalogue under the temporary name and
// named after its "nombre", then handed to lee.
template <class Lee>
void leeNombrados(const pugi::xml_node& grupo, Contenedor& catalogo, Deshacer& deshacer, int tipo,
                  const std::string& temporal, Lee&& lee) {
  for (pugi::xml_node e : grupo.children()) {
    if (e.type() != pugi::node_element) continue;
    ObjetoBase* o = crea(catalogo, deshacer, tipo, temporal);
    if (!o) continue;
    o->nombre = e.attribute("nombre").value();
    lee(*o, e);
  }
}

void leeDemandas(const pugi::xml_node& grupo, int tipoLista, Deshacer& deshacer) {
  leeNombrados(grupo, *bddemandaACS::DameInstancia(tipoLista), deshacer, demandaACS::kTipo, "Demanda_ACS",
               [](ObjetoBase& d, const pugi::xml_node& e) {
                 if (auto* demanda = dynamic_cast<demandaACS*>(&d)) demanda->LeeXML(e);
               });
}

void leeTiposEnergia(const pugi::xml_node& grupo, Deshacer& deshacer) {
  leeNombrados(grupo, *bdTipoEnergia::DameInstancia(kEstandar), deshacer, TipoEnergia::kTipo, "TipoEnergia",
               [](ObjetoBase& t, const pugi::xml_node& e) {
                 for (const std::string base :
                      {"precioEnergia", "conversionEnergiaPrimaria", "conversionEmisionesCO2"}) {
                   std::string v;
                   if (hijo(e, base.c_str(), v)) {
                     // One value for the mainland and the islands alike.
                     t.PonPropiedad(base, v);
                     continue;
                   }
                   if (hijo(e, (base + "Pen").c_str(), v)) t.PonPropiedad(base + "Pen", v);
                   if (hijo(e, (base + "ExtPen").c_str(), v)) t.PonPropiedad(base + "Ins", v);
                 }
               });
}

// The groups of a systems file into the catalogues of that kind. On any failure the
// elements this read added are taken out again before the failure goes on.
void leeFichero(const std::string& fichero, int tipoLista, Origen origen) {
  pugi::xml_document documento;
  DocumentoXML(documento).Abre(fichero);
  pugi::xml_node contenedor;
  for (pugi::xml_node n : documento.document_element().children())
    if (n.type() == pugi::node_element) {
      contenedor = n;
      break;
    }
  Deshacer deshacer;
  try {
    for (pugi::xml_node grupo : contenedor.children()) {
      if (grupo.type() != pugi::node_element) continue;
      const std::string cual = grupo.attribute("nombre").value();
      if (cual == "FactoresDeCorreccion") {
        leeFactores(grupo, tipoLista, origen, fichero, deshacer);
      } else if (cual == "Equipos") {
        leeRegistrados(grupo, *bdEquipos::DameInstancia(tipoLista), lectoresxml::Grupo::Equipos, deshacer);
      } else if (cual == "UnidadesTerminales") {
        leeRegistrados(grupo, *bdUnidadesTerminales::DameInstancia(tipoLista), lectoresxml::Grupo::UnidadesTerminales,
                       deshacer);
      } else if (cual == "DemandasACS") {
        leeDemandas(grupo, tipoLista, deshacer);
      } else if (cual == "TiposEnergia" && origen == Origen::Libreria) {
        leeTiposEnergia(grupo, deshacer);
      } else if (cual == "Sistemas" && origen == Origen::Proyecto) {
        leeRegistrados(grupo, *bdSistemaBase::DameInstancia(tipoLista), lectoresxml::Grupo::Sistemas, deshacer);
      }
    }
  } catch (...) {
    deshacer.Deshaz();
    throw;
  }
}

// A file to load: a regular one (a named pipe would wait for a writer), of a size a
// systems file can have; the project's check refuses any other, saying why.
bool existe(const std::string& fichero) {
  std::error_code ec;
  return !fichero.empty() && std::filesystem::is_regular_file(fichero, ec) &&
         std::filesystem::file_size(fichero, ec) <= ficheros::kTamanoMaximoEntrada && !ec;
}

}  // namespace

// ---------------------------------------------------------------- the controller

void vistaGeneral::PonCreaVentana(CreaVentana crea) { creaVentana() = std::move(crea); }

vistaGeneral* vistaGeneral::DameInstancia() {
  if (!instancia()) instancia() = new vistaGeneral("Vacio");
  return instancia();
}

vistaGeneral* vistaGeneral::DameInstanciaModo(std::uint8_t modo) {
  if (!instancia()) instancia() = new vistaGeneral("Vacio", modo);
  return instancia();
}

vistaGeneral* vistaGeneral::Existente() { return instancia(); }

void vistaGeneral::Libera() {
  delete instancia();
  instancia() = nullptr;
}

vistaGeneral::vistaGeneral(const std::string& seccion) {
  if (creaVentana()) ventana_ = creaVentana()(*this);
  // A section that cannot be loaded leaves the window alive with an empty panel.
  if (CargaSeccion(seccion)) {
    ActualizaPanel();
    if (ventana_) ventana_->Muestra();
    seccion_ = seccion;
  }
}

vistaGeneral::vistaGeneral(const std::string&, std::uint8_t) {
  if (creaVentana()) ventana_ = creaVentana()(*this);
}

vistaGeneral::~vistaGeneral() {
  // The panel's controls go with the controller; the window itself stays.
  if (ventana_) {
    ventana_->VaciaPanel();
    ventana_->OlvidaControlador();
  }
}

void vistaGeneral::OlvidaVentana(VentanaSistemas* ventana) {
  if (ventana_ == ventana) ventana_ = nullptr;
}

void vistaGeneral::Muestra() {
  if (ventana_) ventana_->Muestra();
}

void vistaGeneral::MuestraMaximizada() {
  if (ventana_) ventana_->MuestraMaximizada();
}

// ---------------------------------------------------------------- catalogue lifecycle

void vistaGeneral::VaciaListasProyecto() {
  bdTablas::DameInstancia(kPrograma)->Libera();
  bdSistemaBase::DameInstancia(kPrograma)->Libera();
  bdEquipos::DameInstancia(kPrograma)->Libera();
  bdSistemaBase::DameInstancia(kAutomatico)->Libera();
  bdEquipos::DameInstancia(kAutomatico)->Libera();
  bdUnidadesTerminales::DameInstancia(kPrograma)->Libera();
  bddemandaACS::DameInstancia(kPrograma)->Libera();
  ficheroProyecto_.clear();
}

void vistaGeneral::VaciaTodasLasListas() {
  for (int k : {kPrograma, kEstandar, kReferencia}) bdTablas::DameInstancia(k)->Libera();
  for (int k : {kPrograma, kAutomatico, kReferencia, kEstandar}) bdSistemaBase::DameInstancia(k)->Libera();
  for (int k : {kPrograma, kAutomatico, kEstandar, kReferencia}) bdEquipos::DameInstancia(k)->Libera();
  for (int k : {kPrograma, kEstandar}) bdUnidadesTerminales::DameInstancia(k)->Libera();
  for (int k : {kPrograma, kEstandar}) bddemandaACS::DameInstancia(k)->Libera();
  bdTipoEnergia::DameInstancia(kEstandar)->Libera();
  libreriaCargada() = false;
}

bool vistaGeneral::ActualizaBombasAireAgua() {
  bdEquipos* equipos = bdEquipos::DameInstancia(kPrograma);
  bdTablas* proyecto = bdTablas::DameInstancia(kPrograma);
  bdTablas* libreria = bdTablas::DameInstancia(kEstandar);
  ListaCadenas bombas;
  equipos->LlenaListaSi("Expansión directa bomba de calor aire-agua", bombas);
  bool alDia = true;
  for (const std::string& nombreBomba : bombas) {
    ObjetoBase* bomba = equipos->BuscaPorNombre(nombreBomba);
    if (!bomba) continue;
    std::string capacidad;
    bomba->DamePropiedad("cap_T", capacidad);
    // Only curves are compared and copied: a table of that name is left alone.
    auto* delProyecto = dynamic_cast<Curvas*>(proyecto->BuscaPorNombre(capacidad));
    auto* deLibreria = dynamic_cast<Curvas*>(libreria->BuscaPorNombre(capacidad));
    // A curve the user edited is his own, not an outdated default.
    bool editada = false;
    if (delProyecto) delProyecto->DamePropiedad("Modificado", editada);
    if (!delProyecto || !deLibreria || editada || Curvas::SonIguales(*delProyecto, *deLibreria)) continue;
    Curvas::Copia(*delProyecto, *deLibreria);
    alDia = false;
  }
  return alDia;
}

// ---------------------------------------------------------------- loaders

void vistaGeneral::CargaLibreriaXML() {
  if (libreriaCargada() || bdTablas::DameInstancia(kEstandar)->NumeroHijos() > 0) return;
  const std::string fichero = Directorios::DameInstancia()->DameRutaLibreria("BDTablasyEquipos.xml");
  if (!existe(fichero)) return;
  leeFichero(fichero, kEstandar, Origen::Libreria);
  libreriaCargada() = true;
}

void vistaGeneral::CargaProyectoXML(const std::string& fichero) {
  // A project read already (even one without factors) is not appended a second time.
  if (bdTablas::DameInstancia(kPrograma)->NumeroHijos() > 0 || bdEquipos::DameInstancia(kPrograma)->NumeroHijos() > 0 ||
      bdUnidadesTerminales::DameInstancia(kPrograma)->NumeroHijos() > 0 ||
      bddemandaACS::DameInstancia(kPrograma)->NumeroHijos() > 0 ||
      bdSistemaBase::DameInstancia(kPrograma)->NumeroHijos() > 0)
    return;
  if (!existe(fichero)) return;
  leeFichero(fichero, kPrograma, Origen::Proyecto);
  ficheroProyecto_ = fichero;
}
