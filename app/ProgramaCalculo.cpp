/*
 * Carries a project's calculation through without a window: it prepares and writes the engine's
 * input, runs the engine, reads and rates the kept results, and keeps the record that ties them to
 * the project. The session is borrowed, while the demand results, their view and the rating view
 * are held here; helpers built for a single call work over both. Loading comes before rating,
 * which reads the demand results, and RenuevaResultado comes after both, since it makes the result
 * from what they left. Reports and the results view take their verdict from that result, and an
 * edit expires it through MarcaSinCalcular.
 */
#include "app/ProgramaCalculo.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ComprobacionGeometria.h"
#include "app/EntradaMotor.h"
#include "app/ResumenPcal.h"
#include "app/SesionProyecto.h"
#include "app/Subsistemas.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/SelloCalculo.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"
#include "results/ResultadosTarvo.h"
#include "results/VistaResultadosTB.h"
#include "systems/Catalogos.h"

namespace fs = std::filesystem;

ProgramaCalculo::ProgramaCalculo(SesionProyecto& sesion) : s_(sesion) {}

// The change notice set at start-up calls back into this object, so it is emptied here; an edit
// made after the program is gone would otherwise reach a destroyed object.
ProgramaCalculo::~ProgramaCalculo() { Cambios::DameInstancia()->PonAvisoCambio({}); }

bool ProgramaCalculo::Arranca(SesionProyecto::PasosArranque pasos) {
  // Replaces whatever alCambiar the caller passed; the other steps go on to the session as given.
  // The lambda holds this object's address, which is why the destructor empties the notice.
  pasos.alCambiar = [this] { MarcaSinCalcular(); };
  return s_.Arranca(pasos);
}

// ---------------------------------------------------------------- the project open

CalculoProyecto::Abierto ProgramaCalculo::ProyectoAbierto() const {
  CalculoProyecto::Abierto a;
  a.directorios = s_.directorios;
  a.edificio = s_.edificio;
  a.ruta = s_.rutaProyecto;
  a.nombre = s_.nombreProyecto;
  a.objeto = s_.nombreObjeto;
  a.referencia = s_.nombreReferencia;
  // Edition and language fall back to 0 when the session has no version or language object yet, so
  // this can be asked before start-up. The other methods here that read them have no such guard
  // and need a started session.
  a.edicion = s_.version ? s_.version->DameVersion() : 0;
  a.idioma = s_.idioma ? s_.idioma->DameIdioma() : 0;
  return a;
}

// The opener lives for this call only. It gets the session to fill and this object for its steps,
// so CargaGuardados, EscribeEntradaMotor and the other Pasos methods can be called back before
// this returns.
void ProgramaCalculo::CargaProyecto(const std::string& ruta) { AperturaProyecto(s_, *this).Carga(ruta); }

bool ProgramaCalculo::AperturaRechazada() const { return s_.aperturaRechazada; }

void ProgramaCalculo::PonDirectorioProyecto(const std::string& directorio) { s_.directorioProyecto = directorio; }

bool ProgramaCalculo::EscribeEntradaMotor() {
  // Partitions are brought up to date and references cleaned and marked before the lock is asked
  // for, so the model is current even when the input file is then left unwritten.
  EntradaMotor(s_).ActualizaParticiones();
  LimpiaYMarcaReferencias();
  // The engine's input of a calculation that another program runs on this installation
  // is left alone: the calculate button writes this project's again.
  const CerrojoCalculo cerrojo(s_.directorios->DameProyecto());
  // False here means that the lock is held elsewhere and nothing was written. Once taken, the lock
  // object lives to the end of the function and so covers the writing below.
  if (!cerrojo.Tomado()) return false;
  return EscribeBDL(s_.directorios->DameRutaDatosProyecto("NewBDL.inp"), s_.version->DameVersion());
}

