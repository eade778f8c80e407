// The demand-limitation verdict on the results that the engine and the generator write
// for the bundled example (examples/vivienda), through scripts/run-example.sh.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "EntornoResultados.h"
#include "results/ResEdificioKweltTarvo.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResEspacioTarvo.h"
#include "results/ResultadosTarvo.h"

namespace fs = std::filesystem;

namespace {

class CumplimientoEjemploTest : public EntornoResultados {
 protected:
  // The chain once, into the results folder as the main program keeps its files.
  void SetUp() override {
    EntornoResultados::SetUp();
    const std::string salida = dir_ + "cadena";
    const std::string orden = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ZEMBRA='" +
                              std::string(ZEMBRA_EXE) + "' FALMET='" + FALMET_EXE + "' bash '" + SUITE_SOURCE_DIR +
                              "/scripts/run-example.sh' '" + SUITE_EXAMPLES_DIR + "/vivienda' '" + salida + "' > '" +
                              salida + ".log' 2>&1";
    const int estado = std::system(orden.c_str());
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << lee(salida + ".log");
    fs::copy_file(salida + "/objeto/newBDL.res", dir_ + "resultados/CasaO.res");
    fs::copy_file(salida + "/referencia/newBDL.res", dir_ + "resultados/CasaR.res");
  }
  static std::string lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // The annual heating and cooling of a results file, read on their own.
  std::pair<double, double> anual(const std::string& fichero) {
    const std::string texto = lee(dir_ + "resultados/" + fichero);
    const size_t p = texto.find("RESULTADOS A NIVEL EDIFICIO");
    EXPECT_NE(p, std::string::npos);
    std::istringstream s(texto.substr(p));
    std::string l;
    std::getline(s, l);
    std::getline(s, l);
    std::getline(s, l);
    double h = NAN, c = NAN;
    EXPECT_EQ(std::sscanf(l.c_str(), "%lf, %lf", &h, &c), 2) << l;
    return {h, c};
  }
};

TEST_F(CumplimientoEjemploTest, VerdictOfTheExampleAgainstItsReference) {
  const auto [co, ro] = anual("CasaO.res");
  const auto [cr, rr] = anual("CasaR.res");

  ResultadosTarvo r;
  ASSERT_TRUE(r.LeeResultados("CasaO", "CasaR", "Casa"));
  ResEdificioTarvo* e = r.DameResEdificio();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(sumidero_->mensajes.empty());
  float v = 0;
  r.DamePropiedad("CalTotal", v);
  EXPECT_NEAR(v, co, 1e-5);
  r.DamePropiedad("RefTotal", v);
  EXPECT_NEAR(v, ro, 1e-5);
  r.DamePropiedad("CalTotal referencia", v);
  EXPECT_NEAR(v, cr, 1e-5);
  r.DamePropiedad("RefTotal referencia", v);
  EXPECT_NEAR(v, rr, 1e-5);

  // Two floors, six spaces, and every space of the tree a row of the building block.
  ASSERT_EQ(e->NumeroHijos(), 2);
  int espacios = 0;
  for (int p = 0; p < e->NumeroHijos(); ++p)
    for (int s = 0; s < e->DameHijo(p)->NumeroHijos(); ++s, ++espacios) {
      auto* espacio = dynamic_cast<ResEspacioTarvo*>(e->DameHijo(p)->DameHijo(s));
      ASSERT_NE(espacio, nullptr);
      float cal = 0, ref = 0;
      EXPECT_TRUE(r.DameDemandaZona(espacio->nombre, cal, ref)) << espacio->nombre;
      EXPECT_GT(espacio->componentes.nComponentes, 0) << espacio->nombre;
      EXPECT_GT(espacio->nComponentesReferencia, 0) << espacio->nombre;
    }
  EXPECT_EQ(espacios, 6);
  EXPECT_EQ(e->objeto.nZonas, 6);
  EXPECT_EQ(e->referencia.nZonas, 6);
  // The zone rows weighted by area and multiplier give the building's value.
  for (const BloqueEdificioTarvo* b : {&e->objeto, &e->referencia}) {
    double area = 0, cal = 0, ref = 0;
    for (int i = 0; i < b->nZonas; ++i) {
      area += double(b->Area(i)) * b->multiplicadorZona[size_t(i)];
      cal += double(b->Area(i)) * b->multiplicadorZona[size_t(i)] * b->Cal(i);
      ref += double(b->Area(i)) * b->multiplicadorZona[size_t(i)] * b->Ref(i);
    }
    EXPECT_NEAR(area, b->Area(b->nZonas), 1e-3);
    EXPECT_NEAR(cal / area, b->calTotal, 0.01);
    EXPECT_NEAR(ref / area, b->refTotal, 0.01);
  }

  // The verdict: the example's own demands against those of its reference building.
  const bool esperado = bloqueedificiotarvo::Cumple(co, ro, cr, rr);
  EXPECT_TRUE(esperado) << co << " " << ro << " against " << cr << " " << rr;
  EXPECT_EQ(e->CalculaCumple(), esperado);
  ListaCadenas resumen;
  EXPECT_EQ(r.FormateaValorEdificio(resumen), esperado);
  ASSERT_EQ(resumen.size(), 4u);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.1f", std::fabs(co) / std::fabs(cr) * 100.0);
  EXPECT_EQ(resumen[0], texto);

  // The regional rule on the same files: a single-family house whose yearly sums stay
  // at or below the reference's.
  Idioma::DameInstancia()->PonIdioma(2);
  Edificio::DameInstancia("Edificio")->PonPropiedad("Tipo edificio", std::string("Unifamiliar"));
  ResultadosTarvo regional;
  ASSERT_TRUE(regional.LeeResultados("CasaO", "CasaR", "Casa"));
  ResEdificioKweltTarvo* k = regional.DameResEdificioKwelt();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->CalculaCumple(),
            std::fabs(k->O.calSuma) <= std::fabs(k->M.calSuma) && std::fabs(k->O.refSuma) <= std::fabs(k->M.refSuma));
  EXPECT_NEAR(k->O.calSuma, co, 0.01);
}

}  // namespace
