/*
 * Drives the options window through its named controls and click handlers, with recording doubles
 * standing in for the 3D scene, the bridges view and the calculator view. Most tests first put
 * values into the shared defaults, the closure library or the building, then call abre(), which
 * builds and shows the window so that its controls fill from them. They type, accept, and read the
 * results back from the defaults, the building, the scene's fields, the call lists and the message
 * sink. The last test opens the options from the main window instead.
 */
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "Pulsa.h"
#include "app/ui/TforVentanaOpciones.h"
#include "app/ui/TforVentanaPrincipal.h"
#include <QToolButton>
#include "core/Defectos.h"
#include "library/bdCerramientos.h"

namespace {

// The 3D view as the window sees it: the work plane's values and every call it gets.
class EscenaGrabadora : public EscenaOpciones {
 public:
  // The setters write these fields and the getters read them, so a plane size accepted in the
  // window is what it reads on its next activation. The initial 60 is the width the tests find in
  // the box.
  float ancho = 60, largo = 60, cota = 0, transmisividad = 0.76f, reflectividad = 0.76f;
  std::vector<std::string> llamadas;
  float DameAnchoPlano() const override { return ancho; }
  float DameLargoPlano() const override { return largo; }
  float DameTransmisividadPlano() const override { return transmisividad; }
  float DameReflectividadPlano() const override { return reflectividad; }
  void PonAnchoPlano(float v) override { ancho = v; }
  void PonLargoPlano(float v) override { largo = v; }
  void PonCotaPlano(float v) override { cota = v; }
  void PonTransmisividadPlano(float v) override { transmisividad = v; }
  void PonReflectividadPlano(float v) override { reflectividad = v; }
  void PonColorPlano(unsigned int) override { llamadas.push_back("color"); }
  void ActualizaPlano() override { llamadas.push_back("ActualizaPlano"); }
  // The lengths are cut to whole numbers, so the recorded text doesn't depend on how a float is
  // printed.
  void PonEjes(float a, float l) override { llamadas.push_back("Ejes " + std::to_string(int(a)) + " " + std::to_string(int(l))); }
  void RedibujaEdificio() override { llamadas.push_back("RedibujaEdificio"); }
  void DibujaEdificio() override { llamadas.push_back("DibujaEdificio"); }
  void ActualizaRadio(float) override { llamadas.push_back("ActualizaRadio"); }
  void PonProyeccionParalela(bool p) override { llamadas.push_back(p ? "Paralela" : "Conica"); }
  // Matches whole entries, so a call recorded with arguments is only found with them, as in "Ejes
  // 30 30".
  int cuenta(const std::string& que) const { return int(std::count(llamadas.begin(), llamadas.end(), que)); }
};

// Keeps the form it is given without owning it, so a test can check which window it was tied to.
class PuentesGrabadora : public VistaPuentesOpciones {
 public:
  std::vector<std::string> llamadas;
  TforVentanaOpciones* formulario = nullptr;
  void AsignaFormulario(TforVentanaOpciones* f) override {
    formulario = f;
    llamadas.push_back("AsignaFormulario");
  }
  void Muestra() override { llamadas.push_back("Muestra"); }
  // Returns false, and accepting still goes on: the bridge test finds further calls recorded after
  // this one.
  bool Acepta() override {
    llamadas.push_back("Acepta");
    return false;
  }
  void MuestraImagen(int tipo) override { llamadas.push_back("Imagen " + std::to_string(tipo)); }
  void Rellena() override { llamadas.push_back("Rellena"); }
};

class CalculadorGrabador : public VistaCalculadorOpciones {
 public:
  std::vector<std::string> llamadas;
  void AsignaPadre(TforVentanaOpciones*) override { llamadas.push_back("AsignaPadre"); }
  void ActualizaPestana() override { llamadas.push_back("ActualizaPestana"); }
  void Muestra() override { llamadas.push_back("Muestra"); }
  void PreparaRejilla() override { llamadas.push_back("PreparaRejilla"); }
  // Fills the list it receives with two entries, so a test can tell that its own list reached the
  // calculator.
  void CargaImagenes(QComboBox* lista) override {
    lista->addItems({"PT1", "PT2"});
    llamadas.push_back("CargaImagenes");
  }
  void MuestraImagen(const std::string& texto, int c, int f, int i) override {
    llamadas.push_back("Imagen " + texto + " " + std::to_string(c) + " " + std::to_string(f) + " " + std::to_string(i));
  }
};

// Grabs the widget as it stands, so the caller picks the page first. A failed save goes unnoticed,
// and the same name overwrites the earlier picture.
void captura(QWidget* w, const std::string& nombre) {
  QDir().mkpath(APP_UI_CAPTURAS);
  w->grab().save(QString(APP_UI_CAPTURAS) + "/" + QString::fromStdString(nombre) + ".png");
}

class VentanaOpcionesTest : public EntornoPrograma {
 protected:
  // The three doubles are assigned before show(), because the window already calls them while it
  // opens. Whatever the controls should display at first must be set before this call; a later
  // change needs FormActivate().
  void abre(int edicion = 4, int idioma = 0) {
    instala(edicion, idioma);
    edificio_ = Edificio::DameInstancia("Edificio");
    ventana_ = std::make_unique<TforVentanaOpciones>();
    ventana_->AsignaEscena(&escena_);
    ventana_->AsignaVistaPuentes(&puentes_);
    ventana_->AsignaVistaCalculador(&calculador_);
    ventana_->resize(1000, 750);
    ventana_->show();
    QApplication::processEvents();
    // Drops any messages from the opening, so a test counts only those it causes itself.
    sumidero_->limpia();
  }
  void TearDown() override {
    // The window goes while the doubles it points to and the environment still exist.
    ventana_.reset();
    EntornoPrograma::TearDown();
  }
  QLineEdit* edit(const char* n) { return ventana_->Control<QLineEdit>(n); }
  QCheckBox* casilla(const char* n) { return ventana_->Control<QCheckBox>(n); }
  // Replaces the whole text without key events. Qt emits textChanged for this but not textEdited.
  void teclea(const char* n, const char* texto) { edit(n)->setText(QString::fromUtf8(texto)); }
  // Keeps only the message texts, in the order in which they arrived.
  std::vector<std::string> textos() const {
    std::vector<std::string> t;
    for (const auto& m : sumidero_->mensajes) t.push_back(m.texto);
    return t;
  }

