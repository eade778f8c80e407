// The bundled examples' systems files: opened with their project in the certification
// edition they give the program every system, unit and demand they hold, and the
// program writes back every element as it stands (they are what the program saves).
// The order of one container's elements is not compared: the loader gives the terminal
// units back in the reverse of the file's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "core/Version.h"
#include "systems/Catalogos.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"

namespace fs = std::filesystem;

namespace {

// Each container's elements, each written whole, in name order.
std::map<std::string, std::vector<std::string>> elementos(const std::string& fichero) {
  pugi::xml_document d;
  EXPECT_TRUE(d.load_file(fichero.c_str())) << fichero;
  std::map<std::string, std::vector<std::string>> todos;
  for (pugi::xml_node c : d.child("Definicion_Sistema").child("Edificio").children("Contenedor")) {
    auto& lista = todos[c.attribute("nombre").value()];
    for (pugi::xml_node e : c.children()) {
      std::ostringstream texto;
      e.print(texto);
      lista.push_back(texto.str());
    }
    std::sort(lista.begin(), lista.end());
  }
  return todos;
}

class SistemasEjemplos : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
  }
  VentanaDoble v;
};

}  // namespace

TEST_F(SistemasEjemplos, SeAbrenEnteroYSeGuardanIguales) {
  struct Caso {
    const char* ejemplo;
    int sistemas, equipos, unidades, demandas;
  };
  for (const Caso& c : {Caso{"vivienda", 2, 2, 12, 1}, Caso{"oficina", 1, 1, 6, 0}}) {
    SCOPED_TRACE(c.ejemplo);
    const std::string origen = std::string(SUITE_EXAMPLES_DIR) + "/" + c.ejemplo + "/" + c.ejemplo;
    const std::string obra = dir_ + c.ejemplo + "/";
    fs::create_directories(obra);
    for (const char* ext : {".cte", ".xml"}) fs::copy_file(origen + ext, obra + c.ejemplo + ext);
    {
      ProgramaPrincipal p(v);
      ASSERT_TRUE(p.FormCreate());
      VaciaModelo<ProgramaPrincipal> vacia{p};
      p.CargaProyecto(obra + c.ejemplo + ".cte");
      ASSERT_EQ(p.rutaProyecto, obra + c.ejemplo + ".cte");
      EXPECT_EQ(bdSistemaBase::DameInstancia(catalogos::kPrograma)->NumeroHijos(), c.sistemas);
      EXPECT_EQ(bdEquipos::DameInstancia(catalogos::kPrograma)->NumeroHijos(), c.equipos);
      EXPECT_EQ(bdUnidadesTerminales::DameInstancia(catalogos::kPrograma)->NumeroHijos(), c.unidades);
      EXPECT_EQ(bddemandaACS::DameInstancia(catalogos::kPrograma)->NumeroHijos(), c.demandas);
      fs::remove(obra + c.ejemplo + ".xml");
      ASSERT_TRUE(p.EscribeXMLSistemas());
    }
    EXPECT_EQ(elementos(obra + c.ejemplo + ".xml"), elementos(origen + ".xml"));
    for (const auto& m : sumidero_->mensajes) ADD_FAILURE() << m.texto;
    liberaTodo();
    sumidero_->limpia();
  }
}

// A project saved holds its own data only: the house saved after the office was opened in
// the same run is the house as saved before, without the office's operating condition or its
// schedules.
TEST_F(SistemasEjemplos, UnProyectoGuardadoNoLlevaNadaDelAbiertoAntes) {
  for (const char* ejemplo : {"vivienda", "oficina"}) {
    fs::create_directories(dir_ + ejemplo);
    for (const char* ext : {".cte", ".xml"})
      fs::copy_file(std::string(SUITE_EXAMPLES_DIR) + "/" + ejemplo + "/" + ejemplo + ext,
                    dir_ + ejemplo + "/" + ejemplo + ext);
  }
  const std::string casa = dir_ + "vivienda/vivienda.cte";
  auto guarda = [&](ProgramaPrincipal& p, const std::string& copia) {
    p.CargaProyecto(casa);
    EXPECT_EQ(p.rutaProyecto, casa);
    EXPECT_TRUE(p.EscribeBDL(dir_ + copia, Version::DameInstancia()->DameVersion()));
    std::ifstream f(dir_ + copia, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  ProgramaPrincipal p(v);
  ASSERT_TRUE(p.FormCreate());
  VaciaModelo<ProgramaPrincipal> vacia{p};
  const std::string sola = guarda(p, "sola.cte");
  p.CargaProyecto(dir_ + "oficina/oficina.cte");
  ASSERT_EQ(p.rutaProyecto, dir_ + "oficina/oficina.cte");
  const std::string tras = guarda(p, "tras.cte");
  EXPECT_EQ(tras.find("Media carga interna"), std::string::npos);
  EXPECT_EQ(tras.size(), sola.size());
  EXPECT_TRUE(tras == sola);
}
