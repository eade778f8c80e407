// The database window's branches and element editors driven through the running
// program's windows: the tree each branch builds, the editing cycle (name rule, used
// elements, library elements, group from the tree) and the closure page (layers, U,
// pictures, accept).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <memory>

#include "EntornoLibreria.h"
#include "core/Cambios.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "libmanager/Contenedor.h"
#include "libmanager/GestorBD.h"
#include "libmanager/ui/DialogoFichero.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/TforPrincipal.h"
#include "libmanager/ui/VistaCerramiento.h"
#include "libmanager/ui/VistaElemento.h"
#include "libmanager/ui/VistaGestorBD.h"
#include "libmanager/ui/Vistabd.h"
#include "platform/Mensajes.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* o) { *o << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace fs = std::filesystem;
using mensajes::Respuesta;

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

QStringList hijos(QTreeWidgetItem* n) {
  QStringList l;
  for (int i = 0; n && i < n->childCount(); ++i) l << n->child(i)->text(0);
  return l;
}

class KalpEditores : public EntornoLibreria {
 protected:
  void SetUp() override {
    EntornoLibreria::SetUp();
    // The manager opens a library only with its catalogue beside it.
    ponCatalogoEstandar("$ catalogo\n");
    Cambios::DameInstancia()->Inicializa();
    kalp::Contenedor::ReiniciaContadores();
  }
  void TearDown() override {
    principal.reset();
    Cambios::DameInstancia()->Inicializa();
    EntornoLibreria::TearDown();
  }
  void abre(const std::string& fixture = "cerramientos.bdc") {
    ruta = dir_ + "proj.bdc";
    std::ofstream(ruta, std::ios::binary) << kCabecera << lee(std::string(KALP_FIXTURES) + "/" + fixture);
    principal = std::make_unique<kalp::TforPrincipal>();
    // Large enough that every page's buttons lie inside the window, where a click lands.
    principal->resize(1100, 800);
    principal->show();
    principal->AbreFicheroInicial(ruta);
    cajas.limpia();
  }
  kalp::VistaGestorBD* vista() { return principal->DameVista(); }
  kalp::TforGestorBD* v() { return vista()->DameVentana(); }
  QTreeWidget* tree() { return v()->tvBaseDatos; }
  void selecciona(const QString& texto) {
    QTreeWidgetItem* n = nodo(tree(), texto);
    ASSERT_NE(n, nullptr) << texto.toStdString();
    tree()->setCurrentItem(n);
  }
  ObjetoBase* cerramiento(const std::string& n) { return principal->DameBaseDatos()->BuscaElemento(12, n); }
  ListaCadenas lista(const std::string& n, const char* clave) {
    ListaCadenas l;
    cerramiento(n)->DameLista(clave, l);
    return l;
  }
  QString celda(int fila, int columna) {
    QTableWidgetItem* c = v()->SG_Camaras->item(fila, columna);
    return c ? c->text() : QString();
  }
  // The user picks a grid row (the cell-selection handler runs).
  void fila(int f) { v()->SG_Camaras->setCurrentCell(f, 1); }
  void material(const QString& grupo, const QString& nombre) {
    v()->cbGrupoMaterial->setCurrentIndex(v()->cbGrupoMaterial->findText(grupo));
    vista()->ActualizaEditor(12);
    v()->losMateriales->setCurrentIndex(v()->losMateriales->findText(nombre));
    vista()->ActualizaEditor(12);
  }

  mensajes::SumideroGrabador cajas;
  std::string ruta;
  std::unique_ptr<kalp::TforPrincipal> principal;
};

