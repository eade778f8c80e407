// The property panel built from a section of "control.txt": controls on the window, in
// tab sheets and group boxes, the four parallel lists, computed fields, enabling
// conditions, the program-filled lists, the dependency rules and the clearing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "EntornoSistemas.h"
#include "systems/SIS_Acs.h"
#include "systems/SIS_EDUnizona.h"
#include "systems/equipment/EQ_Acumulador_AC.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_ED_AireAgua_BDC.h"
#include "systems/ui/PanelPropiedades.h"
#include "systems/ui/TCombo.h"

namespace {

// Latin-1, as the file is shipped; "Pesta\xF1a" is the one-byte keyword.
const char* const kControl =
    "[Paginas]\r\n"
    "Pagina,100,0,300\r\n"
    "Pesta\xF1" "a,101,Uno\r\n"
    "Edit,1,a1,no,i,10,10,80,no,\r\n%6.2f 0 100 1\r\n"
    "Edit,2,a2,no,i,10,40,80,no,\r\n%6.2f 0 100 2\r\n"
    "Edit,3,a3,no,i,10,70,80,no,\r\n%6.2f 0 100 3\r\n"
    "Pesta\xF1" "a,102,Dos\r\n"
    "Edit,4,b1,no,i,10,10,80,no,\r\n%6.2f 0 100 4\r\n"
    "Edit,5,b2,no,i,10,40,80,no,\r\n%s 0 0 0\r\n"
    "Edit,6,b3,no,i,10,70,80,no,\r\n%6.2f 0 100 6\r\n"
    "[Grupo2]\r\n"
    "Grupo,50,2,i,400,10,200,120,Caja,no\r\n"
    "Label,1,no,i,10,20,uno,no,\r\n"
    "Label,2,no,i,10,40,dos,no,\r\n"
    "Label,3,no,i,400,200,tres,no,\r\n"
    "[Grupo0]\r\n"
    "Grupo,50,0,i,400,10,200,120,Caja,no\r\n"
    "Label,1,no,i,10,20,uno,no,\r\n"
    "Label,2,no,i,10,40,dos,no,\r\n"
    "Label,3,no,i,10,60,tres,no,\r\n"
    "[Calculo]\r\n"
    "Edit,3,x,no,i,400,10,80,no,\r\n%6.2f 0 100 1.5\r\n"
    "Edit,4,y,no,i,400,40,80,no,\r\n%6.2f 0 100 2\r\n"
    "Edit,7,suma,no,i,400,70,80,no,\r\n%6.2f 0 100 -999\r\n#3,#4,+,\r\n"
    "Edit,8,cociente,no,i,400,100,80,no,\r\n%6.2f 0 100 -999\r\n#3,0,/,\r\n"
    "[Condiciones]\r\n"
    "Chequeo,5,marca,no,i,400,10,120,Marca,0,no\r\n"
    "Edit,6,v,no,i,400,40,80,c 5 == 1,\r\n%6.2f 0 100 0\r\n"
    "Label,7,no,i,400,70,etiqueta,c 5 != 1,\r\n"
    "Edit,8,w,no,i,400,100,80,siempre no,\r\n%6.2f 0 100 0\r\n"
    "Edit,9,z,no,i,400,130,80,c 5 == x,\r\n%6.2f 0 100 0\r\n"
    "Edit,10,t,no,i,400,160,80,no,PyMT\r\n%6.2f 0 100 0\r\n"
    "Edit,11,m,no,i,400,190,80,no,MIN\r\n%6.1f 0 100 0\r\n"
    "Label,12,no,d,600,220,derecha,no,\r\n"
    "Label,13,no,i,400,250,terciario,no,T\r\n"
    "[Listas]\r\n"
    "Combo,1,acu,no,i,400,10,200,no\r\n-999\r\nListaAcumuladores\r\n"
    "Combo,2,eq,no,i,400,40,200,no\r\n-999\r\nListaEquiposTipo2\r\n"
    "Combo,3,zonas,no,i,400,70,200,no\r\n-999\r\nLZonas\r\n"
    "Combo,4,fijo,no,i,400,100,200,no\r\n3\r\nA\r\nB\r\nC\r\n2\r\n"
    "[Reglas]\r\n"
    "Pagina,100,0,300\r\n"
    "Pesta\xF1" "a,101,Uno\r\n"
    "Combo,1,sel,no,i,10,10,200,r 30 1 1 % 0 5\r\n2\r\nNo\r\nSi\r\n1\r\n"
    "Edit,30,dep,no,i,10,40,80,no,\r\n%6.2f 0 100 9\r\n"
    "[Dependencias]\r\n"
    "Pagina,100,0,400\r\n"
    "Pesta\xF1" "a,101,Uno\r\n"
    "Combo,1,a,no,i,10,10,200,& 5 0 1\r\n3\r\nX\r\nY\r\nZ\r\n1\r\n"
    "Edit,5,e5,no,i,10,40,80,no,\r\n%6.2f 0 100 9\r\n"
    "Combo,2,b,no,i,10,70,200,& 6 1 1 % 0 25\r\n2\r\nNo\r\nSi\r\n1\r\n"
    "Edit,6,e6,no,i,10,100,80,no,\r\n%6.2f 0 100 9\r\n"
    "Combo,3,c,no,i,10,130,200,& 4 1 1\r\n2\r\nNo\r\nSi\r\n2\r\n"
    "Combo,4,d,no,i,10,160,200,& 7 1 1\r\n2\r\nNo\r\nSi\r\n2\r\n"
    "Edit,7,e7,no,i,10,190,80,no,\r\n%6.2f 0 100 9\r\n"
    "Combo,8,ciclo1,no,i,10,220,200,& 9 1 1\r\n2\r\nNo\r\nSi\r\n1\r\n"
    "Combo,9,ciclo2,no,i,10,250,200,& 8 1 1\r\n2\r\nNo\r\nSi\r\n1\r\n"
    "Combo,10,nada,no,i,10,280,200,no\r\n2\r\nNo\r\nSi\r\n1\r\n";

class PanelPropiedadesPrueba : public pruebassistemas::EntornoSistemas {
 protected:
  void SetUp() override {
    EntornoSistemas::SetUp();
    std::filesystem::create_directories(dir_ / "lib");
    std::ofstream(dir_ / "lib" / "control.txt", std::ios::binary) << kControl;
    ventana_ = std::make_unique<QWidget>();
    ventana_->resize(1000, 400);
    ventana_->show();
    panel_ = std::make_unique<PanelPropiedades>(ventana_.get());
    // A fresh builder counts as built until its first clearing, as the controller's.
    panel_->VaciaPanel();
  }
  void TearDown() override {
    panel_.reset();
    ventana_.reset();
    EntornoSistemas::TearDown();
  }
  // The section loaded on the cleared panel.
  void carga(const std::string& seccion) {
    panel_->VaciaPanel();
    ASSERT_TRUE(panel_->CambiaSeccion(seccion)) << seccion;
  }
  QWidget* control(int numero) const { return panel_->BuscaControl(numero); }
  QString texto(int numero) const { return qobject_cast<QLineEdit*>(control(numero))->text(); }
  QStringList elementos(int numero) const {
    QStringList l;
    auto* c = qobject_cast<QComboBox*>(control(numero));
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }

