// The database window's group commands driven from its popup menu: a new group node, and
// a group's new name carried by all its elements.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <memory>

#include "EntornoLibreria.h"
#include "core/Cambios.h"
#include "libmanager/GestorBD.h"
#include "libmanager/ui/DialogoModal.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/TforNombreGrupo.h"
#include "libmanager/ui/TforPrincipal.h"
#include "libmanager/ui/VistaGestorBD.h"
#include "platform/Mensajes.h"

namespace {

std::string lee(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

QTreeWidgetItem* nodo(QTreeWidget* t, const QString& texto) {
  const auto hallados = t->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
  return hallados.isEmpty() ? nullptr : hallados.first();
}

class KalpGrupos : public EntornoLibreria {
 protected:
  void SetUp() override {
    EntornoLibreria::SetUp();
    // The manager opens a library only with its catalogue beside it.
    std::ofstream(dir_ + "librerias/BDCatalogo.bdc", std::ios::binary) << "$ catalogo\n";
    Cambios::DameInstancia()->Inicializa();
    ruta = dir_ + "proj.bdc";
    std::ofstream(ruta, std::ios::binary) << lee(std::string(KALP_FIXTURES) + "/cerramientos.bdc");
    principal = std::make_unique<kalp::TforPrincipal>();
    principal->show();
  }
  void TearDown() override {
    kalp::InstalaRespuestaDialogo({});
    kalp::InstalaRespuestaFichero({});
    principal.reset();
    Cambios::DameInstancia()->Inicializa();
    EntornoLibreria::TearDown();
  }
  void abre() {
    kalp::InstalaRespuestaFichero([this](const kalp::PeticionFichero&) { return QString::fromStdString(ruta); });
    principal->mnuAbrirClick();
    kalp::InstalaRespuestaFichero({});
    cajas.limpia();
  }
  kalp::TforGestorBD* v() { return principal->DameVista()->DameVentana(); }
  void selecciona(const QString& texto) {
    QTreeWidgetItem* n = nodo(v()->tvBaseDatos, texto);
    ASSERT_NE(n, nullptr) << texto.toStdString();
    v()->tvBaseDatos->setCurrentItem(n);
  }
  // Clears the name field and types the name by keys.
  static void escribe(kalp::TforNombreGrupo& g, const QString& nombre) {
    g.edGrupo->setFocus();
    QTest::keyClick(g.edGrupo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(g.edGrupo, Qt::Key_Delete);
    for (const QChar c : nombre)
      QTest::sendKeyEvent(QTest::Click, g.edGrupo, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                          Qt::NoModifier);
  }
  // Types each name in turn and clicks Aceptar; records whether the dialog stayed open
  // and what its field held then.
  void responde(std::vector<QString> nombres) {
    abiertos.clear();
    campos.clear();
    kalp::InstalaRespuestaDialogo([this, nombres](QDialog& d) {
      auto& g = static_cast<kalp::TforNombreGrupo&>(d);
      titulo = g.windowTitle();
      inicial = g.edGrupo->text();
      for (const QString& n : nombres) {
        escribe(g, n);
        QTest::mouseClick(g.btnAceptar, Qt::LeftButton);
        abiertos.push_back(g.isVisible());
        campos.push_back(g.edGrupo->text());
      }
    });
  }
  std::string grupoDe(int tipo, const std::string& n) {
    return principal->DameBaseDatos()->BuscaElemento(tipo, n)->grupo;
  }

  mensajes::SumideroGrabador cajas;
  std::string ruta;
  std::unique_ptr<kalp::TforPrincipal> principal;
  QString titulo, inicial;
  std::vector<bool> abiertos;
  std::vector<QString> campos;
};

TEST_F(KalpGrupos, NewGroupNameMustBeFree) {
  abre();
  selecciona("Materiales y productos");
  v()->pmBaseDatosPopup();
  ASSERT_TRUE(v()->pmnuCGMat->isVisible());
  responde({"aislantes", "", "Ladrillos"});
  v()->pmnuCGMat->trigger();
  EXPECT_EQ(titulo, "Nuevo grupo");
  EXPECT_EQ(inicial, "Grupo nuevo");
  // A used name (in any letter case) is refused with the message; an empty one silently.
  EXPECT_EQ(abiertos, std::vector<bool>({true, true, false}));
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "El nombre del grupo ya está siendo utilizado");
  EXPECT_EQ(cajas.mensajes[0].titulo, "Infomación");
  QTreeWidgetItem* nuevo = v()->tvBaseDatos->currentItem();
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->text(0), "Ladrillos");
  EXPECT_EQ(nuevo->parent()->text(0), "Materiales y productos");
  EXPECT_EQ(nuevo->data(0, Qt::UserRole).toInt(), 8);
  // The same empty group again would be a second node of one name.
  cajas.limpia();
  selecciona("Materiales y productos");
  responde({"ladrillos"});
  v()->pmnuCGMat->trigger();
  EXPECT_EQ(abiertos, std::vector<bool>({true}));
  EXPECT_EQ(cajas.mensajes.size(), 1u);
  // A material made in it and accepted belongs to it.
  selecciona("Ladrillos");
  principal->DameVista()->CreaElemento(13);
  const std::string mat = v()->tvBaseDatos->currentItem()->text(0).toStdString();
  v()->btnAceptarMat->click();
  EXPECT_EQ(grupoDe(13, mat), "Ladrillos");
}

// A group name longer than the library takes is said, never cut: typed by keys, the
// field holds it whole and the dialog stays open; one of 32 characters, accents and all,
// is taken.
TEST_F(KalpGrupos, AGroupNameTooLongIsRefusedWithAWordNotCut) {
  abre();
  selecciona("Materiales y productos");
  v()->pmBaseDatosPopup();
  const QString largo = QString::fromUtf8("Cámaras de aire ligeramente ventiladas");  // 38
  const QString justo = QString::fromUtf8("Cámaras de aire poco ventiladas.");        // 32
  QString visto;
  kalp::InstalaRespuestaDialogo([&](QDialog& d) {
    auto& g = static_cast<kalp::TforNombreGrupo&>(d);
    for (const QString& n : {largo, justo}) {
      escribe(g, n);
      if (n == largo) visto = g.edGrupo->text();
      QTest::mouseClick(g.btnAceptar, Qt::LeftButton);
      abiertos.push_back(g.isVisible());
    }
  });
  v()->pmnuCGMat->trigger();
  EXPECT_EQ(visto, largo);
  EXPECT_EQ(abiertos, std::vector<bool>({true, false}));
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto,
            "El nombre del grupo es incorrecto. \"Cámaras de aire ligeramente ventiladas\" tiene 38 caracteres y "
            "la librería admite 32 como máximo; el nombre no cambia. Escriba uno más corto.");
  EXPECT_EQ(v()->tvBaseDatos->currentItem()->text(0), justo);
}