TEST_F(KalpEditores, BranchesAddTheirGroupsInFirstAppearanceOrderAndFramesSorted) {
  abre();
  // Unsorted, the tree shows the order in which the branches add their nodes.
  tree()->setSortingEnabled(false);
  vista()->Mostrar();
  QTreeWidgetItem* opacos = nodo(tree(), "Opacos");
  QTreeWidgetItem* semitransparentes = nodo(tree(), "Semitransparentes");
  EXPECT_EQ(hijos(opacos), QStringList({"Materiales y productos", "Cerramientos y particiones interiores"}));
  EXPECT_EQ(hijos(semitransparentes), QStringList({"Vidrios", "Marcos", "Huecos y lucernarios"}));
  EXPECT_EQ(hijos(nodo(tree(), "Materiales y productos")),
            QStringList({"Hormigones", "Aislantes", "Camaras", "Obsoletos"}));  // nothing made up for "NOEXISTE"
  EXPECT_EQ(hijos(nodo(tree(), "Cerramientos y particiones interiores")),
            QStringList({"Fachadas", "Cubiertas", "Vacios"}));
  EXPECT_EQ(hijos(nodo(tree(), "Marcos")), QStringList({"Alfa", "Zeta"}));
  // Materials by full name; a group of obsolete materials only has its node.
  EXPECT_EQ(hijos(nodo(tree(), "Aislantes")), QStringList({"EPS", "Casi sin conductividad"}));
  EXPECT_TRUE(hijos(nodo(tree(), "Obsoletos")).isEmpty());
  EXPECT_EQ(hijos(nodo(tree(), "Fachadas")), QStringList({"Muro", "Doble", "Perdido"}));
  EXPECT_EQ(nodo(tree(), "Muro")->data(0, Qt::UserRole).toInt(), 19);
  EXPECT_EQ(nodo(tree(), "EPS")->data(0, Qt::UserRole).toInt(), 9);
  EXPECT_EQ(nodo(tree(), "Fachadas")->data(0, Qt::UserRole).toInt(), 8);
  // The group dialogs' list: first appearance, names already listed not repeated.
  ListaCadenas grupos = {"cubiertas"};
  vista()->DameGrupos(12, grupos);
  EXPECT_EQ(grupos, ListaCadenas({"cubiertas", "Fachadas", "Vacios"}));
  grupos.clear();
  vista()->DameGrupos(11, grupos);
  EXPECT_EQ(grupos, ListaCadenas({"Zeta", "Alfa"}));
}

TEST_F(KalpEditores, OpeningsBranchTakesTheLanguagesWords) {
  abre();
  GestorBD* bd = principal->DameBaseDatos();
  struct Caso {
    unsigned char idioma;
    const char* rama;
    const char* base;
  };
  for (const Caso& c : {Caso{0, "Huecos y lucernarios", "Hueco"}, Caso{2, "Vanos y lucernarios", "Vano"},
                        Caso{1, "Huecos y lucernarios", "Hueco"}}) {
    SCOPED_TRACE(c.rama);
    Idioma::DameInstancia()->PonIdioma(c.idioma);
    kalp::VistabdHuecos rama(bd->DameHuecos(), bd->DameAcristalamientos(), bd->DameMarcos(), v(),
                             *Idioma::DameInstancia());
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
    EXPECT_EQ(rama.DameTexto(), c.rama);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    const std::string nombre = rama.CreaElemento();
    EXPECT_EQ(nombre.rfind(c.base, 0), 0u) << nombre;
    EXPECT_NE(bd->DameHuecos()->BuscaPorNombre(nombre), nullptr);
  }
}

