// The demand-limitation chain with no window and no main program object: a program of its
// own gives the chain the example house, the engine runs, the results loading and the
// record as pieces (the house's own engine inputs, the built engine and generator), and
// the chain takes the house to the result's demands and verdict.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "EjecucionEjemplo.h"
#include "app/CalculoProyecto.h"
#include "app/CalificacionProyecto.h"
#include "app/CargaResultados.h"
#include "app/FabricaResultadosPrograma.h"
#include "app/RegistroProyecto.h"
#include "app/Subsistemas.h"
#include "core/Idioma.h"
#include "results/ResultadosTarvo.h"
#include "results/VistaResultadosTB.h"

namespace {

// What a program without a window gives the chain: its pieces over the house, its record;
// the checks pass and nothing is shown.
class ProgramaSinVentana : public CalculoProyecto::Programa {
 public:
  explicit ProgramaSinVentana(std::string ruta) : ruta_(std::move(ruta)) {
    rutas_.proyecto = ruta_;
    rutas_.sello = Directorios::DameInstancia()->DameRutaResultadosProyecto("vivienda.sello");
    rutas_.registroMotor = Directorios::DameInstancia()->DameRutaTemporalProyecto("vivienda.log");
    const sellocalculo::Digestos d = sellocalculo::Actuales(ruta_);
    registro_.ConoceLeido(ruta_, d.contenido, sellocalculo::RutaSistemas(ruta_), d.sistemas);
  }
  const ResultadoCalculo& Resultado() const { return registro_.Resultado(); }

  CalculoProyecto::Abierto ProyectoAbierto() const override {
    CalculoProyecto::Abierto a;
    const EjecucionMotor::Proyecto p = ejemplo::Vivienda(ruta_);
    a.directorios = p.directorios;
    a.edificio = p.edificio;
    a.ruta = ruta_;
    a.nombre = p.nombre;
    a.objeto = p.objeto;
    a.referencia = p.referencia;
    a.idioma = Idioma::Espanol;
    return a;
  }
  void CargaProyecto(const std::string&) override {}
  void PreparaCalculo() override {}
  void RenuevaTemporal() override {}
  void LimpiaYMarcaReferencias() override {}
  bool CompruebaInstalacionCalculo() override { return true; }
  bool CompruebaFicheroSistemas(const std::string&, std::string*) override { return true; }
  void PonDirectorioProyecto(const std::string&) override {}

  bool CalculaEdificioObjeto() override {
    EjecucionMotor::Pasos pasos;
    pasos.compruebaEntradas = [] { return true; };
    pasos.escribeEntrada = ejemplo::EscribeEntrada;
    pasos.borraRegistro = [this] { BorraSello(); };
    pasos.sellaRegistro = [this] { return registro_.Sella(rutas_, nullptr); };
    return EjecucionMotor(ejemplo::Vivienda(ruta_), std::move(pasos)).Objeto() == EjecucionMotor::Fin::Hecho;
  }
  bool CalculaSoloEdificioObjeto() override { return false; }
  bool CalculaEdificioReferencia() override { return false; }
  bool CargaResultadosTarvo() override { return Carga().Ambos() != CargaResultados::Carga::NoValidos; }
  bool CargaResultadosObjetoTarvo() override { return false; }
  bool CargaResultadosReferenciaTarvo() override { return false; }
  ResultadosTarvo* DameResultadosTarvo() const override { return resultados_.get(); }
  bool CalculaCalificacion(const std::string&) override { return false; }
  CalificacionProyecto Calificacion() override { return CalificacionProyecto({}, {calificacion_, avisos_}); }

  bool ResultadosPropios() const override { return registro_.Propios(rutas_); }
  const sellocalculo::Registro* RegistroCalculo() const override { return registro_.Registro(rutas_); }
  void BorraSello() override { registro_.Borra(rutas_); }
  void AnotaRegistro(const std::string& clave, const std::string& valor) override {
    registro_.Anota(rutas_, clave, valor);
  }
  void RenuevaResultado(bool vigente) override { registro_.Renueva(rutas_, vigente, resultados_.get(), nullptr); }
  void MarcaCalculado() override { RenuevaResultado(true); }
  void ExportaResumenProyecto() override {}
  void PonMotivoCalificacionLote(const std::string&) override {}
  bool CalculaDemanda() override { return false; }
  bool CalculaCargasPunta() override { return false; }
  Lote ProyectosLote() const override { return {}; }
  void OlvidaProyectosLote() override {}
  void CalculaProyectoLote(const std::string&, const std::string&, const std::string&) override {}

 private:
  CargaResultados Carga() {
    return CargaResultados(ejemplo::Carga(&fabrica_, ResultadosPropios()), {resultados_, vista_, avisado_});
  }

  std::string ruta_;
  RegistroProyecto::Rutas rutas_;
  RegistroProyecto registro_;
  FabricaResultadosPrograma fabrica_;
  std::unique_ptr<ResultadosTarvo> resultados_;
  std::unique_ptr<AccesoVistaResultadosTarvo> vista_;
  std::unique_ptr<VistaResultadosTB> calificacion_;
  std::set<std::string> avisos_;
  std::string avisado_;
};

using CadenaSinVentanaTest = EjecucionEjemplo;

#ifdef ZEMBRA_EXE

// The engine inputs are the example's ready-made ones, not written from the project (the
// description writers stay the program's), so the demands are held to the hand-derived
// bands of the engine's own test: heating 15 to 110 kWh/m² (reference 20 to 150), cooling
// positive and at most 60 (70), the house below its reference in heating; and CUMPLE.
TEST_F(CadenaSinVentanaTest, LaViviendaHastaSusDemandasYSuVeredicto) {
  instalaEntregada(0, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  const std::string ruta = copiaEjemplo();
  Directorios::DameInstancia()->PonProyecto(ruta);
  ProgramaSinVentana programa(ruta);
  CalculoProyecto calculo(programa);
  ASSERT_TRUE(calculo.Empieza(CalculoProyecto::Arranque::Reutiliza));
  ASSERT_EQ(calculo.Cumplimiento(), CalculoProyecto::Fin::Calculado)
      << (sumidero_->mensajes.empty() ? "" : sumidero_->mensajes[0].texto);

  const ResultadoCalculo& r = programa.Resultado();
  EXPECT_TRUE(r.Vigente());
  ASSERT_TRUE(r.HayVeredicto());
  EXPECT_TRUE(r.Cumple());
  const CifrasCalculo& c = r.Cifras();
  ASSERT_TRUE(c.demandas);
  const double calefaccion = std::fabs(c.calefaccion), referencia = std::fabs(c.calefaccionReferencia);
  EXPECT_GE(calefaccion, 15.0);
  EXPECT_LE(calefaccion, 110.0);
  EXPECT_GE(referencia, 20.0);
  EXPECT_LE(referencia, 150.0);
  EXPECT_LT(calefaccion, referencia);
  EXPECT_GT(c.refrigeracion, 0.0f);
  EXPECT_LE(c.refrigeracion, 60.0f);
  EXPECT_GT(c.refrigeracionReferencia, 0.0f);
  EXPECT_LE(c.refrigeracionReferencia, 70.0f);
  // The record names the verdict for the project as it was read.
  ASSERT_NE(programa.RegistroCalculo(), nullptr);
  EXPECT_EQ(programa.RegistroCalculo()->Anotacion("VEREDICTO"), "CUMPLE");
}

#endif

}  // namespace
