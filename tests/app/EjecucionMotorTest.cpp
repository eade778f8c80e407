// The engine runs alone, with no program object and no window: the example house's
// object and reference through the built engine and generator to their kept results and
// demands, and the refusals that leave the kept results as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EjecucionEjemplo.h"
#include "app/EjecucionMotor.h"
#include "core/Directorios.h"
#include "model/Edificio.h"
#include "platform/Ficheros.h"

namespace fs = std::filesystem;

namespace {

std::string lee(const std::string& ruta) {
  std::string texto;
  ficheros::leeFichero(ruta, texto);
  return texto;
}

// Heating (a loss in the report, so negative there) and cooling of the building block.
std::pair<double, double> demandas(const std::string& informe) {
  std::string t;
  for (char c : informe)
    if (c != '\r') t += c;
  const size_t p = t.find("RESULTADOS A NIVEL EDIFICIO\n");
  if (p == std::string::npos) return {NAN, NAN};
  const size_t fila = t.find('\n', t.find('\n', p) + 1) + 1;
  double h = NAN, c = NAN;
  if (std::sscanf(t.c_str() + fila, "%lf, %lf", &h, &c) != 2) return {NAN, NAN};
  return {-h, c};
}

using EjecucionMotorTest = EjecucionEjemplo;

#ifdef ZEMBRA_EXE

// The bands are the hand sums of the example's envelope and climate year (see the
// engine chain's end-to-end test): heating 15 to 110 kWh/m² (reference 20 to 150),
// cooling positive and at most 60 (70), and the house below its reference in heating.
TEST_F(EjecucionMotorTest, LaViviendaYSuReferenciaHastaSusDemandas) {
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  ASSERT_EQ(motor().Objeto(), EjecucionMotor::Fin::Hecho)
      << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
  EXPECT_TRUE(sumidero_->mensajes.empty());

  // Each step in the chain's order, the record withdrawn first and written after each
  // building's results are kept.
  const std::vector<std::string> esperados = {"borra",
                                              "entradas del motor y del generador",
                                              "Zembra newBDL.inp zonaD3.bin D3 rr Tablas(Plox).dat",
                                              "borra",
                                              "Falmet newBDL.inp2 NewBDLO.tbl newBDL.REF D3 Tablas(Plox).dat",
                                              "Zembra newBDL.ref zonaD3.bin D3 rr Tablas(Plox).dat",
                                              "sella",
                                              "sella"};
  EXPECT_EQ(hechos_, esperados);

  Directorios* d = Directorios::DameInstancia();
  const auto objeto = demandas(lee(d->DameRutaResultadosProyecto("viviendaO.res")));
  const auto referencia = demandas(lee(d->DameRutaResultadosProyecto("viviendaR.res")));
  EXPECT_GE(objeto.first, 15.0);
  EXPECT_LE(objeto.first, 110.0);
  EXPECT_GT(objeto.second, 0.0);
  EXPECT_LE(objeto.second, 60.0);
  EXPECT_GE(referencia.first, 20.0);
  EXPECT_LE(referencia.first, 150.0);
  EXPECT_GT(referencia.second, 0.0);
  EXPECT_LE(referencia.second, 70.0);
  EXPECT_GT(referencia.first, objeto.first);
  // Each kept result with its code, and the run log under the project's name.
  for (const std::string& f : {d->DameRutaResultadosProyecto("viviendaO.cl"), d->DameRutaResultadosProyecto("viviendaR.cl"),
                               d->DameRutaTemporalProyecto("vivienda.log")})
    EXPECT_TRUE(fs::is_regular_file(f)) << f;
  EXPECT_NE(lee(d->DameRutaTemporalProyecto("vivienda.log")).find("CUMPLE"), std::string::npos);
}

#endif

// A program that ends without the engine's log (killed, crashed, refused) is named with
// its building, how it ended and the folder where the log was expected; the stand-ins
// here write nothing of it.
TEST_F(EjecucionMotorTest, UnProgramaQueTerminaSinRegistroDiceComoYDonde) {
  struct Caso {
    const char* motor;      // the engine's script after its "#!/bin/sh" line
    const char* generador;  // the generator's
    std::string dicho;
  };
  const std::string hecho = "cd \"$(dirname \"$0\")\"; : > \"$RES/newbdl.res\"; : > \"$RES/NewBDL.tbl\"; exit 0";
  const Caso casos[] = {
      {"kill -9 $$", "exit 0",
       "El cálculo del edificio objeto no ha terminado: Zembra ha terminado por la señal 9 (SIGKILL) sin escribir su "
       "registro de errores \"Error.log\" en "},
      {"exit 3", "exit 0",
       "El cálculo del edificio objeto no ha terminado: Zembra ha terminado con el código 3 sin escribir su registro"},
      {hecho.c_str(), "kill -11 $$",
       "El cálculo del edificio de referencia no ha terminado: Falmet ha terminado por la señal 11 (SIGSEGV) sin "
       "escribir su registro de errores \"Error.log\" en "},
  };
  instalaEntregada(0, {});
  Directorios* d = Directorios::DameInstancia();
  const std::string resultados = fs::path(d->DameRutaResultadosProyecto("newbdl.res")).parent_path().string();
  const std::string carpetaRegistro = fs::path(d->DameRutaTemporalProyecto("Error.log")).parent_path().string() + "/.";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.motor);
    for (const auto& [nombre, cuerpo] : {std::pair{"Zembra", c.motor}, std::pair{"Falmet", c.generador}}) {
      const std::string ruta = d->DameRutaEjecutables(nombre);
      std::ofstream(ruta, std::ios::binary) << "#!/bin/sh\nRES='" << resultados << "'\n" << cuerpo << "\n";
      fs::permissions(ruta, fs::perms::owner_all);
    }
    sumidero_->mensajes.clear();
    EXPECT_EQ(motor().Objeto(), EjecucionMotor::Fin::Fallido);
    ASSERT_EQ(sumidero_->mensajes.size(), 1u);
    const std::string& m = sumidero_->mensajes[0].texto;
    EXPECT_EQ(m.rfind(c.dicho, 0), 0u) << m;
    EXPECT_NE(m.find(" en " + carpetaRegistro), std::string::npos) << m;
  }
}

