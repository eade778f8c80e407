#pragma once
// The open of a project over what a calculation works on (SesionProyecto) and the
// project's path, with no widget and no main-window object: the file refused before a
// byte of it is read (no regular file, too large, a name its work files cannot carry,
// folders that are not the user's), checked whole against the dictionary, backed up,
// read by its readers, and the project read checked (what it names, its ranges, its
// geometry, its systems file); then the engine's input, the systems and the kept results.
// What the window does at those steps, and what the program keeps of its own (the
// engine's input, the results and the rating), goes through Pasos; the defaults do
// nothing, so the headless driver and the tests open a project with none. Refusals are
// said through the message layer, naming the file and the line.
#include <cstdint>
#include <string>
#include <vector>

class BaseDatosSQLite;
class LectoresProyecto;
class LeerBDL;
class ObjetoBase;
class SesionProyecto;
class vistaGeneral;

class AperturaProyecto {
 public:
  class Pasos {
   public:
    virtual ~Pasos() = default;
    // The window kept alive during a long read.
    virtual void ProcesaMensajes() {}
    virtual void MuestraCargando(bool /*visible*/) {}
    // The caption, once the project's names have changed.
    virtual void MuestraTitulo() {}
    // What the window shows of the model goes with it (the 3D view, the results trees
    // and forms).
    virtual void VaciaVista() {}
    // The result withdrawn from what shows it (the forms marked, the reports greyed).
    virtual void MarcaSinCalcular() {}
    // The library elements the catalogue no longer has (kept, not shown).
    virtual void ListaObsoletos(const std::vector<std::string>& /*nombres*/) {}
    // The elements the read renamed (check-log lines, Windows-1252); without a window,
    // one message says them.
    virtual void MuestraRenombrados(const std::vector<std::string>& lineas);
    // After an open that did not read the project (not refused before reading it): the
    // check log's errors; without a window, one message says them.
    virtual void MuestraErrores();
    // After a whole read, before what follows it: the project's commands enabled.
    virtual void ProyectoLeido() {}
    // The engine's input of the project as read; false when it was not written.
    virtual bool EscribeEntradaMotor() { return false; }
    // The kept results loaded, with their rating in the editions that rate.
    virtual void CargaGuardados(bool /*conCalificacion*/) {}
    // The window after what follows a read (the blank page, the 3D view).
    virtual void ProyectoMostrado() {}
    // The result made anew from the record of the kept results of the project as read.
    virtual void RenuevaLeido() {}
  };

  AperturaProyecto(SesionProyecto& sesion, Pasos& pasos) : s_(sesion), pasos_(pasos) {}

  // The whole open of a file: Abre, then what follows a whole read (Completa), the result
  // renewed and the backup. True when the project was read whole.
  bool Carga(const std::string& fichero);
  // The batch open: the systems file it is given checked and read in its place.
  bool CargaLote(const std::string& fichero, const std::string& ficheroXML);
  // The file refused or read. False when it was refused (aperturaRechazada, said) or not
  // read whole; after a failed read the model is emptied and untitled.
  bool Abre(const std::string& fichero);
  // Why the file is no project to read, before a byte of it is; "" when it may be read.
  std::string RechazoPrevio(const std::string& fichero) const;
  // After a whole read: the engine's input, the systems (the project's own file), the
  // kept results, the ground slabs grouped, the renamed elements said.
  void Completa();

  // Empties the model and rebuilds it from a project file; with bd every object read
  // also writes its row into that database. False when the file could not be read or
  // some block of it could not be loaded (the check log says which); the model then
  // holds what could be read.
  bool Lee(const std::string& fichero, BaseDatosSQLite* bd);
  // After a read: every element the project's walls, windows, spaces and library elements
  // name is found, and every value with a physical range is inside it. The message that
  // refuses the project (one line for each fault, with file, line, element and field),
  // empty when there is none; absent values that took their defaults go to the check log.
  std::string CompruebaDatosLeidos(const std::string& fichero);
  // The standard schedules and operating conditions from the language's condition
  // library; only the annual schedules and the conditions stay loaded.
  void CargaLibreriasCondiciones();
  // That condition library's path; empty in a language that has none.
  static std::string RutaLibreriaCondiciones();
  // The project's library materials that the installed catalogue no longer has, and every
  // glazing of the project, lose their library mark; their names go to elementosObsoletos.
  void CargaCatalogo();
  // The glazing a Trombe wall names and the project's library lacks, brought from the
  // installation's catalogue, said once.
  void TraeVidriosTrombe();
  // The ventilation schedules of the additional-capacities lists from a project text.
  void CargaHorariosProyecto(LeerBDL& lector);
  // Before a calculation: every Trombe wall names a glazing of the project's library.
  // False after a message naming the wall and what it names.
  static bool CompruebaVidriosTrombe(const SesionProyecto& sesion);
  // 0 when the file cannot be opened (after a message), 1 when it holds no
  // "CAPACIDAD-ADICIONAL" object, 2 when it holds one or more.
  static int CuentaCapacidades(const std::string& ruta);
  // The systems controller's sequence of a new (no file) or opened project: the project
  // catalogues emptied, the system-definition file and the library loaded and, for an
  // opened project, outdated heat pump factors replaced. A file that cannot be read is
  // said so, leaves no project systems and is not written over unasked.
  void CargaSistemas(vistaGeneral* sistemas, const std::string& ficheroXML, bool abierto);

  // The backup beside a user's project (never over an older one, never through a link at
  // its name); beside an installed example none, and the user is told once where a copy
  // of his would go. A copy that fails is said.
  void CopiaSeguridad(const std::string& fichero);
  // After an open: the file read, or the one whose read failed, backed up.
  void CopiaSeguridadAbierto();
  // Where an installed example's copy would go.
  static std::string CopiaPropuesta(const std::string& fichero);
  // The backup's name: the project's last three characters replaced by "BAK".
  static std::string RutaCopiaSeguridad(const std::string& ruta);

 private:
  void Empieza(const std::string& fichero);
  void ConoceLeido(const LeerBDL& l, const std::string& fichero);
  bool CompruebaLectura(const std::string& fichero);
  bool LeeDefectos(LeerBDL& l, BaseDatosSQLite* bd);
  bool LeeEspacioTrabajo(LeerBDL& l, LectoresProyecto* otros);
  void LeePlanos(LeerBDL& l, LectoresProyecto* otros);
  void LeeHorariosPrograma(LeerBDL& l, BaseDatosSQLite* bd);
  void LeeEdificio(LeerBDL& l, BaseDatosSQLite* bd);
  bool LeePlantas(LeerBDL& l, BaseDatosSQLite* bd);
  bool LeeEspaciosPlanta(LeerBDL& l, BaseDatosSQLite* bd, ObjetoBase* planta, size_t comienzoPlanta,
                         const std::string& nombrePlanta, std::int64_t idPlanta);
  bool LeeMurosEspacio(LeerBDL& l, BaseDatosSQLite* bd, ObjetoBase* espacio, size_t comienzoEspacio,
                       const std::string& nombreEspacio, std::int64_t idEspacio);
  bool LeePorEdicion(LeerBDL& l, BaseDatosSQLite* bd, LectoresProyecto* otros);
  void LeePuentes(LeerBDL& l, BaseDatosSQLite* bd, LectoresProyecto& otros);
  void LeeDescripcionYSombras(LeerBDL& l);
  // The model emptied, with what the window shows of it.
  void Vacia();

  SesionProyecto& s_;
  Pasos& pasos_;
};
