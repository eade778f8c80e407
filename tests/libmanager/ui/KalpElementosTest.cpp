// The element editors of the database window driven from its tree and its buttons: the
// material, glazing, frame and opening pages, the thermal-bridge page, and the XML
// export of the main window's "Exportar" menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QSplitter>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>

#include "EntornoLibreria.h"
#include "core/Cambios.h"
#include "core/DeclaracionesBDL.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/ObjetoBase.h"
#include "core/Texto1252.h"
#include "libmanager/GestorBD.h"
#include "libmanager/ui/DialogoFichero.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/TforPrincipal.h"
#include "libmanager/ui/VistaElemento.h"
#include "libmanager/ui/VistaGestorBD.h"
#include "platform/Mensajes.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* o) { *o << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace fs = std::filesystem;

namespace {

const std::string kCabecera = "$PROGRAM = Tarvo\r\n\r\nCAMBIO = NO\r\n";

std::string lee(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

QTreeWidgetItem* nodo(QTreeWidget* t, const QString& texto) {
  const auto hallados = t->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
  return hallados.isEmpty() ? nullptr : hallados.first();
}

std::string propiedad(ObjetoBase* e, const char* clave) {
  std::string v;
  e->DamePropiedad(clave, v);
  return v;
}

float real(ObjetoBase* e, const char* clave) {
  float v = 0;
  e->DamePropiedad(clave, v);
  return v;
}

int estado(ObjetoBase* e, const char* clave) {
  int v = 0;
  e->DameColor(clave, v);
  return v;
}

void teclea(QLineEdit* campo, const QString& texto);

QString aQtTest(const std::string& cp1252) { return QString::fromStdString(texto1252::aUtf8(cp1252)); }

class KalpElementos : public EntornoLibreria {
 protected:
  void SetUp() override {
    EntornoLibreria::SetUp();
    // The manager opens a library only with its catalogue beside it.
    ponCatalogoEstandar("$ catalogo\n");
    kalp::InstalaRespuestaFichero([this](const kalp::PeticionFichero&) {
      const QString r = respuestas.empty() ? QString() : respuestas.front();
      if (!respuestas.empty()) respuestas.pop_front();
      return r;
    });
    Cambios::DameInstancia()->Inicializa();
  }
  void TearDown() override {
    principal.reset();
    kalp::InstalaRespuestaFichero({});
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
    Cambios::DameInstancia()->Inicializa();
    EntornoLibreria::TearDown();
  }
  void abre(const std::string& fixture = "elementos.bdc", const std::string& cambio = {}) {
    std::string texto = lee(std::string(KALP_FIXTURES) + "/" + fixture);
    if (!cambio.empty()) texto.replace(texto.find("TEMPLARY = USER"), 15, cambio);
    abreTexto(texto, "proj.bdc");
  }
  // A library of this text, saved under this name and opened as the user opens one.
  void abreTexto(const std::string& texto, const std::string& nombre) {
    ruta = dir_ + nombre;
    std::ofstream(ruta, std::ios::binary) << kCabecera << texto1252::aCrLf(texto);
    principal = std::make_unique<kalp::TforPrincipal>();
    // Large enough that every page's buttons lie inside the window, where a click lands.
    principal->resize(1100, 800);
    principal->show();
    principal->AbreFicheroInicial(ruta);
    cajas.limpia();
  }
  // The library as saved, read again by a database of its own once the window is gone.
  std::unique_ptr<kalp::GestorBD> leidaDeNuevo() {
    EntornoLibreria::liberaCatalogos();
    principal.reset();
    auto otra = std::make_unique<kalp::GestorBD>("otra", 3);
    otra->CargaFichero(ruta);
    return otra;
  }
  kalp::VistaGestorBD* vista() { return principal->DameVista(); }
  kalp::TforGestorBD* v() { return vista()->DameVentana(); }
  kalp::GestorBD* bd() { return principal->DameBaseDatos(); }
  void selecciona(const QString& texto) {
    QTreeWidgetItem* n = nodo(v()->tvBaseDatos, texto);
    ASSERT_NE(n, nullptr) << texto.toStdString();
    v()->tvBaseDatos->setCurrentItem(nullptr);
    v()->tvBaseDatos->setCurrentItem(n);
    // The page just shown is laid out, as the event loop does before the user clicks.
    QCoreApplication::processEvents();
  }
  void captura(const char* nombre) {
    EXPECT_TRUE(v()->pcBaseDatos->isVisible());
    if (QWidget* marco = v()->parentWidget()) marco->resize(1000, 700);
    v()->resize(1000, 700);
    v()->grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/Kalp-" + nombre + ".png"));
  }
  std::string carpetaImagenes(const char* sub) {
    const std::string c = Directorios::DameInstancia()->DameRutaImagenes(sub);
    fs::create_directories(c);
    return c;
  }

  mensajes::SumideroGrabador cajas;
  std::deque<QString> respuestas;
  std::string ruta;
  std::unique_ptr<kalp::TforPrincipal> principal;
};

// A material's field shows its full name, which may differ from its name: a material
// "M1" whose full name is "Hormigón ligero" accepted unedited keeps its name and its
// state, and says nothing.
TEST_F(KalpElementos, AMaterialWithAnAccentedFullNameAcceptedUneditedChangesNothing) {
  std::string texto = lee(std::string(KALP_FIXTURES) + "/elementos.bdc");
  const std::string antes = "NAME          = \"Hormigon ligero\"";
  ASSERT_NE(texto.find(antes), std::string::npos);
  texto.replace(texto.find(antes), antes.size(), "NAME          = \"Hormig\xF3n ligero\"");
  abreTexto(texto, "acentos.bdc");
  ObjetoBase* m = bd()->BuscaElemento(13, "Hormig\xF3n ligero");
  ASSERT_NE(m, nullptr);
  const int estadoNombre = estado(m, "Nombre");
  selecciona(QString::fromUtf8("Hormigón ligero"));
  EXPECT_EQ(v()->edNombre[0]->text(), QString::fromUtf8("Hormigón ligero"));
  v()->btnAceptarMat->click();
  EXPECT_EQ(m->DameNombre(), "M1");
  EXPECT_EQ(propiedad(m, "Nombre completo"), "Hormig\xF3n ligero");
  EXPECT_EQ(estado(m, "Nombre"), estadoNombre);
  EXPECT_TRUE(cajas.mensajes.empty());
  EXPECT_NE(nodo(v()->tvBaseDatos, QString::fromUtf8("Hormigón ligero")), nullptr);
}

// Every element's name takes accents and "ñ", typed by keys on its own page: the element
// and its tree node bear it, what names the element (a closure its material, an opening
// its glazing and frame) follows, and the library saves it in Windows-1252 and reads it
// back. A long full name read from a file is shown whole, never cut.
TEST_F(KalpElementos, EveryElementsNameTakesAccentsAndReadsBackWithWhatNamesIt) {
  std::string texto = lee(std::string(KALP_FIXTURES) + "/elementos.bdc");
  const std::string largo = "Mortero de cal y arena de rio para revocos";  // 42 characters
  texto.replace(texto.find("\"Mortero de biblioteca\""), 23, "\"" + largo + "\"");
  texto.insert(texto.find("\"V1\" = GLASS-TYPE"),
               "\"C1\" = LAYERS\n    GROUP        = \"Fachadas\"\n    MATERIAL     = (\"M1\")\n"
               "    THICKNESS = ( 0.240000)\n    LIBRARY       =  NO\n    UTIL          =  NO\n..\n");
  abreTexto(texto, "nombres.bdc");
  selecciona(QString::fromStdString(largo));
  EXPECT_EQ(v()->edNombre[0]->text().toStdString(), largo);

  struct Caso {
    const char* antes;  // the tree's text (a material's full name)
    const char* nuevo;  // Windows-1252
    int pagina;
    int tipo;
    const char* clase;
  };
  const Caso casos[] = {
      {"Hormigon ligero", "A\xf1o de hormig\xf3n celular", 0, 13, "MATERIAL"},
      {"C1", "Muro de s\xf3tano de hormig\xf3n", 1, 12, "LAYERS"},
      {"V1", "Doble bajo emisivo arg\xf3n", 2, 10, "GLASS-TYPE"},
      {"MM", "Madera de pi\xf1\xf3n, dos c\xe1maras", 3, 11, "NAME-FRAME"},
      {"H1", "Ventana de ba\xf1o con ca\xf1\xf3n", 4, 16, "GAP"},
  };
  QPushButton* aceptar[] = {v()->btnAceptarMat, v()->btnAceptarCer, v()->btnAceptarAcr, v()->btnAceptarMar,
                            v()->btnAceptarHue};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clase);
    selecciona(c.antes);
    teclea(v()->edNombre[c.pagina], aQtTest(c.nuevo));
    QTest::mouseClick(aceptar[c.pagina], Qt::LeftButton);
    EXPECT_TRUE(cajas.mensajes.empty()) << cajas.mensajes.front().texto;
    ObjetoBase* e = bd()->BuscaElemento(c.tipo, c.nuevo);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->nombre, c.nuevo);
    EXPECT_EQ(v()->tvBaseDatos->currentItem()->text(0), aQtTest(c.nuevo));
  }

  principal->mnuGuardarClick();
  const std::string guardado = lee(ruta);
  for (const Caso& c : casos)
    EXPECT_NE(guardado.find("\"" + std::string(c.nuevo) + "\" = " + c.clase), std::string::npos) << c.nuevo;
  const auto otra = leidaDeNuevo();
  for (const Caso& c : casos) EXPECT_NE(otra->BuscaElemento(c.tipo, c.nuevo), nullptr) << c.nuevo;
  ListaCadenas capas;
  otra->BuscaElemento(12, casos[1].nuevo)->DameLista("Materiales", capas);
  EXPECT_EQ(capas, ListaCadenas{casos[0].nuevo});
  ObjetoBase* hueco = otra->BuscaElemento(16, casos[4].nuevo);
  EXPECT_EQ(propiedad(hueco, "Acristalamiento"), casos[2].nuevo);
  EXPECT_EQ(propiedad(hueco, "Marco"), casos[3].nuevo);
}

