// The technical-solution import driven from the closures section's popup item: the
// catalogue's solution, its placeholder layer replaced by the chosen insulation, joins the
// open database with the materials it needs.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <functional>
#include <memory>

#include "EntornoLibreria.h"
#include "core/Cambios.h"
#include "libmanager/GestorBD.h"
#include "libmanager/ui/DialogoFichero.h"
#include "libmanager/ui/DialogoModal.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/TforImportarSolucion.h"
#include "libmanager/ui/TforPrincipal.h"
#include "libmanager/ui/VistaGestorBD.h"
#include "platform/Mensajes.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* o) { *o << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

std::string lee(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

QTreeWidgetItem* nodo(QTreeWidget* t, const QString& texto) {
  const auto hallados = t->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
  return hallados.isEmpty() ? nullptr : hallados.first();
}

// A mouse click on a row of the dialog's layer table.
void clicFila(QTableWidget* t, int fila) {
  t->scrollToItem(t->item(fila, 1));
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(fila, 1)).center());
}

QStringList items(QComboBox* c) {
  QStringList r;
  for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
  return r;
}

class KalpSoluciones : public EntornoLibreria {
 protected:
  void SetUp() override {
    EntornoLibreria::SetUp();
    Cambios::DameInstancia()->Inicializa();
    std::ofstream(dir_ + "librerias/BDCatalogo.bdc", std::ios::binary)
        << lee(std::string(KALP_FIXTURES) + "/catalogo_soluciones.bdc");
    const std::string ruta = dir_ + "proj.bdc";
    std::ofstream(ruta, std::ios::binary) << lee(std::string(KALP_FIXTURES) + "/libreria_dos.bdc");
    principal = std::make_unique<kalp::TforPrincipal>();
    principal->show();
    kalp::InstalaRespuestaFichero([ruta](const kalp::PeticionFichero&) { return QString::fromStdString(ruta); });
    principal->mnuAbrirClick();
    kalp::InstalaRespuestaFichero({});
    Cambios::DameInstancia()->Inicializa();
  }
  void TearDown() override {
    kalp::InstalaRespuestaDialogo({});
    principal.reset();
    Cambios::DameInstancia()->Inicializa();
    EntornoLibreria::TearDown();
  }
  kalp::TforGestorBD* v() { return principal->DameVista()->DameVentana(); }
  void selecciona(const QString& texto) {
    QTreeWidgetItem* n = nodo(v()->tvBaseDatos, texto);
    ASSERT_NE(n, nullptr) << texto.toStdString();
    v()->tvBaseDatos->setCurrentItem(n);
  }
  // "Importar" on the closures section, the dialog run by the script.
  void importa(std::function<void(kalp::TforImportarSolucion&)> guion) {
    kalp::InstalaRespuestaDialogo(
        [guion](QDialog& d) { guion(static_cast<kalp::TforImportarSolucion&>(d)); });
    selecciona("Cerramientos y particiones interiores");
    v()->pmBaseDatosPopup();
    ASSERT_TRUE(v()->pmnuImportar->isVisible());
    v()->pmnuImportar->trigger();
  }
  static std::function<void(kalp::TforImportarSolucion&)> con(const QString& solucion, const QString& aislante,
                                                             const QString& espesor) {
    return [=](kalp::TforImportarSolucion& d) {
      d.cbSolucion->setCurrentIndex(d.cbSolucion->findText(solucion));
      d.cbSolucion->activated(d.cbSolucion->currentIndex());
      d.cbMateriales->setCurrentIndex(d.cbMateriales->findText(aislante));
      d.edEspesor->setText(espesor);
      d.btnAceptar->click();
    };
  }
  ListaCadenas lista(const std::string& cerramiento, const char* clave) {
    ListaCadenas l;
    if (ObjetoBase* c = principal->DameBaseDatos()->BuscaElemento(12, cerramiento)) c->DameLista(clave, l);
    return l;
  }
  int materiales() { return principal->DameBaseDatos()->DameMateriales()->NumeroHijos(); }

  mensajes::SumideroGrabador cajas;
  std::unique_ptr<kalp::TforPrincipal> principal;
};

