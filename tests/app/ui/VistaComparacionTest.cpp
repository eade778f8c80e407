// The preprocessor edition's comparison window over a small capacities database, the
// table comparison's difference list, and the minimum-requirements window.
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ListasDiferenciasBD.h"
#include "app/VistaRequerimientos.h"
#include "app/ui/TforRequerimientos.h"
#include "app/ui/TfrmVentanaComparar.h"
#include "app/ui/VistaComparacion.h"
#include "core/BaseDatosSQLite.h"

namespace {

void captura(QWidget* w, const std::string& nombre) {
  QDir().mkpath(APP_UI_CAPTURAS);
  w->grab().save(QString(APP_UI_CAPTURAS) + "/" + QString::fromStdString(nombre) + ".png");
}

// The tables the tree reads, as the model writes its rows (every value as text).
void esquema(BaseDatosSQLite& bd) {
  bd.ejecuta(
      "CREATE TABLE Planta (id INTEGER PRIMARY KEY, z, nombre);"
      "CREATE TABLE Espacio (id INTEGER PRIMARY KEY, altura, idPadre, nombre);"
      "CREATE TABLE ParedExterior (id INTEGER PRIMARY KEY, construccion, absorto, nombre, tipoElementoCA, idPadre);"
      "CREATE TABLE ParedExteriorCapacidadAdicional (id INTEGER PRIMARY KEY, idPadre, lCapacidades);"
      "CREATE TABLE ParedInterior (id INTEGER PRIMARY KEY, idPadre, nombre);"
      "CREATE TABLE ParedContactoTerreno (id INTEGER PRIMARY KEY, idPadre, nombre);"
      "CREATE TABLE MuroCubierta (id INTEGER PRIMARY KEY, idPadre, nombre);"
      "CREATE TABLE Ventana (id INTEGER PRIMARY KEY, altura, idPadre, tipoPadre, nombre);"
      "CREATE TABLE MuroEspecial (id INTEGER PRIMARY KEY, nombre, INFOESTANDAR);");
  for (const char* t : {"Edificio", "ParedTrombe", "PuenteTermico", "Layers", "Hueco", "Marco", "Acristalamiento",
                        "Material"})
    bd.ejecuta(std::string("CREATE TABLE ") + t + " (id INTEGER PRIMARY KEY, nombre)");
}

// One floor, one space; the exterior wall "M1" with two windows, a second exterior wall
// whose name holds ' and _, an interior wall, a ground wall and a roof with one window.
void proyecto(const std::string& ruta, const std::string& alturaEspacio) {
  std::filesystem::remove(ruta);
  BaseDatosSQLite bd(ruta);
  esquema(bd);
  const auto planta = std::to_string(bd.inserta("Planta", {"z", "nombre"}, {"0", "P01"}));
  const auto espacio = std::to_string(bd.inserta("Espacio", {"altura", "idPadre", "nombre"}, {alturaEspacio, planta, "P01_E01"}));
  const auto m1 = std::to_string(bd.inserta("ParedExterior", {"construccion", "absorto", "nombre", "tipoElementoCA", "idPadre"},
                                            {"Fachada", "0.6", "M1", "Muro solar", espacio}));
  bd.inserta("ParedExterior", {"construccion", "absorto", "nombre", "tipoElementoCA", "idPadre"},
             {"Fachada", "0.6", "O'Neil_2", "Ninguno", espacio});
  bd.inserta("ParedExteriorCapacidadAdicional", {"idPadre", "lCapacidades"}, {m1, "Muro solar"});
  for (const char* v : {"V1", "V2"})
    bd.inserta("Ventana", {"altura", "idPadre", "tipoPadre", "nombre"}, {"1.2", m1, "MUROEXTERIOR", v});
  bd.inserta("ParedInterior", {"idPadre", "nombre"}, {espacio, "MI1"});
  bd.inserta("ParedContactoTerreno", {"idPadre", "nombre"}, {espacio, "S1"});
  const auto cubierta = std::to_string(bd.inserta("MuroCubierta", {"idPadre", "nombre"}, {espacio, "C1"}));
  bd.inserta("Ventana", {"altura", "idPadre", "tipoPadre", "nombre"}, {"0.8", cubierta, "MUROCUBIERTA", "L1"});
  bd.inserta("MuroEspecial", {"nombre", "INFOESTANDAR"}, {"M1111", "<p>Muro <b>solar</b> de M1</p>"});
  // Names that would match through a wildcard or break a quoted literal.
  bd.inserta("MuroEspecial", {"nombre", "INFOESTANDAR"}, {"O'NeilX2111", "<p>otro</p>"});
}

class VistaComparacionTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(9, 0);
  }
  void TearDown() override {
    InspectorBD::Libera();
    EntornoPrograma::TearDown();
  }
  VentanaDoble v;
};

