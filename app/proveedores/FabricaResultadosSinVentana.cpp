/*
 * Draws the building's demand chart and the rating label and saves each one to the given path.
 */
#include "app/proveedores/FabricaResultadosSinVentana.h"

#include "results/ResEdificioTarvo.h"
#include "results/graficos/EtiquetaCalificacion.h"
#include "results/graficos/GraficoDemandaEdificio.h"

bool FabricaResultadosSinVentana::GuardaGraficoEdificio(ResultadosTarvo& resultados, const std::string& ruta) {
  ResEdificioTarvo* edificio = resultados.DameResEdificio();
  // Without building results this returns false before drawing; otherwise the answer is that of
  // the save.
  return edificio && graficodemanda::Guarda(graficodemanda::DeEdificio(*edificio), ruta);
}

bool FabricaResultadosSinVentana::GuardaEtiquetaCalificacion(VistaResultadosTB& vista, const std::string& ruta) {
  EtiquetaCalificacion etiqueta;
  etiqueta.Dibuja(vista);
  return etiqueta.Guarda(ruta, 100);
}
