/*
 * Adapts the thermal-bridge editor and calculator views to the interfaces the options window
 * calls. Each adapter owns its view, gathers the window's controls into a page for it and forwards
 * the other calls. VistasPuentesPrograma hands out the pair and checks the registered set on each
 * request, so the pointers it returns hold until a request finds a different set.
 */
#include "app/ui/PuentesOpciones.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "app/Subsistemas.h"
#include "app/ui/TforVentanaOpciones.h"
#include "library/PuentesTermicos.h"
#include "library/ui/VistaCalculadorPuentesTermicos.h"
#include "library/ui/VistaPuentesTermicos.h"
#include "model/Edificio.h"

namespace {
std::string zonaEdificio() {
  std::string zona;
  // Without an existing building the zone stays an empty string.
  if (Edificio* e = Edificio::DameInstanciaExistente()) e->DamePropiedad("Zona", zona);
  return zona;
}
}  // namespace

PuentesOpciones::PuentesOpciones(PuentesTermicos* puentes) : vista_(std::make_unique<VistaPuentesTermicos>(puentes)) {
  // The hook is static, shared by all the views, and each construction sets it to the same
  // function.
  VistaPuentesTermicos::ZonaEdificio = zonaEdificio;
}
PuentesOpciones::~PuentesOpciones() = default;

void PuentesOpciones::AsignaFormulario(TforVentanaOpciones* formulario) {
  if (!formulario) return;
  VistaPuentesTermicos::Pagina pagina;
  // The index t, 0 to 8, picks both the form's group of controls and the page's entry, so the two
  // must keep the same order.
  for (int t = 0; t < 9; ++t) {
    VistaPuentesTermicos::Controles& c = pagina[static_cast<size_t>(t)];
    formulario->ControlesPuente(t, c.cbPuente, c.edTrans, c.edEfe, c.edLongitud, c.img);
  }
  vista_->AsignaPuentesTermicos(pagina);
}

void PuentesOpciones::Muestra() { vista_->Mostrar(); }
bool PuentesOpciones::Acepta() { return vista_->Aceptar(); }
void PuentesOpciones::MuestraImagen(int tipo) { vista_->MuestraImagen(tipo); }
void PuentesOpciones::Rellena() { vista_->Rellena(); }
void PuentesOpciones::AvisaDeNuevo() { vista_->AvisaSinZona(true); }

CalculadorOpciones::CalculadorOpciones(PuentesTermicos* puentes)
    : vista_(std::make_unique<VistaCalculadorPuentesTermicos>(puentes)) {}
CalculadorOpciones::~CalculadorOpciones() = default;

void CalculadorOpciones::AsignaPadre(TforVentanaOpciones* padre) {
  // Stored before the null check, so passing null also detaches the window and ActualizaPestana
  // stops touching its tab.
  padre_ = padre;
  if (!padre) return;
  VistaCalculadorPuentesTermicos::Pagina pagina;
  pagina.cbTipoPuente = padre->Control<QComboBox>("cbTipoPuente");
  pagina.edLonTot = padre->Control<QLineEdit>("edLonTot");
  pagina.grdPuentes = padre->Control<QTableWidget>("grdPuentes");
  pagina.imgPuente = padre->Control<QLabel>("imgPuente");
  // Lets the view hide its own tab without knowing the options window; the callback needs padre
  // alive whenever the view uses it.
  pagina.ocultaPestana = [padre] { padre->MuestraPestanaCalculador(false); };
  vista_->AsignaPadre(pagina);
}

void CalculadorOpciones::ActualizaPestana() {
  // The tab is shown first because the view may hide it again through ocultaPestana; in the other
  // order a failed calculation would leave it visible.
  if (padre_) padre_->MuestraPestanaCalculador(true);
  vista_->ActualizaPestana();
}

void CalculadorOpciones::Muestra() { vista_->Mostrar(); }
void CalculadorOpciones::PreparaRejilla() { vista_->PreparaRejilla(); }
void CalculadorOpciones::CargaImagenes(QComboBox* lista) { vista_->CargaImagenes(lista); }
void CalculadorOpciones::MuestraImagen(const std::string& texto, int columna, int fila, int indice) {
  vista_->MuestraImagen(texto, columna, fila, indice);
}

VistasPuentesPrograma::VistasPuentesPrograma() = default;
VistasPuentesPrograma::~VistasPuentesPrograma() = default;

void VistasPuentesPrograma::actualiza() {
  ObjetoBase* registrado = subsistemas::DamePuentesTermicos();
  // The comparison is by address. A first request with set A builds both views, a second with A
  // returns here and keeps them, and one with null goes on to drop them.
  if (registrado == conjunto_) return;
  // Remembered even if the cast below fails, in which case both views stay null until another
  // object is registered.
  conjunto_ = registrado;
  puentes_.reset();
  calculador_.reset();
  if (auto* conjunto = dynamic_cast<PuentesTermicos*>(registrado)) {
    puentes_ = std::make_unique<PuentesOpciones>(conjunto);
    calculador_ = std::make_unique<CalculadorOpciones>(conjunto);
  }
}

VistaPuentesOpciones* VistasPuentesPrograma::DameVistaPuentes() {
  actualiza();
  return puentes_.get();
}

VistaCalculadorOpciones* VistasPuentesPrograma::DameVistaCalculador() {
  actualiza();
  return calculador_.get();
}
