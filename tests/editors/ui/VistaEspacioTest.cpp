// The space view over the real space dialog: the types and conditions offered by
// edition, building type and language, what accepting writes and in which order, the
// pages and sizes by edition and language, the annual-schedule editor and the extractor
// of the additional-capacities edition, kept across a reopening.
#include <QBarSet>
#include <QBarSeries>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "FilaCierrePrueba.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/ui/TforVentanaEspacio.h"
#include "editors/ui/VistaEspacio.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/bdPoligonos.h"
#include "model/Poligono.h"
#include "model/Planta.h"
#include "model/ui/vistas/UtilVistas.h"
#include "platform/Mensajes.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/FabricaHorarios.h"
#include "schedules/HorarioAnual.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdHorariosAnuales.h"
#include "special/Ventilacion.h"
#include "special/bdVentilacion.h"

namespace {

// A space that records the text properties written to it, in order.
class EspacioEspia : public Espacio {
 public:
  using Espacio::Espacio;
  using Espacio::PonPropiedad;
  // Notes the name before passing the value on, so a write counts even if the base were to ignore
  // it. Only the text overload is overridden; the using declaration above keeps the other
  // overloads of the base callable, which this one would otherwise hide.
  void PonPropiedad(const std::string& p, const std::string& v) override {
    escritas.push_back(p);
    Espacio::PonPropiedad(p, v);
  }
  // Tests clear it after their own preparation, so that what is left was written by the dialog.
  std::vector<std::string> escritas;
};

// The texts go through AModelo, so the lists are compared in the model's form and not in the one
// on screen.
std::vector<std::string> elementos(QComboBox* c) {
  std::vector<std::string> v;
  for (int i = 0; i < c->count(); ++i) v.push_back(vistas::AModelo(c->itemText(i)));
  return v;
}

// A cell without an item reads as empty text, which lets the checks treat a missing item and a
// blank one alike.
std::string celda(QTableWidget* t, int fila, int columna) {
  QTableWidgetItem* i = t->item(fila, columna);
  return i ? i->text().toStdString() : std::string();
}

// Unlike celda, this needs the item to exist already.
void ponCelda(QTableWidget* t, int fila, int columna, const char* texto) { t->item(fila, columna)->setText(texto); }

// Leaves a picture to look at. The result of the save is not checked, so a picture that cannot be
// written does not fail the test.
void retrata(QWidget& w, const std::string& nombre) {
  w.grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/" + nombre + ".png"));
}

class VistaEspacioTest : public ::testing::Test {
 protected:
  // Starts from released singletons and a decimal point, on which expected texts such as "2.3"
  // depend. Tests that loop over editions call it again for each case.
  void SetUp() override {
    FabricaHorarios::Registra();
    Ventilacion::Registra();
    ConfiguracionRegional::PonSeparadorDecimal('.');
    libera();
    // Each list gets one conditioned and one unhabitable entry whose names carry the list's
    // number, so an expected text tells which list the dialog read: "Oficina0" can only come from
    // list 0 and "Ofi3" from list 3. The second also tells that the short name was offered instead
    // of nombreV.
    for (unsigned char lista : {0, 3}) {
      auto* c = new CondicionOperacion("Ofi" + std::to_string(lista));
      c->nombreV = "Oficina" + std::to_string(lista);
      c->tipoEspacio = "Acondicionado";
      bdCondicionOperacion::DameInstancia(lista)->AnadeHijo(c);
      auto* n = new CondicionOperacion("Alm" + std::to_string(lista));
      n->nombreV = "Almacen" + std::to_string(lista);
      n->tipoEspacio = "No habitable";
      bdCondicionOperacion::DameInstancia(lista)->AnadeHijo(n);
    }
  }
  // The view goes first, because it was built on a space that hangs from the building that libera
  // releases.
  void TearDown() override {
    vista.reset();
    libera();
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  // Empties the shared state these tests touch. Only condition lists 0 and 3 are released, the two
  // that SetUp fills. Open views must be reset before calling it.
  static void libera() {
    Edificio::Libera();
    Version::Libera();
    Idioma::Libera();
    Cambios::Libera();
    for (unsigned char k : {0, 3}) bdCondicionOperacion::DameInstancia(k)->LiberaInstancia();
    bdVentilacion::DameLista(3)->Libera();
    bdHorariosAnuales::DameInstancia(7)->Vacia();
  }
  // The edition, language and building type, and a 4 x 5 m space "Sala" 3 m high.
  EspacioEspia* prepara(int edicion, int idioma, const char* tipoEdificio) {
    Version::DameInstancia()->PonVersion(static_cast<unsigned char>(edicion));
    Idioma::DameInstancia()->PonIdioma(static_cast<unsigned char>(idioma));
    Edificio* edificio = Edificio::DameInstancia("Edificio");
    edificio->PonPropiedad("Tipo edificio", std::string(tipoEdificio));
    auto* planta = new Planta("P1");
    edificio->AnadeHijo(planta);
    auto* e = new EspacioEspia("Sala");
    // The space hangs from the storey and the storey from the building. Tests keep the bare
    // pointer and do not delete it.
    planta->AnadeHijo(e);
    Coordenadas& c = e->DameCoordenadas();
    // The outline gives 4 x 5 = 20 m2 and, with the height of 3 m, 60 m3, the figures
    // RenovacionesYVolumen expects.
    c.DimensionaPuntos(4);
    c.AsignaPunto(0, 0, 0, 0);
    c.AsignaPunto(1, 4, 0, 0);
    c.AsignaPunto(2, 4, 5, 0);
    c.AsignaPunto(3, 0, 5, 0);
    e->PonPropiedad("Altura", std::string("3"));
    // Forgets the write of the height. A test that writes more properties before opening the
    // dialog has to clear the list again.
    e->escritas.clear();
    return e;
  }
  // Loads the data before showing, as the checks read the fields right away. The reference belongs
  // to the view held in the fixture, so it is good until vista is reset or abre is called again.
  TforVentanaEspacio& abre(Espacio* e) {
    vista = std::make_unique<VistaEspacio>(e);
    vista->CargaDatos();
    vista->Formulario()->show();
    return *vista->Formulario();
  }
  // Looks the page up by its widget, so the checks do not depend on the order of the tabs.
  static bool pestana(TforVentanaEspacio& f, QWidget* pagina) { return f.pcPropiedades->isTabVisible(f.pcPropiedades->indexOf(pagina)); }
  std::unique_ptr<VistaEspacio> vista;
};

TEST_F(VistaEspacioTest, TiposYCondicionesPorEdicionEdificioEIdioma) {
  struct Caso {
    int edicion, idioma;
    const char *edificio, *tipo;
    std::vector<std::string> tipos, condiciones;
  };
  // Each row changes what decides the lists. Edition 4 drops "No acondicionado" for a residential
  // building and offers it for a tertiary one, while edition 1 offers it for a residential one
  // too. The last row expects no conditions at all.
  const std::vector<Caso> casos = {
      {4, 0, "Residencial", "Acondicionado", {"Acondicionado", "No habitable"}, {"Residencial"}},
      {4, 0, "Terciario", "Acondicionado", {"Acondicionado", "No acondicionado", "No habitable"}, {"Oficina0"}},
      {0, 2, "Residencial", "No habitable", {"Acondicionado", "No acondicionado", "No habitable"}, {"Almacen0"}},
      {1, 0, "Residencial", "Acondicionado", {"Acondicionado", "No acondicionado", "No habitable"}, {"Ofi3"}},
      {7, 0, "Terciario", "Acondicionado", {"Acondicionado", "No habitable"}, {}},
  };
  for (const Caso& c : casos) {
    // Each row needs a new building, so the state is emptied and the condition lists are filled
    // again.
    libera();
    SetUp();
    EspacioEspia* e = prepara(c.edicion, c.idioma, c.edificio);
    e->PonPropiedad("TipoEspacio", std::string(c.tipo));
    TforVentanaEspacio& f = abre(e);
    EXPECT_EQ(elementos(f.CB_TipoEspacio), c.tipos) << c.edicion << c.edificio;
    EXPECT_EQ(vistas::AModelo(f.CB_TipoEspacio->currentText()), c.tipo) << c.edicion;
    EXPECT_EQ(elementos(f.cbSpaceConditions), c.condiciones) << c.edicion << c.edificio;
    // The lighting page is a tertiary building's, outside unhabitable spaces.
    EXPECT_EQ(pestana(f, f.tsIluminarias), std::string(c.edificio) == "Terciario" && std::string(c.tipo) != "No habitable");
    EXPECT_FALSE(pestana(f, f.tsVentilacion));
    // Closed before the next turn of the loop releases the building under it.
    vista.reset();
  }
}

// Guards against writing back what is merely shown. The stored 2.26 appears as "2.3"; if accepting
// copied the field, the model would end up with 2.3 and lose the stored figure.
TEST_F(VistaEspacioTest, AceptarSinCambiosNoEscribeNadaYLaCondicionGuardadaSeQueda) {
  EspacioEspia* e = prepara(4, 0, "Terciario");
  e->PonPropiedad("TipoEspacio", std::string("Acondicionado"));
  e->PonPropiedad("Condicion", std::string("Vieja"));  // not offered for its type
  e->PonPropiedad("Renovaciones", std::string("2.26"));  // shown rounded to 2.3
  e->escritas.clear();
  TforVentanaEspacio& f = abre(e);
  EXPECT_EQ(vistas::AModelo(f.cbSpaceConditions->currentText()), "Vieja");
  // The stored condition is kept in the combo although it does not belong to the type, and the
  // rejected colour marks it.
  EXPECT_EQ(vistas::DameColorTexto(f.cbSpaceConditions), vistas::ColorEstado(estadovalor::kRechazado));
  EXPECT_EQ(f.edRenovaciones->text().toStdString(), "2.3");
  f.btnAceptar->click();
  EXPECT_FALSE(f.isVisible());
  // The front of the list is read only when the check fails, which means the list has something in
  // it.
  EXPECT_TRUE(e->escritas.empty()) << e->escritas.front();
  // The flag goes up because the dialog was accepted, even though no property was written.
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  std::string condicion;
  // Reads under this name the value that was stored as "Condicion".
  e->DamePropiedad("CondicionesOperacionales", condicion);
  EXPECT_EQ(condicion, "Vieja");
  float renovaciones = 0;
  e->DamePropiedad("Renovaciones", renovaciones);
  EXPECT_FLOAT_EQ(renovaciones, 2.26f);
}

TEST_F(VistaEspacioTest, AceptarEscribeEnSuOrden) {
  EspacioEspia* e = prepara(4, 0, "Terciario");
  e->PonPropiedad("TipoEspacio", std::string("Acondicionado"));
  e->escritas.clear();
  // A second unhabitable condition, so that picking index 1 can be told from the default index 0
  // when the list is rebuilt.
  auto* garaje = new CondicionOperacion("Gar");
  garaje->nombreV = "Garaje";
  garaje->tipoEspacio = "No habitable";
  bdCondicionOperacion::DameInstancia(0)->AnadeHijo(garaje);
  TforVentanaEspacio& f = abre(e);
  f.CB_TipoEspacio->setCurrentIndex(f.CB_TipoEspacio->findText("No habitable"));
  // The handler is called directly, so the check does not depend on which signal of the combo is
  // connected.
  f.CB_TipoEspacioChange();
  EXPECT_EQ(elementos(f.cbSpaceConditions), (std::vector<std::string>{"Almacen0", "Garaje"}));
  EXPECT_EQ(f.cbSpaceConditions->currentIndex(), 0);
  // The condition picked stays through a rebuild of the list.
  f.cbSpaceConditions->setCurrentIndex(1);
  f.rbHumedad->click();
  EXPECT_EQ(f.cbSpaceConditions->currentText().toStdString(), "Garaje");
  EXPECT_FALSE(pestana(f, f.tsIluminarias));
  f.edRepetidor->setText("2");
  f.edPilares->setText("4");
  f.rbCalculada->setChecked(true);
  f.edPotencia->setText("12");
  f.edRenovaciones->setText("1.5");
  // False means that nothing was refused, the same sense as in the dialog's own accept.
  EXPECT_FALSE(vista->Aceptar());
  // Compares the whole list, so it fixes both the order and the absence of other text writes: the
  // height, which was not touched, must not appear. The type comes before the condition that
  // depends on it.
  EXPECT_EQ(e->escritas, (std::vector<std::string>{"TipoEspacio", "Condicion", "Repetidor", "Pilares", "Radiación",
                                                   "Humedad", "Potencia iluminación", "Renovaciones"}));
  std::string t;
  e->DamePropiedad("TipoEspacio", t);
  EXPECT_EQ(t, "No habitable");
  e->DamePropiedad("Radiación", t);
  // The model keeps a code for the radiation option, not the text of the radio button.
  EXPECT_EQ(t, "CALCULATED");
  e->DamePropiedad("Repetidor", t);
  EXPECT_EQ(t, "2");
}

TEST_F(VistaEspacioTest, HigrometriaEscribeSoloSuOpcion) {
  EspacioEspia* e = prepara(4, 0, "Residencial");
  TforVentanaEspacio& f = abre(e);
  // A new space has the class option, class 3: the class group shows.
  EXPECT_TRUE(f.rbClaseHigro->isChecked());
  EXPECT_TRUE(f.rbClase3->isChecked());
  // isVisibleTo tells whether the widget would show with the dialog, so the check holds even when
  // its page is not the current one.
  EXPECT_TRUE(f.gbClase->isVisibleTo(&f));
  EXPECT_FALSE(f.edRitmo->isVisibleTo(&f));
  f.rbHumedad->click();
  EXPECT_TRUE(f.edHumedad->isVisibleTo(&f));
  EXPECT_FALSE(f.gbClase->isVisibleTo(&f));
  f.edHumedad->setText("55");
  EXPECT_FALSE(vista->Aceptar());
  int opcion = 0, humedad = 0;
  e->DamePropiedad("Opción", opcion);
  e->DamePropiedad("Humedad", humedad);
  // The option changes to 3 with the humidity choice, yet the list of text writes below holds only
  // "Humedad".
  EXPECT_EQ(opcion, 3);
  EXPECT_EQ(humedad, 55);
  EXPECT_EQ(e->escritas, std::vector<std::string>{"Humedad"});
  // A rate that is no number keeps the dialog open with the default in its place.
  f.rbRitmo->click();
  EXPECT_TRUE(f.lbTasa->isEnabled());
  mensajes::SumideroGrabador grabador;
  f.edRitmo->setText("mucho");
  f.btnAceptar->click();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  float ritmo = 0;
  // The 10 has taken the place of "mucho" in the model too, and the option reads 2: a refused
  // accept can still have stored values.
  e->DamePropiedad("Ritmo", ritmo);
  EXPECT_FLOAT_EQ(ritmo, 10.0f);
  e->DamePropiedad("Opción", opcion);
  EXPECT_EQ(opcion, 2);
}

// A space drawn in the plan but not yet in 3D shows its outline's area; the dialog is
// titled by the space.
TEST_F(VistaEspacioTest, AreaDelContornoYTitulo) {
  EspacioEspia* e = prepara(0, 0, "Residencial");
  // Removes the corners that prepara gave the space, so the area can only come from the polygon:
  // 10 x 5 = 50, and 150 with the height of 3.
  e->DameCoordenadas().DimensionaPuntos(0);
  auto* p = new Poligono("PSala");
  p->PonPropiedad("nVertices", 4);
  const float xy[4][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
  for (int i = 0; i < 4; ++i) {
    p->PonVertices("X", i, xy[i][0]);
    p->PonVertices("Y", i, xy[i][1]);
  }
  bdPoligonos::DameInstancia()->AnadeHijo(p);
  e->PonPropiedad("Poligono", std::string("PSala"));
  TforVentanaEspacio& f = abre(e);
  EXPECT_EQ(f.edArea->text().toStdString(), "50.000");
  EXPECT_EQ(f.edVolumen->text().toStdString(), "150.000");
  EXPECT_EQ(f.windowTitle().toStdString(), "Espacio - Sala");
  // The view is closed while the polygon still exists. The polygon is then taken out of its list
  // and deleted here, since libera does not empty that list.
  vista.reset();
  bdPoligonos::DameInstancia()->QuitaHijo(p);
  delete p;
}

TEST_F(VistaEspacioTest, RenovacionesYVolumen) {
  EspacioEspia* e = prepara(4, 0, "Terciario");
  Edificio::DameInstancia("Edificio")->PonPropiedad("Renovaciones", std::string("0.8"));
  TforVentanaEspacio& f = abre(e);
  // The space's own value is still its default: the building's shows, in the default colour.
  EXPECT_EQ(f.edRenovaciones->text().toStdString(), "0.8");
  EXPECT_EQ(vistas::DameColorTexto(f.edRenovaciones), vistas::ColorEstado(estadovalor::kPorDefecto));
  EXPECT_EQ(f.edArea->text().toStdString(), "20.000");
  EXPECT_EQ(f.edAltura->text().toStdString(), "3.000");
  EXPECT_EQ(f.edVolumen->text().toStdString(), "60.000");
  EXPECT_FALSE(vista->Aceptar());
  float r = 0;
  e->DamePropiedad("Renovaciones", r);
  // After accepting, the space itself answers with the 0.8 that was shown from the building.
  EXPECT_FLOAT_EQ(r, 0.8f);
  vista.reset();
  // A volume read from a project shows as it is, even when it disagrees.
  e->volumen = 75.5f;
  e->estadoVolumen = estadovalor::kLeido;
  TforVentanaEspacio& g = abre(e);
  EXPECT_EQ(g.edVolumen->text().toStdString(), "75.500");
}

TEST_F(VistaEspacioTest, PaginasYTamanosPorEdicionEIdioma) {
  struct Caso {
    int edicion, idioma;
    QSize tamano;
    bool propiedades, ventilacion, radiante;
  };
  // Language 2 brings the smaller size and hides the pillars field. In edition 8 the ventilation
  // page is shown and the properties page is not; in edition 10 the same happens with the radiant
  // page.
  for (const Caso& c : {Caso{4, 0, {666, 639}, true, false, false}, Caso{0, 2, {573, 370}, true, false, false},
                        Caso{8, 0, {748, 639}, false, true, false}, Caso{9, 0, {748, 639}, true, false, false},
                        Caso{10, 0, {748, 639}, false, false, true}}) {
    libera();
    SetUp();
    TforVentanaEspacio& f = abre(prepara(c.edicion, c.idioma, "Residencial"));
    EXPECT_EQ(f.size(), c.tamano) << c.edicion << "/" << c.idioma;
    EXPECT_EQ(pestana(f, f.tsPropiedades), c.propiedades) << c.edicion;
    EXPECT_EQ(pestana(f, f.tsVentilacion), c.ventilacion) << c.edicion;
    // The ventilation page says what its extractor changes.
    if (c.ventilacion) EXPECT_NE(f.tsVentilacion->findChild<QLabel*>("lbAvisoVentilacion"), nullptr);
    EXPECT_EQ(pestana(f, f.tsERadiante), c.radiante) << c.edicion;
    EXPECT_EQ(f.edPilares->isHidden(), c.idioma == 2);
    filacierre::Comprueba(f, f.btnAceptar, f.btnCancelar);
    // The edition and the language go into the file name, so one case does not overwrite the
    // picture of another.
    retrata(f, "TforVentanaEspacio_" + std::to_string(c.edicion) + "_" + std::to_string(c.idioma));
    vista.reset();
  }
}

// Row 0 holds the headings and column 0 the weeks, so the zero-based day of a cell is (row - 1) *
// 7 + column - 1. Row 9, column 4 gives 56 + 3 = 59, the 60th day, and row 53, column 1 gives 364,
// the last of a year of 365 days that starts on a Monday.
TEST_F(VistaEspacioTest, CalendarioTrasReiniciarYAsignarUnaColumna) {
  TforVentanaEspacio& f = abre(prepara(8, 0, "Residencial"));
  EXPECT_EQ(celda(f.CuadAn, 0, 0), "Sem");
  EXPECT_EQ(celda(f.CuadAn, 0, 7), "Dom");
  EXPECT_EQ(celda(f.CuadAn, 1, 1), "01 Ene");
  EXPECT_EQ(celda(f.CuadAn, 9, 4), "01 Mar");  // day 60
  EXPECT_EQ(celda(f.CuadAn, 53, 1), "31 Dic");
  for (int c = 2; c <= 7; ++c) EXPECT_EQ(celda(f.CuadAn, 53, c), "") << c;
  EXPECT_EQ(celda(f.cuadricula, 0, 24), "24:00");
  EXPECT_EQ(celda(f.cuadriculaColor, 0, 1), "Esquema horario");
  // A legend row without a name cannot be assigned.
  f.cuadriculaColor->setCurrentCell(3, 1);
  vista->CuadriculaColorClick();
  EXPECT_FALSE(f.btnAsignar->isEnabled());
  ponCelda(f.cuadriculaColor, 3, 1, "Noche");
  // The handler takes the column first and the row second, the opposite of ponCelda.
  vista->CuadriculaColorSetEditText(1, 3);
  EXPECT_TRUE(f.btnAsignar->isEnabled());
  // The rectangle goes as left column, top row, right column, bottom row: here the Mondays of the
  // 53 weeks.
  f.PonSeleccionCuadAn({1, 1, 1, 53});
  vista->BtnAsignarClick();
  // Legend row 3 is type 2, since row 0 is the heading. Days outside the selection stay at type 0.
  for (int d = 0; d < VistaEspacio::kDias; ++d) EXPECT_EQ(vista->diasTipo[d], d % 7 == 0 ? 2 : 0) << d;
  // A double click on a day shows its type; one past the year does nothing.
  f.CuadAn->setCurrentCell(53, 1);
  vista->CuadAnDblClick();
  EXPECT_EQ(vista->perfilSeleccionado, 2);
  f.CuadAn->setCurrentCell(53, 2);
  // A value the earlier double click did not leave, so that an untouched selection can be
  // recognised afterwards.
  vista->perfilSeleccionado = 5;
  vista->CuadAnDblClick();
  EXPECT_EQ(vista->perfilSeleccionado, 5);
}

TEST_F(VistaEspacioTest, ValoresTecleadosYArrastradosAcotados) {
  TforVentanaEspacio& f = abre(prepara(8, 0, "Residencial"));
  QtCharts::QBarSet* barras = f.serie->barSets().front();
  struct Caso {
    const char* texto;
    float valor;
  };
  // The limits are 0 and 100: 150 comes down to 100, -5 goes up to 0, and 42.5 passes as it is.
  for (const Caso& c : {Caso{"150", 100.0f}, Caso{"-5", 0.0f}, Caso{"42.5", 42.5f}}) {
    ponCelda(f.cuadricula, 1, 3, c.texto);
    // Column 3 is the third hour, hence index 2 in the profile and in the bars.
    vista->CuadriculaSetEditText(3, 1);
    EXPECT_FLOAT_EQ(vista->perfiles[0][2], c.valor) << c.texto;
    EXPECT_FLOAT_EQ(static_cast<float>(barras->at(2)), c.valor);
    // The cell is rewritten with the bounded value, so a typed "150" does not stay on screen as
    // such.
    EXPECT_EQ(celda(f.cuadricula, 1, 3), QString::number(c.valor).toStdString());
  }
  // After a reset the held bar is hour 1: a press and a move drag it.
  const int alto = f.grafico->viewport()->height();
  vista->PonArrastrando(true);
  // The value falls from 100 at the top of the plot to 0 at the bottom, and a point below the plot
  // is held at 0. That last entry also leaves the bar at 0, on which the check after releasing it
  // relies.
  for (auto [y, valor] : {std::pair{0, 100.0f}, {alto, 0.0f}, {alto / 2, 50.0f}, {alto * 2, 0.0f}}) {
    vista->GraficoMouseMove(10, y);
    EXPECT_FLOAT_EQ(vista->perfiles[0][0], valor) << y;
  }
  // With -1 no bar is held. The move to the top would set 100 if one were, so the 0 that remains
  // shows it was ignored.
  vista->PonSerieSeleccionada(-1);
  vista->GraficoMouseMove(10, 0);
  EXPECT_FLOAT_EQ(vista->perfiles[0][0], 0.0f);
  // A click names its own bar and so works with none held: bar 5 at height 0 goes to 100.
  vista->GraficoClickSeries(5, 0);
  EXPECT_FLOAT_EQ(vista->perfiles[0][5], 100.0f);
  // A single click on a legend row shows the working copy, which accepting writes.
  vista->perfiles[1][0] = 33.0f;
  f.cuadriculaColor->setCurrentCell(2, 1);
  vista->CuadriculaColorClick();
  EXPECT_EQ(celda(f.cuadricula, 1, 1), "33");
  EXPECT_EQ(vista->perfilSeleccionado, 1);
}

// Follows one space through four steps: cancel, create, reopen and remove. Each opening has its
// own view, so what comes back on reopening was read from the two lists and not kept by the
// dialog.
TEST_F(VistaEspacioTest, ExtractorSeCreaAlAceptarYVuelveAlReabrir) {
  EspacioEspia* e = prepara(8, 0, "Residencial");
  bdVentilacion* elementos = bdVentilacion::DameLista(3);
  bdHorariosAnuales* horarios = bdHorariosAnuales::DameInstancia(7);
  {
    // Viewing and cancelling creates nothing.
    TforVentanaEspacio& f = abre(e);
    EXPECT_TRUE(f.rbNoExiste->isChecked());
    f.btnCancelar->click();
    EXPECT_EQ(elementos->NumeroHijos(), 0);
    EXPECT_EQ(horarios->NumeroHijos(), 0);
    vista.reset();
  }
  {
    TforVentanaEspacio& f = abre(e);
    f.rbExiste->click();
    f.edCaudal->setText("80");
    ponCelda(f.cuadriculaColor, 1, 1, "Laborable");
    ponCelda(f.cuadriculaColor, 2, 1, "Festivo");
    // Both profiles are filled in the view's working copy before a legend row is selected; only
    // the accept stores them.
    vista->perfiles[0].fill(50.0f);
    vista->perfiles[1].fill(10.0f);
    f.cuadriculaColor->setCurrentCell(2, 1);
    vista->CuadriculaColorClick();
    f.PonSeleccionCuadAn({6, 1, 7, 53});  // every weekend
    vista->BtnAsignarClick();
    f.btnAceptar->click();
    EXPECT_FALSE(f.isVisible());
    vista.reset();
  }
  ASSERT_EQ(elementos->NumeroHijos(), 1);
  // The name is the space's plus "_Vent". The element and its schedule share it, and the element's
  // "horario" property is the link between them.
  ObjetoBase* elemento = elementos->BuscaPorNombre("Sala_Vent");
  ASSERT_NE(elemento, nullptr);
  std::string t;
  elemento->DamePropiedad("tipoVentilacion", t);
  EXPECT_EQ(t, "FLOW");
  elemento->DamePropiedad("horario", t);
  EXPECT_EQ(t, "Sala_Vent");
  // The search returns the base type, and the cast is needed to reach the daily names, days and
  // values. The pointer is used until the flow check below and not after the accept that removes
  // the schedule.
  auto* horario = dynamic_cast<HorarioAnual*>(horarios->BuscaPorNombre("Sala_Vent"));
  ASSERT_NE(horario, nullptr);
  horario->DamePropiedad("Grupo", t);
  // The byte F3 is the accented o in Latin-1: the group is kept in that encoding and not in UTF-8,
  // where the letter would take two bytes.
  EXPECT_EQ(t, "Ventilaci\xF3n-Espacio");
  horario->DamePropiedad("Tipo", t);
  EXPECT_EQ(t, "FRACTION");
  horario->DamePropiedad("Caudal", t);
  // The flow comes back with two decimals, although "80" was typed.
  EXPECT_EQ(t, "80.00");
  EXPECT_EQ(horario->diarios[0], "Laborable");
  EXPECT_EQ(horario->diarios[1], "Festivo");
  // A legend row without a name is stored as one blank, not as empty text.
  EXPECT_EQ(horario->diarios[2], " ");
  // Day 0 is a Monday, so index 5 is the first Saturday and takes type 1, "Festivo"; index 4, the
  // Friday, keeps type 0.
  EXPECT_EQ(horario->diaAnual[5], 1);
  EXPECT_EQ(horario->diaAnual[4], 0);
  EXPECT_EQ(horario->diaAnual[363], 1);  // 30 Dec is a Sunday
  // The type comes first and the hour second, as in the view's perfiles.
  EXPECT_FLOAT_EQ(horario->valores[1][12], 10.0f);
  {
    // Reopened, the page shows what was stored.
    TforVentanaEspacio& f = abre(e);
    EXPECT_TRUE(f.rbExiste->isChecked());
    EXPECT_TRUE(f.CuadAn->isEnabled());
    EXPECT_EQ(f.edCaudal->text().toStdString(), "80.00");
    EXPECT_EQ(celda(f.cuadriculaColor, 2, 1), "Festivo");
    EXPECT_FLOAT_EQ(vista->perfiles[0][7], 50.0f);
    // Index 6 is the first Sunday, assigned before the dialog was closed.
    EXPECT_EQ(vista->diasTipo[6], 1);
    EXPECT_EQ(celda(f.cuadricula, 1, 1), "50");  // the legend's first row selected
    // A flow over its maximum is replaced by 1 and keeps the dialog open.
    mensajes::SumideroGrabador grabador;
    f.edCaudal->setText("150");
    f.btnAceptar->click();
    EXPECT_TRUE(f.isVisible());
    // Read from the stored schedule: the replacement has reached the model although the accept was
    // refused.
    horario->DamePropiedad("Caudal", t);
    EXPECT_EQ(t, "1.00");
    // Without an extractor both objects go.
    f.rbNoExiste->click();
    EXPECT_FALSE(f.CuadAn->isEnabled());
    // The same dialog accepts now, after the refusal, because without an extractor the flow no
    // longer holds it open.
    f.btnAceptar->click();
    EXPECT_FALSE(f.isVisible());
    vista.reset();
  }
  // Both lists are back to the zero they had after the cancelled opening, so no schedule is left
  // without its element.
  EXPECT_EQ(elementos->NumeroHijos(), 0);
  EXPECT_EQ(horarios->NumeroHijos(), 0);
}

}  // namespace