TEST_F(KalpGrupos, RenamingAGroupMovesEveryElementAndMarksTheChange) {
  abre();
  selecciona("Fachadas");
  v()->pmBaseDatosPopup();
  ASSERT_TRUE(v()->pmnuCambiarGCerramiento->isVisible());
  responde({"Fachadas", "FACHADAS", "cubiertas", "Muros exteriores"});
  v()->pmnuCambiarGCerramiento->trigger();
  EXPECT_EQ(titulo, "Cambiar grupo ");
  EXPECT_EQ(inicial, "Fachadas");
  // Its own name unchanged is nothing to do; its own in other letters, or another
  // group's, is said naming that group. Each leaves the dialog open with what was typed.
  EXPECT_EQ(abiertos, std::vector<bool>({true, true, true, false}));
  EXPECT_EQ(campos[1], "FACHADAS");
  EXPECT_EQ(campos[2], "cubiertas");
  const char* const resto = "\" (sin distinguir mayúsculas de minúsculas); el nombre no cambia. Escriba otro.";
  ASSERT_EQ(cajas.mensajes.size(), 2u);
  EXPECT_EQ(cajas.mensajes[0].texto,
            std::string("El nombre del grupo es incorrecto. \"FACHADAS\" ya lo lleva el grupo \"Fachadas") + resto);
  EXPECT_EQ(cajas.mensajes[1].texto,
            std::string("El nombre del grupo es incorrecto. \"cubiertas\" ya lo lleva el grupo \"Cubiertas") + resto);
  EXPECT_EQ(cajas.mensajes[1].titulo, "Información");
  for (const char* n : {"Muro", "Doble", "Perdido"}) EXPECT_EQ(grupoDe(12, n), "Muros exteriores") << n;
  EXPECT_EQ(grupoDe(12, "Usado"), "Cubiertas");
  EXPECT_EQ(v()->tvBaseDatos->currentItem()->text(0), "Muros exteriores");
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // Saved, the file holds the new group and no longer the old one.
  principal->mnuGuardarClick();
  const std::string guardado = lee(ruta);
  EXPECT_NE(guardado.find("\"Muros exteriores\""), std::string::npos);
  EXPECT_EQ(guardado.find("\"Fachadas\""), std::string::npos);
}

}  // namespace

