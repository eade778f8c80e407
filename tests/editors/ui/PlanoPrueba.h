#pragma once
// The plan editor's test fixture: a fresh building, polygon library and line and shade
// lists for each test, plants and spaces as the editor sees them, and grid cell access.
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"

// A space as the editor sees it: a named child of a plant that names its outline.
class EspacioPlano : public Contenedor {
 public:
  EspacioPlano(std::string nombre, std::string poligono) : Contenedor(std::move(nombre)), poligono_(std::move(poligono)) {}
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (p == "Poligono") v = poligono_;
    else Contenedor::DamePropiedad(p, v);
  }

 private:
  std::string poligono_;
};

inline const QRgb kRojo = qRgb(255, 0, 0), kAzul = qRgb(0, 0, 255), kVerde = qRgb(0, 128, 0), kNegro = qRgb(0, 0, 0),
           kGranate = qRgb(128, 0, 0);

class PlanoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfiguracionRegional::PonSeparadorDecimal(',');
    bdPoligonos::DameInstancia()->Vacia();
    bdLineas::DameInstancia()->Libera();
    bdSombras::DameInstancia()->Libera();
    Edificio::Libera();
    edificio = Edificio::DameInstancia("Edificio");
  }
  void TearDown() override {
    bdPoligonos::DameInstancia()->Vacia();
    bdLineas::DameInstancia()->Libera();
    bdSombras::DameInstancia()->Libera();
    Edificio::Libera();
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }

  Poligono* poligono(const std::string& n, std::vector<std::pair<double, double>> v) {
    auto* p = new Poligono(n);
    p->PonPropiedad("nVertices", static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
      p->PonVertices("X", static_cast<int>(i), static_cast<float>(v[i].first));
      p->PonVertices("Y", static_cast<int>(i), static_cast<float>(v[i].second));
    }
    bdPoligonos::DameInstancia()->AnadeHijo(p);
    return p;
  }
  // Plant "P1", a 10 x 10 m outline from the origin, with two 5 x 5 m spaces side by side.
  Planta* plantaConDosEspacios() {
    poligono("PP1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    poligono("PE1", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    poligono("PE2", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
    auto* p = new Planta("P1");
    p->poligono = "PP1";
    p->z = 3.0f;
    edificio->AnadeHijo(p);
    p->AnadeHijo(new EspacioPlano("E1", "PE1"));
    p->AnadeHijo(new EspacioPlano("E2", "PE2"));
    return p;
  }
  static std::string celda(const TforVentanaPoligono& f, int fila, int columna) {
    QTableWidgetItem* i = f.SG_Capas->item(fila, columna);
    return i ? i->text().toStdString() : "";
  }
  static void escribe(TforVentanaPoligono& f, int fila, int columna, const char* texto) {
    if (!f.SG_Capas->item(fila, columna)) f.SG_Capas->setItem(fila, columna, new QTableWidgetItem);
    f.SG_Capas->item(fila, columna)->setText(texto);
  }
  Edificio* edificio = nullptr;
};