  std::unique_ptr<QWidget> ventana_;
  std::unique_ptr<PanelPropiedades> panel_;
};

TEST_F(PanelPropiedadesPrueba, EditsLandOnTheTabNamedBeforeThemAndTheListsFollowTheLines) {
  carga("Paginas");
  const auto& c = panel_->Controles();
  std::vector<std::string> clases;
  for (const auto& r : c) clases.push_back(r.clase);
  EXPECT_EQ(clases, (std::vector<std::string>{"TPageControl", "TTabSheet", "TEdit", "TEdit", "TEdit", "TTabSheet",
                                              "TEdit", "TEdit", "TEdit"}));
  EXPECT_EQ(panel_->Claves(), (std::vector<std::string>{"no", "no", "a1", "a2", "a3", "no", "b1", "b2", "b3"}));
  ASSERT_EQ(panel_->Condiciones().size(), 9u);
  auto* pagina = qobject_cast<QTabWidget*>(c[0].control);
  ASSERT_NE(pagina, nullptr);
  EXPECT_EQ(pagina->geometry(), QRect(380, 0, 550, 300));
  EXPECT_EQ(pagina->tabText(0), "Uno");
  EXPECT_EQ(pagina->tabText(1), QString::fromUtf8("Dos"));
  for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(c[i].control->parentWidget(), c[1].control) << i;
  for (size_t i : {6u, 7u, 8u}) EXPECT_EQ(c[i].control->parentWidget(), c[5].control) << i;
  for (size_t i = 0; i < c.size(); ++i) {
    EXPECT_EQ(panel_->Limites(i) != nullptr, c[i].clase == "TEdit") << i;
    EXPECT_EQ(c[i].control->property("Tag").toInt(), c[i].numero);
  }
  EXPECT_EQ(texto(1), "  1.00");
  EXPECT_EQ(texto(5), "");  // a string format starts empty
  EXPECT_EQ(c[3].control->geometry().topLeft(), QPoint(10, 40));
  pagina->setCurrentIndex(1);
  ventana_->grab().save(QString(SUITE_TEST_WORK) + "/panel-paginas.png");

  // A second section without clearing first leaves this one as it is.
  EXPECT_FALSE(panel_->CambiaSeccion("Grupo2"));
  EXPECT_EQ(panel_->NumeroControles(), 9u);

  // Clearing destroys every control, children before their containers.
  std::vector<QPointer<QWidget>> vivos;
  for (const auto& r : c) vivos.emplace_back(r.control);
  panel_->VaciaPanel();
  for (const auto& v : vivos) EXPECT_TRUE(v.isNull());
  EXPECT_TRUE(panel_->Claves().empty());
  EXPECT_TRUE(panel_->Condiciones().empty());
  EXPECT_EQ(panel_->NumeroControles(), 0u);
  EXPECT_TRUE(panel_->Limpio());
  panel_->VaciaPanel();
  EXPECT_TRUE(panel_->Limpio());
  EXPECT_EQ(panel_->NumeroControles(), 0u);
}

TEST_F(PanelPropiedadesPrueba, AGroupTakesItsCountOfLinesOrTheRestOfTheSection) {
  struct Caso {
    const char* seccion;
    bool terceraEnGrupo;
  };
  for (const Caso& caso : {Caso{"Grupo2", false}, Caso{"Grupo0", true}}) {
    carga(caso.seccion);
    auto* grupo = qobject_cast<QGroupBox*>(panel_->Controles()[0].control);
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->geometry(), QRect(400, 10, 200, 120));
    EXPECT_EQ(grupo->title(), "Caja");
    EXPECT_EQ(control(1)->parentWidget(), grupo) << caso.seccion;
    EXPECT_EQ(control(2)->parentWidget(), grupo) << caso.seccion;
    EXPECT_EQ(control(3)->parentWidget(), caso.terceraEnGrupo ? static_cast<QWidget*>(grupo) : ventana_.get())
        << caso.seccion;
  }
}

