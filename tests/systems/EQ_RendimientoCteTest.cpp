// The constant-efficiency equipment: its keys, its element with the efficiencies only for
// the services it gives, its database row and its report chapter.
#include <gtest/gtest.h>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_RendimientoCte.h"

using namespace pruebasequipos;

namespace {

// Checks equipment that has no factor tables, only two services switched on and off by daCal and
// daRef. The switches decide which efficiency is written to XML, while the database row and the
// report keep both. The demand limits can be set by key and are written out, but neither the
// reader nor the project copy takes them over. The chapter test needs systems in catalogue 3,
// because the equipment printed is chosen by the names those systems use. The message sink gathers
// across calls, so it is emptied where single messages are counted.
class RendimientoCte : public Entorno {};

}  // namespace

TEST_F(RendimientoCte, NewEquipmentAndItsKeys) {
  EQ_RendimientoCte e("R");
  EXPECT_EQ(e.DameTipo(), 75);
  EXPECT_EQ(e.grupo, "Rendimiento Constante");
  EXPECT_EQ(e.DameNumeroTablas(), 0);
  const std::pair<const char*, const char*> valores[] = {
      {"daCal", "True"},          {"daRef", "True"},
      {"renCal", "0.9"},          {"renRef", "2.5"},
      {"tipoEnergiaCal", "Gasoleo"}, {"tipoEnergiaRef", "Electricidad"},
      {"demandaMinLimCal", "0.0"}, {"demandaMinLimRef", "0.0"},
      {"multiplicador", "1"},     {"vVentilacion", "(sin tocar)"},
  };
  for (const auto& [clave, texto] : valores) EXPECT_EQ(dame(e, clave), texto) << clave;

  // Only the exact text "True" switches the service on; the lower-case form counts as false and
  // raises no message.
  e.PonPropiedad("daCal", "true");
  EXPECT_FALSE(e.daCal);
  e.PonPropiedad("daCal", "True");
  EXPECT_TRUE(e.daCal);
  // The get text is rounded to one decimal; the field keeps 0.72, as the row and the copy show
  // further down.
  e.PonPropiedad("renCal", "0.72");
  EXPECT_EQ(dame(e, "renCal"), "0.7");
  // A key this equipment does not have is ignored on both the set and the get, without a message.
  e.PonPropiedad("vVentilacion", "300");
  EXPECT_EQ(dame(e, "vVentilacion"), "(sin tocar)");
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(RendimientoCte, RejectedValuesAndTheFixedDemandLimits) {
  struct Caso {
    const char* clave;
    const char* texto;
    // The field's own value, not its get text, so that display rounding cannot hide a wrong
    // fallback.
    float queda;
    const char* mensaje;
  };
  // A rejected or empty efficiency goes back to the fixed 0.9 or 2.5. The heating limit accepts
  // 1.2 and takes nothing above it, and the cooling limit takes nothing below 1.5, so the 0 that a
  // new object holds there could not be set by key.
  const Caso casos[] = {
      {"renCal", "-1", 0.9f, "-1.000000 < 0.000000 (mínimo), valor por defecto: 0.900000"},
      {"renCal", "abc", 0.9f, "abc No es un flotante, valor por defecto: 0.900000"},
      {"renRef", "", 2.5f, ""},
      {"demandaMinLimCal", "1.2", 1.2f, ""},
      {"demandaMinLimCal", "2", 1.2f, "2.000000 > 1.200000 (máximo), valor por defecto: 1.200000"},
      {"demandaMinLimRef", "1", 1.5f, "1.000000 < 1.500000 (mínimo), valor por defecto: 1.500000"},
  };
  for (const Caso& c : casos) {
    EQ_RendimientoCte e("R");
    // Neither value is the default, so returning to 0.9 or 2.5 can be told from simply keeping
    // what was there.
    e.renCal = 0.5f;
    e.renRef = 3.0f;
    sumidero.limpia();
    e.PonPropiedad(c.clave, c.texto);
    float v = 0;
    const std::string clave = c.clave;
    // The last branch takes whatever key is left, so a case with a new key needs its own branch or
    // it will be checked against the cooling limit.
    v = clave == "renCal" ? e.renCal : clave == "renRef" ? e.renRef : clave == "demandaMinLimCal" ? e.demandaMinLimCal
                                                                                                 : e.demandaMinLimRef;
    EXPECT_FLOAT_EQ(v, c.queda) << c.clave << " " << c.texto;
    if (*c.mensaje) {
      // ASSERT leaves the test if the count is wrong, which protects the access to element 0
      // below.
      ASSERT_EQ(sumidero.mensajes.size(), 1u) << c.texto;
      EXPECT_EQ(sumidero.mensajes[0].texto, c.mensaje);
    } else {
      EXPECT_TRUE(sumidero.mensajes.empty()) << c.texto;
    }
  }
}

// The automatic heating-only equipment as the systems window sets it up before a
// calculation, written as the simulator reads it, under a decimal comma.
TEST_F(RendimientoCte, SimulatorElementCarriesOnlyTheGivenServices) {
  // The texts set below use a point even so, and 0.75 must be read as such and written with a
  // point.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  pugi::xml_document doc;
  pugi::xml_node sistema = doc.append_child("SIS_EDUnizona");
  EQ_RendimientoCte calor("AutoCal");
  calor.PonPropiedad("daCal", "True");
  calor.PonPropiedad("daRef", "False");
  calor.PonPropiedad("renCal", "0.75");
  calor.EscribeXMLNodo(sistema, true);
  // With daRef off there is no renRef, but both limits and both energy types are still written,
  // the cooling type before the heating one. The limits have two decimals.
  EXPECT_EQ(xml(sistema.first_child()),
            "<EQ_RendimientoCte nombre=\"EQ_AutoCal\"><daCal>True</daCal><daRef>False</daRef><renCal>0.75</renCal>"
            "<demandaMinLimCal>0.00</demandaMinLimCal><demandaMinLimRef>0.00</demandaMinLimRef>"
            "<tipoEnergiaRef>\"Electricidad\"</tipoEnergiaRef><tipoEnergiaCal>\"Gasoleo\"</tipoEnergiaCal>"
            "</EQ_RendimientoCte>");

  EQ_RendimientoCte frio("AutoRef");
  frio.PonPropiedad("daCal", "False");
  frio.PonPropiedad("daRef", "True");
  frio.PonPropiedad("renRef", "1.7");
  frio.EscribeXMLNodo(sistema, true);
  // The second one goes first.
  const pugi::xml_node primero = sistema.first_child();
  // Each call inserts its element as the first child, so the systems come out in the reverse order
  // of the calls.
  EXPECT_STREQ(primero.attribute("nombre").value(), "EQ_AutoRef");
  EXPECT_FALSE(primero.child("renCal"));
  EXPECT_STREQ(primero.child("renRef").text().get(), "1.7");
  // With renCal left out, renRef moves up to stand directly behind the switches.
  EXPECT_STREQ(primero.child("daRef").next_sibling().name(), "renRef");
  EXPECT_STREQ(primero.next_sibling().attribute("nombre").value(), "EQ_AutoCal");
}

TEST_F(RendimientoCte, ReaderKeepsMissingEfficienciesAndNeverReadsTheLimits) {
  EQ_RendimientoCte e("R");
  // This value must not reach the file, because heating is switched off in the next line; the
  // reader below would otherwise pick up 0.8.
  e.renCal = 0.8f;
  e.PonPropiedad("daCal", "False");
  e.PonPropiedad("tipoEnergiaRef", "Gas natural");
  pugi::xml_document doc;
  pugi::xml_node raiz = doc.append_child("Equipos");
  e.EscribeXML(raiz);
  // Put into the tree by hand, since the object would write 0.00. The reader has to leave its own
  // limit at 0 and ignore this 1.50.
  raiz.first_child().child("demandaMinLimRef").text().set("1.50");

  EQ_RendimientoCte leido("RendimientoCte1");
  // Different from the default 0.9 and from the source's 0.8, so the later check proves that a
  // missing element leaves the field untouched.
  leido.renCal = 0.6f;
  leido.LeeXML("R", raiz.first_child());
  EXPECT_EQ(leido.nombre, "R");
  EXPECT_FALSE(leido.daCal);
  EXPECT_FLOAT_EQ(leido.renCal, 0.6f);  // no renCal in the file
  EXPECT_FLOAT_EQ(leido.renRef, 2.5f);
  EXPECT_EQ(leido.tipoEnergiaRef, "Gas natural");
  EXPECT_EQ(leido.tipoEnergiaCal, "Gasoleo");
  EXPECT_FLOAT_EQ(leido.demandaMinLimRef, 0);
}

TEST_F(RendimientoCte, DatabaseRowAndNoFactorRows) {
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "rendimiento.sdb");
  // The apostrophe in the name has to be escaped in the SQL text and come back unchanged.
  EQ_RendimientoCte e("R'1");
  e.InsertaSQL(bd, 0);
  e.PonPropiedad("daRef", "False");
  e.PonPropiedad("renCal", "0.72");
  // Inserting the same object again adds a second row and does not replace the first.
  e.InsertaSQL(bd, 0);
  // True is stored as -1 and false as 0. The cooling efficiency stays in the row even when that
  // service is off.
  EXPECT_EQ(filas(bd, "EQ_RendimientoCte"),
            (std::vector<std::string>{"-1|-1|0.90000|2.50000|Electricidad|Gasoleo|0.00000|0.00000|R'1|1",
                                      "-1|0|0.72000|2.50000|Electricidad|Gasoleo|0.00000|0.00000|R'1|1"}));
}

