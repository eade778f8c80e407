/*
 * Takes the process-wide objects a calculation works on, fills them at start-up and releases them
 * at close. The constructor leaves an untitled project, and Arranca then loads the lists that the
 * edition needs and may refuse to go on. VaciaModelo clears the project's data between projects,
 * while LiberaLibrerias and then LiberaInstalacion take the objects down. Most members are plain
 * pointers to shared instances, so a release is followed by setting its pointer to null. The
 * edition held by version decides which lists are taken, emptied and released, so version has to
 * outlive the other steps.
 */
#include "app/SesionProyecto.h"

#include <filesystem>

#include "app/Subsistemas.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/InstalacionEncontrada.h"
#include "core/LeerBDL.h"
#include "core/Registro.h"
#include "core/Version.h"
#include "core/inspectorLibreria.h"
#include "library/GestorBD.h"
#include "library/bdPuentesTermicos.h"
#include "model/EscalaBooleana.h"
#include "model/Edificio.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPlanos.h"
#include "model/bdPoliLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/Mensajes.h"
#include "platform/Uso.h"
#include "results/UnionResEspacio.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "schedules/bdHorariosDiarios.h"
#include "schedules/bdHorariosSemanales.h"
#include "site/Ciudad.h"
#include "site/Descripcion.h"

namespace {

// Codes that pick one of several parallel lists of the same class: DameInstancia(kEstandar) and
// DameInstancia(kPrograma) are asked for separately, and each must be emptied and released under
// its own code.
constexpr unsigned char kEstandar = 0;
constexpr unsigned char kPrograma = 3;
constexpr unsigned char kVentilacion = 7;

}  // namespace

// The building comes before NuevaDescripcion, which hands the edificio pointer to the description.
// Without a configuration edificio stays null, so code that uses it has to test it, as VaciaModelo
// does.
SesionProyecto::SesionProyecto() {
  idioma = Idioma::DameInstancia();
  error = Error::DameInstancia();
  version = Version::DameInstancia();
  directorios = Directorios::DameInstancia();
  directorios->PonProyecto("");
  defectos = Defectos::DameInstancia();
  defectos->Inicializa();
  // Without the configuration nothing can be read from the installation: the start-up
  // reports it and the program ends, so the building is not made from nowhere.
  if (directorios->HayConfiguracion()) {
    edificio = Edificio::DameInstancia("Edificio");
    descripcionesCondicion = bdDescripcionCondicion::DameInstancia();
  }
  EscalaBooleana::Restablece();
  NuevaDescripcion();
}

// Defaulted here and not in the header because the unique_ptr members hold types that the header
// only declares; their full definitions are included in this file. The shared objects behind the
// plain pointers are not released by it.
SesionProyecto::~SesionProyecto() = default;

// Assigning the new description destroys the former one, and nivelesDiseno points inside it. The
// pointer is therefore set again each time, which also replaces any levels a caller had chosen.
void SesionProyecto::NuevaDescripcion() {
  descripcion = std::make_unique<Descripcion>("Defecto");
  descripcion->PonEdificio(edificio);
  descripcion->PonFormulario(formularioDescripcion);
  nivelesDiseno = &descripcion->niveles;
}

const char* const SesionProyecto::kEdicionesDisponibles =
    "0 limitación de demanda, 1 demanda y cargas punta, 4 certificación energética, "
    "8 capacidades adicionales, 9 preprocesador (proyecto base y proyecto con capacidades adicionales)";

// Takes an int, wider than the byte used for the edition elsewhere, so a configured code such as
// 260 is compared as it is and not cut down to 4.
bool SesionProyecto::EdicionDisponible(int edicion) {
  return edicion == Version::Tarvo || edicion == Version::Hovnar || edicion == Version::Brimsel ||
         edicion == Version::CapacidadesAdicionales || edicion == Version::Preprocesador;
}