TEST_F(PanelPropiedadesPrueba, ComputedFieldsShowTheirValueOrNothingWhenTheCalculationFails) {
  carga("Calculo");
  EXPECT_EQ(texto(7), "  3.50");
  EXPECT_EQ(texto(8), "");  // a zero divisor gives no number, not the dividend
  EXPECT_EQ(panel_->Limites(2)->expresion, "#3,#4,+,");
  EXPECT_FLOAT_EQ(panel_->Limites(2)->defecto, -999.0f);
  EXPECT_EQ(panel_->Limites(0)->expresion, "no");

  // A referenced field holding no number reads 0; nothing is thrown.
  qobject_cast<QLineEdit*>(control(3))->setText("abc");
  qobject_cast<QLineEdit*>(control(4))->setText("2,25");
  EXPECT_NO_THROW(panel_->ActualizaPanel());
  EXPECT_EQ(texto(7), "  2.25");
  ConfiguracionRegional::PonSeparadorDecimal(',');
  panel_->ActualizaPanel();
  EXPECT_EQ(texto(7), "  2,25");
}

// The file's format reaches printf only as one conversion of a real.
TEST(FormatoPanel, OnlyOneRealConversionReachesTheFormatter) {
  struct Caso {
    const char* formato;
    double valor;
    const char* texto;
  };
  for (const Caso& c : {Caso{"%6.2f", 3.5, "  3.50"}, Caso{"%4.0f", 12, "  12"}, Caso{"%s", 1, ""},
                        Caso{"%.3e", 1500, "1.500e+03"}, Caso{"%5.1f m", 2, "  2.0 m"},
                        Caso{"%s%s%n", 1, "1"}, Caso{"%d", 7, "7"}, Caso{"%999999f", 1, "1"},
                        Caso{"%f%f", 2, "2"}, Caso{"sin", 1, "sin"}})
    EXPECT_EQ(PanelPropiedades::Formatea(c.formato, c.valor), c.texto) << c.formato;
}