  EscenaGrabadora escena_;
  PuentesGrabadora puentes_;
  CalculadorGrabador calculador_;
  Edificio* edificio_ = nullptr;
  std::unique_ptr<TforVentanaOpciones> ventana_;
};

TEST_F(VentanaOpcionesTest, ActivacionCopiaLosValoresGuardadosEnLosControles) {
  Defectos* d = Defectos::DameInstancia();
  d->VlongOD = 1.5f;
  d->PEConstruccionV = "Fachada de ladrillo";
  d->RadioSeleccion = 0.5f;
  // The name that comes back is kept and compared later, so the test doesn't rely on it being
  // equal to the one asked for.
  const std::string muroA = bdCerramientos::DameLista(3)->CreaHijo("Muro A", bdCerramientos::kTipoElemento);
  abre();
  EXPECT_EQ(edit("edtAncho")->text(), "60");
  // The overhang and the radius are padded to five characters, hence the leading space; the height
  // and the azimuth are not.
  EXPECT_EQ(edit("edOD")->text(), " 1.50");
  EXPECT_EQ(edit("edtRadioSeleccion")->text(), " 0.50");
  EXPECT_EQ(edit("edtAltura")->text(), "1.00");
  EXPECT_EQ(edit("edtBuildingAz")->text(), "0.0");
  auto* muro = ventana_->Control<QComboBox>("cbCerramientoPE");
  // The list offers the program closures; a stored name not in it shows as it is.
  ASSERT_EQ(muro->count(), 1);
  EXPECT_EQ(muro->itemText(0).toStdString(), muroA);
  EXPECT_EQ(muro->currentText(), "Fachada de ladrillo");
  EXPECT_TRUE(ventana_->Control<QRadioButton>("rbNinguno")->isChecked());
  EXPECT_FALSE(edit("edAnchoLama")->isEnabled());
  // The axes get half of each side of the plane: 60 by 60 gives 30 and 30.
  EXPECT_NE(std::find(escena_.llamadas.begin(), escena_.llamadas.end(), "Ejes 30 30"), escena_.llamadas.end());
  captura(ventana_.get(), "opciones_espacio_trabajo");
}

// Each default's list offers the closures of the walls it is given to, a user's own and
// the one it holds; a choice made with the keys is what "Aceptar" stores, and the others
// stay as they were.
TEST_F(VentanaOpcionesTest, CadaComposicionPorDefectoOfreceLasDeSuTipo) {
  using Textos = std::vector<std::string>;
  // The closures and their groups are set up before the window opens, as its lists are filled from
  // them. Creation order matters, because the lists below are expected in that same order.
  bdCerramientos* lista = bdCerramientos::DameLista(3);
  for (const auto& [nombre, grupo] : std::vector<std::pair<const char*, const char*>>{
           {"F01", "Fachadas"}, {"C01", "Cubiertas"}, {"S01", "Forjados"}, {"T01", "Suelos"},
           {"T03", "Muros enterrados"}, {"P01", "Particiones"}, {"Mia", "Otro"}}) {
    lista->CreaHijoConNombre(nombre, bdCerramientos::kTipoElemento, false);
    lista->BuscaPorNombre(nombre)->PonPropiedad("Grupo", std::string(grupo));
  }
  Defectos* d = Defectos::DameInstancia();
  d->ForjadosExteriores = "S01";
  d->CUConstruccion = "F01";  // held, though a facade's
  // No list is expected to offer this name, so the last check shows that accepting doesn't replace
  // a stored name by an entry of the list.
  const std::string fachada = d->PEConstruccionV;
  abre();
  struct Caso {
    const char* control;
    Textos ofrecidos;
  };
  // "Mia", whose group is none of the known ones, appears in each list. A held name takes its
  // place in creation order and isn't added at the end: "F01" comes before "C01" for the roofs.
  const Caso casos[] = {
      {"cbCerramientoPE", {"F01", "Mia"}},
      {"cbMedianeras", {"P01", "Mia"}},
      {"cbForjadosTerreno", {"T01", "Mia"}},
      {"cbConstruccionTerreno", {"T03", "Mia"}},
      {"cbConstruccionForjado", {"S01", "Mia"}},
      {"cbParticiones", {"P01", "Mia"}},
      {"cbForjadosExteriores", {"C01", "S01", "Mia"}},  // flat roofs and floors over the open air
      {"cbComposicionCubiertas", {"F01", "C01", "Mia"}},
  };
  for (const Caso& c : casos) {
    auto* caja = ventana_->Control<QComboBox>(c.control);
    Textos ofrecidos;
    for (int i = 0; i < caja->count(); ++i) ofrecidos.push_back(caja->itemText(i).toStdString());
    EXPECT_EQ(ofrecidos, c.ofrecidos) << c.control;
  }
  auto* exteriores = ventana_->Control<QComboBox>("cbForjadosExteriores");
  ASSERT_EQ(exteriores->currentText(), "S01");
  // The page must be in front for the list to take the focus and the keys.
  ventana_->Control<QTabWidget>("g")->setCurrentWidget(ventana_->Control<QWidget>("tsConstruccion"));
  exteriores->setFocus();
  // Had the list's position been on "S01", Down and Up would have gone to "Mia" and back to "S01".
  // Ending on "C01" shows that the name displayed at first was not the list's own position.
  QTest::keyClick(exteriores, Qt::Key_Down);  // "S01"
  QTest::keyClick(exteriores, Qt::Key_Up);    // "C01"
  ASSERT_EQ(exteriores->currentText(), "C01");
  ASSERT_TRUE(pulsa(ventana_->Control<QPushButton>("BitBtn2")));
  EXPECT_EQ(d->ForjadosExteriores, "C01");
  EXPECT_EQ(d->CUConstruccion, "F01");
  EXPECT_EQ(d->PEConstruccionV, fachada);
}

TEST_F(VentanaOpcionesTest, UnAnchoNoValidoTomaElValorPorDefectoConElMensajeDelAyudante) {
  struct Caso {
    const char* tecleado;
    const char* mensaje;
  };
  // The first text fails as a number and the second as a value over the maximum of 500. Both end
  // in the default of 40, not in the 60 the plane had before.
  const Caso casos[] = {
      {"abc", "abc No es un flotante, valor por defecto: 40.000000"},
      {"600", "600.000000 > 500.000000 (máximo), valor por defecto: 40.000000"},
  };
  abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    // Each case must give exactly one message, so those of the case before are dropped.
    sumidero_->limpia();
    teclea("edtAncho", c.tecleado);
    ventana_->btnAceptarClick();
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_EQ(textos()[0], c.mensaje);
    // The replaced value has to reach the plane, the stored defaults and the box alike, or the
    // next accept would start from different widths.
    EXPECT_FLOAT_EQ(escena_.ancho, 40);
    EXPECT_FLOAT_EQ(Defectos::DameInstancia()->ETAncho, 40);
    EXPECT_EQ(edit("edtAncho")->text(), "40");
  }
  // Falling back to the default also counts as a change to the project.
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
}