std::string SesionProyecto::EdicionNoDisponible(int edicion) {
  // Said where the user asked for it: the command line's option, or the config.ini that
  // holds the code (the user's own or the installation's), as it is written there.
  const bool deLinea = uso::EdicionPedida() == edicion;
  const Directorios* d = Directorios::DameInstancia();
  // A code from the configuration that could not be read as a number is shown as the user typed
  // it. Any other is shown as its number: 5 asked for on the command line gives "La edición 5 que
  // pide la línea de órdenes (--edicion 5)".
  const std::string n = !deLinea && edicion == Directorios::kEdicionIlegible && !d->DameEdicionEscrita().empty()
                            ? d->DameEdicionEscrita()
                            : std::to_string(edicion);
  // The file is named only when this code is the one the configuration gave and its origin is
  // known; otherwise the plain "config.ini" stands in.
  const std::string fichero =
      !deLinea && d->DameEdicionInicial() == edicion && !d->DameOrigenEdicion().empty() ? d->DameOrigenEdicion()
                                                                                         : "config.ini";
  return "La edición " + n + (deLinea ? " que pide la línea de órdenes (--edicion " + n + ")"
                                             : " que pide " + fichero + " (EDICION = " + n + ")") +
         " no está disponible en este programa. Las ediciones disponibles son: " + kEdicionesDisponibles +
         (deLinea ? ". Arranque el programa con --edicion y una de ellas."
                  : ". Cambie EDICION en " + fichero + " y vuelva a arrancar el programa.");
}

std::string SesionProyecto::TituloEdicion(unsigned char edicion, unsigned char lengua) {
  switch (edicion) {
    case 0:
      if (lengua == Idioma::Espanol) return "Tarvo";
      if (lengua == Idioma::Regional) return "PLOX_KW";
      return {};
    case 1: return "Hovnar";
    case 4: return "Brimsel Qyt";
    case 8: return "Brimsel-CA ed2009";
    case 9: return "PreBrimsel";
    default: return {};
  }
}

bool SesionProyecto::InspeccionaInstalacion(bool certificacion, const std::string& titulo) {
  inspectorLibreria ins;
  ins.tituloAplicacion = titulo;
  if (certificacion)
    ins.CargaListaCertificacion();
  else
    ins.CargaListaEdicion();
  return ins.Comprueba();
}

// Runs once the constructor has taken the shared objects. A false from the early returns leaves
// the later members null, whereas a failed inspection gives false only after everything has been
// loaded.
bool SesionProyecto::Arranca(const PasosArranque& pasos) {
  if (!instalacionencontrada::Comprueba()) {
    // Nothing else can be found without the configuration (nor kept without a home of
    // the user's): the program ends here, without loading libraries from nowhere.
    return false;
  }
  registro = Registro::DameInstancia();
  ciudad = Ciudad::DameInstancia();
  cambios = Cambios::DameInstancia();
  if (pasos.alCambiar) cambios->PonAvisoCambio(pasos.alCambiar);
  cambios->PonPropiedad("Cambios", false);
  cambios->PonPropiedad("Cambios Brimsel", false);
  horariosSemanales = bdHorariosSemanales::DameInstancia(kEstandar);
  horariosDiarios = bdHorariosDiarios::DameInstancia(kEstandar);
  horariosAnuales = bdHorariosAnuales::DameInstancia(kEstandar);
  condiciones = bdCondicionOperacion::DameInstancia(kEstandar);

  // A code that is no edition at all never reaches the process-wide edition.
  const int pedida = directorios->DameEdicionInicial();
  // Both tests must fail to stop here. A code that is a valid edition but not an offered one
  // passes, and is refused by the default branch of the switch below.
  if (!EdicionDisponible(pedida) && !Version::EsCodigoValido(pedida)) {
    mensajes::muestra(EdicionNoDisponible(pedida), "Error", mensajes::Icono::Error);
    return false;
  }
  const auto configura = [&](unsigned char codigo) {
    if (pasos.configuraEdicion) pasos.configuraEdicion(codigo);
  };
  bool seguir = true;
  // Asked for after configura in both editions that inspect, so the caller's titulo is read once
  // its window has been set up. An empty caption falls back to TituloEdicion. A failure is only
  // noted in seguir.
  const auto inspecciona = [&](bool certificacion) {
    std::string titulo = pasos.titulo ? pasos.titulo() : std::string();
    if (titulo.empty()) titulo = TituloEdicion(version->DameVersion(), idioma->DameIdioma());
    if (!InspeccionaInstalacion(certificacion, titulo)) seguir = false;
  };
  const unsigned char e = version->DameVersion();
  switch (e) {
    case Version::Tarvo:
      configura(0);
      inspecciona(false);
      break;
    case Version::Hovnar:
      // This edition works with a second set of conditions and schedules beside the standard one.
      // VaciaModelo empties this set between projects.
      condicionesPrograma = bdCondicionOperacion::DameInstancia(kPrograma);
      horariosSemanalesPrograma = bdHorariosSemanales::DameInstancia(kPrograma);
      horariosDiariosPrograma = bdHorariosDiarios::DameInstancia(kPrograma);
      horariosAnualesPrograma = bdHorariosAnuales::DameInstancia(kPrograma);
      configura(1);
      break;
    case Version::Brimsel:
      configura(4);
      horariosVentilacion = bdHorariosAnuales::DameInstancia(kVentilacion);
      inspecciona(true);
      break;
    case Version::CapacidadesAdicionales:
      horariosVentilacion = bdHorariosAnuales::DameInstancia(kVentilacion);
      configura(8);
      break;
    case Version::Preprocesador:
      horariosVentilacion = bdHorariosAnuales::DameInstancia(kVentilacion);
      // The preprocessor is set up as edition 8 first and as 9 on top of it, so the caller's
      // function is called twice.
      configura(8);
      configura(9);
      break;
    default:
      // No command of the program does anything in this edition: it is not offered.
      mensajes::muestra(EdicionNoDisponible(e), "Error", mensajes::Icono::Error);
      return false;
  }
  ficheroLog = FicheroLog::DameInstancia();
  CargaPuentes();
  gestorBD = std::make_unique<GestorBD>("Programa", kPrograma);
  return seguir;
}