TEST_F(KalpEditores, NameRuleUsedElementsAndGroupFromTheTree) {
  abre();
  // A name with a character outside the set, or another closure's name: the old name
  // stays and the box says why.
  selecciona("Muro");
  struct Caso {
    const char* tecleado;
    const char* dicho;
  };
  for (const Caso& c : {Caso{"Muro/2", "El nombre del cerramiento es incorrecto. \"Muro/2\""},
                        Caso{"Doble", "Ya hay otro elemento llamado \"Doble\""}}) {
    SCOPED_TRACE(c.tecleado);
    cajas.limpia();
    v()->edNombre[1]->setText(c.tecleado);
    v()->btnAceptarCer->click();
    EXPECT_NE(cerramiento("Muro"), nullptr);
    EXPECT_EQ(tree()->currentItem()->text(0), "Muro");
    EXPECT_EQ(v()->edNombre[1]->text(), "Muro");
    ASSERT_EQ(cajas.mensajes.size(), 1u);
    EXPECT_NE(cajas.mensajes[0].texto.find(c.dicho), std::string::npos) << cajas.mensajes[0].texto;
  }
  cajas.limpia();
  // A free valid name renames the closure and its node.
  v()->edNombre[1]->setText("Muro de hormigon");
  v()->btnAceptarCer->click();
  EXPECT_EQ(cerramiento("Muro"), nullptr);
  EXPECT_NE(cerramiento("Muro de hormigon"), nullptr);
  EXPECT_EQ(tree()->currentItem()->text(0), "Muro de hormigon");
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  // A used closure, or an empty name field: message 60 and the name stays.
  for (const QString& tecleado : {QString("Otro nombre"), QString()}) {
    SCOPED_TRACE(tecleado.toStdString());
    cajas.limpia();
    selecciona(tecleado.isEmpty() ? "Doble" : "Usado");
    v()->edNombre[1]->setText(tecleado);
    v()->btnAceptarCer->click();
    ASSERT_EQ(cajas.mensajes.size(), 1u);
    EXPECT_EQ(cajas.mensajes[0].texto.rfind("No se puede cambiar el nombre.", 0), 0u);
    EXPECT_EQ(tree()->currentItem()->text(0), tecleado.isEmpty() ? "Doble" : "Usado");
  }

  // A new element belongs to the group it is made in, before any accept.
  selecciona("Cubiertas");
  vista()->CreaElemento(12);
  const std::string nuevo = texto1252::desdeUtf8(tree()->currentItem()->text(0).toStdString());
  EXPECT_EQ(nuevo.rfind("Cerramiento", 0), 0u);
  EXPECT_EQ(cerramiento(nuevo)->grupo, "Cubiertas");
  EXPECT_EQ(v()->edGrupo[1]->text(), "Cubiertas");
  material("Hormigones", "Hormigon armado");
  v()->Edit1->setText("0.2");
  v()->btnNuevoMaterial->click();
  v()->btnAceptarCer->click();
  EXPECT_EQ(cerramiento(nuevo)->grupo, "Cubiertas");
  EXPECT_EQ(v()->edGrupo[1]->text(), "Cubiertas");
}

TEST_F(KalpEditores, LibraryElementsAreOnlyViewed) {
  abre();
  cerramiento("Muro")->PonDeLibreria();
  principal->DameBaseDatos()->BuscaElemento(11, "MZ")->PonDeLibreria();
  selecciona("Muro");
  for (QWidget* w : std::initializer_list<QWidget*>{v()->edNombre[1], v()->SG_Camaras, v()->losMateriales, v()->Edit1,
                                                    v()->cbGrupoMaterial, v()->btnNuevoMaterial, v()->btnCambiarCer,
                                                    v()->btnEliminarCer, v()->btnSubir, v()->btnBajar,
                                                    v()->btnAceptarCer})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  selecciona("MZ");
  EXPECT_FALSE(v()->edNombre[3]->isEnabled());
  EXPECT_FALSE(v()->btnAceptarMar->isEnabled());
  selecciona("MA");
  EXPECT_TRUE(v()->edNombre[3]->isEnabled());
  EXPECT_TRUE(v()->btnAceptarMar->isEnabled());
  // A frame's accepted name follows the same rule.
  v()->edNombre[3]->setText("MA nuevo");
  v()->btnAceptarMar->click();
  EXPECT_NE(principal->DameBaseDatos()->BuscaElemento(11, "MA nuevo"), nullptr);
  EXPECT_EQ(tree()->currentItem()->text(0), "MA nuevo");
}

