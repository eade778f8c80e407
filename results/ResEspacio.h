#pragma once
// The results of one space of the demand and peak-load edition: the breakdown of its
// annual demand by concept and by component and its monthly demands (read from the
// engine's demand results file), and, after the peak-load runs, its floor area, the
// peak-load files of its run and the peak days, hours and tables found in them. A child
// of its floor's result in the results tree; it has no children of its own.
//
// Signs as the engine writes them: heating demands and loads negative, cooling positive;
// demands in kWh/m², loads in W.
#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "results/TablaPunta.h"
#include "core/Contenedor.h"
#include "results/SerieResultados.h"

class FormularioResEspacio;
class LectorTexto;
class VentanaResultados;

class ResEspacio : public Contenedor {
 public:
  static constexpr int kTipo = 2;
  static constexpr int kConceptos = 9;  // the ninth is the "TOTAL" line
  static constexpr int kFilasDia = 19;
  static constexpr int kValoresDia = kFilasDia * 24;  // one day block: 19 rows of 24 hours
  static constexpr std::int64_t kBytesDia = kValoresDia * 4;  // 1824
  static constexpr int kDiasZona = 168;  // 12 months × 7 days, heating then cooling

  // Rows of a day block, in file order.
  enum Fila {
    Q_T, Q_L, ME, CU, SU, CV, RV, Ocu_S, Ocu_L, Ilu, Equ_S, Equ_L, Inf_S, Inf_L, Ven_S, Ven_L, T, PT, MI
  };
  // One day block: value of row r at hour h is [24 * r + h].
  using RegistroDia = std::array<float, kValoresDia>;
  // A peak table (results/TablaPunta.h).
  using TablaPunta = tablapunta::Tabla;

  // The colours of the eight concepts' bars, shared with the space groups.
  static constexpr std::uint32_t kColoresConceptos[8] = {0x0000FF, 0xFF0000, 0x008000, 0xFF00FF,
                                                         0x00FFFF, 0xFFFF00, 0x800080, 0x800000};

  // Registers the class with the results factory (kind 2); called once at start-up.
  static void Registra();

  // ---- Report chapters (ResEspacioPDF.cpp).
  // One load list of the window: 48 series of 24 hourly values (W), 0..15 sensible,
  // 16..31 latent, 32..47 total.
  using ListaSeries = std::array<std::array<double, 24>, 48>;
  // The hour-by-hour loads of one peak day, in kW, on a landscape page of its own; the
  // document is left in portrait with a line height of 0.6 cm.
  static void EscribePDFDesglose(DocumentoPDF& documento, const ListaSeries& lista, const std::string& titulo);
  // The monthly chapter's heading, charts and table, shared with the space groups.
  static void EscribePDFTablaMensual(DocumentoPDF& documento, const std::array<double, 12>& cal,
                                     const std::array<double, 12>& ref, double superficie,
                                     const std::string& graficoCal, const std::string& graficoRef);
  // The monthly table alone, shared with the building: the demands per square metre, then
  // the energies in kWh (whole from 100 kWh on, so that they fit their cells), or in MWh
  // for both rows when a month of either passes 9999 kWh.
  static void EscribePDFFilasMensuales(DocumentoPDF& documento, const std::array<double, 12>& cal,
                                       const std::array<double, 12>& ref, double superficie);
  // Saves the window's two monthly charts ("EMCal.jpg", "EMRef.jpg" in the temporary
  // folder) drawn in kWh/m² whatever unit the user chose, runs enKwh while they show
  // that unit, and gives the window back in the user's unit. A chart that could not be
  // saved gives an empty path. `resultados` is what the window shows.
  struct GraficosMensuales {
    std::string cal, ref;
  };
  static GraficosMensuales GuardaGraficosMensuales(ObjetoBase& resultados,
                                                   const std::function<void()>& enKwh = nullptr);
  // One breakdown page: its heading, the two-level table heading (first column
  // `primera`) and one row of seven cells for each entry of `filas`.
  static void EscribePDFPaginaDesglose(DocumentoPDF& documento, const char* encabezado, const char* primera,
                                       const std::vector<ListaCadenas>& filas);
  // The two monthly series of the window, emptied, titled and coloured, out of the legend
  // until they are filled.
  static void PreparaSeriesMensuales(SerieResultados& cal, SerieResultados& ref);
  // The space's chapter of the demand report: the monthly charts and table, and the
  // breakdowns by concept and by component when the report options ask for them.
  void ImprimeDescripcionPDF(DocumentoPDF& documento) override { EscribePDFMensual(documento); }
  void EscribePDFMensual(DocumentoPDF& documento);
  // The space's chapter of the peak-load report: the area, the peak tables and the
  // hourly charts and tables the twelve report options ask for, drawn with the space
  // results window, which is given back as the user left it (ResEspacioPDFCargas.cpp).
  void EscribePDFCargas(DocumentoPDF& documento);

