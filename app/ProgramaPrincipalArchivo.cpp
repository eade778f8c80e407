// The project-level commands besides reading: save (with the results following the new
// name), new project from the defaults file, open (interactive and batch) and the
// opening sequences that follow a read.
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "app/AperturaProyecto.h"
#include "app/CerrojoCalculo.h"
#include "app/EntradaMotor.h"
#include "app/FicheroProyecto.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VistaInformacion.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/SelloCalculo.h"
#include "core/Version.h"
#include "core/SelloDescripcion.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "platform/BuscaFichero.h"
#include "platform/FicheroIni.h"
#include "platform/Ficheros.h"
#include "platform/Instalacion.h"
#include "platform/Mensajes.h"
#include "platform/MotivoEscritura.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "site/Descripcion.h"
#include "systems/vistaGeneral.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned char kEstandar = 0;
constexpr unsigned char kPrograma = 3;
constexpr unsigned char kCapacidades = 5;
const char* const kSinTitulo = "Defecto";

// Where the file name starts (after its folder).
size_t inicioNombre(const std::string& ruta) {
  const size_t barra = ruta.find_last_of("/\\");
  return barra == std::string::npos ? 0 : barra + 1;
}

// The file name's last full stop; npos when the name has none (a dot in a folder name
// is not an extension).
size_t puntoExtension(const std::string& ruta) {
  const size_t p = ruta.rfind('.');
  return p == std::string::npos || p < inicioNombre(ruta) ? std::string::npos : p;
}

std::string mayusculas(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Copies a kept result file over its target when the source exists. A result that is
// its own target is left alone (a copy onto itself would empty it).
// The new project's folder mirrors the old one's: a file the old one lacks is not left
// there from another project once saved under that path. "" when done, else why not
// (naming the file): the copy is then not there.
std::string copiaResultado(const std::string& origen, const std::string& destino) {
  const std::string o = buscafichero::busca(origen);
  std::error_code ec;
  const std::string d = buscafichero::busca(destino);
  if (!o.empty() && !d.empty() && fs::equivalent(o, d, ec)) return {};
  if (!d.empty() && fs::is_directory(fs::symlink_status(d, ec)))
    return "No se puede escribir el fichero " + d + ": hay una carpeta con ese nombre.";
  if (!d.empty() && !ficheros::borraSalida(d)) return ficheros::noSeEscribe(d, errno);
  if (o.empty()) return {};
  std::string bytes;
  if (!ficheros::leeFichero(o, bytes)) return "No se puede leer el fichero " + o + ".";
  if (!ficheros::escribeFicheroAtomico(destino, bytes)) return ficheros::noSeEscribe(destino, errno);
  return {};
}

bool sinTitulo(const std::string& ruta) { return ruta.empty() || ruta == kSinTitulo; }

}  // namespace

std::string ProgramaPrincipal::FiltroGuardar(unsigned char edicion, unsigned char idioma) {
  if (edicion == Version::Hovnar) return "Ficheros Hovnar (*.cdp)|*.CDP";
  if (idioma == Idioma::Regional) return "Ficheros Plox_KW (*.cte)|*.CTE";
  if (idioma == 0) return "Ficheros Tarvo (*.cte)|*.CTE";
  return "Ficheros Tarvo(*.cte)|*.CTE";  // the dialog's own, kept in English
}

std::string ProgramaPrincipal::FiltroAbrir(unsigned char edicion, unsigned char idioma) {
  if (edicion == Version::Hovnar) return "Ficheros Hovnar (*.cdp)|*.CDP|Ficheros Tarvo (*.cte)|*.CTE";
  if (idioma == Idioma::Regional) return "Ficheros Plox_KW (*.cte)|*.CTE";
  return "Ficheros Tarvo (*.cte)|*.CTE";
}

std::string ProgramaPrincipal::RutaCopiaSeguridad(const std::string& ruta) {
  return AperturaProyecto::RutaCopiaSeguridad(ruta);
}

// ---------------------------------------------------------------- save