// U = 1 / (sum of d/lambda and of the resistance layers + 0.17 m2K/W), by hand.
TEST_F(KalpEditores, UValueOfTheLayers) {
  abre();
  struct Caso {
    const char* cerramiento;
    const char* u;
  };
  const Caso casos[] = {
      {"Vacio", "0.37"},                 // 1 / (0.1 / 0.04 + 0.17) = 0.3745
      {"Muro", "2.21"},                  // 1 / (0.24 / 0.85 + 0.17) = 2.2107
      {"Doble", "0.35"},                 // 1 / (0.04/0.04 + 0.06/0.04 + 0.18 + 0.17) = 0.3509
      {"Fino", "0.19"},                  // 1 / (0.1 / 0.02 + 0.17) = 0.1934
      {"SoloAire", "2.86"},              // 1 / (0.18 + 0.17) = 2.857
      {"Perdido", ""},                   // a layer's material is missing: no U
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cerramiento);
    selecciona(c.cerramiento);
    EXPECT_EQ(v()->edU->text(), c.u);
  }
  selecciona("Muro");
  EXPECT_EQ(celda(0, 6), QString::fromUtf8("Res.Térmica"));
  EXPECT_EQ(celda(1, 1), "Hormigon armado");
  EXPECT_EQ(celda(1, 2), "0.240");
  EXPECT_EQ(celda(1, 3), "0.850");
  EXPECT_EQ(celda(1, 4), "2400");
  EXPECT_EQ(celda(1, 6), "0.282");  // 0.24 / 0.85, each layer's share of R
  EXPECT_EQ(v()->SG_Camaras->rowCount(), 3);
  selecciona("Doble");
  EXPECT_EQ(celda(1, 6), "1.000");  // 0.04 / 0.04
  EXPECT_EQ(celda(2, 6), "1.500");  // 0.06 / 0.04
  EXPECT_EQ(celda(3, 2), "");
  EXPECT_EQ(celda(3, 6), "0.180");
  // Adding a layer recomputes U: + 0.1 m of concrete.
  material("Hormigones", "Hormigon armado");
  v()->Edit1->setText("0.1");
  v()->btnNuevoMaterial->click();
  EXPECT_EQ(v()->edU->text().toStdString(),
            ConfiguracionRegional::RealATextoFijo(1.0 / (1.0 + 1.5 + 0.18 + 0.1 / 0.85 + 0.17), 2));
}

