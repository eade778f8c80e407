// The demand and peak-load runs over a session alone, with no window and no main program
// object: the stand-in engine (tests/support/falso) plays the demand run and one peak-load
// level, and the runs leave their inputs, load files and results as the window's do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "app/CalculoCargas.h"
#include "app/SesionProyecto.h"
#include "core/Contenedor.h"
#include "platform/Procesos.h"
#include "results/ArbolResultados.h"
#include "results/Resultados.h"

namespace fs = std::filesystem;

namespace {

// A floor or space the element check lets through, carrying its operating condition.
class Pieza : public Contenedor {
 public:
  Pieza(std::string n, std::string condicion = "") : Contenedor(std::move(n)), condicion_(std::move(condicion)) {}
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (p == "SpaceCondiciones") v = condicion_;
  }
  void EscribeBDL(std::ostream& s) override { s << "\"" << nombre << "\" EscribeBDL\n"; }

 private:
  std::string condicion_;
};

class CalculoCargasTest : public EntornoPrograma {};

}  // namespace

TEST_F(CalculoCargasTest, DemandaYPuntaSinVentana) {
  // The climate folder is written to (Extremo.ext): a copy, never the delivered one.
  instala(1, 0, false, true, true);
  fs::copy_file(PROGRAMA_FALSO, dir_ + "Zembra");
  fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/results/fixtures/dos_plantas.res", dir_ + "demanda.fixture");
  std::ofstream(dir_ + "Zembra.1.guion") << "copia demanda.fixture resultados/Demanda.res\n";
  std::ofstream(dir_ + "Zembra.2.guion") << "escribe temporal/cargas.TV cargas de verano\n"
                                            "escribe temporal/cargas.TC cargas de invierno\n";

  SesionProyecto s;
  ASSERT_TRUE(s.Arranca());
  s.nombreProyecto = "Casa";
  s.edificio->PonPropiedad("Localidad", "Madrid");
  s.edificio->PonPropiedad("SpaceCondition", "C1");
  auto* planta = new Pieza("P1");
  s.edificio->AnadeHijo(planta);
  planta->AnadeHijo(new Pieza("E1", "C1"));

  std::vector<std::string> arrancados;
  CalculoCargas::Pasos pasos;
  pasos.arrancaHijo = [&](const std::string& programa, const std::vector<std::string>& palabras, bool) {
    arrancados.push_back(programa + " " + palabras.front());
    return procesos::EjecutaYEspera(s.directorios->DameRutaEjecutables(programa), palabras,
                                    s.directorios->DameRutaEjecutables(""), s.directorios->DameEntornoProyecto());
  };
  int fallos = 0, mostradas = 0;
  pasos.falla = [&] { ++fallos; };
  pasos.cargasLeidas = [&] { ++mostradas; };
  std::unique_ptr<Resultados> resultados;
  ArbolResultados arbol;
  CalculoCargas calculo(s, resultados, arbol, pasos);

  ASSERT_TRUE(calculo.Demanda()) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
  ASSERT_TRUE(calculo.CargasPunta()) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
  s.VaciaModelo();

  EXPECT_EQ(arrancados, (std::vector<std::string>{"Zembra Demanda.inp", "Zembra Punta.inp"}));
  EXPECT_EQ(fallos, 0);
  EXPECT_EQ(mostradas, 1);
  ASSERT_NE(resultados, nullptr);
  EXPECT_EQ(resultados->numCalculosPunta, 1);
  EXPECT_FALSE(arbol.Raices().empty());
  EXPECT_EQ(prueba::lee(dir_ + "temporal/Cargas1.TV"), "cargas de verano\n");
  EXPECT_EQ(prueba::lee(dir_ + "temporal/Cargas1.TC"), "cargas de invierno\n");
  EXPECT_FALSE(fs::exists(dir_ + "temporal/cargas.TV"));
  for (const char* f : {"datos/Demanda.inp", "datos/Punta.inp", "meteo/Extremo.ext"})
    EXPECT_TRUE(fs::exists(dir_ + f)) << f;
}
