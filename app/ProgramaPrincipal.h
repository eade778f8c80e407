#pragma once
// The main program's logic behind its window, over what a calculation works on
// (SesionProyecto) and the program a calculation runs over (ProgramaCalculo): the start-up
// with the window's steps (the session's start-up, the edition's toolbar), the open with
// its window steps (AperturaProyecto), the calculation's result commands, the close and
// release sequence, the edition switch, and the small services the commands share.
// Everything here runs without a display; the window is reached through VentanaPrograma.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/AperturaProyecto.h"
#include "app/ProgramaCalculo.h"
#include "app/CalculoProyecto.h"
#include "app/CalificacionProyecto.h"
#include "app/CargaResultados.h"
#include "app/EjecucionMotor.h"
#include "app/InformesCalculo.h"
#include "app/RegistroProyecto.h"
#include "app/ResultadoCalculo.h"
#include "app/SesionProyecto.h"

// The model's and the installation's classes come with SesionProyecto.h.
class DocumentoPDFTarvo;
class VentanaPrograma;
class ResultadosTarvo;
class Resultados;
class ArbolResultados;
class CalculoCargas;
class AccesoVistaResultadosTarvo;
class VistaResultadosTB;
struct NodoResultados;

// What a calculation works on (the folders, the model, the libraries, the project's
// names, the record), made before the program over it; the names below are its own
// members, as callers know them.
struct SesionPrograma {
  SesionProyecto sesion_;
};

// The program a calculation runs over (ProgramaCalculo) with the window's steps: the open
// asks the window for its own (AperturaProyecto::Pasos), the calculation's result commands
// follow what it gave.
class ProgramaPrincipal : private SesionPrograma, public ProgramaCalculo {
 public:
  // The forms of the command line, as "--help" and a call that matches none print them.
  static const char* const kUsoLineaComandos;

  // The constructor's steps: process-wide objects taken, defaults initialised, the
  // building "Edificio" created, calculate, results and PDF buttons shown.
  explicit ProgramaPrincipal(VentanaPrograma& ventana);
  ~ProgramaPrincipal() override;
  ProgramaPrincipal(const ProgramaPrincipal&) = delete;
  ProgramaPrincipal& operator=(const ProgramaPrincipal&) = delete;

  // The splash picture of an edition and language (relative to the current directory,
  // with "/"), and its size; false for the editions without a splash.
  static bool DameSplash(unsigned char edicion, unsigned char idioma, std::string& imagen, int& ancho,
                         int& alto);

  // The creation event after the splash. False when the program must end (no
  // configuration file, or an installed file that fails its inspection): the window has
  // been asked to terminate and the command line must not run.
  bool FormCreate();
  // The editions the program calculates in, and the start-up message of one it does not.
  static const char* const kEdicionesDisponibles;
  static bool EdicionDisponible(int edicion);
  static std::string EdicionNoDisponible(int edicion);
  // The close event: true when the window may close (the questions answered, the model
  // cleared and, when the save button is enabled and visible, the libraries released).
  bool FormClose();
  // The destroy event: the last process-wide objects released.
  void FormDestroy();

  // ---- Command line and batch runs (ProgramaPrincipalLote.cpp).
  // The form by the count of double quotes: none or two open a project, six, eight and
  // ten run a batch; any other count does nothing.
  void ProcesaLineaComandos(const std::string& lineaComandos);
  // The texts between consecutive pairs of double quotes, in order, and the count of
  // double quotes of the whole line.
  static std::vector<std::string> ArgumentosEntreComillas(const std::string& linea, int& comillas);
  // The batch forms: open, calculate, write the summary file for the caller.
  void CalculoLote(const std::string& proyecto, const std::string& sistemas, const std::string& resumen);
  void CalculoLoteLocalidad(const std::string& proyecto, const std::string& sistemas, const std::string& localidad,
                            const std::string& resumen);
  void CalculoLoteOpciones(const std::string& proyecto, const std::string& sistemas, const std::string& resumen,
                           const std::string& cuarto, const std::string& quinto);
  void CalculaCertificacionLote();
  // The outcome of the last batch run: -1 none ran, 0 the summary holds results, 1 it
  // says "Error". A batch without a display ends the process with it.
  int resultadoLote = -1;
  // The batch run's exit code when the summary holds every value but no rating was made.
  static constexpr int kLoteSinCalificacion = 3;
  // Why the last batch run gave no summary of results (empty when it gave one).
  std::string motivoLote;

