// The controls of the systems window's designed element panels: one edit per nominal value
// on the page "Propiedades básicas", one drop-down list per correction factor on
// "Propiedades avanzadas", the name field above them; the terminal units', the hot-water
// demand's and the correction factors' fields and grids. A control already on its panel is
// kept as it is.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <iterator>
#include <map>

#include "systems/ui/ControlesElementos.h"
#include "systems/ui/PanelPropiedades.h"
#include "systems/ui/TCombo.h"
#include "systems/ui/TFormVentanaSistemas.h"

using namespace controles;

namespace {

// What the fields are, for their labels.
const std::map<std::string, const char*>& Rotulos() {
  static const std::map<std::string, const char*> kRotulos = {
      {"capTotRefNom", "Capacidad total de refrigeraci\xC3\xB3n nominal (kW)"},
      {"capSenRefNom", "Capacidad sensible de refrigeraci\xC3\xB3n nominal (kW)"},
      {"conRefNom", "Consumo de refrigeraci\xC3\xB3n nominal (kW)"},
      {"capCalNom", "Capacidad de calefacci\xC3\xB3n nominal (kW)"},
      {"conCalNom", "Consumo de calefacci\xC3\xB3n nominal (kW)"},
      {"vImpulsionNom", "Caudal de impulsi\xC3\xB3n nominal (m\xC2\xB3/h)"},
      {"vVentilacion", "Caudal de ventilaci\xC3\xB3n (m\xC2\xB3/h)"},
      {"dtTermostato", "Banda del termostato (\xC2\xBA" "C)"},
      {"capNom", "Capacidad nominal (kW)"},
      {"conNom", "Consumo nominal (kW)"},
      {"tImpulsionNom", "Temperatura de impulsi\xC3\xB3n nominal (\xC2\xBA" "C)"},
      {"renNom", "Rendimiento nominal"},
      {"tipoEnergia", "Tipo de energ\xC3\xAD" "a"},
      {"multiplicador", "Multiplicador"},
      {"volumen", "Volumen (l)"},
      {"UA", "UA (W/K)"},
      {"tConsignaBaja", "Temperatura de consigna baja (\xC2\xBA" "C)"},
      {"tConsignaAlta", "Temperatura de consigna alta (\xC2\xBA" "C)"},
      {"renCal", "Rendimiento en calefacci\xC3\xB3n"},
      {"renRef", "Rendimiento en refrigeraci\xC3\xB3n"},
      {"tipoEnergiaCal", "Tipo de energ\xC3\xAD" "a en calefacci\xC3\xB3n"},
      {"tipoEnergiaRef", "Tipo de energ\xC3\xAD" "a en refrigeraci\xC3\xB3n"},
  };
  return kRotulos;
}

std::string Rotulo(const std::string& clave) {
  auto i = Rotulos().find(clave);
  return i == Rotulos().end() ? clave : i->second;
}

// Rows of label and control, one under the other, on a panel or page.
class Filas {
 public:
  Filas(QWidget* padre, int y) : padre_(padre), y_(y) {}
  template <class W>
  W* Anade(const std::string& nombre, const std::string& rotulo) {
    W* control = padre_->findChild<W*>(q(nombre));
    if (!control) {
      auto* l = new QLabel(q(rotulo), padre_);
      l->setObjectName(q(nombre + "_Rotulo"));
      l->setGeometry(10, y_ + 3, 300, 20);
      control = new W(padre_);
      control->setObjectName(q(nombre));
      control->setGeometry(320, y_, 200, 24);
    }
    y_ += 30;
    return control;
  }

 private:
  QWidget* padre_;
  int y_;
};

QTableWidget* Rejilla(QWidget* padre, const char* nombre, int x, int y, int w, int h) {
  if (auto* g = padre->findChild<QTableWidget*>(nombre)) return g;
  auto* g = new QTableWidget(padre);
  g->setObjectName(nombre);
  // The header rows and columns are ordinary cells of the grid.
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setGeometry(x, y, w, h);
  return g;
}

}  // namespace