TEST_F(RendimientoCte, CopyKeepsTheEfficiencyWhole) {
  bdEquipos::DameInstancia(0)->CreaHijoConNombre("R", EQ_RendimientoCte::kTipo, false);
  auto* fuente = static_cast<EQ_RendimientoCte*>(bdEquipos::DameInstancia(0)->BuscaPorNombre("R"));
  fuente->PonPropiedad("renCal", "0.72");
  fuente->PonPropiedad("daRef", "False");
  fuente->PonPropiedad("tipoEnergiaCal", "Biomasa");
  // Assigned directly to the field; the copy must still end with 0, which shows that the limit is
  // not carried over.
  fuente->demandaMinLimCal = 1.2f;
  const std::string n = fuente->LeeTablaEquipo(fuente, false);
  auto* copia = static_cast<EQ_RendimientoCte*>(bdEquipos::DameInstancia(3)->BuscaPorNombre(n));
  ASSERT_NE(copia, nullptr);
  // A copy made through the get text would give 0.7 here.
  EXPECT_FLOAT_EQ(copia->renCal, 0.72f);
  EXPECT_FALSE(copia->daRef);
  EXPECT_EQ(copia->tipoEnergiaCal, "Biomasa");
  EXPECT_FLOAT_EQ(copia->demandaMinLimCal, 0);
  EXPECT_TRUE(sumidero.mensajes.empty());
}