  // ---- Calculate button (ProgramaPrincipalCalcular.cpp): the calculation of the edition
  // (CalculoProyecto), then what it gave shown.
  void btnCalcularClick();
  // The window after a calculation: the rating or the results shown and the commands
  // enabled, or disabled after a failure. Nothing the reports print is made here: the
  // calculation's result and its rating hold it.
  void MuestraCalculo(CalculoProyecto& calculo, CalculoProyecto::Fin fin);
  // The certification chain's calculation step (CalculoProyecto::CalculaSiNecesario).
  bool CalculaSiNecesario(const std::string& nombre);
  // The certification results form, marked "sin calcular" unless its record stands.
  void MuestraCalificacion();
  // The results command: the results of the edition shown when they are up to date.
  void btnResultadosClick();

  // The installed-file check of the start-up: the certification list, or the
  // demand-limitation edition's list by language. False (the damaged file named to the
  // user) when a listed file differs, is missing or cannot be read.
  bool InspeccionaInstalacion(bool certificacion);
  // The same check before a calculation: the certification list in the certification
  // edition, the edition's list in the demand-limitation and additional-capacities
  // editions with the Spanish texts; true where no check is made. False cancels it.
  bool CompruebaInstalacionCalculo() override;

  // ---- Edition set-up and toolbar state.
  void ConfiguraEdicion(unsigned char codigo);
  void btnCambiarClick();
  void btnAyudaClick();
  void LevantaBotones();
  void MuestraPanelResultados(int modo);
  void MarcaReferencias();
  // The help file of the process-wide edition; empty where there is none.
  static std::string DameFicheroAyuda(unsigned char edicion, unsigned char idioma);

  // ---- Toolbar commands (ProgramaPrincipalBarra.cpp).
  // The options command's steps before the window shows: false when a roof creation in
  // the 3D view refuses it.
  bool btnOpcionesClick();
  // While a roof creation is in progress: the message, "Opciones" released, true.
  bool RechazaPorCubiertas();
  // The library button: the library written into the exchange file of the temporary
  // folder, the library manager started on it and waited for, the library read back.
  void btnBaseDatosClick();
  // The exchange file <nombre> of the temporary folder written and read back
  // (IntercambioLibreria).
  bool EscribeFicheroIntercambio(const std::string& nombre);
  bool RecargaLibreria(const std::string& nombre);
  // The export for the outside certification program: the building's surface totals
  // brought up to date, then ExportaPD2: the check, the dialog, then the project folder
  // of ExportacionPD2.
  void btnExportarClick();
  void ExportaPD2();
  // The surface accumulations of the building, first and second.
  void AcumulaSuperficies();
  void AcumulaSuperficies2();
  // The other toolbar commands of the main window.
  void btnCompararClick();
  void btn3DClick();
  void ToolButtonGeometriaClick();
  void btnCOFClick();
  void btnSistemaClick();
  // The systems window shown; false where it is not built in.
  bool AbreSistemas();

  // ---- Shared services.
  void CursorEspera(bool espera) override;
  void MuestraListasInformacion();
  void CargaPuentes();
  void CargaHorariosProyecto(LeerBDL& lector);
  // The model emptied for a close, a new or an opened project: the building, the
  // project's catalogues, lines, shades, polygons and plans, the defaults, the
  // edition's project lists and the results flag.
  void LimpiaModelo();

  // The error lines of the check log VaveRoz.log: the lines after its
  // "**** LISTA DE ERRORES ****" header and up to its line of 26 asterisks, sorted
  // without regard to case when asked. Empty when the file or its header is missing.
  static std::vector<std::string> LeeListaErrores(const std::string& ruta, bool ordenada);

  // ---- Calculation runs (ProgramaPrincipalCalculo.cpp): the result commands follow
  // what the runs gave.
  void HabilitaResultados(bool habilitado) override;
  void HabilitaInformes(bool habilitado) override;
  void mnuCalculoClick();
  // Starts the outside certification program, without waiting for it.
  void btnBrimselClick();


