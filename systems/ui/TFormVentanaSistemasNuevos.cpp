// The add items of the project tree's menus: each prepares the panel of its kind for a new
// element with its default values. Nothing is created until the panel's accept.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QTabWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <optional>

#include "core/ConfiguracionRegional.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"
#include "site/Ciudad.h"
#include "systems/Localidad.h"
#include "systems/ui/ControlesElementos.h"
#include "systems/ui/TFormVentanaSistemas.h"

using namespace controles;

// Connects the add items of the project tree's menus to handlers that open an empty panel for a
// new element. A handler calls PreparaNuevo, which hides the other panels, marks the element as
// new and returns the panel, possibly null. It then fills the lists and default values the panel
// needs and, for equipment and terminal units, sets the button to accept. The hot-water demand is
// the special case: its defaults come from the building and the climate, and the building's
// condition decides which fields can be edited.
void TFormVentanaSistemas::ConectaNuevosElementos() {
  struct Orden {
    QMenu* menu;
    const char* texto;
    void (TFormVentanaSistemas::*clic)();
  };
  // The item's text and the body of the handler decide which panel opens, not the handler's name:
  // "Aire-aire bomba de calor" runs EquipodeexpansindirectaBombadecaloraireagua1Click, which
  // prepares PanelEQ_ED_AireAire_BDC.
  const Orden ordenes[] = {
      {MenuEquiposPR, "Aire-aire bomba de calor", &TFormVentanaSistemas::EquipodeexpansindirectaBombadecaloraireagua1Click},
      {MenuEquiposPR, "Aire-aire sólo frío unizona", &TFormVentanaSistemas::Equipodeexpansindirectaaireaireslofrio1Click},
      {MenuEquiposPR, "Aire-agua bomba de calor", &TFormVentanaSistemas::Aireaguabombadecalor1Click},
      {MenuEquiposPR, "Caldera eléctrica o combustible", &TFormVentanaSistemas::Calderaelctricaocombustible1Click},
      {MenuEquiposPR, "Calefacción eléctrica unizona", &TFormVentanaSistemas::Calefaccinelectricaunizona1Click},
      {MenuEquiposPR, "De acumulación de agua caliente", &TFormVentanaSistemas::deacumulacindeaguacaliente1Click},
      {MenuEquiposPR, "De rendimiento constante", &TFormVentanaSistemas::Derendimientoconstante1Click},
      {MenuEquiposPR, "Unidad exterior en expansión directa", &TFormVentanaSistemas::Unidadexteriorenexpansindirecta1Click},
      {MenuTerminalesPR, "Unidad terminal de agua caliente", &TFormVentanaSistemas::Unidadterminaldeaguacaliente1Click},
      {MenuTerminalesPR, "Unidad terminal de impulsión de aire", &TFormVentanaSistemas::Unidadterminaldeimpulsindeaire1Click},
      {MenuTerminalesPR, "Unidad terminal de expansión directa", &TFormVentanaSistemas::Unidadterminaldeexpansindirecta1Click},
      {MenudemandaACSPR, "Añadir demanda ACS", &TFormVentanaSistemas::AnadirDemandaACSClick},
  };
  for (const Orden& o : ordenes) {
    if (!o.menu) continue;
    for (QAction* a : o.menu->findChildren<QAction*>()) {
      // Items are found by their visible text, so changing a caption in the menu without changing
      // it here leaves the item unconnected. An action that opens a submenu is passed over even
      // with the same text.
      if (a->text() != q(o.texto) || a->menu()) continue;
      // Copied out of the table because the lambda runs long after this method has returned and
      // the local array is gone.
      auto clic = o.clic;
      connect(a, &QAction::triggered, this, [this, clic] { (this->*clic)(); });
      // One connection per row: a second action with the same text must not be connected as well.
      break;
    }
  }
}

QFrame* TFormVentanaSistemas::PreparaNuevo(const char* panel) {
  OcultaPaneles();
  // The tree displays set this to false, so it tells a new element from one being shown. It is set
  // even when the panel is not found.
  nuevoElemento = true;
  QFrame* p = DamePanel(panel);
  if (!p) return p;
  // A new element starts on its first page, where its capacities are: what the user types
  // never goes to a page left open by the element shown before.
  if (auto* paginas = p->findChild<QTabWidget*>(QString(panel) + "_Paginas", Qt::FindDirectChildrenOnly))
    paginas->setCurrentIndex(0);
  p->show();
  return p;
}

