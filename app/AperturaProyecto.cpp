// The open of a project: the refusals before a byte is read, the dictionary check, the
// read, what a failed read leaves, what follows a whole read (the engine's input, the
// systems, the kept results) and the backup.
#include "app/AperturaProyecto.h"

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "app/FicheroProyecto.h"
#include "app/SesionProyecto.h"
#include "app/VistaInformacion.h"
#include "core/FicheroLog.h"
#include "core/Texto1252.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/SelloCalculo.h"
#include "core/SelloDescripcion.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "model/MantenimientoEdificio.h"
#include "platform/Ficheros.h"
#include "platform/Instalacion.h"
#include "platform/Mensajes.h"
#include "platform/MotivoEscritura.h"
#include "systems/vistaGeneral.h"

namespace fs = std::filesystem;

namespace {

const char* const kSinTitulo = "Defecto";

bool sinTitulo(const std::string& ruta) { return ruta.empty() || ruta == kSinTitulo; }

// A list the window would show, as one message of the message layer.
void diLista(const std::string& cabecera, const std::vector<std::string>& lineas) {
  if (lineas.empty()) return;
  std::string texto = cabecera + ":";
  for (const std::string& l : lineas) texto += "\n" + texto1252::aUtf8(l);
  mensajes::muestra(texto, "Información", mensajes::Icono::Informacion);
}

}  // namespace

void AperturaProyecto::Pasos::MuestraRenombrados(const std::vector<std::string>& lineas) {
  diLista(VistaInformacion::kRenombrados, lineas);
}

void AperturaProyecto::Pasos::MuestraErrores() {
  diLista(VistaInformacion::kMalDefinidos, VistaInformacion::LeeErrores(FicheroLog::DameRuta(), true));
}

std::string AperturaProyecto::RechazoPrevio(const std::string& fichero) const {
  std::string previo = ficheroproyecto::RechazoSinLeer(fichero, "proyecto");
  if (previo.empty()) previo = ficheroproyecto::RechazoNombre(fichero);
  // The project's own work folders are the user's real folders before anything goes there.
  if (previo.empty()) previo = s_.directorios->RechazoCarpetasProyecto(fichero);
  if (!previo.empty()) return previo;
  std::string bytes;
  if (!ficheros::leeFichero(fichero, bytes)) return {};
  std::string rechazo = ficheroproyecto::Rechazo(fichero, bytes);
  // Every object, keyword and value against the dictionary, before any reader runs.
  if (rechazo.empty()) rechazo = ficheroproyecto::RechazoDiccionario(fichero, bytes);
  return rechazo;
}

bool AperturaProyecto::Abre(const std::string& fichero) {
  // A file that is not a project is refused before anything is touched: the open
  // project stays as it was and no backup is made of the file.
  s_.aperturaRechazada = false;
  if (const std::string rechazo = RechazoPrevio(fichero); !rechazo.empty()) {
    mensajes::muestra(rechazo, "Error", mensajes::Icono::Error);
    s_.aperturaRechazada = true;
    return false;
  }
  // The path exactly as given: later saves and the backup go to the file that was read.
  s_.rutaProyecto = fichero;

  pasos_.MuestraCargando(true);
  bool leido = false;
  try {
    leido = Lee(fichero, nullptr);
  } catch (const std::exception&) {
    leido = false;
  }
  pasos_.MuestraCargando(false);
  if (!leido && !s_.datosNoValidos.empty()) {
    // A project that names what no library holds, or carries impossible values, is
    // refused before anything is written or calculated.
    mensajes::muestra(s_.datosNoValidos, "Error", mensajes::Icono::Error);
    s_.aperturaRechazada = true;
  }
  if (!leido) {
    // What a failed read left is not the file: it is emptied and untitled, so no save
    // can write a partial project over the file that failed.
    Vacia();
    s_.rutaProyecto = kSinTitulo;
    s_.rutaFicheroAbierto.clear();
    s_.PonNombres(s_.rutaProyecto);
    pasos_.MuestraTitulo();
    s_.rutaAbiertaFallida = fichero;
  }
  return leido;
}

void AperturaProyecto::Completa() {
  const unsigned char edicion = s_.version->DameVersion();
  if (edicion == Version::Tarvo) {
    const bool descrita = pasos_.EscribeEntradaMotor();
    pasos_.CargaGuardados(false);
    // The stamp of the description just written is checked as it is read back; the
    // open goes on whatever it says.
    inspectorCTE sello;
    if (descrita) sello.CalculaCodigoDescripcion(s_.directorios->DameRutaDatosProyecto("NewBDL.inp"));
    if (descrita && sello.LeeCodigoDescripcion()) sello.CompruebaCodigoDescripcion();
  } else if (edicion == Version::Brimsel || edicion == Version::CapacidadesAdicionales ||
             edicion == Version::Preprocesador) {
    pasos_.EscribeEntradaMotor();
    const size_t barra = s_.rutaProyecto.find_last_of("/\\");
    s_.directorioProyecto = barra == std::string::npos ? std::string() : s_.rutaProyecto.substr(0, barra + 1);
    CargaSistemas(vistaGeneral::DameInstancia(), s_.directorioProyecto + s_.nombreProyecto + ".xml", true);
    pasos_.CargaGuardados(true);
  }
  if (s_.edificio) MantenimientoEdificio::AgrupaSolerasContiguas(*s_.edificio);
}