  // ---- Certification report (ProgramaPrincipalInformesCertificacion.cpp; written by
  // informes::Certificado, app/InformesCalculo.h): the project name + "BRM" +
  // ".pdf" where the save dialog says (the documents folder without anyone to ask), with
  // the compliance report of the same calculation beside it; the user is told where both
  // went and the certificate is opened on the desktop. The summary (resumido) is the
  // cover, the general data and the rating; the detailed one describes the whole project.
  // A batch run (enLote) writes the whole certificate into the documents folder and opens
  // it, asking and telling nothing.
  void InformeCertificacion(bool resumido = false, bool enLote = false);
  // The general-data list of the report covers: the project description's, or what the
  // program knows itself (name, locality, type, cadastral reference).
  std::vector<std::string> DatosGeneralesInforme() const;
  // ---- Reports (ProgramaPrincipalInformes.cpp).
  // The PDF button. conEmisor is false for a call without a sender: the menu entry
  // "Informe detallado" of the additional-capacities edition.
  void btnPDFClick(bool conEmisor = true);
  void Informeresumido1Click();
  void Informedetallado1Click() { btnPDFClick(false); }
  // The demand-limitation edition's command: the results must be up to date; the used
  // marks of the library are refreshed, the compliance report written and opened. The
  // summary (resumido, the menu's "Informe resumido") leaves out the description of the
  // spaces, the constructions and the thermal bridges.
  void InformeTarvo(bool resumido = false);
  // Where the next report goes: the file the save dialog names (the project's folder
  // proposed), or without anyone to ask the documents folder. Empty when cancelled.
  std::string DestinoInforme(const std::string& escrito);
  // The last report written, which "GD" copies; empty before the first.
  std::string rutaInformeEscrito;
  // The demand and peak-load edition's command: each report needs its calculation.
  void InformeDemandaYCargas();
  // The compliance report of the calculation into 'ruta' (empty:
  // <documents>/<project name>.pdf), written by informes::Cumplimiento. False when there
  // is no verdict to state or the file could not be written (said). Runs without a
  // display. The summary: cover, general data, verdict, minimum requirements, results by
  // space, checklist and hygrometry.
  bool InformeCumplimiento(const std::string& ruta = "", bool resumido = false);
  // The additional-capacities report <documents>/<project name>CMP.pdf: kind 6 summary,
  // 7 detailed; opened when written.
  void InformeCapacidades(int tipo);
  std::string RutaInformeCapacidades() const;
  void HabilitaGrabarDiscos(bool habilitado);

  // ---- System-definition file (certification edition).
  // Writes the project's systems catalogues there. False, with message 0 naming the
  // file, when it cannot be written; an earlier file then stays as it was.
  bool EscribeXMLSistemas();
  // The building results' view goes before the main window's MDI area that shows its
  // form: the area's end would take the form with it.
  void LiberaVistaResultados();
  // The rows of the project's systems catalogues (factors, equipment, terminal units,
  // hot-water demands, systems) in the project database, as the file lists them.
  void InsertaFilasSistemas(BaseDatosSQLite& bd);

  // ---- Demand and peak-load edition (ProgramaPrincipalCargas.cpp; the engine's inputs
  // are EntradaMotor's).
  bool EscribeEntradaCargas(int modo);
  bool EscribeDiaExtremo(const std::string& localidad, float invierno, float verano, float longitud,
                         float longitudRef, float latitud);
  static float InterpolaHora(float hora, const float* serie);
  // The calculate command of the demand and peak-load edition (its calculation is
  // CalculoProyecto::DemandaYCargas), and its two runs.
  void CalculaDemandaYCargas();
  // Its window before the runs: the results panel put away, the commands released.
  void PreparaVentanaDemandaYCargas();
  bool CalculaDemanda() override;
  bool CalculaCargasPunta() override;
  Resultados* DameResultados() const { return resultados_.get(); }
  // The data of the results tree tvResultados of the demand results.
  ArbolResultados& DameArbolResultados();
  // The design-day levels the peak-load runs use: the project description's, unless a
  // caller points elsewhere (not owned).
  const NivelesDiseno*& nivelesDiseno = sesion_.nivelesDiseno;
  // The project description, "Defecto", made anew for every new or opened project.
  std::unique_ptr<Descripcion>& descripcion = sesion_.descripcion;
  void NuevaDescripcion();
  // The description form every new description fills (not owned; none without a display).
  FormularioDescripcion*& formularioDescripcion = sesion_.formularioDescripcion;

