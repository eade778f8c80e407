/*
 * Drives the space-grouping dialog and the building results window through their real widgets,
 * then checks the messages, result tree and group objects left behind. The fixture builds matching
 * model and result trees in process-wide singletons, and its helpers select tree nodes, press
 * buttons and collect message texts. The dialog tests cover refused input first, then creating a
 * group and editing it in place. The last test needs no fixture: it feeds a one-space group
 * straight to the building window. Since the singletons outlive a test, whatever is registered in
 * them has to be released before the test ends.
 */
#include "results/ui/TforVentanaUnionResEspacio.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtCharts/QLineSeries>
#include <QTableWidget>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "core/Cambios.h"
#include "core/Directorios.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/Mensajes.h"
#include "results/ArbolResultados.h"
#include "results/MaxMin.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "results/VentanaResEdificio.h"
#include "results/ui/GrupoRadio.h"
#include "results/ui/TforResEdificio.h"

namespace {

// Two floors of the model and of the results: P1 with A and B, P2 with C.
class VentanaUnion : public ::testing::Test {
 protected:
  void SetUp() override {
    // The results need an installation with its folders.
    dir_ = std::string(SUITE_TEST_WORK) + "/union/";
    // Opening an output stream doesn't create missing folders, so this precedes writing
    // config.ini; it also succeeds when an earlier run left the folders in place.
    std::filesystem::create_directories(dir_ + "temporal");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before Directorios is pointed at its folder.
    std::ofstream(dir_ + "config.ini") << "TMP = \"temporal\\\"\r\nRES = \"temporal\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
    resultadosPtr_ = std::make_unique<Resultados>(&arbol_);
    Edificio::Libera();
    resultadosPtr_->resEdificio = std::make_unique<ResEdificio>("Edificio");
    Edificio* e = Edificio::DameInstancia("Edificio");
    // Both trees get the same floor and space names. The three space names are unique, which lets
    // the tests look nodes up by text alone.
    for (const auto& [planta, espacios] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{{"P1", {"A", "B"}}, {"P2", {"C"}}}) {
      auto* p = new Planta(planta);
      e->AnadeHijo(p);
      auto* rp = new ResPlanta(planta);
      resultadosPtr_->resEdificio->AnadeHijo(rp);
      for (const std::string& n : espacios) {
        p->AnadeHijo(new Espacio(n));
        auto* r = new ResEspacio(n);
        // An equal, non-zero surface makes a group's total reveal its member count: two spaces
        // give 20.
        r->superficie = 10.0f;
        rp->AnadeHijo(r);
      }
    }
    agrupaciones_ = arbol_.AnadeRaiz("Agrupaciones", 58);
    // Starts from a cleared flag, so finding it set later proves that accepting the dialog set it.
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
    sumidero_.mensajes.clear();  // the results' own messages while loading the climate
  }
  void TearDown() override {
    // Groups are held by raw pointer and point at result spaces, so they are deleted while the
    // results still exist. A test must therefore hang only heap-allocated groups here.
    for (auto& n : agrupaciones_->hijos) delete n->agrupacion;
    resultadosPtr_.reset();
    Edificio::Libera();
    MaxMin::Libera();
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
  }
  // The search is recursive because spaces sit below their floors; it gives null when no node has
  // exactly this text.
  QTreeWidgetItem* nodo(TforVentanaUnionResEspacio& v, const QString& texto) {
    auto l = v.Arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.front();
  }
  void anade(TforVentanaUnionResEspacio& v, const QString& espacio) {
    v.Arbol->setCurrentItem(nodo(v, espacio));
    v.Button1->click();
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> t;
    for (const auto& m : sumidero_.mensajes) t.push_back(m.texto);
    return t;
  }
  std::string dir_;
  // Declared before resultadosPtr_, which receives its address: members are destroyed in reverse
  // order, so the tree outlives the results.
  ArbolResultados arbol_;
  std::unique_ptr<Resultados> resultadosPtr_;
  NodoResultados* agrupaciones_ = nullptr;
  mensajes::SumideroGrabador sumidero_;
};

}  // namespace

TEST_F(VentanaUnion, MensajesAlAnadirYAlAceptar) {
  TforVentanaUnionResEspacio v(nullptr, resultadosPtr_.get(), &arbol_);
  EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Agrupación de espacios"));
  // The building and the two floors are siblings at the top level, which makes three items; A and
  // B are children of item 1, P1.
  ASSERT_EQ(v.Arbol->topLevelItemCount(), 3);
  EXPECT_EQ(v.Arbol->topLevelItem(0)->text(0), "Edificio");
  EXPECT_EQ(v.Arbol->topLevelItem(1)->childCount(), 2);

  // Nothing is selected in the tree yet, which produces the first expected message; adding A twice
  // then produces the second.
  v.Button1->click();
  anade(v, "A");
  anade(v, "A");
  EXPECT_EQ(v.Lista->count(), 1);
  // Double-clicking the building or a floor adds nothing and says nothing.
  v.Arbol->setCurrentItem(nodo(v, "Edificio"));
  v.ArbolDblClick();
  v.Arbol->setCurrentItem(nodo(v, "P1"));
  v.ArbolDblClick();
  EXPECT_EQ(v.Lista->count(), 1);
  // Both the selection and the current row are cleared, so the remove button has no list entry to
  // act on.
  v.Lista->clearSelection();
  v.Lista->setCurrentRow(-1);
  v.Button2->click();
  // The name is asked for before the second space.
  v.Button3->click();
  // Comparing the whole list also proves that the double clicks and the first, successful add of A
  // reported nothing.
  EXPECT_EQ(textos(), (std::vector<std::string>{"Debe seleccionar un espacio del arbol",
                                                "El espacio seleccionado ya pertenece a la agrupación",
                                                "Debe seleccionar un elemento de la lista",
                                                "Debe introducir un nombre para la agrupación"}));
  for (const auto& m : sumidero_.mensajes) EXPECT_EQ(m.titulo, "Error");
  v.edtNombre->setText("Norte");
  v.Button3->click();
  EXPECT_EQ(sumidero_.mensajes.back().texto, "Debe añadir al menos dos espacios para crear la agrupación");
  EXPECT_TRUE(agrupaciones_->hijos.empty());
}

