#pragma once
// The building's chart of annual demands: heating and cooling of the object beside its
// reference's, on the scale of the object's whole annual demand (100). The results form
// shows it in its chart view; the compliance report prints its picture, drawn without
// any widget (the headless driver has no results form to take it from).
#include <string>

#include <QColor>
#include <QFont>
#include <QList>

class QImage;
class ResEdificioTarvo;
namespace QtCharts {
class QChart;
}

namespace graficodemanda {

// The bars of one building: 0 heating, 1 cooling.
struct Barras {
  float objeto[2] = {0, 0};
  float referencia[2] = {0, 0};
  // The object's bar: green below its reference (always in the regional texts), red otherwise.
  QColor color[2];
  double maximoEje = 0;
  // The colours the object's bars were drawn in, for its key.
  QList<QColor> ClavesObjeto() const;
};

// The object's and the reference's demands of heating and cooling (kWh/m², positive).
Barras Calcula(float calObjeto, float refObjeto, float calReferencia, float refReferencia, bool regional);
// Of a demand-limitation building's results.
Barras DeEdificio(ResEdificioTarvo& edificio);

// The letters of the result charts' axes: the default font, at most 8 points.
QFont Letra();

// The bars drawn into the chart, replacing whatever it showed.
void Dibuja(QtCharts::QChart& chart, const Barras& barras);

// The picture the report prints: the chart at the form's size on white, with the keys
// the form shows beside it drawn below.
QImage Imagen(const Barras& barras);
// That picture as JPEG under the name; false when nothing was written.
bool Guarda(const Barras& barras, const std::string& ruta);

}  // namespace graficodemanda