  // ---- Building descriptions (EntradaMotor, with this program's results tree).
  // The whole project as one description: the engine's input when the path is the data
  // directory's "NewBDL.inp", the project file otherwise. The edition code chooses the
  // edition lines and sections; the stamp follows the running program's edition. The
  // file is written whole or not at all: false, after a message, when it could not be.
  bool EscribeBDL(const std::string& ruta, unsigned char edicion) override;
  // The generator's input NewBDL.inp2: the engine-input form with the generator's
  // header, building shades given as rectangles only, no wall pairing, the schedules
  // before the conditions and no additional capacities.
  bool EscribeBDL2(const std::string& ruta, unsigned char edicion) override;

  // ---- The results pane's popup menu (ProgramaPrincipalArbolResultados.cpp), by the
  // selected node of tvResultados (null: none).
  // The group items: shown for the node "Agrupaciones" (create) and its children (edit,
  // delete), hidden for any other node; unchanged with no node.
  void popupResultadosPopup(NodoResultados* seleccionado);
  void btnEditarAgrupacionClick(NodoResultados* seleccionado);
  // After the question, the group's results and its node deleted: true when they were
  // (the node is then gone from the tree).
  bool btnEliminarAgrupacionClick(NodoResultados* seleccionado);

  // ---- Export as a demand-limitation project (ProgramaPrincipalExportaCte.cpp).
  // The save dialog, then the building written in the demand-limitation edition's form,
  // confirmed with the file's name once it was written.
  void ExportaCte();
  void btnExportarTarvoClick();

  // ---- Save, new and open (ProgramaPrincipalArchivo.cpp).
  // The save command: the dialog, the project file written whole, the last results
  // following the new name, the system definition (certification edition) and the list
  // of ill-defined elements. True only when the project was written; a cancelled or
  // failed save leaves the project and its unsaved state as they were.
  // A project that has its file saves to it; a new one asks for a name first. False when
  // nothing was saved.
  bool btnGuardarClick() { return GuardaProyecto(false); }
  // "Guardar como": always asks for the file.
  bool GuardarComoClick() { return GuardaProyecto(true); }
  bool GuardaProyecto(bool pideNombre);
  bool PideRutaGuardado(bool pideNombre, unsigned char edicion, std::string& elegido);
  bool AjustaGuardadoEdicion(unsigned char edicion, const std::string& elegido, std::string& ruta);
  std::vector<std::string> CopiaResultadosGuardados(const std::string& anterior, const std::string& proyecto,
                                                    const std::string& objeto, const std::string& referencia,
                                                    unsigned char edicion);
  // What the close, new and open questions run on "Yes": the registered save command,
  // or btnGuardarClick.
  bool Guarda();
  // A new project from the defaults file "VDef.dat" of the library folder.
  void NuevoProyecto();
  // Asks about unsaved changes, then reads the named file (the open dialog for an
  // empty name or "0"). True when the project was read completely; after a failed read
  // the model is emptied and untitled.
  bool AbrirProyecto(const std::string& nombre);
  // The toolbar's new and open buttons.
  void btnNuevoClick();
  void btnAbrirClick();
  // The interactive open and the batch open, with what follows a read. The batch open
  // is true when the project was read whole.
  void CargaProyecto(const std::string& nombre) override;
  bool CargaProyectoLote(const std::string& nombre, const std::string& ficheroXML, const std::string& resumen);
  // The dialogs' filters by edition and language, and the project's backup name (its
  // last three characters replaced by "BAK").
  static std::string FiltroGuardar(unsigned char edicion, unsigned char idioma);
  static std::string FiltroAbrir(unsigned char edicion, unsigned char idioma);
  static std::string RutaCopiaSeguridad(const std::string& ruta);