TEST_F(KalpEditores, LayerOperations) {
  abre();
  selecciona("Muro");
  // "Añadir" and "Cambiar" with an emptied thickness or one that is no number change no
  // layer and say so; nothing is made up for the field.
  material("Hormigones", "Hormigon armado");
  const auto espesor = [&](const char* t) {
    v()->Edit1->setFocus();
    QTest::keyClick(v()->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(v()->Edit1, Qt::Key_Delete);
    QTest::keyClicks(v()->Edit1, t);
  };
  struct Caso {
    QPushButton* boton;
    const char* tecleado;
    const char* mensaje;
  };
  const Caso casos[] = {
      {v()->btnNuevoMaterial, "", "Espesor (m): el campo está vacío. La capa no se añade."},
      {v()->btnNuevoMaterial, "0,1x", "Espesor (m): \"0,1x\" no es un número. La capa no se añade."},
      {v()->btnCambiarCer, "", "Espesor (m): el campo está vacío. La capa no cambia."},
      {v()->btnCambiarCer, "abc", "Espesor (m): \"abc\" no es un número. La capa no cambia."},
      // Outside the material's limits a thickness is refused as well.
      {v()->btnNuevoMaterial, "0.01", "Espesor (m): \"0.01\" es menor que el mínimo admitido, 0.05. La capa no se añade."},
      {v()->btnCambiarCer, "3", "Espesor (m): \"3\" es mayor que el máximo admitido, 1. La capa no cambia."},
  };
  // The page just shown is laid out, as the event loop does before the user clicks.
  QCoreApplication::processEvents();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    fila(1);
    cajas.limpia();
    espesor(c.tecleado);
    QTest::mouseClick(c.boton, Qt::LeftButton);
    ASSERT_EQ(cajas.mensajes.size(), 1u);
    EXPECT_EQ(cajas.mensajes[0].texto, c.mensaje);
    EXPECT_EQ(v()->SG_Camaras->rowCount(), 3);
    EXPECT_EQ(celda(1, 2), "0.240");
  }
  // A thickness within the limits adds its layer.
  cajas.limpia();
  espesor("0.1");
  QTest::mouseClick(v()->btnNuevoMaterial, Qt::LeftButton);
  EXPECT_TRUE(cajas.mensajes.empty());
  EXPECT_EQ(celda(2, 2), "0.100");
  EXPECT_EQ(v()->SG_Camaras->rowCount(), 4);
  // "Cambiar" with a thickness within the limits.
  fila(2);
  cajas.limpia();
  espesor("0.05");
  QTest::mouseClick(v()->btnCambiarCer, Qt::LeftButton);
  EXPECT_TRUE(cajas.mensajes.empty());
  EXPECT_EQ(celda(2, 2), "0.050");
  EXPECT_EQ(v()->Edit1->text(), "0.050");

  // Selecting row 1 disables "Subir", the last layer "Bajar"; the entry row both.
  fila(1);
  EXPECT_FALSE(v()->btnSubir->isEnabled());
  EXPECT_TRUE(v()->btnBajar->isEnabled());
  EXPECT_EQ(v()->Edit1->text(), "0.240");
  fila(2);
  EXPECT_TRUE(v()->btnSubir->isEnabled());
  EXPECT_FALSE(v()->btnBajar->isEnabled());
  // Clicked, the empty entry row keeps the material chosen, with its own thickness, ready
  // to add.
  QCoreApplication::processEvents();
  {
    QTableWidget* g = v()->SG_Camaras;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(3, 1)).center());
    ASSERT_EQ(g->currentRow(), 3);
  }
  EXPECT_FALSE(v()->btnSubir->isEnabled());
  EXPECT_FALSE(v()->btnBajar->isEnabled());
  EXPECT_EQ(v()->losMateriales->currentText(), "Hormigon armado");
  EXPECT_GT(v()->losMateriales->count(), 0);
  EXPECT_FALSE(v()->Edit1->text().isEmpty());
  QCoreApplication::processEvents();
  QTest::mouseClick(v()->btnNuevoMaterial, Qt::LeftButton);
  EXPECT_EQ(v()->SG_Camaras->rowCount(), 5);
  EXPECT_EQ(celda(3, 1), "Hormigon armado");

  selecciona("Doble");
  const auto capas = [&] {
    QStringList l;
    for (int f = 1; f < v()->SG_Camaras->rowCount() - 1; ++f) l << celda(f, 1) + " " + celda(f, 2);
    return l;
  };
  const QStringList antes = capas();
  // "Subir" on row 1 and "Bajar" on the last layer change nothing.
  fila(1);
  vista()->SubeCapa(12);
  EXPECT_EQ(capas(), antes);
  fila(3);
  vista()->BajaCapa(12);
  EXPECT_EQ(capas(), antes);
  fila(3);
  v()->btnSubir->click();
  EXPECT_EQ(capas(), QStringList({"EPS 0.040", "Camara de aire ", "EPS 0.060"}));
  EXPECT_EQ(v()->SG_Camaras->currentRow(), 2);
  v()->btnBajar->click();
  EXPECT_EQ(capas(), antes);
  // "Eliminar" on the second of two layers of the same material removes that one; the
  // inputs then show the layer that took its row, not the one removed.
  fila(2);
  ASSERT_EQ(v()->Edit1->text(), "0.060");
  v()->btnEliminarCer->click();
  EXPECT_EQ(capas(), QStringList({"EPS 0.040", "Camara de aire "}));
  EXPECT_EQ(v()->losMateriales->currentText(), "Camara de aire");
  EXPECT_EQ(v()->Edit1->text(), "");
  v()->btnAceptarCer->click();
  EXPECT_EQ(lista("Doble", "Espesores"), ListaCadenas({"0.040", "0.050"}));
  // The last layer removed: nothing of it stays in the inputs.
  fila(2);
  v()->btnEliminarCer->click();
  EXPECT_EQ(capas(), QStringList({"EPS 0.040"}));
  EXPECT_EQ(v()->losMateriales->currentIndex(), -1);
  EXPECT_EQ(v()->Edit1->text(), "");
}

