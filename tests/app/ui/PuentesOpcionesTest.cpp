// The options window's thermal-bridge tabs over the building's real set and its two
// views: a small standard catalogue, the building's climate zone and the lengths file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <fstream>
#include <memory>
#include <string>

#include "EntornoPrograma.h"
#include "Pulsa.h"
#include "app/Subsistemas.h"
#include "app/ui/PuentesOpciones.h"
#include "app/ui/TforVentanaOpciones.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "library/PuentesTermicos.h"
#include "library/bdPuentesTermicos.h"
#include "model/Edificio.h"

namespace {

class PuentesOpcionesTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
    // The delivered defaults name FOR2-D and PIL1-D for these two kinds.
    puente("FOR2-D", "Floors", "D", "0.50", "0.75");
    puente("FOR1-D", "Floors", "D", "0.62", "0.70");
    puente("FOR1-E", "Floors", "E", "0.90", "0.60");
    puente("PIL1-D", "Pillars", "D", "0.42", "0.81");
    puente("PIL2-D", "Pillars", "D", "0.95", "0.55");
    Edificio::DameInstancia("Edificio")->PonPropiedad("Zona", "D3");
    conjunto_ = std::make_unique<PuentesTermicos>("Puentes");
    sumidero_->limpia();
  }
  void TearDown() override {
    subsistemas::PonPuentesTermicos(nullptr);
    ventana_.reset();
    conjunto_.reset();
    EntornoPrograma::TearDown();
  }
  static void puente(const char* nombre, const char* grupo, const char* zona, const char* fi, const char* efe) {
    bdPuentesTermicos* l = bdPuentesTermicos::DameLista(0);
    l->CreaHijoConNombre(nombre, 63, false);
    ObjetoBase* b = l->BuscaPorNombre(nombre);
    b->PonPropiedad("Grupo", std::string(grupo));
    b->PonPropiedad("Zona", std::string(zona));
    b->PonPropiedad("Fi", std::string(fi));
    b->PonPropiedad("Efe", std::string(efe));
  }
  void abre() {
    puentes_ = std::make_unique<PuentesOpciones>(conjunto_.get());
    calculador_ = std::make_unique<CalculadorOpciones>(conjunto_.get());
    ventana_ = std::make_unique<TforVentanaOpciones>();
    ventana_->AsignaVistaPuentes(puentes_.get());
    ventana_->AsignaVistaCalculador(calculador_.get());
    ventana_->resize(1000, 750);
    ventana_->show();
    QApplication::processEvents();
  }
  QComboBox* lista(const char* n) { return ventana_->Control<QComboBox>(n); }
  std::string texto(const char* n) { return ventana_->Control<QLineEdit>(n)->text().toStdString(); }
  std::vector<std::string> elementos(QComboBox* c) {
    std::vector<std::string> v;
    for (int i = 0; i < c->count(); ++i) v.push_back(c->itemText(i).toStdString());
    return v;
  }
  bool calculadorVisible() {
    auto* pc = ventana_->Control<QTabWidget>("pcConstruccion");
    return pc->isTabVisible(pc->indexOf(ventana_->Control<QWidget>("tsCalculadorPuentes")));
  }

  std::unique_ptr<PuentesTermicos> conjunto_;
  std::unique_ptr<PuentesOpciones> puentes_;
  std::unique_ptr<CalculadorOpciones> calculador_;
  std::unique_ptr<TforVentanaOpciones> ventana_;
};

TEST_F(PuentesOpcionesTest, LaPestanaMuestraEligeYGuardaLosPuentesDelConjunto) {
  abre();
  // The building's zone D3 offers the D bridges of each kind's group, the default chosen.
  EXPECT_EQ(elementos(lista("cbPuenteFor")), (std::vector<std::string>{"FOR2-D", "FOR1-D"}));
  EXPECT_EQ(lista("cbPuenteFor")->currentText(), "FOR2-D");
  EXPECT_EQ(texto("edTransFor"), "0.50");
  EXPECT_EQ(texto("edEfeFor"), "0.75");
  EXPECT_EQ(lista("cbPuenteCPil")->currentText(), "PIL1-D");
  EXPECT_EQ(texto("edTransCPilar"), "0.42");

  // Another pillar chosen: its own psi and fRsi come into the fields at once.
  auto* pilar = lista("cbPuenteCPil");
  pilar->setCurrentIndex(1);
  QMetaObject::invokeMethod(pilar, "activated", Q_ARG(int, 1));
  EXPECT_EQ(texto("edTransCPilar"), "0.95");
  EXPECT_EQ(texto("edEfeCPil"), "0.55");
  ventana_->Control<QLineEdit>("edTransFor")->setText("0.33");

  ventana_->btnAceptarClick();
  EXPECT_EQ(conjunto_->Dato(6).puente, "PIL2-D");
  EXPECT_FLOAT_EQ(conjunto_->Dato(6).trans, 0.95f);
  EXPECT_FLOAT_EQ(conjunto_->Dato(0).trans, 0.33f);
  EXPECT_EQ(texto("edTransFor"), "0.33") << "the accepted value shows again";

  // "Valores por defecto" takes every kind back to its default bridge's values.
  ventana_->btnValoresPorDefectoClick();
  EXPECT_EQ(lista("cbPuenteCPil")->currentText(), "PIL1-D");
  EXPECT_EQ(texto("edTransCPilar"), "0.42");
  EXPECT_EQ(texto("edTransFor"), "0.50");
}