  // ---- Project reading (ProgramaPrincipalProyecto.cpp).
  // The caption and nombreProyecto, nombreObjeto and nombreReferencia from a project
  // file name (the part between its last separator and its last dot).
  void PonTitulo(const std::string& fichero);
  // The standard schedules and operating conditions from the language's condition
  // library ("COF.LIB", "CONDCL.LIB" with the regional language); only the annual
  // schedules and the conditions stay loaded.
  void CargaLibreriasCondiciones();
  // That condition library's path; empty in a language that has none.
  static std::string RutaLibreriaCondiciones();
  // The project's library materials that the installed catalogue no longer has, and every
  // glazing of the project, lose their library mark; their names, in that order, go to
  // elementosObsoletos.
  void CargaCatalogo();
  // The constructions, glazing and frame that the new-project defaults name, brought
  // from the installation's catalogue into the project's library the way a project file
  // that names them brings them. A name the catalogue lacks is said, naming the default.
  // False when the catalogue cannot be read or a name is missing.
  bool ImportaElementosPorDefecto();
  // The glazing a Trombe wall names and the project's library lacks, brought into that
  // library from the installation's catalogue, said once; a name the catalogue lacks too
  // is left for CompruebaDatosLeidos to refuse.
  void TraeVidriosTrombe();
  // Before a calculation: every Trombe wall names a glazing of the project's library.
  // False after a message naming the wall and what it names.
  bool CompruebaVidriosTrombe();
  // Every space has an operating condition of its kind; else says which, and false.
  bool CompruebaCondicionesEspacios(bool alGuardar);
  // 0 when the file cannot be opened (after a message), 1 when it holds no
  // "CAPACIDAD-ADICIONAL" object, 2 when it holds one or more.
  int CompruebaFicheroCapacidades(const std::string& ruta);
  // Empties the model and rebuilds it from a project file; with conBaseDatos every object
  // read also writes its row into the open project database (conexion). False when the
  // file could not be read or some block of it could not be loaded (the check log says
  // which); the model then holds what could be read.
  bool LeeProyecto(const std::string& fichero, bool conBaseDatos);
  // After a read: the faults of what the project names and its values, as the open
  // refuses them (AperturaProyecto::CompruebaDatosLeidos); empty when there are none.
  std::string CompruebaDatosLeidos(const std::string& fichero);
  // The open of a project over this program's session, with this window's steps.
  AperturaProyecto Apertura();

  // ---- Base and capacities projects of the preprocessor edition
  // (ProgramaPrincipalBaseCapacidades.cpp).
  // The library directory's origen copied over the temporary directory's destino and
  // opened on conexion. False when the template cannot be copied or the copy cannot be
  // opened: no earlier file of that name is ever used in its place.
  bool PreparaBaseDatosModelo(const std::string& origen, const std::string& destino);
  // The open button of the preprocessor edition: asks for the base project and the
  // project with additional capacities, checks their kinds, reads each into the model
  // writing its rows into "BASE.sdb" and "CAPA.sdb", and shows their comparison.
  void AbreBaseYCapacidades();
  std::string ficheroBase, ficheroCapacidades, ficheroSistemas, ficheroComparacion1, ficheroComparacion2;
  // What each project of the preprocessor edition's last calculation gave, for its
  // report: the project's role and file, its verdict, its rating and its demands.
  struct ProyectoLote {
    std::string papel, ruta, motivo;
    bool calculado = false, cumple = false, calificado = false;
    float calefaccion = 0, refrigeracion = 0;  // kWh/m² of the object building
    std::string clase;                         // the total CO2 letter
    float emisiones = 0;                       // kgCO2/m²
  };
  std::vector<ProyectoLote> proyectosLote;
  // Calculates one project of the preprocessor edition, notes what it gave and writes its
  // certification report when it was rated (else says why not).
  void CalculaProyectoLote(const std::string& papel, const std::string& ruta, const std::string& resumen) override;
  // What the project just calculated gave, from its result: its demands and verdict
  // whenever the result gives a verdict, rated or not; its rating when that stands.
  ProyectoLote DatosProyectoLote(const std::string& papel, const std::string& ruta) const;
  // The report's page of the projects calculated (none when nothing was calculated).
  void EscribeProyectosLote(DocumentoPDFTarvo& doc);

  // ---- Certification summary export (ProgramaCalculo::ExportaPcal): its number forms.
  static std::string RealATextoPcal(float valor);
  static std::string FormateaNumeroPcal(const std::string& texto);

