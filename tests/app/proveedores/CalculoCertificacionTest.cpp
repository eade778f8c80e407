// The certification edition's calculate command with the systems step the program
// installs: the example house through the stand-in engine and generator, then the
// stand-in systems simulator (tests/support/simulador) on the input document the
// systems controller writes, or no simulator at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/proveedores/ProveedoresPrograma.h"
#include "core/Cambios.h"
#include "model/Espacio.h"
#include "results/ResultadosTarvo.h"
#include "results/VistaResultadosTB.h"
#include "systems/Catalogos.h"
#include "systems/SIS_Acs.h"
#include "systems/SIS_Cal_Multizona_Agua.h"
#include "systems/vistaGeneral.h"

namespace fs = std::filesystem;

namespace {

const char* const kMotorBien =
    "escribe resultados/newBDL.res resultados del edificio\n"
    "escribe resultados/NewBDL.tbl tabla\n"
    "escribe temporal/ResumenRCC.bin zonas del edificio\n"
    "escribe temporal/newBDL.log CUMPLE\n";
const char* const kMotorReferencia =
    "escribe resultados/newBDL.res resultados de la referencia\n"
    "escribe temporal/ResumenRCC.bin zonas de la referencia\n";
const char* const kGeneradorBien = "escribe datos/newBDL.REF referencia\n";

// A rating that takes whatever the simulator reported (the rating's own tables are the
// results tests').
class VistaCalifica : public VistaResultadosTB {
 public:
  bool CalculaResidencial(const std::string& nombre) override {
    leido = LeeResultados(nombre, false);
    return leido;
  }
  bool CalculaTerciario(const std::string& nombre) override {
    leido = LeeResultados(nombre, false) && LeeResultados(nombre, true);
    return leido;
  }
  bool leido = false;
};
class FabricaCalifica : public FabricaResultados {
 public:
  std::unique_ptr<ResultadosTarvo> CreaResultadosTarvo() override { return std::make_unique<ResultadosTarvo>(); }
  std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo&) override { return nullptr; }
  std::unique_ptr<VistaResultadosTB> CreaVistaResultadosTB() override { return std::make_unique<VistaCalifica>(); }
};

class CalculoCertificacion : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
    for (const char* programa : {"Zembra", "Falmet"}) fs::copy_file(PROGRAMA_FALSO, dir_ + programa);
    inicio_ = fs::current_path();
    programa_ = std::make_unique<ProgramaPrincipal>(ventana_);
    ListaProveedores lista;
    lista.fabricaResultados = &fabrica_;
    proveedores_ = std::make_unique<ProveedoresPrograma>(programa_->Sesion(), &ventana_, lista);
    ASSERT_TRUE(programa_->FormCreate());
    fs::create_directories(dir_ + "obra");
    fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte", dir_ + "obra/Casa.cte");
    ASSERT_TRUE(programa_->LeeProyecto(dir_ + "obra/Casa.cte", false));
    programa_->rutaProyecto = dir_ + "obra/Casa.cte";
    programa_->nombreProyecto = "Casa";
    programa_->nombreObjeto = "CasaO";
    programa_->nombreReferencia = "CasaR";
    programa_->modoLote = true;  // the element checks are passed over
    // The shipped systems library, as opening a project loads it, and the project's one
    // system, as its systems file would give it.
    vistaGeneral::DameInstanciaModo(0)->CargaLibreriaXML();
    bdSistemaBase::DameInstancia(3)->AnadeHijo(new SIS_Acs("ACS"));
    guion("Zembra.1.guion", kMotorBien);
    guion("Falmet.guion", kGeneradorBien);
    guion("Zembra.2.guion", kMotorReferencia);
    guion("PIVR2.valores", "Obj Final 1000 500 200 1700\nObj Primaria 2600 1300 520 4420\n"
                           "Obj Emisiones 650 325 130 1105\nRef Final 2000 1000 0 3000\n"
                           "Ref Primaria 5200 2600 0 7800\nRef Emisiones 1300 650 0 1950\n");
    sumidero_->limpia();
  }
  void TearDown() override {
    fs::current_path(inicio_);
    if (programa_) programa_->LimpiaModelo();
    proveedores_.reset();
    programa_.reset();
    EntornoPrograma::TearDown();
  }
  void guion(const std::string& fichero, const std::string& texto) { std::ofstream(dir_ + fichero) << texto; }
  bool habilitado(const std::string& control) { return ventana_.controles[control].habilitado; }
  // No space keeps a mark or a flow once the calculation is over.
  void compruebaRestaurado() {
    Edificio* e = Edificio::DameInstancia("Edificio");
    int espacios = 0;
    for (int p = 0; p < e->NumeroHijos(); ++p)
      for (int i = 0; i < e->DameHijo(p)->NumeroHijos(); ++i)
        if (auto* s = dynamic_cast<Espacio*>(e->DameHijo(p)->DameHijo(i))) {
          ++espacios;
          EXPECT_FALSE(s->TieneCalefaccion() || s->TieneRefrigeracion()) << s->nombre;
          EXPECT_EQ(s->DameCaudalVentilacion(), 0.0f) << s->nombre;
        }
    EXPECT_GT(espacios, 0);
    EXPECT_EQ(bdSistemaBase::DameInstancia(2)->NumeroHijos(), 0);
    EXPECT_EQ(bdEquipos::DameInstancia(2)->NumeroHijos(), 0);
  }

  VentanaDoble ventana_;
  FabricaCalifica fabrica_;
  std::unique_ptr<ProgramaPrincipal> programa_;
  std::unique_ptr<ProveedoresPrograma> proveedores_;
  fs::path inicio_;
};

}  // namespace