// What stops a run before the engine: the kept results stay as they were when nothing
// was withdrawn, and each refusal says why.
TEST_F(EjecucionMotorTest, LoQueDetieneLaEjecucion) {
  instalaEntregada(0, {});
  const std::string anterior = Directorios::DameInstancia()->DameRutaResultadosProyecto("newbdl.res");
  fs::create_directories(fs::path(anterior).parent_path());
  std::ofstream(anterior) << "anterior";

  // No locality: refused before anything is run or removed.
  EXPECT_EQ(motor("").Objeto(), EjecucionMotor::Fin::Rechazado);
  EXPECT_TRUE(fs::exists(anterior));
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  hechos_.clear();
  sumidero_->mensajes.clear();

  // No engine installed: the kept results are withdrawn and the message says where the
  // engine was looked for; no record is written.
  EXPECT_EQ(motor().Objeto(), EjecucionMotor::Fin::Fallido);
  EXPECT_FALSE(fs::exists(anterior));
  EXPECT_EQ(cuenta("Zembra, no está en " + Directorios::DameInstancia()->DameRutaEjecutables("")), 1);
  EXPECT_EQ(std::count(hechos_.begin(), hechos_.end(), "sella"), 0);

  // An input the caller could not write: nothing runs.
  hechos_.clear();
  EjecucionMotor::Proyecto p;
  p.edificio = Edificio::DameInstancia("Vivienda");
  p.directorios = Directorios::DameInstancia();
  EjecucionMotor::Pasos pasos;
  pasos.compruebaEntradas = [] { return true; };
  pasos.escribeEntrada = [](const std::string&, bool) { return false; };
  pasos.etapa = [this](const std::string& que) { hechos_.push_back(que); };
  EXPECT_EQ(EjecucionMotor(p, pasos).SoloObjeto(), EjecucionMotor::Fin::Rechazado);
  EXPECT_EQ(hechos_, std::vector<std::string>{"entradas del motor y del generador"});
}

}  // namespace
