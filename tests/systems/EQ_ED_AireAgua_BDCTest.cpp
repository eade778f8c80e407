// The air-to-water heat pump: its keys and the consumption derived from the capacity
// (capacity × 1/2.8), the comparison of two heat pumps, the element appended after the
// system's other children, the reader, its database rows and its report rows.
#include <gtest/gtest.h>

#include "BaseProyecto.h"
#include "EntornoEquipos.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_ED_AireAgua_BDC.h"

using namespace pruebasequipos;

namespace {
// The heat pump is driven by text keys and then followed into the XML, the database, the report
// and a project copy, with a boiler brought in where another type is needed for contrast. Its
// consumption is worked out from the capacity on construction and again when a consumption is
// rejected, but not when the capacity changes, so the order of the sets decides the result.
// Comparison goes by the display texts, while XML and copy keep the full value.
class AireAgua : public Entorno {};
}  // namespace

TEST_F(AireAgua, NewHeatPumpAndTheDerivedConsumption) {
  EQ_ED_AireAgua_BDC b("BC1");
  EXPECT_EQ(b.DameTipo(), 73);
  EXPECT_EQ(b.grupo, "Expansión directa bomba de calor aire-agua");
  // 11 / 2.8 is about 3.92857: the key shows 3.9, the XML 3.9285715 and the database row 3.92857.
  EXPECT_FLOAT_EQ(b.conNom, 11.0f / 2.8f);
  const std::pair<const char*, const char*> esperado[] = {
      {"capNom", "11.0"},      {"conNom", "3.9"},     {"cap_T", "Sin Definir"}, {"con_T", "Sin Definir"},
      {"con_FCP", "Sin Definir"}, {"multiplicador", "1"}, {"tImpulsionNom", ""},    {"tipoEnergia", "(sin tocar)"}};
  for (const auto& [clave, texto] : esperado) EXPECT_EQ(dame(b, clave), texto) << clave;

  // A rejected consumption falls back to the capacity held now over 2.8: 14 / 2.8 = 5.
  b.PonPropiedad("capNom", "14");
  EXPECT_FLOAT_EQ(b.conNom, 11.0f / 2.8f);  // a new capacity leaves the consumption
  b.PonPropiedad("conNom", "-1");
  EXPECT_EQ(dame(b, "conNom"), "5.0");
  EXPECT_EQ(textos(), (std::vector<std::string>{"-1.000000 < 0.000000 (mínimo), valor por defecto: 5.000000"}));
  b.PonPropiedad("vImpulsionNom", "3");
  // Not a key of this type, so the set has no effect on the field.
  b.PonPropiedad("tipoEnergia", "Gasoleo");
  EXPECT_EQ(b.tipoEnergia, "Electricidad");
  b.PonPropiedad("con_T", "\"Curva C\"");
  // con_T is table 1, between cap_T at 0 and con_FCP at 2; the database rows come in the same
  // order.
  EXPECT_EQ(b.DameTabla(1), "Curva C");
}

TEST_F(AireAgua, TwoHeatPumpsCompareByTheirTexts) {
  struct Caso {
    const char* clave;
    const char* texto;
    bool igual;
  };
  // Each case changes one key of b, while a has a capacity of 11.02, shown as 11.0. 10.98 rounds
  // to that same text and 11.06 to 11.1, so the first is equal and the second is not. 3.94 and the
  // derived 3.92857 both show 3.9. Factor names must match to the last space, and the multiplier
  // does not count.
  const Caso casos[] = {
      {"capNom", "10.98", true},  // both 11.0
      {"capNom", "11.06", false},
      {"conNom", "3.94", true},
      {"cap_T", "Otra", false},
      {"con_FCP", "Curva F ", false},
      {"multiplicador", "7", true},
  };
  for (const Caso& c : casos) {
    // New objects on each pass, because a case leaves its change in b.
    EQ_ED_AireAgua_BDC a("A"), b("B");
    a.PonPropiedad("capNom", "11.02");
    a.PonPropiedad("con_FCP", "Curva F");
    b.PonPropiedad("con_FCP", "Curva F");
    b.PonPropiedad(c.clave, c.texto);
    EXPECT_EQ(a.EsIgual(&a, &b), c.igual) << c.clave << " " << c.texto;
    // Its capacity of 99 matches neither of the two, so it would upset the result if it were
    // compared. Swapping the arguments also checks that the order does not matter.
    EQ_ED_AireAgua_BDC tercero("X");
    tercero.PonPropiedad("capNom", "99");
    EXPECT_EQ(tercero.EsIgual(&b, &a), c.igual) << "the object asked takes no part";
  }
  EQ_ED_AireAgua_BDC a("A");
  // A null second argument counts as different.
  EXPECT_FALSE(a.EsIgual(&a, nullptr));
  // Asked of a boiler, the answer is false even for a heat pump against itself.
  EXPECT_FALSE(EQ_Caldera("B").EsIgual(&a, &a));
}

