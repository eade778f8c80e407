#pragma once
// The program a calculation runs over, with no window: what CalculoProyecto asks
// (CalculoProyecto::Programa) and what the open keeps of its own (AperturaProyecto::Pasos:
// the engine's input, the kept results and their rating, the result renewed), over what a
// calculation works on (SesionProyecto). It holds the demand results, the rating view and
// the record's messages of a session. The headless driver runs the chain over one; the
// main program is one too, adding its window's steps (the result commands, the cursor,
// the results trees) through the hooks below, which do nothing here.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AperturaProyecto.h"
#include "app/CalculoProyecto.h"
#include "app/CalificacionProyecto.h"
#include "app/CargaResultados.h"
#include "app/EjecucionMotor.h"
#include "app/InformesCalculo.h"
#include "app/RegistroProyecto.h"
#include "app/ResultadoCalculo.h"
#include "app/SesionProyecto.h"

class AccesoVistaResultadosTarvo;
class ResultadosTarvo;
class VistaResultadosTB;

class ProgramaCalculo : public CalculoProyecto::Programa, public AperturaProyecto::Pasos {
 public:
  explicit ProgramaCalculo(SesionProyecto& sesion);
  ~ProgramaCalculo() override;
  ProgramaCalculo(const ProgramaCalculo&) = delete;
  ProgramaCalculo& operator=(const ProgramaCalculo&) = delete;

  // The session's start-up (SesionProyecto::Arranca), every edit of the model then
  // withdrawing the result's standing (MarcaSinCalcular) for as long as this program is.
  bool Arranca(SesionProyecto::PasosArranque pasos = {});

  SesionProyecto& Sesion() { return s_; }
  const SesionProyecto& Sesion() const { return s_; }

  // Told as each step of a calculation starts (the descriptions written, each child
  // program with its tokens, the results read); a run without a display prints it.
  std::function<void(const std::string&)> avisaEtapa;
  // A batch run: the element checks are passed over, nobody is asked.
  bool modoLote = false;

  // ---- What the chain asks (CalculoProyecto::Programa).
  CalculoProyecto::Abierto ProyectoAbierto() const override;
  // The open of a file with this program's steps.
  void CargaProyecto(const std::string& ruta) override;
  // The project's derived data brought up to date, and said: the conditions calculated
  // with where the project's copy differs, the spaces calculated open to the sky.
  void PreparaCalculo() override;
  void RenuevaTemporal() override;
  void LimpiaYMarcaReferencias() override;
  // The installed files checked before a calculation, named under the edition's caption.
  bool CompruebaInstalacionCalculo() override;
  // The project's systems file (or the one given, a batch run's) was read at the open,
  // and the project has systems (from it or made since); otherwise says which file and
  // why, puts that cause in `causa` when given, and nothing is calculated.
  bool CompruebaFicheroSistemas(const std::string& fichero = std::string(), std::string* causa = nullptr) override;
  void PonDirectorioProyecto(const std::string& directorio) override;
  // The system-definition file: the directory part of the project path (up to its last
  // separator) + the project name + ".xml"; relative to the current directory when the
  // path has no directory.
  static std::string RutaXMLSistemas(const std::string& rutaProyecto, const std::string& nombreProyecto);
  // The engine runs (EjecucionMotor) over the session's model, folders and record. True
  // when every program ended with 0 and every result was kept.
  bool CalculaEdificioObjeto() override;
  bool CalculaSoloEdificioObjeto() override;
  bool CalculaEdificioReferencia() override;
  // The kept results read (CargaResultados) and, in the editions that verify them,
  // verified.
  bool CargaResultadosTarvo() override;
  bool CargaResultadosObjetoTarvo() override;
  bool CargaResultadosReferenciaTarvo() override;
  ResultadosTarvo* DameResultadosTarvo() const override { return resultadosTarvo_.get(); }
  // True when the building was rated; the record of the calculation says so
  // ("CALIFICACION"), with the class and value of its total CO2 emissions.
  bool CalculaCalificacion(const std::string& nombre) override;
  // The rating over the session's model, the held results and the record.
  CalificacionProyecto Calificacion() override;
  // The kept results are this project's (core/SelloCalculo.h): their record names the
  // open file as it was read or last saved, or, while its edits are unsaved, this
  // session's run. Asked of the record as it is held, never of the files again.
  bool ResultadosPropios() const override;
  // The record held for this project's results; null when there is none.
  const sellocalculo::Registro* RegistroCalculo() const override;
  void BorraSello() override;
  void AnotaRegistro(const std::string& clave, const std::string& valor) override;
  // Made anew from the record of the project's kept results; vigente after a
  // calculation of this session.
  void RenuevaResultado(bool vigente) override;
  // After a calculation that wrote the record: its results are the project's as it stands.
  void MarcaCalculado() override;
  void ExportaResumenProyecto() override { ExportaPcal(s_.nombreProyecto); }
  void PonMotivoCalificacionLote(const std::string& motivo) override { motivoCalificacionLote_ = motivo; }
  // The demand and peak-load runs and the preprocessor's batches are the desktop
  // program's: here each says so and calculates nothing.
  bool CalculaDemanda() override;
  bool CalculaCargasPunta() override;
  Lote ProyectosLote() const override { return {}; }
  void OlvidaProyectosLote() override {}
  void CalculaProyectoLote(const std::string& papel, const std::string& ruta, const std::string& resumen) override;

