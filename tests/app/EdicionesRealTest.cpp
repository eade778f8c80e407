// The example house in the editions other than the demand and certification ones,
// through the real engine and generator. The demand and peak-load edition: the calculate
// command's demand run and peak-load run, the results read back, and each space's peaks
// against its own zone's loads in the engine's files (the house's store is unconditioned
// and lies between conditioned spaces in the engine's order of zones). The
// additional-capacities edition: the object and reference buildings calculated.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"

#ifdef ZEMBRA_EXE

namespace fs = std::filesystem;

namespace {

using prueba::lee;
using E = ResEspacio;

// Day block b of zone z of a peak-load file.
E::RegistroDia dia(const std::string& fichero, int z, int b) {
  E::RegistroDia r{};
  std::ifstream f(fichero, std::ios::binary);
  f.seekg((std::int64_t(z) * E::kDiasZona + b) * E::kBytesDia);
  f.read(reinterpret_cast<char*>(r.data()), E::kBytesDia);
  EXPECT_TRUE(f) << fichero << " zona " << z;
  return r;
}

float v(const E::RegistroDia& r, int fila, int h) { return r[std::size_t(24 * fila + h)]; }

// The largest local cooling load (total less latent) of a zone over the cooling days,
// with its month 1..12.
std::pair<float, int> puntaRefrigeracion(const std::string& fichero, int z) {
  float maximo = -1e30f;
  int mes = 0;
  for (int m = 0; m < 12; ++m)
    for (int d = 0; d < 7; ++d) {
      const E::RegistroDia r = dia(fichero, z, 84 + 7 * m + d);
      for (int h = 0; h < 24; ++h)
        if (const float q = v(r, E::Q_T, h) - v(r, E::Q_L, h); q > maximo) maximo = q, mes = m + 1;
    }
  return {maximo, mes};
}

class EdicionesRealTest : public EntornoPrograma {
 protected:
  void TearDown() override {
    p_.reset();
    ventana_.reset();
    EntornoPrograma::TearDown();
  }
  std::unique_ptr<VentanaDoble> ventana_;
  std::unique_ptr<ProgramaPrincipal> p_;
};

TEST_F(EdicionesRealTest, CadaEspacioLlevaSusPropiasCargasYElVeranoRefrigera) {
  instalaEntregada(1, {{ZEMBRA_EXE, "Zembra"}});
  copiaEjemplo();
  ventana_ = std::make_unique<VentanaDoble>();
  p_ = std::make_unique<ProgramaPrincipal>(*ventana_);
  ASSERT_TRUE(p_->FormCreate());
  ASSERT_TRUE(p_->LeeProyecto(dir_ + "obra/vivienda.cte", false));
  sumidero_->limpia();
  p_->CalculaDemandaYCargas();
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.titulo << ": " << m.texto;
  Resultados* resultados = p_->DameResultados();
  ASSERT_TRUE(resultados && resultados->resEdificio);

  // The neighbouring building south of the house shades the demand run as it shades
  // the demand-limitation edition's.
  EXPECT_NE(lee(Directorios::DameInstancia()->DameRutaDatosProyecto("Demanda.inp")).find("\"Edificio vecino sur\" = BUILDING-SHADE"), std::string::npos);

  // The engine's own numbering of the zones, from its demand results.
  std::map<std::string, int> zonas;
  const std::string demanda = lee(Directorios::DameInstancia()->DameRutaResultadosProyecto("Demanda.res"));
  const std::regex linea("Zona ([0-9]+), \"([^\"]+)\"");
  for (std::sregex_iterator i(demanda.begin(), demanda.end(), linea), fin; i != fin; ++i)
    zonas[(*i)[2]] = std::stoi((*i)[1]) - 1;
  ASSERT_EQ(zonas.size(), 6u) << "six conditioned spaces, the store not listed";
  ASSERT_EQ(zonas.count("P01_E04"), 0u);
  EXPECT_GT(zonas.at("P02_E01"), 3) << "the store's zone comes before the upper floor's";

  const std::string tc = Directorios::DameInstancia()->DameRutaTemporalProyecto("Cargas1.TC"),
                    tv = Directorios::DameInstancia()->DameRutaTemporalProyecto("Cargas1.TV");
  int vistos = 0;
  for (int p = 0; p < resultados->resEdificio->NumeroHijos(); ++p) {
    ObjetoBase* planta = resultados->resEdificio->DameHijo(p);
    for (int k = 0; k < planta->NumeroHijos(); ++k) {
      auto* e = dynamic_cast<ResEspacio*>(planta->DameHijo(k));
      if (!e) continue;
      SCOPED_TRACE(e->nombre);
      ++vistos;
      const int z = zonas.at(e->nombre);
      EXPECT_EQ(e->indiceZona, float(z));
      // The constant-temperature cooling peak the window shows is its own zone's.
      const auto [maximoTC, mesTC] = puntaRefrigeracion(tc, z);
      EXPECT_FLOAT_EQ(e->cargasPuntaRefTC[0][0], maximoTC);
      EXPECT_EQ(int(e->mesPuntaRefTC), mesTC);
      // The variable-temperature run cools too: its peak falls in the summer months and
      // is of the size of the constant-temperature one.
      const auto [maximoTV, mesTV] = puntaRefrigeracion(tv, z);
      EXPECT_FLOAT_EQ(e->cargasPuntaRefTV[0][0], maximoTV);
      EXPECT_GE(mesTV, 6);
      EXPECT_LE(mesTV, 9);
      EXPECT_GT(maximoTV, 0.4f * maximoTC);
      EXPECT_LT(maximoTV, 2.0f * maximoTC);
    }
  }
  EXPECT_EQ(vistos, 6);
}

TEST_F(EdicionesRealTest, LaEdicionDeCapacidadesAdicionalesCalculaLaCasa) {
  instalaEntregada(8, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  copiaEjemplo();
  ventana_ = std::make_unique<VentanaDoble>();
  p_ = std::make_unique<ProgramaPrincipal>(*ventana_);
  ASSERT_TRUE(p_->FormCreate());
  ASSERT_TRUE(p_->LeeProyecto(dir_ + "obra/vivienda.cte", false));
  sumidero_->limpia();
  EXPECT_TRUE(p_->CalculaEdificioObjeto());
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.titulo << ": " << m.texto;
  // The reference the generator built names the schedules its conditions use.
  EXPECT_NE(lee(Directorios::DameInstancia()->DameRutaDatosProyecto("NewBDL.inp2")).find("= SCHEDULE-PD"), std::string::npos);
  EXPECT_TRUE(fs::exists(Directorios::DameInstancia()->DameRutaResultadosProyecto(p_->nombreReferencia + ".res")));
}

// A reference run that fails says which program failed on which file, and what it said.
TEST_F(EdicionesRealTest, UnaReferenciaQueFallaDiceQueHaFallado) {
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {PROGRAMA_FALSO, "Falmet"}});
  copiaEjemplo();
  ventana_ = std::make_unique<VentanaDoble>();
  p_ = std::make_unique<ProgramaPrincipal>(*ventana_);
  ASSERT_TRUE(p_->FormCreate());
  ASSERT_TRUE(p_->LeeProyecto(dir_ + "obra/vivienda.cte", false));
  std::ofstream(dir_ + "Falmet.1.guion") << "error newBDL.inp2, línea 7: falta algo\ncodigo 3\n";
  sumidero_->limpia();
  EXPECT_FALSE(p_->CalculaEdificioObjeto());
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto,
            "No se ha podido calcular el edificio de referencia: Falmet sobre newBDL.inp2 ha terminado con el "
            "código 3.\nnewBDL.inp2, línea 7: falta algo\n");
}

}  // namespace

#endif