void TFormVentanaSistemas::PonValores(QFrame* panel, std::initializer_list<std::pair<const char*, const char*>> valores) {
  // Handlers pass on what PreparaNuevo returned without testing it, so a null panel is accepted
  // here and nothing is written.
  if (!panel) return;
  for (const auto& [control, valor] : valores) PonTexto(panel->findChild<QWidget*>(control), valor);
}

// ---------------------------------------------------------------- equipment

void TFormVentanaSistemas::EquipodeexpansindirectaBombadecaloraireagua1Click() {
  QFrame* p = PreparaNuevo("PanelEQ_ED_AireAire_BDC");
  LlenaListasFactores("EQ_ED_AireAire_BDC");
  PonValores(p, {{"AA_BDC_Nombre", ""},
                 {"AA_BDC_capTotRefNom", "4.00"},
                 {"AA_BDC_capSenRefNom", "2.60"},
                 {"AA_BDC_conRefNom", "1.60"},
                 {"AA_BDC_vImpulsionNom", "1200.00"},
                 {"AA_BDC_capCalNom", "4.00"},
                 {"AA_BDC_conCalNom", "1.43"},
                 {"AA_BDC_dtTermostato", "1.0"}});
  PonBotonAceptar("AA_BDC_Aceptar");
  // The library's autonomous units' tables, into the cooling-only unit's lists.
  if (controlador_) controlador_->LlenaTablasAutonomo();
  MarcaCambio();
}

void TFormVentanaSistemas::Equipodeexpansindirectaaireaireslofrio1Click() {
  QFrame* p = PreparaNuevo("PanelEQ_ED_AireAire_SF");
  LlenaListasFactores("EQ_ED_AireAire_SF");
  // The name shown last stays.
  PonValores(p, {{"capTotRefNom", "4.00"},
                 {"capSenRefNom", "2.6"},
                 {"conRefNom", "1.6"},
                 {"vImpulsionNom", "1200"},
                 {"dtTermostato", "1.0"}});
  PonBotonAceptar("AceptarAireAire");
  MarcaCambio();
}

void TFormVentanaSistemas::Aireaguabombadecalor1Click() {
  QFrame* p = PreparaNuevo("PanelEQ_ED_AireAgua_BDC");
  if (controlador_) controlador_->LlenaTablasAutonomo();
  PonValores(p, {{"BDC_Nombre", ""}, {"BDC_capNom", "11.0"}, {"BDC_conNom", "3.9"}, {"BDC_tImpulsionNom", ""}});
  // The list is emptied before LlenaListasFactores refills it; in the reverse order it would end
  // up with no tables to choose from.
  if (p)
    if (auto* c = p->findChild<QComboBox*>("BDC_cap_T")) c->clear();
  LlenaListasFactores("EQ_ED_AireAgua_BDC");
  PonBotonAceptar("BDC_Aceptar");
  MarcaCambio();
}

void TFormVentanaSistemas::Calderaelctricaocombustible1Click() {
  QFrame* p = PreparaNuevo("PanelEQ_Caldera");
  LlenaListasFactores("EQ_Caldera");
  PonValores(p, {{"Cal_capNom", "4"}, {"Cal_renNom", "0.92"}});
  if (p)
    if (auto* c = p->findChild<QComboBox*>("TipoEnergia_Cal")) {
      // Its second entry; none when an earlier display left it fewer.
      c->setCurrentIndex(c->count() > 1 ? 1 : -1);
      // A library display empties this list and writes its boiler's energy as edit text. Clearing
      // the text keeps that energy from passing to the new boiler.
      if (c->count() <= 1) c->setEditText(QString());
    }
  PonBotonAceptar("Cal_Aceptar");
  MarcaCambio();
}