TEST_F(VentanaOpcionesTest, ElRadioLlevaSusDosLimitesYSoloUnCambioRealRedibuja) {
  abre();
  Defectos* d = Defectos::DameInstancia();
  // The first accept must differ from this starting value for the redraw to be counted.
  ASSERT_FLOAT_EQ(d->Radio, 0.2f);
  // One box feeds two values with different limits. 0.05 is good for the selection radius, but
  // below the 0.1 minimum of the other, which falls back to 0.5 with a message.
  teclea("edtRadioSeleccion", "0.05");
  ventana_->btnAceptarClick();
  EXPECT_FLOAT_EQ(d->RadioSeleccion, 0.05f);
  EXPECT_FLOAT_EQ(d->Radio, 0.5f);
  EXPECT_EQ(textos(), std::vector<std::string>{"0.050000 < 0.100000 (mínimo), valor por defecto: 0.500000"});
  EXPECT_EQ(escena_.cuenta("ActualizaRadio"), 1);

  // The comparison is with the radius in use, now 0.5: a difference of 0.00005 is taken as no
  // change, while the 0.3 up to 0.8 further down redraws. Against the selection radius of 0.05
  // this would have counted as a change.
  teclea("edtRadioSeleccion", "0.50005");
  ventana_->btnAceptarClick();
  EXPECT_EQ(escena_.cuenta("ActualizaRadio"), 1);
  teclea("edtRadioSeleccion", "0.8");
  ventana_->btnAceptarClick();
  EXPECT_EQ(escena_.cuenta("ActualizaRadio"), 2);
}

