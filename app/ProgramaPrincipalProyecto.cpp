// The window title of a project, the new project's default elements, and the program's
// way into the project's readers (AperturaProyecto).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "app/AperturaProyecto.h"
#include "app/EntradaMotor.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VistaInformacion.h"
#include "app/VentanaPrograma.h"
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
#include "core/Version.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/bdAcristalamientos.h"
#include "library/bdMateriales.h"
#include "model/Edificio.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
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

// ---------------------------------------------------------------- title

void ProgramaPrincipal::PonTitulo(const std::string& fichero) {
  // The names go first, because MuestraTitulo takes no file name and builds the caption from
  // nombreProyecto.
  sesion_.PonNombres(fichero);
  MuestraTitulo();
}

void ProgramaPrincipal::MuestraTitulo() {
  // The caption holds the application title, perhaps followed by " - " and a project.
  std::string titulo = ventana_.DameTitulo();
  // Cutting at the first " - " keeps repeated calls from piling up names: "App - Casa" goes back
  // to "App" before " - Nueva" is added. The application title must therefore hold no " - " of its
  // own.
  const size_t guion = titulo.find(" - ");
  if (guion != std::string::npos) titulo.erase(guion);
  ventana_.PonTitulo(nombreProyecto.empty() ? titulo : titulo + " - " + nombreProyecto);
}

// ---------------------------------------------------------------- catalogue

bool ProgramaPrincipal::ImportaElementosPorDefecto() {
  // Without the library manager the answer is false with no message; the other false answers tell
  // the user why.
  if (!gestorBD) return false;
  const std::string ruta = buscafichero::busca(directorios->DameRutaLibreria("BDCatalogo.bdc"));
  // A catalogue that was not found becomes a reader with no text, so the one test below covers it
  // together with a file that yields nothing.
  LeerBDL catalogo = ruta.empty() ? LeerBDL() : LeerBDL(ruta);
  if (!catalogo.TieneTexto()) {
    error->Muestra(0, directorios->DameRutaLibreria("BDCatalogo.bdc"));
    return false;
  }
  // Each default by its key and the catalogue object's keyword.
  const std::pair<const char*, const char*> pedidos[] = {
      {"PEConstruccionV", "LAYERS"},        {"PEConstruccionH", "LAYERS"},
      {"CUConstruccion", "LAYERS"},         {"TEConstruccion", "LAYERS"},
      {"MedianerasConstruccion", "LAYERS"}, {"ParticionesInterioresConstruccion", "LAYERS"},
      {"ForjadosExteriores", "LAYERS"},     {"ForjadosTerreno", "LAYERS"},
      {"VTipo", "GAP"}};
  std::string texto;
  // vistos holds "keyword name" for each block already copied, and faltan holds the message line
  // for each element that was not found.
  std::vector<std::string> vistos, faltan;
  // Copies a block into texto once, but returns it even when it was copied before. An empty return
  // thus means only that the catalogue lacks the element. If PEConstruccionV and CUConstruccion
  // both name "Muro A", its LAYERS block is added once and neither key is reported as missing.
  const auto anade = [&](const std::string& palabra, const std::string& nombre) -> LeerBDL {
    const std::string clave = palabra + " " + nombre;
    LeerBDL bloque = LeerBDL::LeerBDLBloque(catalogo, palabra, "\"" + nombre + "\"");
    if (!bloque.TieneTexto() || std::find(vistos.begin(), vistos.end(), clave) != vistos.end()) return bloque;
    vistos.push_back(clave);
    // The block stops before its closing line.
    texto += bloque.Texto();
    texto += "\n..\n";
    return bloque;
  };
  for (const auto& [propiedad, palabra] : pedidos) {
    // The opening's property has its own spelling; the message names the file's key.
    const std::string clave = std::string(propiedad) == "VTipo" ? "VTIPO" : propiedad;
    std::string nombre;
    defectos->DamePropiedad(propiedad, nombre);
    // No default, or the word "Ninguno", is a valid choice and does not count as missing.
    if (nombre.empty() || nombre == "Ninguno") continue;
    LeerBDL bloque = anade(palabra, nombre);
    if (!bloque.TieneTexto()) {
      faltan.push_back(clave + " = \"" + nombre + "\"");
      continue;
    }
    // An opening brings its glazing and its frame.
    if (std::string(palabra) == "GAP")
      for (const char* parte : {"GLASS-TYPE", "NAME-FRAME"}) {
        std::string dependencia;
        // A non-zero answer skips this part without listing it in faltan; only a name that was
        // read and is not in the catalogue is reported.
        if (bloque.LeeCadena(std::string(parte) + " ", dependencia) != 0) continue;
        // anade puts its own quotes round the name, so those read from the block come off first:
        // "Vidrio 4" in quotes becomes the bare Vidrio 4. The length test keeps size() - 2 from
        // wrapping round on a lone quote.
        if (dependencia.size() >= 2 && dependencia.front() == '"') dependencia = dependencia.substr(1, dependencia.size() - 2);
        if (!anade(parte, dependencia).TieneTexto())
          faltan.push_back(clave + ": " + parte + " = \"" + dependencia + "\"");
      }
  }
  // What was found is imported even when something else is missing, so a false return further down
  // means an incomplete import, not an empty one. All blocks go in with one read, an opening's
  // glazing and frame after the opening itself.
  if (!texto.empty()) {
    LeerBDL lector = LeerBDL::DesdeTexto(texto);
    gestorBD->LeeBDL(lector);
  }
  if (faltan.empty()) return true;
  std::string lista;
  // The names are converted to UTF-8 only here, for the message; the searches and the imported
  // text keep the bytes as they were read.
  for (const std::string& f : faltan) lista += "\n" + texto1252::aUtf8(f);
  mensajes::muestra("Los valores por defecto del proyecto nuevo (VDef.dat) nombran elementos que el catálogo (" +
                        texto1252::aUtf8(ruta) + ") no tiene:" + lista,
                    "Error", mensajes::Icono::Error);
  return false;
}

