// The export for the outside certification program: a project folder holding the
// project file <name>.PD2 and the building file <name>.INP in that program's input
// language. The model objects write their own blocks; the banners, the meters and the
// terminators are written here.
#include "app/ExportacionPD2.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "app/CabecerasBDL.h"
#include "app/SesionProyecto.h"
#include "core/Directorios.h"
#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "model/Muro.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "schedules/bdHorariosAnuales.h"
#include "site/Descripcion.h"

namespace fs = std::filesystem;

namespace {

using cabecerasbdl::kReglaCorta;
using cabecerasbdl::kReglaLarga;
// The rule line around the meters' banners, which contadores writes itself instead of through
// cabecerasbdl.
const char* const kD57 = "$ ---------------------------------------------------------";

// Writes fixed text that does not depend on the building. The electric and fuel meters come before
// the master meter that refers to them by name.
void contadores(std::ostream& s) {
  s << kD57 << "\n" << "$              Electric Meters\n" << kD57 << "\n" << "\n";
  s << "\"Electricidad\" = ELEC-METER\n"
    << "   TYPE             = UTILITY\n"
    << "   ..\n\n\n";
  s << kD57 << "\n" << "$              Fuel Meters\n" << kD57 << "\n\n";
  const char* const combustibles[] = {"Gas Natural", "Gas\xF3leo", "Fuel-oil", "Carb\xF3n", "GLP", "Biomasa"};
  // The fuels share one TYPE and differ in name and in C-C-COEF-CO2, which follows the list's
  // order: "Gas Natural" gets 2 and "Biomasa" 7. Reordering the list changes the numbers.
  for (int i = 0; i < 6; ++i) {
    s << '"' << combustibles[i] << "\" = FUEL-METER\n"
      << "   TYPE             = NATURAL-GAS\n"
      << "   C-C-COEF-CO2     = " << (i + 2) << '\n'
      << "   C-C-COSTE        = 0.06\n"
      << "   ..\n"
      << (i == 5 ? "\n\n" : "");
  }
  s << kD57 << "\n" << "$              Master Meters\n" << kD57 << "\n\n";
  // The two names quoted here must stay equal to those of the meters written above.
  s << "\"Contador Central\" = MASTER-METERS\n"
    << "   MSTR-ELEC-METER  = \"Electricidad\"\n"
    << "   MSTR-FUEL-METER  = \"Gas Natural\"\n"
    << "   ..\n\n";
}

}  // namespace

ExportacionPD2::ExportacionPD2(SesionProyecto& sesion) : s_(sesion) {}

// Writes the blocks in the order of the calls, to any stream. The session's version must be set,
// as it is read at once; the description, the building and the library manager are each tested
// before their own blocks are written.
void ExportacionPD2::EscribeINP(std::ostream& s) {
  const unsigned char e = s_.version->DameVersion();
  Edificio* edificio = s_.edificio;
  s << "INPUT BDL INPUT-UNITS=METRIC OUTPUT-UNITS=METRIC ..\n";
  cabecerasbdl::Larga(s, "$ Fichero de entrada de Brimsel Generado por Tarvo");
  s << "$\n";
  cabecerasbdl::Corta(s, "$          Datos Generales");
  if (s_.descripcion) s_.descripcion->EscribePD2Libreria(s);
  if (edificio) edificio->EscribePD2(s);
  s << "\n$" << "\n" << kReglaCorta << "\n$      Datos de Base de Datos" << "\n" << kReglaCorta << "\n$";
  if (s_.gestorBD) s_.gestorBD->EscribePD2Libreria(s);
  s << "\n" << kReglaCorta << "\n$             POLIGONOS" << "\n" << kReglaCorta << "\n$\n";
  for (ObjetoBase* p : hijos::Todos(bdPoligonos::DameInstancia())) p->EscribeBDL(s);
  cabecerasbdl::Corta(s, "$         Sombras exteriores");
  for (ObjetoBase* sombra : hijos::Todos(bdSombras::DameInstancia())) sombra->EscribePD2(s);
  cabecerasbdl::Corta(s, "$         Sombras Del Edificio");
  for (ObjetoBase* sombra : hijos::Todos(bdBuildingShades::DameLista())) sombra->EscribePD2(s);

  // Roof and floor slabs get their polygon mirrored into the program polygon list.
  for (ObjetoBase* planta : hijos::Todos(edificio))
    for (ObjetoBase* espacio : hijos::Todos(planta))
      for (ObjetoBase* elemento : hijos::Todos(espacio))
        if (auto* muro = dynamic_cast<Muro*>(elemento)) muro->CreaPoligonoEspejo();
  // The list is filled by the walk just above, so it is fetched and written after it. It serves
  // this export alone and is destroyed once written, so that its mirrors do not stay for the next
  // one; espejos must not be used after that.
  bdPoligonos* espejos = bdPoligonos::DameLista(bdPoligonos::kPrograma);
  for (ObjetoBase* p : hijos::Todos(espejos)) p->EscribeBDL(s);
  bdPoligonos::DestruyeLista(espejos);

  // Only this edition writes the annual schedules here, from the session's program list when there
  // is one and from instance 3 otherwise.
  if (e == Version::Hovnar) {
    cabecerasbdl::Corta(s, "$             HORARIOS");
    bdHorariosAnuales* anuales =
        s_.horariosAnualesPrograma ? s_.horariosAnualesPrograma : bdHorariosAnuales::DameInstancia(3);
    anuales->EscribePD2(s);
  }
  // The edition decides the heading alone; the geometry below it is written for all of them.
  if (e == Version::Tarvo || e == Version::Hovnar)
    cabecerasbdl::Larga(s, "$ DATOS GEOM\xC9TRICOS ");
  // Walks four levels, floor, space, element and the element's children, writing each object
  // before what it contains.
  for (ObjetoBase* planta : hijos::Todos(edificio)) {
    planta->EscribePD2(s);
    for (ObjetoBase* espacio : hijos::Todos(planta)) {
      espacio->EscribePD2(s);
      for (ObjetoBase* elemento : hijos::Todos(espacio)) {
        elemento->EscribePD2(s);
        for (ObjetoBase* hijo : hijos::Todos(elemento)) hijo->EscribePD2(s);
      }
    }
  }
  contadores(s);
  // Zones and systems come after the geometry and the meters.
  if (edificio) edificio->EscribeZonasYSistemas(s);
  s << "\n" << kReglaLarga << "\n$ Final del fichero " << "\n" << kReglaLarga;
  s << "\n" << kReglaCorta << "\n$      Fin del Fichero de Datos" << "\n" << kReglaCorta;
  s << "\nEND ..\n" << "\nCOMPUTE ..\n" << "\nSTOP ..\n";
}

