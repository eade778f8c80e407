/*
 * Checks the row that Ventana::InsertaSQL2 writes, using an in-memory SQLite database.
 * BaseVentanas creates the two tables, each test inserts a window, and fila reads the row back by
 * the returned id as a map from column name to text. The comparisons are therefore on stored text:
 * five decimals for reals, "-1" for true, and the decimal separator in force at the insert.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EntornoVentana.h"
#include "core/BaseDatosSQLite.h"

using namespace pruebasventana;

namespace {

// The project database's window tables as the main window creates them.
struct BaseVentanas {
  BaseDatosSQLite bd;
  BaseVentanas() {
    bd.abre(":memory:");
    // Apart from id, the columns declare no type, so SQLite converts nothing on the way in. A REAL
    // column would turn the text "1.00000" into a number and hand back "1.0".
    bd.ejecuta(
        "CREATE TABLE Ventana (id INTEGER PRIMARY KEY, Temporal, Modificada, tipoLama, retranqueo, longLD, longLA, "
        "longLB, longLH, longOD, longOA, longOB, longOW, longRD, X, Y, altura, anchura, persiana, transmisividad, "
        "transmisividadInvierno, transmisividadVerano, conductancia, conductanciaInvierno, conductanciaVerano, "
        "hueco, longRA, longRB, longRH, angulo, anchoLama, distanciaLama, anguloLama, transmisividadLama, "
        "reflectividadLama, crear, codigoToldo, codigoRFin, codigoLFin, crearToldo, crearRFin, crearLFin, XOld, "
        "YOld, retranqueoOld, alturaOld, anchuraOld, persianaOld, transmisividadOld, transmisividadInviernoOld, "
        "transmisividadVeranoOld, conductanciaOld, conductanciaInviernoOld, conductanciaVeranoOld, huecoOld, "
        "longLDOld, longLAOld, longLBOld, longLHOld, longODOld, longOAOld, longOBOld, longOWOld, longRDOld, "
        "longRAOld, longRBOld, longRHOld, anguloOld, idPadre, tipoPadre, nombre)");
    bd.ejecuta("CREATE TABLE VentanaCapacidadAdicional (id INTEGER PRIMARY KEY, idPadre, lCapacidades)");
  }
  // Gives an empty map when no row has this id.
  std::map<std::string, std::string> fila(std::int64_t id) {
    auto st = bd.prepara("SELECT * FROM Ventana WHERE id = ?");
    st.enlaza(1, id);
    std::map<std::string, std::string> f;
    if (st.paso())
      for (int i = 0; i < st.columnas(); ++i) f[st.nombreColumna(i)] = st.texto(i);
    return f;
  }
};

}  // namespace

TEST(VentanaSQL, RowOfANewWindow) {
  EntornoVentana e("sql-nueva");
  BaseVentanas b;
  Ventana v("V1");
  const auto id = v.InsertaSQL2(b.bd, 7, "MUROEXTERIOR");
  auto f = b.fila(id);
  // Guards the lookups below: f[...] yields "" for an absent column, so the checks that expect ""
  // would pass on a missing row or column.
  ASSERT_EQ(f.size(), 71u);
  for (const char* c : {"crear", "crearToldo", "crearRFin", "crearLFin"}) EXPECT_EQ(f[c], "-1") << c;
  for (const char* c : {"Temporal", "Modificada"}) EXPECT_EQ(f[c], "0") << c;
  for (const char* c : {"transmisividad", "transmisividadInvierno", "transmisividadVerano", "conductancia",
                        "conductanciaInvierno", "conductanciaVerano"})
    EXPECT_EQ(f[c], "1.00000") << c;
  EXPECT_EQ(f["tipoLama"], "Ninguno");
  EXPECT_EQ(f["persiana"], "Ninguno");
  EXPECT_EQ(f["hueco"], "Otro");
  // GuardaCopia was not called, so the Old columns hold zeros even for the factors whose current
  // value starts at 1.
  for (const char* c : {"XOld", "transmisividadOld", "conductanciaVeranoOld", "longRHOld", "anguloOld"})
    EXPECT_EQ(f[c], "0.00000") << c;
  EXPECT_EQ(f["persianaOld"], "");
  EXPECT_EQ(f["huecoOld"], "");
  EXPECT_EQ(f["codigoToldo"], std::to_string(v.codigoToldo));
  EXPECT_EQ(f["codigoLFin"], std::to_string(v.codigoLFin));
  EXPECT_EQ(f["idPadre"], "7");
  EXPECT_EQ(f["tipoPadre"], "MUROEXTERIOR");
  EXPECT_EQ(f["nombre"], "V1");
}

TEST(VentanaSQL, EditedValuesCapacitiesAndAnyName) {
  EntornoVentana e("sql-editada");
  BaseVentanas b;
  Ventana v("O'Brien \"); DROP TABLE Ventana; --");
  v.PonPropiedad("X", "1.5");
  v.PonPropiedad("longLB", "-0.25");
  v.PonPropiedad("Hueco", "H'1");
  // Splits the two values of X: 1.5 goes to XOld and the later 2 to X. The opening is not changed
  // afterwards, so hueco and huecoOld agree.
  v.GuardaCopia();
  v.PonPropiedad("X", "2");
  v.Modificada = true;
  v.PonLista("Capacidad", {"CA_1", "CA'2", "CA_3"});
  ConfiguracionRegional::PonSeparadorDecimal(',');
  const auto id = v.InsertaSQL2(b.bd, 3, "CUBIERTA");
  auto f = b.fila(id);
  EXPECT_EQ(f["nombre"], "O'Brien \"); DROP TABLE Ventana; --");
  EXPECT_EQ(f["X"], "2,00000");
  EXPECT_EQ(f["XOld"], "1,50000");
  EXPECT_EQ(f["longLB"], "-0,25000");
  EXPECT_EQ(f["hueco"], "H'1");
  EXPECT_EQ(f["huecoOld"], "H'1");
  EXPECT_EQ(f["Modificada"], "-1");

  // One row for each capacity, tied to the window by idPadre; ordering by id shows that list order
  // is kept.
  auto st = b.bd.prepara("SELECT idPadre, lCapacidades FROM VentanaCapacidadAdicional ORDER BY id");
  std::vector<std::pair<std::string, std::string>> filas;
  while (st.paso()) filas.emplace_back(st.texto(0), st.texto(1));
  const std::string padre = std::to_string(id);
  EXPECT_EQ(filas, (std::vector<std::pair<std::string, std::string>>{{padre, "CA_1"}, {padre, "CA'2"}, {padre, "CA_3"}}));
  EXPECT_GT(Ventana("Otra").InsertaSQL2(b.bd, 3, "CUBIERTA"), id);
}