// A typed name the library would not take is refused with a box that says why, and the
// field shows the name kept: a sign outside the rule, a name longer than 32 characters
// (never cut), and one alike to another's but for its accents, which an old file naming
// either would take for the other.
TEST_F(KalpElementos, NamesOutsideTheRuleTooLongOrAnothersButForAccentsAreRefused) {
  abre();
  selecciona("V1");
  teclea(v()->edNombre[2], QString::fromUtf8("Doble argón"));
  QTest::mouseClick(v()->btnAceptarAcr, Qt::LeftButton);
  ASSERT_TRUE(cajas.mensajes.empty()) << cajas.mensajes.front().texto;
  struct Caso {
    const char* elemento;  // the tree's text
    int pagina;
    QString tecleado;
    const char* mensaje;  // the start of the box; nullptr: taken
  };
  const Caso casos[] = {
      {"V3", 2, QString::fromUtf8("Vidrio 4/16 × 2"),
       "El nombre del vidrio es incorrecto. \"Vidrio 4/16 × 2\" tiene caracteres no admitidos (se admiten letras "
       "con o sin acento, ñ, cifras"},
      {"V3", 2, QString::fromStdString(std::string(33, 'v')),
       "El nombre del vidrio es incorrecto. \"vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv\" tiene 33 caracteres y la librería "
       "admite 32 como máximo"},
      {"Hormigon ligero", 0, QString::fromStdString(std::string(33, 'm')), "El nombre del material es incorrecto. \"mmmm"},
      {"V3", 2, QString::fromUtf8("Doble argon"),
       "Ya hay otro elemento llamado \"Doble argón\" en la librería; el nombre no cambia."},
      {"MA", 3, QString::fromUtf8("mm"), nullptr},  // letter case counts
      {"V3", 2, QString::fromStdString(std::string(32, 'v')), nullptr},
  };
  QPushButton* aceptar[] = {v()->btnAceptarMat, v()->btnAceptarCer, v()->btnAceptarAcr, v()->btnAceptarMar,
                            v()->btnAceptarHue};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado.toStdString());
    selecciona(c.elemento);
    ObjetoBase* e = vista()->DameElementoActual();
    ASSERT_NE(e, nullptr);
    const std::string antes = c.pagina == 0 ? propiedad(e, "Nombre completo") : e->nombre;
    cajas.limpia();
    teclea(v()->edNombre[c.pagina], c.tecleado);
    QTest::mouseClick(aceptar[c.pagina], Qt::LeftButton);
    if (!c.mensaje) {
      EXPECT_TRUE(cajas.mensajes.empty()) << cajas.mensajes.front().texto;
      EXPECT_EQ(e->nombre, c.tecleado.toStdString());
      continue;
    }
    ASSERT_EQ(cajas.mensajes.size(), 1u);
    EXPECT_EQ(cajas.mensajes[0].texto.rfind(c.mensaje, 0), 0u) << cajas.mensajes[0].texto;
    EXPECT_EQ(c.pagina == 0 ? propiedad(e, "Nombre completo") : e->nombre, antes);
    EXPECT_EQ(v()->edNombre[c.pagina]->text(), aQtTest(antes));
  }
}

