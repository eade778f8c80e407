#pragma once
// The building results window as the building results see it. The results compute
// everything and hand the window what it shows: texts by control name, the two monthly
// series, the fixed limits of the monthly axes, the space grid's cells and geometry.
// The result windows install the real window (forResEdificio); until then a form that
// keeps what it is given answers (batch runs, tests). Texts are UTF-8.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "results/VentanaResultados.h"

class ObjetoBase;
class SerieResultados;
class UnionResEspacio;

// The geometry of the space grid `sgEspacios` and of the totals' texts under it, in
// pixels of the page "Nivel de espacios ".
struct GeometriaRejilla {
  static constexpr int kColumnas = 7;
  int filas = 0;
  int izquierda = 0, arriba = 0, ancho = 0, alto = 0;
  std::array<int, kColumnas> anchosColumnas{};
  bool barraVertical = false;
  int anchoPagina = 0;      // the page `tsZonas`
  int arribaTotales = 0;    // `stTotal`, `stM2`, `stCalefaccion`, ... `stValRefrigeracion`
  int altoTotales = 0;      // height of `stCalefaccion`
  int arribaUnidades = 0;   // `stUnidades`
  int SumaColumnas() const {
    int s = 0;
    for (int a : anchosColumnas) s += a;
    return s;
  }
};

class VentanaResEdificio : public VentanaResultados {
 public:
  virtual ~VentanaResEdificio();
  virtual void PonTitulo(const std::string& titulo) = 0;
  virtual void PonEtiqueta(ObjetoBase* objeto) = 0;  // the window's tag, not owned
  virtual void PonAgrupacionEdificio(UnionResEspacio* agrupacion) = 0;
  virtual UnionResEspacio* DameAgrupacionEdificio() const { return nullptr; }
  virtual void PonTexto(const std::string& control, const std::string& texto) = 0;
  // Removes every series of both monthly charts and shows these two (kept by the
  // caller): the heating one in `chartGraficoCal`, the cooling one in `chartGrafico`.
  virtual void PonSeriesMensuales(const SerieResultados* calefaccion, const SerieResultados* refrigeracion) = 0;
  // Fixed limits of the left axes (automatic limits off), then repaints both charts.
  virtual void PonEjesMensuales(double minCal, double maxCal, double minRef, double maxRef) = 0;
  virtual GeometriaRejilla DameRejilla() const = 0;
  virtual void PonRejilla(const GeometriaRejilla& g) = 0;
  virtual void PonCelda(int columna, int fila, const std::string& texto) = 0;
  // The pixels the grid's font takes for a name (UTF-8); a form without a font counts 5
  // pixels a character.
  virtual int AnchoNombre(const std::string& nombre) const;
  // Saves `chartGrafico` as "RefrigEdi.jpg" and `chartGraficoCal` as "CalEdi.jpg" in the
  // temporary directory.
  virtual void GuardaGraficos() = 0;

  // ---- The hourly peak-load page at variable temperature (the building's group fills
  // it): the 24 values of series `indice` (0..44) of "listaSeriesCal" (chart
  // "HorarioC1Inv") or "listaSeriesRef" ("HorarioC1Ver"), the cells of the peak grids
  // "sgCalMax", "sgRefMax", "sgDCalMax", "sgDRefMax", a chart's vertical axis back to
  // automatic limits, and a repaint.
  virtual void PonValoresSerie(const std::string& /*lista*/, int /*indice*/, const std::array<double, 24>& /*valores*/) {}
  virtual void PonCeldaPunta(const std::string& /*rejilla*/, int /*columna*/, int /*fila*/, const std::string& /*texto*/) {}
  virtual void PonEjeAutomatico(const std::string& /*grafico*/) {}
  virtual void Repinta(const std::string& /*grafico*/) {}

  // The registered building results window (ventanasresultados::forResEdificio), else
  // the keeping form.
  static VentanaResEdificio* DameInstancia();
  // Registers a window the caller keeps alive (null: back to the keeping form).
  static void PonVentana(VentanaResEdificio* ventana);
};

// The form that keeps what it is given; its grid starts as the window's does.
class FormularioResEdificio : public VentanaResEdificio {
 public:
  FormularioResEdificio();
  void PonTitulo(const std::string& t) override { titulo = t; }
  void PonEtiqueta(ObjetoBase* o) override { etiqueta = o; }
  void PonAgrupacionEdificio(UnionResEspacio* a) override { agrupacion = a; }
  UnionResEspacio* DameAgrupacionEdificio() const override { return agrupacion; }
  void PonTexto(const std::string& control, const std::string& texto) override { textos[control] = texto; }
  void PonSeriesMensuales(const SerieResultados* c, const SerieResultados* r) override {
    serieCal = c;
    serieRef = r;
  }
  void PonEjesMensuales(double a, double b, double c, double d) override { ejes = {a, b, c, d}; }
  GeometriaRejilla DameRejilla() const override { return rejilla; }
  void PonRejilla(const GeometriaRejilla& g) override { rejilla = g; }
  void PonCelda(int columna, int fila, const std::string& texto) override { celdas[{columna, fila}] = texto; }
  void GuardaGraficos() override { ++graficosGuardados; }
  void PonValoresSerie(const std::string& lista, int i, const std::array<double, 24>& v) override {
    series[lista][static_cast<std::size_t>(i)] = v;
  }
  void PonCeldaPunta(const std::string& r, int c, int f, const std::string& t) override { celdasPunta[r][{c, f}] = t; }
  void PonEjeAutomatico(const std::string& g) override { automaticos.push_back(g); }
  void Repinta(const std::string& g) override { repintados.push_back(g); }
  void Mostrar() override { ++mostrado; }

  std::string titulo;
  ObjetoBase* etiqueta = nullptr;
  UnionResEspacio* agrupacion = nullptr;
  std::map<std::string, std::string> textos;
  const SerieResultados* serieCal = nullptr;
  const SerieResultados* serieRef = nullptr;
  std::array<double, 4> ejes{};
  GeometriaRejilla rejilla;
  std::map<std::pair<int, int>, std::string> celdas;
  int graficosGuardados = 0;
  std::map<std::string, std::array<std::array<double, 24>, 45>> series;
  std::map<std::string, std::map<std::pair<int, int>, std::string>> celdasPunta;
  std::vector<std::string> automaticos, repintados;
  int mostrado = 0;
};