TEST_F(KalpSoluciones, TheDialogShowsTheSolutionAndCouplesThicknessAndResistance) {
  importa([](kalp::TforImportarSolucion& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Importar solución técnica"));
    EXPECT_EQ(items(d.cbGrupo), QStringList({"Fachadas de fabrica", "Tabiques"}));
    EXPECT_EQ(items(d.cbSolucion), QStringList({"S1", "S2", "S3"}));
    EXPECT_EQ(d.SG_Camaras->rowCount(), 5);
    EXPECT_EQ(d.SG_Camaras->item(2, 1)->text(), QString::fromUtf8("Aquí va el aislante"));
    // The material column shows each layer's name whole (and its hint holds it).
    for (int r = 1; r < d.SG_Camaras->rowCount(); ++r) {
      const QTableWidgetItem* m = d.SG_Camaras->item(r, 1);
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->toolTip(), m->text());
      EXPECT_GE(d.SG_Camaras->columnWidth(1), d.SG_Camaras->fontMetrics().horizontalAdvance(m->text()) + 6)
          << m->text().toStdString();
    }
    EXPECT_EQ(d.SG_Camaras->currentRow(), 2);
    // Each layer's resistance, e / lambda: 0.115 / 0.567 for the brick.
    EXPECT_EQ(d.SG_Camaras->item(1, 6)->text(), "0.203");
    // "AT" and obsolete insulation are not offered.
    EXPECT_EQ(items(d.cbMateriales), QStringList({"Lana de roca", "Poliestireno expandido", "XPS placa"}));
    EXPECT_EQ(d.edEspesor->text(), "0.020");
    EXPECT_EQ(d.edResistencia->text(), "0.135");
    // lambda 0.04: the other field follows the text once it is typed.
    d.edEspesor->clear();
    QTest::keyClicks(d.edEspesor, "0.1");
    EXPECT_EQ(d.edResistencia->text(), "2.500");
    d.edResistencia->clear();
    QTest::keyClicks(d.edResistencia, "1");
    EXPECT_EQ(d.edEspesor->text(), "0.040");
    // A click on the titles keeps the layer chosen; a click on a layer chooses it.
    clicFila(d.SG_Camaras, 0);
    EXPECT_EQ(d.SG_Camaras->currentRow(), 2);
    clicFila(d.SG_Camaras, 3);
    EXPECT_EQ(d.SG_Camaras->currentRow(), 3);
    // Another group's solutions.
    d.cbGrupo->setCurrentIndex(1);
    d.cbGrupo->activated(1);
    EXPECT_EQ(items(d.cbSolucion), QStringList({"T1"}));
    EXPECT_EQ(d.SG_Camaras->rowCount(), 5);
    d.btnCancelar->click();
  });
  EXPECT_EQ(principal->DameBaseDatos()->BuscaElemento(12, "T1"), nullptr);
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
}

TEST_F(KalpSoluciones, ImportingPutsTheInsulationInThePlaceholder) {
  struct Caso {
    const char* aislante;
    const char* espesor;
  };
  bool primero = true;
  for (const Caso& c : {Caso{"Lana de roca", "0.060"}, Caso{"XPS placa", "0.05"}}) {
    SCOPED_TRACE(c.aislante);
    if (!primero) {  // a fresh window on the same files
      TearDown();
      SetUp();
    }
    primero = false;
    const int antes = materiales();
    importa(con("S1", c.aislante, "0.06"));
    EXPECT_EQ(lista("S1", "Materiales"), ListaCadenas({"Ladrillo perforado", c.aislante, "Enlucido de yeso"}));
    EXPECT_EQ(lista("S1", "Espesores"), ListaCadenas({"0.115", c.espesor, "0.015"}));
    // "Ladrillo perforado" was there already (as "B"); the insulation and the plaster come.
    EXPECT_EQ(materiales(), antes + 2);
    float lambda = 0;
    principal->DameBaseDatos()->BuscaElemento(13, "Ladrillo perforado")->DamePropiedad("Conductividad", lambda);
    EXPECT_FLOAT_EQ(lambda, 0.567f);
    for (const auto& [hijo, grupo] : {std::pair<QString, QString>{"S1", "Fachadas de fabrica"},
                                      {c.aislante, "Aislantes"},
                                      {"Enlucido de yeso", "Enlucidos"}}) {
      QTreeWidgetItem* n = nodo(v()->tvBaseDatos, hijo);
      ASSERT_NE(n, nullptr) << hijo.toStdString();
      EXPECT_EQ(n->parent()->text(0), grupo);
    }
    EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  }
}