// The tree and the lists follow the alphabet, not the characters' codes: accented names
// sit among the others and "ñ" after "n"; a long name is shown whole.
TEST_F(KalpElementos, TreeListsAccentedNamesInOrderAndNeverCutsAName) {
  std::string texto = lee(std::string(KALP_FIXTURES) + "/elementos.bdc");
  const std::string largo = "Panel sandwich de acero con nucleo de lana mineral de alta densidad para cubiertas";
  std::string bloques;
  int i = 20;
  for (const std::string& n : {std::string("Zinc"), std::string("\xC1""baco"), std::string("acero"),
                               std::string("\xD1""and\xFA"), std::string("Nogal"), std::string("Olmo"), largo})
    bloques += "\"M" + std::to_string(i++) + "\" = MATERIAL\n    TYPE              = RESISTANCE\n    RESISTANCE        = 0.1\n"
               "    NAME          = \"" + n + "\"\n    GROUP         = \"Varios\"\n    LIBRARY       = NO\n"
               "    UTIL          =  NO\n    ..\n";
  const size_t despues = texto.find("\"M2\" = MATERIAL");
  ASSERT_NE(despues, std::string::npos);
  texto.insert(despues, bloques);
  abreTexto(texto, "orden.bdc");
  QTreeWidgetItem* varios = nodo(v()->tvBaseDatos, "Varios");
  ASSERT_NE(varios, nullptr);
  QStringList hijos;
  for (int k = 0; k < varios->childCount(); ++k) hijos << varios->child(k)->text(0);
  EXPECT_EQ(hijos, QStringList({QString::fromUtf8("Ábaco"), "acero", "Nogal", QString::fromUtf8("Ñandú"),
                                "Olmo", QString::fromStdString(largo), "Zinc"}));
  // In a tree narrower than the long name, its column is as wide as the name: the tree
  // scrolls sideways, the name is not cut.
  auto* divisor = qobject_cast<QSplitter*>(v()->tvBaseDatos->parentWidget());
  ASSERT_NE(divisor, nullptr);
  QTreeWidgetItem* n = nodo(v()->tvBaseDatos, QString::fromStdString(largo));
  ASSERT_NE(n, nullptr);
  selecciona(QString::fromStdString(largo));
  for (QTreeWidgetItem* p = n->parent(); p; p = p->parent()) p->setExpanded(true);
  divisor->setSizes({200, 900});
  const int ancho = v()->tvBaseDatos->fontMetrics().horizontalAdvance(n->text(0));
  for (int k = 0; k < 100 && v()->tvBaseDatos->header()->sectionSize(0) < ancho; ++k) QTest::qWait(10);
  EXPECT_LT(v()->tvBaseDatos->viewport()->width(), ancho);
  EXPECT_GE(v()->tvBaseDatos->header()->sectionSize(0), ancho);
}

