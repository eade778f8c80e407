/*
 * Checks hot-water demands and the catalogue that holds them, working on a temporary climate
 * folder set up by the shared fixture. A test chooses a locality and a building, constructs a
 * demand, and then drives it through its text keys, since the defaults come from that surrounding
 * state. Results are read back as fields, formatted text, XML, database rows and report lines. The
 * order of setup calls matters: several cases hinge on whether the demand existed before its
 * locality or climate year became readable.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <pugixml.hpp>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/Perfil_Diario.h"
#include "systems/bddemandaACS.h"
#include "systems/demandaACS.h"

using pruebassistemas::texto;

// Without climaDeMadrid the localities used here have no readable climate year, so a test gets a
// mains temperature only if it calls that method.
class DemandaACS : public pruebassistemas::EntornoSistemas {
 protected:
  // The localities' climate files become Madrid's climate year, whose mains water
  // averages 18.436853 °C over the year by the correlation (worked by hand for that year).
  void climaDeMadrid() {
    // Overwriting has to be asked for: by default copy_file throws when the destination exists.
    // All seven names, solar0.bin to solar6.bin, receive the same data, so the expected
    // temperature does not depend on which of them a locality reads.
    for (int zona = 0; zona <= 6; ++zona)
      std::filesystem::copy_file(std::string(SUITE_DATA_DIR) + "/meteo/zonaD3.bin",
                                 dir_ / "clima" / ("solar" + std::to_string(zona) + ".bin"),
                                 std::filesystem::copy_options::overwrite_existing);
  }
};

// The default consumption scales with the building: for the 120 given here, 108 is 0.9 per unit of
// area for a single-family house, and 79.2 is 0.66 for the other two types.
TEST_F(DemandaACS, ConsumoPorDefectoDelTipoYAreaDelEdificio) {
  localidad("Zona3");
  struct Caso {
    const char* tipo;
    float litros;
  };
  for (const Caso& c : {Caso{"Unifamiliar", 108.0f}, Caso{"Terciario", 79.2f}, Caso{"Bloque", 79.2f}}) {
    // The building is shared state, so it is released before each case; otherwise the previous
    // type could still decide the default.
    Edificio::Libera();
    edificio(c.tipo, 120.0);
    demandaACS d("D");
    EXPECT_FLOAT_EQ(d.conACSDiario, c.litros) << c.tipo;
    // Moving the value to 5 first proves that the word "defecto" really restores the default. It
    // is a keyword here, not a failed number: other text such as "abc" gives 0 and a message.
    d.PonPropiedad("conACSDiario", "5");
    d.PonPropiedad("conACSDiario", "defecto");
    EXPECT_FLOAT_EQ(d.conACSDiario, c.litros) << c.tipo;
  }
  // The last building of the loop, "Bloque", is still in place for this demand.
  demandaACS d("D");
  EXPECT_EQ(d.DameTipo(), 'Z');
  EXPECT_EQ(d.grupo, "Demanda ACS");
  EXPECT_FLOAT_EQ(d.multiplicador, 1.0f);
  EXPECT_FLOAT_EQ(d.TUso, 60.0f);
  // The locality's climate year cannot be read: no mains temperature, not the catalogue's.
  EXPECT_FLOAT_EQ(d.Tred, demandaACS::kSinLocalidad);
  EXPECT_EQ(d.perfilDiario, "Demanda_Hor");
  EXPECT_TRUE(sumidero.mensajes.empty());
}

// The values that replace rejected input are not the constructor's: a new demand has multiplier 1
// and use temperature 60, but a refused multiplier becomes 3 and a refused temperature 45.
TEST_F(DemandaACS, ValoresConLimitesYDefectos) {
  localidad("Zona4");
  edificio("Unifamiliar", 100.0);
  struct Caso {
    const char* clave;
    const char* valor;
    // A pointer to member lets each row name the float it affects, so one loop covers three
    // fields.
    float demandaACS::*campo;
    float esperado;
    size_t mensajes;
  };
  // Blank text counts as a request for the default, not as an error: an empty TUso gives 45
  // without a message, while 95 gives 45 with one. A decimal comma is accepted, so "2,5" reads as
  // 2.5.
  for (const Caso& c : {Caso{"multiplicador", "0.5", &demandaACS::multiplicador, 3.0f, 1},
                        Caso{"multiplicador", "10001", &demandaACS::multiplicador, 3.0f, 1},
                        Caso{"multiplicador", "2,5", &demandaACS::multiplicador, 2.5f, 0},
                        Caso{"TUso", "95", &demandaACS::TUso, 45.0f, 1},
                        Caso{"TUso", "30", &demandaACS::TUso, 30.0f, 0},
                        Caso{"TUso", "", &demandaACS::TUso, 45.0f, 0},
                        Caso{"conACSDiario", "-1", &demandaACS::conACSDiario, 0.0f, 1},
                        Caso{"conACSDiario", "abc", &demandaACS::conACSDiario, 0.0f, 1}}) {
    demandaACS d("D");
    // Clearing after construction leaves only the messages of the set under test to be counted.
    sumidero.limpia();
    d.PonPropiedad(c.clave, c.valor);
    EXPECT_FLOAT_EQ(d.*c.campo, c.esperado) << c.clave << " " << c.valor;
    EXPECT_EQ(sumidero.mensajes.size(), c.mensajes) << c.clave << " " << c.valor;
  }
  demandaACS d("D");
  // An unknown profile name is not kept; the demand falls back to "1/24".
  d.PonPropiedad("perfilDiario", "Otro");
  EXPECT_EQ(d.perfilDiario, "1/24");
  d.PonPropiedad("nombre", "x");
  d.PonPropiedad("Nombre", "x");  // demands are renamed by the systems window directly
  EXPECT_EQ(d.nombre, "D");

  // Each key has its own number of decimals, so 108.456 shows as 108.46 and 60 as 60.0. The string
  // t carries the previous answer into each call, which proves that Tred and the unknown key
  // actively blank it.
  d.conACSDiario = 108.456f;
  std::string t = "previo";
  for (auto [clave, esperado] : {std::pair{"conACSDiario", "108.46"}, std::pair{"multiplicador", "1.00"},
                                 std::pair{"TUso", "60.0"}, std::pair{"Tred", ""},
                                 std::pair{"perfilDiario", "1/24"}, std::pair{"Nombre", "D"},
                                 std::pair{"desconocida", ""}}) {
    d.DamePropiedad(clave, t);
    EXPECT_EQ(t, esperado) << clave;
  }
  ConfiguracionRegional::PonSeparadorDecimal(',');
  d.DamePropiedad("TUso", t);
  EXPECT_EQ(t, "60,0");
  // The numeric getter differs from the text one: with no temperature available it leaves the
  // caller's variable untouched, so -1 survives.
  float r = -1;
  d.DamePropiedad("Tred", r);
  EXPECT_FLOAT_EQ(r, -1.0f);  // none to give
}

TEST_F(DemandaACS, LaTemperaturaDeRedEsLaDelClimaConElQueSeCalculaYNuncaUnaMarca) {
  edificio("Unifamiliar", 100.0);
  // Each call writes into a fresh document, so texts from successive calls never mix.
  auto elemento = [](demandaACS& d) {
    pugi::xml_document doc;
    pugi::xml_node padre = doc.append_child("SIS_ACS");
    d.EscribeXMLElemento(padre, true);
    return texto(padre);
  };
  // Without a locality, and with one whose climate year cannot be read: nothing to show
  // or store, whatever a file held.
  demandaACS sin("Cocina");
  sin.PonPropiedad("TredLibre", "0");
  std::string t = "previo";
  sin.DamePropiedad("Tred", t);
  EXPECT_EQ(t, "");
  EXPECT_EQ(elemento(sin).find("TRed"), std::string::npos) << elemento(sin);
  localidad("Zona2");
  EXPECT_EQ(elemento(sin).find("TRed"), std::string::npos) << elemento(sin);

  // The climate year read: the year's mean mains water, refreshed when the locality
  // comes after the demand; a file's 0 or a typed value is not taken.
  climaDeMadrid();
  demandaACS d("Ducha");
  EXPECT_NEAR(d.Tred, 18.436853f, 1e-4f);
  // Values in range are ignored silently, whereas 31 below is also reported. The temperature stays
  // that of the climate year in both cases.
  for (auto [clave, valor] : {std::pair{"TredLibre", "0"}, std::pair{"TredLibre", "25"}, std::pair{"Tred", "3"}}) {
    d.PonPropiedad(clave, valor);
    EXPECT_NEAR(d.Tred, 18.436853f, 1e-4f) << clave << " " << valor;
  }
  EXPECT_TRUE(sumidero.mensajes.empty());
  d.PonPropiedad("TredLibre", "31");  // still refused as a mains temperature
  EXPECT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_NEAR(d.Tred, 18.436853f, 1e-4f);
  sumidero.limpia();
  // The display rounds to one decimal, but the XML keeps the float's precision; matching only the
  // start "18.4368" leaves its last digits free.
  sin.DamePropiedad("Tred", t);
  EXPECT_EQ(t, "18.4");
  EXPECT_NE(elemento(sin).find("<TRed>18.4368"), std::string::npos) << elemento(sin);
  EXPECT_TRUE(sumidero.mensajes.empty());
}

// Each demand is inserted as the first child, so the one written last comes first: Bano, then
// Cocina, then the tImpulsion that was already there. The flag true adds "dem_" to the name.
// Numbers use a point even though the regional separator is a comma.
TEST_F(DemandaACS, ElementoConPrefijoPrimeroBajoElPadreYConPunto) {
  localidad("Zona1");
  edificio("Unifamiliar", 120.0);
  ConfiguracionRegional::PonSeparadorDecimal(',');
  demandaACS cocina("Cocina"), bano("Bano");
  cocina.PonPropiedad("TUso", "55,5");
  cocina.PonPropiedad("multiplicador", "2.1");
  pugi::xml_document doc;
  pugi::xml_node padre = doc.append_child("SIS_ACS");
  padre.append_child("tImpulsion");
  cocina.EscribeXMLElemento(padre, true);
  bano.EscribeXMLElemento(padre, false);
  EXPECT_EQ(texto(padre),
            "<SIS_ACS>"
            "<DemandaACS nombre=\"Bano\"><perfilDiario>Demanda_Hor</perfilDiario><conACSDiario>108</conACSDiario>"
            "<multiplicador>1</multiplicador><TUso>60</TUso></DemandaACS>"
            "<DemandaACS nombre=\"dem_Cocina\"><perfilDiario>Demanda_Hor</perfilDiario><conACSDiario>108</conACSDiario>"
            "<multiplicador>2.1</multiplicador><TUso>55.5</TUso></DemandaACS>"
            "<tImpulsion/></SIS_ACS>");
  // The project form takes no flag and keeps the plain name.
  pugi::xml_node proyecto = doc.append_child("DemandasACS");
  cocina.EscribeXML(proyecto);
  EXPECT_STREQ(proyecto.first_child().attribute("nombre").value(), "Cocina");
}

TEST_F(DemandaACS, FilaDeLaBaseDeDatos) {
  localidad("Zona5");
  edificio("Terciario", 120.0);
  BaseDatosSQLite bd;
  pruebasequipos::abreBaseProyecto(bd, "demanda.sdb");
  // The climate must be in place before the row is inserted, because the fourth column stores the
  // mains temperature: 18.436853 becomes 18.43685.
  climaDeMadrid();
  // The apostrophe checks that the name is escaped in the SQL text.
  demandaACS d("Ducha's");
  EXPECT_GT(d.InsertaSQL(bd, 0), 0);
  // Database numbers do follow the regional separator, unlike the XML, so the second row holds
  // commas. Inserting the same demand twice adds two rows.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  d.PonPropiedad("perfilDiario", "");
  d.InsertaSQL(bd, 0);
  EXPECT_EQ(pruebasequipos::filas(bd, "demandaACS"),
            (std::vector<std::string>{"79.20000|1.00000|60.00000|18.43685|Demanda_Hor|Ducha's",
                                      "79,20000|1,00000|60,00000|18,43685|1/24|Ducha's"}));
}

TEST_F(DemandaACS, CatalogoPorTipoYSuTitulo) {
  edificio("Unifamiliar", 10.0);
  // Only catalogue numbers 0, 2 and 3 exist among those tried; the rest give null, so callers must
  // check. Repeated calls return the same object.
  for (int tipo : {1, 4, 5, -1}) EXPECT_EQ(bddemandaACS::DameInstancia(tipo), nullptr) << tipo;
  for (auto [tipo, nombre] : {std::pair{0, "ListaTablEstandar"}, std::pair{2, "ListaAcrUsuario"},
                              std::pair{3, "ListaPrograma"}}) {
    bddemandaACS* c = bddemandaACS::DameInstancia(tipo);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DameNombre(), nombre);
    EXPECT_EQ(bddemandaACS::DameInstancia(tipo), c);
  }
  bddemandaACS* proyecto = bddemandaACS::DameInstancia(3);
  pruebasequipos::InformeGrabador informe;
  // An empty catalogue prints nothing, not even its heading.
  proyecto->ImprimePropiedadesPDF(informe);
  EXPECT_TRUE(informe.lineas.empty());

  const std::string creado = proyecto->CreaHijo("Demanda", demandaACS::kTipo);
  ASSERT_NE(proyecto->BuscaPorNombre(creado), nullptr);
  EXPECT_EQ(proyecto->BuscaPorNombre(creado)->DameTipo(), 'Z');
  EXPECT_NE(proyecto->CreaHijo("Perfil", Perfil_Diario::kTipo), "");
  auto* d = dynamic_cast<demandaACS*>(proyecto->BuscaPorNombre(creado));
  ASSERT_NE(d, nullptr);
  // Writing the fields directly bypasses the setters and their limits. 14.25 is exact in binary,
  // so its tie rounds to the even digit and prints as 14.2.
  d->conACSDiario = 120;
  d->TUso = 60;
  d->Tred = 14.25f;
  d->multiplicador = 2;
  proyecto->ImprimePropiedadesPDF(informe);
  // The heading, then what the simulation heats: consumption, temperatures, copies, profile.
  ASSERT_FALSE(informe.lineas.empty());
  EXPECT_EQ(informe.lineas[0], "titulo 0|Demandas");
  std::vector<std::string> filas;
  // Keeps the text between the first and second bars: "pequena 1|Nombre;X|0.4" would give
  // "Nombre;X".
  for (const std::string& l : informe.lineas)
    if (l.rfind("pequena", 0) == 0) filas.push_back(l.substr(l.find('|') + 1, l.find('|', l.find('|') + 1) - l.find('|') - 1));
  EXPECT_EQ(filas, (std::vector<std::string>{"Nombre;" + creado, "Consumo diario (l/día);120.00", "Temperatura de uso (°C);60.0",
                                             "Temperatura media del agua de red (°C);14.2",
                                             "Multiplicador;2", "Perfil diario;Demanda_Hor"}));

  // Releasing drops the contents, so the earlier pointers are not used again and a newly requested
  // catalogue has no children.
  proyecto->Libera();
  bddemandaACS* nuevo = bddemandaACS::DameInstancia(3);
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->NumeroHijos(), 0);
}