TEST_F(KalpEditores, LayerPicturesStripFromTheMaterialsFolder) {
  abre();
  fs::create_directories(dir_ + "imagenes/Materiales");
  QPixmap p(8, 8);
  p.fill(Qt::gray);
  p.save(QString::fromStdString(dir_ + "imagenes/Materiales/hormigon.jpg"));
  p.save(QString::fromStdString(dir_ + "imagenes/Materiales/eps.jpg"));
  p.save(QString::fromStdString(dir_ + "imagenes/eps.jpg"));
  selecciona("Muro");
  material("Aislantes", "EPS");
  v()->Edit1->setText("0.1");
  v()->btnNuevoMaterial->click();
  material("Camaras", "Camara de aire");
  v()->btnNuevoMaterial->click();  // no picture: no gap
  material("Aislantes", "EPS");
  v()->Edit1->setText("0.05");
  v()->btnNuevoMaterial->click();
  const QList<QLabel*> dibujos = v()->tsCerramientos->findChildren<QLabel*>();
  std::vector<QRect> rects;
  for (QLabel* l : dibujos)
    if (l->hasScaledContents()) rects.push_back(l->geometry());
  // In the strip below the page's controls: 0.24 m: 71 px from the left 32; 0.1 m: 30 px
  // beside it; then 0.05 m: 15 px.
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].topLeft(), QPoint(32, 0));
  EXPECT_EQ(rects[0].width(), 71);
  EXPECT_EQ(rects[1].topLeft(), QPoint(32 + 71, 0));
  EXPECT_EQ(rects[1].width(), 30);
  EXPECT_EQ(rects[2].topLeft(), QPoint(32 + 71 + 30, 0));
  EXPECT_EQ(rects[2].width(), 15);
  for (QLabel* l : dibujos)
    if (l->hasScaledContents()) EXPECT_EQ(l->parentWidget(), v()->pnCapas);
  // Showing another closure removes them.
  selecciona("SoloAire");
  int quedan = 0;
  for (QLabel* l : v()->tsCerramientos->findChildren<QLabel*>())
    if (l->hasScaledContents()) ++quedan;
  EXPECT_EQ(quedan, 0);
  principal->resize(1100, 760);
  selecciona("Muro");
  QCoreApplication::processEvents();
  v()->grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/Kalp-cerramiento.png"));
}