TEST_F(VentanaOpcionesTest, LamasQueSumanUnoOMasVuelvenAUnDecimo) {
  struct Caso {
    const char *transmisividad, *reflectividad;
    float t, r;
    bool aviso;
  };
  // The limit itself is refused: 0.6 + 0.4 reaches 1 and both go to 0.1 with a warning, while 0.6
  // + 0.39 = 0.99 is stored as typed.
  const Caso casos[] = {{"0.6", "0.4", 0.1f, 0.1f, true}, {"0.6", "0.39", 0.6f, 0.39f, false}};
  abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.reflectividad);
    sumidero_->limpia();
    // Choosing a position is what makes the slat boxes available; with none chosen they are
    // disabled.
    ventana_->Control<QRadioButton>("rbHorizontal")->click();
    teclea("edTransmisividadLama", c.transmisividad);
    teclea("edReflectividadLama", c.reflectividad);
    ventana_->btnAceptarClick();
    Defectos* d = Defectos::DameInstancia();
    EXPECT_EQ(d->POSITION_LAMAS, "Horizontal");
    EXPECT_FLOAT_EQ(d->LAMAS_TRANSMISIVITY, c.t);
    EXPECT_FLOAT_EQ(d->LAMAS_REFLECTIVITY, c.r);
    EXPECT_EQ(cuenta("La suma de los valores de la transmisividad y la reflectividad de las lamas no puede ser mayor "
                     "de 1. Revisar dichos valores. Valores por defecto adoptados 0.1 en ambos"),
              c.aviso ? 1 : 0);
  }
  // The boxes stay enabled after accepting, since the stored position is still horizontal.
  EXPECT_TRUE(edit("edAnchoLama")->isEnabled());
}