// Works on the live session through an EntradaMotor made for this call alone, and returns its
// verdict unchanged.
bool ProgramaPrincipal::CompruebaCondicionesEspacios(bool alGuardar) {
  return EntradaMotor(sesion_).CompruebaCondicionesEspacios(alGuardar);
}

// ---------------------------------------------------------------- the readers

AperturaProyecto ProgramaPrincipal::Apertura() { return AperturaProyecto(sesion_, *this); }

std::string ProgramaPrincipal::RutaLibreriaCondiciones() { return AperturaProyecto::RutaLibreriaCondiciones(); }

// Apertura() makes a new reader over the same session each time, so nothing kept inside the reader
// lasts from one of these calls to the next. What must last has to be stored in the session or the
// program.
void ProgramaPrincipal::CargaLibreriasCondiciones() { Apertura().CargaLibreriasCondiciones(); }

void ProgramaPrincipal::CargaCatalogo() { Apertura().CargaCatalogo(); }

void ProgramaPrincipal::TraeVidriosTrombe() { Apertura().TraeVidriosTrombe(); }

// A static check that gets the session alone, not the program, unlike the calls that go through
// Apertura().
bool ProgramaPrincipal::CompruebaVidriosTrombe() { return AperturaProyecto::CompruebaVidriosTrombe(sesion_); }

// The count comes back as it is, not turned into a true or false like the check above.
int ProgramaPrincipal::CompruebaFicheroCapacidades(const std::string& ruta) {
  return AperturaProyecto::CuentaCapacidades(ruta);
}

bool ProgramaPrincipal::LeeProyecto(const std::string& fichero, bool conBaseDatos) {
  // Without conBaseDatos the reader gets a null connection, so AperturaProyecto::Lee has to accept
  // null there.
  return Apertura().Lee(fichero, conBaseDatos ? conexion : nullptr);
}

std::string ProgramaPrincipal::CompruebaDatosLeidos(const std::string& fichero) {
  return Apertura().CompruebaDatosLeidos(fichero);
}

void ProgramaPrincipal::CargaHorariosProyecto(LeerBDL& lector) { Apertura().CargaHorariosProyecto(lector); }

