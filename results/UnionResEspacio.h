#pragma once
// The results of a space group ("agrupación") of the demand and peak-load edition, and of
// the building's own group of all its spaces. A group has no results of its own: it
// combines its member spaces' monthly demands, breakdowns and peak loads. Its persistent
// part is its name, its union type and its member names (the SPC-UNION block); the
// members' results are resolved by name against the results tree after each calculation.
//
// Peak tables are 10 rows × (sensible, latent, total), rows as ResEspacio::TablaPunta.
// Day-block indexes count the blocks of one zone in the peak-load files: heating design
// day d of month m is 7·m + d, cooling 84 + 7·m + d. Months in the `mesPunta…` fields
// count from 0 (-1: none found), in the `mes…` reals from 1.
#include <array>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/ObjetoBase.h"
#include "results/SerieResultados.h"
#include "results/TablaPunta.h"

class DocumentoPDF;
class LeerBDL;
class ResEspacio;

class UnionResEspacio : public ObjetoBase {
 public:
  using TablaPunta = tablapunta::Tabla;
  using TablaDias = std::array<int, 12>;
  // 48 hourly series of 24 values: 16 concepts × sensible, latent, total.
  using ListaSeries = std::array<std::array<double, 24>, 48>;

  explicit UnionResEspacio(std::string nombre = std::string());
  ~UnionResEspacio() override;

  // The union types.
  static constexpr int kSumaDeMaximos = 0;  // "Suma de los máximos"
  static constexpr int kMaximoDeSuma = 1;   // "Máximo de la suma"

  // ---- Members and persistence.
  // Resolves `nombresEspacios` into `espacios` against the root of the results (a
  // container of floor results whose children are space results). A name no floor holds
  // leaves the group; a name several floors hold is taken once per floor.
  void AnadeEspacio(ObjetoBase* raiz);
  // Appends one member's results directly (the building's group of all spaces).
  void AnadeMiembro(ResEspacio* espacio) { espacios.push_back(espacio); }
  // `superficie` and `numComponentes`: the sums over the members.
  void SumaSuperficies();
  // The SPC-UNION block. A group without member names has no valid block: nothing is
  // written and the result is false.
  bool EscribeBDL(std::ostream& salida) const;
  // UNION-TYPE and MEMBER-SPACES of the block (the whole list, whatever its length); an
  // absent key leaves its field unchanged.
  void LeeBDL(const LeerBDL& bloque);
  // Opens the group window on this group in edit mode (installed by the results windows).
  void Edita();

  // ---- Peak loads of a "Máximo de la suma" group, from the members' peak-load files:
  // the peaks of the summed hourly loads. CalculaPuntas at variable temperature (each
  // member's value × its area × 0.001), LeeResultadosHorarios at constant temperature
  // (value × 0.001). A member whose file is missing or short contributes nothing, told
  // once per calculation.
  void CalculaPuntas();
  void LeeResultadosHorarios();

  // ---- The peak-load pages of the space results window (cooling month, heating month,
  // 0..11): variable temperature, constant temperature. A month outside 0..11 draws
  // nothing for that side.
  void RellenaGraficoEspacio(int mesSelRef, int mesSelCal);
  void RellenaGraficoMaximos(int mesSelRef, int mesSelCal);
  // The building's group: the hourly peak-load page of the building results window (45
  // series a chart, no interior-wall series). "Suma de los máximos" sums every space's
  // own peak days and its tables weighted by its area; "Máximo de la suma" reads the
  // building's room-criterion days.
  void RellenaGraficoEdificio(int mesSelRef, int mesSelCal);

  // ---- The space results window (UnionResEspacioMuestra.cpp).
  // Makes the group the window's current group (its month groups then run the group's
  // peak-load fills), fills the window and shows it.
  void MuestraFormulario();
  // Fills the whole window: caption, concepts, components, monthly charts and both
  // peak-load pages at the months "Mostrar Máximo" selects.
  void Muestra() override;
  // Area-weighted means of the members' concept values (kWh/m²); the names are the
  // first member's.
  void RellenaConceptos();
  // Every member's components in member order, their own values.
  void RellenaComponentes();
  // The monthly bars: area-weighted means, or the summed kWh under "Kwh".
  void RellenaGraficosMensuales();
  // Widens column 0 of "sgConceptos" (cual 0) or "sgComponentes" (1) to hold texto,
  // moving the grid left so its right edge stays.
  void AjustaColumnaNombres(const std::string& rejilla, const std::string& texto, int cual);
  // Left positions of the two grids, remembered from the window when a group is made.
  static int izquierdaConceptos, izquierdaComponentes;

