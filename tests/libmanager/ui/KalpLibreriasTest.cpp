// The database window's library subsets driven from its popup menu: elements chosen from
// another library file join the database with what they need ("Cargar librería"), and
// chosen elements of the database go to a library file ("Guardar libreria").
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "EntornoLibreria.h"
#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "libmanager/GestorBD.h"
#include "libmanager/ui/DialogoFichero.h"
#include "libmanager/ui/DialogoModal.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/TforLibreria.h"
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

QStringList textos(QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

void eligeEn(QListWidget* l, const QStringList& nombres) {
  l->clearSelection();
  for (int i = 0; i < l->count(); ++i)
    if (nombres.contains(l->item(i)->text())) l->item(i)->setSelected(true);
}

class KalpLibrerias : public EntornoLibreria {
 protected:
  void SetUp() override {
    EntornoLibreria::SetUp();
    Cambios::DameInstancia()->Inicializa();
    // The manager opens a library only with its catalogue beside it.
    std::ofstream(dir_ + "librerias/BDCatalogo.bdc", std::ios::binary) << "$ catalogo\n";
    otra = dir_ + "librerias/otra.bdc";
    std::ofstream(otra, std::ios::binary) << lee(std::string(KALP_FIXTURES) + "/libreria_dos.bdc");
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
  void abre(const std::string& fixture = "cerramientos.bdc") {
    ruta = dir_ + "proj.bdc";
    std::ofstream(ruta, std::ios::binary) << lee(std::string(KALP_FIXTURES) + "/" + fixture);
    fichero(ruta);
    principal->mnuAbrirClick();
    cajas.limpia();
    Cambios::DameInstancia()->Inicializa();
  }
  void fichero(const std::string& r) {
    kalp::InstalaRespuestaFichero([r](const kalp::PeticionFichero&) { return QString::fromStdString(r); });
  }
  // The choice dialog's script; records that it was shown.
  void elige(std::function<void(kalp::TforLibreria&)> guion) {
    mostrado = false;
    kalp::InstalaRespuestaDialogo([this, guion](QDialog& d) {
      mostrado = true;
      guion(static_cast<kalp::TforLibreria&>(d));
    });
  }
  static std::function<void(kalp::TforLibreria&)> aceptando(const QStringList& nombres) {
    return [nombres](kalp::TforLibreria& d) {
      eligeEn(d.lbNSeleccionados, nombres);
      d.btnAgregar->click();
      d.btnAceptar->click();
    };
  }
  kalp::TforGestorBD* v() { return principal->DameVista()->DameVentana(); }
  void selecciona(const QString& texto) {
    QTreeWidgetItem* n = nodo(v()->tvBaseDatos, texto);
    ASSERT_NE(n, nullptr) << texto.toStdString();
    v()->tvBaseDatos->setCurrentItem(n);
  }
  ObjetoBase* elemento(int tipo, const std::string& n) { return principal->DameBaseDatos()->BuscaElemento(tipo, n); }
  int cuenta(::Contenedor* l) { return l->NumeroHijos(); }

  mensajes::SumideroGrabador cajas;
  std::string ruta, otra;
  bool mostrado = false;
  std::unique_ptr<kalp::TforPrincipal> principal;
};

TEST_F(KalpLibrerias, LoadingElementsBringsWhatTheyNeedAndCancelCopiesNothing) {
  abre();
  GestorBD* bd = principal->DameBaseDatos();
  // "&Cancelar" after moving a name copies nothing.
  selecciona("Cerramientos y particiones interiores");
  fichero(otra);
  elige([](kalp::TforLibreria& d) {
    eligeEn(d.lbNSeleccionados, {"F2"});
    d.btnAgregar->click();
    d.btnCancelar->click();
  });
  v()->pmCargarLibreria->trigger();
  EXPECT_TRUE(mostrado);
  EXPECT_EQ(elemento(12, "F2"), nullptr);
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  // A closure brings its materials, one of them named apart from its full name.
  const int materiales = cuenta(bd->DameMateriales());
  selecciona("Cerramientos y particiones interiores");
  elige([](kalp::TforLibreria& d) {
    EXPECT_EQ(d.edTipo->text(), "Cerramientos y particiones interiores");
    EXPECT_EQ(d.cbGrupo->itemText(0), "- Todos -");
    EXPECT_EQ(textos(d.lbNSeleccionados), QStringList({"F1", "F2"}));
    eligeEn(d.lbNSeleccionados, {"F1"});
    d.btnAgregar->click();
    EXPECT_EQ(textos(d.lbSeleccionados), QStringList({"F1"}));
    EXPECT_EQ(textos(d.lbNSeleccionados), QStringList({"F2"}));
    d.btnAceptar->click();
  });
  v()->pmCargarLibreria->trigger();
  ASSERT_NE(elemento(12, "F1"), nullptr);
  EXPECT_EQ(cuenta(bd->DameMateriales()), materiales + 2);
  EXPECT_EQ(nodo(v()->tvBaseDatos, "F1")->parent()->text(0), "Fachadas");
  EXPECT_EQ(nodo(v()->tvBaseDatos, "Ladrillo perforado")->parent()->text(0), "Fabricas");
  EXPECT_EQ(nodo(v()->tvBaseDatos, "Ladrillo perforado")->parent()->parent()->text(0), "Materiales y productos");
  EXPECT_EQ(nodo(v()->tvBaseDatos, "A")->parent()->text(0), "Morteros");
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // Its layers resolve: U = 1 / (0.015/1.3 + 0.115/0.567 + 0.17), by hand.
  selecciona("F1");
  EXPECT_EQ(v()->edU->text().toStdString(),
            ConfiguracionRegional::RealATextoFijo(1.0 / (0.015 / 1.3 + 0.115 / 0.567 + 0.17), 2));

  // An opening brings its frame and glazing.
  selecciona("Huecos y lucernarios");
  elige(aceptando({"Ventana doble"}));
  v()->pmCargarLibreria->trigger();
  ASSERT_NE(elemento(16, "H1"), nullptr);
  EXPECT_NE(elemento(11, "MP"), nullptr);
  EXPECT_NE(elemento(10, "VD"), nullptr);
  EXPECT_EQ(nodo(v()->tvBaseDatos, "MP")->parent()->text(0), "PVC");
  EXPECT_EQ(nodo(v()->tvBaseDatos, "VD")->parent()->text(0), "Dobles");
  EXPECT_EQ(nodo(v()->tvBaseDatos, "H1")->parent()->parent()->text(0), "Huecos y lucernarios");
  // Elements already present are left as they are; a material of other values is named,
  // with both conductivities, and the user is told that this library's copy stays.
  elemento(13, "A")->PonPropiedad("Conductividad", "2");
  selecciona("Materiales y productos");
  elige(aceptando({"A"}));
  cajas.limpia();
  v()->pmCargarLibreria->trigger();
  float lambda = 0;
  elemento(13, "A")->DamePropiedad("Conductividad", lambda);
  EXPECT_FLOAT_EQ(lambda, 2.0f);
  EXPECT_EQ(cuenta(bd->DameMateriales()), materiales + 2);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("se conserva el de esta librería"), std::string::npos) << cajas.mensajes[0].texto;
  EXPECT_NE(cajas.mensajes[0].texto.find("\nA (λ 2 W/mK; la librería cargada, "), std::string::npos)
      << cajas.mensajes[0].texto;
  // The same values again: nothing to say.
  cajas.limpia();
  elemento(13, "A")->PonPropiedad("Conductividad", "1.3");
  elige(aceptando({"A"}));
  v()->pmCargarLibreria->trigger();
  EXPECT_TRUE(cajas.mensajes.empty()) << cajas.mensajes[0].texto;

  // A closure of that name with other layers here: the loaded one is offered with both
  // U values. Kept, it is listed with what was kept; taken, it replaces this one, its U
  // the loaded library's (by hand, as above).
  const double uAqui = 1.0 / (0.015 / 1.3 + 0.230 / 0.567 + 0.17), uCargada = 1.0 / (0.015 / 1.3 + 0.115 / 0.567 + 0.17);
  const auto u2 = [](double u) { return "U " + ConfiguracionRegional::RealATextoFijo(u, 2) + " W/m²K"; };
  elemento(12, "F1")->PonLista("Espesores", {"0.015000", "0.230000"});
  selecciona("Cerramientos y particiones interiores");
  fichero(otra);
  elige(aceptando({"F1"}));
  cajas.limpia();
  cajas.respuestas.push_back(mensajes::Respuesta::No);
  v()->pmCargarLibreria->trigger();
  ASSERT_EQ(cajas.mensajes.size(), 2u) << (cajas.mensajes.empty() ? "" : cajas.mensajes[0].texto);
  EXPECT_EQ(cajas.mensajes[0].botones, mensajes::Botones::SiNo);
  EXPECT_NE(cajas.mensajes[0].texto.find("en esta, " + u2(uAqui) + ";\nen la librería cargada, " + u2(uCargada)),
            std::string::npos)
      << cajas.mensajes[0].texto;
  EXPECT_NE(cajas.mensajes[1].texto.find("\nF1 (" + u2(uAqui) + "; la librería cargada, " + u2(uCargada) + ")"),
            std::string::npos)
      << cajas.mensajes[1].texto;
  selecciona("F1");
  EXPECT_EQ(v()->edU->text().toStdString(), ConfiguracionRegional::RealATextoFijo(uAqui, 2));
  selecciona("Cerramientos y particiones interiores");
  elige(aceptando({"F1"}));
  cajas.limpia();
  cajas.respuestas.push_back(mensajes::Respuesta::Si);
  v()->pmCargarLibreria->trigger();
  EXPECT_EQ(cajas.mensajes.size(), 1u);
  selecciona("F1");
  EXPECT_EQ(v()->edU->text().toStdString(), ConfiguracionRegional::RealATextoFijo(uCargada, 2));

  // Closures never come from the catalogue this way, and the user is told where they do.
  const std::string catalogo = dir_ + "librerias/BDCatalogo.bdc";
  std::ofstream(catalogo, std::ios::binary) << lee(otra);
  selecciona("Cerramientos y particiones interiores");
  fichero(catalogo);
  elige(aceptando({"F2"}));
  cajas.limpia();
  v()->pmCargarLibreria->trigger();
  EXPECT_FALSE(mostrado);
  EXPECT_EQ(elemento(12, "F2"), nullptr);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("\"Importar\""), std::string::npos) << cajas.mensajes[0].texto;
}