TEST_F(KalpElementos, MaterialShowRecomputesTheResistanceAndTakesTheResistanceType) {
  abre();
  ObjetoBase* m = bd()->BuscaElemento(13, "Hormigon ligero");
  ASSERT_NE(m, nullptr);
  selecciona("Hormigon ligero");
  // Showing alone stores thickness over conductivity, marked as not typed.
  EXPECT_FLOAT_EQ(real(m, "Resistencia"), 0.4f);
  EXPECT_EQ(estado(m, "Resistencia"), 255);
  EXPECT_TRUE(v()->rbPropiedades->isChecked());
  EXPECT_EQ(v()->cbTipoMat->currentText(), "PROPIEDADES");
  EXPECT_EQ(v()->edEspesor->text(), "0.200");
  EXPECT_EQ(v()->edConductividad->text(), "0.500");
  EXPECT_EQ(v()->edResistencia->text(), "0.400");  // e / lambda, shown read-only
  EXPECT_TRUE(v()->edDensidad->isEnabled());
  EXPECT_FALSE(v()->edResistencia->isEnabled());
  EXPECT_FALSE(v()->cbTipoMat->isVisible());
  EXPECT_FALSE(v()->edVaporR->isVisible());
  captura("material");

  // Accepted unedited, nothing stored changes.
  v()->btnAceptarMat->click();
  EXPECT_FLOAT_EQ(real(m, "Espesor"), 0.2f);
  EXPECT_EQ(estado(m, "Espesor"), 0xff0000);

  // Typed thickness and conductivity give the resistance as they are typed; a half-typed
  // number gives none, and no message.
  struct Caso {
    QLineEdit* campo;
    const char* texto;
    const char* resistencia;
  };
  const Caso casos[] = {{v()->edEspesor, "0.3", "0.600"},
                        {v()->edConductividad, "0.038", "7.895"},
                        {v()->edConductividad, "0", ""},
                        {v()->edEspesor, "-", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    teclea(c.campo, c.texto);
    EXPECT_EQ(v()->edResistencia->text(), c.resistencia);
    EXPECT_FALSE(v()->edResistencia->isEnabled());
  }
  EXPECT_TRUE(cajas.mensajes.empty());
  selecciona("Hormigon ligero");
  EXPECT_EQ(v()->edResistencia->text(), "0.400");

  // The resistance button: the resistance is what was typed and the thickness 0.05.
  v()->rbResistencia->click();
  EXPECT_TRUE(v()->edResistencia->isEnabled());
  EXPECT_FALSE(v()->edEspesor->isEnabled());
  EXPECT_EQ(v()->cbTipoMat->currentText(), "RESISTENCIA");
  v()->edResistencia->setText("0.35");
  v()->btnAceptarMat->click();
  EXPECT_EQ(propiedad(m, "Tipologia"), "RESISTENCIA");
  EXPECT_FLOAT_EQ(real(m, "Resistencia"), 0.35f);
  EXPECT_FLOAT_EQ(real(m, "Espesor"), 0.05f);
  EXPECT_TRUE(v()->rbResistencia->isChecked());
  EXPECT_EQ(v()->edEspesor->text(), "0.000");
}

TEST_F(KalpElementos, MaterialWithoutConductivityOrOfTheLibraryOrOfAnotherType) {
  abre();
  ObjetoBase* m = bd()->BuscaElemento(13, "Hormigon ligero");
  m->PonPropiedad("Conductividad", 0.0f);
  selecciona("Hormigon ligero");
  EXPECT_FLOAT_EQ(real(m, "Resistencia"), 10.0f);

  // A resistance material: the four property fields read 0 and stay locked.
  selecciona("Camara de aire");
  EXPECT_TRUE(v()->rbResistencia->isChecked());
  EXPECT_EQ(v()->edResistencia->text(), "0.180");
  EXPECT_EQ(v()->edConductividad->text(), "0.000");
  EXPECT_EQ(kalp::VistaElemento::DameColorControl(v()->edConductividad), 0x8000);
  EXPECT_FALSE(v()->edConductividad->isEnabled());

  // A type that is neither is shown as a resistance material, the combo without choice.
  ObjetoBase* camara = bd()->BuscaElemento(13, "Camara de aire");
  camara->PonPropiedad("Tipologia", std::string("OTRA"));
  selecciona("Hormigon ligero");
  selecciona("Camara de aire");
  EXPECT_TRUE(v()->rbResistencia->isChecked());
  EXPECT_EQ(v()->edConductividad->text(), "0.000");
  EXPECT_TRUE(v()->edResistencia->isEnabled());

  // Every field of a library material is read-only.
  selecciona("Mortero de biblioteca");
  for (QWidget* w : std::initializer_list<QWidget*>{v()->edNombre[0], v()->edEspesor, v()->edVaporP,
                                                    v()->rbPropiedades, v()->btnAceptarMat, v()->btnDibujoMat})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(KalpElementos, MaterialPicturesStayInTheMaterialsFolderAndNeverPassToAnotherMaterial) {
  abre();
  const std::string carpeta = carpetaImagenes("Materiales/");
  std::ofstream(carpeta + "hormigon.jpg") << "x";
  ObjetoBase* m = bd()->BuscaElemento(13, "Hormigon ligero");
  m->PonPropiedad("Imagen", std::string("../../otro/hormigon.jpg"));
  selecciona("Hormigon ligero");
  // Only the file name counts, looked up in the materials folder.
  EXPECT_EQ(v()->edImagenMat->text().toStdString(), carpeta + "hormigon.jpg");

  // The other material has no picture: the page shows none, and accepting it stores none.
  selecciona("Camara de aire");
  EXPECT_TRUE(v()->edImagenMat->text().isEmpty());
  v()->btnAceptarMat->click();
  EXPECT_EQ(propiedad(bd()->BuscaElemento(13, "Camara de aire"), "Imagen"), "");

  // A picture chosen with "..." is shown and stored by its file name.
  std::ofstream(carpeta + "camara.jpg") << "x";
  respuestas = {QString::fromStdString(carpeta + "camara.jpg")};
  v()->btnDibujoMat->click();
  EXPECT_EQ(v()->edImagenMat->text().toStdString(), carpeta + "camara.jpg");
  v()->btnAceptarMat->click();
  EXPECT_EQ(propiedad(bd()->BuscaElemento(13, "Camara de aire"), "Imagen"), "camara.jpg");
  // Names that are only a folder step give no picture.
  for (const char* malo : {"..", "a/..", "..\\"}) EXPECT_EQ(kalp::RutaImagen("Materiales/", malo), "") << malo;
}

TEST_F(KalpElementos, GlazingWithoutSolarFactorAndTheLockedGlazing) {
  abre();
  selecciona("V1");
  EXPECT_EQ(v()->edFactorSolarAcr->text(), "0.765");
  EXPECT_EQ(v()->edConductanciaAcr->text(), "2.80");
  // A new glazing has no solar factor yet: the field is empty and must be filled.
  selecciona("Dobles");
  vista()->CreaElemento(10);
  ObjetoBase* sinFactor = vista()->DameElementoActual();
  ASSERT_NE(sinFactor, nullptr);
  EXPECT_TRUE(v()->edFactorSolarAcr->text().isEmpty());
  cajas.limpia();
  v()->btnAceptarAcr->click();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "Introduzca el valor del factor solar");
  EXPECT_EQ(cajas.mensajes[0].titulo, "información");
  EXPECT_FLOAT_EQ(real(sinFactor, "Factor solar"), -1.0f);
  v()->edFactorSolarAcr->setText("0.65");
  v()->btnAceptarAcr->click();
  EXPECT_FLOAT_EQ(real(sinFactor, "Factor solar"), 0.65f);
  captura("vidrio");

  // May not be changed: name and conductance locked, the solar factor still taken.
  selecciona("V2");
  EXPECT_FALSE(v()->edNombre[2]->isEnabled());
  EXPECT_FALSE(v()->edConductanciaAcr->isEnabled());
  EXPECT_TRUE(v()->edFactorSolarAcr->isEnabled());
  EXPECT_TRUE(v()->btnAceptarAcr->isEnabled());
  // In the regional language the library flag decides, and a user glazing is editable.
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  selecciona("V1");
  selecciona("V2");
  EXPECT_TRUE(v()->edConductanciaAcr->isEnabled());
}

// What a user does: select the field's text and type over it.
void teclea(QLineEdit* campo, const QString& texto) {
  campo->setFocus();
  QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(campo, Qt::Key_Delete);
  // A letter beyond ASCII ("ñ", "ó") comes as the keyboard sends it: its key and its text.
  for (const QChar c : texto)
    if (c.unicode() < 0x80) QTest::keyClick(campo, c.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, campo, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// An emptied field is no value: nothing is stored, the field is named and shows the value
// kept, never the element's default (0.1, 0.6, 1500, 800, 0.2, 1).
TEST_F(KalpElementos, AnEmptiedMaterialFieldStoresNothingAndNamesTheField) {
  abre();
  struct Caso {
    const char* material;
    QLineEdit* campo;
    const char* clave;
    const char* etiqueta;
    float guardado;
    const char* mostrado;
  };
  const Caso casos[] = {
      {"Hormigon ligero", v()->edEspesor, "Espesor", "Espesor", 0.3f, "0.300"},
      {"Hormigon ligero", v()->edConductividad, "Conductividad", "Conductividad", 0.7f, "0.700"},
      {"Hormigon ligero", v()->edDensidad, "Densidad", "Densidad", 1200.0f, "1200"},
      {"Hormigon ligero", v()->edCalor, "Calor especifico", "Calor específico", 900.0f, "900"},
      {"Hormigon ligero", v()->edVaporP, "Vapor P", "Factor de resistencia al vapor", 6.0f, "6"},
      {"Camara de aire", v()->edResistencia, "Resistencia", "Resistencia", 0.18f, "0.180"},
      {"Camara de aire", v()->edVaporP, "Vapor P", "Factor de resistencia al vapor", 6.0f, "6"},
  };
  // Every value first made unlike its default, by keys.
  selecciona("Hormigon ligero");
  teclea(v()->edEspesor, "0.3");
  teclea(v()->edConductividad, "0.7");
  teclea(v()->edVaporP, "6");
  QTest::mouseClick(v()->btnAceptarMat, Qt::LeftButton);
  selecciona("Camara de aire");
  teclea(v()->edVaporP, "6");
  QTest::mouseClick(v()->btnAceptarMat, Qt::LeftButton);
  ASSERT_TRUE(cajas.mensajes.empty()) << cajas.mensajes.front().texto;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.material) + " / " + c.clave);
    ObjetoBase* m = bd()->BuscaElemento(13, c.material);
    ASSERT_NE(m, nullptr);
    selecciona(c.material);
    ASSERT_TRUE(c.campo->isEnabled());
    for (const char* tecleado : {"", "abc"}) {
      cajas.limpia();
      teclea(c.campo, tecleado);
      QTest::mouseClick(v()->btnAceptarMat, Qt::LeftButton);
      ASSERT_EQ(cajas.mensajes.size(), 1u) << tecleado;
      const std::string motivo = *tecleado ? std::string("\"abc\" no es un número") : "el campo está vacío";
      EXPECT_EQ(cajas.mensajes[0].texto, std::string(c.etiqueta) + ": " + motivo +
                                             ". El elemento no se ha guardado; se conserva el valor anterior, " +
                                             c.mostrado + ".");
      EXPECT_FLOAT_EQ(real(m, c.clave), c.guardado);
      EXPECT_EQ(c.campo->text().toStdString(), c.mostrado);
      EXPECT_EQ(v()->window()->focusWidget(), c.campo);
    }
    // Shown again from what is stored: the value kept.
    selecciona(c.material);
    EXPECT_EQ(c.campo->text().toStdString(), c.mostrado);
  }
  // Out of range, the limit is said as a reader writes it.
  selecciona("Hormigon ligero");
  cajas.limpia();
  teclea(v()->edDensidad, "30000");
  QTest::mouseClick(v()->btnAceptarMat, Qt::LeftButton);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto.rfind("Densidad: \"30000\" está fuera del rango admitido, de más de 0 a 25000 kg/m³. ", 0), 0u)
      << cajas.mensajes[0].texto;
}