// Without the rating, the result is renewed and shown only when the load succeeded. With it, the
// rating is tried whatever the load returned, and renewing the result is left to the caller
// (RenuevaLeido).
void ProgramaCalculo::CargaGuardados(bool conCalificacion) {
  if (!conCalificacion) {
    if (CargaResultadosTarvo()) {
      // The view shows the verdict of the kept results as they are read.
      RenuevaResultado(false);
      MuestraResultadosTarvo();
    }
    return;
  }
  CargaResultadosTarvo();
  // The order of the test matters: the rating is handed the view's holder itself and may fill it,
  // so the pointer is looked at only after CalculaCalificacion has returned true.
  if (CalculaCalificacion(s_.nombreProyecto) && vistaResultadosTB_) vistaResultadosTB_->CargaDatos();
}

// ---------------------------------------------------------------- before a calculation

void ProgramaCalculo::MuestraListaInformacion(const std::string& titulo, const std::string& cabecera,
                                              const std::vector<std::string>& lineas) {
  std::fprintf(stderr, "[%s] %s\n", titulo.c_str(), cabecera.c_str());
  for (const std::string& l : lineas) std::fprintf(stderr, "  %s\n", l.c_str());
}

// Nothing here stops the calculation: both the differing conditions and the spaces without a roof
// are only told. The partitions are updated first, because the roof check reads the building's
// current geometry.
void ProgramaCalculo::PreparaCalculo() {
  EntradaMotor(s_).ActualizaParticiones();
  if (!s_.condicionesDistintas.empty())
    MuestraListaInformacion("Información",
                            "Se calcula con las condiciones operacionales y los horarios de la librería " +
                                AperturaProyecto::RutaLibreriaCondiciones() + "; la copia del proyecto es distinta en:",
                            s_.condicionesDistintas);
  // A space with nothing over it is calculated open to the sky: said before the results.
  if (!s_.edificio) return;
  const std::vector<std::string> abiertos = comprobaciongeometria::EspaciosSinTecho(*s_.edificio);
  if (abiertos.empty()) return;
  std::string lista;
  // The separator goes before each name but the first, so A and B give "A, B". Names are converted
  // to UTF-8 because the message around them is written in it.
  for (const std::string& n : abiertos) lista += (lista.empty() ? "" : ", ") + texto1252::aUtf8(n);
  // One space gives "El espacio A no tiene ... se calcula abierto al cielo"; two give "Los
  // espacios A, B no tienen ... se calculan abiertos al cielo". A change to the wording must keep
  // the noun, both verbs and the adjective in the same number.
  mensajes::muestra(std::string(abiertos.size() == 1 ? "El espacio " : "Los espacios ") + lista +
                        (abiertos.size() == 1 ? " no tiene" : " no tienen") +
                        " cubierta ni techo, ni otro espacio encima: se calcula" + (abiertos.size() == 1 ? "" : "n") +
                        " abierto" + (abiertos.size() == 1 ? "" : "s") +
                        " al cielo. Defina su techo en el plano (clic derecho dentro del espacio, «Definición "
                        "techo») o la planta de encima.",
                    "Aviso", mensajes::Icono::Aviso);
}

void ProgramaCalculo::RenuevaTemporal() {
  // The temporary folder goes when it is empty, and is there again before any program
  // starts: the engine and the generator write into it.
  const std::string temporal = s_.directorios->DameRutaTemporal("");
  std::error_code ec;
  // A folder with something in it is kept as it is. Failures go into ec and are passed over, so a
  // folder that cannot be removed or made raises no exception here and shows only when something
  // is written into it.
  if (fs::is_directory(temporal, ec) && fs::is_empty(temporal, ec)) fs::remove(temporal, ec);
  fs::create_directories(temporal, ec);
}

void ProgramaCalculo::LimpiaYMarcaReferencias() { EntradaMotor(s_).LimpiaYMarcaReferencias(); }

bool ProgramaCalculo::CompruebaInstalacionCalculo() {
  return EntradaMotor(s_).CompruebaInstalacionCalculo(
      SesionProyecto::TituloEdicion(s_.version->DameVersion(), s_.idioma->DameIdioma()));
}

