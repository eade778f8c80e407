// The reference run through the built engine and generator, on the bundled example's
// engine inputs: the generator gets its tokens, the engine calculates the reference,
// and the kept results carry a code bound to the object's description.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "core/SelloResultados.h"
#include "platform/Procesos.h"

#ifdef ZEMBRA_EXE

namespace fs = std::filesystem;

namespace {

class CalculoRealTest : public EntornoPrograma {};

TEST_F(CalculoRealTest, ReferenciaDelEjemploConElMotorYElGeneradorReales) {
  // The installation as it is delivered, with the executables in the program folder
  // (the engine and the generator read the same config.ini there).
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  const fs::path ejemplo = fs::path(SUITE_EXAMPLES_DIR) / "vivienda";
  for (const char* f : {"NewBDL.inp", "NewBDL.inp2"}) fs::copy_file(ejemplo / f, dir_ + "datos/" + f);

  VentanaDoble v;
  ProgramaPrincipal p(v);
  ASSERT_TRUE(p.FormCreate());
  p.nombreProyecto = "Vivienda";
  p.nombreObjeto = "ViviendaO";
  p.nombreReferencia = "ViviendaR";
  p.edificio->PonPropiedad("Localidad", "Madrid");
  std::string clima, zona;
  p.edificio->DamePropiedad("Meteorologico", clima);
  p.edificio->DamePropiedad("Zona", zona);
  ASSERT_FALSE(clima.empty());

  // The object building's engine run, as the object run starts it.
  ASSERT_EQ(procesos::EjecutaYEspera(dir_ + "Zembra", {"newBDL.inp", clima, zona, "rr", "Tablas(Plox).dat"}, dir_), 0)
      << "engine on the object building";
  ASSERT_TRUE(p.CalculaEdificioReferencia()) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_TRUE(fs::exists(dir_ + "resultados/NewBDLO.tbl"));
  EXPECT_TRUE(fs::exists(dir_ + "datos/newBDL.REF"));
  std::ifstream informe(dir_ + "resultados/ViviendaR.res");
  std::stringstream s;
  s << informe.rdbuf();
  EXPECT_NE(s.str().find("RESULTADOS A NIVEL EDIFICIO"), std::string::npos);

  inspectorResultados codigo;
  codigo.CalculaCodigo("ViviendaR", dir_ + "datos/NewBDL.inp", true);
  ASSERT_TRUE(codigo.LeeCodigo());
  EXPECT_TRUE(codigo.ComparaCodigo()) << "bound to the object's description";
  {
    // A line added inside the description's data part.
    std::ifstream f(dir_ + "datos/NewBDL.inp", std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    std::string texto = t.str();
    const size_t fin = texto.find("$      Fin del Fichero de Datos");
    ASSERT_NE(fin, std::string::npos);
    texto.insert(fin, "$ otra planta\r\n");
    std::ofstream(dir_ + "datos/NewBDL.inp", std::ios::binary) << texto;
  }
  codigo.CalculaCodigo("ViviendaR", dir_ + "datos/NewBDL.inp", true);
  EXPECT_TRUE(codigo.LeeCodigo());
  EXPECT_FALSE(codigo.ComparaCodigo());
}

}  // namespace

#endif
