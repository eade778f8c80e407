#pragma once
// What the space results read from and hand to the space results window
// (TforResEspacio): the left edges of its two grids, the vertical axes of its hourly
// charts and the months it shows first, and what the space's show operation and the
// peak-load fills write into it. The window implements it; controls are named as the
// window names them ("sgConceptos", "rgCriterioRef", "edtMesCal", ...). The criteria of
// a peak that the window's radio groups hold are passed in by whoever asks the space
// results for a day. Texts are UTF-8.
//
// The operations beyond the first four do nothing here, so a window that records only
// some of them (a test's) overrides just those.
#include <array>
#include <functional>
#include <string>

#include "results/VentanaResultados.h"

class ResEspacio;
class SerieResultados;
class UnionResEspacio;

// Geometry of one of the window's string grids, in pixels of its page.
struct GeometriaRejillaEspacio {
  int izquierda = 0, ancho = 0, alto = 0;
  int filas = 0;
  int anchoColumna0 = 0;
};

class FormularioResEspacio : public VentanaResultados {
 public:
  // Left position (pixels) of the grid "sgComponentes" or "sgConceptos".
  virtual int IzquierdaRejilla(const std::string& rejilla) = 0;
  // Vertical axis of a chart ("HorarioC1Ver", "ChartTemp1", "ChartCal", ...), automatic
  // limits off.
  virtual void PonEjeVertical(const std::string& grafico, double minimo, double maximo) = 0;
  virtual void Repinta(const std::string& grafico) = 0;
  // The chart's vertical axis back to automatic limits: it spans the values it shows.
  virtual void PonEjeAutomatico(const std::string& /*grafico*/) {}
  // The window's "mesMaximoRefTV", "mesMaximoCalTV", "mesMaximoRefTC", "mesMaximoCalTC".
  virtual void PonMesMaximo(const std::string& miembro, int mes) = 0;

  // ---- What is shown: the window's tag and `resultadoActual` become the space, and
  // `esAgrupacion` false. A space result that goes away calls it with nullptr first.
  virtual void PonResultadoActual(ResEspacio*) {}
  virtual ResEspacio* DameResultadoActual() const { return nullptr; }
  virtual void PonTitulo(const std::string&) {}
  virtual void PonNombreResultado(const std::string&) {}  // `nombreResultadoActual`
  // A space group shown instead: `agrupacionActual` becomes the group and `esAgrupacion`
  // true. While it is shown the window's month groups run the group's fills of the
  // peak-load pages, TV and TC, with (cooling month, heating month).
  using RellenoAgrupacion = std::function<void(UnionResEspacio*, int, int)>;
  virtual void PonAgrupacionActual(UnionResEspacio*) {}
  virtual UnionResEspacio* DameAgrupacionActual() const { return nullptr; }
  virtual void PonRellenosAgrupacion(RellenoAgrupacion /*tv*/, RellenoAgrupacion /*tc*/) {}

  // ---- Static texts and read-only edits by name.
  virtual void PonTexto(const std::string& /*control*/, const std::string& /*texto*/) {}

  // ---- String grids: every row emptied (the row count stays), a cell, the geometry.
  virtual void LimpiaRejilla(const std::string& /*rejilla*/) {}
  virtual void PonCelda(const std::string& /*rejilla*/, int /*columna*/, int /*fila*/, const std::string& /*texto*/) {}
  virtual GeometriaRejillaEspacio DameGeometriaRejilla(const std::string& /*rejilla*/) const { return {}; }
  virtual void PonGeometriaRejilla(const std::string& /*rejilla*/, const GeometriaRejillaEspacio&) {}

  // ---- The concept chart and its check list "CheckConceptos".
  // Every series out of "chartGrafico" and the check list emptied.
  virtual void VaciaConceptos() {}
  // Concept i (0..7): its check-list item (checked) and its bar series, refilled with
  // the series' bars and put into "chartGrafico".
  virtual void PonConcepto(int /*i*/, const SerieResultados& /*barras*/) {}

  // ---- The monthly charts: every series out of "ChartCal" and "ChartRef".
  virtual void QuitaSeriesMensuales() {}
  // Shows the two series (kept by the caller) in "ChartCal" and "ChartRef" and makes
  // them `serieMensualCalActual` and `serieMensualRefActual`.
  virtual void PonSeriesMensuales(const SerieResultados& /*calefaccion*/, const SerieResultados& /*refrigeracion*/) {}

  // ---- Radio groups ("rgUnidades", "rgCal", "rgCriterioRefC", ...) and check boxes
  // ("cbMaximoRef", ...). Setting an item index runs no handler.
  virtual int DameIndice(const std::string& /*grupo*/) const { return 0; }
  virtual void PonIndice(const std::string& /*grupo*/, int /*indice*/) {}
  virtual bool Marcado(const std::string& /*casilla*/) const { return false; }
  // Runs the handler of a "Mostrar Máximo" box ("cbMaximoRef", "cbMaximoCalC", ...).
  virtual void PulsaMaximo(const std::string& /*casilla*/) {}

  // ---- The peak-load pages: the tabs of "tsPuntaVar" and "tsPuntaCte" shown or hidden.
  virtual void PonPaginasPunta(bool /*visibles*/) {}
  // The 24 hourly values of series `indice` of a series list ("listaSeriesCalTV",
  // "listaSeriesRefTC", "listaSeriesTempTV", ...).
  virtual void PonValoresSerie(const std::string& /*lista*/, int /*indice*/, const std::array<double, 24>& /*valores*/) {}

  // The values series `indice` of a series list holds now (zeros when there is none).
  virtual std::array<double, 24> DameValoresSerie(const std::string& /*lista*/, int /*indice*/) const { return {}; }
  // A series of a load list ("listaSeriesCalTV", ...): active (drawn), shown in the
  // legend, its title.
  virtual bool SerieActiva(const std::string& /*lista*/, int /*indice*/) const { return false; }
  virtual bool SerieEnLeyenda(const std::string& /*lista*/, int /*indice*/) const { return false; }
  virtual void PonSerieActiva(const std::string& /*lista*/, int /*indice*/, bool /*activa*/, bool /*enLeyenda*/) {}
  virtual void PonTituloSerie(const std::string& /*lista*/, int /*indice*/, const std::string& /*titulo*/) {}
  // Item i of a check list of concepts ("cbSeriesCal", ...); setting it runs no handler.
  virtual bool MarcadoLista(const std::string& /*lista*/, int /*item*/) const { return false; }
  virtual void PonMarcadoLista(const std::string& /*lista*/, int /*item*/, bool /*marcado*/) {}

  // The reports' copy of a chart ("ChartCal", "HorarioC1Inv", ...): drawn at its client
  // size on white and saved as a JPEG file; false when nothing was written.
  virtual bool GuardaGrafico(const std::string& /*grafico*/, const std::string& /*ruta*/) { return false; }
};