namespace {

// The last folder a project was opened from or saved to, kept in the user's settings for
// the next run.
const char* const kSeccionProyectos = "Proyectos";
const char* const kClaveUltimaCarpeta = "UltimaCarpeta";

std::string carpetaDeOtraSesion() {
  FicheroIni ini(FicheroIni::rutaRegistro());
  if (!ini.carga()) return {};
  const std::string carpeta = ini.lee(kSeccionProyectos, kClaveUltimaCarpeta, "");
  std::error_code ec;
  return !carpeta.empty() && fs::is_directory(carpeta, ec) ? carpeta : std::string();
}

// Where "Abrir" and "Guardar" start: the user's projects, never the engine's inputs. The
// folder last chosen in this run, the open project's, the one last chosen in an earlier
// run, or the documents folder.
std::string carpetaDeLosDialogos(const std::string& ultima, const std::string& abierto) {
  if (!ultima.empty()) return ultima;
  std::error_code ec;
  const fs::path carpeta = fs::path(abierto).parent_path();
  if (!abierto.empty() && !carpeta.empty() && fs::is_directory(carpeta, ec)) return carpeta.string() + "/";
  if (std::string otra = carpetaDeOtraSesion(); !otra.empty()) return otra;
  return buscainstalacion::CarpetaDocumentosUsuario();
}

}  // namespace

void ProgramaPrincipal::recuerdaCarpeta(const std::string& fichero) {
  const size_t barra = fichero.find_last_of('/');
  if (barra == std::string::npos) return;
  ultimaCarpeta_ = fichero.substr(0, barra + 1);
  // Remembering is a convenience: a settings file that cannot be written loses nothing.
  FicheroIni ini(FicheroIni::rutaRegistro());
  if (!ini.carga()) return;
  ini.escribe(kSeccionProyectos, kClaveUltimaCarpeta, ultimaCarpeta_);
  ini.guarda();
}

// The file to save to: the project's own, or the one the user chooses where the project
// has none of its own or the edition always asks. False when the user cancels or the
// choice is refused (said).
bool ProgramaPrincipal::PideRutaGuardado(bool pideNombre, unsigned char edicion, std::string& elegido) {
  DialogoFichero dialogo;
  dialogo.titulo = "Guardar";
  dialogo.filtro = FiltroGuardar(edicion, idioma->DameIdioma());
  // An installed example is saved as a copy of the user's, never over the installed file.
  const bool instalado = directorios->EnInstalacion(rutaProyecto);
  dialogo.directorio = instalado ? buscainstalacion::CarpetaDocumentosUsuario()
                                 : carpetaDeLosDialogos(ultimaCarpeta_, sinTitulo(rutaProyecto) ? std::string() : rutaProyecto);
  dialogo.nombre = instalado ? dialogo.directorio + fs::path(rutaProyecto).filename().string() : rutaProyecto;
  dialogo.extension = "cte";
  // A project read from or saved to a file goes back to it; the additional-capacities
  // edition always asks, since its base file is worth keeping.
  if (pideNombre || instalado || sinTitulo(rutaProyecto) || edicion == Version::CapacidadesAdicionales) {
    // A cancelled dialog leaves the project and its unsaved state as they were.
    if (!ventana_.DialogoGuardar(dialogo, elegido)) return false;
    if (directorios->EnInstalacion(elegido)) {
      mensajes::muestra("No se guarda en la instalación (" + elegido +
                            "): elija una carpeta suya para la copia del proyecto.",
                        "Error", mensajes::Icono::Error);
      return false;
    }
    recuerdaCarpeta(elegido);
    // A name the open would refuse is never written.
    if (const std::string rechazo = ficheroproyecto::RechazoNombre(elegido); !rechazo.empty()) {
      mensajes::muestra(rechazo, "Error", mensajes::Icono::Error);
      return false;
    }
  }
  return true;
}