  // ---- What the open keeps of its own (AperturaProyecto::Pasos).
  // After an edit, "Guardar como" or an open: the result no longer stands.
  void MarcaSinCalcular() override;
  bool EscribeEntradaMotor() override;
  // The kept results loaded; with conCalificacion their rating too.
  void CargaGuardados(bool conCalificacion) override;
  void RenuevaLeido() override { RenuevaResultado(false); }

  // ---- The calculation's value and what the outputs take from it.
  // The result of the project's calculation (app/ResultadoCalculo.h): made when a
  // calculation ends or a project opens, given to every output.
  const ResultadoCalculo& Resultado() const { return s_.registroCalculo.Resultado(); }
  // The rating stands for the project as it is, and its view is here.
  bool CalificacionVigente() const { return vistaResultadosTB_ && Resultado().Vigente() && Resultado().Calificado(); }
  // The building's verdict from the result as it stands: true with cumple set, or false
  // after saying why there is none (no report, no figure is made without it).
  bool VeredictoCalculo(bool& cumple);
  // The building's verdict written into the record (CalculoProyecto::AnotaVeredicto).
  void AnotaVeredicto() { CalculoProyecto::AnotaVeredicto(*this); }
  // What the reports are written from: the model, the project's names and folders, the
  // result with its demand results and rating, the library of conditions.
  DatosInforme ParaInformes() const;
  // The documents folder + project name + sufijo + ".pdf".
  std::string RutaInforme(const std::string& sufijo) const;
  // The stamp beside the kept results: "<name>.sello" in the project's results folder.
  std::string RutaSello() const;
  // The run log of the project: the temporary folder's "<name>.log".
  std::string RutaRegistroMotor() const;
  // Stamps the kept results with the project as it is now, after a run that kept them.
  // False when the record cannot be written (said once per calculation or save).
  bool SellaResultados();
  // The results view given the verdict of the held result, its tree filled.
  void MuestraResultadosTarvo();
  VistaResultadosTB* DameVistaResultadosTB() const { return vistaResultadosTB_.get(); }
  // The last open refused its file before reading it (the refusal has been said).
  bool AperturaRechazada() const;
  // The certification summary (ResumenPcal) with the rating of this session:
  // directorioProyecto + nombreProyecto + ".pcal"; false when it was not written, and
  // DameResumenNoEscrito says why.
  bool ExportaPcal(const std::string& nombre);
  const std::string& DameResumenNoEscrito() const { return resumenNoEscrito_; }

  // ---- What shows the calculation: nothing here; the window's result commands there.
  virtual void HabilitaResultados(bool /*habilitado*/) {}
  virtual void HabilitaInformes(bool /*habilitado*/) {}
  virtual void CursorEspera(bool /*espera*/) {}

 protected:
  // The window's blank page once results are read, and its results tree emptied before.
  virtual void MuestraVentanaBlanca() {}
  virtual void VaciaArbolResultados() {}
  // A read-only list: without a window, "[caption] heading" and one indented line per
  // entry on standard error.
  virtual void MuestraListaInformacion(const std::string& titulo, const std::string& cabecera,
                                       const std::vector<std::string>& lineas);
  // The engine's inputs (EntradaMotor); the main program's keep the groups of its
  // results tree.
  virtual bool EscribeBDL(const std::string& ruta, unsigned char edicion);
  virtual bool EscribeBDL2(const std::string& ruta, unsigned char edicion);


  // The engine runs over the project as it is open now.
  EjecucionMotor Motor();
  void EmpiezaEjecucion();
  void Etapa(const std::string& que) const {
    if (avisaEtapa) avisaEtapa(que);
  }
  // The loads of the kept results over the session's names, edition, record and held
  // results.
  CargaResultados Carga();
  RegistroProyecto::Rutas RutasRegistro() const;
  // The state after a load: the result commands follow it.
  bool EstadoResultados(bool leidos);

  SesionProyecto& s_;
  std::unique_ptr<ResultadosTarvo> resultadosTarvo_;
  std::unique_ptr<AccesoVistaResultadosTarvo> vistaResultadosTarvo_;
  std::unique_ptr<VistaResultadosTB> vistaResultadosTB_;
  // This calculation (or save) has said already that its record could not be written.
  bool registroNoEscritoDicho_ = false;
  // The rating's warnings said since the engine last ran, each after its record's path.
  std::set<std::string> avisosDichos_;
  // Why the last batch calculation gave no results, when its rating step knows it.
  std::string motivoCalificacionLote_;
  // Why the last summary was not written; empty when it was.
  std::string resumenNoEscrito_;

 public:
  // The run log whose absence was last said (CargaResultados).
  std::string registroAvisado_;
  // A batch's open reads what an earlier run left; the batch calculates afresh and says
  // on its own when the run's log is missing, so its open says nothing of it.
  bool abriendoLote_ = false;
};