// The insulation and thickness typed into the dialog, "Aceptar" clicked: a name the
// database has already keeps its closure, the new layers come in under a free name and
// the user is told; the very same layers add nothing, saying so.
TEST_F(KalpSoluciones, AnImportOverATakenNameComesInUnderAFreeNameWithItsThickness) {
  const auto tecleado = [](const QString& aislante, const char* espesor) {
    return [=](kalp::TforImportarSolucion& d) {
      d.cbSolucion->setCurrentIndex(d.cbSolucion->findText("S1"));
      d.cbSolucion->activated(d.cbSolucion->currentIndex());
      d.cbMateriales->setCurrentIndex(d.cbMateriales->findText(aislante));
      d.cbMateriales->activated(d.cbMateriales->currentIndex());
      d.edEspesor->selectAll();
      QTest::keyClicks(d.edEspesor, espesor);
      QTest::mouseClick(d.btnAceptar, Qt::LeftButton);
    };
  };
  importa(tecleado("Lana de roca", "0.06"));
  // U of the imported closure, by hand: 1 / (0.115/0.567 + 0.06/0.04 + 0.015/0.57 + 0.17).
  selecciona("S1");
  EXPECT_EQ(v()->edU->text().toStdString(),
            ConfiguracionRegional::RealATextoFijo(1.0 / (0.115 / 0.567 + 0.06 / 0.04 + 0.015 / 0.57 + 0.17), 2));
  EXPECT_TRUE(cajas.mensajes.empty());
  const int antes = materiales();
  const int cerramientos = principal->DameBaseDatos()->DameCerramientos()->NumeroHijos();

  // Thicker: 0.16 m of the same wool.
  importa(tecleado("Lana de roca", "0.16"));
  EXPECT_EQ(lista("S1", "Espesores"), ListaCadenas({"0.115", "0.060", "0.015"}));
  EXPECT_EQ(lista("S1 (2)", "Materiales"), ListaCadenas({"Ladrillo perforado", "Lana de roca", "Enlucido de yeso"}));
  EXPECT_EQ(lista("S1 (2)", "Espesores"), ListaCadenas({"0.115", "0.160", "0.015"}));
  EXPECT_EQ(principal->DameBaseDatos()->DameCerramientos()->NumeroHijos(), cerramientos + 1);
  EXPECT_EQ(materiales(), antes);
  ASSERT_NE(nodo(v()->tvBaseDatos, "S1 (2)"), nullptr);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("\"S1\" con otras capas"), std::string::npos) << cajas.mensajes[0].texto;
  EXPECT_NE(cajas.mensajes[0].texto.find("Lana de roca de 0.160 m, es el cerramiento \"S1 (2)\""), std::string::npos)
      << cajas.mensajes[0].texto;
  // 1 / (0.115/0.567 + 0.16/0.04 + 0.015/0.57 + 0.17).
  selecciona("S1 (2)");
  EXPECT_EQ(v()->edU->text().toStdString(),
            ConfiguracionRegional::RealATextoFijo(1.0 / (0.115 / 0.567 + 0.16 / 0.04 + 0.015 / 0.57 + 0.17), 2));

  // Either of the two again: nothing new, and the one that has those layers is named.
  for (const auto& [espesor, nombre] : {std::pair{"0.160", "S1 (2)"}, std::pair{"0.06", "S1"}}) {
    cajas.limpia();
    importa(tecleado("Lana de roca", espesor));
    EXPECT_EQ(principal->DameBaseDatos()->DameCerramientos()->NumeroHijos(), cerramientos + 1);
    ASSERT_EQ(cajas.mensajes.size(), 1u);
    EXPECT_NE(cajas.mensajes[0].texto.find("\"" + std::string(nombre) + "\" con estas mismas capas: no se añade nada"),
              std::string::npos)
        << cajas.mensajes[0].texto;
  }
}