  // ---- Report chapters (UnionResEspacioPDF.cpp).
  // The group's chapter of the demand report: the monthly charts and table, and the
  // breakdowns by concept and component when the report options ask for them.
  void EscribePDFMensual(DocumentoPDF& documento);
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override { EscribePDFMensual(documento); }
  // The hourly load table of one peak day (48 series), on a landscape page of its own.
  static void EscribePDFDesglose(DocumentoPDF& documento, const ListaSeries& lista, const std::string& titulo);
  // The group's chapter of the peak-load report: its area, then the peak tables and the
  // hourly pages of the four runs (heating and cooling at variable and constant
  // temperature) as the report options ask; the window's month, criterion and concept
  // selections are given back afterwards, the criteria on their first item.
  void EscribePDFCargas(DocumentoPDF& documento);

  // ---- The building's group in the building results window.
  // Hands the group to the building results window, captioned "Resultados del Edificio".
  void PonTituloEdificio();
  void PreparaFormularioEdificio() { PonTituloEdificio(); }

  // ---- Fields.
  float horaRef = 0, horaCal = 0, mesRef = 0, mesCal = 0;          // TV, room criterion
  float horaRefC = 0, horaCalC = 0, mesRefC = 0, mesCalC = 0;      // TC
  float horaRefB = 0, horaCalB = 0, mesRefB = 0, mesCalB = 0;      // TV, coil criterion
  int diaCal = -1, diaRef = -1, diaCalB = -1, diaRefB = -1;        // day 0..6 in its month
  float superficie = 0;                                            // m²
  TablaPunta maxCal{}, maxRef{}, maxCalC{}, maxRefC{};
  TablaPunta maxCalB{}, maxRefB{}, maxCalCB{}, maxRefCB{};
  SerieResultados serieCal, serieRef;  // the group's monthly bars
  float diasPorZona = 168;
  TablaDias diasRef, diasCal, diasRefC, diasCalC, diasRefB, diasCalB, diasRefCB, diasCalCB;
  int diaPuntaRef = -1, diaPuntaCal = -1, diaPuntaRefC = -1, diaPuntaCalC = -1;
  int diaPuntaRefB = -1, diaPuntaCalB = -1, diaPuntaRefCB = -1, diaPuntaCalCB = -1;
  int mesPuntaRef = -1, mesPuntaCal = -1, mesPuntaRefC = -1, mesPuntaCalC = -1;
  int mesPuntaRefB = -1, mesPuntaCalB = -1, mesPuntaRefCB = -1, mesPuntaCalCB = -1;
  std::istream* ficheroTV = nullptr;  // the last peak-load files read
  std::istream* ficheroTC = nullptr;
  std::vector<ResEspacio*> espacios;         // not owned
  std::vector<std::string> nombresEspacios;  // the persistent member list
  int tipoUnion = kSumaDeMaximos;
  int numComponentes = 0;
  float numSeriesTemperatura = 4.0f;
  // The hourly series the last fills of the peak-load pages drew (heating, cooling).
  ListaSeries seriesCalTV{}, seriesRefTV{}, seriesCalTC{}, seriesRefTC{};

 private:
  // The area-weighted mean of the members' values of a concept (0..8), column k of the
  // breakdown (heating gains, losses, net, cooling gains, losses, net); 0 without area.
  double MediaConcepto(int concepto, int k) const;
  // Every member's components in member order: the name and the six breakdown values.
  struct FilaComponente {
    std::string nombre;
    std::array<float, 6> valores;
  };
  std::vector<FilaComponente> FilasComponentes() const;
  // One peak-load page of the space results window: variable or constant temperature.
  void RellenaGrafico(bool tc, int mesSelRef, int mesSelCal);
  void Avisa(bool tc, const std::string& texto);
  bool avisadoTV_ = false, avisadoTC_ = false;
};

// Opens the group window on a group in edit mode; results/ui installs it.
namespace agrupaciones {
using EditorAgrupacion = std::function<void(UnionResEspacio*)>;
void PonEditor(EditorAgrupacion editor);
}  // namespace agrupaciones