void TFormVentanaSistemas::CreaControlesPaneles() {
  for (const PanelEquipo& p : PanelesEquipo()) {
    QFrame* panel = DamePanel(p.panel);
    // A panel whose controls are built already keeps them.
    if (!panel || panel->findChild<QWidget*>(q(p.nombre))) continue;
    Filas(panel, 40).Anade<QLineEdit>(p.nombre, "Nombre");
    auto* paginas = new QTabWidget(panel);
    paginas->setObjectName(q(p.panel + std::string("_Paginas")));
    paginas->setGeometry(16, 76, 568, 390);
    auto* basicas = new QWidget;
    basicas->setObjectName(q(p.panel + std::string("_Basicas")));
    paginas->addTab(basicas, "Propiedades b\xC3\xA1sicas");
    Filas filas(basicas, 12);
    for (const std::string& clave : p.textos) {
      const std::string control = ControlDeClave(p, clave);
      if (control == "TipoEnergia_Cal") {
        QComboBox* c = filas.Anade<QComboBox>(control, Rotulo(clave));
        c->setEditable(true);
        c->addItems({"Electricidad", "Gas Natural"});
      } else if (control == "Ren_tipoEnergiaCalef" || control == "Ren_tipoEnergiaRefr") {
        filas.Anade<QComboBox>(control, Rotulo(clave));
      } else if (control == "Ren_renCal" || control == "Ren_renRef") {
        continue;
      } else {
        QLineEdit* e = filas.Anade<QLineEdit>(control, Rotulo(clave));
        // Kept for the accept, not shown.
        if (control == "Cal_Multiplicador" || control == "Ren_vVentilacion") {
          e->hide();
          if (auto* l = basicas->findChild<QLabel*>(q(control + "_Rotulo"))) l->hide();
        }
      }
    }
    if (p.tipo == 75) {
      // The heating and cooling choices with their efficiencies, under the lists.
      int y = 120;
      for (const char* grupo : {"Ren_sumCal", "Ren_sumRef"}) {
        if (auto* caja = panel->findChild<QGroupBox*>(grupo)) {
          caja->setParent(basicas);
          caja->setGeometry(10, y, 160, 44);
          caja->setTitle(grupo == std::string("Ren_sumCal") ? "Calefacci\xC3\xB3n" : "Refrigeraci\xC3\xB3n");
        }
        if (auto* e = panel->findChild<QLineEdit*>(grupo == std::string("Ren_sumCal") ? "Ren_renCal" : "Ren_renRef")) {
          e->setParent(basicas);
          e->setGeometry(320, y + 14, 200, 24);
        }
        y += 54;
      }
    }
    if (!p.factores.empty()) {
      auto* avanzadas = new QWidget;
      avanzadas->setObjectName(q(p.panel + std::string("_Avanzadas")));
      paginas->addTab(avanzadas, "Propiedades avanzadas");
      Filas factores(avanzadas, 12);
      for (const std::string& clave : p.factores) factores.Anade<QComboBox>(ControlDeClave(p, clave), clave);
    }
  }

  for (const PanelUnidad& p : PanelesUnidad()) {
    QFrame* panel = DamePanel(p.panel);
    if (!panel || panel->findChild<QWidget*>(q(p.nombre))) continue;
    Filas(panel, 40).Anade<QLineEdit>(p.nombre, "Nombre");
    if (p.panel != std::string("PanelUT_ED_UnidadInterior")) {
      Filas filas(panel, 76);
      for (const auto& [clave, control] : p.campos) filas.Anade<QLineEdit>(control, Rotulo(clave));
      continue;
    }
    auto* paginas = new QTabWidget(panel);
    paginas->setObjectName("PanelUT_ED_UnidadInterior_Paginas");
    paginas->setGeometry(16, 76, 568, 390);
    auto* basicas = new QWidget;
    basicas->setObjectName("TabSheet15");
    auto* avanzadas = new QWidget;
    avanzadas->setObjectName("TabSheet16");
    paginas->addTab(basicas, "Propiedades b\xC3\xA1sicas");
    paginas->addTab(avanzadas, "Propiedades avanzadas");
    Filas filasBasicas(basicas, 12), filasAvanzadas(avanzadas, 12);
    for (const auto& [clave, control] : p.campos) {
      const bool avanzada = clave == "vVentilacion" || clave == "dtTermostato";
      (avanzada ? filasAvanzadas : filasBasicas).Anade<QLineEdit>(control, Rotulo(clave));
    }
  }

  if (QFrame* demanda = DamePanel("PaneldemandaACS"); demanda && !demanda->findChild<QWidget*>("demACS_Nombre")) {
    Filas filas(demanda, 40);
    filas.Anade<QLineEdit>("demACS_Nombre", "Nombre");
    filas.Anade<QLineEdit>("demACS_conACSDiario", "Consumo diario (l/(m\xC2\xB2 dia))");
    filas.Anade<QLineEdit>("demACS_TUso", "Temperatura de uso (\xC2\xBA" "C)");
    filas.Anade<QLineEdit>("demACS_Tred", "Temperatura del agua de red (\xC2\xBA" "C)");
    filas.Anade<QLineEdit>("demACS_multiplicador", "\xC3\x81rea habitable cubierta (m\xC2\xB2)");
  }

  CreaControlesFactores();
}