bool ProgramaCalculo::ExportaPcal(const std::string& /*nombre*/) {
  // The rating view may be null when no rating was made in this session; the summary is given the
  // bare pointer and does not own it.
  ResumenPcal resumen(s_, vistaResultadosTB_.get());
  const bool escrito = resumen.Exporta();
  // Copied on success as well as on failure, so the reason of an earlier export does not outlive a
  // later one.
  resumenNoEscrito_ = resumen.NoEscrito();
  return escrito;
}

std::string ProgramaCalculo::RutaXMLSistemas(const std::string& rutaProyecto, const std::string& nombreProyecto) {
  // Both separators are searched for, so a path written with backslashes is split too.
  // "/obras/uno/casa.dat" with the name "casa" gives "/obras/uno/casa.xml"; the file name in the
  // path plays no part, and "casa.dat" alone gives "casa.xml".
  const size_t barra = rutaProyecto.find_last_of("/\\");
  const std::string directorio = barra == std::string::npos ? std::string() : rutaProyecto.substr(0, barra + 1);
  return directorio + nombreProyecto + ".xml";
}

bool ProgramaCalculo::CompruebaFicheroSistemas(const std::string& dado, std::string* motivo) {
  const std::string fichero = dado.empty() ? RutaXMLSistemas(s_.rutaProyecto, s_.nombreProyecto) : dado;
  std::string causa;
  // A file that could not be read at the open is refused even if it exists now, as its systems are
  // not in the model. The paths are compared as text, so another spelling of the same path does
  // not match.
  if (!s_.sistemasIlegibles.empty() && s_.sistemasIlegibles == fichero) {
    causa = "El fichero de sistemas " + fichero + " no se pudo leer al abrir el proyecto";
  } else {
    std::error_code ec;
    // Every building is rated with systems of its own (a dwelling at least its hot
    // water), from its file or made since the open.
    if (bdSistemaBase::DameInstancia(catalogos::kPrograma)->NumeroHijos() == 0 &&
        !std::filesystem::is_regular_file(fichero, ec))
      causa = "No existe el fichero de sistemas " + fichero + " y el proyecto no tiene ningún sistema";
  }
  // An empty cause is the pass. On a refusal the caller's motivo gets the bare cause, while the
  // message adds that nothing is calculated; motivo is left untouched on success.
  if (causa.empty()) return true;
  if (motivo) *motivo = causa;
  mensajes::muestra(causa + ": no se calcula.", "Error", mensajes::Icono::Error);
  return false;
}

// ---------------------------------------------------------------- the engine runs

EjecucionMotor ProgramaCalculo::Motor() {
  // Takes the names, folders and edition as they are at this call, so a new runner is made for
  // each run. Its steps capture this object, so the runner must not outlive it.
  const CalculoProyecto::Abierto a = ProyectoAbierto();
  // Filled by position: the values must stay in the order in which EjecucionMotor::Proyecto
  // declares its fields, since a swap between two strings would still compile.
  EjecucionMotor::Proyecto proyecto{a.edificio, a.directorios, a.ruta,    a.nombre,
                                    a.objeto,   a.referencia,  a.edicion, a.idioma == Idioma::Regional,
                                    modoLote};
  EjecucionMotor::Pasos pasos;
  // The Trombe glazing is checked first, and the spaces' conditions only if it passes, so a
  // project failing on both is stopped by the first.
  pasos.compruebaEntradas = [this] {
    return AperturaProyecto::CompruebaVidriosTrombe(s_) && EntradaMotor(s_).CompruebaCondicionesEspacios(false);
  };
  // The edition is read when the input is written, not when the runner is made. Both writers are
  // virtual, so a derived program's own versions are the ones called.
  pasos.escribeEntrada = [this](const std::string& ruta, bool generador) {
    const unsigned char edicion = s_.version->DameVersion();
    return generador ? EscribeBDL2(ruta, edicion) : EscribeBDL(ruta, edicion);
  };
  pasos.borraRegistro = [this] { BorraSello(); };
  pasos.sellaRegistro = [this] { return SellaResultados(); };
  pasos.etapa = [this](const std::string& que) { Etapa(que); };
  return EjecucionMotor(std::move(proyecto), std::move(pasos));
}

