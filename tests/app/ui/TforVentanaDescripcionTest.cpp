// The project description window over a small locality catalogue of its own (one
// locality the catalogue knows nothing of, one whose name holds "_Localidad"), the
// building of the run and the project description.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "Pulsa.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/TforVentanaDescripcion.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/ConfiguracionRegional.h"
#include "core/ui/ColorEstado.h"
#include "schedules/CondicionOperacion.h"
#include "site/Descripcion.h"

namespace {

// The t overloads return UTF-8, so the results compare directly with the accented literals of this
// source.
std::string t(const QComboBox* c) { return c->currentText().toStdString(); }
std::string t(const QLineEdit* e) { return e->text().toStdString(); }
// Keeps the order of the list, so comparing the result checks the sorting as well as the contents.
std::vector<std::string> entradas(const QComboBox* c) {
  std::vector<std::string> v;
  for (int i = 0; i < c->count(); ++i) v.push_back(c->itemText(i).toStdString());
  return v;
}
// Entry fields and combos paint with the Text role and labels with WindowText, hence two helpers;
// asking a label for Text would miss its red mark.
QColor color(const QWidget* w) { return w->palette().color(QPalette::Text); }
QColor colorEtiqueta(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// Each test calls prepara before touching the window, because SetUp is the base one and leaves
// forma and descripcion null. A test that needs a second edition runs TearDown, SetUp and prepara
// again on the same object. The counters solares and planos are not zeroed by that cycle, so they
// count over the whole test.
class TforVentanaDescripcionTest : public EntornoPrograma {
 protected:
  // Edition and language, the catalogue and the condition lists, the window.
  // `otras`: further localities of zone C1, by their names in Windows-1252.
  void prepara(int edicion, int idioma = 0, std::vector<std::string> otras = {}) {
    // Comes before the catalogue below, which is written into the meteo directory under dir_.
    instala(edicion, idioma, false, true, true);
    // A row is name, climate file, latitude, longitude, altitude, this common middle part, the
    // zone and the tail of zeros. Only the fields that the tests look at vary from row to row.
    const std::string resto = ",15,111110000111,000001111000,0,0,P,";
    const std::string ceros = ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    {
      // Binary mode keeps the CR LF ends and the Windows-1252 bytes as written. The first line
      // holds the number of rows, so it must follow any row added below: five names in `otras`
      // give 9. The enclosing block closes the stream, and so flushes the file, before the window
      // is built.
      std::ofstream localidades(dir_ + "meteo/Localidades", std::ios::binary);
      localidades << 4 + otras.size() << "\r\n";
      for (const std::string& n : otras) localidades << n << ",zonaC1.bin,40.00,-4.00,700" << resto << "C1" << ceros;
      // "Nueva" carries -1000 as latitude and altitude, the mark of an unknown value that the
      // window shows as an empty field. "Plantilla_Localidad" shares zone B4 with Alicante, so a
      // template that slipped through the filter would show up in the list.
      localidades << "Albacete,zonaD3.bin,38.99,-1.86,686" << resto << "D3" << ceros
                  << "Alicante,zonaB4.bin,38.35,-0.48,7" << resto << "B4" << ceros
                  << "Nueva,zonaD3.bin,-1000,-1.86,-1000" << resto << "D3" << ceros
                  << "Plantilla_Localidad,zonaB4.bin,38.00,-0.50,10" << resto << "B4" << ceros;
    }
    // Adds one condition to the numbered list. Edition 4 offers list 0 by nombreV and leaves out
    // the "No acondicionado" entry; edition 1 offers list 3, where "Aula" has an empty nombreV and
    // appears under its own name.
    auto condicion = [](std::uint8_t lista, const char* nombre, const char* nombreV, const char* tipo) {
      auto* c = new CondicionOperacion(nombre);
      c->PonPropiedad("Tipo espacio", std::string(tipo));
      c->nombreV = nombreV;
      bdCondicionOperacion::DameInstancia(lista)->AnadeHijo(c);
    };
    condicion(0, "CTE_Oficina", "Oficina 8h", "Acondicionado");
    condicion(0, "CTE_Comercio", "Comercio 12h", "Acondicionado");
    condicion(0, "CTE_Garaje", "Garaje", "No acondicionado");
    condicion(3, "Aula", "", "Acondicionado");
    edificio = Edificio::DameInstancia("Edificio");
    descripcion = std::make_unique<Descripcion>("Defecto");
    descripcion->PonEdificio(edificio);
    forma = std::make_unique<TforVentanaDescripcion>();
    // The window asks for the description through this callback whenever it needs it, and the
    // lambda reads the member at that moment, not a pointer saved here. The two callbacks below
    // just count calls, standing in for the solar contribution and workspace updates.
    forma->dameDescripcion = [this] { return descripcion.get(); };
    descripcion->PonFormulario(forma.get());
    forma->actualizaContribucionSolar = [this] { ++solares; };
    forma->actualizaEspacioTrabajo = [this] { ++planos; };
  }
  // The window goes before the description because its callback reads that member, and both go
  // before the base class takes down the environment. edificio is a borrowed pointer, fetched anew
  // by the next prepara.
  void TearDown() override {
    forma.reset();
    descripcion.reset();
    EntornoPrograma::TearDown();
  }
  // Sets the index and then calls the handler by hand, so the outcome does not rest on which combo
  // signal the window listens to. The list must already hold the name: findText gives -1 for a
  // missing one, which clears the selection.
  void eligeLocalidad(const char* nombre) {
    forma->CBLocalidad->setCurrentIndex(forma->CBLocalidad->findText(QString::fromUtf8(nombre)));
    forma->CBLocalidadChange();
  }
  std::string propiedad(const char* clave) {
    std::string v;
    edificio->DamePropiedad(clave, v);
    return v;
  }
  // Returns -1 if DameColor writes nothing, so a missing state cannot pass for one that DameColor
  // reported as 0 or above.
  int estado(const char* clave) {
    int e = -1;
    edificio->DameColor(clave, e);
    return e;
  }

  Edificio* edificio = nullptr;
  std::unique_ptr<Descripcion> descripcion;
  std::unique_ptr<TforVentanaDescripcion> forma;
  int solares = 0, planos = 0;
};

// Four rows give two zones, since repeated zones are merged. The climate zone acts as a filter on
// the locality list, and cbZonasChange rebuilds that list.
TEST_F(TforVentanaDescripcionTest, ZonasYLocalidadesDelCatalogo) {
  prepara(4);
  EXPECT_EQ(entradas(forma->cbZonas), (std::vector<std::string>{"-- Todas --", "B4", "D3"}));
  EXPECT_EQ(t(forma->cbZonas), "-- Todas --");
  forma->cbZonasChange();
  // Every locality but the templates, "-- Seleccionar --" first in the sorted list.
  EXPECT_EQ(entradas(forma->CBLocalidad),
            (std::vector<std::string>{"-- Seleccionar --", "Albacete", "Alicante", "Nueva"}));
  EXPECT_EQ(t(forma->CBLocalidad), "-- Seleccionar --");
  forma->cbZonas->setCurrentIndex(forma->cbZonas->findText("D3"));
  forma->cbZonasChange();
  // Under a chosen zone the "-- Seleccionar --" entry is gone, so the first locality of the zone
  // becomes the selection without the user picking it.
  EXPECT_EQ(entradas(forma->CBLocalidad), (std::vector<std::string>{"Albacete", "Nueva"}));
  EXPECT_EQ(t(forma->CBLocalidad), "Albacete");
}

// Sorted as a Spanish reader sorts: accents and case do not send a name to the end.
TEST_F(TforVentanaDescripcionTest, LasLocalidadesSeOrdenanComoEnEspanol) {
  // The bytes C1, C9 and E9 are Á, É and é in Windows-1252. "\xC9" is split from "cija" because c
  // is a hexadecimal digit and would be taken into the escape. A plain byte sort would give
  // Burgos, Zaragoza, avilés, Ávila, Écija; here "Ávila" precedes "avilés" on its fifth letter, a
  // before e.
  prepara(4, 0, {"Zaragoza", "\xC1vila", "\xC9" "cija", "Burgos", "avil\xE9s"});
  forma->cbZonas->setCurrentIndex(forma->cbZonas->findText("C1"));
  forma->cbZonasChange();
  EXPECT_EQ(entradas(forma->CBLocalidad),
            (std::vector<std::string>{"Ávila", "avilés", "Burgos", "Écija", "Zaragoza"}));
}

// Language 1 has no "-- Seleccionar --" entry even with all zones listed, so code that looks for
// that text cannot count on finding it.
TEST_F(TforVentanaDescripcionTest, EnIngles_SinEntradaSeleccionar) {
  prepara(4, 1);
  forma->cbZonasChange();
  EXPECT_EQ(entradas(forma->CBLocalidad), (std::vector<std::string>{"Albacete", "Alicante", "Nueva"}));
}

TEST_F(TforVentanaDescripcionTest, LocalidadDesconocidaPideAltitudYSituacion) {
  struct Caso {
    int edicion;
    bool muestraSituacion;
  } casos[] = {{4, true}, {0, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.edicion);
    // The framework has already run SetUp once, so each pass first undoes the previous
    // environment. The last SetUp is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    prepara(c.edicion);
    forma->show();
    // A known locality fills the fields with two decimals (686 becomes "686.00"), locks the
    // altitude and moves the zone combo to its own zone, D3.
    eligeLocalidad("Albacete");
    EXPECT_EQ(t(forma->edLatitud), "38.99");
    EXPECT_EQ(t(forma->edAltitud), "686.00");
    EXPECT_FALSE(forma->edAltitud->isEnabled());
    EXPECT_FALSE(forma->GrpLocalizacion->isVisibleTo(forma.get()));
    EXPECT_EQ(t(forma->cbZonas), "D3");
    // Both -1000 values turn into empty text and the altitude opens for typing. The location group
    // appears in edition 4 but stays hidden in edition 0.
    eligeLocalidad("Nueva");
    EXPECT_EQ(t(forma->edLatitud), "");
    EXPECT_EQ(t(forma->edAltitud), "");
    EXPECT_TRUE(forma->edAltitud->isEnabled());
    EXPECT_TRUE(forma->lbAltitud->isEnabled());
    EXPECT_EQ(forma->GrpLocalizacion->isVisibleTo(forma.get()), c.muestraSituacion);
  }
}

// The certification edition shows the locality's solar zone beside it, from its climate
// year: Albacete on the D3 year (H = 4.75 kWh/m² a day, zone IV), Alicante on the B4 one
// (5.12, zone V), chosen from the list as a user types.
TEST_F(TforVentanaDescripcionTest, LaZonaSolarSaleDelAnoClimaticoDeLaLocalidad) {
  prepara(Version::Brimsel);
  forma->show();
  // Fills the locality list, which the keyboard search below needs.
  forma->cbZonasChange();
  ASSERT_TRUE(forma->lbZonaSolarValor->isVisible());
  forma->CBLocalidad->setFocus();
  // The letters are searched as one prefix: "Al" fits both Albacete and Alicante, and the "b"
  // settles it. No handler is called by hand here, so this also covers the connection from the
  // combo to the solar zone label.
  QTest::keyClicks(forma->CBLocalidad, "Alb");
  EXPECT_EQ(t(forma->CBLocalidad), "Albacete");
  EXPECT_EQ(forma->lbZonaSolarValor->text().toStdString(), "IV (H = 4.75 kWh/m² al día)");
  QTest::keyClick(forma->CBLocalidad, Qt::Key_Down);
  EXPECT_EQ(t(forma->CBLocalidad), "Alicante");
  EXPECT_EQ(forma->lbZonaSolarValor->text().toStdString(), "V (H = 5.12 kWh/m² al día)");
  // The demand edition has no use for it.
  TearDown();
  SetUp();
  prepara(Version::Tarvo);
  forma->show();
  EXPECT_FALSE(forma->lbZonaSolarValor->isVisible());
}

TEST_F(TforVentanaDescripcionTest, ListaDeUsosPorEdicionYTipoDeEdificio) {
  prepara(4);
  edificio->PonPropiedad("Tipo edificio", std::string("Bloque"));
  // The stored use does not suit a block of dwellings. Loading shows "Residencial" without
  // overwriting it, which is why "Comercio 12h" comes back once the building type changes to
  // tertiary below.
  edificio->PonPropiedad("SpaceCondition", std::string("Comercio 12h"));
  forma->CargaDatosEdificio();
  EXPECT_TRUE(forma->rbViviendaBloque->isChecked());
  EXPECT_EQ(entradas(forma->cbTipoUso), (std::vector<std::string>{"Residencial"}));
  EXPECT_EQ(t(forma->cbTipoUso), "Residencial");
  // A tertiary building chooses among the conditioned conditions by their other names.
  forma->rbEdificioTPM->click();
  EXPECT_EQ(entradas(forma->cbTipoUso), (std::vector<std::string>{"Oficina 8h", "Comercio 12h"}));
  EXPECT_EQ(t(forma->cbTipoUso), "Comercio 12h");
  EXPECT_EQ(color(forma->cbTipoUso), QColor(Qt::black));
  // A use that is not in the list selects the first entry.
  edificio->PonPropiedad("SpaceCondition", std::string("Hospital"));
  edificio->PonPropiedad("Tipo edificio", std::string("Terciario"));
  forma->CargaDatosEdificio();
  EXPECT_EQ(t(forma->cbTipoUso), "Oficina 8h");

  TearDown();
  SetUp();
  // Edition 1 takes its uses from list 3 whatever the building type, and hides the dwelling group.
  prepara(1);
  forma->CargaDatosEdificio();
  EXPECT_EQ(entradas(forma->cbTipoUso), (std::vector<std::string>{"Aula"}));
  EXPECT_TRUE(forma->pnMeteorologia->isVisibleTo(forma.get()));
  EXPECT_FALSE(forma->gbVivienda->isVisibleTo(forma.get()));
}

TEST_F(TforVentanaDescripcionTest, CargaDelEdificioConSusColores) {
  prepara(4);
  edificio->PonPropiedad("Localidad", std::string("Alicante"));
  edificio->PonPropiedad("Zona", std::string("B4"));
  edificio->PonPropiedad("Renovaciones", std::string("0.8"));
  edificio->PonPropiedad("Clase higrometría", 5);
  edificio->PonPropiedad("Nuevo", 1);
  edificio->PonPropiedad("RefCatastral", std::string("9872023VH5797S0001WX"));
  // The state is set after the properties and before loading, because the colour of the zone combo
  // comes from it when the window is filled.
  edificio->estadoZona = estadovalor::kLeido;
  forma->CargaDatosEdificio();
  EXPECT_EQ(t(forma->cbZonas), "B4");
  EXPECT_EQ(color(forma->cbZonas), QColor(Qt::blue));  // read from a file: blue, not red
  EXPECT_EQ(t(forma->CBLocalidad), "Alicante");
  EXPECT_EQ(t(forma->edRenovaciones), "0.8");
  EXPECT_TRUE(forma->rbClase5->isChecked());
  EXPECT_EQ(forma->cbNuevo->currentIndex(), 1);
  EXPECT_EQ(t(forma->edRefCatastral), "9872023VH5797S0001WX");
  EXPECT_FALSE(forma->edAltitud->isEnabled());
  EXPECT_FALSE(forma->GrpLocalizacion->isVisibleTo(forma.get()));
  // Switching to new disables the reference and shows "-".
  forma->cbNuevo->setCurrentIndex(0);
  // Index 0 is a new building and 1 an existing one. setCurrentIndex is followed by the handler,
  // as in eligeLocalidad, so the reference field is updated before it is checked.
  forma->cbNuevoChange();
  EXPECT_FALSE(forma->edRefCatastral->isEnabled());
  EXPECT_EQ(t(forma->edRefCatastral), "-");
}

// Acceptance without a locality goes only part of the way: the project name is stored, the change
// flag is set and the workspace is refreshed, but the building keeps its type "Unifamiliar"
// although the block button was checked, and it does not become "Acondicionado".
TEST_F(TforVentanaDescripcionTest, SinLocalidadSoloSeGuardaLaDescripcion) {
  prepara(4);
  forma->CargaDatosEdificio();
  forma->edNombre->setText("Casa Norte");
  forma->rbViviendaBloque->setChecked(true);
  forma->btnAceptar->click();
  ASSERT_EQ(cuenta("Debe seleccionar una Localidad para el Edificio\n"), 1);
  EXPECT_EQ(sumidero_->mensajes.back().titulo, "Información");
  EXPECT_EQ(colorEtiqueta(forma->lbLocalidad), QColor(Qt::red));
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  EXPECT_EQ(propiedad("Tipo edificio"), "Unifamiliar");
  EXPECT_NE(edificio->tipoOperacion, "Acondicionado");
  EXPECT_EQ(descripcion->nombreProyecto, "Casa Norte");
  EXPECT_EQ(planos, 1);
}

TEST_F(TforVentanaDescripcionTest, AceptacionEscribeElEdificioEnSuOrden) {
  prepara(4);
  forma->CargaDatosEdificio();
  eligeLocalidad("Albacete");
  // Two values out of range for one acceptance: 400 is above the angle's maximum of 360 and 150 is
  // too many air changes. Neither stops the rest of the building from being written; each field
  // falls back to its default and turns red.
  forma->edAngulo->setText("400");
  forma->edRenovaciones->setText("150");
  // click() emits clicked, which setChecked() does not, so the handlers of the building type run
  // and the use list becomes "Residencial" before acceptance reads it.
  forma->rbViviendaBloque->click();
  forma->rbClase4->setChecked(true);
  forma->cbNuevo->setCurrentIndex(0);
  forma->cbNuevoChange();
  forma->btnAceptar->click();

  EXPECT_EQ(cuenta("Debe seleccionar"), 0);
  EXPECT_EQ(colorEtiqueta(forma->lbLocalidad), QColor(Qt::black));
  EXPECT_GE(cuenta("360"), 1);  // the angle's maximum
  EXPECT_EQ(propiedad("Ángulo"), "0.00");
  EXPECT_EQ(color(forma->edAngulo), QColor(Qt::red));
  // The air changes are read back at once: the default, red.
  EXPECT_EQ(t(forma->edRenovaciones), "1.0");
  EXPECT_EQ(color(forma->edRenovaciones), QColor(Qt::red));
  // The rejection is kept in the building as a state beside the value, so the red colour can be
  // restored when the window is loaded again.
  EXPECT_EQ(estado("Renovaciones"), estadovalor::kRechazado);
  EXPECT_EQ(propiedad("Tipo edificio"), "Bloque");
  EXPECT_EQ(propiedad("SpaceCondition"), "Residencial");
  int clase = 0, nuevo = -1;
  edificio->DamePropiedad("Clase higrometría", clase);
  edificio->DamePropiedad("Nuevo", nuevo);
  EXPECT_EQ(clase, 4);
  EXPECT_EQ(nuevo, 0);
  EXPECT_EQ(propiedad("RefCatastral"), "-");
  EXPECT_EQ(propiedad("Localidad"), "Albacete");
  EXPECT_EQ(edificio->tipoOperacion, "Acondicionado");
  EXPECT_EQ(solares, 1);
  EXPECT_EQ(planos, 1);
  // After a block of dwellings only "Residencial" is offered at the next activation.
  forma->FormActivate();
  EXPECT_EQ(entradas(forma->cbTipoUso), (std::vector<std::string>{"Residencial"}));
}

TEST_F(TforVentanaDescripcionTest, NivelesDeDiseno) {
  prepara(1);
  forma->CargaDatosEdificio();
  eligeLocalidad("Albacete");
  EXPECT_EQ(t(forma->edtNivel1I), "99");
  EXPECT_EQ(t(forma->edtNivel1V), "1");
  EXPECT_FALSE(forma->cbNivel3->isEnabled());
  // Level 3 checked, level 2 then unchecked: the level-3 box is disabled, its fields
  // follow its own state and acceptance still stores it.
  forma->cbNivel2->click();
  EXPECT_TRUE(forma->edtNivel2I->isEnabled());
  forma->cbNivel3->click();
  EXPECT_TRUE(forma->edtNivel3I->isEnabled());
  forma->cbNivel2->click();
  EXPECT_FALSE(forma->cbNivel3->isEnabled());
  EXPECT_FALSE(forma->edtNivel2V->isEnabled());
  EXPECT_TRUE(forma->edtNivel3V->isEnabled());
  forma->edtNivel1I->setText("97.5");
  forma->edtNivel3I->setText("95");
  forma->edtNivel3V->setText("5");
  forma->btnAceptar->click();
  EXPECT_FALSE(descripcion->niveles.nivel2);
  EXPECT_TRUE(descripcion->niveles.nivel3);
  EXPECT_FLOAT_EQ(descripcion->niveles.invierno[0], 97.5f);
  EXPECT_FLOAT_EQ(descripcion->niveles.invierno[2], 95.0f);
  EXPECT_FLOAT_EQ(descripcion->niveles.verano[2], 5.0f);
  EXPECT_EQ(solares, 0);  // only the certification edition has systems
}

// The levels are checked before anything is stored, so one bad field leaves the locality at
// "Ninguna", the level at 99, the change flag down and the workspace untouched. The three values
// cover trailing text, a comma as decimal mark and a number above the range.
TEST_F(TforVentanaDescripcionTest, UnNivelQueNoEsNumeroNoEscribeNada) {
  prepara(1);
  forma->CargaDatosEdificio();
  eligeLocalidad("Albacete");
  forma->edRenovaciones->setText("3");
  for (const char* malo : {"9x", "97,5", "101"}) {
    SCOPED_TRACE(malo);
    // Messages and flag are cleared on each pass, so the single message and the lowered flag
    // belong to the value under test.
    sumidero_->limpia();
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
    forma->edtNivel1I->setText(malo);
    forma->btnAceptar->click();
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");
    EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
    EXPECT_FLOAT_EQ(descripcion->niveles.invierno[0], 99.0f);
    EXPECT_EQ(propiedad("Localidad"), "Ninguna");
    EXPECT_EQ(planos, 0);
  }
}

TEST_F(TforVentanaDescripcionTest, RegionalYCaptura) {
  // Language 2 changes the wording as well, with "Comuna:" for the locality, while edition 0 drops
  // the tertiary building option and the air changes panel.
  prepara(0, 2);
  EXPECT_EQ(forma->lbLocalidad->text().toStdString(), "Comuna:");
  EXPECT_EQ(forma->lbAutor->text().toStdString(), "Datos del Evaluador");
  EXPECT_FALSE(forma->rbEdificioTPM->isVisibleTo(forma.get()));
  EXPECT_FALSE(forma->pnRenovaciones->isVisibleTo(forma.get()));
  EXPECT_EQ(forma->pnFuncionales->height(), 40);

  TearDown();
  SetUp();
  prepara(4);
  forma->resize(900, 900);
  forma->show();
  forma->CargaDatosEdificio();
  QApplication::processEvents();
  EXPECT_EQ(forma->rbEdificioTPM->text().toStdString(), "Edificio sector terciario, pequeño o mediano");
  const QImage imagen = forma->grab().toImage();
  ASSERT_FALSE(imagen.isNull());
  EXPECT_GT(imagen.width(), 100);
  QDir().mkpath(APP_UI_CAPTURAS);
  imagen.save(QString(APP_UI_CAPTURAS) + "/TforVentanaDescripcion.png");
}

// The main window creates the one description window at start-up and shows it, loaded
// from the building, from its "Descripción" button; the description it holds fills it.
using VentanaPrincipalDescripcionTest = EntornoPrograma;

TEST_F(VentanaPrincipalDescripcionTest, BotonDescripcionMuestraLaVentanaUnica) {
  instala(4, 0);
  TforVentanaPrincipal v;
  // FormCreate builds the description window, so it has to succeed before VentanaDescripcion is
  // asked for it.
  ASSERT_TRUE(v.FormCreate());
  v.show();
  TforVentanaDescripcion* forma = v.VentanaDescripcion();
  ASSERT_NE(forma, nullptr);
  EXPECT_EQ(TforVentanaDescripcion::Instancia(), forma);
  EXPECT_FALSE(forma->isVisible());
  // A new project enables the description (and shows it: the user closes it).
  ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  // Inside the main window the form sits in an MDI frame, and the frame is what gets closed. It
  // must be hidden at this point, or the button pressed below would prove nothing about showing
  // it.
  if (auto* marco = qobject_cast<QMdiSubWindow*>(forma->parentWidget()); marco && forma->isVisible()) marco->close();
  QApplication::processEvents();
  ASSERT_FALSE(forma->isVisible());
  // Written after the new project and before the button is pressed, so finding these values in the
  // window proves that it loads itself when shown.
  Edificio::DameInstancia("Edificio")->PonPropiedad("Tipo edificio", std::string("Bloque"));
  v.Programa().descripcion->nombreProyecto = "Bloque Sur";
  ASSERT_TRUE(pulsa(v.Boton("btnComparar")));
  QApplication::processEvents();
  EXPECT_TRUE(forma->isVisible());
  EXPECT_TRUE(forma->rbViviendaBloque->isChecked());
  EXPECT_EQ(forma->edNombre->text().toStdString(), "Bloque Sur");
  auto* sub = qobject_cast<QMdiSubWindow*>(forma->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isMaximized());
  // Closing the window only hides it: the run keeps its one instance.
  sub->close();
  QApplication::processEvents();
  EXPECT_EQ(v.VentanaDescripcion(), forma);
  // The closed frame must still be in the MDI area, exactly once: neither deleted nor added a
  // second time when the window was shown.
  EXPECT_EQ(v.AreaMdi()->subWindowList().count(sub), 1);
}

}  // namespace
