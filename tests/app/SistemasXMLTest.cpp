/*
 * Checks where a project's systems file goes and what is written into it. The tests build a
 * ProgramaPrincipal on a VentanaDoble, set rutaProyecto and nombreProyecto, and then have the file
 * written by EscribeXMLSistemas or by the edition change. Its members come from the catalogues got
 * with DameInstancia(3), so a test fills those before writing. The result is read back as exact
 * text or as parsed XML, and messages to the user are looked for in sumidero_.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ProgramaPrincipal.h"
#include "core/Contenedor.h"
#include "platform/Ficheros.h"
#include "systems/Catalogos.h"

namespace {

// A catalogue member writing one element named after its kind, as the systems' classes do.
class Miembro : public ObjetoBase {
 public:
  Miembro(const std::string& etiqueta, const std::string& nombre) : ObjetoBase(nombre), etiqueta_(etiqueta) {}
  void EscribeXML(pugi::xml_node& nodo) override {
    // pugixml copies the strings it is given, so the node does not depend on this object's
    // lifetime.
    nodo.append_child(etiqueta_.c_str()).append_attribute("nombre") = nombre.c_str();
  }

 private:
  std::string etiqueta_;
};

class SistemasXMLTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    // The override hides the base version, which therefore has to be called explicitly before
    // installing.
    EntornoPrograma::SetUp();
    instala(4, 0);
  }
  // A fixture member, so it outlives the ProgramaPrincipal that each test builds on it as a local.
  VentanaDoble v;
};

TEST(RutaXMLSistemas, DirectorioDelProyectoYNombre) {
  struct Caso {
    const char *ruta, *nombre, *esperado;
  };
  // The cases cover a dot in a folder name, which must not be taken for the extension, backslash
  // separators, and a bare file name with no folder. For "/obra.v2/casa.cte" and "casa" the folder
  // "/obra.v2/" is kept and "casa.xml" follows it.
  for (const Caso& c : {Caso{"/obra.v2/casa.cte", "casa", "/obra.v2/casa.xml"},
                        Caso{"C:\\obra\\Casa.CTE", "Casa", "C:\\obra\\Casa.xml"},
                        Caso{"casa.cte", "casa", "casa.xml"}}) {
    EXPECT_EQ(ProgramaPrincipal::RutaXMLSistemas(c.ruta, c.nombre), c.esperado) << c.ruta;
  }
}

TEST_F(SistemasXMLTest, SinSistemasCincoContenedoresVaciosEnSuOrden) {
  ProgramaPrincipal p(v);
  p.rutaProyecto = dir_ + "datos/casa.cte";
  p.nombreProyecto = "casa";
  ASSERT_TRUE(p.EscribeXMLSistemas());
  std::string texto;
  ASSERT_TRUE(ficheros::leeFichero(dir_ + "datos/casa.xml", texto));
  // Comparing the whole text fixes the container order, the one-space indent and the final line
  // end, and shows that an empty catalogue still gets its element.
  EXPECT_EQ(texto,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Definicion_Sistema>\n"
            " <Edificio nombre=\"casa\">\n"
            "  <Contenedor nombre=\"FactoresDeCorreccion\" />\n"
            "  <Contenedor nombre=\"Equipos\" />\n"
            "  <Contenedor nombre=\"UnidadesTerminales\" />\n"
            "  <Contenedor nombre=\"DemandasACS\" />\n"
            "  <Contenedor nombre=\"Sistemas\" />\n"
            " </Edificio>\n"
            "</Definicion_Sistema>\n");
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(SistemasXMLTest, CadaCatalogoEscribeSusMiembrosEnSuContenedor) {
  // "Caldera b" goes in before "Caldera a" so that the check below tells insertion order from
  // alphabetical order.
  bdEquipos::DameInstancia(3)->AnadeHijo(new Miembro("Equipo", "Caldera b"));
  bdEquipos::DameInstancia(3)->AnadeHijo(new Miembro("Equipo", "Caldera a"));
  bdSistemaBase::DameInstancia(3)->AnadeHijo(new Miembro("Sistema", "Climatización"));
  ProgramaPrincipal p(v);
  p.rutaProyecto = dir_ + "datos/Cañada.cte";
  p.nombreProyecto = "Cañada";
  ASSERT_TRUE(p.EscribeXMLSistemas());

  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((dir_ + "datos/Cañada.xml").c_str()));
  pugi::xml_node edificio = d.child("Definicion_Sistema").child("Edificio");
  EXPECT_STREQ(edificio.attribute("nombre").value(), "Cañada");
  std::vector<std::string> vistos;
  for (pugi::xml_node c : edificio.children()) {
    std::string linea = std::string(c.name()) + ":" + c.attribute("nombre").value();
    // Flattens a container to one string, such as "Contenedor:Equipos Equipo=Caldera b
    // Equipo=Caldera a"; an empty one keeps just its own name.
    for (pugi::xml_node m : c.children()) linea += std::string(" ") + m.name() + "=" + m.attribute("nombre").value();
    vistos.push_back(linea);
  }
  EXPECT_EQ(vistos, (std::vector<std::string>{"Contenedor:FactoresDeCorreccion", "Contenedor:Equipos Equipo=Caldera b Equipo=Caldera a",
                                              "Contenedor:UnidadesTerminales", "Contenedor:DemandasACS",
                                              "Contenedor:Sistemas Sistema=Climatización"}));
}

TEST_F(SistemasXMLTest, FicheroQueNoSePuedeEscribirSeAvisa) {
  ProgramaPrincipal p(v);
  p.rutaProyecto = dir_ + "no_existe/casa.cte";
  p.nombreProyecto = "casa";
  EXPECT_FALSE(p.EscribeXMLSistemas());
  EXPECT_EQ(cuenta("No se puede abrir el fichero: " + dir_ + "no_existe/casa.xml."), 1);
  // The failed write must not have created the missing folder either.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "no_existe"));
}

TEST_F(SistemasXMLTest, ElCambioDeEdicionEscribeLosSistemasDelProyectoAbierto) {
  ProgramaPrincipal p(v);
  ASSERT_TRUE(p.FormCreate());
  // Put straight into the double's map after FormCreate, so the button carries this title at the
  // click whatever FormCreate left there.
  v.controles["btnCambiar"].titulo = "Tarvo";
  p.rutaProyecto = dir_ + "datos/casa.cte";
  p.nombreProyecto = "casa";
  p.btnCambiarClick();
  EXPECT_TRUE(std::filesystem::exists(dir_ + "datos/casa.xml"));
}

}  // namespace