// What the edition does to the saved file: the Hovnar edition's libraries and extension,
// the additional-capacities' base file kept. False when the user cancels.
bool ProgramaPrincipal::AjustaGuardadoEdicion(unsigned char edicion, const std::string& elegido, std::string& ruta) {
  if (edicion == Version::Hovnar) {
    bdHorariosAnuales::DameInstancia(kPrograma)->LimpiaUtilizados();
    bdCondicionOperacion::DameInstancia(kPrograma)->LimpiaUtilizados();
    const size_t p = puntoExtension(ruta);
    if (p != std::string::npos && mayusculas(ruta.substr(p + 1)) == "CTE") ruta = ruta.substr(0, p + 1) + "CDP";
  }
  if (edicion == Version::CapacidadesAdicionales && !elegido.empty() && elegido == rutaFicheroAbierto) {
    const std::string texto =
        "El archivo que va a reemplazar le puede ser útil para otras modificaciones. ¿"
        "Aún así desea sustituirlo?\n\nSi pulsa \"Si\", perderá la información del "
        "archivo base.\n\"No\", se le ofrecerá una nomenclatura alternativa.\n\"Cancel\", no se grabarán "
        "los datos";
    const mensajes::Respuesta r = mensajes::muestra(texto, "ATENCIÓN", mensajes::Icono::Aviso,
                                                    mensajes::Botones::SiNoCancelar);
    if (r == mensajes::Respuesta::Cancelar) return false;
    if (r == mensajes::Respuesta::No) {
      // Before the file name's extension, never inside a folder's name.
      const size_t p = puntoExtension(ruta);
      ruta.insert(p == std::string::npos ? ruta.size() : p, "_CA");
    }
  }
  return true;
}

// The results of the project as it was (named proyecto, objeto and referencia) copied to
// the names it now has. Returns every copy that failed.
std::vector<std::string> ProgramaPrincipal::CopiaResultadosGuardados(const std::string& anterior,
                                                                     const std::string& proyecto,
                                                                     const std::string& objeto,
                                                                     const std::string& referencia,
                                                                     unsigned char edicion) {
  // From the old project's folder to the new one's (the same folder when the path stays).
  // Every copy that fails is said, and then the results do not follow the project.
  std::vector<std::string> noCopiados;
  auto copia = [&](bool resultados, const std::string& de, const std::string& a) {
    std::string fallo;
    if (resultados) {
      const std::string destino = directorios->DameRutaResultadosProyecto(a);
      std::error_code ec;
      fs::create_directories(fs::path(destino).parent_path(), ec);
      fallo = copiaResultado(directorios->DameRutaResultadosDe(anterior, de), destino);
    } else {
      fallo = copiaResultado(directorios->DameRutaTemporalDe(anterior, de), directorios->DameRutaTemporalProyecto(a));
    }
    if (!fallo.empty()) noCopiados.push_back(fallo);
  };
  for (const char* ext : {".res", ".cl"}) {
    copia(true, objeto + ext, nombreObjeto + ext);
    copia(true, referencia + ext, nombreReferencia + ext);
  }
  copia(false, proyecto + ".log", nombreProyecto + ".log");
  copia(true, proyecto + ".log", nombreProyecto + ".log");
  if (edicion == Version::Brimsel) {
    for (const char* f : {"Obj.res", "Ref.res"}) copia(true, proyecto + f, nombreProyecto + f);
    for (const char* f : {"ORCC.bin", "RRCC.bin"}) copia(false, proyecto + f, nombreProyecto + f);
  }
  return noCopiados;
}