TEST_F(CalculoCertificacion, CalcularConElSimuladorDeSistemas) {
  fs::copy_file(SIMULADOR_FALSO, dir_ + "PIVR2");
  // A report of an earlier run is never taken for this one's.
  std::ofstream(prueba::enCarpeta(Directorios::DameInstancia()->DameRutaResultadosProyecto("CasaObj.res"))) << "informe anterior";
  programa_->btnCalcularClick();

  EXPECT_EQ(cuenta("no está disponible"), 0);
  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  // The document the simulator ran on: the project's hot-water system, then one
  // automatic single-zone system for every conditioned space the project leaves
  // without heating and cooling.
  pugi::xml_document documento;
  ASSERT_TRUE(documento.load_file(Directorios::DameInstancia()->DameRutaDatosProyecto("Casa_DS.XML").c_str()));
  pugi::xml_node edificio = documento.child("PIVR2xml").child("Edificio");
  EXPECT_STREQ(edificio.child_value("ordenPIVR2"), "cargarZonasTarvo(\"CasaORCC.bin\")");
  EXPECT_TRUE(edificio.find_child_by_attribute("Contenedor", "nombre", "TiposEnergia").child("TipoEnergia"));
  pugi::xml_node sistemas = edificio.find_child_by_attribute("Contenedor", "nombre", "Sistemas");
  std::vector<std::string> elementos;
  for (pugi::xml_node s : sistemas.children()) elementos.push_back(std::string(s.name()) + " " + s.attribute("nombre").value());
  ASSERT_GE(elementos.size(), 2u);
  EXPECT_EQ(elementos[0].rfind("SIS_ACS ", 0), 0u) << elementos[0];
  EXPECT_EQ(elementos[1], "SIS_UNIZONA S_UnizonaC_Acondicionado");
  // Its constant-efficiency equipment covers both services at the fixed efficiencies.
  pugi::xml_node equipo = sistemas.child("SIS_UNIZONA").child("EQ_RendimientoCte");
  EXPECT_NE(std::string(equipo.attribute("nombre").value()).find("RenCteC_Acondicionado"), std::string::npos);
  EXPECT_STREQ(equipo.child_value("renCal"), "0.75");
  EXPECT_STREQ(equipo.child_value("renRef"), "1.7");
  // A residential building runs no reference simulation.
  EXPECT_FALSE(prueba::hayEn(dir_ + "datos", "Casa_DS_REF.XML"));

  EXPECT_NE(prueba::lee(Directorios::DameInstancia()->DameRutaResultadosProyecto("CasaObj.res")).find("CAL = 1000"), std::string::npos);
  EXPECT_TRUE(static_cast<VistaCalifica*>(programa_->DameVistaResultadosTB())->leido);
  EXPECT_TRUE(programa_->CalificacionVigente());
  EXPECT_TRUE(habilitado("btnResultados"));
  EXPECT_TRUE(habilitado("btnPDF"));
  compruebaRestaurado();
}

