#pragma once
// The certification results view: the rating of the building from A to G. It takes the
// demand totals of the demand-limitation results, the yearly energy use by service that
// the systems simulator wrote ("<name>Obj.res", "<name>Ref.res"), the climate-zone values
// of the selected locality and the project's hot-water systems, and turns them into
// indicators, indices and letters of the object building and of its reference building.
// It computes without any window; its form (results/ui) draws what it holds.
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/Vista.h"

class Contenedor;
class Directorios;
class DocumentoPDFTarvo;
class Error;
class LeerBDL;
class ObjetoBase;
class ResultadosTarvo;
class VistaResultadosTB;

// One total indicator: indices, letter, value per m² and the parameters of its indices
// (R and I of C1, R' and I' of C2).
struct IndicadorTotal {
  float c1 = 0.0f;
  float c2 = 0.0f;
  std::string clase;
  float valor = 0.0f;
  float r = 0.0f;
  float i = 0.0f;
  float r2 = 0.0f;
  float i2 = 0.0f;
};

// The certification results form as the view drives it: the result tables, the label
// with the indicator grids, and the modal display.
class FormularioResultadosTB {
 public:
  virtual ~FormularioResultadosTB() = default;
  // Fills the result tables and the text summary from the view.
  virtual void Muestra(VistaResultadosTB& vista) = 0;
  // Draws the rating label and the indicator grids.
  virtual void DibujaEtiquetas(VistaResultadosTB& vista) = 0;
  // Shows the form modally; returns once it is closed.
  virtual void MuestraModal() = 0;
  virtual void TraeAlFrente() = 0;
};

// What the rating reads of the project's systems: the systems catalogue and the
// hot-water-demand catalogue of the project, and the standard energy types.
class CatalogosCertificacion {
 public:
  virtual ~CatalogosCertificacion() = default;
  virtual Contenedor* DameSistemas() = 0;
  virtual Contenedor* DameDemandasACS() = 0;
  // The energy type of that name of the standard catalogue; null when it has none.
  virtual ObjetoBase* DameTipoEnergia(const std::string& nombre) = 0;
  // The automatic systems the last calculation gave the spaces; null when there are none
  // to ask (each names the space it serves as its "Zona").
  virtual Contenedor* DameSistemasAutomaticos() { return nullptr; }
};

namespace certificacion {
// The form of each new view; none registered: the view has no form.
using CreaFormulario = std::function<std::unique_ptr<FormularioResultadosTB>(VistaResultadosTB&)>;
void PonCreaFormulario(CreaFormulario crea);
// The catalogues the rating reads (not owned); none registered: no hot-water systems.
void PonCatalogos(CatalogosCertificacion* catalogos);
CatalogosCertificacion* DameCatalogos();
// Lets pending interface events run; does nothing until the desktop installs one.
void PonProcesaMensajes(std::function<void()> procesa);
}  // namespace certificacion


class VistaResultadosTB : public Vista {
 public:
  // Kind codes of the systems that serve hot water.
  static constexpr int kSisAcs = 85;
  static constexpr int kSisMixto = 86;
  static constexpr float kNoAplica = -10.0f;
  // The letter of an indicator that has none (not applicable, or no rating made).
  static constexpr const char* kSinLetra = "-";

  VistaResultadosTB();
  ~VistaResultadosTB() override;
  VistaResultadosTB(const VistaResultadosTB&) = delete;
  VistaResultadosTB& operator=(const VistaResultadosTB&) = delete;

  bool Aceptar() override { return true; }
  void Configura() override {}
  // CargaDatos, pending events, the form shown modally and then brought to the front.
  void Mostrar() override;
  // Reference values recomputed, tables filled and the label drawn; the form not shown.
  void CargaDatos() override;
  // The reference values recomputed, which the tables, the summaries and the reports give;
  // the first step of CargaDatos, with no form filled.
  void Completa();
  void Refresca();

  // Not owned.
  virtual void PonResultadosDemanda(ResultadosTarvo* resultados);
  // nombre: the name prefix of the simulator result files. False when the building
  // cannot be rated (nothing to read, no useful area, a zone or type outside the tables).
  // A house whose locality lacks the rating scale's values gets its figures and no
  // letter: true, with Calificado() false and the reason in MotivoSinCalificacion().
  virtual bool CalculaResidencial(const std::string& nombre);
  virtual bool CalculaTerciario(const std::string& nombre);