void SesionProyecto::LiberaLibrerias(const std::function<void()>& cierraVistas) {
  gestorBD.reset();
  // The cast keeps every element an unsigned char; a bare 2 would be an int and the list would
  // have no single type. Registrada may give null, and such a code is skipped.
  for (unsigned char k : {kEstandar, static_cast<unsigned char>(2), kPrograma})
    if (bdPuentesTermicos* p = bdPuentesTermicos::Registrada(k)) p->Libera();
  puentesEstandar = nullptr;
  bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia());
  bdLineas::DameInstancia()->Libera();
  if (bdPoliLineas* p = bdPoliLineas::Existente()) p->Libera();
  // The views close over the model they show (the 3D window and the plan editor).
  if (cierraVistas) cierraVistas();
  if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
  FicheroLog::Libera();
  ficheroLog = nullptr;
  Defectos::Libera();
  defectos = nullptr;
  Error::Libera();
  error = nullptr;
  Registro::Libera();
  registro = nullptr;
  edificio = nullptr;
  bdDescripcionCondicion::LiberaInstancia();
  descripcionesCondicion = nullptr;
  for (unsigned char k : {kPrograma, kEstandar}) {
    bdHorariosAnuales::DameInstancia(k)->LiberaInstancia();
    bdHorariosSemanales::DameInstancia(k)->LiberaInstancia();
    bdHorariosDiarios::DameInstancia(k)->LiberaInstancia();
  }
  horariosAnuales = horariosAnualesPrograma = nullptr;
  horariosSemanales = horariosSemanalesPrograma = nullptr;
  horariosDiarios = horariosDiariosPrograma = nullptr;
  bdCondicionOperacion::DameInstancia(kEstandar)->LiberaInstancia();
  condiciones = nullptr;
  // Reads the edition, so this whole method has to run before LiberaInstalacion, which sets
  // version to null.
  const unsigned char e = version->DameVersion();
  if (e == Version::Brimsel || e == Version::CapacidadesAdicionales) {
    if (ListasCapacidades* l = subsistemas::DameListasCapacidades()) l->VaciaAlCerrar();
    bdHorariosAnuales::DameInstancia(kVentilacion)->LiberaInstancia();
    horariosVentilacion = nullptr;
  }
}