TEST_F(CalculoCertificacion, SinElSimuladorLoDiceYNoCalifica) {
  std::ofstream(dir_ + "temporal/PIVR2.log") << "Simulacion terminada\n";
  programa_->btnCalcularClick();

  EXPECT_EQ(cuenta("no está disponible"), 0);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "El programa PIVR2 no está instalado.\n");
  EXPECT_FALSE(fs::exists(Directorios::DameInstancia()->DameRutaResultadosProyecto("CasaObj.res")));
  EXPECT_FALSE(prueba::hayEn(dir_ + "datos", "Casa_DS.XML"));
  // Nothing is rated.
  auto* vista = static_cast<VistaCalifica*>(programa_->DameVistaResultadosTB());
  EXPECT_TRUE(!vista || !vista->leido);
  EXPECT_FALSE(habilitado("btnResultados"));
  EXPECT_FALSE(habilitado("btnPDF"));
  compruebaRestaurado();
}

namespace {
const char* const kAcondicionados[] = {"P01_E01", "P01_E02", "P01_E03", "P02_E01", "P02_E02", "P02_E03"};
}  // namespace

// A tertiary building: no automatic systems; its reference building gets one reference
// system for each space the project heats, and both simulations are rated.
TEST_F(CalculoCertificacion, TerciarioConSusSistemasDeReferencia) {
  fs::copy_file(SIMULADOR_FALSO, dir_ + "PIVR2");
  programa_->edificio->PonPropiedad("Tipo edificio", std::string("Terciario"));
  auto* calefaccion = new SIS_Cal_Multizona_Agua("Radiadores");
  for (const char* zona : kAcondicionados) calefaccion->AnadeZona(zona);
  bdSistemaBase::DameInstancia(3)->AnadeHijo(calefaccion);
  programa_->btnCalcularClick();

  for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
  auto sistemas = [this](const std::string& fichero) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_file(Directorios::DameInstancia()->DameRutaDatosProyecto(fichero).c_str())) << fichero;
    std::vector<std::string> e;
    for (pugi::xml_node s : d.child("PIVR2xml")
                                .child("Edificio")
                                .find_child_by_attribute("Contenedor", "nombre", "Sistemas")
                                .children())
      e.push_back(std::string(s.name()) + " " + s.attribute("nombre").value() + " " + s.child_value("zona"));
    return e;
  };
  const std::vector<std::string> objeto = sistemas("Casa_DS.XML");
  ASSERT_EQ(objeto.size(), 2u);
  EXPECT_EQ(objeto[1].rfind("SIS_CAL_MULTIZONA_AGUA ", 0), 0u) << objeto[1];
  std::vector<std::string> referencia;
  for (const char* zona : kAcondicionados)
    referencia.push_back("SIS_UNIZONA S_UnizonaC_REF" + (referencia.empty() ? "" : std::to_string(referencia.size())) +
                         " \"" + zona + "\"");
  EXPECT_EQ(sistemas("Casa_DS_REF.XML"), referencia);
  EXPECT_TRUE(fs::exists(Directorios::DameInstancia()->DameRutaResultadosProyecto("CasaRef.res")));
  EXPECT_TRUE(static_cast<VistaCalifica*>(programa_->DameVistaResultadosTB())->leido);
  EXPECT_TRUE(habilitado("btnResultados"));
  compruebaRestaurado();
  // The reference systems stay until the next tertiary calculation.
  EXPECT_EQ(bdSistemaBase::DameInstancia(4)->NumeroHijos(), 6);
}

// A tertiary building gets no automatic systems: a conditioned space its systems leave
// unserved would leave its demand out of the rating, so the calculation stops there,
// naming the spaces, before the simulator runs.
TEST_F(CalculoCertificacion, TerciarioConUnEspacioSinSistemaNoSeCalifica) {
  fs::copy_file(SIMULADOR_FALSO, dir_ + "PIVR2");
  programa_->edificio->PonPropiedad("Tipo edificio", std::string("Terciario"));
  auto* calefaccion = new SIS_Cal_Multizona_Agua("Radiadores");
  for (const char* zona : kAcondicionados)
    if (std::string(zona) != "P02_E02") calefaccion->AnadeZona(zona);
  bdSistemaBase::DameInstancia(3)->AnadeHijo(calefaccion);
  programa_->btnCalcularClick();

  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find("espacios acondicionados P02_E02:"), std::string::npos)
      << sumidero_->mensajes[0].texto;
  EXPECT_FALSE(prueba::hayEn(dir_ + "datos", "Casa_DS.XML"));
  auto* vista = static_cast<VistaCalifica*>(programa_->DameVistaResultadosTB());
  EXPECT_TRUE(!vista || !vista->leido);
  EXPECT_FALSE(programa_->CalificacionVigente());
  EXPECT_FALSE(habilitado("btnPDF"));
  compruebaRestaurado();
}