TEST_F(VentanaOpcionesTest, CalculosEInformeDeLaEdicionDeCargas) {
  abre(1);
  auto* g = ventana_->Control<QTabWidget>("g");
  // Indexes count the hidden tabs too, so the report page is 3 although tab 2 is not shown.
  EXPECT_TRUE(g->isTabVisible(1));
  EXPECT_TRUE(g->isTabVisible(3));
  EXPECT_FALSE(g->isTabVisible(2));
  g->setCurrentIndex(3);
  captura(ventana_.get(), "opciones_informe_hovnar");

  // "Demanda" cannot be cleared; "Carga Punta" brings it back.
  casilla("cbDemanda")->click();
  EXPECT_TRUE(casilla("cbDemanda")->isChecked());
  // setChecked() doesn't emit clicked as click() does. It is used here to reach the state with
  // both boxes clear, which clicking "Demanda" can't give.
  casilla("cbPunta")->setChecked(false);
  casilla("cbDemanda")->setChecked(false);
  casilla("cbPunta")->click();
  EXPECT_TRUE(casilla("cbDemanda")->isChecked());

  // The demand-report group is disabled but keeps its marks, and they are stored.
  casilla("cbResPorEspD")->setChecked(true);
  // The box starts ticked, so this click clears it, and the stored value below is 0.
  casilla("cbInformeDemanda")->click();
  EXPECT_FALSE(casilla("cbResPorEspD")->isEnabled());
  EXPECT_TRUE(casilla("cbResPorEspD")->isChecked());
  casilla("cbInformePunta")->click();
  EXPECT_FALSE(casilla("cbTPCal")->isEnabled());
  ventana_->btnAceptarClick();
  Defectos* d = Defectos::DameInstancia();
  EXPECT_EQ(d->cbInformeDemanda, 0);
  EXPECT_EQ(d->cbResPorEspD, 1);
  EXPECT_EQ(d->cbInformePunta, 0);
  EXPECT_EQ(d->calDemanda, 1);
  // Checked again after accepting, to see that the group stays disabled once the values are
  // stored.
  EXPECT_FALSE(casilla("cbResPorEspD")->isEnabled());
}

TEST_F(VentanaOpcionesTest, ProteccionesYCotaTrasAceptarYReactivar) {
  abre();
  teclea("edOA", "1.5");
  ventana_->btnAceptarClick();
  EXPECT_FLOAT_EQ(Defectos::DameInstancia()->VlongOA, 1.5f);
  // Accepting rewrites the box from the stored value, so "1.5" comes back padded and with two
  // decimals.
  EXPECT_EQ(edit("edOA")->text(), " 1.50");
  // Typed and not accepted: the elevation keeps its text, the width does not.
  teclea("edtCotaEsp", "3");
  teclea("edtAncho", "90");
  // Activation reloads the width from the scene, which still has 60 because nothing was accepted.
  ventana_->FormActivate();
  EXPECT_EQ(edit("edtCotaEsp")->text(), "3");
  EXPECT_EQ(edit("edtAncho")->text(), "60");
}

