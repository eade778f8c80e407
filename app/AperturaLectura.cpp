// The project's readers over what a calculation works on: the condition libraries, the
// catalogue reconciliation, the Trombe walls' glazings and the read itself, block by block;
// the capacities-file test.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "app/AperturaProyecto.h"
#include "app/SesionProyecto.h"
#include "app/Subsistemas.h"
#include "core/Cambios.h"
#include "core/Contenedor.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/SelloCalculo.h"
#include "core/Texto1252.h"
#include "core/TextoPropiedad.h"
#include "core/Version.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/bdAcristalamientos.h"
#include "library/bdMateriales.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPlanos.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/bdHorariosSemanales.h"
#include "results/UnionResEspacio.h"
#include "site/Descripcion.h"

namespace {

constexpr unsigned char kEstandar = 0;
constexpr unsigned char kPrograma = 3;
constexpr unsigned char kVentilacion = 7;
constexpr int kTipoPlano = 32;
const char* const kInformacion = "Información";

std::string formatea(const char* patron, const std::string& ruta) {
  const int n = std::snprintf(nullptr, 0, patron, ruta.c_str());
  std::string s(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(s.data(), s.size(), patron, ruta.c_str());
  s.resize(static_cast<size_t>(n));
  return s;
}

void informa(const std::string& texto) { mensajes::muestra(texto, kInformacion, mensajes::Icono::Informacion); }

bool legible(const std::string& ruta) {
  std::error_code ec;
  if (ruta.empty() || std::filesystem::is_directory(ruta, ec)) return false;
  std::ifstream f(ruta, std::ios::binary);
  return f.good();
}

std::string entreComillas(const std::string& nombre) { return "\"" + nombre + "\""; }

// Where the object just taken by LeeSiguienteObjeto begins (its opening quote).
size_t comienzoObjeto(const LeerBDL& lector) {
  const size_t palabra = lector.DamePosicion() - 1;
  if (palabra < 5) return 0;
  const size_t cierre = palabra - 4;
  const size_t apertura = lector.Texto().rfind('"', cierre - 1);
  return apertura == LeerBDL::npos ? 0 : apertura;
}

// The block of the object just taken. Blocks are looked up by name, which finds the first
// object of that name; a second object of the same name is read at its own place instead,
// so its data are not replaced by the first one's.
LeerBDL bloqueDelObjeto(const LeerBDL& lector, size_t comienzo, const std::string& palabra,
                        const std::string& nombre, bool& encontrado) {
  const std::string buscado = entreComillas(nombre);
  size_t primero = 0, fin = 0;
  if (!lector.DameBloqueObjeto(palabra, buscado, primero, fin) || primero == comienzo)
    return LeerBDL::LeerBDLBloqueConDefectos(lector, palabra, buscado, encontrado);
  const LeerBDL resto = LeerBDL::DesdeTexto(lector.Texto().substr(comienzo));
  return LeerBDL::LeerBDLBloqueConDefectos(resto, palabra, buscado, encontrado);
}

// The same for a wall's element block: its end, as an offset of the whole text.
size_t finElemento(const LeerBDL& lector, size_t comienzo, const std::string& palabra, const std::string& nombre) {
  const std::string buscado = entreComillas(nombre);
  size_t inicio = 0, fin = LeerBDL::npos;
  if (lector.DameBloqueObjeto(palabra, buscado, inicio, fin) && inicio == comienzo) {
    lector.DameBloqueElemento(palabra, buscado, inicio, fin);
    return fin;
  }
  const LeerBDL resto = LeerBDL::DesdeTexto(lector.Texto().substr(comienzo));
  if (!resto.DameBloqueElemento(palabra, buscado, inicio, fin) || fin == LeerBDL::npos) return LeerBDL::npos;
  return comienzo + fin;
}

// The end of the object's range (the next object of its keyword), as an offset.
size_t finRango(const LeerBDL& lector, size_t comienzo, const std::string& palabra, const std::string& nombre) {
  const std::string buscado = entreComillas(nombre);
  size_t inicio = 0, fin = LeerBDL::npos;
  if (lector.DameBloqueObjeto(palabra, buscado, inicio, fin) && inicio == comienzo) return fin;
  const LeerBDL resto = LeerBDL::DesdeTexto(lector.Texto().substr(comienzo));
  if (!resto.DameBloqueObjeto(palabra, buscado, inicio, fin) || fin == LeerBDL::npos) return LeerBDL::npos;
  return comienzo + fin;
}

// The child that the container made under a name (perhaps another one) and its name.
ObjetoBase* creaHijo(ObjetoBase* padre, const std::string& nombre, int tipo) {
  auto* c = dynamic_cast<Contenedor*>(padre);
  if (!c) return nullptr;
  const std::string dado = c->CreaHijoConNombre(nombre, tipo, false);
  if (dado.empty()) return nullptr;
  // The container's own subtree holds it; a name taken elsewhere in the subtree is not it.
  for (int i = c->NumeroHijos() - 1; i >= 0; --i)
    if (c->DameHijo(i)->nombre == dado) return c->DameHijo(i);
  return nullptr;
}

// A name already taken is read under the new name the container gave; the user is told
// both (the open shows the list).
void avisaRenombrado(std::vector<std::string>& renombrados, int tipo, const std::string& leido,
                     const std::string& dado) {
  if (leido == dado) return;
  const std::string texto = leido + " se ha cargado como " + dado + ".";
  FicheroLog::DameInstancia()->AnadeError(tipo, texto);
  renombrados.push_back(FicheroLog::Prefijo(tipo) + texto);
}

void avisaNoCargado(int tipo, const std::string& nombre) {
  FicheroLog::DameInstancia()->AnadeError(tipo, nombre + " no se ha podido cargar.");
}

struct TipoMuro {
  const char* palabra;
  int tipo;
  const char* tabla;  // the parent's table word of its windows' rows; null: no windows
};
const TipoMuro kTiposMuro[] = {{"EXTERIOR-WALL", ParedExterior::kTipo, "MUROEXTERIOR"},
                               {"TROMBE-WALL", ParedTrombe::kTipo, "MUROTROMBE"},
                               {"INTERIOR-WALL", ParedInterior::kTipo, "MUROINTERIOR"},
                               {"UNDERGROUND-WALL", ParedContactoTerreno::kTipo, nullptr},
                               {"ROOF", MuroCubierta::kTipo, "CUBIERTA"}};

// The element kinds of a project, known to the factory.
void registraTiposElementos() {
  Planta::Registra();
  Espacio::Registra();
  ParedExterior::Registra();
  ParedTrombe::Registra();
  ParedInterior::Registra();
  ParedContactoTerreno::Registra();
  MuroCubierta::Registra();
  Ventana::Registra();
}

}  // namespace

namespace {

// The building's Trombe walls, in floor, space and wall order.
std::vector<ParedTrombe*> murosTrombe(Edificio* edificio) {
  std::vector<ParedTrombe*> muros;
  if (!edificio) return muros;
  for (int i = 0; i < edificio->NumeroHijos(); ++i)
    if (auto* planta = dynamic_cast<Planta*>(edificio->DameHijo(i)))
      for (int j = 0; j < planta->NumeroHijos(); ++j)
        if (auto* espacio = dynamic_cast<Espacio*>(planta->DameHijo(j)))
          for (int k = 0; k < espacio->NumeroHijos(); ++k)
            if (auto* t = dynamic_cast<ParedTrombe*>(espacio->DameHijo(k))) muros.push_back(t);
  return muros;
}

bool nombraVidrio(const std::string& n) { return !n.empty() && n != "Ninguno"; }

}  // namespace

std::string AperturaProyecto::RutaLibreriaCondiciones() {
  switch (Idioma::DameInstancia()->DameIdioma()) {
    case Idioma::Espanol: return Directorios::DameInstancia()->DameRutaLibreria("COF.LIB");
    case Idioma::Regional: return Directorios::DameInstancia()->DameRutaLibreria("CONDCL.LIB");
    default: return {};
  }
}

void AperturaProyecto::CargaLibreriasCondiciones() {
  const std::string ruta = RutaLibreriaCondiciones();
  // The English texts come with no condition library: there is no file to look for.
  if (ruta.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(ruta, ec)) {
    informa(formatea("El fichero %s no existe.\n", ruta));
    return;
  }
  if (!legible(ruta)) {
    informa(formatea("No se puede abrir el fichero: %s.\n", ruta));
    return;
  }
  LeerBDL lector(ruta);
  lector.Rebobina();
  bdHorariosSemanales::DameInstancia(kEstandar)->LeeBDL(lector);
  lector.Rebobina();
  bdHorariosDiarios::DameInstancia(kEstandar)->LeeBDL(lector);
  s_.horariosAnuales = bdHorariosAnuales::DameInstancia(kEstandar);
  s_.horariosAnuales->LeeBDL(lector);
  bdHorariosSemanales* semanales = bdHorariosSemanales::DameInstancia(kEstandar);
  semanales->Vacia();
  semanales->LiberaInstancia();
  bdHorariosDiarios* diarios = bdHorariosDiarios::DameInstancia(kEstandar);
  diarios->Vacia();
  diarios->LiberaInstancia();
  s_.horariosSemanales = nullptr;
  s_.horariosDiarios = nullptr;
  s_.condiciones = bdCondicionOperacion::DameInstancia(kEstandar);
  s_.condiciones->LeeBDL(lector);
}

void AperturaProyecto::CargaCatalogo() {
  s_.elementosObsoletos.clear();
  auto catalogo = std::make_unique<GestorBD>("Programa", kEstandar);
  catalogo->LeeTipoLibreria(Directorios::DameInstancia()->DameRutaLibreria("BDCatalogo.BDC"));
  if (s_.gestorBD) {
    if (bdMateriales* materiales = s_.gestorBD->DameMateriales()) {
      ListaCadenas nombres;
      materiales->LlenaListaHijos(nombres);
      bdMateriales* estandar = catalogo->DameMateriales();
      for (const std::string& n : nombres) {
        ObjetoBase* m = materiales->BuscaPorNombre(n);
        if (!m || !m->EsDeLibreria()) continue;
        if (estandar && estandar->BuscaPorNombre(n)) continue;
        m->QuitaDeLibreria();
        s_.elementosObsoletos.push_back(n);
      }
    }
    // Glazings are not compared: every glazing of the project becomes the project's own.
    if (bdAcristalamientos* vidrios = s_.gestorBD->DameAcristalamientos()) {
      ListaCadenas nombres;
      vidrios->LlenaListaHijos(nombres);
      for (const std::string& n : nombres) {
        if (ObjetoBase* v = vidrios->BuscaPorNombre(n)) {
          v->QuitaDeLibreria();
          s_.elementosObsoletos.push_back(n);
        }
      }
    }
  }
  catalogo.reset();
  // The obsolete elements go into a list that is not shown here.
  pasos_.ListaObsoletos(s_.elementosObsoletos);
}

void AperturaProyecto::TraeVidriosTrombe() {
  bdAcristalamientos* proyecto = s_.gestorBD ? s_.gestorBD->DameAcristalamientos() : nullptr;
  if (!proyecto) return;
  // The catalogue's glazings in a list of their own: the registered standard list is
  // shared and released after each library read.
  std::unique_ptr<bdAcristalamientos> catalogo;
  const std::string ruta = Directorios::DameInstancia()->DameRutaLibreria("BDCatalogo.BDC");
  std::vector<std::string> traidos;
  for (ParedTrombe* muro : murosTrombe(s_.edificio)) {
    const std::string nombre = muro->acristalamiento;
    if (!nombraVidrio(nombre) || ParedTrombe::BuscaAcristalamiento(proyecto, nombre)) continue;
    if (!catalogo) {
      catalogo = std::make_unique<bdAcristalamientos>("ListaAcrCatalogo", kEstandar);
      const std::string encontrado = buscafichero::busca(ruta);
      if (!encontrado.empty()) {
        LeerBDL lector(encontrado);
        catalogo->LeeBDL(lector);
      }
    }
    ObjetoBase* origen = ParedTrombe::BuscaAcristalamiento(catalogo.get(), nombre);
    if (!origen) continue;  // the check after the read refuses it, naming the wall
    // Under the name the wall gives, so that the wall and its engine input find it.
    const std::string dado = proyecto->CreaHijoConNombre(nombre, Acristalamiento::kTipo, false);
    ObjetoBase* vidrio = proyecto->BuscaPorNombre(dado);
    if (!vidrio || vidrio == proyecto) continue;
    vidrio->Copia(origen);
    vidrio->PonPropiedad("Utilizado", true);
    traidos.push_back("\"" + texto1252::aUtf8(nombre) + "\" (muro Trombe \"" + texto1252::aUtf8(muro->DameNombre()) +
                      "\")");
  }
  if (traidos.empty()) return;
  std::string lista;
  for (const std::string& t : traidos) lista += "\n" + t;
  // The library changed: a save keeps what the calculation will use.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  informa("La librería del proyecto no tenía estos vidrios, que se han traído del "
          "catálogo de la instalación (" + texto1252::aUtf8(ruta) + "):" + lista);
}

