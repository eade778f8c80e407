/*
 * Connects the demand reports to the desktop program. The two Informe methods build a report
 * writer over the current building and hand it this object, and the writer then calls back through
 * the remaining methods for dialogs, data and drawing. Everything is read from the main window's
 * program at the moment of the call, so no state is kept between reports.
 */
#include "app/ui/EntornoInformesDemanda.h"

#include <QApplication>

#include "app/ProgramaPrincipal.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "model/Edificio.h"
#include "reports/ui/ImagenParaPDF.h"
#include "results/ArbolResultados.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "results/ui/TforVentanaVisualizarFotos.h"
#include "site/Descripcion.h"

namespace {
const char* const kAgrupaciones = "Agrupaciones";

// A group's node carries the group's results.
NodoInforme copia(const NodoResultados& nodo) {
  // Copies the subtree recursively, children in their order, so the report's nodes stay usable
  // apart from the reader's own.
  NodoInforme n;
  n.texto = nodo.texto;
  n.datos = nodo.agrupacion;
  for (const auto& h : nodo.hijos) n.hijos.push_back(copia(*h));
  return n;
}
}  // namespace

void EntornoInformesDemanda::InformeDemanda() {
  Edificio* edificio = ventana_.Programa().edificio;
  // The writer is a temporary that lives for this one call; without a building no report is
  // started.
  if (edificio) ::InformesDemanda(*edificio, *this).InformeDemanda();
}

void EntornoInformesDemanda::InformeCargasPunta() {
  Edificio* edificio = ventana_.Programa().edificio;
  if (edificio) ::InformesDemanda(*edificio, *this).InformeCargasPunta();
}

bool EntornoInformesDemanda::DialogoGuardar(const std::string& titulo, const std::string& carpeta,
                                            std::string& fichero) {
  // Nobody waits for it in a batch run: it counts as cancelled, as without a display.
  if (ventana_.Programa().modoLote) return false;
  DialogoFichero dialogo;
  dialogo.titulo = titulo;
  dialogo.filtro = "Ficheros PDF (*.pdf)|*.pdf";
  dialogo.directorio = carpeta;
  dialogo.extension = "pdf";
  dialogo.objeto = "cdPDF";
  return ventana_.DialogoGuardar(dialogo, fichero);
}

void EntornoInformesDemanda::CursorEspera(bool espera) { ventana_.PonCursorEspera(espera); }

ObjetoBase* EntornoInformesDemanda::Descripcion() { return ventana_.Programa().descripcion.get(); }

ObjetoBase* EntornoInformesDemanda::ResultadosEdificio() {
  Resultados* r = ventana_.Programa().DameResultados();
  return r ? r->resEdificio.get() : nullptr;
}

bool EntornoInformesDemanda::ArbolResultados(NodoInforme& raiz) {
  // The results reader's tree, not the pane's widget: the reports look floors and spaces
  // up by the model's names, which the widget holds converted for display.
  const NodoResultados* edificio = nullptr;
  // The first root of each sort wins and later ones are ignored. With roots "Agrupaciones", "A"
  // and "B", the building is "A" whatever the position of the groups.
  const NodoResultados* agrupaciones = nullptr;
  for (const auto& r : ventana_.Programa().DameArbolResultados().Raices()) {
    if (r->texto == kAgrupaciones) {
      if (!agrupaciones) agrupaciones = r.get();
    } else if (!edificio) {
      edificio = r.get();
    }
  }
  // Groups alone are not enough: without a building root the result is false and raiz is left
  // unchanged.
  if (!edificio) return false;
  // The building's node, with the top-level "Agrupaciones" after its floors.
  raiz = copia(*edificio);
  // A building with two floors ends up with three children, the groups at index 2. Without groups
  // it keeps just its floors.
  if (agrupaciones) raiz.hijos.push_back(copia(*agrupaciones));
  return true;
}

bool EntornoInformesDemanda::GuardaImagenEspacio(ObjetoBase& espacio, const std::string& ruta) {
  return ImagenParaPDF::GuardaEspacio(espacio, ruta);
}

void EntornoInformesDemanda::EscribePDFCargas(ObjetoBase& resultadoEspacio, DocumentoPDF& documento) {
  // The reports pass plain ObjetoBase references, so the type is checked here; an object of
  // another class writes nothing to the document. The two group methods below do the same with
  // UnionResEspacio.
  if (auto* r = dynamic_cast<ResEspacio*>(&resultadoEspacio)) r->EscribePDFCargas(documento);
}

void EntornoInformesDemanda::EscribePDFMensualAgrupacion(ObjetoBase& agrupacion, DocumentoPDF& documento) {
  if (auto* g = dynamic_cast<UnionResEspacio*>(&agrupacion)) g->EscribePDFMensual(documento);
}

void EntornoInformesDemanda::EscribePDFCargasAgrupacion(ObjetoBase& agrupacion, DocumentoPDF& documento) {
  if (auto* g = dynamic_cast<UnionResEspacio*>(&agrupacion)) g->EscribePDFCargas(documento);
}

void EntornoInformesDemanda::EscribePDFGraficos(DocumentoPDF& documento) {
  forVentanaVisualizarFotos()->EscribePDF(documento);
}

void EntornoInformesDemanda::AbreDocumento(const std::string& ruta) {
  // Nobody to show it to.
  if (ventana_.SinPantalla() || ventana_.Programa().modoLote) return;
  ventana_.AbreFichero(ruta);
}