// Written by hand from the element's layout, under a decimal comma.
TEST_F(AireAgua, ElementComesAfterTheSystemsChildrenAndReadsBack) {
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EQ_ED_AireAgua_BDC b("BC1");
  b.PonPropiedad("cap_T", "Curva A");
  pugi::xml_document doc;
  pugi::xml_node sistema = doc.append_child("Sistema");
  sistema.append_child("Otro");
  b.EscribeXMLNodo(sistema, true);
  // The boiler is written last through the same method yet goes to the front, while the heat pump
  // was appended after Otro. The order of a system's children is thus not the order of the calls.
  EQ_Caldera("B1").EscribeXMLNodo(sistema, true);
  // The digits of conNom go beyond the 3.9 of the key so that the reader can restore the same
  // number; the exact comparisons further down depend on it.
  EXPECT_EQ(xml(sistema),
            "<Sistema><EQ_Caldera nombre=\"EQ_B1\"><capNom>11</capNom><renNom>0.92</renNom>"
            "<ren_FCP_Potencia>\"Sin Definir\"</ren_FCP_Potencia><ren_FCP_Tiempo>\"Sin Definir\"</ren_FCP_Tiempo>"
            "<ren_T>\"Sin Definir\"</ren_T><cap_T>\"Sin Definir\"</cap_T><tipoEnergia>\"Electricidad\"</tipoEnergia>"
            "</EQ_Caldera><Otro/><EQ_ED_AireAgua_BDC nombre=\"EQ_BC1\"><capNom>11</capNom>"
            "<conNom>3.9285715</conNom><cap_T>\"Curva A\"</cap_T><con_T>\"Sin Definir\"</con_T>"
            "<con_FCP>\"Sin Definir\"</con_FCP></EQ_ED_AireAgua_BDC></Sistema>");
  // A group of its own, so that first_child() is the heat pump in its plain-name form.
  pugi::xml_node proyecto = doc.append_child("Equipos");
  b.EscribeXML(proyecto);
  EXPECT_STREQ(proyecto.first_child().attribute("nombre").value(), "BC1");

  EQ_ED_AireAgua_BDC leida("BombaCalor1");
  leida.LeeXML("BC1", proyecto.first_child());
  EXPECT_EQ(leida.capNom, b.capNom);
  EXPECT_EQ(leida.conNom, b.conNom);
  EXPECT_EQ(leida.DameTabla(0), "Curva A");

  pugi::xml_document fichero;
  ASSERT_TRUE(fichero.load_string("<EQ_ED_AireAgua_BDC nombre=\"C\"><capNom>14</capNom><conNom>x</conNom>"
                                  "<con_FCP>\"F\"</con_FCP></EQ_ED_AireAgua_BDC>"));
  EQ_ED_AireAgua_BDC rechazada("BombaCalor2");
  rechazada.LeeXML("C", fichero.first_child());
  // 14 / 2.8 = 5, which needs the capacity to be stored before the consumption is judged. From the
  // constructor's 11 the result would be about 3.93.
  EXPECT_FLOAT_EQ(rechazada.conNom, 5.0f);
  EXPECT_EQ(rechazada.DameTabla(2), "F");
}

TEST_F(AireAgua, DatabaseRowsReportAndCopy) {
  bdEquipos* libreria = bdEquipos::DameInstancia(0);
  libreria->CreaHijoConNombre("BC1", EQ_ED_AireAgua_BDC::kTipo, false);
  auto* b = static_cast<EQ_ED_AireAgua_BDC*>(libreria->BuscaPorNombre("BC1"));
  // The consumption is left as it was, so the two numbers no longer match the 2.8 ratio and a copy
  // that derived it anew would show.
  b->PonPropiedad("capNom", "8.76");
  b->PonPropiedad("con_T", "O'Neil");
  BaseDatosSQLite bd;
  abreBaseProyecto(bd, "aireagua.sdb");
  const std::int64_t id = b->InsertaSQL(bd, 0);
  // 3.92857 still comes from 11; derived from 8.76 it would be 3.12857.
  EXPECT_EQ(filas(bd, "EQ_ED_AireAgua_BDC"), (std::vector<std::string>{"8.76000|3.92857|Electricidad|BC1|1"}));
  const std::string p = std::to_string(id);
  // The second row is con_T, with its quote intact. Roles without a factor have their rows too.
  EXPECT_EQ(filas(bd, "EQ_ED_AireAgua_BDCTablas"),
            (std::vector<std::string>{p + "|Sin Definir", p + "|O'Neil", p + "|Sin Definir"}));

  InformeGrabador informe;
  // Both consumption roles start with the same words, "Consumo en función", so the line after each
  // is what tells temperatures from partial load.
  b->ImprimePropiedadesPDF(informe);
  const std::vector<std::string> esperado = {
      "fin",
      "nueva",
      "fila|Nombre;BC1|0.4;0.6|Black;Normal",
      "fila|Tipo;Expansión directa bomba de calor aire-agua|0.4;0.6|Black;Normal",
      "fila|Capacidad nominal;8.76 kW|0.4;0.6|Black;Normal",
      "fila|Consumo nominal;3.93 kW|0.4;0.6|Black;Normal",
      "linea",
      "pequena 1|Capacidad en función;Sin Definir|0.4;0.6|Black;Normal",
      "pequena 0.75|de las temperaturas|0.4|Black",
      "linea",
      "pequena 1|Consumo en función;O'Neil|0.4;0.6|Black;Normal",
      "pequena 0.75|de las temperaturas|0.4|Black",
      "linea",
      "pequena 1|Consumo en función;Sin Definir|0.4;0.6|Black;Normal",
      "pequena 0.75|de la carga parcial|0.4|Black",
      "linea",
      "fila|Tipo energía;Electricidad|0.4;0.6|Black;Normal",
      "baja",
  };
  EXPECT_EQ(informe.lineas, esperado);

  // Without the new-name flag, and with no BC1 put in the project by this test, the copy keeps the
  // name.
  const std::string nuevo = b->LeeTablaEquipo(b, false);
  EXPECT_EQ(nuevo, "BC1");
  auto* copia = static_cast<EQ_ED_AireAgua_BDC*>(bdEquipos::DameInstancia(3)->BuscaPorNombre(nuevo));
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->capNom, b->capNom);  // full precision
  EXPECT_EQ(copia->conNom, b->conNom);
  // EsIgual takes factor names into account as well, which the two exact comparisons above do not.
  EXPECT_TRUE(copia->EsIgual(copia, b));
}
