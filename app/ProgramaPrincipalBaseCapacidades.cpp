// The preprocessor edition's open: a base project and the same building with additional
// capacities, each read into the model while its rows go into a project database of its
// own, made from the library's empty template.
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/BaseDatosSQLite.h"
#include "core/Directorios.h"
#include "core/Util.h"
#include "platform/Mensajes.h"
#include "systems/vistaGeneral.h"

namespace fs = std::filesystem;

namespace {

const char* const kInformacion = "Información";
const char* const kFiltroTarvo = "Ficheros Tarvo (*.cte)|*.CTE";

std::string formatea(const char* patron, const std::string& valor) {
  std::string s(patron);
  const size_t p = s.find("%s");
  if (p != std::string::npos) s.replace(p, 2, valor);
  return s;
}

}  // namespace

bool ProgramaPrincipal::PreparaBaseDatosModelo(const std::string& origen, const std::string& destino) {
  try {
    const std::string fuente = directorios->DameRutaLibreria(origen);
    // Both projects' databases side by side, whichever of them is open.
    const std::string objetivo = directorios->DameRutaTemporalComun(destino);
    if (baseDatos_) baseDatos_->cierra();
    conexion = nullptr;
    // The target goes first, so a failed copy can never leave an earlier run's rows in use.
    std::error_code ec;
    fs::remove(objetivo, ec);
    if (!fs::is_regular_file(fuente, ec) || !fs::copy_file(fuente, objetivo, ec) || ec) return false;
    if (!baseDatos_) baseDatos_ = std::make_unique<BaseDatosSQLite>();
    baseDatos_->abre(objetivo);
    conexion = baseDatos_.get();
    return true;
  } catch (...) {
    conexion = nullptr;
    return false;
  }
}

void ProgramaPrincipal::AbreBaseYCapacidades() {
  using mensajes::Icono;
  DialogoFichero dialogo;
  dialogo.titulo = "Abrir fichero base";
  dialogo.filtro = kFiltroTarvo;
  dialogo.directorio = directorios->DameRutaDatos("");
  std::string base;
  if (!ventana_.DialogoAbrir(dialogo, base) || base.empty()) return;

  dialogo.titulo = "Abrir fichero Capacidades";
  dialogo.directorio = directorios->DameRutaDatos("");
  std::string capacidades;
  if (!ventana_.DialogoAbrir(dialogo, capacidades) || capacidades.empty()) return;

  if (CompruebaFicheroCapacidades(base) != 1) {
    mensajes::muestra(formatea("El fichero %s no es un fichero Base.\n", base), kInformacion, Icono::Informacion);
  } else if (CompruebaFicheroCapacidades(capacidades) != 2) {
    mensajes::muestra(formatea("El fichero %s no es un fichero con Capacidades Adicionales.\n", capacidades),
                      kInformacion, Icono::Informacion);
  } else {
    ficheroBase = base;
    ficheroCapacidades = capacidades;
    ventana_.MuestraCargando(true);
    try {
      auto prepara = [this](const char* destino) {
        if (!PreparaBaseDatosModelo("Modelo.sdb", destino))
          throw std::runtime_error(std::string("No se puede preparar la base de datos ") + destino +
                                   " a partir de " + directorios->DameRutaLibreria("Modelo.sdb") + ".");
      };
      // Each project's systems, from the file beside it, join its rows in its database.
      auto leeConSistemas = [this](const std::string& fichero) {
        LeeProyecto(fichero, true);
        const std::string xml = RutaXMLSistemas(fichero, nombreProyecto);
        std::error_code ec;
        CargaSistemas(vistaGeneral::DameInstancia(), fs::is_regular_file(xml, ec) ? xml : std::string(), false);
        if (conexion) InsertaFilasSistemas(*conexion);
      };
      prepara("BASE.sdb");
      leeConSistemas(ficheroBase);
      // The names of the later calculation and report follow the base project.
      const std::string carpeta = Util::DameDirectorio(ficheroBase);
      directorioProyecto = carpeta.empty() ? std::string() : carpeta + "/";
      ficheroSistemas = directorioProyecto + nombreProyecto + ".xml";
      ficheroComparacion1 = directorioProyecto + nombreProyecto + ".cmp1";
      ficheroComparacion2 = directorioProyecto + nombreProyecto + ".cmp2";
      prepara("CAPA.sdb");
      leeConSistemas(ficheroCapacidades);
      ventana_.MuestraCargando(false);
      if (ComparacionProyectos* comparacion = subsistemas::DameComparacionProyectos())
        comparacion->Mostrar();
      else
        mensajes::AvisaNoDisponible("La comparación de los proyectos");
    } catch (const std::exception& e) {
      ventana_.MuestraCargando(false);
      mensajes::muestra(e.what(), "ERROR!", Icono::Informacion);
    } catch (...) {
      ventana_.MuestraCargando(false);
      mensajes::muestra("Error inesperado", "ERROR!", Icono::Informacion);
    }
  }
  ventana_.PonHabilitado("btnCalcular", true);
  ventana_.PonHabilitado("btnPDF", true);
}