  explicit ResEspacio(const std::string& nombre);
  ~ResEspacio() override;

  // ---- Reading the demand results file.
  // The space's breakdown block, right after the line that names the space; the caller
  // reads the one line that follows it.
  void LeeDesglose(LectorTexto& fichero);
  // n empty component names and six arrays of n zeros; nothing for n <= 0.
  void CreaComponentes(int n);
  // One line of twelve monthly demands; each widens "EspMInv" / "EspMVer".
  void LeeMensualCalefaccion(LectorTexto& fichero);
  void LeeMensualRefrigeracion(LectorTexto& fichero);

  // ---- Peak-day search on the attached files (ficheroCargasTV, ficheroCargasTC).
  // False when the file is missing or holds fewer than the zone's 168 blocks: the
  // search then stops and the day and month indices stay -1.
  bool BuscaPuntasTV();
  bool BuscaPuntasTC();

  // ---- One extreme day of the peak-load files. mes 0..11 or 12 for the year;
  // criterio is the window's "Criterio del Máximo" item (0 room, else coil). nullptr when
  // the day is not known (no file, no peak found, a short file, mes out of range).
  std::unique_ptr<RegistroDia> LeeDiaRefTV(int mes, int criterio) const;
  std::unique_ptr<RegistroDia> LeeDiaCalTV(int mes, int criterio) const;
  std::unique_ptr<RegistroDia> LeeDiaRefTC(int mes, int criterio) const;
  std::unique_ptr<RegistroDia> LeeDiaCalTC(int mes, int criterio) const;

  // ---- The space results window (the process-wide forResEspacio).
  // Fills the window with this space: caption, concept and component tables, concept
  // chart, monthly charts and, when the peak loads are calculated, both peak-load pages.
  void Muestra() override;
  void RellenaConceptos();
  void RellenaComponentes();
  void RellenaMensuales();
  // Widens column 0 of the grid ("sgConceptos" for cual 0, "sgComponentes" for 1) to
  // hold nombre, moving the grid left so its right edge stays; the column never narrows.
  void AjustaColumnaNombres(const std::string& rejilla, const std::string& nombre, int cual);
  // The component grid sized to n rows: 25 pixels a row below 9 rows, else 225.
  static void DimensionaTablaComponentes(int n);
  // The peak-load pages of the run at variable / constant temperature for the cooling
  // month mesRef and the heating month mesCal (0..11), under the criteria the window's
  // "Criterio del Máximo" groups show.
  void RellenaCargasPuntaTV(int mesRef, int mesCal);
  void RellenaCargasPuntaTC(int mesRef, int mesCal);
  // The 48 hourly load series of one day (16 concepts × sensible, latent, total).
  using SeriesDia = std::array<std::array<double, 24>, 48>;
  static SeriesDia SeriesHorarias(const RegistroDia& dia);
  // A peak table in kW into its peak grid (rows 0..2) and its breakdown grid (rows 3..9) of
  // the window; heating grids have no total column. An unknown peak leaves the cells empty.
  static void PonTablaPunta(FormularioResEspacio* f, const TablaPunta& tabla, bool conocida, const std::string& punta,
                            const std::string& desglose, int columnas);
  // An information message, shown only while avisado is clear; sets it.
  static void AvisaUnaVez(bool& avisado, const std::string& texto);

