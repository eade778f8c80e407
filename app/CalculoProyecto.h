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

class ControladorSistemas;
class ProgramaPrincipal;

class CalculoProyecto {
 public:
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

  explicit CalculoProyecto(ProgramaPrincipal& programa);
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

  ProgramaPrincipal& p_;
  std::optional<CerrojoCalculo> cerrojo_;
  ControladorSistemas* sistemas_ = nullptr;
  bool residencial_ = true;
  // What the kept results are worth to this calculation: the zone files of each building
  // are there, and the results are stale (not this project's as it is, or edited since).
  bool zonasObjeto_ = false, zonasReferencia_ = false, caducado_ = true;
};