TEST_F(VentanaUnion, CreaBajoAgrupacionesEditaYRechazaNombresRepetidos) {
  // An existing group's node is selected in the main window: the new one still hangs
  // directly under "Agrupaciones".
  auto* otro = new UnionResEspacio("Sur");
  agrupaciones_->AnadeHijo("Sur", 1)->agrupacion = otro;
  {
    TforVentanaUnionResEspacio v(nullptr, resultadosPtr_.get(), &arbol_);
    anade(v, "A");
    anade(v, "B");
    anade(v, "C");
    // Row 1 of A, B, C is B, so the group is later expected to hold A and C, in that order.
    v.Lista->setCurrentRow(1);
    v.Button2->click();
    v.edtNombre->setText("Sur");
    v.Button3->click();
    EXPECT_EQ(sumidero_.mensajes.back().texto, "Ya existe una agrupación con ese nombre");
    EXPECT_EQ(agrupaciones_->hijos.size(), 1u);
    // The same dialog is retried after the refusal, so its list and the chosen spaces must have
    // survived the failed accept.
    v.edtNombre->setText("Norte");
    v.rg->Pulsa(1);
    v.Button3->click();
    // Fatal on failure, because the new node is read at index 1 below.
    ASSERT_EQ(agrupaciones_->hijos.size(), 2u);
    EXPECT_EQ(v.result(), QDialog::Accepted);
  }
  NodoResultados* nodoNorte = agrupaciones_->hijos[1].get();
  auto* norte = dynamic_cast<UnionResEspacio*>(nodoNorte->agrupacion);
  ASSERT_NE(norte, nullptr);
  EXPECT_EQ(nodoNorte->texto, "Norte");
  EXPECT_EQ(nodoNorte->imagen, 1);
  EXPECT_EQ(norte->nombresEspacios, (std::vector<std::string>{"A", "C"}));
  ASSERT_EQ(norte->espacios.size(), 2u);
  EXPECT_EQ(norte->espacios[1]->nombre, "C");
  EXPECT_EQ(norte->tipoUnion, 1);
  EXPECT_FLOAT_EQ(norte->superficie, 20.0f);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  // Edit mode: the same object and node, type 0 and no peak calculation.
  norte->mesPuntaCal = 4;  // a peak calculation would reset it
  {
    TforVentanaUnionResEspacio v(nullptr, resultadosPtr_.get(), &arbol_);
    v.PonAgrupacion(norte, nodoNorte);
    EXPECT_EQ(v.edtNombre->text(), "Norte");
    EXPECT_EQ(v.rg->ItemIndex(), 1);
    ASSERT_EQ(v.Lista->count(), 2);
    v.rg->Pulsa(0);
    v.edtNombre->setText("Norte 2");
    v.Button3->click();
  }
  // Still two nodes: editing updates the existing one instead of appending another.
  ASSERT_EQ(agrupaciones_->hijos.size(), 2u);
  EXPECT_EQ(agrupaciones_->hijos[1]->agrupacion, norte);
  EXPECT_EQ(norte->nombre, "Norte 2");
  EXPECT_EQ(nodoNorte->texto, "Norte 2");
  EXPECT_EQ(norte->tipoUnion, 0);
  // The marker value 4 survives, which shows that accepting with type 0 skipped the peak
  // calculation.
  EXPECT_EQ(norte->mesPuntaCal, 4);
  EXPECT_EQ(norte->nombresEspacios, (std::vector<std::string>{"A", "C"}));
}

// The building window's hidden hourly page, filled through the building's group.
TEST(ResEdificioPunta, MesesYMetodoRellenanLaPagina) {
  mensajes::SumideroGrabador sumidero;
  TforResEdificio v;
  VentanaResEdificio::PonVentana(&v);
  UnionResEspacio edificio;
  ResEspacio e("E");
  e.superficie = 120.0f;
  e.cargasPuntaCalTV[0][0] = 50.0f;
  edificio.AnadeMiembro(&e);
  // The total is taken after the member is added; with a single space it is that space's 120.
  edificio.SumaSuperficies();
  v.PonAgrupacionEdificio(&edificio);
  EXPECT_FALSE(v.pcPunta->isVisible());
  ASSERT_EQ(v.listaSeriesCal.size(), 45u);
  EXPECT_EQ(v.listaSeriesRef[44]->name(), QString::fromUtf8("Batería Total"));
  v.rgCal->Pulsa(2);
  // The expected figure agrees with 50 × 120 / 1000 = 6.00, the load entered above scaled by the
  // surface.
  EXPECT_EQ(v.sgCalMax->item(1, 1)->text(), "6.00");
  EXPECT_EQ(v.edtSup1->text(), "120.0");
  EXPECT_EQ(v.edtMesCal->text(), "");
  // "Máximo de la suma" on one tab shows on the other and goes into the group.
  v.rgMaximoRef->Pulsa(1);
  EXPECT_EQ(v.rgMaximo->ItemIndex(), 1);
  EXPECT_EQ(edificio.tipoUnion, 1);
  // The window is a local variable, so its registered pointer is withdrawn before it goes out of
  // scope and would dangle.
  VentanaResEdificio::PonVentana(nullptr);
  MaxMin::Libera();
}