// What the project language refuses is refused at entry, by the field and its range, and
// never stored; the library saved afterwards is one the language takes whole.
TEST_F(KalpElementos, AValueOutsideItsDeclaredRangeIsRefusedAtEntryAndNeverSaved) {
  abre();
  struct Caso {
    const char* elemento;
    QLineEdit* campo;
    QPushButton* aceptar;
    const char* tecleado;
    const char* dice;
  };
  const Caso casos[] = {
      {"Hormigon ligero", v()->edConductividad, v()->btnAceptarMat, "0.0001",
       "Conductividad: \"0.0001\" está fuera del rango admitido, de 0.001 a 1000 W/m K. "},
      {"Hormigon ligero", v()->edEspesor, v()->btnAceptarMat, "0", "Espesor: \"0\" está fuera del rango admitido, de más de 0 a 10 m. "},
      {"Hormigon ligero", v()->edVaporP, v()->btnAceptarMat, "0.5",
       "Factor de resistencia al vapor: \"0.5\" está fuera del rango admitido, de al menos 1"},
      {"Camara de aire", v()->edResistencia, v()->btnAceptarMat, "150",
       "Resistencia: \"150\" está fuera del rango admitido, de más de 0 a 100 m² K/W. "},
      {"V1", v()->edConductanciaAcr, v()->btnAceptarAcr, "0",
       "Transmitancia térmica (U): \"0\" está fuera del rango admitido, de más de 0 a 10 W/m²K. "},
      {"V1", v()->edFactorSolarAcr, v()->btnAceptarAcr, "0.9",
       "Factor Solar (g): \"0.9\" está fuera del rango admitido, de 0 a 0.85. "},
      {"MA", v()->edFrameConduct, v()->btnAceptarMar, "12",
       "Transmitancia térmica (U): \"12\" está fuera del rango admitido, de más de 0 a 10 W/m²K. "},
      {"MA", v()->edFrameAbs, v()->btnAceptarMar, "1.2", "Absortividad: \"1.2\" está fuera del rango admitido, de 0 a 1. "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dice);
    selecciona(c.elemento);
    const QString antes = c.campo->text();
    cajas.limpia();
    teclea(c.campo, c.tecleado);
    QTest::mouseClick(c.aceptar, Qt::LeftButton);
    ASSERT_EQ(cajas.mensajes.size(), 1u);
    EXPECT_EQ(cajas.mensajes[0].texto.rfind(c.dice, 0), 0u) << cajas.mensajes[0].texto;
    EXPECT_NE(cajas.mensajes[0].texto.find("El elemento no se ha guardado"), std::string::npos);
    EXPECT_EQ(c.campo->text(), antes);
    selecciona(c.elemento);
    EXPECT_EQ(c.campo->text(), antes);
  }
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // A value inside its range is taken, and the saved library is sound.
  cajas.limpia();
  selecciona("Hormigon ligero");
  teclea(v()->edConductividad, "0.001");
  QTest::mouseClick(v()->btnAceptarMat, Qt::LeftButton);
  ASSERT_TRUE(cajas.mensajes.empty()) << cajas.mensajes[0].texto;
  EXPECT_FLOAT_EQ(real(bd()->BuscaElemento(13, "Hormigon ligero"), "Conductividad"), 0.001f);
  principal->mnuGuardar->trigger();
  ASSERT_TRUE(cajas.mensajes.empty()) << cajas.mensajes[0].texto;
  EXPECT_EQ(declaracionesbdl::CompruebaLibreria(ruta, lee(ruta)), std::vector<std::string>{});
  EXPECT_NE(lee(ruta).find("0.001"), std::string::npos);
}

TEST_F(KalpElementos, GlazingRefusesATypoOverAGoodValueAndStoresNothing) {
  abre();
  ObjetoBase* vidrio = bd()->BuscaElemento(10, "V1");
  selecciona("V1");
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  teclea(v()->edConductanciaAcr, "abc");
  teclea(v()->edFactorSolarAcr, "1.5");
  QTest::mouseClick(v()->btnAceptarAcr, Qt::LeftButton);
  // The first bad field is named, shown again with its value and holds the focus.
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto.rfind("Transmitancia térmica (U): \"abc\" no es un número. ", 0), 0u) << cajas.mensajes[0].texto;
  EXPECT_NE(cajas.mensajes[0].texto.find("2.80"), std::string::npos);
  EXPECT_EQ(cajas.mensajes[0].texto.find("por defecto"), std::string::npos);
  EXPECT_EQ(v()->edConductanciaAcr->text(), "2.80");
  EXPECT_EQ(v()->window()->focusWidget(), v()->edConductanciaAcr);
  EXPECT_EQ(v()->pcSemitransparentes->currentWidget(), v()->tsVidrios);
  EXPECT_EQ(v()->edFactorSolarAcr->text(), "1.5");  // the other edit is still there
  EXPECT_FLOAT_EQ(real(vidrio, "Conductancia"), 2.8f);
  EXPECT_FLOAT_EQ(real(vidrio, "Factor solar"), 0.765f);
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  cajas.limpia();
  QTest::mouseClick(v()->btnAceptarAcr, Qt::LeftButton);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto.rfind("Factor Solar (g): ", 0), 0u) << cajas.mensajes[0].texto;
  EXPECT_EQ(v()->edFactorSolarAcr->text(), "0.765");
  EXPECT_FLOAT_EQ(real(vidrio, "Factor solar"), 0.765f);
  EXPECT_EQ(estado(vidrio, "Factor solar"), estado(vidrio, "Conductancia"));

  // Good values are taken; another glazing's name is refused with a word.
  cajas.limpia();
  teclea(v()->edConductanciaAcr, "1.40");
  teclea(v()->edFactorSolarAcr, "0.60");
  QTest::mouseClick(v()->btnAceptarAcr, Qt::LeftButton);
  EXPECT_TRUE(cajas.mensajes.empty());
  EXPECT_FLOAT_EQ(real(vidrio, "Conductancia"), 1.4f);
  EXPECT_FLOAT_EQ(real(vidrio, "Factor solar"), 0.6f);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  selecciona("V3");
  teclea(v()->edNombre[2], "V1");
  teclea(v()->edConductanciaAcr, "3.3");
  QTest::mouseClick(v()->btnAceptarAcr, Qt::LeftButton);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("Ya hay otro elemento llamado \"V1\""), std::string::npos);
  EXPECT_EQ(v()->edNombre[2]->text(), "V3");
  ObjetoBase* v3 = bd()->BuscaElemento(10, "V3");
  ASSERT_NE(v3, nullptr);
  EXPECT_NE(real(v3, "Conductancia"), 3.3f);
}