bool ProgramaCalculo::EscribeBDL(const std::string& ruta, unsigned char edicion) {
  return EntradaMotor(s_).EscribeBDL(ruta, edicion);
}

bool ProgramaCalculo::EscribeBDL2(const std::string& ruta, unsigned char edicion) {
  return EntradaMotor(s_).EscribeBDL2(ruta, edicion);
}

// A run's messages are said once per run.
void ProgramaCalculo::EmpiezaEjecucion() {
  // Both memories are emptied at the start of an object run. CalculaEdificioReferencia does not
  // come through here, so a reference run made after the object's keeps what has been said
  // already.
  registroNoEscritoDicho_ = false;
  avisosDichos_.clear();
}

// Past its first checks a run withdraws the kept results: the result commands follow.
bool ProgramaCalculo::CalculaEdificioObjeto() {
  EmpiezaEjecucion();
  // Three outcomes matter: Rechazado leaves the result commands as they were, because the kept
  // results were not touched; Hecho turns them on; any other end turns them off.
  const EjecucionMotor::Fin fin = Motor().Objeto();
  if (fin != EjecucionMotor::Fin::Rechazado) HabilitaResultados(fin == EjecucionMotor::Fin::Hecho);
  return fin == EjecucionMotor::Fin::Hecho;
}

// The object alone is no result to show: the result commands wait for the reference.
bool ProgramaCalculo::CalculaSoloEdificioObjeto() {
  EmpiezaEjecucion();
  const EjecucionMotor::Fin fin = Motor().SoloObjeto();
  if (fin != EjecucionMotor::Fin::Rechazado) HabilitaResultados(false);
  return fin == EjecucionMotor::Fin::Hecho;
}

// Leaves the result commands alone and returns the runner's own answer; they change again when the
// results are loaded.
bool ProgramaCalculo::CalculaEdificioReferencia() { return Motor().Referencia(); }

bool ProgramaCalculo::CalculaDemanda() {
  mensajes::muestra("El cálculo de demandas y cargas punta es del programa principal: aquí no se calcula.", "Error",
                    mensajes::Icono::Error);
  return false;
}

bool ProgramaCalculo::CalculaCargasPunta() { return CalculaDemanda(); }

void ProgramaCalculo::CalculaProyectoLote(const std::string& papel, const std::string& ruta, const std::string&) {
  mensajes::muestra(papel + " " + ruta + ": el preprocesador es del programa principal; aquí no se calcula.", "Error",
                    mensajes::Icono::Error);
}

// ---------------------------------------------------------------- the kept results

CargaResultados ProgramaCalculo::Carga() {
  // The loader gets a picture of the session at this moment, including whether the record is this
  // project's, so it is made anew for each load and not kept.
  CargaResultados::Proyecto p;
  p.fabrica = subsistemas::DameFabricaResultados();
  p.directorios = s_.directorios;
  p.nombre = s_.nombreProyecto;
  p.objeto = s_.nombreObjeto;
  p.referencia = s_.nombreReferencia;
  p.edicion = s_.version->DameVersion();
  p.regional = s_.idioma->DameIdioma() == Idioma::Regional;
  p.propios = ResultadosPropios();
  p.registroMotor = RutaRegistroMotor();
  p.callaRegistro = abriendoLote_;
  // The two result holders are passed by reference, not copied, so a load can replace what this
  // program holds; pointers taken from them earlier must not be used after it.
  return CargaResultados(std::move(p), {resultadosTarvo_, vistaResultadosTarvo_, registroAvisado_});
}

// Turns the outcome of a load into what the user can do, and hands the same value back so callers
// can return it. A failed load turns the commands off but does not touch the "Calculado" flag.
bool ProgramaCalculo::EstadoResultados(bool leidos) {
  if (leidos) {
    MuestraVentanaBlanca();
    HabilitaResultados(true);
    Cambios::DameInstancia()->PonIndicador("Calculado", true);
  } else {
    HabilitaResultados(false);
  }
  return leidos;
}