  // ---- What the window holds for the run.
  std::string& rutaProyecto = sesion_.rutaProyecto;
  std::string& rutaFicheroAbierto = sesion_.rutaFicheroAbierto;
  // The folder of the last project chosen in "Abrir" or "Guardar": the next dialog starts
  // there, in this run and (kept in the user's settings) the next.
  std::string ultimaCarpeta_;
  void recuerdaCarpeta(const std::string& fichero);
  std::string& nombreProyecto = sesion_.nombreProyecto;
  std::string& nombreObjeto = sesion_.nombreObjeto;
  std::string& nombreReferencia = sesion_.nombreReferencia;
  std::string& directorioProyecto = sesion_.directorioProyecto;
  std::string nombreResultados;
  std::string nombreSinTitulo;
  // Space groups read from the project whose results are pending (demand and peak-load
  // edition); the results button hangs them in the results tree, which then keeps them.
  std::vector<std::unique_ptr<UnionResEspacio>>& agrupacionesPendientes = sesion_.agrupacionesPendientes;
  // Hangs the pending groups under "Agrupaciones" and resolves them against the results.
  void AnadeAgrupacionesPendientes();
  // Library elements that the last catalogue reconciliation unmarked.
  std::vector<std::string>& elementosObsoletos = sesion_.elementosObsoletos;
  // The text being read; alive only during a project read.
  LeerBDL*& lectorActual = sesion_.lectorActual;
  // The project database of the preprocessor edition's two-file open (not owned).
  BaseDatosSQLite*& conexion = sesion_.conexion;

  Directorios*& directorios = sesion_.directorios;
  Error*& error = sesion_.error;
  Version*& version = sesion_.version;
  Idioma*& idioma = sesion_.idioma;
  Registro*& registro = sesion_.registro;
  Defectos*& defectos = sesion_.defectos;
  Cambios*& cambios = sesion_.cambios;
  FicheroLog*& ficheroLog = sesion_.ficheroLog;
  Edificio*& edificio = sesion_.edificio;
  Ciudad*& ciudad = sesion_.ciudad;
  bdHorariosSemanales*& horariosSemanales = sesion_.horariosSemanales;
  bdHorariosDiarios*& horariosDiarios = sesion_.horariosDiarios;
  bdHorariosAnuales*& horariosAnuales = sesion_.horariosAnuales;
  bdHorariosSemanales*& horariosSemanalesPrograma = sesion_.horariosSemanalesPrograma;
  bdHorariosDiarios*& horariosDiariosPrograma = sesion_.horariosDiariosPrograma;
  bdHorariosAnuales*& horariosAnualesPrograma = sesion_.horariosAnualesPrograma;
  bdHorariosAnuales*& horariosVentilacion = sesion_.horariosVentilacion;
  bdCondicionOperacion*& condiciones = sesion_.condiciones;
  bdCondicionOperacion*& condicionesPrograma = sesion_.condicionesPrograma;
  bdDescripcionCondicion*& descripcionesCondicion = sesion_.descripcionesCondicion;
  bdPuentesTermicos*& puentesEstandar = sesion_.puentesEstandar;
  std::unique_ptr<GestorBD>& gestorBD = sesion_.gestorBD;