// A catalogue solution with an insulation of its own: that layer is offered, accepted as
// it stands the solution is the catalogue's, and the insulation and thickness typed take
// its place; a solution without insulation takes it on the row the user clicks. The
// imported closure is the user's own, not the installed library's.
TEST_F(KalpSoluciones, TheInsulationTakesTheLayerChosenInTheTable) {
  struct Caso {
    const char* nombre;
    const char* solucion;
    int fila;  // clicked before "Aceptar"; 0: none
    const char* aislante;  // chosen; empty: as offered
    const char* espesor;
    ListaCadenas materiales, espesores;
    double resistencias;  // of the layers, by hand
  };
  const Caso casos[] = {
      {"as it stands", "S3", 0, "", "", {"Ladrillo perforado", "Lana de roca", "Enlucido de yeso"},
       {"0.115", "0.040", "0.015"}, 0.115 / 0.567 + 0.04 / 0.04 + 0.015 / 0.57},
      {"its insulation row", "S3", 2, "Poliestireno expandido", "0.08",
       {"Ladrillo perforado", "Poliestireno expandido", "Enlucido de yeso"}, {"0.115", "0.080", "0.015"},
       0.115 / 0.567 + 0.08 / 0.035 + 0.015 / 0.57},
      {"the empty last row", "S2", 3, "Poliestireno expandido", "0.08",
       {"Ladrillo perforado", "Enlucido de yeso", "Poliestireno expandido"}, {"0.115", "0.015", "0.080"},
       0.115 / 0.567 + 0.015 / 0.57 + 0.08 / 0.035},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (!primero) {
      TearDown();
      SetUp();
    }
    primero = false;
    importa([&](kalp::TforImportarSolucion& d) {
      d.cbSolucion->setCurrentIndex(d.cbSolucion->findText(c.solucion));
      d.cbSolucion->activated(d.cbSolucion->currentIndex());
      if (std::string(c.solucion) == "S3") {
        EXPECT_EQ(d.SG_Camaras->currentRow(), 2);
        EXPECT_EQ(d.cbMateriales->currentText(), "Lana de roca");
        EXPECT_EQ(d.edEspesor->text(), "0.040");
        EXPECT_EQ(d.edResistencia->text(), "1.000");
      } else {
        // Nothing to take the insulation: "Aceptar" asks for the row and the dialog stays.
        EXPECT_EQ(d.SG_Camaras->currentRow(), -1);
        QTest::mouseClick(d.btnAceptar, Qt::LeftButton);
        ASSERT_EQ(cajas.mensajes.size(), 1u);
        EXPECT_NE(cajas.mensajes[0].texto.find("Elija en la tabla la capa"), std::string::npos);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(principal->DameBaseDatos()->BuscaElemento(12, c.solucion), nullptr);
        cajas.limpia();
      }
      if (c.fila) clicFila(d.SG_Camaras, c.fila);
      if (*c.aislante) {
        d.cbMateriales->setCurrentIndex(d.cbMateriales->findText(c.aislante));
        d.cbMateriales->activated(d.cbMateriales->currentIndex());
        d.edEspesor->selectAll();
        QTest::keyClicks(d.edEspesor, c.espesor);
      }
      QTest::mouseClick(d.btnAceptar, Qt::LeftButton);
    });
    EXPECT_EQ(lista(c.solucion, "Materiales"), c.materiales);
    EXPECT_EQ(lista(c.solucion, "Espesores"), c.espesores);
    ObjetoBase* importado = principal->DameBaseDatos()->BuscaElemento(12, c.solucion);
    ASSERT_NE(importado, nullptr);
    EXPECT_FALSE(importado->EsDeLibreria());
    EXPECT_TRUE(cajas.mensajes.empty());
    selecciona(c.solucion);
    EXPECT_EQ(v()->edU->text().toStdString(), ConfiguracionRegional::RealATextoFijo(1.0 / (c.resistencias + 0.17), 2));
  }
}

}  // namespace
