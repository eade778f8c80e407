#pragma once
// The rating of the building from the simulator's reports of the object building (and, for
// a tertiary one, of its reference), over the model, the demand results loaded and whether
// the record says the kept results are the project's. The rating view computes it without
// a form; a form, when one is registered, only draws what the view holds.
#include <memory>
#include <set>
#include <string>

class Edificio;
class FabricaResultados;
class ResultadosTarvo;
class VistaResultadosTB;

class CalificacionProyecto {
 public:
  struct Proyecto {
    FabricaResultados* fabrica = nullptr;
    Edificio* edificio = nullptr;
    // The demand results the rating takes its demands from (not owned).
    ResultadosTarvo* demandas = nullptr;
    bool propios = false;
    // The record's path: the rating's warnings are said once for each record.
    std::string sello;
  };
  // What the program holds of the rating: the view made anew by each rating, and the
  // warnings said since the engine last ran.
  struct Tenidos {
    std::unique_ptr<VistaResultadosTB>& vista;
    std::set<std::string>& avisosDichos;
  };

  CalificacionProyecto(Proyecto proyecto, Tenidos tenidos) : p_(std::move(proyecto)), t_(tenidos) {}

  // The building rated from the reports "<nombre>Obj.res" (and "<nombre>Ref.res"): true when
  // it was (with letters or, for a house whose locality lacks the scale, without); what its
  // systems left unmet is said.
  bool Califica(const std::string& nombre);
  // The reference values the tables, the summaries, the value and the reports give, made
  // from what was rated.
  void Completa();
  // The record's "CALIFICACION" of the rating: the class and value of its total CO2
  // emissions ("SIN LETRA" and the value without letters), or "NINGUNO" unrated.
  std::string Anotacion(bool calificado) const;
  // Why the rating read no simulator report; empty when it read them or did not try.
  std::string MotivoSinResultados() const;

 private:
  void Avisa();

  Proyecto p_;
  Tenidos t_;
};