QTreeWidgetItem* hijo(QTreeWidgetItem* n, int i) { return n ? n->child(i) : nullptr; }
int imagen(QTreeWidgetItem* n) { return n->data(0, TfrmVentanaComparar::kRolImagen).toInt(); }

TEST_F(VistaComparacionTest, ArbolDelProyectoConCapacidadesYTextoDelMuroEspecial) {
  proyecto(dir_ + "temporal/CAPA.sdb", "3");
  QMdiArea mdi;
  mdi.resize(1000, 600);
  mdi.show();
  VistaComparacion vista(v, &mdi);
  vista.Mostrar();
  TfrmVentanaComparar* f = vista.DameVentana();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(mdi.subWindowList().size(), 1);
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Ventana Comparación"));

  QTreeWidgetItem* raiz = f->tvArbol->topLevelItem(0);
  ASSERT_NE(raiz, nullptr);
  EXPECT_EQ(raiz->text(0), "Proyecto");
  QTreeWidgetItem* edificio = hijo(raiz, 0);
  ASSERT_NE(edificio, nullptr);
  EXPECT_EQ(edificio->text(0), "Edificio");
  EXPECT_EQ(imagen(edificio), 6);
  QTreeWidgetItem* espacio = hijo(hijo(edificio, 0), 0);
  ASSERT_NE(espacio, nullptr);
  EXPECT_EQ(espacio->text(0), "P01_E01");
  EXPECT_EQ(imagen(espacio), 1);
  // Exterior walls with their windows, then interior, ground and roof with its window.
  ASSERT_EQ(espacio->childCount(), 5);
  struct Esperado { const char* nombre; const char* tipo; int imagen; int ventanas; };
  const Esperado esperados[] = {{"M1", "Muro solar", 3, 2}, {"O'Neil_2", "Ninguno", 3, 0}, {"MI1", "", 4, 0},
                                {"S1", "", 5, 0}, {"C1", "", 18, 1}};
  for (int i = 0; i < 5; ++i) {
    QTreeWidgetItem* m = espacio->child(i);
    EXPECT_EQ(m->text(0).toStdString(), esperados[i].nombre);
    EXPECT_EQ(m->text(1).toStdString(), esperados[i].tipo);
    EXPECT_EQ(imagen(m), esperados[i].imagen) << esperados[i].nombre;
    ASSERT_EQ(m->childCount(), esperados[i].ventanas) << esperados[i].nombre;
    for (int k = 0; k < m->childCount(); ++k) EXPECT_EQ(imagen(m->child(k)), 2);
  }
  EXPECT_EQ(espacio->child(0)->child(1)->text(0), "V2");
  EXPECT_EQ(espacio->child(4)->child(0)->text(0), "L1");
  // Every name can be read in its column, the deepest ones under their indentation too.
  const QFontMetrics medida(f->tvArbol->font());
  for (QTreeWidgetItem* n : {espacio, espacio->child(0), espacio->child(0)->child(1), espacio->child(4)->child(0)}) {
    int nivel = 0;
    for (QTreeWidgetItem* p = n->parent(); p; p = p->parent()) ++nivel;
    EXPECT_GE(f->tvArbol->header()->sectionSize(0),
              (nivel + 1) * f->tvArbol->indentation() + f->tvArbol->iconSize().width() + medida.horizontalAdvance(n->text(0)))
        << n->text(0).toStdString();
  }
  // The wall with capacities is shown in bold.
  EXPECT_TRUE(espacio->child(0)->font(0).bold());
  EXPECT_FALSE(espacio->child(1)->font(0).bold());

  f->tvArbol->setCurrentItem(espacio->child(0));
  EXPECT_TRUE(f->HTMLInforme->toPlainText().contains("Muro solar de M1"));
  captura(mdi.subWindowList().first(), "TfrmVentanaComparar");
  // A window, a space or an interior wall leaves the text as it was.
  for (QTreeWidgetItem* n : {espacio->child(0)->child(0), espacio, espacio->child(2), espacio->child(4)}) {
    f->tvArbol->setCurrentItem(n);
    EXPECT_TRUE(f->HTMLInforme->toPlainText().contains("Muro solar de M1"));
  }
  // The name is a bound value: ' does not break the query and _ matches only itself.
  f->tvArbol->setCurrentItem(espacio->child(1));
  EXPECT_TRUE(f->HTMLInforme->toPlainText().isEmpty());
  EXPECT_TRUE(sumidero_->mensajes.empty());

  // Each show opens a window of its own.
  vista.Mostrar();
  EXPECT_EQ(mdi.subWindowList().size(), 2);
}