void TFormVentanaSistemas::CreaControlesFactores() {
  // One- and two-variable tables: name, class, property, then each variable's name and limits.
  auto hecho = [this](const char* panel, const char* nombre) {
    QFrame* p = DamePanel(panel);
    return !p || p->findChild<QWidget*>(nombre);
  };
  auto cabecera = [](QFrame* panel, int tabla, const char* nombre, const char* clase, const char* propiedad) {
    Filas filas(panel, 10);
    filas.Anade<QLineEdit>(nombre, "Nombre");
    filas.Anade<QLineEdit>(clase, "Tipo de equipo")->setReadOnly(true);
    filas.Anade<QLineEdit>(propiedad, "Propiedad")->setReadOnly(true);
    for (int v = 1; v <= tabla; ++v) {
      const std::string k = std::to_string(v) + "_" + std::to_string(tabla);
      filas.Anade<QLineEdit>("NomVal" + k, "Nombre Vi" + std::to_string(v));
      filas.Anade<QLineEdit>("maV" + k, "M\xC3\xA1ximo Vi" + std::to_string(v));
      filas.Anade<QLineEdit>("miV" + k, "M\xC3\xADnimo Vi" + std::to_string(v));
    }
    return 10 + 30 * (3 + 3 * tabla);
  };
  if (QFrame* p = DamePanel("PanelTabTip1"); !hecho("PanelTabTip1", "RotNomTabTip1")) {
    const int y = cabecera(p, 1, "RotNomTabTip1", "RotTipEquTab1", "RotTabDisTab1");
    Rejilla(p, "ListaVal1", 16, y, 300, 200)->setColumnCount(2);
  }
  if (QFrame* p = DamePanel("PanelTabTip2"); !hecho("PanelTabTip2", "RotNomTabTip2")) {
    const int y = cabecera(p, 2, "RotNomTabTip2", "RotTipEquiTip2", "RotTabDisTab2");
    if (ListaVal2) {
      ListaVal2->horizontalHeader()->hide();
      ListaVal2->verticalHeader()->hide();
      ListaVal2->setGeometry(16, y, 560, 460 - y);
    }
  }
  if (QFrame* p = DamePanel("PanelTabTip3"); !hecho("PanelTabTip3", "RotNomTabTip3")) {
    const int y = cabecera(p, 3, "RotNomTabTip3", "RotTipEquiTip3", "RotTabDisTip3");
    Rejilla(p, "ListaVal3V1", 16, y, 560, 60);
    Rejilla(p, "ListaVal3", 16, y + 66, 560, 470 - y - 66);
  }
  if (QFrame* p = DamePanel("PanelCurva"); !hecho("PanelCurva", "NombreCurva")) {
    Filas filas(p, 10);
    filas.Anade<QLineEdit>("NombreCurva", "Nombre");
    QComboBox* clase = filas.Anade<QComboBox>("TipoCurvaEquipo", "Tipo de equipo");
    if (clase->count() == 0)
      for (const char* c : {"EQ_CalefaccionElectrica", "EQ_ED_AireAire_SF", "EQ_ED_AireAire_BDC", "EQ_Caldera",
                            "EQ_ED_AireAgua_BDC", "EQ_ED_UnidadExterior"})
        clase->addItem(q(vistaGeneral::DameNombreTipoEquipo(c)));
    filas.Anade<QComboBox>("TipoCurva", "Propiedad");
    Rejilla(p, "GridCurvas", 16, 110, 560, 150);
    Rejilla(p, "Cur_MaxMin", 16, 266, 560, 110);
    if (!p->findChild<QPlainTextEdit*>("formula")) {
      auto* grupo = new QGroupBox("Formula", p);
      grupo->setObjectName("GrupoFormula");
      grupo->setGeometry(16, 382, 450, 90);
      auto* formula = new QPlainTextEdit(grupo);
      formula->setObjectName("formula");
      formula->setReadOnly(true);
      formula->setGeometry(8, 20, 434, 62);
    }
  }
}

// The class list's own change handler, which also marks the factor changed.
void TFormVentanaSistemas::CambiaClaseCurva() { TipoCurvaEquipoChange(); }

// ---------------------------------------------------------------- accept buttons

void TFormVentanaSistemas::PonBotonImportar(const std::string& boton) { EnlazaImportar(boton); }

void TFormVentanaSistemas::PonBotonAceptar(const std::string& boton) { EnlazaAceptar(boton); }

void TFormVentanaSistemas::ImportaMostrado(const std::string& boton) {
  if (controlador_) controlador_->ImportaDesdeLibreria(boton);
  MarcaCambio();
}

// ---------------------------------------------------------------- panel lists, listing

void TFormVentanaSistemas::AplicaDependencias(TCombo* combo) { panel_->AplicaReglasCombo(combo); }

void TFormVentanaSistemas::BorraPanel() { panel_->ConectaListas(); }

void TFormVentanaSistemas::OnChangeTuning(QObject* sender) {
  if (auto* combo = qobject_cast<TCombo*>(sender); combo && controlador_) controlador_->AplicaDependencias(combo);
}

void TFormVentanaSistemas::Button1Click() {
  if (controlador_) controlador_->ImprimeListadoPDF();
}
