#pragma once
// The demand-limitation results view: the results tree of the main window, the building
// form of the language with its verdict, chart and per-space grid, the other limitations
// of the engine's run log.
#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QList>

#include "core/RegistroMotor.h"
#include "results/graficos/GraficoDemandaEdificio.h"

struct BloqueEdificioTarvo;
class Contenedor;
class Error;
class Idioma;
class ObjetoBase;
class QLabel;
class QString;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class ResultadosTarvo;
class TforResEdificioKweltTarvo;
class TforResEdificioTarvo;
class Version;
namespace QtCharts {
class QChart;
class QChartView;
}  // namespace QtCharts

class VistaResultadosTarvo {
 public:
  VistaResultadosTarvo(ResultadosTarvo* resultados, QTreeWidget* arbol);
  virtual ~VistaResultadosTarvo();
  VistaResultadosTarvo(const VistaResultadosTarvo&) = delete;
  VistaResultadosTarvo& operator=(const VistaResultadosTarvo&) = delete;

  virtual void Configura() {}
  virtual void Mostrar();
  // Shows the building form; the main window installs one that makes it its MDI child.
  // Without it the form is a window of its own.
  std::function<void(QWidget*)> muestraFormulario;
  virtual void CargaDatos();

  void RellenaArbol();
  void MuestraSeleccion(QTreeWidgetItem* nodo);
  // A space chosen in the tree: the building form on its page of spaces, the space's row
  // selected.
  void MuestraEspacio(const std::string& nombre);
  void DibujaGraficoEdificio();
  // The monthly heating and cooling demand of the object and the reference, kWh/m².
  void DibujaGraficoMensual();
  // True when the run log <base>.log does not declare the building compliant.
  // A missing log is said in a message unless avisa is false.
  bool LeeCumplimiento(const std::string& base, std::vector<std::string>& elementos,
                       std::vector<std::string>& claves, bool avisa = true);
  // The verdict of the calculation these results are, as the program holds it; the form's
  // label shows it ("SIN CALCULAR" while none is given). Set before the form is shown.
  void PonVeredicto(registromotor::Veredicto v) { veredicto = v; }
  // The verdict's place says "SIN CALCULAR": the project changed since these figures.
  void MarcaSinCalcular();
  void OcultaGraficos();
  void OcultaGraficosEspacio();
  void RellenaTablaEspacios(const std::vector<std::string>& elementos, const std::vector<std::string>& claves);
  void RellenaTablaEspaciosB(const std::vector<std::string>& elementos, const std::vector<std::string>& claves);
  static void Reconfigura(VistaResultadosTarvo* vista);
  // The current space's text export, of the regional tree under language code 2 and of
  // the standard one otherwise; false when no such space is selected or nothing was written.
  bool ExportaEspacio();
  static bool ExportaSeleccion(VistaResultadosTarvo* vista);

  // Grid sizing: 25 pixels a row plus 25, at most 325; a scroll bar when the rows do not fit.
  static void AjustaAlturaTabla(QTableWidget* rejilla, QWidget* hoja, int filas);
  // Widens the name column for the name, moving the grid left as far as x = 2.
  void AjustaColumnaNombres(QTableWidget* rejilla, const std::string& nombre);

  TforResEdificioTarvo* DameFormulario() const { return formulario; }
  TforResEdificioKweltTarvo* DameFormularioKwelt() const { return formularioKwelt; }
  ObjetoBase* DameSeleccion() const { return seleccion; }
  // The bars last drawn: values and object colours (0 heating, 1 cooling) and the axis top.
  float DameValorObjeto(int i) const { return barras.objeto[i]; }
  float DameValorReferencia(int i) const { return barras.referencia[i]; }
  QColor DameColorObjeto(int i) const { return barras.color[i]; }
  double DameMaximoEje() const { return barras.maximoEje; }
  int DameIzquierdaRejilla() const { return izquierdaRejilla; }

 private:
  Contenedor* edificio() const;
  void cargaDatosEspanol();
  void cargaDatosKwelt();
  void dibujaGrafico(QtCharts::QChartView* vista, float ho, float co, float hr, float cr, bool regional);
  void dibujaMensual(QtCharts::QChartView* vista, const BloqueEdificioTarvo& objeto,
                     const BloqueEdificioTarvo& referencia, const QString& nombreObjeto);
  void muestraVeredicto(QLabel* etiqueta, const QString& cumple, const QString& noCumple);
  static void vaciaGrafico(QtCharts::QChart* chart);
  void rellenaRejilla(QTableWidget* rejilla, QWidget* hoja, const std::vector<std::vector<std::string>>& columnas);
  static void rellenaPanel(QWidget* etiqueta, QWidget* bisel, class QPlainTextEdit* memo,
                           const std::vector<std::string>& elementos, const std::vector<std::string>& claves);

  ResultadosTarvo* resultados;
  ObjetoBase* seleccion = nullptr;
  TforResEdificioKweltTarvo* formularioKwelt = nullptr;
  TforResEdificioTarvo* formulario = nullptr;
  Error* error;
  Version* version;
  Idioma* idioma;
  QTreeWidget* arbol;
  registromotor::Veredicto veredicto = registromotor::Veredicto::Ninguno;
  int izquierdaRejilla = 0;
  graficodemanda::Barras barras;
};