bool ProgramaPrincipal::GuardaProyecto(bool pideNombre) {
  if (Editor3D* e = subsistemas::DameEditor3D()) {
    if (e->ArbolPulsado()) e->ApagaArbol();
    if (e->PuentesPulsados()) e->ApagaPuentes();
  }
  ActualizaParticiones();
  LevantaBotones();
  const unsigned char edicion = version->DameVersion();

  std::string elegido;
  if (!PideRutaGuardado(pideNombre, edicion, elegido)) return false;
  std::string ruta = elegido.empty() ? rutaProyecto : elegido;

  LimpiaYMarcaReferencias();
  if (!AjustaGuardadoEdicion(edicion, elegido, ruta)) return false;

  // The results follow the project into its new folders: those must be the user's own.
  if (const std::string rechazo = directorios->RechazoCarpetasProyecto(ruta); !rechazo.empty()) {
    mensajes::muestra(rechazo, "Error", mensajes::Icono::Error);
    return false;
  }

  // The file records the project as saved ("CAMBIO" cleared); a write that fails puts
  // the flags back, so the edits still count as unsaved.
  Cambios* c = Cambios::DameInstancia();
  const bool cambios = c->DameIndicador("Cambios"), calculado = c->DameIndicador("Calculado");
  // Results of the project as it is in memory (its record says so) follow it into the
  // file saved: their stamp is renewed for that file once it is written.
  const bool resultadosAlDia = (Resultado().Vigente() || (Resultado().Hay() && !cambios)) && ResultadosPropios() &&
                               (edicion != Version::Brimsel || !c->DameIndicador("Cambios Brimsel"));
  // What their result said of them (the verdict, the rating) goes with them.
  const sellocalculo::Registro anotado = Resultado().Registro();
  const std::string anterior = rutaProyecto;
  c->PonIndicador("Cambios", false);
  if (!EscribeBDL(ruta, edicion)) {
    if (cambios) {
      c->PonIndicador("Cambios", true);
      c->PonIndicador("Calculado", calculado);
    }
    return false;
  }
  c->MarcaGuardado();
  rutaProyecto = ruta;
  if (ruta != anterior) MarcaSinCalcular();

  const std::string proyecto = nombreProyecto, objeto = nombreObjeto, referencia = nombreReferencia;
  PonTitulo(rutaProyecto);
  CompruebaCondicionesEspacios(true);
  const std::vector<std::string> noCopiados = CopiaResultadosGuardados(anterior, proyecto, objeto, referencia, edicion);
  ventana_.PonPulsado("btnGuardar", false);
  if (!noCopiados.empty()) {
    std::string texto = "El proyecto se ha guardado en " + rutaProyecto +
                        ", pero sus resultados no le han seguido; calcúlelo de nuevo:";
    for (const std::string& f : noCopiados) texto += "\n" + f;
    mensajes::muestra(texto, "Error", mensajes::Icono::Error);
  }
  // A project saved without its systems is no project a calculation can be recorded for.
  if (edicion == Version::Brimsel && !EscribeXMLSistemas()) {
    BorraSello();
    registroCalculo_.Resultado() = ResultadoCalculo();
    c->PonIndicador("Cambios Brimsel", true);
    return false;
  }
  // The bytes just written are those the kept results now stand for.
  const std::string sistemasGuardados = sellocalculo::RutaSistemas(rutaProyecto);
  registroCalculo_.ConoceLeido(rutaProyecto, sellocalculo::DigestoSiHay(rutaProyecto), sistemasGuardados,
                               sellocalculo::DigestoSiHay(sistemasGuardados));
  registroNoEscritoDicho_ = false;
  // Results only partly copied stand for nothing: the new file gets no record, least of
  // all one with the old file's verdict.
  if (resultadosAlDia && noCopiados.empty()) {
    if (SellaResultados())
      for (const auto& [clave, valor] : anotado.anotaciones) AnotaRegistro(clave, valor);
  } else {
    BorraSello();
  }
  // Still this window's calculation when the file is the one it was made for.
  RenuevaResultado(resultadosAlDia && Resultado().Vigente());
  MuestraListasInformacion();
  return true;
}

// ---------------------------------------------------------------- new project