TEST_F(KalpElementos, NewMaterialWithOneBadValueIsNotStoredAndKeepsTheOthersTyped) {
  abre();
  struct Caso {
    QLineEdit* campo;
    const char* malo;
    const char* etiqueta;
  };
  const Caso casos[] = {{v()->edEspesor, "-0.05", "Espesor: "},
                        {v()->edConductividad, "0", "Conductividad: "},
                        {v()->edDensidad, "abc", "Densidad: \"abc\" no es un número"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.etiqueta);
    selecciona("Hormigones");
    vista()->CreaElemento(13);
    ObjetoBase* m = vista()->DameElementoActual();
    ASSERT_NE(m, nullptr);
    const std::string nombre = m->nombre;
    cajas.limpia();
    teclea(v()->edNombre[0], "Fibra de madera");
    teclea(v()->edEspesor, "0.06");
    teclea(v()->edConductividad, "0.038");
    teclea(v()->edDensidad, "160");
    teclea(c.campo, c.malo);
    QTest::mouseClick(v()->btnAceptarMat, Qt::LeftButton);
    ASSERT_EQ(cajas.mensajes.size(), 1u);
    EXPECT_EQ(cajas.mensajes[0].texto.rfind(c.etiqueta, 0), 0u) << cajas.mensajes[0].texto;
    // Nothing reached the material: its name and its values are those it was made with.
    EXPECT_EQ(m->nombre, nombre);
    EXPECT_FLOAT_EQ(real(m, "Espesor"), 0.1f);
    EXPECT_FLOAT_EQ(real(m, "Conductividad"), 0.6f);
    EXPECT_FLOAT_EQ(real(m, "Densidad"), 1500.0f);
    EXPECT_EQ(v()->window()->focusWidget(), c.campo);
    EXPECT_EQ(v()->edNombre[0]->text(), "Fibra de madera");
    // Mended, it is stored whole.
    teclea(c.campo, c.campo == v()->edEspesor        ? "0.06"
                                 : c.campo == v()->edConductividad ? "0.038"
                                                                                : "160");
    cajas.limpia();
    QTest::mouseClick(v()->btnAceptarMat, Qt::LeftButton);
    EXPECT_TRUE(cajas.mensajes.empty());
    EXPECT_EQ(m->nombre, "Fibra de madera");
    EXPECT_FLOAT_EQ(real(m, "Espesor"), 0.06f);
    EXPECT_FLOAT_EQ(real(m, "Conductividad"), 0.038f);
    EXPECT_FLOAT_EQ(real(m, "Densidad"), 160.0f);
    // The next case's material may not take the name again: it says so.
    selecciona("Hormigones");
    vista()->CreaElemento(13);
    teclea(v()->edNombre[0], "Fibra de madera");
    cajas.limpia();
    QTest::mouseClick(v()->btnAceptarMat, Qt::LeftButton);
    ASSERT_EQ(cajas.mensajes.size(), 1u);
    EXPECT_NE(cajas.mensajes[0].texto.find("Ya hay otro elemento"), std::string::npos);
    m->PonPropiedad("Nombre", nombre + "x");
    m->PonPropiedad("Nombre completo", nombre + "x");
  }
}

// The NAME a block of the saved library gives its element ("" when the block is missing).
std::string nombreEnFichero(const std::string& texto, const std::string& nombre, const char* clase) {
  const size_t bloque = texto.find("\"" + nombre + "\" = " + clase);
  if (bloque == std::string::npos) return "";
  const size_t clave = texto.find("NAME ", bloque);
  const size_t a = texto.find('"', clave), b = texto.find('"', a + 1);
  return texto.substr(a + 1, b - a - 1);
}

// A new element belongs to the group it is made in: its page says so before any accept,
// and a library saved then keeps it there.
TEST_F(KalpElementos, NewElementsShowAndKeepTheGroupTheyAreMadeIn) {
  abre();
  struct Caso {
    const char* grupo;
    QAction* crear;
    QLabel* etiqueta;
    int tipo;
  };
  const Caso casos[] = {{"Hormigones", v()->pmnuMateriales, v()->edGrupo[0], 13},
                        {"Dobles", v()->pmnuVidrios, v()->edGrupo[2], 10},
                        {"Madera", v()->pmnuMarcos, v()->edGrupo[3], 11},
                        {"Ventanas", v()->pmnuHuecos, v()->edGrupo[4], 16}};
  std::vector<std::string> nuevos;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupo);
    selecciona(c.grupo);
    v()->pmBaseDatosPopup();
    ASSERT_TRUE(c.crear->isVisible());
    c.crear->trigger();
    EXPECT_EQ(c.etiqueta->text(), c.grupo);
    EXPECT_EQ(propiedad(vista()->DameElementoActual(), "Grupo"), c.grupo);
    nuevos.push_back(texto1252::desdeUtf8(v()->tvBaseDatos->currentItem()->text(0).toStdString()));
  }
  // The new glazing needs its solar factor before the library can be saved.
  selecciona(QString::fromStdString(nuevos[1]));
  teclea(v()->edFactorSolarAcr, "0.60");
  QTest::mouseClick(v()->btnAceptarAcr, Qt::LeftButton);
  principal->mnuGuardarClick();
  EntornoLibreria::liberaCatalogos();
  kalp::GestorBD otra("otra", 3);
  otra.CargaFichero(ruta);
  for (size_t i = 0; i < nuevos.size(); ++i) {
    ObjetoBase* e = otra.BuscaElemento(casos[i].tipo, nuevos[i]);
    ASSERT_NE(e, nullptr) << nuevos[i];
    EXPECT_EQ(propiedad(e, "Grupo"), casos[i].grupo);
  }
}