// Takes the path by value because the trailing separators are cut from it in place. "/tmp/Casa/"
// becomes "/tmp/Casa" and gives /tmp/Casa/Casa.PD2 and /tmp/Casa/Casa.INP. The project file is
// written first, the building file after it.
bool ExportacionPD2::Escribe(std::string elegido) {
  // The name is the chosen path's last component, whatever its length.
  while (elegido.size() > 1 && (elegido.back() == '/' || elegido.back() == '\\')) elegido.pop_back();
  const fs::path carpeta(elegido);
  // filename() is empty for a path that ends in a separator, which is why those were removed
  // first.
  const std::string nombre = carpeta.filename().string();
  std::error_code ec;
  // With ec the call reports instead of throwing. Its result is not examined: a folder that could
  // not be made shows when the first file in it cannot be written.
  fs::create_directories(carpeta, ec);
  const std::string rutaPD2 = (carpeta / (nombre + ".PD2")).string();
  const std::string rutaINP = (carpeta / (nombre + ".INP")).string();
  // Returns false so that each failed write can show the message and leave in one statement.
  const auto noSeCrea = [] {
    mensajes::muestra("No se puede crear el archivo a exportar", "Error", mensajes::Icono::Error);
    return false;
  };

  const std::string plantilla = buscafichero::busca(s_.directorios->DameRutaLibreria("PD2.PD2"));
  std::string texto;
  if (plantilla.empty() || !ficheros::leeFichero(plantilla, texto)) {
    // The project file is left there, empty.
    if (!ficheros::escribeFicheroAtomico(rutaPD2, "")) return noSeCrea();
    mensajes::muestra("No se encuentra el archivo de librería pd2.pd2", "Error", mensajes::Icono::Error);
    return false;
  }
  // The template's first line gives way to the project line; every other line is copied
  // as it is, a last line without a line end too.
  const size_t finPrimera = texto.find('\n');
  // "A\r\nB\r\n" leaves "B\r\n"; a template of a single line without a line end leaves nothing.
  const std::string resto = finPrimera == std::string::npos ? std::string() : texto.substr(finPrimera + 1);
  // The project line carries its own CRLF because this text is written as it stands, without the
  // conversion the building file gets. The name goes from UTF-8 to the file's Windows-1252.
  if (!ficheros::escribeFicheroAtomico(rutaPD2, "Proj   \"" + texto1252::desdeUtf8(nombre) + "\"\r\n" + resto))
    return noSeCrea();

  std::ostringstream s;
  EscribeINP(s);
  if (!ficheros::escribeFicheroAtomico(rutaINP, texto1252::aCrLf(s.str()))) return noSeCrea();
  return true;
}