// The edition is read first and released last. Afterwards VaciaModelo and LiberaLibrerias can't be
// called on this session, as both use version without testing it.
void SesionProyecto::LiberaInstalacion() {
  if (version && version->DameVersion() == Version::Hovnar) {
    bdCondicionOperacion::DameInstancia(kPrograma)->LiberaInstancia();
    condicionesPrograma = nullptr;
  }
  Idioma::Libera();
  idioma = nullptr;
  Ciudad::BorraLocalidades();
  ciudad = nullptr;
  Cambios::Libera();
  cambios = nullptr;
  Directorios::Libera();
  directorios = nullptr;
  Version::Libera();
  version = nullptr;
}

void SesionProyecto::CargaPuentes() {
  // The list is taken before the file is looked for, so puentesEstandar is set even when
  // "Puentes.inp" is missing. A folder of that name counts as missing too.
  puentesEstandar = bdPuentesTermicos::DameLista(kEstandar);
  const std::string ruta = Directorios::DameInstancia()->DameRutaLibreria("Puentes.inp");
  if (std::filesystem::is_regular_file(ruta)) {
    LeerBDL lector(ruta);
    puentesEstandar->LeeBDL(lector);
  } else {
    Error::DameInstancia()->Muestra(63, "");
  }
}

void SesionProyecto::PonNombres(const std::string& fichero) {
  // The folder is cut off before the last dot is sought, so a dot in a folder name does no harm:
  // "/obras.v1/casa.b.cte" gives "casa.b", "casa.bO" and "casa.bR". Both kinds of separator are
  // accepted on every platform.
  const size_t barra = fichero.find_last_of("/\\");
  std::string nombre = barra == std::string::npos ? fichero : fichero.substr(barra + 1);
  const size_t punto = nombre.rfind('.');
  if (punto != std::string::npos) nombre.erase(punto);
  nombreProyecto = nombre;
  nombreObjeto = nombre + "O";
  nombreReferencia = nombre + "R";
  // The project's results are kept in its own folder, found from its file.
  if (directorios) directorios->PonProyecto(fichero);
}

// Empties the lists but keeps the session usable for the next project. The tests for null and
// Existe cover what has not been made yet, such as gestorBD before Arranca has finished.
void SesionProyecto::VaciaModelo() {
  defectosLeidos.clear();
  // An emptied model has no result of its own, nor a record read for it.
  registroCalculo.Olvida();
  if (edificio) edificio->Limpia();
  if (gestorBD) gestorBD->VaciaCatalogos();
  bdLineas::DameInstancia()->Libera();
  if (bdPoliLineas* p = bdPoliLineas::Existente()) p->Libera();
  if (bdBuildingShades::Existe()) bdBuildingShades::Libera(bdBuildingShades::DameLista());
  if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
  bdPoligonos::DameInstancia()->Vacia();
  bdPoligonos::DestruyeLista(bdPoligonos::DameLista(3));
  bdPlanos::DameInstancia()->Vacia();
  Defectos::DameInstancia()->Inicializa();
  switch (version->DameVersion()) {
    case Version::Hovnar:
      // The vector owns its groups, so clearing it destroys them; no pointer to one may be kept
      // past this point.
      agrupacionesPendientes.clear();
      bdHorariosAnuales::DameInstancia(kPrograma)->Vacia();
      bdHorariosSemanales::DameInstancia(kPrograma)->Vacia();
      bdHorariosDiarios::DameInstancia(kPrograma)->Vacia();
      bdCondicionOperacion::DameInstancia(kPrograma)->Vacia();
      break;
    case Version::CapacidadesAdicionales:
    case Version::Preprocesador:
      if (ListasCapacidades* l = subsistemas::DameListasCapacidades()) l->VaciaListas();
      if (horariosVentilacion) horariosVentilacion->Vacia();
      break;
    default:
      break;
  }
  // Set back last, as the constructor also does before it makes the first description.
  EscalaBooleana::Restablece();
}