TEST_F(PanelPropiedadesPrueba, ConditionsModesAndPlacing) {
  edificio("Vivienda unifamiliar", 100);
  AnosSolares();
  localidad("Zona4");
  carga("Condiciones");
  auto* marca = qobject_cast<QCheckBox*>(control(5));
  ASSERT_NE(marca, nullptr);
  EXPECT_FALSE(marca->isChecked());
  // Each control takes its own line's condition, whatever the class order.
  EXPECT_FALSE(control(6)->isEnabled());
  EXPECT_TRUE(control(7)->isEnabled());
  EXPECT_TRUE(control(8)->isEnabled());  // "no" inside a word: always true
  EXPECT_FALSE(control(9)->isEnabled());  // a value that is no number: false, no error
  marca->setChecked(true);
  EXPECT_NO_THROW(panel_->ActualizaPanel());
  EXPECT_TRUE(control(6)->isEnabled());
  EXPECT_FALSE(control(7)->isEnabled());
  EXPECT_EQ(panel_->Actual().numero, 5);
  EXPECT_TRUE(panel_->EvaluaCondicion("c 5 > 0"));
  EXPECT_FALSE(panel_->EvaluaCondicion("c 5 < 1"));
  EXPECT_FALSE(panel_->EvaluaCondicion("c 5 => 1"));
  EXPECT_TRUE(panel_->EvaluaCondicion("c 99 == 0"));  // no control bears it: state 0

  EXPECT_FALSE(control(10)->isVisibleTo(ventana_.get()));  // "PyMT" in a dwelling
  auto* minimo = qobject_cast<QLineEdit*>(control(11));
  EXPECT_EQ(minimo->text(), "  60.0");
  EXPECT_TRUE(minimo->isReadOnly());
  // A locality whose climate year cannot be read has no solar zone: the minimum is said
  // to be missing, and why, never shown as 0.0 %.
  localidad("Zona0");
  carga("Condiciones");
  minimo = qobject_cast<QLineEdit*>(control(11));
  EXPECT_EQ(minimo->text(), "no disponible");
  EXPECT_NE(minimo->toolTip().indexOf("Zona0"), -1) << minimo->toolTip().toStdString();
  EXPECT_NE(minimo->toolTip().indexOf("HE-4"), -1) << minimo->toolTip().toStdString();
  localidad("Zona4");
  carga("Condiciones");
  EXPECT_EQ(control(12)->geometry().right() + 1, 600);  // "d": x is the right edge
  EXPECT_FALSE(control(13)->isVisibleTo(ventana_.get()));

  Edificio::DameInstanciaExistente()->PonPropiedad("Tipo edificio", "Terciario");
  carga("Condiciones");
  EXPECT_TRUE(control(10)->isVisibleTo(ventana_.get()));
  EXPECT_TRUE(control(13)->isVisibleTo(ventana_.get()));
  // The edit fields take only the valid characters: the field is opened by its mark, as
  // the user opens it.
  auto* campo = qobject_cast<QLineEdit*>(control(6));
  ASSERT_FALSE(campo->isEnabled());
  ventana_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
  auto* abre = qobject_cast<QCheckBox*>(control(5));
  ASSERT_TRUE(abre && abre->isVisible() && abre->isEnabled());
  QTest::mouseClick(abre, Qt::LeftButton, {}, QPoint(4, abre->height() / 2));
  QApplication::processEvents();
  ASSERT_TRUE(abre->isChecked());
  // The panel follows its marks only when the window's "Aceptar" brings it up to date.
  panel_->ActualizaPanel();
  ASSERT_TRUE(campo->isEnabled());
  campo->clear();
  campo->setFocus();
  QTest::keyClicks(campo, "a;b%1");
  EXPECT_EQ(campo->text(), "ab1");
}

