// The window chapter of the peak-load report.
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "reports/DocumentoPDF.h"
#include "results/ResVentana.h"
#include "results/VentanaResVentana.h"

namespace {
// The order and colours repeat those that ponColores gives the six pair series, which are kept out
// of the charts' own legend; a change there has to be made here too.
void leyendas(DocumentoPDF& d) {
  d.EscribeLeyenda("Radiación antes de obstáculos remotos", 1, 0, 0);
  d.EscribeLeyenda("Radiación tras obstáculos remotos", 0, 0, 1);
  d.EscribeLeyenda("Radiación tras obstáculos de fachada", 0.02, 0.9, 0.02);
  d.EscribeLeyenda("Radiación tras vidrio", 0, 1, 1);
  d.EscribeLeyenda("Ganancia vidrio", 1, 1, 0);
  d.EscribeLeyenda("Ganancia marco", 0, 0, 0);
  // Puts the fill colour back to black after the coloured entries.
  d.RellenaColor(0, 0, 0);
}
}  // namespace

void ResVentana::ImprimeDescripcionPDF(DocumentoPDF& documento) { EscribePDF(documento); }

void ResVentana::EscribePDF(DocumentoPDF& d) {
  // The charts are saved from the shared window, so this object's series must be loaded into it
  // first; otherwise the images would show the window result displayed last.
  Muestra();
  Directorios* dir = Directorios::DameInstancia();
  VentanaResVentana* v = VentanaResVentana::DameInstancia();
  // Fixed names: each window's chapter writes to the same three paths.
  const std::string verano = dir->DameRutaTemporal("VHC1V.jpg"), invierno = dir->DameRutaTemporal("VHC1I.jpg"),
                    temperaturas = dir->DameRutaTemporal("VHT1.jpg");
  v->GuardaGrafico("HorarioC1Ver", verano);
  v->GuardaGrafico("HorarioC1Inv", invierno);
  v->GuardaGrafico("ChartTemp1", temperaturas);

  d.EscribeTitulo(texto1252::aUtf8(nombre), 1);
  d.EscribeTitulo("Demanda Horaria Verano", 2);
  d.InsertaImagen(verano, 0.7);
  d.EscribePieFigura(" Demanda de Refrigeración (W/m²) Caso 1");
  leyendas(d);
  d.FinPagina();
  d.NuevaPagina();
  d.EscribeTitulo("Demanda Horaria Invierno", 2);
  d.InsertaImagen(invierno, 0.7);
  d.EscribePieFigura(" Demanda de Calefacción (W/m²) Caso 1");
  leyendas(d);
  d.FinPagina();
  d.NuevaPagina();
  d.EscribeTitulo("Temperaturas", 2);
  d.InsertaImagen(temperaturas, 0.7);
  d.EscribePieFigura(" (°C) Caso 1");
  d.FinPagina();
  // Leaves a new page open, so whatever follows the chapter starts on it.
  d.NuevaPagina();
}
