// What the space chapters of the reports take from the space results window.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtCharts/QChartView>

#include "platform/Ficheros.h"
#include "results/ui/GraficoImagen.h"
#include "results/ui/TforResEspacio.h"

bool TforResEspacio::GuardaGrafico(const std::string& grafico, const std::string& ruta) {
  QtCharts::QChartView* const graficos[] = {ChartCal, ChartRef, HorarioC1Inv, HorarioC1Ver, HorarioC1InvC, HorarioC1VerC};
  QtCharts::QChartView* g = nullptr;
  for (QtCharts::QChartView* c : graficos)
    if (c && c->objectName().toStdString() == grafico) g = c;
  if (!g) return false;
  QByteArray jpeg;
  QBuffer memoria(&jpeg);
  memoria.open(QIODevice::WriteOnly);
  if (!graficoimagen::Dibuja(g).save(&memoria, "JPG")) return false;
  // The fixed names live in the temporary folder: a temporary file and a rename, never
  // a write through a link planted at the name.
  return ficheros::escribeFicheroAtomico(ruta, std::string_view(jpeg.constData(), std::size_t(jpeg.size())));
}