TEST_F(VistaComparacionTest, ComparacionDeTablasListaLasDiferencias) {
  proyecto(dir_ + "temporal/BASE.sdb", "3");
  proyecto(dir_ + "temporal/CAPA.sdb", "3");
  {
    BaseDatosSQLite capa(dir_ + "temporal/CAPA.sdb");
    capa.ejecuta("UPDATE Espacio SET altura = '2.7'");
    // What the capacities project adds to its exterior walls is no difference.
    capa.ejecuta("UPDATE ParedExterior SET tipoElementoCA = 'Otro', absorto = '0.9'");
    capa.ejecuta("INSERT INTO Planta (z, nombre) VALUES ('3', 'P02')");
  }
  QMdiArea mdi;
  VistaComparacion vista(v, &mdi);
  vista.Compara(true);
  EXPECT_FALSE(vista.DameIgual());
  EXPECT_TRUE(mdi.subWindowList().isEmpty());
  ASSERT_EQ(v.listas.size(), 1u);
  EXPECT_EQ(v.listas[0].lineas, (std::vector<std::string>{"", "Las Plantas no son iguales numero de campos 1 2",
                                                          "Espacio: P01_E01 altura 3 2.7"}));
  // A second comparison lists only its own differences.
  vista.Compara(true);
  ASSERT_EQ(v.listas.size(), 2u);
  EXPECT_EQ(v.listas[1].lineas, v.listas[0].lineas);

  // The capacities project with fewer rows: the rows both have are compared, nothing more.
  {
    BaseDatosSQLite base(dir_ + "temporal/BASE.sdb");
    base.ejecuta("INSERT INTO Ventana (altura, idPadre, tipoPadre, nombre) VALUES ('1', '1', 'MUROEXTERIOR', 'V9')");
  }
  vista.Compara(true);
  ASSERT_EQ(v.listas.size(), 3u);
  EXPECT_EQ(InspectorBD::DameInstancia()->DameMensajes(),
            (std::vector<std::string>{"Los edificios no tienen el mismo n\xFAmero de ventanas"}));

  // Equal projects show the window.
  proyecto(dir_ + "temporal/CAPA.sdb", "3");
  proyecto(dir_ + "temporal/BASE.sdb", "3");
  vista.Compara(true);
  EXPECT_TRUE(vista.DameIgual());
  EXPECT_EQ(mdi.subWindowList().size(), 1);
  EXPECT_EQ(v.listas.size(), 3u);
}

TEST_F(VistaComparacionTest, BaseSinTablasAvisaYNoMuestraNada) {
  QMdiArea mdi;
  VistaComparacion vista(v, &mdi);
  vista.Mostrar();  // neither file exists: empty databases without the tree's tables
  EXPECT_TRUE(mdi.subWindowList().isEmpty());
  EXPECT_EQ(cuenta("No se pueden leer las bases de datos de los proyectos"), 1);
}

// ---------------------------------------------------------------- minimum requirements

TEST_F(VistaComparacionTest, VentanaDeRequerimientosMinimos) {
  std::ofstream(dir_ + "temporal/casaO.log", std::ios::binary)
      << "M1, \"PERMEABILIDAD\"\r\nM2, \"CONDENSACIONES SUPERFICIALES\"\r\nM3, \"PERMEABILIDAD\"\r\nNO CUMPLE";
  std::ofstream(dir_ + "temporal/bienO.log", std::ios::binary) << "CUMPLE";
  TforRequerimientos::Instala();
  struct Visto { QString titulo, memo; bool visible = true; };
  auto muestra = [&](const std::string& nombre) {
    Visto visto;
    QTimer::singleShot(50, [&] {
      auto* w = dynamic_cast<TforRequerimientos*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      visto = {w->windowTitle(), w->mmCondensaciones->toPlainText(), !w->mmCondensaciones->isHidden()};
      captura(w, "TforRequerimientos_" + nombre);
      w->btnAceptar->click();
    });
    VentanaRequerimientosPrograma().Muestra(nombre);
    return visto;
  };
  const Visto falla = muestra("casaO");
  EXPECT_EQ(falla.titulo, QString::fromUtf8("Requerimientos mínimos"));
  EXPECT_TRUE(falla.visible);
  EXPECT_EQ(falla.memo, "\"PERMEABILIDAD\"\n\nM1\nM3\n\n\"CONDENSACIONES SUPERFICIALES\"\n\nM2\n");
  EXPECT_FALSE(muestra("bienO").visible);
  VistaRequerimientos::PonPresentador(nullptr);
}

}  // namespace