// The layer grid takes the page's spare height and shows whole names; beside U, the
// total resistance and the surface resistances it includes.
TEST_F(KalpEditores, LayerGridTakesTheFreeHeightAndUStatesItsSurfaceResistances) {
  abre();
  principal->resize(1100, 760);
  selecciona("Doble");
  // A long name, as a consultant's insulation has.
  material("Aislantes", "EPS");
  v()->Edit1->setText("0.1");
  v()->btnNuevoMaterial->click();
  QCoreApplication::processEvents();
  QTableWidget* g = v()->SG_Camaras;
  const QWidget* pagina = v()->tsCerramientos;
  int alto = 0;
  for (int f = 0; f < g->rowCount(); ++f) alto += g->rowHeight(f);
  // Every row in sight, and more than half the page's height given to the grid.
  EXPECT_GE(g->viewport()->height(), alto);
  // No spare height left below the page's last control: the grid took it.
  EXPECT_LT(pagina->height() - v()->btnAceptarCer->geometry().bottom(), 30) << g->height() << " of " << pagina->height();
  EXPECT_GT(g->height(), 7 * g->rowHeight(1));
  EXPECT_GE(v()->pnCapas->geometry().top(), g->geometry().bottom());
  for (int f = 0; f < g->rowCount(); ++f)
    if (QTableWidgetItem* c = g->item(f, 1))
      EXPECT_GE(g->columnWidth(1), g->fontMetrics().horizontalAdvance(c->text())) << c->text().toStdString();
  // 1 / (0.04/0.04 + 0.06/0.04 + 0.18 + 0.1/0.04 + 0.17): R = 5.350 and U 0.19.
  EXPECT_EQ(v()->edU->text(), "0.19");
  EXPECT_EQ(v()->lbResistenciasU->text(),
            QString::fromUtf8("U = 1 / R, R = 5.350 m²K/W, con Rsi + Rse = 0.17 m²K/W, iguales para todo "
                              "cerramiento, vertical u horizontal"));
  selecciona("Perdido");  // no U: the surfaces are still stated
  EXPECT_EQ(v()->lbResistenciasU->text().left(19), QString::fromUtf8("Rsi + Rse = 0.17 m²"));
}