bool ProgramaCalculo::CargaResultadosTarvo() {
  Etapa("resultados y cumplimiento");
  CursorEspera(true);
  VaciaArbolResultados();
  const CargaResultados::Carga carga = Carga().Ambos();
  // Results read in an edition without codes change no command.
  if (carga != CargaResultados::Carga::Leidos) EstadoResultados(carga == CargaResultados::Carga::Verificados);
  CursorEspera(false);
  // Verificados returns true with the commands on, Leidos returns true with the commands
  // unchanged, and NoValidos returns false with the commands off.
  return carga != CargaResultados::Carga::NoValidos;
}

bool ProgramaCalculo::CargaResultadosObjetoTarvo() {
  CursorEspera(true);
  VaciaArbolResultados();
  // Stricter than the load of both buildings: only Verificados is a success here, and any other
  // answer turns the commands off.
  const bool validos = EstadoResultados(Carga().Objeto() == CargaResultados::Carga::Verificados);
  CursorEspera(false);
  return validos;
}

bool ProgramaCalculo::CargaResultadosReferenciaTarvo() {
  CursorEspera(true);
  // The results tree is not emptied on this path, so what the object's load put there stays.
  const bool validos = EstadoResultados(Carga().Referencia() == CargaResultados::Carga::Verificados);
  CursorEspera(false);
  return validos;
}

void ProgramaCalculo::MuestraResultadosTarvo() {
  if (!vistaResultadosTarvo_) return;
  // The verdict is handed over before the tree is filled. The record is read only when there is a
  // verdict; otherwise the view is told Ninguno.
  vistaResultadosTarvo_->PonVeredicto(Resultado().HayVeredicto() ? Resultado().Registro().veredicto
                                                                : registromotor::Veredicto::Ninguno);
  vistaResultadosTarvo_->RellenaArbol();
  vistaResultadosTarvo_->MuestraSeleccion();
}

// ---------------------------------------------------------------- the rating

CalificacionProyecto ProgramaCalculo::Calificacion() {
  CalificacionProyecto::Proyecto p;
  p.fabrica = subsistemas::DameFabricaResultados();
  p.edificio = s_.edificio;
  // A borrowed pointer, null while no demand results are loaded. The rating must be used before
  // another load replaces them.
  p.demandas = resultadosTarvo_.get();
  p.propios = ResultadosPropios();
  p.sello = RutaSello();
  return CalificacionProyecto(std::move(p), {vistaResultadosTB_, avisosDichos_});
}

bool ProgramaCalculo::CalculaCalificacion(const std::string& nombre) {
  CalificacionProyecto calificacion = Calificacion();
  // The note for the record is asked of the same object after it has rated, and is written for a
  // failed rating too, so the record tells both outcomes.
  const bool calificado = calificacion.Califica(nombre);
  // Only the record of the very results rated.
  if (ResultadosPropios()) AnotaRegistro("CALIFICACION", calificacion.Anotacion(calificado));
  return calificado;
}

// ---------------------------------------------------------------- the record and the result

std::string ProgramaCalculo::RutaSello() const {
  return s_.directorios->DameRutaResultadosProyecto(s_.nombreProyecto + ".sello");
}

std::string ProgramaCalculo::RutaRegistroMotor() const {
  return s_.directorios->DameRutaTemporalProyecto(s_.nombreProyecto + ".log");
}

// Gathered again at each question, so the unsaved-edits flag and the paths are those of the moment
// and an edit changes the answer of ResultadosPropios at once.
RegistroProyecto::Rutas ProgramaCalculo::RutasRegistro() const {
  RegistroProyecto::Rutas r;
  r.proyecto = s_.rutaProyecto;
  r.sello = RutaSello();
  r.registroMotor = RutaRegistroMotor();
  r.regional = s_.idioma->DameIdioma() == Idioma::Regional;
  r.sinGuardar = Cambios::DameInstancia()->DameSinGuardar();
  return r;
}