  // The figures are there but the letters are not; the reason, a sentence for the user.
  bool Calificado() const { return motivoSinCalificacion.empty(); }
  const std::string& MotivoSinCalificacion() const { return motivoSinCalificacion; }
  // Why the last rating read no results of the systems simulator (which report, and
  // what it lacks); empty when it read them or failed before reading.
  const std::string& MotivoSinResultados() const { return motivoSinResultados_; }
  // The project changed since these figures (edited, saved under another name or
  // reopened): the form says "SIN CALCULAR" over them.
  bool sinCalcular = false;
  // Every letter "-" and every index not applicable, for that reason (added to an
  // earlier one).
  void QuitaCalificacion(const std::string& motivo);
  // The reference building's hot water needs the locality's minimum solar share, which
  // the catalogue has no source for: its figures (and every total made from them) are
  // not available, the rating is not made, and this says why; empty otherwise.
  std::string MotivoSinACSReferencia() const;

  // Rounds to n decimals; a fraction above 0.444444445 goes up.
  static float Redondea(float x, int n);
  // A figure of what the systems did in the year (unmet energy, outdoor air, what served
  // a service, a share) to the nearest tenth: the one rounding the results form's note,
  // the certificate and the headless print give it. A value that is no number stays so.
  static double UnaDecima(double v);

  // ---- Simulator result files.
  bool LeeResultados(const std::string& nombre, bool referencia);
  // Stores the values of one INFORME object; true when its name is one of the three used.
  bool LeeBloquesGlobales(const LeerBDL& bloque, const std::string& nombreObjeto, bool referencia);

  // ---- Climate zone and reference values.
  void LeeDatosZona();
  void DameValoresReferenciaTipo(const std::string& zonaTexto);
  void DameCoeficientes(float severidadInvierno, float severidadVerano);
  // The zone combination and type have reference tables.
  bool ZonaTabulada() const;

  // ---- Residential rating.
  void CalculaIndicadoresResidencial();
  void CalculaDemandaACS();
  void CalculaDemandas();
  void CalculaLimitesClase();
  static std::string DameClaseResidencial(float c1, float c2);

  // ---- Tertiary rating.
  void CalculaIndicadoresTerciario();
  void CalculaACS();
  static std::string DameClaseTerciario(float razon);

  // ---- Drawing, done by the form.
  // The result tables (by the form), then the text summary "resumenresultados.txt".
  virtual void Muestra();
  virtual void DibujaEtiquetas();

  // Where the label's arrow of a total points: the x of its class bar's end, the arrow's
  // height y and the class colour (red, green, blue). v is C1 (residential) or the ratio
  // (tertiary), c2 the C2 used in class F. False for a letter outside "A" to "G".
  bool PosicionFlecha(const std::string& letra, float v, float c2, float& x, float& y, int color[3]) const;

  // The section "Resultados" of a report: the title and the label, the picture etiqueta
  // (as the report's caller drew it; "" none), or why there is no rating.
  void EscribePDFGrafico(DocumentoPDFTarvo& documento, const std::string& etiqueta) const;
  // The certificate's lines of the energy the systems left unmet and of the substitute
  // system it is charged to, per service, with the warnings.
  void EscribePDFNoCubierta(DocumentoPDFTarvo& documento, bool terciario) const;

  // The electricity factors of the building's site (primary energy, CO2) from the
  // standard energy types; false when the catalogue has no "Electricidad".
  bool DameFactoresElectricidad(float& primaria, float& co2) const;

  // ---- Outputs (VistaResultadosTBSalidas.cpp).
  // The rating tables of the certification report as one flat list: per row its title,
  // then letter, value per m² and value a year of the object building and, unless the
  // building is "Terciario", of the reference building.
  void EscribePDFTablas(std::vector<std::string>& lista);
  // The text summary (Windows-1252, CR LF). True when it was written whole. The file is
  // replaced only by a whole summary; a summary that fails once the file could be
  // created leaves the heading and "Error" there instead.
  bool EscribeResumen(const std::string& fichero);
  // What a batch run leaves when its calculation failed: the heading and "Error".
  static bool EscribeResumenError(const std::string& fichero);
  static const char* const kCabeceraResumen;
  // The eighteen coefficient and class-limit lines of the project export, LF only.
  void EscribeCoeficientes(std::ostream& salida);
  void EscribeCoeficientes(std::FILE* fichero);
  float DameEnergiaPrimariaRefTotal();
  float DameEnergiaFinalRefTotal();
  float DameEmisionesRefTotal();
  // The first comma replaced by a point.
  static std::string ComaAPunto(std::string texto);
  // "%g" with a point, whatever the process locale.
  static std::string NumeroATexto(float valor);