void TFormVentanaSistemas::Calefaccinelectricaunizona1Click() {
  QFrame* p = PreparaNuevo("PanelEQ_CalefaccionElectrica");
  LlenaListasFactores("EQ_CalefaccionElectrica");
  PonValores(p, {{"Calf_Nombre", ""}, {"Calf_capNom", "4.0"}, {"Calf_conNom", "4.0"}, {"Calf_dtTermostato", "1.0"}});
  PonBotonAceptar("Calf_Aceptar");
  MarcaCambio();
}

void TFormVentanaSistemas::deacumulacindeaguacaliente1Click() {
  // An accumulator has no correction factors, so no lists are filled before the values.
  QFrame* p = PreparaNuevo("PanelEQ_Acu_AC");
  PonValores(p, {{"Acu_Nombre", ""},
                 {"Acu_volumen", "100"},
                 {"Acu_UA", "1"},
                 {"Acu_tConsignaBaja", "60"},
                 {"Acu_tConsignaAlta", "80"}});
  PonBotonAceptar("Acu_Aceptar");
  MarcaCambio();
}

void TFormVentanaSistemas::Derendimientoconstante1Click() {
  QFrame* p = PreparaNuevo("PanelEQ_RendimientoCte");
  PonValores(p, {{"Ren_Nombre", ""}, {"Ren_renCal", "0.9"}, {"Ren_renRef", "2.5"}, {"Ren_vVentilacion", ""}});
  // Button 1 is the one MuestraEquipo checks when the property is not "True", so a new element
  // starts with both answers negative. The groups are members of the window and do not depend on
  // the panel found above.
  Ren_sumCal->button(1)->setChecked(true);
  Ren_sumRef->button(1)->setChecked(true);
  if (p) {
    // Reloads the energy types before choosing by position, since an earlier display may have left
    // the list with other items or none. A position beyond the end gives no selection: with two
    // items, index 2 becomes -1, while index 0 still picks the first.
    auto elige = [p, this](const char* nombre, int indice) {
      auto* c = p->findChild<QComboBox*>(nombre);
      if (!c) return;
      LlenaTiposEnergia(c);
      c->setCurrentIndex(indice < c->count() ? indice : -1);
    };
    elige("Ren_tipoEnergiaCalef", 2);
    elige("Ren_tipoEnergiaRefr", 0);
  }
  PonBotonAceptar("Ren_Aceptar");
  MarcaCambio();
}

void TFormVentanaSistemas::Unidadexteriorenexpansindirecta1Click() {
  QFrame* p = PreparaNuevo("PanelEQ_ED_UnidadExterior");
  LlenaListasFactores("EQ_ED_UnidadExterior");
  PonValores(p, {{"UniE_Nombre", ""},
                 {"UniE_capTotRefNom", "4.0"},
                 {"UniE_capSenRefNom", "2.60"},
                 {"UniE_conRefNom", "1.60"},
                 {"UniE_capCalNom", "4.00"},
                 {"UniE_conCalNom", "1.43"}});
  PonBotonAceptar("UniE_Aceptar");
  MarcaCambio();
}

// ---------------------------------------------------------------- terminal units

// A library display may have left the panel's button importing: a new unit is accepted.
void TFormVentanaSistemas::Unidadterminaldeaguacaliente1Click() {
  QFrame* p = PreparaNuevo("PanelUT_AguaCaliente");
  PonValores(p, {{"NombreAguaCaliente", ""}, {"capNom", "4.0"}, {"DtNom", "1.0"}, {"UT_Ag_mult", "1"}});
  PonBotonAceptar("AceptarUT_AguaCaliente");
  MarcaCambio();
}

void TFormVentanaSistemas::Unidadterminaldeimpulsindeaire1Click() {
  QFrame* p = PreparaNuevo("PanelUT_ImpulsionAire");
  PonValores(p, {{"UTimp_Nombre", ""}, {"UTimp_vImpulsionNom", "1.0"}, {"UTimp_mult", "1"}});
  PonBotonAceptar("UT_imp_Aceptar");
  MarcaCambio();
}