TEST_F(VentanaOpcionesTest, PararCalculosEnLaEdicionDeLimitacionDeDemanda) {
  abre(0);
  // The building stores the opposite of what the box says: "YES" means stop, so the box to
  // continue is clear. The property changes after the window has opened, hence the new activation.
  edificio_->PonPropiedad("Parar cálculos", std::string("YES"));
  ventana_->FormActivate();
  EXPECT_FALSE(casilla("cbContinuarCalculos")->isChecked());
  // isHidden() tells whether the panel itself was hidden, even when its page isn't the current
  // one; isVisible() would be false in that case as well.
  EXPECT_FALSE(ventana_->Control<QWidget>("pnOpciones")->isHidden());
  // Accepting with the box untouched must write the same "YES" back, not a default.
  ventana_->btnAceptarClick();
  std::string parar;
  edificio_->DamePropiedad("Parar cálculos", parar);
  EXPECT_EQ(parar, "YES");
  casilla("cbContinuarCalculos")->click();
  ventana_->btnAceptarClick();
  edificio_->DamePropiedad("Parar cálculos", parar);
  EXPECT_EQ(parar, "NO");
  EXPECT_TRUE(casilla("cbContinuarCalculos")->isChecked());
}

TEST_F(VentanaOpcionesTest, AislamientoPerimetralPasaAlEdificio) {
  abre();
  EXPECT_FALSE(edit("edD")->isEnabled());
  // The perimeter insulation boxes can't be used until this one is ticked.
  casilla("cbAislamiento")->click();
  EXPECT_TRUE(edit("edD")->isEnabled());
  teclea("edD", "0.5");
  teclea("edRaA", "1.25");
  ventana_->btnAceptarClick();
  // The variables start with values other than the expected ones, so a property that was never
  // stored makes the test fail.
  bool aislamiento = false;
  edificio_->DamePropiedad("Aislamiento", aislamiento);
  EXPECT_TRUE(aislamiento);
  float ancho = 0, resistencia = 0;
  edificio_->DamePropiedad("Ancho aislamiento", ancho);
  edificio_->DamePropiedad("Resistencia aislamiento", resistencia);
  EXPECT_FLOAT_EQ(ancho, 0.5f);
  EXPECT_FLOAT_EQ(resistencia, 1.25f);
}

TEST_F(VentanaOpcionesTest, LenguaRegionalOcultaPuentesYOpciones) {
  // Edition 0 shows the options panel when the language is 0, so it is the language that hides it
  // here.
  abre(0, 2);
  auto* pc = ventana_->Control<QTabWidget>("pcConstruccion");
  EXPECT_FALSE(pc->isTabVisible(1));
  EXPECT_TRUE(ventana_->Control<QWidget>("pnOpciones")->isHidden());
  EXPECT_EQ(ventana_->Control<QLabel>("lbAlto")->text(), "Largo:");
  // The regional language also changes words within the captions, so the texts are compared whole
  // and not just checked for presence.
  EXPECT_EQ(ventana_->Control<QTabWidget>("pcVentana")->tabText(1), QString::fromUtf8("Dispositivos basados en Celosías"));
  EXPECT_EQ(ventana_->Control<QGroupBox>("gbTipoLama")->title(), QString::fromUtf8("Tipos de celosía"));
  ventana_->Control<QTabWidget>("g")->setCurrentIndex(4);
  captura(ventana_.get(), "opciones_construccion_regional");
}