bool AperturaProyecto::CompruebaVidriosTrombe(const SesionProyecto& s_) {
  bdAcristalamientos* proyecto = s_.gestorBD ? s_.gestorBD->DameAcristalamientos() : nullptr;
  for (ParedTrombe* muro : murosTrombe(s_.edificio)) {
    const std::string nombre = muro->acristalamiento;
    if (nombraVidrio(nombre) && ParedTrombe::BuscaAcristalamiento(proyecto, nombre)) continue;
    const std::string que = nombraVidrio(nombre) ? "nombra el vidrio \"" + texto1252::aUtf8(nombre) +
                                                       "\", que no está en la librería del proyecto"
                                                 : std::string("no tiene vidrio");
    mensajes::muestra("No se puede calcular: el muro Trombe \"" + texto1252::aUtf8(muro->DameNombre()) + "\" " + que +
                          ". Elija su vidrio en el diálogo del muro.",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  return true;
}

int AperturaProyecto::CuentaCapacidades(const std::string& ruta) {
  if (!legible(ruta)) {
    informa(formatea("No se puede abrir el fichero: %s.\n", ruta));
    return 0;
  }
  LeerBDL lector(ruta);
  return lector.CuentaObjetos("CAPACIDAD-ADICIONAL") == 0 ? 1 : 2;
}

// ---------------------------------------------------------------- project reader

bool AperturaProyecto::Lee(const std::string& fichero, BaseDatosSQLite* bd) {
  // The element kinds must be known to the factory before anything is created.
  registraTiposElementos();

  bool todoCargado = true;
  LectoresProyecto* otros = subsistemas::DameLectoresProyecto();
  auto bombea = [this] { pasos_.ProcesaMensajes(); };

  // 1-4.
  Empieza(fichero);

  // 5-7.
  if (!legible(fichero)) {
    informa(formatea("No se puede abrir el fichero: %s.\n", s_.rutaProyecto));
    return false;
  }
  bombea();
  CopiaSeguridad(fichero);
  bombea();
  auto lector = std::make_unique<LeerBDL>(fichero);
  s_.lectorActual = lector.get();
  LeerBDL& l = *lector;
  ConoceLeido(l, fichero);

  // 8. Change flags.
  bombea();
  Cambios::DameInstancia()->LeeBDL(l);

  // 9. Defaults.
  s_.defectos = Defectos::DameInstancia();
  if (!LeeDefectos(l, bd)) todoCargado = false;

  // 10. Construction database, catalogue, thermal-bridge definitions.
  bombea();
  if (s_.gestorBD) {
    s_.gestorBD->LeeBDL(l);
    if (bd) s_.gestorBD->InsertaSQL(*bd, 0);
  }
  CargaCatalogo();
  s_.CargaPuentes();
  if (otros) otros->RellenaPuentes();

  // 11. Work plane.
  bombea();
  if (!LeeEspacioTrabajo(l, otros)) todoCargado = false;

  // 12-13. Description, shades and lines.
  bombea();
  LeeDescripcionYSombras(l);

  // 14. Background plans.
  LeePlanos(l, otros);

  // 15. Plan polygons.
  bombea();
  bdPoligonos::DameInstancia()->LeeBDL(l);

  // 16. The project's schedules.
  LeeHorariosPrograma(l, bd);

  // 17-19. Building, project conditions, locality.
  bombea();
  LeeEdificio(l, bd);

  // 20. Floors, spaces, walls and windows.
  bombea();
  if (!LeePlantas(l, bd)) todoCargado = false;

  // 21-22. Thermal bridges.
  bombea();
  l.Rebobina();
  if (otros) LeePuentes(l, bd, *otros);
  l.Rebobina();

  // 23. By edition.
  if (!LeePorEdicion(l, bd, otros)) todoCargado = false;

  // 24. Nothing named but missing, nothing impossible.
  if (!CompruebaLectura(fichero)) todoCargado = false;
  bombea();
  s_.lectorActual = nullptr;
  lector.reset();
  if (Editor3D* editor = subsistemas::DameEditor3D()) editor->VistaPlanta();
  return todoCargado;
}

// 1-4. What the last read left is cleared, the model emptied, the logs and change flags
// started anew.
void AperturaProyecto::Empieza(const std::string& fichero) {
  FicheroLog* log = FicheroLog::DameInstancia();
  s_.ficheroLog = log;
  s_.renombrados.clear();
  s_.datosNoValidos.clear();
  s_.condicionesDistintas.clear();
  s_.defectosLeidos.clear();
  Vacia();
  log->Inicializa();
  Cambios::DameInstancia()->Inicializa();
  if (!bdCondicionOperacion::DameInstancia(kEstandar)->DameModificado()) CargaLibreriasCondiciones();
  s_.NuevaDescripcion();
  s_.PonNombres(fichero);
  pasos_.MuestraTitulo();
}

// What a calculation of this project will be recorded as made from; no result is its own
// before its kept results are read.
void AperturaProyecto::ConoceLeido(const LeerBDL& l, const std::string& fichero) {
  s_.registroCalculo.Olvida();
  s_.registroCalculo.Resultado().Caduca();
  pasos_.MarcaSinCalcular();
  const std::string sistemas = sellocalculo::RutaSistemas(fichero);
  s_.registroCalculo.ConoceLeido(fichero, l.DigestoLeido(), sistemas, sellocalculo::DigestoSiHay(sistemas));
}

// 24. A Trombe wall's glazing that only the catalogue has is brought from there first.
bool AperturaProyecto::CompruebaLectura(const std::string& fichero) {
  TraeVidriosTrombe();
  s_.datosNoValidos = CompruebaDatosLeidos(fichero);
  return s_.datosNoValidos.empty();
}
// 12-13. The description, the shades and the auxiliary lines.
void AperturaProyecto::LeeDescripcionYSombras(LeerBDL& l) {
  s_.descripcion->LeeBDL(l);
  s_.descripcion->Muestra();
  bdSombras::DameInstancia()->LeeBDL(l);
  pasos_.ProcesaMensajes();
  bdLineas::DameInstancia()->LeeBDL(l);
  pasos_.ProcesaMensajes();
  bdBuildingShades::DameLista()->LeeBDL(l);
  pasos_.ProcesaMensajes();
}

// 21-22. The thermal bridges, in the building's zone.
void AperturaProyecto::LeePuentes(LeerBDL& l, BaseDatosSQLite* bd, LectoresProyecto& otros) {
  otros.AsignaZonaPuentes(TextoPropiedad(s_.edificio, "Zona"));
  otros.RellenaPuentes();
  otros.LeePuentesTermicos(l, bd);
}

// 9. The project's defaults; false when their block cannot be read.
bool AperturaProyecto::LeeDefectos(LeerBDL& l, BaseDatosSQLite* bd) {
  Defectos* def = Defectos::DameInstancia();
  FicheroLog* log = FicheroLog::DameInstancia();
  bool todoCargado = true;
  if (l.CuentaObjetos("DEFECTOS") > 0) {
    l.Rebobina();
    std::string nombre;
    l.LeeSiguienteObjeto("DEFECTOS", nombre);
    bool ok = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(l, "DEFECTOS", entreComillas(nombre), ok);
    if (!ok) {
      log->AnadeError(def->DameTipo(), "Los valores por defecto estan mal.");
      todoCargado = false;
    } else {
      def->LeeBDL(bloque);
      if (bd) def->InsertaSQL(*bd, 0);
    }
  }
  return todoCargado;
}

// 11. The work plane; false when its block cannot be read.
bool AperturaProyecto::LeeEspacioTrabajo(LeerBDL& l, LectoresProyecto* otros) {
  bool todoCargado = true;
  if (l.CuentaObjetos("WORK-SPACE") > 0) {
    l.Rebobina();
    std::string nombre;
    l.LeeSiguienteObjeto("WORK-SPACE", nombre);
    bool ok = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(l, "WORK-SPACE", entreComillas(nombre), ok);
    if (!ok)
      todoCargado = false;
    else if (otros)
      otros->LeeEspacioTrabajo(bloque);
  }
  return todoCargado;
}

// 14. The background plans.
void AperturaProyecto::LeePlanos(LeerBDL& l, LectoresProyecto* otros) {
  Version* v = Version::DameInstancia();
  {
    const int n = l.CuentaObjetos("PLANE");
    l.Rebobina();
    bdPlanos* planos = bdPlanos::DameInstancia();
    for (int i = 0; i < n; ++i) {
      std::string nombre;
      if (!l.LeeSiguienteObjeto("PLANE ", nombre)) break;
      ObjetoBase* plano = creaHijo(planos, nombre, kTipoPlano);
      const std::string dado = plano ? plano->nombre : nombre;
      bool ok = false;
      LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(l, "PLANE ", entreComillas(dado), ok);
      if (!ok) {
        avisaNoCargado(kTipoPlano, nombre);
        break;
      }
      if (!plano) continue;
      plano->LeeBDL(bloque);
      // A plan whose picture or drawing cannot be loaded has left the list: it goes.
      if (plano->DamePadre() != planos) {
        delete plano;
        continue;
      }
      if (v->DameVersion() == Version::CapacidadesAdicionales) {
        plano->Borra3D();
        float z = 0;
        plano->DamePropiedad("Z", z);
        if (z < 0 && otros) otros->PonZEspacioTrabajo(z);
      }
    }
  }
}

// 16. The project's own schedules, in the editions that keep them.
void AperturaProyecto::LeeHorariosPrograma(LeerBDL& l, BaseDatosSQLite* bd) {
  const unsigned char e = Version::DameInstancia()->DameVersion();
  if (e == Version::Hovnar || e == Version::Preprocesador) {
    l.Rebobina();
    bdHorariosSemanales* semanales = bdHorariosSemanales::DameInstancia(kPrograma);
    semanales->LeeBDL(l);
    if (bd) semanales->InsertaSQL(*bd, 0);
    l.Rebobina();
    bdHorariosDiarios* diarios = bdHorariosDiarios::DameInstancia(kPrograma);
    diarios->LeeBDL(l);
    if (bd) diarios->InsertaSQL(*bd, 0);
    s_.horariosAnualesPrograma = bdHorariosAnuales::DameInstancia(kPrograma);
    s_.horariosAnualesPrograma->LeeBDL(l);
    if (bd) s_.horariosAnualesPrograma->InsertaSQL(*bd, 0);
    semanales->Vacia();
    semanales->LiberaInstancia();
    diarios->Vacia();
    diarios->LiberaInstancia();
    s_.horariosSemanalesPrograma = nullptr;
    s_.horariosDiariosPrograma = nullptr;
  }
}

// 17-19. The building, the project's conditions and the locality.
void AperturaProyecto::LeeEdificio(LeerBDL& l, BaseDatosSQLite* bd) {
  s_.edificio = Edificio::DameInstancia("Edificio");
  l.Rebobina();
  {
    std::string nombre;
    if (l.LeeSiguienteObjeto("BUILD-PARAMETERS", nombre)) {
      bool ok = false;
      LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(l, "BUILD-PARAMETERS", entreComillas(nombre), ok);
      if (ok) {
        s_.edificio->LeeBDL(bloque);
        if (bd) s_.edificio->InsertaSQL(*bd, 0);
      }
    }
  }
  s_.condicionesPrograma = bdCondicionOperacion::DameInstancia(kPrograma);
  if (Version::DameInstancia()->DameVersion() == Version::Hovnar)
    s_.condicionesPrograma->LeeBDL(l, TextoPropiedad(s_.edificio, "SpaceCondition"));
  s_.descripcion->PonPropiedad("Localidad", TextoPropiedad(s_.edificio, "Localidad"));
}

// 20. The floors with their spaces, walls and windows; false when one could not be read.
bool AperturaProyecto::LeePlantas(LeerBDL& l, BaseDatosSQLite* bd) {
  bool todoCargado = true;
  const int plantas = l.CuentaObjetos("FLOOR");
  l.Rebobina();
  for (int ip = 0; ip < plantas; ++ip) {
    std::string nombrePlanta;
    if (!l.LeeSiguienteObjeto("FLOOR", nombrePlanta)) break;
    const size_t trasPlanta = l.DamePosicion();
    const size_t comienzoPlanta = comienzoObjeto(l);
    ObjetoBase* planta = creaHijo(s_.edificio, nombrePlanta, Planta::kTipo);
    bool ok = false;
    LeerBDL bloque = bloqueDelObjeto(l, comienzoPlanta, "FLOOR", nombrePlanta, ok);
    if (!planta || !ok) {
      avisaNoCargado(Planta::kTipo, nombrePlanta);
      todoCargado = false;
      break;
    }
    avisaRenombrado(s_.renombrados, Planta::kTipo, nombrePlanta, planta->nombre);
    planta->LeeBDL(bloque);
    if (auto* p = dynamic_cast<Planta*>(planta)) p->Dibuja3D();
    const std::int64_t idPlanta = bd ? planta->InsertaSQL(*bd, 0) : 0;

    if (!LeeEspaciosPlanta(l, bd, planta, comienzoPlanta, nombrePlanta, idPlanta)) todoCargado = false;
    l.PonPosicion(trasPlanta);
  }
  return todoCargado;
}

// The spaces of one floor; false when one could not be read.
bool AperturaProyecto::LeeEspaciosPlanta(LeerBDL& l, BaseDatosSQLite* bd, ObjetoBase* planta, size_t comienzoPlanta,
                                          const std::string& nombrePlanta, std::int64_t idPlanta) {
  Version* v = Version::DameInstancia();
  bool todoCargado = true;
  pasos_.ProcesaMensajes();
  const size_t finPlanta = finRango(l, comienzoPlanta, "FLOOR", nombrePlanta);
  const int espacios = l.CuentaObjetosEnRango(comienzoPlanta, finPlanta, "SPACE ");
  l.PonPosicion(comienzoPlanta);
  for (int ie = 0; ie < espacios; ++ie) {
    std::string nombreEspacio;
    if (!l.LeeSiguienteObjeto("SPACE ", nombreEspacio)) break;
    const size_t trasEspacio = l.DamePosicion();
    const size_t comienzoEspacio = comienzoObjeto(l);
    ObjetoBase* espacio = creaHijo(planta, nombreEspacio, Espacio::kTipo);
    bool okEspacio = false;
    LeerBDL bloqueEspacio = bloqueDelObjeto(l, comienzoEspacio, "SPACE ", nombreEspacio, okEspacio);
    if (!espacio || !okEspacio) {
      avisaNoCargado(Espacio::kTipo, nombreEspacio);
      todoCargado = false;
      break;
    }
    avisaRenombrado(s_.renombrados, Espacio::kTipo, nombreEspacio, espacio->nombre);
    espacio->LeeBDL(bloqueEspacio);
    if (auto* es = dynamic_cast<Espacio*>(espacio)) es->Dibuja3D();
    const std::int64_t idEspacio = bd ? espacio->InsertaSQL(*bd, idPlanta) : 0;
    if (v->DameVersion() == Version::Hovnar) {
      const std::string sistema = TextoPropiedad(espacio, "SistemaCondiciones");
      s_.condicionesPrograma->LeeBDL(l, sistema);
      if (ObjetoBase* c = s_.condicionesPrograma->BuscaPorNombre(sistema))
        c->PonPropiedad("Tipo espacio", TextoPropiedad(espacio, "TipoEspacio"));
      espacio->PonPropiedad("Condicion", sistema);
      l.PonPosicion(trasEspacio);
    }

    if (!LeeMurosEspacio(l, bd, espacio, comienzoEspacio, nombreEspacio, idEspacio)) todoCargado = false;
    l.PonPosicion(trasEspacio);
  }
  return todoCargado;
}

// The walls of one space, kind by kind, with their windows; false when one could not be read.
bool AperturaProyecto::LeeMurosEspacio(LeerBDL& l, BaseDatosSQLite* bd, ObjetoBase* espacio, size_t comienzoEspacio,
                                        const std::string& nombreEspacio, std::int64_t idEspacio) {
  bool todoCargado = true;
  pasos_.ProcesaMensajes();
  const size_t finEspacio = finRango(l, comienzoEspacio, "SPACE ", nombreEspacio);
  for (const TipoMuro& t : kTiposMuro) {
    const std::string palabra = t.palabra;
    const std::string palabraBloque = palabra + " ";
    const int muros = l.CuentaObjetosEnRango(comienzoEspacio, finEspacio, palabra);
    l.PonPosicion(comienzoEspacio);
    for (int im = 0; im < muros; ++im) {
      std::string nombreMuro;
      if (!l.LeeSiguienteObjeto(palabra, nombreMuro)) break;
      const size_t trasMuro = l.DamePosicion();
      const size_t comienzoMuro = comienzoObjeto(l);
      ObjetoBase* muro = creaHijo(espacio, nombreMuro, t.tipo);
      bool okMuro = false;
      LeerBDL bloqueMuro = bloqueDelObjeto(l, comienzoMuro, palabraBloque, nombreMuro, okMuro);
      if (!muro || !okMuro) {
        avisaNoCargado(t.tipo, nombreMuro);
        todoCargado = false;
        break;
      }
      avisaRenombrado(s_.renombrados, t.tipo, nombreMuro, muro->nombre);
      muro->LeeBDL(bloqueMuro);
      if (auto* m = dynamic_cast<Muro*>(muro)) {
        m->CalculaGeometria();
        if (t.tipo == MuroCubierta::kTipo) m->ElEspacio = espacio->nombre;
      }
      const std::int64_t idMuro = bd ? muro->InsertaSQL(*bd, idEspacio) : 0;

      if (t.tabla) {
        pasos_.ProcesaMensajes();
        const size_t finBloque = finElemento(l, comienzoMuro, palabra, nombreMuro);
        size_t finVentanas = finBloque;
        if (finEspacio != LeerBDL::npos && (finBloque == LeerBDL::npos || finEspacio < finBloque))
          finVentanas = finEspacio;
        const int ventanas = l.CuentaObjetosEnRango(comienzoMuro, finVentanas, "WINDOW");
        l.PonPosicion(comienzoMuro);
        for (int iv = 0; iv < ventanas; ++iv) {
          std::string nombreVentana;
          if (!l.LeeSiguienteObjeto("WINDOW ", nombreVentana)) break;
          const size_t comienzoVentana = comienzoObjeto(l);
          ObjetoBase* ventana = creaHijo(muro, nombreVentana, Ventana::kTipo);
          bool okVentana = false;
          LeerBDL bloqueVentana = bloqueDelObjeto(l, comienzoVentana, "WINDOW ", nombreVentana, okVentana);
          if (!ventana || !okVentana) {
            avisaNoCargado(Ventana::kTipo, nombreVentana);
            todoCargado = false;
            break;
          }
          avisaRenombrado(s_.renombrados, Ventana::kTipo, nombreVentana, ventana->nombre);
          ventana->LeeBDL(bloqueVentana);
          if (auto* w = dynamic_cast<Ventana*>(ventana)) w->CalculaGeometria();
          if (bd) ventana->InsertaSQL2(*bd, idMuro, t.tabla);
        }
      }
      l.PonPosicion(trasMuro);
    }
  }
  return todoCargado;
}

// 23. What each edition reads besides: the space groups and the conditions' descriptions,
// or the project's schedules and capacities; false when a group cannot be read.
bool AperturaProyecto::LeePorEdicion(LeerBDL& l, BaseDatosSQLite* bd, LectoresProyecto* otros) {
  const unsigned char e = Version::DameInstancia()->DameVersion();
  bool todoCargado = true;
  if (e == Version::Hovnar) {
    const int n = l.CuentaObjetos("SPC-UNION ");
    s_.agrupacionesPendientes.clear();
    l.Rebobina();
    for (int i = 0; i < n; ++i) {
      std::string nombre;
      if (!l.LeeSiguienteObjeto("SPC-UNION ", nombre)) break;
      bool ok = false;
      LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(l, "SPC-UNION ", entreComillas(nombre), ok);
      if (!ok) {
        todoCargado = false;
        break;
      }
      auto grupo = std::make_unique<UnionResEspacio>(nombre);
      grupo->LeeBDL(bloque);
      s_.agrupacionesPendientes.push_back(std::move(grupo));
    }
    pasos_.ProcesaMensajes();
    s_.descripcionesCondicion = bdDescripcionCondicion::DameInstancia();
    s_.descripcionesCondicion->LeeBDL(l);
    s_.condicionesPrograma->Fusiona(bdCondicionOperacion::DameInstancia(kEstandar));
    s_.horariosAnualesPrograma = bdHorariosAnuales::DameInstancia(kPrograma);
    s_.horariosAnualesPrograma->AnadeDesde(bdHorariosAnuales::DameInstancia(kEstandar));
    if (otros) otros->RellenaArbolHorarios();
  } else if (e == Version::Brimsel || e == Version::CapacidadesAdicionales || e == Version::Preprocesador) {
    CargaHorariosProyecto(l);
    if (otros) otros->LeeCapacidades(l, bd);
  }
  return todoCargado;
}


// The ventilation elements' schedules of the additional-capacities lists; the daily and
// weekly ones are needed only while the annual ones are made.
void AperturaProyecto::CargaHorariosProyecto(LeerBDL& lector) {
  ListaCadenas nombres;
  if (ListasCapacidades* l = subsistemas::DameListasCapacidades()) {
    if (Contenedor* ventilacion = l->DameVentilacion()) {
      ventilacion->LeeBDL(lector);
      ventilacion->LlenaListaValores("horario", "Horarios", nombres);
    }
  }
  bdHorariosDiarios* diarios = bdHorariosDiarios::DameInstancia(kVentilacion);
  bdHorariosSemanales* semanales = bdHorariosSemanales::DameInstancia(kVentilacion);
  diarios->LeeBDL(lector);
  semanales->LeeBDL(lector);
  bdHorariosAnuales::DameInstancia(kVentilacion)->CargaFichero(lector, nombres);
  semanales->Vacia();
  diarios->Vacia();
}

void AperturaProyecto::Vacia() {
  s_.VaciaModelo();
  pasos_.VaciaVista();
}