TEST_F(PuentesOpcionesTest, ElCalculadorSeMuestraSalvoQueElCalculoDeLongitudesFallara) {
  std::ofstream(dir_ + "temporal/puentes") << "LONG-PILAR = 12.5\r\nLONG-ENCUENTRO-FORJADO = 30\r\n";
  abre();
  EXPECT_TRUE(calculadorVisible());
  auto* tipo = lista("cbTipoPuente");
  ASSERT_EQ(tipo->count(), 9);
  tipo->setCurrentIndex(6);
  QMetaObject::invokeMethod(tipo, "activated", Q_ARG(int, 6));
  EXPECT_EQ(tipo->currentText(), "Pilar");
  EXPECT_EQ(texto("edLonTot"), "12.50");
  auto* rejilla = ventana_->Control<QTableWidget>("grdPuentes");
  EXPECT_EQ(rejilla->item(0, 3)->text(), "Longitud restante");
  // The detail list of a grid cell holds the pillar group's bridges.
  QComboBox celda;
  ventana_->grdPuentesGetEditorType(1, 1, &celda);
  EXPECT_EQ(elementos(&celda), (std::vector<std::string>{"PIL1-D", "PIL2-D"}));

  std::ofstream(dir_ + "temporal/puentes") << "ERROR = SI\r\n";
  ventana_->FormActivate();
  EXPECT_FALSE(calculadorVisible());
}

TEST_F(PuentesOpcionesTest, LaVentanaPrincipalDaALasOpcionesLasVistasDelConjuntoDelEdificio) {
  subsistemas::PonPuentesTermicos(conjunto_.get());
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  v.show();
  // A new project enables the options; its zone is chosen as the fixture's.
  ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  Edificio::DameInstancia("Edificio")->PonPropiedad("Zona", "D3");
  ASSERT_TRUE(pulsa(v.Boton("btnOpciones")));
  QApplication::processEvents();
  TforVentanaOpciones* opciones = v.forVentanaOpciones();
  ASSERT_NE(opciones, nullptr);
  EXPECT_EQ(opciones->Control<QComboBox>("cbPuenteFor")->currentText(), "FOR2-D");
  EXPECT_EQ(opciones->Control<QLineEdit>("edTransCPilar")->text(), "0.42");
}

// A building without a climate zone (a new project): the options window says once that
// a zone must be chosen, when it opens, and not again on its refills (activation,
// acceptance); the command "Opciones" given again says it again.
TEST_F(PuentesOpcionesTest, SinZonaElAvisoSaleUnaVezAlAbrir) {
  subsistemas::PonPuentesTermicos(conjunto_.get());
  TforVentanaPrincipal v;
  ASSERT_TRUE(v.FormCreate());
  v.show();
  ASSERT_TRUE(pulsa(v.Boton("btnNuevo")));
  Edificio::DameInstancia("Edificio")->PonPropiedad("Zona", std::string());
  sumidero_->limpia();
  ASSERT_TRUE(pulsa(v.Boton("btnOpciones")));
  QApplication::processEvents();
  TforVentanaOpciones* opciones = v.forVentanaOpciones();
  ASSERT_NE(opciones, nullptr);
  ASSERT_TRUE(opciones->isVisible());
  EXPECT_EQ(cuenta("Elija una zona para poder"), 1);
  opciones->btnAceptarClick();
  QApplication::processEvents();
  EXPECT_EQ(cuenta("Elija una zona para poder"), 1);
  opciones->FormActivate();
  EXPECT_EQ(cuenta("Elija una zona para poder"), 1);
  v.Boton("btnOpciones")->click();
  QApplication::processEvents();
  opciones->FormActivate();
  EXPECT_EQ(cuenta("Elija una zona para poder"), 2);
}

}  // namespace