TEST_F(VentanaOpcionesTest, LasPestanasDePuentesReenvianASusVistas) {
  abre();
  EXPECT_EQ(puentes_.llamadas, (std::vector<std::string>{"AsignaFormulario", "Muestra"}));
  EXPECT_EQ(puentes_.formulario, ventana_.get());
  EXPECT_EQ(calculador_.llamadas, (std::vector<std::string>{"AsignaPadre", "ActualizaPestana"}));
  // The calls made while opening are dropped, so the lists below hold just those of the accept.
  puentes_.llamadas.clear();
  calculador_.llamadas.clear();

  // Accepted with an edit (without one nothing is stored, the views' values included).
  ventana_->Control<QLineEdit>("edtRadioSeleccion")->setText("0.3");
  ventana_->btnAceptarClick();
  // After accepting, the window activates again: the last two calls are the same pair as on
  // opening, and the calculator's list ends in the same way.
  EXPECT_EQ(puentes_.llamadas, (std::vector<std::string>{"Acepta", "Muestra", "AsignaFormulario", "Muestra"}));
  EXPECT_EQ(calculador_.llamadas, (std::vector<std::string>{"Muestra", "AsignaPadre", "ActualizaPestana"}));

  // A bridge chosen for "Pilar" asks for picture 6, for the ground-floor junction 8.
  puentes_.llamadas.clear();
  for (const char* n : {"cbPuenteCPil", "cbPuenteUniSol"}) {
    // Adding an item doesn't emit activated, which Qt keeps for a choice made by the user, so the
    // signal is invoked by hand.
    auto* c = ventana_->Control<QComboBox>(n);
    c->addItem("PT");
    QMetaObject::invokeMethod(c, "activated", Q_ARG(int, 0));
  }
  EXPECT_EQ(puentes_.llamadas, (std::vector<std::string>{"Imagen 6", "Imagen 8"}));
  EXPECT_TRUE(ventana_->Control<QComboBox>("cbPuenteUniVer")->isHidden());
  EXPECT_TRUE(ventana_->Control<QLineEdit>("edLongitudFor")->isHidden());

  puentes_.llamadas.clear();
  // click() works on a hidden button as long as it is enabled, so the bridges tab needn't be
  // opened first.
  ventana_->Control<QPushButton>("btnValoresPorDefecto")->click();
  // The view refills its values before it shows them; the other way round the old ones would stay
  // on screen.
  EXPECT_EQ(puentes_.llamadas, (std::vector<std::string>{"Rellena", "Muestra"}));
}

TEST_F(VentanaOpcionesTest, ValoresPorDefectoSoloConLaPestanaDePuentes) {
  abre();
  auto* g = ventana_->Control<QTabWidget>("g");
  auto* pc = ventana_->Control<QTabWidget>("pcConstruccion");
  auto* boton = ventana_->Control<QPushButton>("btnValoresPorDefecto");
  EXPECT_TRUE(boton->isHidden());
  // The button needs both tabs at once: page 4 outside and page 1 inside. Page 4 alone isn't
  // enough, and leaving it hides the button though the inner tab stays on 1, so coming back shows
  // it again.
  g->setCurrentIndex(4);
  EXPECT_TRUE(boton->isHidden());
  pc->setCurrentIndex(1);
  EXPECT_FALSE(boton->isHidden());
  g->setCurrentIndex(0);
  EXPECT_TRUE(boton->isHidden());
  g->setCurrentIndex(4);
  EXPECT_FALSE(boton->isHidden());
  pc->setCurrentIndex(0);
  EXPECT_TRUE(boton->isHidden());
}

TEST_F(VentanaOpcionesTest, LongitudRestanteDeLaRejillaDelCalculador) {
  abre();
  auto* rejilla = ventana_->Control<QTableWidget>("grdPuentes");
  ASSERT_EQ(rejilla->rowCount(), 20);
  ASSERT_EQ(rejilla->columnCount(), 4);
  EXPECT_EQ(rejilla->columnWidth(1), 381);
  // This helper takes the row first, but the window's grid handlers take the column first: in the
  // call with (2, 3, "5"), 2 is the column and 3 the row. setItem gives the new item to the grid.
  const auto pon = [&](int f, int c, const char* t) { rejilla->setItem(f, c, new QTableWidgetItem(t)); };
  // A cell that was never written has no item, and reads as empty here.
  const auto restante = [&](int f) { return rejilla->item(f, 3) ? rejilla->item(f, 3)->text().toStdString() : ""; };
  pon(1, 3, "2.7");
  pon(2, 3, "1.6");
  // Row 1 is left to the calculator view; columns other than 2 recompute nothing.
  ventana_->grdPuentesEditChange(2, 1, "9");
  EXPECT_EQ(restante(1), "2.7");
  ventana_->grdPuentesEditChange(3, 3, "9");
  ventana_->grdPuentesEditChange(1, 3, "9");
  EXPECT_EQ(restante(3), "");
  // None of the calls so far may give a message, so the count of 1 below belongs to the first
  // length that is worked out.
  EXPECT_TRUE(sumidero_->mensajes.empty());
  // The remaining lengths above add up untruncated: 2.7 + 1.6 = 4.3.
  ventana_->grdPuentesEditChange(2, 3, "5");
  // 5 - 4.3 leaves 0.70; cutting the lengths above to 2 and 1 would have left 2.00. With 4 typed
  // the result is -0.30 and no second message comes.
  EXPECT_EQ(restante(3), "0.70");
  EXPECT_EQ(sumidero_->mensajes.size(), 1u);
  ventana_->grdPuentesEditChange(2, 3, "4");
  EXPECT_EQ(restante(3), "-0.30");
  EXPECT_EQ(sumidero_->mensajes.size(), 1u);

  // The editors: column 1 asks the calculator for the bridges, a choice shows its picture.
  QComboBox lista;
  // Column 1, row 2, and the list to be filled, which is the test's own and not an editor opened
  // by the grid.
  ventana_->grdPuentesGetEditorType(1, 2, &lista);
  EXPECT_EQ(lista.count(), 2);
  ventana_->grdPuentesComboObjectChange(1, 2, 1, "PT2");
  ventana_->Control<QComboBox>("cbTipoPuente")->addItem("Pilar");
  QMetaObject::invokeMethod(ventana_->Control<QComboBox>("cbTipoPuente"), "activated", Q_ARG(int, 0));
  // Choosing a bridge type ends by preparing the grid again, so that is the last entry. The
  // picture call came earlier and has to be searched for.
  EXPECT_EQ(calculador_.llamadas.back(), "PreparaRejilla");
  EXPECT_NE(std::find(calculador_.llamadas.begin(), calculador_.llamadas.end(), "Imagen PT2 1 2 1"),
            calculador_.llamadas.end());
}

