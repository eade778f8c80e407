// The page "Capacidad adicional" of the exterior-wall dialog: the kind list by openings
// and existing special wall, the buttons by choice, the description, and what accept and
// cancel leave in the program list of special walls.
#include <QComboBox>
#include <QPushButton>
#include <QTextBrowser>

#include "MurosEspecialesPrueba.h"

namespace {

using pruebame::u;
using pruebame::VistaPrueba;

std::vector<std::string> items(QComboBox* c) {
  std::vector<std::string> t;
  for (int i = 0; i < c->count(); ++i) t.push_back(texto1252::desdeUtf8(c->itemText(i).toStdString()));
  return t;
}

class MurosEspecialesPagina : public pruebame::EntornoMurosEspeciales {
 protected:
  // A stored special wall that the description can be worked out for.
  MurosEspeciales* guardado(const std::string& nombre, const std::string& tipo) {
    MurosEspeciales* e = especial(nombre, tipo);
    e->PonPropiedad("AlturaEsp", "2.5");
    e->PonPropiedad("Altura", "2.5");
    e->PonPropiedad("Espesor", "0.05");
    e->PonPropiedad("Velocidad", "0.5");
    e->PonPropiedad("U", "2.0");
    e->PonPropiedad("Uee", "5.0");
    e->Ancho = 5;
    return e;
  }
};

TEST_F(MurosEspecialesPagina, KindListByOpeningsAndExistingSpecialWall) {
  const std::string F = "P01_E01_PE001111";
  struct Caso {
    bool huecos, especial;
    std::vector<std::string> lista;
    int seleccion;
  } casos[] = {
      {true, true, {F, "Ninguno", "Fachada ventilada", u("Galería acristalada")}, 0},
      {true, false, {"Fachada ventilada", u("Galería acristalada")}, -1},
      {false, true, {F, "Ninguno", "Muro solar", "Muro Trombe", "Fachada ventilada", u("Galería acristalada")}, 0},
      {false, false, {"Ninguno", "Muro solar", "Muro Trombe", "Fachada ventilada", u("Galería acristalada")}, -1},
  };
  for (const Caso& c : casos) {
    const std::string que = std::string(c.huecos ? "with" : "without") + " openings, " + (c.especial ? "with" : "without");
    Edificio::Libera();
    edificio = Edificio::DameInstancia("Edificio");
    planta = new Planta("P01");
    edificio->AnadeHijo(planta);
    espacio = new Espacio("P01_E01");
    planta->AnadeHijo(espacio);
    vista.reset();
    bdMEspeciales::DameLista(3)->Vacia();
    muro();
    if (c.huecos) ventana("P01_E01_PE001_V1", "H1", "1", "1");
    if (c.especial) guardado(F, "Muro solar");
    VistaPrueba& v = crea();
    v.CargaPaginaCapacidad();
    EXPECT_EQ(items(v.Pagina().cbTipoElemento), c.lista) << que;
    EXPECT_EQ(v.Pagina().cbTipoElemento->currentIndex(), c.seleccion) << que;
    // An existing special wall is described at once.
    EXPECT_EQ(v.Pagina().HTMLInforme->toPlainText().isEmpty(), !c.especial) << que;
    EXPECT_EQ(v.Pagina().btnDefinir->isEnabled(), c.especial) << que;
  }
}

TEST_F(MurosEspecialesPagina, OwnershipIsTheWholeNameAndThreeDigits) {
  // Names shorter and longer than 13 characters find their own special walls, and a
  // neighbour whose name starts alike is never taken for them.
  for (const std::string nombre : {"PE_10chars", "P01_E01_PE001", "P01_E01_PE001_X16"}) {
    vista.reset();
    bdMEspeciales::DameLista(3)->Vacia();
    pared = nullptr;
    muro(nombre);
    guardado(nombre + "111", "Muro solar");
    guardado(nombre + "1234", "Muro Trombe");  // another wall's: "<name>1" and three digits
    guardado(nombre.substr(0, nombre.size() - 1) + "9111", "Muro Trombe");
    VistaPrueba& v = crea();
    v.CargaPaginaCapacidad();
    EXPECT_EQ(items(v.Pagina().cbTipoElemento).front(), nombre + "111") << nombre;
    EXPECT_TRUE(VistaMurosEspeciales::Pertenece(nombre + "007", nombre));
    EXPECT_FALSE(VistaMurosEspeciales::Pertenece(nombre + "1234", nombre));
    EXPECT_FALSE(VistaMurosEspeciales::Pertenece(nombre + "11a", nombre));
  }
}

TEST_F(MurosEspecialesPagina, ButtonsFollowTheChoice) {
  muro();
  guardado("P01_E01_PE001111", "Muro solar");
  VistaPrueba& v = crea();
  v.CargaPaginaCapacidad();
  QComboBox* c = v.Pagina().cbTipoElemento;
  QPushButton *definir = v.Pagina().btnDefinir, *aceptar = v.Pagina().btnAceptar;
  struct Caso {
    const char* elegido;
    bool definir, aceptar;
  } casos[] = {{"Muro Trombe", true, false},
               {"P01_E01_PE001111", true, true},
               {"Galería acristalada", true, false},
               {"Ninguno", false, true}};  // "Ninguno" lets the dialog be accepted again
  for (const Caso& k : casos) {
    c->setCurrentIndex(c->findText(QString::fromUtf8(k.elegido)));
    emit c->activated(c->currentIndex());
    EXPECT_EQ(definir->isEnabled(), k.definir) << k.elegido;
    EXPECT_EQ(aceptar->isEnabled(), k.aceptar) << k.elegido;
  }
}

TEST_F(MurosEspecialesPagina, DescriptionOfTheChosenSpecialWall) {
  muro();
  pared->PonPropiedad("TipoElementoCA", "Muro Trombe");
  MurosEspeciales* e = guardado("P01_E01_PE001111", "0");
  VistaPrueba& v = crea();
  v.CargaPaginaCapacidad();
  // A special wall without a kind takes the wall's; its cavity values are worked out.
  EXPECT_EQ(e->tipoElementoCA, "Muro Trombe");
  EXPECT_GT(e->h_c, 0);
  EXPECT_GT(e->U_0, 0);
  EXPECT_NE(v.Pagina().HTMLInforme->toPlainText().toStdString().find("P01_E01_PE001"), std::string::npos);
  // A name that is no special wall gives an empty page.
  v.Pagina().cbTipoElemento->addItem("Otro");
  v.Pagina().cbTipoElemento->setCurrentIndex(v.Pagina().cbTipoElemento->count() - 1);
  v.MuestraInformeMuroEspecial();
  EXPECT_TRUE(v.Pagina().HTMLInforme->toPlainText().isEmpty());
  // A cavity that fails its check still shows the leaves.
  e->PonPropiedad("Altura", "0.3");
  v.Pagina().cbTipoElemento->setCurrentIndex(0);
  v.MuestraInformeMuroEspecial();
  EXPECT_FALSE(v.Pagina().HTMLInforme->toPlainText().isEmpty());
  EXPECT_EQ(textos(), std::vector<std::string>{"Cuidado: Relacion H/e (Altura y espesor) no válida."});
}

TEST_F(MurosEspecialesPagina, AcceptAndCancelKeepTheCatalogueTidy) {
  const std::string N = "P01_E01_PE001";
  muro(N);
  guardado(N + "111", "Muro solar");
  guardado(N + "004", "Muro Trombe");
  guardado(N + "005", "Muro solar");
  guardado("P01_E01_PE002111", "Muro Trombe");  // another wall's
  VistaPrueba& v = crea();
  v.CargaPaginaCapacidad();
  // Cancel: the drafts go, the committed one and the other wall's stay.
  v.BorraMurosEspecialesPrograma();
  EXPECT_EQ(especiales(), (ListaCadenas{N + "111", "P01_E01_PE002111"}));
  // A draft chosen and accepted becomes the committed one and gives the wall its kind.
  guardado(N + "006", "Muro Trombe");
  v.CargaPaginaCapacidad();
  ASSERT_EQ(v.Pagina().cbTipoElemento->currentText().toStdString(), N + "006");
  v.ConfirmaMuroEspecial();
  EXPECT_EQ(especiales(), (ListaCadenas{"P01_E01_PE002111", N + "111"}));
  EXPECT_EQ(static_cast<MurosEspeciales*>(bdMEspeciales::DameLista(3)->BuscaPorNombre(N + "111"))->tipoElementoCA,
            "Muro Trombe");
  EXPECT_EQ(pared->tipoElementoCA, "Muro Trombe");
  // "Ninguno": every special wall of the wall goes and the wall has no kind.
  v.CargaPaginaCapacidad();
  QComboBox* c = v.Pagina().cbTipoElemento;
  c->setCurrentIndex(c->findText("Ninguno"));
  v.ConfirmaMuroEspecial();
  EXPECT_EQ(especiales(), (ListaCadenas{"P01_E01_PE002111"}));
  EXPECT_EQ(pared->tipoElementoCA, "");
  EXPECT_TRUE(cajas.mensajes.empty());
}

TEST_F(MurosEspecialesPagina, AcceptWithAVanishedChoiceWarnsAndGoesOn) {
  const std::string N = "P01_E01_PE001";
  muro(N);
  pared->PonPropiedad("TipoElementoCA", "Muro solar");
  guardado(N + "111", "Muro solar");
  VistaPrueba& v = crea();
  v.CargaPaginaCapacidad();
  bdMEspeciales::DameLista(3)->Vacia();
  v.ConfirmaMuroEspecial();
  EXPECT_EQ(textos(), std::vector<std::string>{"Atención: Ningún muro fue creado"});
  EXPECT_EQ(pared->tipoElementoCA, "Muro solar");
}

TEST_F(MurosEspecialesPagina, OutsideTheAdditionalCapacitiesEditionNothingIsRemoved) {
  muro();
  guardado("P01_E01_PE001004", "Muro solar");
  VistaPrueba& v = crea();
  Version::DameInstancia()->PonVersion(Version::Brimsel);
  v.BorraMurosEspecialesPrograma();
  v.BorraMurosEspeciales(false);
  EXPECT_EQ(especiales().size(), 1u);
}

}  // namespace