// A renamed material takes the closures that name it along; a renamed closure is saved
// under its new name in its block and its NAME, and both read back whole.
TEST_F(KalpEditores, RenamedMaterialAndClosureAreSavedAndReadBackWhole) {
  abre();
  selecciona("EPS");
  v()->edNombre[0]->setText("EPS grafito");
  v()->btnAceptarMat->click();
  EXPECT_EQ(tree()->currentItem()->text(0), "EPS grafito");
  EXPECT_EQ(lista("Doble", "Materiales"), ListaCadenas({"EPS grafito", "EPS grafito", "Camara de aire"}));
  selecciona("Doble");
  EXPECT_EQ(celda(1, 1), "EPS grafito");
  EXPECT_EQ(celda(1, 3), "0.040");  // the layer still finds its material
  // A layer added by keys and clicks, then a name longer than the library takes: refused
  // with a word, never cut to fit: the name field goes back to the stored name, and the
  // form keeps every layer typed.
  material("Hormigones", "Hormigon armado");
  v()->Edit1->setFocus();
  QTest::keyClick(v()->Edit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(v()->Edit1, "0.1");
  QCoreApplication::processEvents();
  QTest::mouseClick(v()->btnNuevoMaterial, Qt::LeftButton);
  ASSERT_EQ(celda(4, 1), "Hormigon armado");
  const std::string largo = "Doble hoja de fabrica con aislante";  // 34 characters
  v()->edNombre[1]->setFocus();
  QTest::keyClick(v()->edNombre[1], Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(v()->edNombre[1], QString::fromStdString(largo));
  EXPECT_EQ(v()->edNombre[1]->text().toStdString(), largo);
  v()->btnAceptarCer->click();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto,
            "El nombre del cerramiento es incorrecto. \"" + largo +
                "\" tiene 34 caracteres y la librería admite 32 como máximo; el nombre no cambia. "
                "Escriba uno más corto.");
  EXPECT_EQ(tree()->currentItem()->text(0), "Doble");
  EXPECT_EQ(v()->edNombre[1]->text(), "Doble");
  EXPECT_EQ(celda(4, 1), "Hormigon armado");
  EXPECT_EQ(celda(4, 2), "0.100");
  EXPECT_EQ(lista("Doble", "Materiales").size(), 3u);
  cajas.limpia();
  QTest::keyClick(v()->edNombre[1], Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(v()->edNombre[1], "Doble norte");
  QTest::mouseClick(v()->btnAceptarCer, Qt::LeftButton);
  EXPECT_EQ(tree()->currentItem()->text(0), "Doble norte");
  EXPECT_TRUE(cajas.mensajes.empty());
  principal->mnuGuardarClick();
  const std::string guardado = lee(ruta);
  const size_t bloque = guardado.find("\"Doble norte\" = LAYERS");
  ASSERT_NE(bloque, std::string::npos);
  EXPECT_NE(guardado.find("NAME         = \"Doble norte\"", bloque), std::string::npos);
  EXPECT_EQ(guardado.find("\"Doble\" = LAYERS"), std::string::npos);
  EntornoLibreria::liberaCatalogos();
  principal.reset();
  kalp::GestorBD otra("otra", 3);
  otra.CargaFichero(ruta);
  ObjetoBase* doble = otra.BuscaElemento(12, "Doble norte");
  ASSERT_NE(doble, nullptr);
  ListaCadenas capas;
  doble->DameLista("Materiales", capas);
  EXPECT_EQ(capas, ListaCadenas({"EPS grafito", "EPS grafito", "Camara de aire", "Hormigon armado"}));
  EXPECT_NE(otra.BuscaElemento(13, "EPS grafito"), nullptr);
  EXPECT_EQ(otra.BuscaElemento(13, "EPS"), nullptr);
}

TEST_F(KalpEditores, AcceptNeverLosesLayers) {
  abre();
  // A layer whose material is in no catalogue (the loader makes none up) keeps its name
  // and thickness; its conductivity is unknown, so no U is shown.
  ::Contenedor* materiales = principal->DameBaseDatos()->DameMateriales();
  ASSERT_EQ(materiales->BuscaPorNombre("NOEXISTE"), nullptr);
  selecciona("Perdido");
  EXPECT_EQ(v()->edU->text(), "");
  EXPECT_EQ(celda(2, 1), "NOEXISTE");
  EXPECT_EQ(celda(2, 2), "0.100");
  // Its row, clicked, can still be moved or replaced: the material list stays.
  fila(1);
  fila(2);
  EXPECT_TRUE(v()->btnSubir->isEnabled());
  EXPECT_FALSE(v()->btnBajar->isEnabled());
  EXPECT_GT(v()->losMateriales->count(), 0);
  EXPECT_EQ(v()->Edit1->text(), "0.100");
  v()->btnAceptarCer->click();
  EXPECT_EQ(lista("Perdido", "Materiales"), ListaCadenas({"Hormigon armado", "NOEXISTE"}));
  EXPECT_EQ(lista("Perdido", "Espesores"), ListaCadenas({"0.240", "0.100"}));

  // Only resistance layers: the message, and nothing stored (not even the name).
  selecciona("SoloAire");
  cajas.limpia();
  v()->edNombre[1]->setText("Aire");
  v()->btnAceptarCer->click();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "Al menos una capa no debe ser definida por su resistencia térmica");
  EXPECT_NE(cerramiento("SoloAire"), nullptr);
  EXPECT_EQ(lista("SoloAire", "Espesores"), ListaCadenas({"0.050"}));

  // A 17th layer is refused; the 16 accepted are stored.
  selecciona("Muro");
  material("Hormigones", "Hormigon armado");
  for (int i = 0; i < 15; ++i) {
    v()->Edit1->setText("0.1");
    v()->btnNuevoMaterial->click();
  }
  cajas.limpia();
  v()->Edit1->setText("0.1");
  v()->btnNuevoMaterial->click();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(v()->SG_Camaras->rowCount(), 18);
  v()->btnAceptarCer->click();
  EXPECT_EQ(lista("Muro", "Materiales").size(), 16u);

  // The saved file names each layer's material by its object name and reads back whole.
  principal->mnuGuardarClick();
  const std::string guardado = lee(ruta);
  EXPECT_NE(guardado.find("MATERIAL     = (\"H\",\"H\""), std::string::npos);
  EntornoLibreria::liberaCatalogos();
  principal.reset();
  principal = std::make_unique<kalp::TforPrincipal>();
  principal->show();
  principal->AbreFicheroInicial(ruta);
  EXPECT_EQ(lista("Muro", "Materiales").size(), 16u);
  EXPECT_EQ(lista("Perdido", "Materiales")[0], "Hormigon armado");
}

}  // namespace