// A renamed element is saved under its new name, in its block and in its NAME; the
// openings that name a renamed glazing or frame follow it, and the library reads back
// whole. A full name that is a description of its own stays.
TEST_F(KalpElementos, RenamedElementsAreSavedUnderTheirNewNameAndWhatNamesThemFollows) {
  abre();
  struct Caso {
    const char* antes;
    const char* despues;
    QLineEdit* campo;
    QPushButton* aceptar;
    const char* clase;
    const char* nameGuardado;
  };
  // A new glazing and frame (made as "Vidrio" and "Marco"), and two read from the file.
  selecciona("Dobles");
  v()->pmBaseDatosPopup();
  v()->pmnuVidrios->trigger();
  ASSERT_EQ(v()->tvBaseDatos->currentItem()->text(0), "Vidrio");
  teclea(v()->edFactorSolarAcr, "0.60");
  QTest::mouseClick(v()->btnAceptarAcr, Qt::LeftButton);
  selecciona("Madera");
  v()->pmBaseDatosPopup();
  v()->pmnuMarcos->trigger();
  ASSERT_EQ(v()->tvBaseDatos->currentItem()->text(0), "Marco");
  const Caso casos[] = {
      {"Vidrio", "Bajo emisivo", v()->edNombre[2], v()->btnAceptarAcr, "GLASS-TYPE", "Bajo emisivo"},
      {"Marco", "Pino", v()->edNombre[3], v()->btnAceptarMar, "NAME-FRAME", "Pino"},
      {"V1", "V1b", v()->edNombre[2], v()->btnAceptarAcr, "GLASS-TYPE", "Vidrio doble"},
      {"MM", "MMb", v()->edNombre[3], v()->btnAceptarMar, "NAME-FRAME", "Marco madera"},
      {"H1", "Ventana sur", v()->edNombre[4], v()->btnAceptarHue, "GAP", "Ventana"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.antes);
    selecciona(c.antes);
    teclea(c.campo, c.despues);
    QTest::mouseClick(c.aceptar, Qt::LeftButton);
    EXPECT_EQ(v()->tvBaseDatos->currentItem()->text(0), c.despues);
  }
  EXPECT_TRUE(cajas.mensajes.empty()) << cajas.mensajes[0].texto;
  principal->mnuGuardarClick();
  const std::string guardado = lee(ruta);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.despues);
    EXPECT_EQ(nombreEnFichero(guardado, c.despues, c.clase), c.nameGuardado);
    EXPECT_EQ(guardado.find("\"" + std::string(c.antes) + "\" = "), std::string::npos);
  }
  // Read again, the opening still has its glazing and its frame, under their new names.
  const auto otra = leidaDeNuevo();
  ObjetoBase* hueco = otra->BuscaElemento(16, "Ventana sur");
  ASSERT_NE(hueco, nullptr);
  EXPECT_EQ(propiedad(hueco, "Acristalamiento"), "V1b");
  EXPECT_EQ(propiedad(hueco, "Marco"), "MMb");
  EXPECT_NE(otra->BuscaElemento(10, "Bajo emisivo"), nullptr);
  EXPECT_NE(otra->BuscaElemento(11, "Pino"), nullptr);
}

TEST_F(KalpElementos, FrameShowsAndTakesItsValues) {
  abre();
  ObjetoBase* marco = bd()->BuscaElemento(11, "MA");
  selecciona("MA");
  EXPECT_EQ(v()->edFrameConduct->text(), "5.70");
  EXPECT_EQ(v()->edFrameAbs->text(), "0.70");
  EXPECT_FALSE(v()->edFrameWidth->isVisible());
  v()->edFrameConduct->setText("3.2");
  v()->btnAceptarMar->click();
  EXPECT_FLOAT_EQ(real(marco, "frameConduct"), 3.2f);
  EXPECT_FLOAT_EQ(real(marco, "frameAbs"), 0.7f);
  captura("marco");
}

TEST_F(KalpElementos, OpeningListsByGroupTakesTheDoorAndKeepsEmptyFields) {
  abre();
  ObjetoBase* h = bd()->BuscaElemento(16, "H1");
  ASSERT_NE(h, nullptr);
  selecciona("H1");
  auto items = [](QComboBox* cb) {
    QStringList l;
    for (int i = 0; i < cb->count(); ++i) l << cb->itemText(i);
    return l;
  };
  EXPECT_EQ(items(v()->cbGrupoVidrio), QStringList({"Dobles", "Simples"}));
  EXPECT_EQ(items(v()->cbAcristalamiento), QStringList({"V1", "V2"}));
  EXPECT_EQ(v()->cbAcristalamiento->currentText(), "V1");
  EXPECT_EQ(items(v()->cbGrupoMarco), QStringList({"Madera", "Metalicos"}));
  EXPECT_EQ(v()->cbMarco->currentText(), "MM");
  EXPECT_EQ(v()->edPorcentajeHue->text(), "30.00");
  captura("hueco");

  // Another glazing group refills the glazings; the frame stays.
  v()->cbGrupoVidrio->setCurrentText("Simples");
  vista()->ActualizaEditor(16);
  EXPECT_EQ(items(v()->cbAcristalamiento), QStringList({"V3"}));
  EXPECT_EQ(v()->cbMarco->currentText(), "MM");

  // The door: permeability 60, locked; an empty percentage keeps the stored one.
  v()->ChcPuerta->click();
  EXPECT_EQ(v()->edPermeabilidadHue->text(), "60");
  EXPECT_FALSE(v()->edPermeabilidadHue->isEnabled());
  v()->edPorcentajeHue->clear();
  v()->btnAceptarHue->click();
  EXPECT_FLOAT_EQ(real(h, "Permeabilidad"), 60.0f);
  bool puerta = false;
  h->DamePropiedad("esPuerta", puerta);
  EXPECT_TRUE(puerta);
  EXPECT_FLOAT_EQ(real(h, "Porcentaje"), 30.0f);
  EXPECT_EQ(propiedad(h, "Acristalamiento"), "V3");
  EXPECT_TRUE(cajas.mensajes.empty());

  // A glazing that may not be changed is reminded of at every accept.
  v()->cbGrupoVidrio->setCurrentText("Dobles");
  vista()->ActualizaEditor(16);
  v()->cbAcristalamiento->setCurrentText("V2");
  v()->btnAceptarHue->click();
  v()->btnAceptarHue->click();
  ASSERT_EQ(cajas.mensajes.size(), 2u);
  EXPECT_EQ(cajas.mensajes[0].texto, "Por favor, compruebe el factor solar del vidrio");
  EXPECT_EQ(cajas.mensajes[0].titulo, "Información");
}

TEST_F(KalpElementos, OpeningInTheRegionalLanguageHasNoPermeability) {
  abre();
  // The start-up takes the language from the installation; the user's is set after it.
  Idioma::DameInstancia()->PonIdioma(Idioma::Regional);
  selecciona("H1");
  EXPECT_FALSE(v()->edPermeabilidadHue->isVisible());
  EXPECT_FLOAT_EQ(real(bd()->BuscaElemento(16, "H1"), "Permeabilidad"), 0.0f);
}