  // ---- Members, in the order the results know them.
  float horaPuntaRefTV = 0, horaPuntaCalTV = 0, mesPuntaRefTV = 0, mesPuntaCalTV = 0;
  float horaPuntaRefTC = 0, horaPuntaCalTC = 0, mesPuntaRefTC = 0, mesPuntaCalTC = 0;
  float horaPuntaRefBateriaTV = 0, horaPuntaCalBateriaTV = 0, mesPuntaRefBateriaTV = 0, mesPuntaCalBateriaTV = 0;
  float horaPuntaRefBateriaTC = 0, horaPuntaCalBateriaTC = 0, mesPuntaRefBateriaTC = 0, mesPuntaCalBateriaTC = 0;
  // Which of the seven extreme days of its month holds the annual peak; -1 while unknown.
  int diaMesPuntaCalTV = -1, diaMesPuntaRefTV = -1, diaMesPuntaCalTC = -1, diaMesPuntaRefTC = -1;
  int diaMesPuntaCalBateriaTV = -1, diaMesPuntaRefBateriaTV = -1, diaMesPuntaCalBateriaTC = -1,
      diaMesPuntaRefBateriaTC = -1;
  float superficie = 0;  // m², the plan area of the model space
  TablaPunta cargasPuntaCalTV{}, cargasPuntaRefTV{}, cargasPuntaCalTC{}, cargasPuntaRefTC{};
  TablaPunta cargasPuntaCalBateriaTV{}, cargasPuntaRefBateriaTV{}, cargasPuntaCalBateriaTC{},
      cargasPuntaRefBateriaTC{};
  std::array<std::string, kConceptos> nombresConceptos;
  std::array<float, kConceptos> conceptoCalGanancias{}, conceptoCalPerdidas{}, conceptoCalNeto{};
  std::array<float, kConceptos> conceptoRefGanancias{}, conceptoRefPerdidas{}, conceptoRefNeto{};
  int numComponentes = 0;
  std::vector<std::string> nombresComponentes;
  std::vector<float> componenteCalGanancias, componenteCalPerdidas, componenteCalNeto;
  std::vector<float> componenteRefGanancias, componenteRefPerdidas, componenteRefNeto;
  float filasRango = 18;  // leading rows of a day block that enter the hourly ranges
  std::array<float, 12> demandaMensualCal{}, demandaMensualRef{};
  // The two monthly bar series the window's charts "ChartCal" and "ChartRef" draw.
  SerieResultados serieMensualCal, serieMensualRef;
  float indiceZona = 0;  // the engine's place of the space's zone in the peak-load files, from 0
  float diasCargas = kDiasZona;
  // Peak day block of each month (0..11) and of the year (12); -1 while unknown.
  std::array<int, 13> diaPuntaRefTV, diaPuntaCalTV, diaPuntaRefTC, diaPuntaCalTC;
  // Month 0..11 of the annual peak: [0] cooling TV, [1] heating TV, [2] cooling TC,
  // [3] heating TC; -1 while the search has found none.
  std::array<int, 4> indiceMesPuntaLocal{};
  std::array<int, 13> diaPuntaRefBateriaTV, diaPuntaCalBateriaTV, diaPuntaRefBateriaTC, diaPuntaCalBateriaTC;
  std::array<int, 4> indiceMesPuntaBateria{};
  // The peak-load files of the space's run, shared with the other spaces of the run and
  // closed by the results reader.
  std::istream* ficheroCargasTV = nullptr;
  std::istream* ficheroCargasTC = nullptr;

  // View reference: the space results window.
  FormularioResEspacio* vista = nullptr;

  // Left edges of the window's component and concept grids when the last space result was
  // made; the column widening of the space view uses and moves them.
  static int izquierdaComponentes;
  static int izquierdaConceptos;

 private:
  struct Busqueda;
  Busqueda BusquedaCalor(bool tc);
  Busqueda BusquedaFrio(bool tc);
  void RellenaCargasPunta(bool tc, int mesRef, int mesCal);
  void Avisa(bool tc, const std::string& texto);
  // Whether a missing peak day of each run has been told since the last show.
  bool avisadoTV_ = false, avisadoTC_ = false;
  bool BuscaPuntas(bool tc);
  std::unique_ptr<RegistroDia> LeeDia(std::istream* fichero, const std::array<int, 13>& local,
                                      const std::array<int, 13>& bateria, int mes, int criterio) const;
};
