#pragma once
// What a calculation works on, with no window and no main-window object: the project's
// folders, the model (the building and the project's library), the libraries and
// localities the start-up loads, the project's file and names, what the last read left
// (its faults, its renamed elements, the values that took their defaults) and the record
// of the kept results with the value made from it. The main program holds one; the
// headless driver and the tests make their own.
//
// The start-up (Arranca) is a function of it: the configuration and folders check, the
// edition, the libraries, the localities and the installed files' inspection, asking its
// caller only for what the window does at those steps.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/RegistroProyecto.h"

class BaseDatosSQLite;
class Cambios;
class Ciudad;
class Defectos;
class Descripcion;
class Directorios;
class Edificio;
class Error;
class FicheroLog;
class FormularioDescripcion;
class GestorBD;
class Idioma;
class LeerBDL;
class Registro;
class UnionResEspacio;
class Version;
class bdCondicionOperacion;
class bdDescripcionCondicion;
class bdHorariosAnuales;
class bdHorariosDiarios;
class bdHorariosSemanales;
class bdPuentesTermicos;
struct NivelesDiseno;

class SesionProyecto {
 public:
  // The process-wide objects taken, the defaults initialised, the building "Edificio"
  // made (only with a configuration: nothing is made from nowhere), an untitled project.
  SesionProyecto();
  ~SesionProyecto();
  SesionProyecto(const SesionProyecto&) = delete;
  SesionProyecto& operator=(const SesionProyecto&) = delete;

  // What the start-up asks of its caller: told at every edit of the model, the window's
  // set-up of an edition (the demand-limitation edition's is 0, the certification's 4...),
  // and the caption the installed files' inspection names in its message (empty: the
  // edition's own).
  struct PasosArranque {
    std::function<void()> alCambiar;
    std::function<void(unsigned char)> configuraEdicion;
    std::function<std::string()> titulo;
  };
  // The start-up: the configuration and the user's folders, the edition, the schedules
  // and conditions, the check log, the thermal bridges, the construction database and
  // the installed files' inspection. False when the program must end (said through the
  // message layer); the later steps still run after an inspection that fails, as the
  // window's start-up always did.
  bool Arranca(const PasosArranque& pasos = {});
  // The editions the program calculates in, and the start-up message of one it does not.
  static const char* const kEdicionesDisponibles;
  static bool EdicionDisponible(int edicion);
  static std::string EdicionNoDisponible(int edicion);
  // The installed-file check: the certification list, or the demand-limitation edition's
  // list by language. False (the damaged file named under the caption titulo) when a
  // listed file differs, is missing or cannot be read.
  static bool InspeccionaInstalacion(bool certificacion, const std::string& titulo);
  // The caption of an edition's window in a language; empty where the edition keeps the
  // window's own.
  static std::string TituloEdicion(unsigned char edicion, unsigned char idioma);
  // The thermal-bridge definitions "Puentes.inp" of the library folder; a missing file
  // is said and the start-up goes on.
  void CargaPuentes();
  // The project description, "Defecto", made anew for every new or opened project, with
  // the form it fills (none without a display).
  void NuevaDescripcion();
  // The project's names from its file name (the part between its last separator and its
  // last dot): nombreProyecto, nombreObjeto (+ "O"), nombreReferencia (+ "R"), and the
  // folders of its results.
  void PonNombres(const std::string& fichero);
  // The close's release of the libraries (only when a project was created or opened):
  // the construction database, the thermal bridges, the polygons, lines and shades, the
  // check log, the defaults, the message catalogue, the registry settings, the schedules
  // and conditions and the edition's lists; cierraVistas closes what shows the model
  // first (the 3D window, the plan editor).
  void LiberaLibrerias(const std::function<void()>& cierraVistas = {});
  // The last process-wide objects released: the edition's conditions, the language, the
  // localities, the change flags, the folders and the edition.
  void LiberaInstalacion();
  // The model emptied for a close, a new or an opened project: the building, the
  // project's catalogues, lines, shades, polygons and plans, the defaults, the edition's
  // project lists, the record held and what the last read left.
  void VaciaModelo();

  // ---- The installation and the model (process-wide objects; released by the close).
  Directorios* directorios = nullptr;
  Error* error = nullptr;
  Version* version = nullptr;
  Idioma* idioma = nullptr;
  Registro* registro = nullptr;
  Defectos* defectos = nullptr;
  Cambios* cambios = nullptr;
  FicheroLog* ficheroLog = nullptr;
  Edificio* edificio = nullptr;
  Ciudad* ciudad = nullptr;
  bdHorariosSemanales* horariosSemanales = nullptr;
  bdHorariosDiarios* horariosDiarios = nullptr;
  bdHorariosAnuales* horariosAnuales = nullptr;
  bdHorariosSemanales* horariosSemanalesPrograma = nullptr;
  bdHorariosDiarios* horariosDiariosPrograma = nullptr;
  bdHorariosAnuales* horariosAnualesPrograma = nullptr;
  bdHorariosAnuales* horariosVentilacion = nullptr;
  bdCondicionOperacion* condiciones = nullptr;
  bdCondicionOperacion* condicionesPrograma = nullptr;
  bdDescripcionCondicion* descripcionesCondicion = nullptr;
  bdPuentesTermicos* puentesEstandar = nullptr;
  std::unique_ptr<GestorBD> gestorBD;
  std::unique_ptr<Descripcion> descripcion;
  FormularioDescripcion* formularioDescripcion = nullptr;
  // The design-day levels the peak-load runs use: the description's, unless a caller
  // points elsewhere (not owned).
  const NivelesDiseno* nivelesDiseno = nullptr;

  // ---- The project open.
  std::string rutaProyecto = "Defecto";
  // The file last chosen in the open dialog.
  std::string rutaFicheroAbierto;
  std::string nombreProyecto, nombreObjeto, nombreReferencia, directorioProyecto;
  // Space groups read from the project whose results are pending (demand and peak-load
  // edition).
  std::vector<std::unique_ptr<UnionResEspacio>> agrupacionesPendientes;
  // Library elements that the last catalogue reconciliation unmarked.
  std::vector<std::string> elementosObsoletos;
  // The text being read; alive only during a project read.
  LeerBDL* lectorActual = nullptr;
  // The project database of the preprocessor edition's two-file open (not owned).
  BaseDatosSQLite* conexion = nullptr;

  // ---- What the last open and read left.
  // The record of the project's kept results and the value made from it.
  RegistroProyecto registroCalculo;
  // The faults of the last read's data; empty when it had none.
  std::string datosNoValidos;
  // Where the project's own copy of an operating condition or schedule differs from the
  // library's, which the calculation uses (each line an object, a keyword, both values).
  std::vector<std::string> condicionesDistintas;
  // The systems file a batch open names for the project; empty: the one beside it.
  std::string sistemasAComprobar;
  // Why the last read's check refused the systems path as no file at all; empty when
  // it did not.
  std::string sistemasRechazados;
  // The values the project file left out that took their defaults (kind, check-log line).
  std::vector<std::pair<int, std::string>> defectosLeidos;
  // The check-log lines of the elements the last read renamed (Windows-1252).
  std::vector<std::string> renombrados;
  // The systems file the last open could not read (kept from the next save).
  std::string sistemasIlegibles;
  // The file whose read failed last, which its backup is made of.
  std::string rutaAbiertaFallida;
  // The last open refused its file before reading it (the refusal has been said).
  bool aperturaRechazada = false;
  // The installed example whose backup was last said not to be made.
  std::string instalacionAvisada;
};