void ProgramaPrincipal::NuevoProyecto() {
  Cambios* c = Cambios::DameInstancia();
  if (c->DameIndicador("Cambios") || c->DameSinGuardar()) {
    const mensajes::Respuesta r = mensajes::muestra("¿Desea guardar los cambios?", "Confirmación",
                                                    mensajes::Icono::Pregunta, mensajes::Botones::SiNo);
    // The edits are kept when their save was cancelled or failed.
    if (r == mensajes::Respuesta::Si && !Guarda()) return;
  }
  LimpiaModelo();

  const std::string ruta = directorios->DameRutaLibreria("VDef.dat");
  std::string texto;
  if (!ficheros::leeFichero(ruta, texto)) {
    error->Muestra(0, "VDef.dat");
    return;
  }
  auto lector = std::make_unique<LeerBDL>(LeerBDL::LeerBDLLiteral(ruta));
  lectorActual = lector.get();
  if (lector->CuentaObjetos("DEFECTOS") > 0) {
    lector->Rebobina();
    std::string nombre;
    lector->LeeSiguienteObjeto("DEFECTOS", nombre);
    bool ok = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(*lector, "DEFECTOS", "\"" + nombre + "\"", ok);
    if (!ok) {
      lectorActual = nullptr;
      error->Muestra(1, "VDef.dat");
      return;
    }
    defectos = Defectos::DameInstancia();
    defectos->LeeBDL(bloque);
  }
  lectorActual = nullptr;
  lector.reset();

  rutaProyecto = kSinTitulo;
  rutaFicheroAbierto.clear();
  PonTitulo(rutaProyecto);
  edificio = Edificio::DameInstancia("Edificio");
  ImportaElementosPorDefecto();
  if (!bdCondicionOperacion::DameInstancia(kEstandar)->DameModificado()) CargaLibreriasCondiciones();
  LectoresProyecto* otros = subsistemas::DameLectoresProyecto();
  switch (version->DameVersion()) {
    case Version::Hovnar:
      condicionesPrograma = bdCondicionOperacion::DameInstancia(kPrograma);
      condicionesPrograma->Fusiona(bdCondicionOperacion::DameInstancia(kEstandar));
      horariosAnualesPrograma = bdHorariosAnuales::DameInstancia(kPrograma);
      horariosAnualesPrograma->AnadeDesde(bdHorariosAnuales::DameInstancia(kEstandar));
      descripcionesCondicion = bdDescripcionCondicion::DameInstancia();
      descripcionesCondicion->CargaFichero();
      if (otros) otros->RellenaArbolHorarios();
      break;
    case Version::Preprocesador: {
      horariosAnualesPrograma = bdHorariosAnuales::DameInstancia(kCapacidades);
      horariosAnualesPrograma->AnadeDesde(bdHorariosAnuales::DameInstancia(kEstandar));
      if (conexion) horariosAnualesPrograma->InsertaSQL(*conexion, 0);
      break;
    }
    default:
      break;
  }
  NuevaDescripcion();
  descripcion->Muestra();
  ventana_.MuestraDescripcion();
  if (otros) otros->RellenaPuentes();
  ventana_.PonPulsado("btnComparar", true);
}

// ---------------------------------------------------------------- open

bool ProgramaPrincipal::Guarda() {
  if (ComandosProyecto* comandos = subsistemas::DameComandosProyecto()) return comandos->Guarda();
  return btnGuardarClick();
}

bool ProgramaPrincipal::AbrirProyecto(const std::string& nombre) {
  std::string fichero;
  if (!EligeProyecto(nombre, fichero)) return false;
  return Apertura().Abre(fichero);
}

bool ProgramaPrincipal::EligeProyecto(const std::string& nombre, std::string& fichero) {
  const unsigned char edicion = version->DameVersion();
  Cambios* c = Cambios::DameInstancia();
  bool sinGuardar = false;
  if (edicion == Version::Brimsel)
    sinGuardar = c->DameIndicador("Cambios") || c->DameIndicador("Cambios Brimsel") || c->DameSinGuardar();
  else if (edicion != Version::Preprocesador)
    sinGuardar = c->DameIndicador("Cambios") || c->DameSinGuardar();
  if (sinGuardar) {
    const mensajes::Respuesta r =
        mensajes::muestra("¿Desea guardar los cambios del proyecto actual?", "Confirmación",
                          mensajes::Icono::Pregunta, mensajes::Botones::SiNoCancelar);
    if (r == mensajes::Respuesta::Cancelar) return false;
    if (r == mensajes::Respuesta::Si) {
      // An untitled project is named in the save dialog; a save that does not happen
      // keeps the current project open.
      if (sinTitulo(rutaProyecto)) {
        if (!Guarda()) return false;
      } else {
        if (!EscribeBDL(rutaProyecto, edicion)) return false;
        c->MarcaGuardado();
        if (edicion == Version::Brimsel && !EscribeXMLSistemas()) return false;
      }
    }
  }

  if (nombre.empty() || nombre == "0") {
    DialogoFichero dialogo;
    dialogo.titulo = "Abrir";
    dialogo.filtro = FiltroAbrir(edicion, idioma->DameIdioma());
    const std::string abierto = !sinTitulo(rutaProyecto) ? rutaProyecto : rutaFicheroAbierto;
    dialogo.directorio = carpetaDeLosDialogos(ultimaCarpeta_, abierto);
    if (!ventana_.DialogoAbrir(dialogo, fichero) || fichero.empty()) return false;
    recuerdaCarpeta(fichero);
    rutaFicheroAbierto = fichero;
  } else {
    fichero = nombre;
  }
  return true;
}