 private:
  // The demand and peak-load runs over this program's results and their tree, with its
  // window's steps.
  CalculoCargas Cargas();
  void LiberaLibrerias();
  // A child program of the executables folder, as EjecucionMotor::ArrancaHijo starts it.
  static constexpr int kRechazado = EjecucionMotor::kRechazado;
  int ArrancaHijo(const std::string& programa, const std::vector<std::string>& palabras, bool compruebaExiste,
                  bool muestraSuError = false, const std::string& errores = {});
  void HabilitaComandosProyecto();
  // What the program says where an installed example's copy would go.
  std::string CopiaPropuesta(const std::string& fichero) const;
  // The unsaved edits asked about, then the file named or chosen in the open dialog (an
  // empty name or "0"). False when nothing is to be opened.
  bool EligeProyecto(const std::string& nombre, std::string& fichero);
  // The open's window steps (AperturaProyecto::Pasos).
  void ProcesaMensajes() override;
  void MuestraCargando(bool visible) override;
  void MuestraTitulo() override;
  void VaciaVista() override;
  void ListaObsoletos(const std::vector<std::string>& nombres) override;
  void MuestraRenombrados(const std::vector<std::string>& lineas) override;
  void MuestraErrores() override;
  void ProyectoLeido() override;
  void ProyectoMostrado() override;
  std::string& instalacionAvisada_ = sesion_.instalacionAvisada;
  // The systems controller's sequence of a new (no file) or opened project: the project
  // catalogues emptied, the system-definition file and the library loaded and, for an
  // opened project, outdated heat pump factors replaced. A file that cannot be read is
  // said so, leaves no project systems and is not written over unasked.
  void CargaSistemas(vistaGeneral* sistemas, const std::string& ficheroXML, bool abierto);
  // Then the demand-limitation results and the rating.
  void CargaSistemasYCalificacion(vistaGeneral* sistemas, const std::string& ficheroXML, bool abierto);
  std::string& sistemasIlegibles_ = sesion_.sistemasIlegibles;
  // The record of the project's kept results and the result made from it, with the
  // digests of the bytes of the project file and its systems file as last read or written
  // (the record's, never the files' at the end of a run). The systems file is the one the
  // systems came from: the project's own, or the one a batch was given.
  RegistroProyecto& registroCalculo_ = sesion_.registroCalculo;
  std::string& rutaAbiertaFallida_ = sesion_.rutaAbiertaFallida;
  // The last open refused its file as no project (the open project was kept).
  bool& aperturaRechazada_ = sesion_.aperturaRechazada;
  // The faults of the last read's data (CompruebaDatosLeidos); empty when it had none.
  std::string& datosNoValidos_ = sesion_.datosNoValidos;
  // Where the project's own copy of an operating condition or schedule differs from the
  // library's, which the calculation uses (each line an object, a keyword, both values).
  std::vector<std::string>& condicionesDistintas_ = sesion_.condicionesDistintas;
  // The systems file a batch open names for the project; empty: the one beside it.
  std::string& sistemasAComprobar_ = sesion_.sistemasAComprobar;
  // Why the last read's check refused the systems path as no file at all (a folder, a
  // device...); empty when it did not.
  std::string& sistemasRechazados_ = sesion_.sistemasRechazados;
  // The values the project file left out that took their defaults (kind, check-log
  // line): the check log tells them again each time it starts anew for this project.
  std::vector<std::pair<int, std::string>>& defectosLeidos_ = sesion_.defectosLeidos;
  // The check-log lines of the elements the last read renamed (Windows-1252).
  std::vector<std::string>& renombrados_ = sesion_.renombrados;
  std::string tituloAplicacion() const;
  // Batch and calculate-button steps.
  void CalculoLoteLocalidad(const std::string& proyecto, const std::string& sistemas, const std::string& localidad,
                            const std::string& resumen, bool conLocalidad);
  bool EscribeResumenLote(const std::string& ruta);
  // Why a batch run's calculation of the project did not finish, for its caller.
  std::string MotivoCalculoLoteFallido(const std::string& proyecto, std::size_t mensajesAntes) const;
  // The interior walls' minimum-requirements checks, derived before a save (EntradaMotor).
  void ActualizaParticiones();
  // The 3D view's tree put away before the calculation's own preparation.
  void PreparaCalculo() override;
  // The preprocessor edition's calculate button: the projects chosen, calculated as
  // batches (CalculoProyecto::Preprocesador), their report, the comparison.
  void CalculaPreprocesador(CalculoProyecto& calculo);

  // The preprocessor edition's projects (CalculoProyecto::Programa).
  Lote ProyectosLote() const override { return {ficheroBase, ficheroCapacidades, ficheroComparacion1, ficheroComparacion2}; }
  void OlvidaProyectosLote() override { proyectosLote.clear(); }

  // The window's steps of the calculation's results.
  void MuestraVentanaBlanca() override;
  void VaciaArbolResultados() override;
  void MuestraListaInformacion(const std::string& titulo, const std::string& cabecera,
                               const std::vector<std::string>& lineas) override;

  VentanaPrograma& ventana_;
  std::unique_ptr<ArbolResultados> arbolResultados_;
  std::unique_ptr<Resultados> resultados_;
  // The connection of the preprocessor edition's databases (conexion points at it).
  std::unique_ptr<BaseDatosSQLite> baseDatos_;
};