TEST_F(RendimientoCte, ChapterListsOnlyTheConstantEfficiencyEquipmentInUse) {
  bdEquipos* proyecto = bdEquipos::DameInstancia(3);
  proyecto->CreaHijoConNombre("R1", EQ_RendimientoCte::kTipo, false);
  proyecto->CreaHijoConNombre("R2", EQ_RendimientoCte::kTipo, false);
  proyecto->CreaHijoConNombre("B1", EQ_Caldera::kTipo, false);
  InformeGrabador vacio;
  // The only equipment in use is the boiler, so no title or introduction may be printed, although
  // R1 and R2 exist in the catalogue.
  sistemaQueNombra({"B1"});
  proyecto->ImprimeEquipoPDF(vacio);
  EXPECT_TRUE(vacio.lineas.empty());

  // Added beside S1, which still names the boiler. R2 is now in use and R1 is not, so the chapter
  // must list R2 alone.
  bdSistemaBase::DameInstancia(3)->AnadeHijo(new SistemaPrueba("S2", {"R2"}));
  InformeGrabador informe;
  proyecto->ImprimeEquipoPDF(informe);
  EXPECT_EQ(informe.lineas,
            (std::vector<std::string>{"titulo 1|Equipos rendimiento constante",
                                      "fila|En el edificio se utilizan los sistemas de rendimiento constante:|1|Normal",
                                      "fin", "nueva", "fila|Nombre;R2|0.4;0.6|Black;Normal",
                                      "fila|cuyos rendimientos deben ser justificados en el proyecto.|1|Normal"}));

  // This local name hides the filas helper for the rest of the test, so database rows cannot be
  // read with it from here on.
  InformeGrabador filas;
  static_cast<EQ_RendimientoCte*>(proyecto->BuscaPorNombre("R2"))->PonPropiedad("daRef", "False");
  static_cast<Equipos*>(proyecto->BuscaPorNombre("R2"))->ImprimePropiedadesPDF(filas);
  // Both efficiencies are printed even with cooling off. The stored text Gasoleo is shown with its
  // accent, and 0.9 is given with two decimals.
  EXPECT_EQ(filas.lineas, (std::vector<std::string>{
                              "fin", "nueva", "fila|Nombre;R2|0.4;0.6|Black;Normal",
                              "fila|Tipo;Rendimiento Constante|0.4;0.6|Black;Normal",
                              "fila|¿El equipo suministra calefacción?;SI|0.4;0.6|Black;Normal",
                              "fila|¿El equipo suministra refrigeración?;NO|0.4;0.6|Black;Normal",
                              "fila|Rendimiento de calefacción;0.90|0.4;0.6|Black;Normal",
                              "fila|Rendimiento de refrigeración;2.50|0.4;0.6|Black;Normal",
                              "fila|Tipo energía calefacción;Gasóleo|0.4;0.6|Black;Normal",
                              "fila|Tipo energía refrigeración;Electricidad|0.4;0.6|Black;Normal", "baja"}));
}
