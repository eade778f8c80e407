/*
 * Carries an exterior wall's data from the model into its dialog and back. The constructor keeps
 * copies of the openings and builds the form, Mostrar loads and runs it, and Aceptar writes
 * changed values to the wall and settles the openings. The program's edition decides which tabs
 * and fields show, and whether the special element and airflow pages take part in loading and
 * accepting. The openings are edited in the model while the dialog is open, so their Temporal and
 * Modificada flags tell what is still undoable.
 */
#include "editors/ui/VistaParedExterior.h"

#include <iostream>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/ui/PaginaVentilacion.h"
#include "editors/ui/TforVentanaParedExterior.h"
#include "library/bdCerramientos.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"
#include "model/ui/vistas/UtilVistas.h"
#include "special/bdCapacidadAdicional.h"
#include "model/CerramientosDelMuro.h"

namespace {

bool EsEdicionCapacidades() {
  return Version::DameInstancia()->DameVersion() == Version::CapacidadesAdicionales;
}

// The string starts empty, so a property that the object leaves unwritten reads as empty text.
std::string Texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  o->DamePropiedad(propiedad, v);
  return v;
}

// The items and the value's position among them (none when it is not there).
void Llena(QComboBox* selector, const std::vector<std::string>& elementos, const std::string& valor, int estado) {
  selector->clear();
  for (const std::string& e : elementos) selector->addItem(vistas::DeModelo(e));
  // findText gives -1 for an absent value, and setting index -1 leaves the list with nothing
  // selected. Aceptar tests for that index before it writes the construction.
  selector->setCurrentIndex(selector->findText(vistas::DeModelo(valor), Qt::MatchExactly));
  vistas::PonColorTexto(selector, estado);
}

}  // namespace

VistaParedExterior::VistaParedExterior(ParedExterior* pared_, QWidget* propietario)
    : VistaMurosEspeciales(pared_), pared(pared_), error(Error::DameInstancia()) {
  pared->PonMarca(reinterpret_cast<std::intptr_t>(this));
  cerramientos = bdCerramientos::DameLista(3);
  capacidades = bdCapacidadAdicional::DameLista(5);
  numeroHuecos = pared->NumeroHijos();
  ListaCadenas nombres;
  pared->DameLista("Ventanas", nombres);
  // These copies are what DeshaceHuecos restores, so they are taken before the form can change
  // anything. The loop stops at the shorter of the two counts, which keeps the index inside the
  // list of names.
  for (int i = 0; i < numeroHuecos && i < static_cast<int>(nombres.size()); ++i)
    if (auto* v = dynamic_cast<Ventana*>(pared->BuscaPorNombre(nombres[static_cast<size_t>(i)]))) v->GuardaCopia();
  // The form receives this controller while idioma is still unset, so its constructor must not
  // reach CargaHuecos, which translates the headings through idioma.
  formulario = std::make_unique<TforVentanaParedExterior>(propietario, this);
  idioma = Idioma::DameInstancia();
  // The page borrows the form's own widgets, so it can be filled and linked only once the form
  // exists.
  PaginaCapacidad pagina;
  pagina.formulario = formulario.get();
  pagina.cbTipoElemento = formulario->cbTipoElemento;
  pagina.btnDefinir = formulario->btnDefinir;
  pagina.btnAceptar = formulario->btnAceptar;
  pagina.HTMLInforme = formulario->HTMLInforme;
  EnlazaPaginaCapacidad(pagina);
}

VistaParedExterior::~VistaParedExterior() {
  // The preview's own actors go with the panel; the building view keeps its own.
  formulario.reset();
}

void VistaParedExterior::Mostrar() {
  CargaDatos();
  formulario->exec();
}

void VistaParedExterior::CargaDatos() {
  auto& f = *formulario;
  int estado = estadovalor::kPorDefecto;
  pared->DameColor("Construcción", estado);
  Llena(f.cbCerramiento, cerramientosdelmuro::Nombres(cerramientos, *pared), Texto(pared, "Construcción"), estado);
  // Set back to the default so that the construction's state cannot carry over to the surface
  // type.
  estado = estadovalor::kPorDefecto;
  pared->DameColor("TipoParamento", estado);
  Llena(f.cbTipoParamento, {"ADIABATICO", "ESTANDAR", "MEDIANERA"}, Texto(pared, "TipoParamento"), estado);
  f.edtInclinacion->setText(vistas::DeModelo(Texto(pared, "Inclinación")));
  CargaHuecos();
  if (EsEdicionCapacidades()) {
    CargaVentilacion();
    CargaPaginaCapacidad();
    f.update();
  }
  Configura();
}