bool AperturaProyecto::Carga(const std::string& fichero) {
  const bool leido = Abre(fichero);
  if (leido) {
    pasos_.ProyectoLeido();
    Completa();
    pasos_.ProyectoMostrado();
    if (!s_.renombrados.empty()) pasos_.MuestraRenombrados(s_.renombrados);
  } else if (!s_.aperturaRechazada) {
    pasos_.MuestraErrores();
  }
  if (!s_.aperturaRechazada) {
    // The kept results of the project as it was read are its result until it is calculated.
    pasos_.RenuevaLeido();
    CopiaSeguridadAbierto();
  }
  return leido;
}

bool AperturaProyecto::CargaLote(const std::string& fichero, const std::string& ficheroXML) {
  s_.sistemasAComprobar = ficheroXML;
  bool leido = false;
  try {
    leido = Abre(fichero);
  } catch (...) {
    s_.sistemasAComprobar.clear();
    throw;
  }
  s_.sistemasAComprobar.clear();
  if (!leido && s_.aperturaRechazada) return false;
  if (!leido) {
    pasos_.MuestraErrores();
  } else {
    pasos_.ProcesaMensajes();
    const unsigned char edicion = s_.version->DameVersion();
    if (edicion == Version::Brimsel || edicion == Version::Preprocesador) {
      CargaSistemas(vistaGeneral::DameInstanciaModo(0), ficheroXML, true);
      pasos_.CargaGuardados(true);
    }
    if (s_.edificio) MantenimientoEdificio::AgrupaSolerasContiguas(*s_.edificio);
  }
  pasos_.RenuevaLeido();
  CopiaSeguridadAbierto();
  return leido;
}

void AperturaProyecto::CargaSistemas(vistaGeneral* sistemas, const std::string& ficheroXML, bool abierto) {
  s_.sistemasIlegibles.clear();
  auto avisa = [](const std::exception& e) {
    mensajes::muestra(std::string("Error en la lectura del fichero XML\n") + e.what(), "Error", mensajes::Icono::Error);
  };
  sistemas->VaciaListasProyecto();
  // A file replaced while it was read has no known bytes: no calculation of it is recorded.
  const std::string antes = sellocalculo::DigestoSiHay(ficheroXML);
  try {
    if (!ficheroXML.empty()) sistemas->CargaProyectoXML(ficheroXML);
    if (!ficheroXML.empty()) {
      s_.registroCalculo.ConoceSistemas(ficheroXML, antes == sellocalculo::DigestoSiHay(ficheroXML) ? antes : "");
    }
  } catch (const std::exception& e) {
    // Nothing of a file read halfway stays, and the file is kept from the next save.
    sistemas->VaciaListasProyecto();
    s_.sistemasIlegibles = ficheroXML;
    avisa(e);
  }
  try {
    sistemas->CargaLibreriaXML();
  } catch (const std::exception& e) {
    avisa(e);
  }
  if (abierto && !sistemas->ActualizaBombasAireAgua())
    mensajes::muestra(
        "Existen BDC Aire Agua con valores por defecto de los factores de corrección antiguos, se han "
        "actualizado",
        "Error", mensajes::Icono::Error);
}

// ---------------------------------------------------------------- backup

void AperturaProyecto::CopiaSeguridadAbierto() {
  // After a failed read the file that failed is the one backed up.
  const std::string ruta = s_.rutaAbiertaFallida.empty() ? s_.rutaProyecto : s_.rutaAbiertaFallida;
  s_.rutaAbiertaFallida.clear();
  CopiaSeguridad(ruta);
}

std::string AperturaProyecto::RutaCopiaSeguridad(const std::string& ruta) {
  if (ruta.size() < 3) return std::string();
  return ruta.substr(0, ruta.size() - 3) + "BAK";
}

std::string AperturaProyecto::CopiaPropuesta(const std::string& fichero) {
  return buscainstalacion::CarpetaDocumentosUsuario() + fs::path(fichero).filename().string();
}

void AperturaProyecto::CopiaSeguridad(const std::string& fichero) {
  if (sinTitulo(fichero)) return;
  if (s_.directorios->EnInstalacion(fichero)) {
    if (s_.instalacionAvisada == fichero) return;
    s_.instalacionAvisada = fichero;
    mensajes::muestra("El proyecto " + fichero +
                          " es de la instalación, donde el programa no escribe: no se hace su copia de seguridad ni "
                          "su resumen .pcal. Para tenerlos, guarde el proyecto con \"Guardar\" en una carpeta suya (se "
                          "propone " + CopiaPropuesta(fichero) + ").",
                      "Información", mensajes::Icono::Informacion);
    return;
  }
  const std::string copia = RutaCopiaSeguridad(fichero);
  std::string bytes;
  if (copia.empty() || !ficheros::leeFichero(fichero, bytes)) return;
  // An older backup, or whatever holds its name (a link among them), is left as it is.
  const int fd = ::open(copia.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno != EEXIST)
      mensajes::muestra("No se ha hecho la copia de seguridad: " + ficheros::noSeEscribe(copia, errno), "Aviso",
                        mensajes::Icono::Aviso);
    return;
  }
  size_t hecho = 0;
  int error = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    hecho += static_cast<size_t>(n);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return;
  // No half a backup: the next open makes it whole.
  ::unlink(copia.c_str());
  mensajes::muestra("No se ha hecho la copia de seguridad: " + ficheros::noSeEscribe(copia, error), "Aviso",
                    mensajes::Icono::Aviso);
}