  // ---- Energy the systems left unmet, charged to the substitute system.
  // Heating, cooling and DHW of the object (0 to 2) and of the reference building (3 to
  // 5): the demand asked of the systems and what they left unmet, kWh a year; what the
  // substitute system draws for it, per m² (part of energiaFinal, energiaPrimaria and
  // emisiones).
  std::array<float, 6> demandaSistemas{}, noCubierta{};
  // Of the demand, what the systems' outdoor air asks, kWh a year.
  std::array<float, 6> aireExterior{};
  // The outdoor air the object's systems bring, and the one its conditioned spaces' own
  // air changes ask (the air changes per hour the project requires times their volume),
  // m³/h.
  double caudalAireExterior = 0.0, ventilacionEspacios = 0.0;
  std::array<float, 6> finalSustitucion{}, primariaSustitucion{}, emisionesSustitucion{};
  // One sentence for each service of a building whose unmet share passes 5 % of its
  // demand, one for a tertiary building whose systems bring less outdoor air than its
  // spaces' own ventilation, with both flows, and one for
  // each service the program's automatic systems served (the program tells them once for
  // the same results, however often it rates them).
  std::vector<std::string> AvisosNoCubierta() const;
  static constexpr float kUmbralAvisoNoCubierta = 0.05f;

  // ---- What served each service of the object building.
  // A system of the simulator's report: one of the project's, or an automatic one the
  // program gave the spaces no project system heats or cools (a house's).
  struct SistemaInforme {
    std::string nombre, tipo;  // tipo: the project system's type label
    bool automatico = false;
    std::string espacio;  // an automatic system's space, when the calculation's catalogue names it
    std::array<float, 3> entregada{}, final{};  // kWh a year, heating, cooling, DHW
    std::array<float, 3> recuperada{};          // of its demand, its heat recovery's
    std::array<std::string, 3> vectores;         // the carriers drawn on, joined by commas
  };
  std::vector<SistemaInforme> sistemasObjeto;
  // Reads a "Sistema <name>" object of the object building's report; false for another.
  bool LeeSistemaInforme(const LeerBDL& bloque, const std::string& nombreObjeto);
  enum class Origen { Proyecto, Recuperacion, Automatico, Sustitutivo };
  // What served a service: a project system, a project system's heat recovery (no
  // carrier, no efficiency), the automatic systems of one carrier together, or the
  // substitute system for the unmet energy. Delivered and final energy
  // kWh a year, efficiency their ratio (NaN without final energy), share of the service's
  // demand in %; together they make the whole demand.
  struct Atencion {
    size_t servicio = 0;  // 0 heating, 1 cooling, 2 DHW
    std::string sistema;  // its name, or the automatic systems' names; empty for the substitute
    Origen origen = Origen::Proyecto;
    std::string clase, vector;
    float rendimiento = 0, kWh = 0, final = 0, parte = 0;
    size_t cuantos = 1;                // how many systems the row stands for
    std::vector<std::string> nombres;  // the automatic systems' names, all of them (their spaces' when known)
    bool deEspacios = false;           // nombres are the spaces the automatic systems serve
  };
  std::vector<Atencion> Atenciones() const;
  // "name (kind), carrier, rendimiento 0.75: 4446.6 kWh, el 100.0 % de la demanda".
  static std::string DescribeAtencion(const Atencion& a);
  // One line per service with demand: "Calefacción: " and what served it.
  std::vector<std::string> TextosAtencion() const;
  // One sentence for each service the program's automatic systems served.
  std::vector<std::string> AvisosAutomaticos() const;
  // The certificate's table of what served each service, with its note.
  void EscribePDFAtencion(DocumentoPDFTarvo& documento) const;

  FormularioResultadosTB* DameFormulario() const { return formulario.get(); }
  ResultadosTarvo* DameResultadosDemanda() const { return resultadosDemanda; }

