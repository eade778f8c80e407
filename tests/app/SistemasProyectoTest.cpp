// Opening a project in the certification edition loads its systems and the systems
// library, through the main window's own open command; a systems file that cannot be
// read is said so and is not written over unasked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "systems/Catalogos.h"
#include "systems/bdTipoEnergia.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"
#include "systems/vistaGeneral.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

const std::string kEjemplo = std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte";
const std::string kSistemas = std::string(SUITE_SOURCE_DIR) + "/tests/systems/fixtures/sistemas-proyecto.xml";

class SistemasProyectoTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    ruta_ = dir_ + "obra/casa.cte";
    xml_ = dir_ + "obra/casa.xml";
    instala(4, 0);
    p = std::make_unique<ProgramaPrincipal>(v);
    ASSERT_TRUE(p->FormCreate());
    sumidero_->limpia();
    fs::create_directories(dir_ + "obra");
    fs::copy_file(kEjemplo, ruta_);
  }
  void TearDown() override {
    if (p) p->LimpiaModelo();
    p.reset();
    EntornoPrograma::TearDown();
  }
  static int cuantos(Contenedor* c) { return c->NumeroHijos(); }
  // The loaders' fixture as a project's file: its direct-expansion systems name outdoor
  // units it does not hold, it holds an equipment of no known class, and its mixed
  // system heats with the radiator of the heating system, which the open refuses; here
  // they name an equipment it holds, and the unknown one and the radiator's second
  // system are left out.
  void copiaSistemas() {
    std::string t = lee(kSistemas);
    const std::string segundo = "<UnidadesTerminales><UnidadTerminal>Radiador1</UnidadTerminal></UnidadesTerminales>\n"
                                "    <Zonas><Zona>P01_E01</Zona></Zonas>\n   </SIS_MIXTO>";
    if (const size_t i = t.find(segundo); i != std::string::npos) t.replace(i, segundo.size(), "</SIS_MIXTO>");
    const std::string desconocido = "<EQ_Desconocido nombre=\"X\"/>";
    if (const size_t i = t.find(desconocido); i != std::string::npos) t.erase(i, desconocido.size());
    for (const std::string de : {"<Equipo>Exterior1</Equipo>", "<Equipo>Exterior2</Equipo>"})
      for (size_t i = t.find(de); i != std::string::npos; i = t.find(de)) t.replace(i, de.size(), "<Equipo>RC1</Equipo>");
    std::ofstream(xml_, std::ios::binary) << t;
  }
  std::string ruta_, xml_;
  VentanaDoble v;
  std::unique_ptr<ProgramaPrincipal> p;
};

TEST_F(SistemasProyectoTest, AbrirUnProyectoCargaSusSistemasYLaLibreria) {
  copiaSistemas();
  p->CargaProyecto(ruta_);

  EXPECT_EQ(cuantos(bdSistemaBase::DameInstancia(3)), 9);
  EXPECT_EQ(cuantos(bdEquipos::DameInstancia(3)), 2);
  EXPECT_EQ(cuantos(bdUnidadesTerminales::DameInstancia(3)), 3);
  EXPECT_EQ(cuantos(bdTablas::DameInstancia(3)), 4);
  EXPECT_EQ(cuantos(bddemandaACS::DameInstancia(3)), 1);
  ASSERT_NE(bdSistemaBase::DameInstancia(3)->BuscaPorNombre("Mixto1"), nullptr);
  // The delivered library, with the carriers the equipment names.
  for (const char* carrier : {"Electricidad", "Gas Natural", "Gasoleo"})
    EXPECT_NE(bdTipoEnergia::DameInstancia(0)->BuscaPorNombre(carrier), nullptr) << carrier;
  EXPECT_GT(cuantos(bdEquipos::DameInstancia(0)), 0);
  for (const auto& m : sumidero_->mensajes) EXPECT_EQ(m.texto.find("XML"), std::string::npos) << m.texto;

  // Saved, the systems file holds them again; a new project starts without them.
  fs::remove(xml_);
  ASSERT_TRUE(p->EscribeXMLSistemas());
  EXPECT_NE(lee(xml_).find("<SIS_MIXTO nombre=\"Mixto1\">"), std::string::npos);
  p->btnNuevoClick();
  EXPECT_EQ(cuantos(bdSistemaBase::DameInstancia(3)), 0);
  EXPECT_GT(cuantos(bdEquipos::DameInstancia(0)), 0);
}

TEST_F(SistemasProyectoTest, ElCierreVaciaTodosLosCatalogos) {
  copiaSistemas();
  p->CargaProyecto(ruta_);
  ASSERT_GT(cuantos(bdSistemaBase::DameInstancia(3)), 0);
  sumidero_->respuestas = {mensajes::Respuesta::Si};
  ASSERT_TRUE(p->FormClose());
  EXPECT_EQ(vistaGeneral::Existente(), nullptr);
  EXPECT_EQ(cuantos(bdSistemaBase::DameInstancia(3)), 0);
  EXPECT_EQ(cuantos(bdEquipos::DameInstancia(0)), 0);
}

TEST_F(SistemasProyectoTest, UnFicheroDeSistemasIlegibleSeAvisaYNoSeSobrescribeSinPreguntar) {
  const std::string roto = lee(kSistemas).substr(0, 2000);
  std::ofstream(xml_) << roto;
  p->CargaProyecto(ruta_);

  EXPECT_EQ(cuenta("Error en la lectura del fichero XML"), 1);
  EXPECT_EQ(cuantos(bdSistemaBase::DameInstancia(3)), 0);
  EXPECT_EQ(cuantos(bdTablas::DameInstancia(3)), 0);
  EXPECT_EQ(cuantos(bdEquipos::DameInstancia(3)), 0);
  // The library is loaded all the same.
  EXPECT_GT(cuantos(bdEquipos::DameInstancia(0)), 0);

  // Refused, the file stays; accepted, it is written with what the project now holds.
  sumidero_->limpia();
  sumidero_->respuestas = {mensajes::Respuesta::No};
  EXPECT_TRUE(p->EscribeXMLSistemas());
  EXPECT_EQ(lee(xml_), roto);
  EXPECT_EQ(cuenta("no se pudo leer al abrir el proyecto. ¿Desea sustituirlo"), 1);
  sumidero_->respuestas = {mensajes::Respuesta::Si};
  EXPECT_TRUE(p->EscribeXMLSistemas());
  EXPECT_NE(lee(xml_), roto);
  EXPECT_TRUE(p->EscribeXMLSistemas());
  EXPECT_EQ(cuenta("no se pudo leer al abrir el proyecto"), 2);
}

TEST_F(SistemasProyectoTest, UnProyectoSinFicheroDeSistemasSeAbreSinSistemas) {
  p->CargaProyecto(ruta_);
  EXPECT_EQ(cuantos(bdSistemaBase::DameInstancia(3)), 0);
  EXPECT_GT(cuantos(bdEquipos::DameInstancia(0)), 0);
  EXPECT_EQ(cuenta("XML"), 0);
}

}  // namespace