TEST_F(PanelPropiedadesPrueba, ProgramListsTakeWhatNoSystemUsesYet) {
  Planta* p1 = edificio("Vivienda unifamiliar", 100);
  espacio(p1, "Salon")->PonPropiedad("TipoEspacio", "Acondicionado");
  espacio(p1, "Garaje")->PonPropiedad("TipoEspacio", "No acondicionado");
  auto* p2 = new pruebassistemas::PlantaPrueba("P02", 50);
  Edificio::DameInstanciaExistente()->AnadeHijo(p2);
  espacio(p2, "Dormitorio")->PonPropiedad("TipoEspacio", "Acondicionado");

  carga("Listas");
  EXPECT_EQ(elementos(1), QStringList{"ninguno"});
  EXPECT_TRUE(elementos(2).isEmpty());
  EXPECT_EQ(elementos(3), (QStringList{"Salon", "Dormitorio"}));
  EXPECT_EQ(elementos(4), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(qobject_cast<QComboBox*>(control(4))->currentIndex(), 1);

  bdEquipos* equipos = bdEquipos::DameInstancia(3);
  equipos->AnadeHijo(new EQ_ED_AireAgua_BDC("Bomba"));
  equipos->AnadeHijo(new EQ_Caldera("Caldera usada"));
  equipos->AnadeHijo(new EQ_Caldera("Caldera"));
  equipos->AnadeHijo(new EQ_Acumulador_AC("T"));
  equipos->AnadeHijo(new EQ_Acumulador_AC("U"));
  auto* acs = new SIS_Acs("ACS");
  acs->PonPropiedad("EquipoAcumulador", "U");
  bdSistemaBase::DameInstancia(3)->AnadeHijo(acs);
  auto* uni = new SIS_EDUnizona("Uni");
  uni->AnadeEquipo("Caldera usada");
  bdSistemaBase::DameInstancia(3)->AnadeHijo(uni);
  carga("Listas");
  EXPECT_EQ(elementos(1), (QStringList{"T", "ninguno"}));
  EXPECT_EQ(elementos(2), (QStringList{"Caldera", "Bomba"}));  // boilers first, the used one left out
}

TEST_F(PanelPropiedadesPrueba, ADropDownListOnATabAppliesItsDependencyRules) {
  carga("Reglas");
  auto* lista = qobject_cast<TCombo*>(control(1));
  ASSERT_NE(lista, nullptr);
  // The refresh ran the rules once for the item the file selects (0: "No").
  EXPECT_FALSE(control(30)->isEnabled());
  EXPECT_EQ(texto(30), "0.00");
  lista->setCurrentIndex(1);
  EXPECT_TRUE(control(30)->isEnabled());
  EXPECT_EQ(texto(30), "5.00");
  lista->setCurrentIndex(0);
  EXPECT_FALSE(control(30)->isEnabled());
}

// Each list's text names the controls it switches: the last target read takes every
// clause, values included; a list switched off shows its first item and its own
// dependents follow; lists that name each other stop at the one met again.
TEST_F(PanelPropiedadesPrueba, DependencyTextsSwitchTheControlsTheyName) {
  carga("Dependencias");
  panel_->ConectaListas();
  auto lista = [this](int n) { return qobject_cast<TCombo*>(control(n)); };
  struct Caso {
    int lista, elegido, objetivo;
    bool activo;
    const char* texto;
  };
  const Caso casos[] = {
      {1, 1, 5, false, "0.00"}, {1, 2, 5, true, "0.00"}, {1, 0, 5, true, "0.00"},
      {2, 1, 6, true, "25.00"}, {2, 0, 6, false, "0.00"},
  };
  for (const Caso& c : casos) {
    lista(c.lista)->setCurrentIndex(c.elegido);
    EXPECT_EQ(control(c.objetivo)->isEnabled(), c.activo) << c.lista << " " << c.elegido;
    EXPECT_EQ(texto(c.objetivo), c.texto) << c.lista << " " << c.elegido;
  }
  lista(3)->setCurrentIndex(0);
  EXPECT_FALSE(control(4)->isEnabled());
  EXPECT_EQ(lista(4)->currentIndex(), 0);
  EXPECT_FALSE(control(7)->isEnabled());
  lista(3)->setCurrentIndex(1);
  EXPECT_TRUE(control(4)->isEnabled());
  EXPECT_EQ(lista(4)->currentIndex(), 1);
  EXPECT_TRUE(control(7)->isEnabled());
  // The two lists that name each other come to rest.
  lista(8)->setCurrentIndex(0);
  EXPECT_EQ(lista(9)->currentIndex(), 0);
  EXPECT_FALSE(lista(9)->isEnabled());
  lista(8)->setCurrentIndex(1);
  EXPECT_EQ(lista(9)->currentIndex(), 1);
  // A list without a text changes nothing.
  const bool antes = control(7)->isEnabled();
  lista(10)->setCurrentIndex(0);
  EXPECT_EQ(control(7)->isEnabled(), antes);
}

TEST_F(PanelPropiedadesPrueba, AMissingSectionLeavesThePanelEmpty) {
  EXPECT_FALSE(panel_->CambiaSeccion("NoExiste"));
  EXPECT_EQ(panel_->NumeroControles(), 0u);
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].texto, "La sección no ha sido encontrada.");
  // The next clearing makes it loadable again.
  panel_->VaciaPanel();
  EXPECT_TRUE(panel_->CambiaSeccion("Grupo2"));
}

}  // namespace
