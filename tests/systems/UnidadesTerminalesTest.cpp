/*
 * Checks the three kinds of terminal unit from their defaults and range checks to XML, validity,
 * database rows, report lines and copies. The kinds share the base class UnidadesTerminales,
 * through which the project elements are written in one loop. Catalogues are shared by number,
 * with 0 used as the library and 3 as the project, so units and systems added in a test outlive
 * the local variables and have to be released. The regional separator is shared as well: it
 * changes database texts but not the XML. Each unit element is placed in front of the earlier
 * ones, which explains the reversed order in the expected texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>

#include "BaseProyecto.h"
#include "EntornoSistemas.h"
#include "core/ConfiguracionRegional.h"
#include "systems/SistemaBase.h"
#include "systems/UT_AguaCaliente.h"
#include "systems/UT_ED_UnidadInterior.h"
#include "systems/UT_ImpulsionAire.h"
#include "systems/bdUnidadesTerminales.h"

using pruebassistemas::texto;

namespace {

// A project system that names terminal units.
class SistemaConUnidades : public SistemaBase {
 public:
  // A multizone system's kind: only the kinds with terminal units are asked for them.
  SistemaConUnidades(std::string n, ListaCadenas unidades) : SistemaBase(std::move(n)), unidades_(std::move(unidades)) {
    tipo = 81;
  }
  int DameNumeroUnidadesTerminales() override { return static_cast<int>(unidades_.size()); }
  // Indices run from 0 to one less than the number reported above; at() throws for any other, so a
  // wrong loop bound shows up as a failed test.
  std::string DameUnidadTerminal(int i) override { return unidades_.at(static_cast<size_t>(i)); }

 private:
  ListaCadenas unidades_;
};

}  // namespace

class Unidades : public pruebassistemas::EntornoSistemas {
 protected:
  // The project's units are released first, since a unit left behind would occupy its name and
  // change the names given to copies in a later test. DameInstancia may return null, hence the
  // test, and the base class cleans up last.
  void TearDown() override {
    if (bdUnidadesTerminales* u = bdUnidadesTerminales::DameInstancia(3)) u->Libera();
    pruebassistemas::EntornoSistemas::TearDown();
  }
};

TEST_F(Unidades, ElementoConRepeticionesComillasYPrefijo) {
  Planta* planta = edificio("Unifamiliar", 50.0, 3);
  // The 3 given to the building and the 2 given to this space multiply to the 6 written for the
  // radiator that serves it. Units without a known zone get 1.
  espacio(planta, "Sala", 2);
  ConfiguracionRegional::PonSeparadorDecimal(',');
  UT_ED_UnidadInterior interior("UI1");
  interior.multiplicador = 7;  // the unit's own multiplier is not written
  UT_AguaCaliente radiador("R1");
  radiador.PonZona("Sala");
  UT_ImpulsionAire rejilla("I1");
  pugi::xml_document doc;
  pugi::xml_node padre = doc.append_child("Sistema");
  // The flag decides the element's name attribute: with true the name gets the prefix "UT_", with
  // false it stays as it is.
  interior.EscribeXMLElemento(padre, false);
  radiador.EscribeXMLElemento(padre, true);
  rejilla.EscribeXMLElemento(padre, true);
  // Zone names are written inside literal double quotes, also when undefined, and numbers keep the
  // point although the separator is a comma.
  EXPECT_EQ(texto(padre),
            "<Sistema>"
            "<UT_ImpulsionAire nombre=\"UT_I1\"><zona>\"Sin definir\"</zona><vImpulsionNom>1200</vImpulsionNom>"
            "<multiplicador>1</multiplicador></UT_ImpulsionAire>"
            "<UT_AguaCaliente nombre=\"UT_R1\"><zona>\"Sala\"</zona><capNom>4</capNom><dtTermostato>1</dtTermostato>"
            "<multiplicador>6</multiplicador></UT_AguaCaliente>"
            "<UT_ED_UnidadInterior nombre=\"UI1\"><zona>\"Sin definir\"</zona><capTotRefNom>4</capTotRefNom>"
            "<capSenRefNom>2.6</capSenRefNom><capCalNom>4</capCalNom><vImpulsionNom>1200</vImpulsionNom>"
            "<vVentilacion>0</vVentilacion><dtTermostato>1</dtTermostato><multiplicador>1</multiplicador>"
            "</UT_ED_UnidadInterior></Sistema>");
  pugi::xml_node proyecto = doc.append_child("Contenedor");
  // The project form takes its name from nombreUnidad, without prefix, while the simulator form
  // above uses nombre.
  radiador.nombreUnidad = "Radiador nuevo";
  radiador.EscribeXML(proyecto);
  EXPECT_STREQ(proyecto.first_child().attribute("nombre").value(), "Radiador nuevo");
}

TEST_F(Unidades, ValoresPorClave) {
  UT_ED_UnidadInterior u("U");
  EXPECT_EQ(u.DameTipo(), 'Y');
  EXPECT_EQ(u.grupo, "U.T. Unidad Interior");
  EXPECT_EQ(u.nombreUnidad, "U");
  std::string t;
  // The last pair checks that keys are case-sensitive. t still holds "1" from the multiplier, so
  // the expected empty text shows that an unknown key clears the result, unlike a carrier's
  // DamePropiedad, which leaves it alone.
  for (auto [clave, esperado] : {std::pair{"capTotRefNom", "4.0"}, std::pair{"capSenRefNom", "2.6000"},
                                 std::pair{"capCalNom", "4.0"}, std::pair{"vImpulsionNom", "1200.0"},
                                 std::pair{"vVentilacion", "0.0"}, std::pair{"dtTermostato", "1.0"},
                                 std::pair{"Zona", "Sin definir"}, std::pair{"multiplicador", "1"},
                                 std::pair{"zona", ""}}) {
    u.DamePropiedad(clave, t);
    EXPECT_EQ(t, esperado) << clave;
  }
  struct Caso {
    const char* clave;
    const char* valor;
    // The pointer to member lets a case look at a field other than the one it sets, as when a new
    // capTotRefNom must leave capSenRefNom at 2.6.
    float UT_ED_UnidadInterior::*campo;
    float esperado;
    size_t mensajes;
  };
  // The cases build on each other, so their order matters. An empty text asks for the default,
  // which follows the total capacity: once that is 10, the supply flow becomes 3000 and the
  // sensible capacity 6.5, where the initial 4 gave 1200 and 2.6. A ventilation flow of 1500 falls
  // back to 0 with a message, while 1200, equal to the supply flow, is accepted.
  for (const Caso& c : {Caso{"dtTermostato", "0.05", &UT_ED_UnidadInterior::dtTermostato, 1.0f, 1},
                        Caso{"dtTermostato", "10", &UT_ED_UnidadInterior::dtTermostato, 10.0f, 0},
                        Caso{"vVentilacion", "1500", &UT_ED_UnidadInterior::vVentilacion, 0.0f, 1},
                        Caso{"vVentilacion", "1200", &UT_ED_UnidadInterior::vVentilacion, 1200.0f, 0},
                        Caso{"capTotRefNom", "10", &UT_ED_UnidadInterior::capSenRefNom, 2.6f, 0},
                        Caso{"vImpulsionNom", "", &UT_ED_UnidadInterior::vImpulsionNom, 3000.0f, 0},
                        Caso{"capSenRefNom", "", &UT_ED_UnidadInterior::capSenRefNom, 6.5f, 0},
                        Caso{"capCalNom", "-2", &UT_ED_UnidadInterior::capCalNom, 4.0f, 1}}) {
    sumidero.limpia();
    u.PonPropiedad(c.clave, c.valor);
    EXPECT_FLOAT_EQ(u.*c.campo, c.esperado) << c.clave << " " << c.valor;
    EXPECT_EQ(sumidero.mensajes.size(), c.mensajes) << c.clave << " " << c.valor;
  }
  u.PonPropiedad("multiplicador", "0");
  // A multiplier below 1 is replaced by 1.
  EXPECT_EQ(u.multiplicador, 1);
  u.PonPropiedad("zona", "Sala");
  // The lower-case key does not set the zone either; the tests assign it with PonZona.
  EXPECT_EQ(u.Zona, "Sin definir");
  // Zero is a valid capacity, unlike the -2 above, and it means that the unit gives no heating.
  // Cooling is still reported because its capacities are untouched.
  u.PonPropiedad("capCalNom", "0");
  EXPECT_FALSE(u.TieneCalefaccion());
  EXPECT_TRUE(u.TieneRefrigeracion());

  UT_AguaCaliente r("R");
  // A hot water unit reports neither service, although its nominal capacity is 4 by default.
  EXPECT_FALSE(r.TieneCalefaccion() || r.TieneRefrigeracion());
  float real = -1.0f;
  r.DamePropiedad("dtTermostato", real);
  EXPECT_FLOAT_EQ(real, 1.0f);
  // The value -1 marks an untouched result: the numeric overload fills in dtTermostato but ignores
  // the zone, which is a text.
  real = -1.0f;
  r.DamePropiedad("Zona", real);
  EXPECT_FLOAT_EQ(real, -1.0f);

  UT_ImpulsionAire i("I");
  // This kind has the field but not the key: setting it changes nothing and reading it gives an
  // empty text.
  i.PonPropiedad("dtTermostato", "2");
  EXPECT_FLOAT_EQ(i.dtTermostato, 0.0f);
  i.DamePropiedad("dtTermostato", t);
  EXPECT_EQ(t, "");
  i.DamePropiedad("proporcionvVentilacion", t);
  EXPECT_EQ(t, "0.00000");
  i.DamePropiedad("vImpulsionNom", real);
  // real still holds the -1 from the check on the hot water unit, so the numeric overload does not
  // answer this key here.
  EXPECT_FLOAT_EQ(real, -1.0f);
}

TEST_F(Unidades, ElProyectoSeLeeComoSeEscribio) {
  // The values are set with a point in both rounds, so the setters must accept it under a decimal
  // comma as well.
  for (char separador : {'.', ','}) {
    ConfiguracionRegional::PonSeparadorDecimal(separador);
    UT_ED_UnidadInterior y("Y1");
    y.PonPropiedad("dtTermostato", "5");
    y.PonPropiedad("capTotRefNom", "3.55");
    y.PonPropiedad("vVentilacion", "250");
    y.PonZona("Sala");
    UT_AguaCaliente w("W1");
    w.PonPropiedad("capNom", "2.6");
    UT_ImpulsionAire x("X1");
    x.PonPropiedad("vImpulsionNom", "333.3");
    x.PonPropiedad("proporcionvVentilacion", "0.5");
    pugi::xml_document doc;
    pugi::xml_node escrito = doc.append_child("Contenedor");
    for (UnidadesTerminales* u : std::initializer_list<UnidadesTerminales*>{&y, &w, &x}) u->EscribeXML(escrito);
    UT_ED_UnidadInterior y2("nuevo");
    // The name comes from the first argument and not from the element, and it fills both nombre
    // and nombreUnidad. Each element is found by its kind because the writing order is reversed in
    // the parent.
    y2.LeeXML("Y1", escrito.child("UT_ED_UnidadInterior"));
    UT_AguaCaliente w2("nuevo");
    w2.LeeXML("W1", escrito.child("UT_AguaCaliente"));
    UT_ImpulsionAire x2("nuevo");
    x2.LeeXML("X1", escrito.child("UT_ImpulsionAire"));
    pugi::xml_node releido = doc.append_child("Contenedor");
    for (UnidadesTerminales* u : std::initializer_list<UnidadesTerminales*>{&y2, &w2, &x2}) u->EscribeXML(releido);
    // The units are written again in the same order, so equal texts mean that nothing carried by
    // the elements was lost or altered in reading.
    EXPECT_EQ(texto(releido), texto(escrito)) << separador;
    EXPECT_FLOAT_EQ(y2.dtTermostato, 5.0f);
    EXPECT_EQ(y2.nombre, "Y1");
    EXPECT_EQ(y2.nombreUnidad, "Y1");
    EXPECT_FLOAT_EQ(x2.proporcionvVentilacion, 0.0f);  // the element does not carry it
  }
  // The zone comes back without double quotes, also those of its own name.
  pugi::xml_document doc;
  UT_ED_UnidadInterior comillas("C");
  comillas.PonZona("Sala \"grande\"");
  pugi::xml_node padre = doc.append_child("Contenedor");
  comillas.EscribeXML(padre);
  // The writer adds its outer quotes and leaves the inner ones as they are. As the reader removes
  // them all, such a zone does not come back under its original name.
  EXPECT_STREQ(padre.first_child().child_value("zona"), "\"Sala \"grande\"\"");
  UT_ED_UnidadInterior leida("x");
  leida.LeeXML("C", padre.first_child());
  EXPECT_EQ(leida.Zona, "Sala grande");

  // The loader takes the repeat count in the multipliers' range: 0 falls back to 1.
  pugi::xml_node e = doc.append_child("UT_AguaCaliente");
  e.append_child("multiplicador").text().set("0");
  UT_AguaCaliente w("x");
  w.LeeXML("W", e);
  EXPECT_EQ(w.multiplicador, 1);
  // The element has no capNom, so the default capacity stays in place.
  EXPECT_FLOAT_EQ(w.capNom, 4.0f);
}

TEST_F(Unidades, ValidaSiUnSistemaDelProyectoLaNombra) {
  UT_AguaCaliente ut1("UT1"), otra("UT2");
  EXPECT_FALSE(ut1.Valida());
  // The comparison is case-sensitive: "ut1" does not count as a mention of UT1.
  bdSistemaBase::DameInstancia(3)->AnadeHijo(new SistemaConUnidades("Q", {"ut1", "UT3"}));
  EXPECT_FALSE(ut1.Valida());
  // The name matches exactly here, but the system belongs to catalogue 4, and only those of
  // catalogue 3 are considered.
  bdSistemaBase::DameInstancia(4)->AnadeHijo(new SistemaConUnidades("Ref", {"UT1"}));
  EXPECT_FALSE(ut1.Valida());
  bdSistemaBase::DameInstancia(3)->AnadeHijo(new SistemaConUnidades("Q2", {"UT1"}));
  EXPECT_TRUE(ut1.Valida());
  EXPECT_FALSE(otra.Valida());
  // Catalogue 3 holds Q and Q2; the system added to catalogue 4 is not counted.
  EXPECT_EQ(bdSistemaBase::DameInstancia(3)->NumeroHijos(), 2);
}

TEST_F(Unidades, FilasDeLaBaseDeDatos) {
  BaseDatosSQLite bd;
  pruebasequipos::abreBaseProyecto(bd, "unidades.sdb");
  UT_AguaCaliente w("Sala'1");
  EXPECT_GT(w.InsertaSQL(bd, 0), 0);
  // Unlike the XML, the database texts follow the regional separator. The row still comes back
  // with the same columns, and a second row with the same name is accepted.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  w.InsertaSQL(bd, 0);
  EXPECT_EQ(pruebasequipos::filas(bd, "UT_AguaCaliente"),
            (std::vector<std::string>{"4.00000|1.00000|Sala'1|Sin definir|1", "4,00000|1,00000|Sala'1|Sin definir|1"}));
  ConfiguracionRegional::PonSeparadorDecimal('.');
  UT_ED_UnidadInterior y("Y");
  y.InsertaSQL(bd, 0);
  EXPECT_EQ(pruebasequipos::filas(bd, "UT_ED_UnidadInterior"),
            (std::vector<std::string>{"4.00000|2.60000|4.00000|1200.00000|0.00000|1.00000|Y|Sin definir|1"}));
  UT_ImpulsionAire x("X");
  x.InsertaSQL(bd, 0);
  EXPECT_EQ(pruebasequipos::filas(bd, "UT_ImpulsionAire"),
            (std::vector<std::string>{"1200.00000|0.00000|0.00000|X|Sin definir|1"}));
}

TEST_F(Unidades, FilasDelListado) {
  UT_ED_UnidadInterior y("Y");
  pruebasequipos::InformeGrabador informe;
  y.ImprimePropiedadesPDF(informe);
  const std::string celdas = "|0.4;0.6|Black;Normal";
  std::vector<std::string> esperado = {"fila|Nombre;Y" + celdas, "fila|Tipo;U.T. Unidad Interior" + celdas,
                                       "fila|Zona abastecida;Sin definir" + celdas, "linea"};
  // Builds the lines expected for a label split over several rows: the first carries the value at
  // full size, the others hold only label text at 0.75, and a rule closes the group. It appends to
  // esperado, so the calls must follow the printing order.
  auto grupo = [&](std::vector<std::string> lineas, const std::string& valor) {
    esperado.push_back("pequena 1|" + lineas[0] + ";" + valor + celdas);
    for (size_t i = 1; i < lineas.size(); ++i) esperado.push_back("pequena 0.75|" + lineas[i] + "|0.4|Black");
    esperado.push_back("linea");
  };
  grupo({"Capacidad total máxima", "de refrigeración en", "condiciones nominales (kW)"}, "4.00");
  grupo({"Capacidad sensible máxima de ", "refrigeración condiciones nominales (kW)"}, "2.60");
  grupo({"Capacidad calorífica máxima ", "en condiciones nominales (kW)"}, "4.00");
  grupo({"Caudal nominal de", "aire impulsado por", "la unidad interior (m³/h)"}, "1200.00");
  grupo({"Caudal de aire exterior", "impulsado por la", "unidad interior (m³/h)"}, "0.00");
  esperado.push_back("fila|Ancho de banda del termostato (°C);1.00" + celdas);
  esperado.push_back("baja");
  EXPECT_EQ(informe.lineas, esperado);

  UT_AguaCaliente w("W");
  // The recorder only appends, so it is emptied before another unit is printed.
  informe.lineas.clear();
  w.ImprimePropiedadesPDF(informe);
  // Stops the test before the fixed indices below could reach outside the list.
  ASSERT_EQ(informe.lineas.size(), 7u);
  EXPECT_EQ(informe.lineas[4], "pequena 1|Capacidad o potencia máxima (kW);4.00" + celdas);
  EXPECT_EQ(informe.lineas[5], "linea");
  UT_ImpulsionAire x("X");
  informe.lineas.clear();
  x.ImprimePropiedadesPDF(informe);
  // The first four lines, three rows of general data and a rule, have the same layout for every
  // kind here and are skipped.
  EXPECT_EQ(std::vector<std::string>(informe.lineas.begin() + 4, informe.lineas.end()),
            (std::vector<std::string>{"pequena 1|Caudal nominal del;1200.00" + celdas,
                                      "pequena 0.75|aire impulsado (m³/h)|0.4|Black", "linea", "baja"}));
}

TEST_F(Unidades, CopiaEnElProyectoConSusValoresExactos) {
  bdUnidadesTerminales* libreria = bdUnidadesTerminales::DameInstancia(0);
  auto* fuente = new UT_ED_UnidadInterior("Split");
  libreria->AnadeHijo(fuente);
  fuente->PonPropiedad("capTotRefNom", "3.55");
  fuente->PonPropiedad("capSenRefNom", "2.12345");
  fuente->PonPropiedad("vVentilacion", "12.34");
  fuente->PonPropiedad("multiplicador", "4");
  fuente->PonZona("Sala");
  // The copy goes to catalogue 3, and the returned name is what finds it there.
  const std::string nombre = fuente->LeeTablaEquipo(fuente, false);
  EXPECT_EQ(nombre, "Split");
  auto* copia = dynamic_cast<UT_ED_UnidadInterior*>(bdUnidadesTerminales::DameInstancia(3)->BuscaPorNombre(nombre));
  ASSERT_NE(copia, nullptr);
  // Equality is exact on purpose: the texts read by key are rounded, the total capacity to one
  // decimal and the sensible one to four, so a copy made through them would lose digits of 3.55
  // and 2.12345.
  EXPECT_EQ(copia->capTotRefNom, fuente->capTotRefNom);
  EXPECT_EQ(copia->capSenRefNom, fuente->capSenRefNom);
  EXPECT_EQ(copia->vVentilacion, fuente->vVentilacion);
  EXPECT_EQ(copia->multiplicador, 4);
  // The zone is not copied, so the copy has to be assigned to a zone again.
  EXPECT_EQ(copia->Zona, "Sin definir");
  // A second copy of the same name takes the kind's default name.
  EXPECT_NE(fuente->LeeTablaEquipo(fuente, false), "Split");

  auto* rejilla = new UT_ImpulsionAire("Rejilla");
  libreria->AnadeHijo(rejilla);
  rejilla->PonPropiedad("vImpulsionNom", "1234.56");
  rejilla->PonPropiedad("proporcionvVentilacion", "0.3");
  auto* copiaRejilla = dynamic_cast<UT_ImpulsionAire*>(
      bdUnidadesTerminales::DameInstancia(3)->BuscaPorNombre(rejilla->LeeTablaEquipo(rejilla, true)));
  ASSERT_NE(copiaRejilla, nullptr);
  EXPECT_EQ(copiaRejilla->vImpulsionNom, rejilla->vImpulsionNom);
  // The ventilation share is not copied either, just as the project element does not carry it; the
  // source had 0.3.
  EXPECT_FLOAT_EQ(copiaRejilla->proporcionvVentilacion, 0.0f);
  // The fixture's own TearDown releases only catalogue 3, so the library is released here. fuente
  // and rejilla must not be used after this.
  libreria->Libera();
}