TEST_F(KalpElementos, ThermalBridgePageKeepsItsLimitsAndRefusesAnotherBridgesName) {
  abre();
  const std::string carpeta = carpetaImagenes("Puentes/");
  std::ofstream(carpeta + "forjado.jpg") << "x";
  ObjetoBase* pt1 = bd()->BuscaElemento(63, "PT1");
  ObjetoBase* pt2 = bd()->BuscaElemento(63, "PT2");
  ASSERT_TRUE(pt1 && pt2);
  pt1->PonPropiedad("Imagen", std::string("forjado.jpg"));
  v()->pcBaseDatos->show();
  kalp::VistaPuenteTermico(pt1, v()).Mostrar();
  EXPECT_EQ(v()->pcBaseDatos->currentWidget(), v()->tsPuentes);
  EXPECT_EQ(v()->pcBaseDatos->indexOf(v()->tsPuentes), 2);
  EXPECT_EQ(v()->cbZona->currentText(), "D");
  EXPECT_EQ(v()->edImagenPue->text().toStdString(), carpeta + "forjado.jpg");
  captura("puente");

  v()->edFi->setText("-0.5");
  v()->edEfe->setText("-0.5");
  const float efe = real(pt1, "Efe");
  // A refused value stores nothing, the good one beside it included.
  EXPECT_FALSE(kalp::VistaPuenteTermico(pt1, v()).Aceptar());
  EXPECT_NE(real(pt1, "Fi"), -0.5f);
  EXPECT_FLOAT_EQ(real(pt1, "Efe"), efe);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto.rfind("efe: ", 0), 0u) << cajas.mensajes[0].texto;
  v()->edEfe->setText("0.2");
  EXPECT_TRUE(kalp::VistaPuenteTermico(pt1, v()).Aceptar());
  EXPECT_FLOAT_EQ(real(pt1, "Fi"), -0.5f);
  EXPECT_FLOAT_EQ(real(pt1, "Efe"), 0.2f);
  cajas.limpia();

  // The other bridge's zone is none of the five: no selection, and no stale picture.
  kalp::VistaPuenteTermico(pt2, v()).Mostrar();
  EXPECT_EQ(v()->cbZona->currentIndex(), -1);
  EXPECT_TRUE(v()->edImagenPue->text().isEmpty());
  v()->edNombrePue->setText("PT1");
  kalp::VistaPuenteTermico(pt2, v()).Aceptar();
  EXPECT_EQ(pt2->nombre, "PT2");
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("PT1"), std::string::npos);
  // Any other text names it, blanks included.
  v()->edNombrePue->setText(" Pilar 2 ");
  kalp::VistaPuenteTermico(pt2, v()).Aceptar();
  EXPECT_EQ(pt2->nombre, " Pilar 2 ");
}

TEST_F(KalpElementos, XmlExportWritesTheSevenNodesAndTheSameDocumentTwice) {
  abre();
  const std::string xml = dir_ + "export.xml";
  respuestas = {QString::fromStdString(xml)};
  principal->mnuXML->trigger();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(xml.c_str()));
  pugi::xml_node raiz = doc.document_element();
  EXPECT_STREQ(raiz.name(), "DATABASE");
  std::vector<std::string> hijos;
  for (pugi::xml_node n : raiz.children()) hijos.emplace_back(n.name());
  EXPECT_EQ(hijos, (std::vector<std::string>{"BD", "gMaterials", "gLayers", "gNameFrames", "gGlassTypes", "gGaps",
                                             "gPuentesTermicos"}));
  EXPECT_STREQ(raiz.child("BD").attribute("templary").value(), "user");
  EXPECT_FALSE(raiz.child("BD").first_child());
  // Mortero de biblioteca: conductivity 0.6 in single precision.
  pugi::xml_node mortero = raiz.child("gMaterials").find_child_by_attribute("Material", "name", "M3");
  EXPECT_STREQ(mortero.child("typeProperties").child("conductivity").text().get(), "0.600000023841858");
  pugi::xml_node camara = raiz.child("gMaterials").find_child_by_attribute("Material", "name", "M2");
  EXPECT_TRUE(camara.child("typeResistance"));
  // The shading coefficient is the solar factor over 0.85.
  pugi::xml_node fijo = raiz.child("gGlassTypes").find_child_by_attribute("GLASS-TYPE", "name", "V2");
  EXPECT_NEAR(std::stod(fijo.child("shadingCoef").text().get()), 0.8, 1e-6);
  EXPECT_NEAR(std::stod(fijo.child("shadingCoef").text().get()) * 0.85, real(bd()->BuscaElemento(10, "V2"), "Factor solar"),
              1e-6);
  EXPECT_TRUE(raiz.child("gNameFrames").child("Name-Frame").child("frameAns"));
  EXPECT_EQ(std::distance(raiz.child("gPuentesTermicos").children().begin(), raiz.child("gPuentesTermicos").children().end()),
            2);

  // Again, through the same window's document: the same file.
  const std::string primera = lee(xml);
  respuestas = {QString::fromStdString(xml)};
  principal->mnuXML->trigger();
  EXPECT_EQ(lee(xml), primera);
  EXPECT_TRUE(cajas.mensajes.empty());

  // A folder that does not exist: message 0, nothing written.
  respuestas = {QString::fromStdString(dir_ + "no/existe.xml")};
  principal->mnuXML->trigger();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_FALSE(fs::exists(dir_ + "no/existe.xml"));
}

TEST_F(KalpElementos, XmlExportOfAnEmptyAndOfAProtectedDatabase) {
  abre("elementos.bdc", "TEMPLARY = STANDARD");
  const std::string xml = dir_ + "estandar.xml";
  ASSERT_TRUE(vista()->ExportaXML(xml));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(xml.c_str()));
  EXPECT_STREQ(doc.document_element().child("BD").attribute("templary").value(), "standard");

  // A new, empty database: the seven nodes, the groups empty, nothing of the last export.
  kalp::GestorBD vacia("Vacia", 2);
  pugi::xml_document mismo;
  ASSERT_TRUE(bd()->ExportaXML(xml, mismo));
  ASSERT_TRUE(vacia.ExportaXML(xml, mismo));
  pugi::xml_document leido;
  ASSERT_TRUE(leido.load_file(xml.c_str()));
  int nodos = 0;
  for (pugi::xml_node n : leido.document_element().children()) {
    ++nodos;
    EXPECT_FALSE(n.first_child()) << n.name();
  }
  EXPECT_EQ(nodos, 7);
  EXPECT_STREQ(leido.document_element().child("BD").attribute("templary").value(), "user");
}

}  // namespace