TEST_F(VentanaOpcionesTest, AcimutYProyeccionLleganALaEscena) {
  abre();
  // Opening doesn't clear the scene's call list, so the counts of 1 below also show that the
  // building was not drawn and the projection not set to parallel before.
  teclea("edtBuildingAz", "30");
  ventana_->Control<QRadioButton>("rbParalela")->setChecked(true);
  ventana_->btnAceptarClick();
  EXPECT_FLOAT_EQ(Defectos::DameInstancia()->AzimutEdificio, 30);
  EXPECT_EQ(Defectos::DameInstancia()->REPREEJE, 1);
  EXPECT_EQ(escena_.cuenta("DibujaEdificio"), 1);
  EXPECT_EQ(escena_.cuenta("Paralela"), 1);
  // The azimuth comes back with one decimal, unlike the plane's width, which shows none.
  EXPECT_EQ(edit("edtBuildingAz")->text(), "30.0");
}

TEST_F(VentanaOpcionesTest, LaOrdenOpcionesDeLaVentanaPrincipalLaMuestraConSusVistas) {
  // Installs the environment directly and not with abre(), because here the main window creates
  // the options window; the fixture's own stays null.
  instala(4, 0);
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  v.show();
  // The options window isn't created yet, so the bridges double is registered in advance for it to
  // pick up. The registration is undone at the end, since the double belongs to this fixture.
  vistasopciones::PonVistaPuentes(&puentes_);
  // A new project enables the options; the new button still held down is released.
  ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  v.Boton("btnNuevo")->setChecked(true);
  ASSERT_TRUE(pulsa(v.Boton("btnOpciones")));
  QApplication::processEvents();
  // Stops the test if no window was created, as the lines below use the pointer.
  ASSERT_NE(v.forVentanaOpciones(), nullptr);
  EXPECT_TRUE(v.forVentanaOpciones()->isVisible());
  EXPECT_TRUE(v.Boton("btnOpciones")->isChecked());
  EXPECT_FALSE(v.Boton("btnNuevo")->isChecked());
  EXPECT_EQ(puentes_.formulario, v.forVentanaOpciones());
  captura(&v, "opciones_en_ventana_principal");
  // The hidden "Siguiente" runs the geometry command, which releases the buttons.
  v.forVentanaOpciones()->btnSiguienteClick();
  EXPECT_FALSE(v.Boton("btnOpciones")->isChecked());
  vistasopciones::PonVistaPuentes(nullptr);
}

}  // namespace
