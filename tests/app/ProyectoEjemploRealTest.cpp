// The bundled example project as a user opens and calculates it: read by the project
// reader, its engine input written by the main program and run by the real engine, and
// the whole calculation of the object and reference buildings through the main window's
// run, with its kept results and their integrity codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <fstream>
#include <sstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/CodigosResultados.h"
#include "app/FabricaResultadosPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "core/SelloResultados.h"
#include "platform/BuscaFichero.h"
#include "platform/Procesos.h"

#ifdef ZEMBRA_EXE

namespace fs = std::filesystem;

namespace {

using prueba::lee;

class ProyectoEjemploRealTest : public EntornoPrograma {
 protected:
  // The installation as delivered, the engine and the generator in the program folder,
  // the demand-limitation edition; the example project opened from a folder of its own.
  void abre() {
    instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
    copiaEjemplo();
    ventana_ = std::make_unique<VentanaDoble>();
    p_ = std::make_unique<ProgramaPrincipal>(*ventana_);
    ASSERT_TRUE(p_->FormCreate());
    ASSERT_TRUE(p_->LeeProyecto(dir_ + "obra/vivienda.cte", false));
    p_->rutaProyecto = dir_ + "obra/vivienda.cte";
    for (const auto& e : FicheroLog::DameInstancia()->DameErrores()) ADD_FAILURE() << e;
    for (ObjetoBase* planta : hijos(Edificio::DameInstanciaExistente()))
      for (ObjetoBase* espacio : hijos(planta)) espacios_.push_back(espacio->nombre);
    ASSERT_EQ(espacios_.size(), 7u);
  }
  void TearDown() override {
    p_.reset();
    ventana_.reset();
    EntornoPrograma::TearDown();
  }
  // A file the project keeps in its own folder of the data, results or temporary folder.
  static std::string propio(const std::string& f) {
    Directorios* d = Directorios::DameInstancia();
    const size_t barra = f.find('/');
    const std::string carpeta = f.substr(0, barra), nombre = f.substr(barra + 1);
    if (carpeta == "datos") return d->DameRutaDatosProyecto(nombre);
    return carpeta == "resultados" ? d->DameRutaResultadosProyecto(nombre) : d->DameRutaTemporalProyecto(nombre);
  }
  static std::vector<ObjetoBase*> hijos(ObjetoBase* o) {
    std::vector<ObjetoBase*> v;
    for (int i = 0; o && i < o->NumeroHijos(); ++i) v.push_back(o->DameHijo(i));
    return v;
  }
  std::unique_ptr<VentanaDoble> ventana_;
  std::unique_ptr<ProgramaPrincipal> p_;
  std::vector<std::string> espacios_;
};

TEST_F(ProyectoEjemploRealTest, LaEntradaQueEscribeElProgramaCorreEnElMotor) {
  abre();
  const std::string entrada = dir_ + "datos/NewBDL.inp";
  ASSERT_TRUE(p_->EscribeBDL(entrada, 0));
  const std::string texto = lee(entrada);
  // Every space names its conditions, the store the non-habitable one.
  EXPECT_EQ(texto.find("FALLO"), std::string::npos);
  std::string clima, zona;
  p_->edificio->DamePropiedad("Meteorologico", clima);
  p_->edificio->DamePropiedad("Zona", zona);
  EXPECT_EQ(zona, "D3");
  const int codigo = procesos::EjecutaYEspera(dir_ + "Zembra", {"newBDL.inp", clima, zona, "rr", "Tablas(Plox).dat"}, dir_);
  ASSERT_EQ(codigo, 0) << lee(dir_ + "temporal/error.log");
  // The report has a zone for every habitable space, numbered by its place in the
  // description; the element table a record for every space, the store unconditioned.
  const std::string informe = lee(buscafichero::busca(dir_ + "resultados/newbdl.res"));
  const std::string tabla = lee(buscafichero::busca(dir_ + "resultados/NewBDL.tbl"));
  for (size_t i = 0; i < espacios_.size(); ++i) {
    const std::string& e = espacios_[i];
    const std::string zona = "Zona " + std::to_string(i + 1) + ", \"" + e + "\"\r\n";
    const std::string registro = "\"" + e + "\"\r\n -" + std::to_string(i + 1) + (e == "P01_E04" ? " 0 " : " 1 ");
    EXPECT_EQ(informe.find(zona) != std::string::npos, e != "P01_E04") << e;
    EXPECT_NE(tabla.find(registro), std::string::npos) << e;
  }
}

TEST_F(ProyectoEjemploRealTest, ElCalculoDelProyectoGuardaLosResultadosConSusCodigos) {
  abre();
  EXPECT_EQ(p_->nombreObjeto, "viviendaO");
  EXPECT_EQ(p_->nombreReferencia, "viviendaR");
  // A reference and an element table of an earlier project, which the run must renew.
  std::ofstream(prueba::enCarpeta(propio("datos/newBDL.REF"))) << "otro proyecto";
  std::ofstream(prueba::enCarpeta(propio("resultados/NewBDLO.tbl"))) << "otro proyecto";

  ASSERT_TRUE(p_->CalculaEdificioObjeto()) << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);
  EXPECT_TRUE(sumidero_->mensajes.empty());
  EXPECT_TRUE(ventana_->DameHabilitado("btnResultados"));