void VistaParedExterior::Configura() {
  auto& f = *formulario;
  QTabWidget* p = f.PageControl1;
  // Tabs are found by their page, not by a fixed number, so reordering them in the form does not
  // break the choices below.
  const int huecos = p->indexOf(f.tsHuecos), capacidad = p->indexOf(f.tsCapacidad),
            ventilacion = p->indexOf(f.tsVentilacion);
  switch (Version::DameInstancia()->DameVersion()) {
    case Version::Duskarel:
      for (QWidget* w : std::initializer_list<QWidget*>{f.cbCerramiento, f.lbCerramiento, f.lbInclinacion,
                                                        f.lbInclinacionM, f.edtInclinacion})
        w->hide();
      p->setTabVisible(capacidad, false);
      p->setTabVisible(ventilacion, false);
      break;
    case Version::CapacidadesAdicionales:
      p->setTabVisible(huecos, false);
      f.cbCerramiento->setEnabled(false);
      for (QWidget* w : std::initializer_list<QWidget*>{f.edtInclinacion, f.lbInclinacion, f.lbInclinacionM}) w->hide();
      p->setTabVisible(capacidad, true);
      p->setTabVisible(ventilacion, true);
      // The openings tab has just been hidden in this edition, so the capacity tab takes its place
      // if it was the current one.
      if (p->currentIndex() == huecos) p->setCurrentIndex(capacidad);
      f.setEnabled(true);
      f.raise();
      break;
    default:
      p->setTabVisible(capacidad, false);
      p->setTabVisible(ventilacion, false);
      break;
  }
  if (!p->isTabVisible(p->currentIndex())) p->setCurrentIndex(huecos);
  for (QWidget* w : std::initializer_list<QWidget*>{f.sgHuecos, f.cbHuecos, f.edX, f.edY, f.edAlto, f.edAncho,
                                                    f.btnHueco, f.btnAnadir, f.btnCambiar, f.btnEliminar})
    w->setVisible(true);
}

// The wall's error flag is cleared on entry and returned at the end, so the answer speaks of this
// attempt and not of an earlier one.
bool VistaParedExterior::Aceptar() {
  auto& f = *formulario;
  pared->conErrores = false;
  // Nothing chosen (a construction not in the catalogue) keeps the wall's own; a value
  // shown as the wall gives it is not written again.
  const std::string construccion = vistas::AModelo(f.cbCerramiento->currentText());
  if (f.cbCerramiento->currentIndex() >= 0 && construccion != Texto(pared, "Construcción"))
    pared->PonPropiedad("Construcción", construccion);
  // The chosen construction is marked as used even when it is the one the wall already had.
  if (f.cbCerramiento->currentIndex() >= 0 && cerramientos)
    if (ObjetoBase* c = cerramientos->BuscaPorNombre(construccion)) c->PonPropiedad("Utilizado", true);
  const std::string inclinacion = vistas::AModelo(f.edtInclinacion->text());
  if (inclinacion != Texto(pared, "Inclinación")) pared->PonPropiedad("Inclinación", inclinacion);

  ListaCadenas nombres;
  pared->DameLista("Ventanas", nombres);
  // Rows count from 0 here, unlike the grid, where opening 1 sits in row 1; hence the r + 1 in the
  // message.
  for (int r = 0; r < numeroHuecos; ++r) {
    Ventana* v = r < static_cast<int>(nombres.size())
                     ? dynamic_cast<Ventana*>(pared->BuscaPorNombre(nombres[static_cast<size_t>(r)]))
                     : nullptr;
    // A stale row must not hold the dialog for ever: the rest is still committed.
    if (!v) {
      std::cerr << "Pared exterior " << pared->DameNombre() << ": no se encuentra el hueco de la fila " << r + 1
                << '\n';
      continue;
    }
    // With both flags down, DeshaceHuecos no longer removes or restores this opening.
    v->Temporal = false;
    v->Modificada = false;
  }
  pared->PonPropiedad("Modificado", true);
  // These run before the flag is returned, so a value the wall rejects in them counts too.
  if (EsEdicionCapacidades()) {
    ConfirmaMuroEspecial();
    GuardaVentilacion();
  }
  return pared->conErrores;
}