void ProgramaPrincipal::HabilitaComandosProyecto() {
  const unsigned char edicion = version->DameVersion();
  ventana_.PonHabilitado("btnCalcular", true);
  ventana_.PonPulsado("btnCalcular", false);
  if (edicion == Version::Hovnar) {
    ventana_.PonHabilitado("btnCOF", true);
    ventana_.PonPulsado("btnCOF", false);
  }
  for (const char* b : {"btnSistema", "btn3D", "btnGeometria", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones",
                        "btnExportar", "btnExportarTarvo"})
    ventana_.PonHabilitado(b, true);
  ventana_.PonPulsado("btnResultados", false);
}

std::string ProgramaPrincipal::CopiaPropuesta(const std::string& fichero) const {
  return AperturaProyecto::CopiaPropuesta(fichero);
}

bool ProgramaPrincipal::EscribeBDL(const std::string& ruta, unsigned char edicion) {
  return EntradaMotor(sesion_, arbolResultados_.get()).EscribeBDL(ruta, edicion);
}

bool ProgramaPrincipal::EscribeBDL2(const std::string& ruta, unsigned char edicion) {
  return EntradaMotor(sesion_, arbolResultados_.get()).EscribeBDL2(ruta, edicion);
}

void ProgramaPrincipal::CargaSistemas(vistaGeneral* sistemas, const std::string& ficheroXML, bool abierto) {
  Apertura().CargaSistemas(sistemas, ficheroXML, abierto);
}

void ProgramaPrincipal::CargaSistemasYCalificacion(vistaGeneral* sistemas, const std::string& ficheroXML,
                                                   bool abierto) {
  CargaSistemas(sistemas, ficheroXML, abierto);
  CargaGuardados(true);
}

// ---------------------------------------------------------------- the open's window steps

void ProgramaPrincipal::ProcesaMensajes() { ventana_.ProcesaMensajes(); }

void ProgramaPrincipal::MuestraCargando(bool visible) { ventana_.MuestraCargando(visible); }

void ProgramaPrincipal::ListaObsoletos(const std::vector<std::string>& nombres) {
  VistaInformacion obsoletos(ventana_);
  obsoletos.PonTextosObsoletos();
  obsoletos.LlenaLista(nombres);
}

void ProgramaPrincipal::MuestraRenombrados(const std::vector<std::string>& lineas) {
  VistaInformacion lista(ventana_);
  lista.PonTextosRenombrados();
  lista.MuestraListas(lineas, {});
}

void ProgramaPrincipal::MuestraErrores() {
  ventana_.MuestraVentanaBlanca();
  MuestraListasInformacion();
}

void ProgramaPrincipal::ProyectoLeido() {
  HabilitaComandosProyecto();
  Editor3D* editor = subsistemas::DameEditor3D();
  if (editor && edificio && edificio->DameAnguloEdificio() != 0.0f) editor->RedibujaEdificio();
  ventana_.ProcesaMensajes();
}

void ProgramaPrincipal::ProyectoMostrado() {
  const unsigned char edicion = version->DameVersion();
  if (edicion == Version::Tarvo || edicion == Version::Brimsel || edicion == Version::CapacidadesAdicionales ||
      edicion == Version::Preprocesador)
    ventana_.MuestraVentanaBlanca();
  if (edicion == Version::Tarvo && idioma->DameIdioma() == Idioma::Regional) ventana_.PonVisible("btnExportar", false);
  if (Editor3D* editor = subsistemas::DameEditor3D()) editor->Muestra();
}