  // The descriptions the main program wrote, the reference the generator wrote from them.
  const std::string objeto = lee(propio("datos/NewBDL.inp"));
  EXPECT_NE(objeto.find("\"P01_E04\" = SPACE"), std::string::npos);
  EXPECT_TRUE(fs::exists(propio("datos/NewBDL.inp2")));
  const std::string referencia = lee(buscafichero::busca(propio("datos/newBDL.REF")));
  EXPECT_NE(referencia.find("\"P02_E03\" = SPACE"), std::string::npos);
  EXPECT_EQ(lee(propio("resultados/NewBDLO.tbl")).rfind("Nombre\r\n", 0), 0u);

  // Both buildings' results under the project's names, each with its code bound to the
  // object building's description.
  for (const std::string& n : {p_->nombreObjeto, p_->nombreReferencia}) {
    SCOPED_TRACE(n);
    const std::string res = lee(propio("resultados/" + n + ".res"));
    EXPECT_NE(res.find("Zona 1, \"P01_E01\""), std::string::npos);
    EXPECT_TRUE(fs::exists(propio("resultados/" + n + ".cl")));
    inspectorResultados codigo;
    codigo.CalculaCodigo(n, propio("datos/NewBDL.inp"), true);
    ASSERT_TRUE(codigo.LeeCodigo());
    EXPECT_TRUE(codigo.ComparaCodigo());
  }
  EXPECT_NE(lee(propio("resultados/viviendaO.res")), lee(propio("resultados/viviendaR.res")));
  EXPECT_TRUE(codigosresultados::ResultadosValidos("viviendaO", "viviendaR"));

  // Loaded into the results objects, verified, and the commands enabled.
  FabricaResultadosPrograma fabrica;
  subsistemas::PonFabricaResultados(&fabrica);
  EXPECT_TRUE(p_->CargaResultadosTarvo());
  ASSERT_NE(p_->DameResultadosTarvo(), nullptr);
  float calefaccion = 0, refrigeracion = 0;
  EXPECT_TRUE(p_->DameResultadosTarvo()->DameDemandaZona("P02_E02", calefaccion, refrigeracion));
  EXPECT_LT(calefaccion, -1.0f) << "a Madrid house needs heating (a heat loss, negative)";
  EXPECT_TRUE(fs::exists(propio("resultados/vivienda.log")));
  EXPECT_TRUE(fs::exists(propio("temporal/viviendaRRCC.bin")));

  // A changed byte of the kept object results: they no longer belong to the project.
  std::string res = lee(propio("resultados/viviendaO.res"));
  res[res.find("Zona 1") + 5] = '9';
  std::ofstream(propio("resultados/viviendaO.res"), std::ios::binary) << res;
  EXPECT_FALSE(codigosresultados::ResultadosValidos("viviendaO", "viviendaR"));
  EXPECT_FALSE(p_->CargaResultadosTarvo()) << "read, but not taken as the project's";
  EXPECT_FALSE(ventana_->DameHabilitado("btnResultados"));
  subsistemas::PonFabricaResultados(nullptr);
}

}  // namespace

#endif