void TFormVentanaSistemas::Unidadterminaldeexpansindirecta1Click() {
  QFrame* p = PreparaNuevo("PanelUT_ED_UnidadInterior");
  // Shows or hides the page with the ventilation flow by building type, as for an existing project
  // unit. The flow is still set to "0" below when the page is hidden, so the previous unit's value
  // does not remain in it.
  MuestraPaginaAvanzada(!EsResidencialVentana());
  PonValores(p, {{"UT_UI_Nombre", ""},
                 {"UT_UI_capTotRefNom", "4.0"},
                 {"UT_UI_capSenRefNom", "1.69"},
                 {"UT_UI_vImpulsionNom", "1200.00"},
                 {"UT_UI_capCalNom", "4.0"},
                 {"UT_UI_vVentilacion", "0"},
                 {"UT_UI_dtTermostato", "1.0"},
                 {"UT_UI_mult", "1"}});
  PonBotonAceptar("UTED_Aceptar");
  MarcaCambio();
}

// ---------------------------------------------------------------- hot-water demand

void TFormVentanaSistemas::AnadirDemandaACSClick() {
  QFrame* p = PreparaNuevo("PaneldemandaACS");
  // Gives null when the panel is missing or the control is not a line edit, hence the tests before
  // a field's state is changed.
  auto campo = [p](const char* nombre) { return p ? p->findChild<QLineEdit*>(nombre) : nullptr; };
  PonTexto(campo("demACS_Nombre"), "");
  PonTexto(campo("demACS_TUso"), "60");
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  // The multiplier starts as the building's habitable area.
  PonTexto(campo("demACS_multiplicador"), ConfiguracionRegional::RealATextoFijo(edificio->DameSuperficieHabitable(), 2));
  // Despite its name, this holds the mean temperature read from Ciudad. A value at or below
  // kSinLocalidad means that no locality is chosen.
  float sinLocalidad = -1000.0f;
  Ciudad::DameInstancia()->DameValorReal("Temperatura media", sinLocalidad);
  // The mains water of the project's climate year (its yearly mean, by the correlation the
  // simulation heats each day's water with), never the catalogue's placeholder column.
  const std::optional<float> red = localidad::TemperaturaRedMedia();
  // The missing locality is tested first, so the user gets that message rather than the one about
  // an unreadable climate year. In both cases the field is emptied and the rest of the demand is
  // still prepared.
  if (sinLocalidad <= Ciudad::kSinLocalidad) {
    PonTexto(campo("demACS_Tred"), "");
    mensajes::muestra("No hay ninguna localidad seleccionada: la temperatura del agua de red queda sin valor.", "");
  } else if (!red) {
    PonTexto(campo("demACS_Tred"), "");
    mensajes::muestra("No se ha podido leer el año climático del proyecto: la temperatura del agua de "
                      "red queda sin valor.",
                      "");
  } else {
    PonTexto(campo("demACS_Tred"), ConfiguracionRegional::RealATextoFijo(*red, 1));
  }
  std::string tipo, condicion;
  edificio->DamePropiedad("Tipo edificio", tipo);
  edificio->DamePropiedad("SpaceCondition", condicion);
  // Residential is judged here by SpaceCondition, where EsResidencialVentana reads the building
  // type.
  const bool residencial = condicion == "Residencial";
  // The larger figure needs both conditions: a residential "Unifamiliar" building starts at 0.9,
  // any other residential one at 0.66. A non-residential building also starts at 0.66, but there
  // the user can change it.
  const double diario = residencial && tipo == "Unifamiliar" ? 0.9 : 0.66;
  PonTexto(campo("demACS_conACSDiario"), ConfiguracionRegional::RealATextoFijo(diario, 2));
  for (const char* c : {"demACS_conACSDiario", "demACS_TUso"})
    if (QLineEdit* e = campo(c)) e->setReadOnly(residencial);
  // The mains temperature is read-only in every building; the loop below only decides whether it
  // also looks disabled.
  MuestraTemperaturaRed(campo("demACS_Tred"));
  for (const char* c : {"demACS_TUso", "demACS_Tred"})
    if (QLineEdit* e = campo(c)) e->setEnabled(!residencial);
  // Kept enabled so that the figure stays readable in a residential building, where the loop above
  // has made it read-only.
  if (QLineEdit* e = campo("demACS_conACSDiario")) e->setEnabled(true);
  MarcaCambio();
}