void ProgramaPrincipal::CargaProyecto(const std::string& nombre) {
  std::string fichero;
  if (EligeProyecto(nombre, fichero)) {
    Apertura().Carga(fichero);
  } else if (!aperturaRechazada_) {
    // Nothing chosen: the window as after an open that read nothing.
    MuestraErrores();
    RenuevaResultado(false);
    Apertura().CopiaSeguridadAbierto();
  }
  ventana_.PonPulsado("btnAbrir", false);
}

bool ProgramaPrincipal::CargaProyectoLote(const std::string& nombre, const std::string& ficheroXML,
                                          const std::string& /*resumen*/) {
  // Put back however the open ends (it may throw; the batch goes on to its next project).
  struct Abriendo {
    bool& indicador;
    ~Abriendo() { indicador = false; }
  } abriendo{abriendoLote_ = true};
  std::string fichero;
  bool leido = false;
  if (EligeProyecto(nombre, fichero)) {
    leido = Apertura().CargaLote(fichero, ficheroXML);
  } else if (!aperturaRechazada_) {
    MuestraErrores();
    RenuevaResultado(false);
    Apertura().CopiaSeguridadAbierto();
  }
  ventana_.PonPulsado("btnAbrir", false);
  return leido;
}

// ---------------------------------------------------------------- toolbar

void ProgramaPrincipal::btnNuevoClick() {
  Editor3D* editor = subsistemas::DameEditor3D();
  if (editor) {
    if (editor->ArbolPulsado()) editor->ApagaArbol();
    if (editor->PuentesPulsados()) editor->ApagaPuentes();
  }
  const unsigned char edicion = version->DameVersion();
  Cambios* c = Cambios::DameInstancia();
  const bool modificado =
      c->DameIndicador("Cambios") || (edicion == Version::Brimsel && c->DameIndicador("Cambios Brimsel"));
  if (modificado &&
      mensajes::muestra("Va a cerrar el proyecto actual ¿Desea continuar?", "Confirmación",
                        mensajes::Icono::Pregunta, mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return;
  if (edicion == Version::Hovnar) {
    for (const char* b : {"btnCalcular", "btnCOF"}) {
      ventana_.PonHabilitado(b, true);
      ventana_.PonPulsado(b, false);
    }
    ventana_.PonPulsado("btnResultados", false);
  }
  LevantaBotones();
  ventana_.PonPulsado("btnNuevo", true);
  ventana_.PonHabilitado("btnPDF", false);
  ventana_.PonHabilitado("btnResultados", false);
  NuevoProyecto();
  for (const char* b : {"btn3D", "btnGeometria", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones", "btnCalcular",
                        "btnSistema", "btnExportar", "btnExportarTarvo"})
    ventana_.PonHabilitado(b, true);
  ventana_.PonPulsado("btnNuevo", false);
  MuestraPanelResultados(0);
  FicheroLog::DameInstancia()->Inicializa();
  c->Inicializa();
  if (edicion == Version::Brimsel) {
    CargaSistemas(vistaGeneral::DameInstancia(), "", false);
    vistaGeneral::DameInstancia()->OfreceFactoresLibreria();
    ventana_.MuestraVentanaBlanca();
  }
  if (editor) editor->VistaPlanta();
}

void ProgramaPrincipal::btnAbrirClick() {
  CursorEspera(true);
  if (Editor3D* editor = subsistemas::DameEditor3D()) {
    if (editor->ArbolPulsado()) editor->ApagaArbol();
    if (editor->PuentesPulsados()) editor->ApagaPuentes();
  }
  MuestraPanelResultados(0);
  LevantaBotones();
  ventana_.PonPulsado("btnAbrir", true);
  ventana_.MuestraVentanaBlanca();
  const unsigned char edicion = version->DameVersion();
  if (edicion == Version::Preprocesador) {
    AbreBaseYCapacidades();
  } else {
    if (edicion == Version::CapacidadesAdicionales) ventana_.PonHabilitado("btnPDF", false);
    CargaProyecto("");
  }
  CursorEspera(false);
}