namespace {

// The proposed name comes selected: a name typed straight away replaces it, in "Nuevo
// grupo" and in "Cambiar grupo", for materials and closures alike; a group just made, with
// nothing in it yet, takes a new name too.
TEST_F(KalpGrupos, ATypedNameReplacesTheProposedOne) {
  abre();
  QString visto;
  const auto teclea = [&](const QString& nombre) {
    kalp::InstalaRespuestaDialogo([&, nombre](QDialog& d) {
      auto& g = static_cast<kalp::TforNombreGrupo&>(d);
      for (const QChar c : nombre)
        QTest::sendKeyEvent(QTest::Click, g.edGrupo, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
      visto = g.edGrupo->text();
      QTest::mouseClick(g.btnAceptar, Qt::LeftButton);
      abiertos = {g.isVisible()};
    });
  };
  selecciona("Materiales y productos");
  v()->pmBaseDatosPopup();
  teclea("Ligeros");
  v()->pmnuCGMat->trigger();
  EXPECT_EQ(visto, "Ligeros");
  ASSERT_NE(v()->tvBaseDatos->currentItem(), nullptr);
  EXPECT_EQ(v()->tvBaseDatos->currentItem()->text(0), "Ligeros");

  struct Caso {
    const char* grupo;
    QAction* (*accion)(kalp::TforGestorBD&);
    int tipo;
    const char* elemento;
  };
  const Caso casos[] = {
      {"Hormigones", [](kalp::TforGestorBD& g) { return g.pmnuCambiarGMaterial; }, 13, "Hormigon armado"},
      {"Fachadas", [](kalp::TforGestorBD& g) { return g.pmnuCambiarGCerramiento; }, 12, "Muro"},
      {"Ligeros", [](kalp::TforGestorBD& g) { return g.pmnuCambiarGMaterial; }, 0, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupo);
    selecciona(QString::fromUtf8(c.grupo));
    v()->pmBaseDatosPopup();
    ASSERT_TRUE(c.accion(*v())->isVisible());
    teclea("Nuevo nombre");
    c.accion(*v())->trigger();
    EXPECT_EQ(visto, "Nuevo nombre");
    EXPECT_EQ(abiertos, std::vector<bool>({false}));
    ASSERT_NE(v()->tvBaseDatos->currentItem(), nullptr);
    EXPECT_EQ(v()->tvBaseDatos->currentItem()->text(0), "Nuevo nombre");
    if (c.elemento) {
      ObjetoBase* e = principal->DameBaseDatos()->BuscaElemento(c.tipo, c.elemento);
      ASSERT_NE(e, nullptr) << c.elemento;
      EXPECT_EQ(e->grupo, "Nuevo nombre");
    }
    // Back to its name, for the next case.
    teclea(QString::fromUtf8(c.grupo));
    v()->pmBaseDatosPopup();
    c.accion(*v())->trigger();
  }
}

}  // namespace
