// The kept results loaded with no program object and no window: the example house's
// results, as its engine runs kept them, read and verified; results that are not the
// project's, or whose report was altered after its code was written, are not loaded.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "EjecucionEjemplo.h"
#include "app/CargaResultados.h"
#include "app/FabricaResultadosPrograma.h"
#include "app/Subsistemas.h"
#include "platform/Ficheros.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"

namespace {

using Carga = CargaResultados::Carga;

class CargaResultadosTest : public EjecucionEjemplo {
 protected:
  CargaResultados carga(bool propios, unsigned char edicion = 0) {
    return CargaResultados(ejemplo::Carga(&fabrica_, propios, edicion), {resultados_, vista_, avisado_});
  }
  FabricaResultadosPrograma fabrica_;
  std::unique_ptr<ResultadosTarvo> resultados_;
  std::unique_ptr<AccesoVistaResultadosTarvo> vista_;
  std::string avisado_;
};

#ifdef ZEMBRA_EXE

TEST_F(CargaResultadosTest, LosDeLaViviendaLeidosVerificadosYUnInformeAlteradoRechazado) {
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  ASSERT_EQ(motor().Objeto(), EjecucionMotor::Fin::Hecho)
      << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);

  ASSERT_EQ(carga(true).Ambos(), Carga::Verificados);
  ASSERT_NE(resultados_, nullptr);
  const ResEdificioTarvo* e = resultados_->DameResEdificio();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->objeto.nZonas, 6);
  EXPECT_EQ(e->referencia.nZonas, 6);
  // The house needs less heating than its reference (the engine's own test's bands).
  EXPECT_LT(std::fabs(e->objeto.calTotal), std::fabs(e->referencia.calTotal));
  EXPECT_GT(std::fabs(e->objeto.calTotal), 0.0f);

  // Each building alone, as a tertiary building's rating reads them.
  CargaResultados sola = carga(true);
  EXPECT_EQ(sola.Objeto(), Carga::Verificados);
  EXPECT_EQ(sola.Referencia(), Carga::Verificados);

  // Results whose record is not this project's are not read at all.
  EXPECT_EQ(carga(false).Ambos(), Carga::NoValidos);
  EXPECT_EQ(carga(false).Objeto(), Carga::NoValidos);
  // An edition that keeps no codes reads them and verifies nothing.
  EXPECT_EQ(carga(true, 1).Ambos(), Carga::Leidos);

  // One figure of the object's report changed after its code was written.
  const std::string informe = Directorios::DameInstancia()->DameRutaResultadosProyecto("viviendaO.res");
  std::string texto;
  ASSERT_TRUE(ficheros::leeFichero(informe, texto));
  size_t p = texto.find("RESULTADOS A NIVEL EDIFICIO");
  ASSERT_NE(p, std::string::npos);
  while (p < texto.size() && !std::isdigit(static_cast<unsigned char>(texto[p]))) ++p;
  ASSERT_LT(p, texto.size());
  texto[p] = texto[p] == '9' ? '8' : static_cast<char>(texto[p] + 1);
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(informe, texto));
  // Still a report that reads: its code refuses it.
  EXPECT_EQ(carga(true, 1).Ambos(), Carga::Leidos);
  EXPECT_EQ(carga(true).Ambos(), Carga::NoValidos);
  CargaResultados alterada = carga(true);
  EXPECT_EQ(alterada.Objeto(), Carga::NoValidos);
  // The reference's own report is untouched.
  EXPECT_EQ(alterada.Referencia(), Carga::Verificados);
}

#endif

}  // namespace