TEST_F(KalpLibrerias, SavingChosenElementsWritesAUserLibraryThatReadsBackWhole) {
  abre();
  const std::string nueva = dir_ + "librerias/nueva.bdc";
  // The choice dialog: sorted lists, the group filter and the four moves.
  selecciona("Materiales y productos");
  fichero(nueva);
  elige([](kalp::TforLibreria& d) {
    QStringList grupos;
    for (int i = 0; i < d.cbGrupo->count(); ++i) grupos << d.cbGrupo->itemText(i);
    EXPECT_EQ(grupos, QStringList({"- Todos -", "Aislantes", "Camaras", "Hormigones"}));
    // The obsolete material is not offered, and none is made up for a name no catalogue holds.
    EXPECT_EQ(textos(d.lbNSeleccionados),
              QStringList({"Camara de aire", "Casi sin conductividad", "EPS", "Hormigon armado"}));
    d.cbGrupo->setCurrentIndex(1);
    d.cbGrupoChange();
    EXPECT_EQ(textos(d.lbNSeleccionados), QStringList({"Casi sin conductividad", "EPS"}));
    d.btnAgregarTodo->click();
    EXPECT_TRUE(textos(d.lbNSeleccionados).isEmpty());
    EXPECT_EQ(textos(d.lbSeleccionados), QStringList({"Casi sin conductividad", "EPS"}));
    eligeEn(d.lbSeleccionados, {"Casi sin conductividad"});
    d.btnEliminar->click();
    EXPECT_EQ(textos(d.lbSeleccionados), QStringList({"EPS"}));
    d.btnEliminarTodo->click();
    EXPECT_TRUE(textos(d.lbSeleccionados).isEmpty());
    d.btnCancelar->click();
  });
  v()->pmnuGuardarLibreria->trigger();
  EXPECT_TRUE(mostrado);
  EXPECT_FALSE(std::filesystem::exists(nueva));  // a cancelled choice writes nothing

  // A closure with its material, and nothing else.
  selecciona("Cerramientos y particiones interiores");
  elige(aceptando({"Muro"}));
  v()->pmnuGuardarLibreria->trigger();
  const std::string escrito = lee(nueva);
  EXPECT_NE(escrito.find("TEMPLARY = USER"), std::string::npos);
  EXPECT_NE(escrito.find("\"Muro\" = LAYERS"), std::string::npos);
  EXPECT_NE(escrito.find("\"H\" = MATERIAL"), std::string::npos);
  EXPECT_EQ(escrito.find("\"Doble\""), std::string::npos);
  EXPECT_EQ(escrito.find("\"EPS\""), std::string::npos);
  EXPECT_TRUE(cajas.mensajes.empty());

  // A protected library is not written to.
  const std::string estandar = dir_ + "librerias/estandar.bdc";
  std::ofstream(estandar, std::ios::binary) << "TEMPLARY = STANDARD\r\n";
  const std::string antes = lee(estandar);
  selecciona("Cerramientos y particiones interiores");
  fichero(estandar);
  elige(aceptando({"Doble"}));
  v()->pmnuGuardarLibreria->trigger();
  EXPECT_FALSE(mostrado);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("estandar"), std::string::npos);
  EXPECT_EQ(lee(estandar), antes);

  // The written file, opened, resolves the closure's layer: U = 1 / (0.24/0.85 + 0.17).
  EntornoLibreria::liberaCatalogos();
  principal.reset();
  principal = std::make_unique<kalp::TforPrincipal>();
  principal->show();
  fichero(nueva);
  principal->mnuAbrirClick();
  selecciona("Muro");
  EXPECT_EQ(v()->edU->text(), "2.21");
  EXPECT_EQ(v()->SG_Camaras->item(1, 3)->text(), "0.850");
}

// A name typed without its extension gets the one the dialog lists, in every dialog of
// the database window: a library saved is listed by the dialogs that open one.
TEST(KalpDialogos, TheDefaultSuffixIsOneTheFilterLists) {
  for (const kalp::PeticionFichero& p :
       {kalp::TforGestorBD::odCargarLibreria(), kalp::TforGestorBD::sdGuardarLibreria(),
        kalp::TforGestorBD::abrirImagenes()}) {
    ASSERT_FALSE(p.extension.isEmpty()) << p.titulo.toStdString();
    EXPECT_TRUE(p.filtro.contains("*." + p.extension, Qt::CaseSensitive)) << p.filtro.toStdString() << " / "
                                                                           << p.extension.toStdString();
  }
}

}  // namespace