  // ---- Fields.
  std::unique_ptr<FormularioResultadosTB> formulario;
  Error* mensajes = nullptr;
  Directorios* directorios = nullptr;
  ResultadosTarvo* resultadosDemanda = nullptr;
  std::string nombreResultados;
  bool peninsular = true;
  int zonaClimatica = 0;
  // The climate year's annual mean dry-bulb (the locality's mean temperature), from the
  // systems simulator's report; the catalogue's column is a placeholder and never used.
  float temperaturaMedia = 0.0f;
  // The mean mains water temperature of the climate year (NaN until a report gave it).
  float temperaturaRed = NAN;
  float contribucionSolarMinima = 0.0f;
  std::string tipoEdificio;
  float superficie = 0.0f;
  float superficieUtil = 0.0f;
  // Object heating, object cooling, reference heating, reference cooling, object DHW,
  // reference DHW.
  std::array<float, 6> demanda{};
  // Rows: C1 object, C1 reference, C2 object, C2 reference. Columns: R and I of
  // heating, of cooling, of DHW.
  float parametrosDemanda[4][6] = {};
  std::array<float, 4> demandaTabulada{};  // demCalUni, demRefUni, demCalBlo, demRefBlo
  std::array<float, 4> c1Demanda{};
  std::array<float, 4> c2Demanda{};
  std::array<std::string, 4> claseDemanda;
  // Object heating, cooling, DHW; reference heating, cooling, DHW; object total;
  // reference total.
  std::array<float, 8> energiaFinal{};
  std::array<float, 8> energiaPrimaria{};
  float parametrosPrimaria[2][6] = {};  // C1 rows of object and reference; I columns only
  // Object heating, cooling, DHW; reference heating, cooling, DHW.
  std::array<float, 6> c1Primaria{};
  std::array<std::string, 6> clasePrimaria;
  std::array<float, 3> mediaPrimariaReferencia{};  // I' of the reference's primary energy
  std::array<float, 2> iluminacionEmisiones{};
  float razonIluminacionEmisiones = 0.0f;
  std::string claseIluminacionEmisiones;
  std::array<float, 8> emisiones{};
  // The same before the rating rounds them: what the values a year are made from (NaN
  // until the rating ran).
  std::array<float, 8> emisionesExactas{NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN};
  float iluminacionEmisionesExacta = NAN;
  float parametrosEmisiones[4][6] = {};
  // The C2 parameters of primary energy.
  struct ParametrosPrimariaC2 {
    float rCal = 0.0f;  // R' heating, object
    float rAcs = 0.0f;  // R' DHW, object
    float iCal = 0.0f;  // I' heating, cooling and DHW of the object
    float iRef = 0.0f;
    float iAcs = 0.0f;
    float rCalReferencia = 0.0f;
    float rAcsReferencia = 0.0f;
  } parametrosPrimariaC2;
  std::array<float, 6> c1Emisiones{};
  std::array<float, 6> c2Emisiones{};
  std::array<std::string, 6> claseEmisiones;
  std::array<float, 2> iluminacionPrimaria{};
  float razonIluminacionPrimaria = 0.0f;
  std::string claseIluminacionPrimaria;
  IndicadorTotal totalEmisionesObjeto;
  IndicadorTotal totalEmisionesReferencia;
  IndicadorTotal totalPrimariaObjeto;
  IndicadorTotal totalPrimariaReferencia;
  // A/B, B/C, C/D, D/E, E/F, F/G: kgCO2/m² a year (residential) or ratios (tertiary).
  std::array<float, 6> limiteClase{};
  std::string zona;
  float sevInv = 0.0f;
  float sevVer = 0.0f;
  float mediaEmisionesUni = 0.0f;
  float limFGUni = 0.0f;
  float mediaEmisionesBlo = 0.0f;
  float limFGBlo = 0.0f;
  float limiteEF = 0.0f;
  float limiteFG = 0.0f;
  std::string motivoSinCalificacion;

 private:
  std::string motivoSinResultados_;
  // A value through the "0.0" pattern and read back.
  static float redondeaTexto(float valor);
  // Calls f(system, its demand) for every demand served by a hot-water system.
  void recorreDemandasACS(const std::function<void(ObjetoBase&)>& porSistema,
                          const std::function<void(ObjetoBase&, ObjetoBase&)>& porDemanda) const;
  bool compruebaSuperficie();
};
