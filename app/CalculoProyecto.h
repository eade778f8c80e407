#pragma once
// The calculation of the open project as one piece with no widget: the lock and the work
// files cleared, the installation and systems checks, the engine's inputs, the engine,
// the generator and the engine again, the results, the systems and their simulator, the
// rating and the record; in the other editions the demand and peak-load runs and the
// preprocessor's two batches. Each step is a function named for it, and a step that fails
// has said why. The calculate button of every edition, the batch runs and CalculaProyecto
// run it, then show or print what it gave; none of them calculates on its own, and the
// chain shows nothing.
#include <optional>
#include <string>

#include "app/CerrojoCalculo.h"

class CalificacionProyecto;
class ControladorSistemas;
class Directorios;
class Edificio;
class ResultadosTarvo;
namespace sellocalculo {
struct Registro;
}

class CalculoProyecto {
 public:
  // The project open now, as the chain works on it.
  struct Abierto {
    Directorios* directorios = nullptr;
    Edificio* edificio = nullptr;
    // Its file, its name, and the names its object and reference results are kept under.
    std::string ruta, nombre, objeto, referencia;
    unsigned char edicion = 0, idioma = 0;
  };
  // What the chain asks of the program that runs it: the open, the checks and the
  // preparation of a calculation, the engine runs, the results loads and the rating (each
  // a piece of its own: EjecucionMotor, CargaResultados, CalificacionProyecto, over the
  // program's model, folders and names, the program setting its commands from what they
  // gave), the record of the kept results and the value made from it, and the
  // additional editions' own runs. Nothing here is a window: the main program's object
  // is one such program, a run without a window another.
  class Programa {
   public:
    virtual ~Programa() = default;
    virtual Abierto ProyectoAbierto() const = 0;
    virtual void CargaProyecto(const std::string& ruta) = 0;

    // Before a calculation: the project's derived data brought up to date and what it is
    // calculated with said, the temporary folder there, the library's marks made anew.
    virtual void PreparaCalculo() = 0;
    virtual void RenuevaTemporal() = 0;
    virtual void LimpiaYMarcaReferencias() = 0;
    virtual bool CompruebaInstalacionCalculo() = 0;
    virtual bool CompruebaFicheroSistemas(const std::string& fichero, std::string* causa) = 0;
    // The folder the systems simulator and the summary export write beside the project.
    virtual void PonDirectorioProyecto(const std::string& directorio) = 0;

    virtual bool CalculaEdificioObjeto() = 0;
    virtual bool CalculaSoloEdificioObjeto() = 0;
    virtual bool CalculaEdificioReferencia() = 0;
    virtual bool CargaResultadosTarvo() = 0;
    virtual bool CargaResultadosObjetoTarvo() = 0;
    virtual bool CargaResultadosReferenciaTarvo() = 0;
    virtual ResultadosTarvo* DameResultadosTarvo() const = 0;
    virtual bool CalculaCalificacion(const std::string& nombre) = 0;
    virtual CalificacionProyecto Calificacion() = 0;

    virtual bool ResultadosPropios() const = 0;
    virtual const sellocalculo::Registro* RegistroCalculo() const = 0;
    virtual void BorraSello() = 0;
    virtual void AnotaRegistro(const std::string& clave, const std::string& valor) = 0;
    virtual void RenuevaResultado(bool vigente) = 0;
    virtual void MarcaCalculado() = 0;
    virtual void ExportaResumenProyecto() = 0;
    // Why the last batch calculation gave no results, when its rating knows it.
    virtual void PonMotivoCalificacionLote(const std::string& motivo) = 0;

    // The demand and peak-load edition's two runs.
    virtual bool CalculaDemanda() = 0;
    virtual bool CalculaCargasPunta() = 0;
    // The preprocessor edition's: its two projects and their comparison files, what the
    // last calculation gave of them forgotten, and one of them calculated as a batch run.
    struct Lote {
      std::string base, capacidades, comparacionBase, comparacionCapacidades;
    };
    virtual Lote ProyectosLote() const = 0;
    virtual void OlvidaProyectosLote() = 0;
    virtual void CalculaProyectoLote(const std::string& papel, const std::string& ruta, const std::string& resumen) = 0;
  };

  // How far a calculation got.
  enum class Fin {
    Rechazado,     // refused before anything was calculated (another calculation, a check)
    Fallido,       // a step after the checks failed
    SinResultados, // the engine ran but its results do not verify (demand limitation)
    Calculado,     // the demands and their verdict stand; the building was not rated
    Calificado,    // every step, the rating included (certification)
  };
  // Where a certification starts from: the button's keeps the engine's results while
  // their record says they are the project's as it is; a batch's starts from none and
  // needs no installation check (its open checked the systems file it was given).
  enum class Arranque { Reutiliza, DeNuevo };

  explicit CalculoProyecto(Programa& programa);
  ~CalculoProyecto();
  CalculoProyecto(const CalculoProyecto&) = delete;
  CalculoProyecto& operator=(const CalculoProyecto&) = delete;

  // The open: true when the project was read whole, with its systems and kept results.
  bool Abre(const std::string& ruta);
  // The first steps every edition's calculation shares: the lock taken (false, after
  // saying why, when another program is calculating) and the work files of an earlier
  // run cleared.
  bool Empieza(Arranque arranque);
  // The results of the editions that always calculate afresh go before they calculate.
  void BorraResultados();

  // The certification chain from the checks to the record (after Empieza).
  Fin Certificacion(Arranque arranque);
  // The demand-limitation chain (and the additional capacities'): the object and reference
  // runs, their results and the verdict (after Empieza).
  Fin Cumplimiento();

  // The demand and peak-load edition's runs (after Empieza): its results go first.
  Fin DemandaYCargas();
  // The preprocessor edition's: the base project and the project with additional
  // capacities chosen, each calculated as a batch run of its own.
  void Preprocesador(bool base, bool capacidades);

  // The certification chain's calculation: the systems checked, the engine rerun only
  // where the kept results are missing or stale, the systems simulator run on the object
  // building (and on the reference of a tertiary one). True when the object's
  // simulation succeeded.
  bool CalculaSiNecesario(const std::string& nombre);

  // The lock goes once the results are loaded: a results form left open holds nothing.
  void SueltaCerrojo();

  // The building's verdict written into the program's record once the run's results are
  // loaded: the demands' test and the run log's minimum requirements. A log that declared
  // none leaves the record without a verdict.
  static void AnotaVeredicto(Programa& p);

 private:
  // The steps of the certification chain.
  bool CompruebaSistemas(const std::string& nombre);
  void ExaminaGuardados(const std::string& nombre);
  bool CalculaDemandasObjeto(const std::string& nombre);
  bool SimulaSistemasObjeto(const std::string& nombre);
  bool CalculaReferenciaTerciario(const std::string& nombre);
  bool Termina(bool objeto);
  bool Califica();
  void Registra(bool calificado);
  Fin CalculaCumplimiento();

  Programa& p_;
  std::optional<CerrojoCalculo> cerrojo_;
  ControladorSistemas* sistemas_ = nullptr;
  Edificio* edificio_ = nullptr;
  bool residencial_ = true;
  // What the kept results are worth to this calculation: the zone files of each building
  // are there, and the results are stale (not this project's as it is, or edited since).
  bool zonasObjeto_ = false, zonasReferencia_ = false, caducado_ = true;
};
