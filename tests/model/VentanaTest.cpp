/*
 * Exercises the values a Ventana holds, without looking at the scene: the text setter with its
 * ranges and defaults, copying, the edit copy, the checks, the lists and the report rows. Most
 * values go in through PonPropiedad and come back through texto, real and color or the fields
 * themselves. Beside a value stands a state word telling whether it is default, typed, read,
 * refused or copied, and the tests check both because they can change separately. Tests that need
 * a known opening type create it first with EntornoVentana::abertura.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EntornoVentana.h"
#include "core/FicheroLog.h"

using namespace pruebasventana;

namespace {

using estadovalor::kLeido;
using estadovalor::kPorDefecto;
using estadovalor::kRechazado;
using estadovalor::kTecleado;

const char* const kLongitudes[] = {"longLD", "longLA", "longLB", "longLH", "longOD", "longOA", "longOB",
                                   "longOW", "longRD", "longRA", "longRB", "longRH", "Angulo", "X",
                                   "Y",      "Retranqueo", "Altura", "Anchura"};
// Kept apart from kLongitudes because a new window starts these at 1 and those at 0.
const char* const kFactores[] = {"Transmisividad",       "TransmisividadInvierno", "TransmisividadVerano",
                                 "Conductancia",         "ConductanciaInvierno",   "ConductanciaVerano"};

}  // namespace

TEST(VentanaPropiedades, NewWindowDefaults) {
  EntornoVentana e("defectos");
  Ventana v("V1");
  EXPECT_EQ(texto(v, "Hueco"), "Otro");
  EXPECT_EQ(texto(v, "Tipo lama"), "Ninguno");
  EXPECT_EQ(texto(v, "Persiana"), "Ninguno");
  EXPECT_EQ(texto(v, "Nombre"), "V1");
  for (const char* clave : kFactores) {
    EXPECT_EQ(texto(v, clave), "1.00") << clave;
    EXPECT_FLOAT_EQ(real(v, clave), 1.0f) << clave;
    EXPECT_EQ(color(v, clave), kPorDefecto) << clave;
  }
  for (const char* clave : kLongitudes) {
    EXPECT_EQ(texto(v, clave), "0.00") << clave;
    EXPECT_EQ(color(v, clave), kPorDefecto) << clave;
  }
  for (const char* clave : {"Nombre", "Hueco", "Tipo lama", "Persiana", "Ancho lama", "Reflectividad lama"})
    EXPECT_EQ(color(v, clave), kPorDefecto) << clave;
  // Keys the window does not answer leave the caller's value alone.
  EXPECT_EQ(texto(v, "Desconocida"), "<none>");
  // The window answers "Hueco" as text only, so asking for a float leaves the helper's starting
  // value, -12345; color likewise shows -1 for a key without a state word.
  EXPECT_FLOAT_EQ(real(v, "Hueco"), -12345.0f);
  EXPECT_EQ(color(v, "Area"), -1);
  EXPECT_FALSE(v.Temporal);
  EXPECT_TRUE(Ventana("V2", true).Temporal);
}

TEST(VentanaPropiedades, TextSetterAppliesBoundsAndDefaults) {
  EntornoVentana e("setters");
  struct Caso {
    const char* clave;
    const char* texto;
    float valor;
    int estado;
    bool error;
  };
  // An empty text and a refused one both end at the default here, and only the state word and
  // conErrores tell them apart: for "Angulo lama", "" gives 45 with kPorDefecto and no error,
  // while "-181" gives 45 with kRechazado and an error. Upper bounds are inclusive where tested,
  // as 1000 passes for "Anchura". A decimal comma is accepted too.
  const Caso casos[] = {
      {"X", "2", 2.0f, kTecleado, false},
      {"X", "-999", -999.0f, kTecleado, false},
      {"X", "20000", 0.0f, kRechazado, true},  // the dictionary's range, as the open's
      {"Retranqueo", "50", 0.0f, kRechazado, true},
      {"Angulo", "500", 0.0f, kRechazado, true},
      {"Retranqueo", "-0.1", 0.0f, kRechazado, true},
      {"Altura", "abc", 0.0f, kRechazado, true},
      // A window of no height or width cannot be: the declared ranges open at 0.
      {"Altura", "0", 0.0f, kRechazado, true},
      {"Anchura", "0", 0.0f, kRechazado, true},
      {"Anchura", "1000", 1000.0f, kTecleado, false},
      {"Altura", "1000.5", 0.0f, kRechazado, true},
      {"longLB", "-2", -2.0f, kTecleado, false},
      {"longRB", "-2", -2.0f, kTecleado, false},
      {"longLA", "-2", 0.0f, kRechazado, true},
      {"Transmisividad", "1.5", 1.0f, kRechazado, true},
      {"ConductanciaVerano", "0,4", 0.4f, kTecleado, false},
      {"Angulo lama", "", 45.0f, kPorDefecto, false},
      {"Angulo lama", "-181", 45.0f, kRechazado, true},
      {"Ancho lama", "", 0.1f, kPorDefecto, false},
      {"Reflectividad lama", "2", 0.1f, kRechazado, true},
  };
  // A fresh window for each row, so that neither a value nor conErrores carries over from the row
  // before.
  for (const Caso& c : casos) {
    Ventana v("V");
    v.PonPropiedad(c.clave, c.texto);
    EXPECT_FLOAT_EQ(real(v, c.clave), c.valor) << c.clave << " = " << c.texto;
    EXPECT_EQ(color(v, c.clave), c.estado) << c.clave << " = " << c.texto;
    EXPECT_EQ(v.conErrores, c.error) << c.clave << " = " << c.texto;
  }

  Ventana v("V");
  v.PonPropiedad("X", "2");
  v.PonPropiedad("X", "");
  EXPECT_FLOAT_EQ(v.X, 0.0f);
  EXPECT_EQ(v.colorX, kPorDefecto);
  // Re-setting the stored value keeps its state word.
  v.PonPropiedad("Y", "1.5");
  v.colorY = kLeido;
  v.PonPropiedad("Y", "1.5");
  EXPECT_EQ(v.colorY, kLeido);

  v.PonPropiedad("Hueco", "H1");
  EXPECT_EQ(v.hueco, "H1");
  EXPECT_EQ(v.colorHueco, kTecleado);
  // The state word follows the value, not the act of typing: "Otro" is what a new window holds, so
  // setting it counts as default again.
  v.PonPropiedad("Hueco", "Otro");
  EXPECT_EQ(v.colorHueco, kPorDefecto);
  v.PonPropiedad("Tipo lama", "HORIZONTAL");
  EXPECT_EQ(v.tipoLama, "HORIZONTAL");

  // A text that would end its quotes or its line in the description is refused.
  e.entorno.grabador.limpia();
  // The quote inside this text would close the name early and leave X = 9 standing as a line
  // content of its own.
  v.PonPropiedad("Hueco", "H1\" X = 9");
  v.PonPropiedad("Tipo lama", "HORIZONTAL\n ..");
  EXPECT_EQ(v.hueco, "Otro");
  EXPECT_EQ(v.tipoLama, "HORIZONTAL");
  EXPECT_TRUE(v.conErrores);
  EXPECT_EQ(e.entorno.grabador.mensajes.size(), 2u);

  // Neither the blind nor the name has a text setter.
  v.PonPropiedad("Persiana", "Enrollable");
  v.PonPropiedad("Nombre", "Otra");
  EXPECT_EQ(v.persiana, "Ninguno");
  EXPECT_EQ(v.nombre, "V");
  EXPECT_EQ(v.colorPersiana, kPorDefecto);
}

TEST(VentanaPropiedades, CopyMarksCopiedValuesExceptSeasonalFactors) {
  EntornoVentana e("copia");
  Ventana origen("A");
  origen.PonPropiedad("X", "1.25");
  origen.PonPropiedad("TransmisividadInvierno", "0.6");
  origen.PonPropiedad("Hueco", "H7");
  origen.PonPropiedad("Tipo lama", "VERTICAL");
  origen.PonPropiedad("longOW", "1.4");
  // Set through the field because PonPropiedad does not change the blind.
  origen.persiana = "Enrollable";

  Ventana v("B");
  // A state word that Copia would not give by itself, so that an overwrite would show. The value
  // 0.6 must arrive while this word stays.
  v.colorTransmisividadInvierno = kLeido;
  v.Copia(&origen);
  EXPECT_FLOAT_EQ(v.X, 1.25f);
  EXPECT_EQ(v.colorX, Ventana::kCopiado);
  EXPECT_FLOAT_EQ(v.transmisividadInvierno, 0.6f);
  EXPECT_EQ(v.colorTransmisividadInvierno, kLeido);
  EXPECT_EQ(v.colorConductanciaVerano, kPorDefecto);
  EXPECT_EQ(v.hueco, "H7");
  EXPECT_EQ(v.persiana, "Enrollable");
  EXPECT_EQ(v.tipoLama, "VERTICAL");
  EXPECT_FLOAT_EQ(v.longOW, 1.4f);
  // Includes keys never set on the source, such as "longRH": copying marks them as copied even
  // when the value is a default.
  for (const char* clave : {"Hueco", "Persiana", "Tipo lama", "Transmisividad", "Angulo lama", "longRH"})
    EXPECT_EQ(color(v, clave), Ventana::kCopiado) << clave;
  EXPECT_EQ(v.nombre, "B");
}

TEST(VentanaPropiedades, EditCopyRestoresValuesAndStateWords) {
  EntornoVentana e("copia-edicion");
  Ventana v("V");
  v.PonPropiedad("X", "1");
  v.PonPropiedad("Hueco", "H1");
  v.PonPropiedad("longRH", "2");
  v.PonPropiedad("ConductanciaInvierno", "0.5");
  v.PonPropiedad("Ancho lama", "0.3");
  v.GuardaCopia();

  v.PonPropiedad("X", "3");
  v.PonPropiedad("Hueco", "H2");
  // Clearing resets both the value and its state word, so the restore has to bring back 2 and
  // kTecleado together.
  v.PonPropiedad("longRH", "");
  v.PonPropiedad("ConductanciaInvierno", "7");
  v.PonPropiedad("Ancho lama", "0.6");
  v.RestauraCopia();

  EXPECT_FLOAT_EQ(v.X, 1.0f);
  EXPECT_EQ(v.hueco, "H1");
  EXPECT_FLOAT_EQ(v.longRH, 2.0f);
  EXPECT_EQ(v.colorRH, kTecleado);
  EXPECT_FLOAT_EQ(v.conductanciaInvierno, 0.5f);
  EXPECT_EQ(v.colorConductanciaInvierno, kTecleado);
  // The slats are not part of the edit copy.
  EXPECT_FLOAT_EQ(v.anchoLama, 0.6f);
}

TEST(VentanaComprobaciones, SlatsMustLetSomethingThrough) {
  EntornoVentana e("lamas");
  Ventana v("V");
  v.PonPropiedad("Transmisividad lama", "0.4");
  v.PonPropiedad("Reflectividad lama", "0.5");
  EXPECT_TRUE(v.CompruebaLamas());
  EXPECT_FALSE(v.conErrores);

  // Each number is within its own range; only the pair fails. 0.4 + 0.5 = 0.9 passed above, while
  // 0.5 + 0.5 = 1 leaves nothing to pass through, so both values are marked as refused.
  v.PonPropiedad("Transmisividad lama", "0.5");
  EXPECT_FALSE(v.CompruebaLamas());
  EXPECT_EQ(v.colorTransmisividadLama, kRechazado);
  EXPECT_EQ(v.colorReflectividadLama, kRechazado);
  EXPECT_TRUE(v.conErrores);

  v.AsignaColorLama("Reflectividad lama", kPorDefecto);
  // "X" is not a slat key, so this call must change nothing.
  v.AsignaColorLama("X", kLeido);
  EXPECT_EQ(v.colorReflectividadLama, kPorDefecto);
  EXPECT_EQ(v.colorX, kPorDefecto);
}

TEST(VentanaComprobaciones, CheckLogAndLibraryMarks) {
  EntornoVentana e("comprobacion");
  // The log is a single shared instance; releasing it here drops entries left by earlier tests,
  // which would upset the exact comparison of the errors below.
  FicheroLog::Libera();
  Hueco* h = EntornoVentana::abertura("H1", "VID", "MAR", "20");
  EntornoVentana::abertura("HSINVIDRIO", "NoHay", "MAR", "20");
  // The entry can still be found by its name, yet the changed nombreCompleto is enough to make the
  // opening type that uses it invalid.
  bdAcristalamientos::DameLista(3)->BuscaPorNombre("NoHay")->nombreCompleto = "Otro nombre";

  struct Caso {
    const char* hueco;
    bool valido;
  };
  // No opening type, given as "Ninguno" or as an empty name, counts as valid; a name the library
  // does not hold does not.
  for (const Caso& c : {Caso{"Ninguno", true}, Caso{"", true}, Caso{"H1", true}, Caso{"Desconocido", false},
                        Caso{"HSINVIDRIO", false}}) {
    Ventana v("W");
    v.hueco = c.hueco;
    EXPECT_EQ(v.TieneHuecoValido(), c.valido) << c.hueco;
  }

  Ventana buena("Buena");
  buena.hueco = "Ninguno";
  buena.AnotaComprobacion();
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Ventana), "bien");
  Ventana mala("Mala");
  mala.hueco = "Desconocido";
  mala.AnotaComprobacion();
  // A good window logged after a bad one must not turn the state back to "bien", nor add an error
  // line.
  buena.AnotaComprobacion();
  EXPECT_EQ(FicheroLog::DameInstancia()->DameEstado(FicheroLog::Ventana), "mal");
  EXPECT_EQ(FicheroLog::DameInstancia()->DameErrores(),
            (std::vector<std::string>{"VENTANA: Mala ventana mal definida\n"}));

  mala.MarcaReferencias();  // nothing to mark
  Ventana usa("Usa");
  usa.hueco = "H1";
  // Naming the opening type in a window does not mark it as used; only the MarcaReferencias call
  // does.
  EXPECT_FALSE(h->EsUtilizado());
  usa.MarcaReferencias();
  EXPECT_TRUE(h->EsUtilizado());
  FicheroLog::Libera();
}

TEST(VentanaListas, CapacitiesAndChildLists) {
  EntornoVentana e("listas");
  Ventana v("V");
  // The empty name is dropped when the list is stored.
  v.PonLista("Capacidad", {"C1", "", "C2"});
  EXPECT_EQ(v.lCapacidades, (ListaCadenas{"C1", "C2"}));
  ListaCadenas lista{"x"};
  v.DameLista("Capacidad", lista);
  // DameLista appends to the caller's list, so "x" stays in front.
  EXPECT_EQ(lista, (ListaCadenas{"x", "C1", "C2"}));
  ListaCadenas tipos;
  v.DameLista("TipoCapa", tipos);
  EXPECT_TRUE(tipos.empty());
  v.PonLista("TipoCapa", {"ABS"});
  v.DameLista("TipoCapa", tipos);
  EXPECT_TRUE(tipos.empty());
  ListaCadenas hijos;
  v.DameLista("Ventanas", hijos);
  EXPECT_TRUE(hijos.empty());
  // The key "Hueco" gives the window's corner list here, not the opening type, although the same
  // key gives the type's name as text.
  EXPECT_EQ(v.DameObjetoPropiedad("Hueco"), v.coordenadas.get());
  EXPECT_EQ(v.DameObjetoPropiedad("X"), nullptr);
}

TEST(VentanaPropiedades, EveryWindowTakesFourSceneCodes) {
  EntornoVentana e("codigos");
  Ventana a("A"), b("B");
  std::set<int> codigos;
  for (Ventana* v : {&a, &b})
    for (int c : {v->DameIdentificador3D(), v->codigoToldo, v->codigoRFin, v->codigoLFin}) codigos.insert(c);
  // Two windows with four codes each; any code shared between them would make the set smaller than
  // 8.
  EXPECT_EQ(codigos.size(), 8u);
}

TEST(VentanaInforme, ReportRows) {
  EntornoVentana e("informe");
  EntornoVentana::abertura("H1", "VID", "MAR", "20");
  ParedExterior* m = e.muro("M", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});
  Ventana* v = EntornoVentana::ventana(*m, "V1");
  v->PonPropiedad("Hueco", "H1");
  v->PonPropiedad("X", "1");
  v->PonPropiedad("Anchura", "1.5");
  v->PonPropiedad("Altura", "1");
  v->PonPropiedad("Retranqueo", "0.05");
  v->PonPropiedad("longOD", "0.5");
  v->CalculaGeometria();
  // The share comes from the opening type "H1", the area from the window's own 1.5 x 1.
  EXPECT_FLOAT_EQ(real(*v, "porcentaje"), 20.0f);
  EXPECT_FLOAT_EQ(real(*v, "Area"), 1.5f);

  ListaCadenas fila;
  v->ImprimeElementoPDF(fila);
  EXPECT_EQ(fila, (ListaCadenas{"V1", "VID", "MAR", "S1", "1.50", "180.0"}));

  ListaCadenas datos;
  v->ListaDatos(datos);
  EXPECT_EQ(datos, (ListaCadenas{"V1", "0.05", "0.50", "0.00", "0.00"}));
  ListaCadenas lamas;
  v->ListaDatosLamas(lamas);
  // With "Tipo lama" still at "Ninguno" the window adds no slat row at all.
  EXPECT_TRUE(lamas.empty());
  v->PonPropiedad("Tipo lama", "HORIZONTAL");
  v->PonPropiedad("Ancho lama", "0.08");
  v->ListaDatosLamas(lamas);
  // Slat values that were never set print as 0.00. The defaults, such as 45 for the angle, come in
  // only when the setter receives an empty text.
  EXPECT_EQ(lamas, (ListaCadenas{"V1", "HORIZONTAL", "0.08", "0.00", "0.00", "0.00", "0.00"}));

  // Without its opening type the window still has its row; the library cells are empty.
  Ventana* sin = EntornoVentana::ventana(*m, "V2");
  sin->hueco = "Desconocido";
  float sinValor = -1.0f;
  sin->DamePropiedad("porcentaje", sinValor);
  // Without an opening type there is no share to give, so the caller's -1 stays.
  EXPECT_FLOAT_EQ(sinValor, -1.0f);
  ListaCadenas otra;
  sin->ImprimeElementoPDF(otra);
  ASSERT_EQ(otra.size(), 6u);
  EXPECT_EQ(otra[1], "");
  EXPECT_EQ(otra[2], "");

  // The separator is applied when the number is turned into text, so a value stored earlier
  // follows the change.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  EXPECT_EQ(texto(*v, "Anchura"), "1,50");
}