const sellocalculo::Registro* ProgramaCalculo::RegistroCalculo() const {
  return s_.registroCalculo.Registro(RutasRegistro());
}

bool ProgramaCalculo::ResultadosPropios() const { return s_.registroCalculo.Propios(RutasRegistro()); }

bool ProgramaCalculo::SellaResultados() {
  std::string motivo;
  if (s_.registroCalculo.Sella(RutasRegistro(), &motivo)) return true;
  // A run stamps after each building: its failure is one, said once.
  if (registroNoEscritoDicho_) return false;
  // Set before the message is shown and cleared by EmpiezaEjecucion, so a run that fails to stamp
  // both buildings speaks once while each call still returns false.
  registroNoEscritoDicho_ = true;
  mensajes::muestra("No se ha podido escribir el registro del cálculo " + RutaSello() + ": " + motivo +
                        ". Los resultados no se tomarán como los del proyecto.",
                    "Error", mensajes::Icono::Error);
  return false;
}

void ProgramaCalculo::BorraSello() { s_.registroCalculo.Borra(RutasRegistro()); }

void ProgramaCalculo::AnotaRegistro(const std::string& clave, const std::string& valor) {
  // A note that cannot be written goes to standard error only: the calculation goes on and the
  // caller is not told.
  if (!s_.registroCalculo.Anota(RutasRegistro(), clave, valor))
    std::fprintf(stderr, "No se ha podido escribir %s en el registro del cálculo %s\n", clave.c_str(),
                 RutaSello().c_str());
}

void ProgramaCalculo::RenuevaResultado(bool vigente) {
  s_.registroCalculo.Renueva(RutasRegistro(), vigente, resultadosTarvo_.get(), vistaResultadosTB_.get());
}

void ProgramaCalculo::MarcaCalculado() {
  // The result is renewed before the reports are turned on, since they are written from it.
  RenuevaResultado(true);
  HabilitaInformes(true);
}

void ProgramaCalculo::MarcaSinCalcular() {
  // The result is expired, not discarded, so its figures can still be read while
  // CalificacionVigente stops being true. This runs on edits, so it must stay cheap and bear being
  // repeated.
  s_.registroCalculo.Resultado().Caduca();
  HabilitaInformes(false);
  if (vistaResultadosTarvo_) vistaResultadosTarvo_->MarcaSinCalcular();
}

bool ProgramaCalculo::VeredictoCalculo(bool& cumple) {
  // cumple has a meaning only when this returns true. Without a verdict the report commands are
  // turned off as well, so they agree with the refusal.
  if (informes::Veredicto(ParaInformes(), cumple)) return true;
  HabilitaInformes(false);
  return false;
}

// ---------------------------------------------------------------- the reports

std::string ProgramaCalculo::RutaInforme(const std::string& sufijo) const {
  // The project's own documents folder: no run hands out a report of another project of
  // that name.
  return s_.directorios->DameRutaDocumentosProyecto(s_.nombreProyecto + sufijo + ".pdf");
}

// Gathers borrowed pointers, except for the names and the conditions copied in. What it returns
// must be used before another load, open or rating changes the objects behind it; the results,
// rating and library pointers may be null.
DatosInforme ProgramaCalculo::ParaInformes() const {
  DatosInforme d;
  d.nombreProyecto = s_.nombreProyecto;
  d.edificio = s_.edificio;
  d.gestorBD = s_.gestorBD.get();
  d.directorios = s_.directorios;
  d.resultado = &Resultado();
  d.resultados = resultadosTarvo_.get();
  d.calificacion = vistaResultadosTB_.get();
  d.puentes = subsistemas::DamePuentesTermicos();
  d.descripcion = subsistemas::DameDescripcionInformes();
  d.dibujos = subsistemas::DameFabricaResultados();
  d.libreriaCondiciones = AperturaProyecto::RutaLibreriaCondiciones();
  d.condicionesDistintas = s_.condicionesDistintas;
  return d;
}
