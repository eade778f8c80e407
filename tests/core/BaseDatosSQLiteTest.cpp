/*
 * Runs the SQLite wrapper on real database files in the scratch folder. Tests that create a table
 * first delete the file of an earlier run, since CREATE TABLE would fail on an existing table and
 * the expected row ids start at 1.
 */
#include "core/BaseDatosSQLite.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(BaseDatosSQLite, BoundValuesCannotChangeTheStatement) {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  std::string ruta = std::string(SUITE_TEST_WORK) + "/bd.sdb";
  std::filesystem::remove(ruta);
  BaseDatosSQLite db(ruta);
  db.ejecuta("CREATE TABLE Espacio (id INTEGER PRIMARY KEY, nombre TEXT, idPadre TEXT)");
  const std::string hostil = "x'); DROP TABLE Espacio; --";
  db.ejecuta("INSERT INTO Espacio (nombre, idPadre) VALUES (?, ?)", {hostil, "0"});
  auto id = db.ultimoId();
  EXPECT_EQ(id, 1);
  auto s = db.prepara("SELECT nombre, idPadre FROM Espacio WHERE id = ?");
  // Parameters count from 1, but the columns that texto reads count from 0.
  s.enlaza(1, std::int64_t{id});
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.texto(s.indice("nombre")), hostil);
  EXPECT_EQ(s.texto(1), "0");
  EXPECT_FALSE(s.paso());
  EXPECT_THROW(s.indice("nada"), ErrorSQLite);
  EXPECT_THROW(db.ejecuta("SELECT * FROM NoHay"), ErrorSQLite);
  // The name is wrapped in double quotes and its inner quote doubled, so a"b is written "a""b".
  EXPECT_EQ(BaseDatosSQLite::identificador("a\"b"), "\"a\"\"b\"");
}

TEST(BaseDatosSQLite, OpenFailureThrows) {
  EXPECT_THROW(BaseDatosSQLite("/nonexistent-dir/x/y.sdb"), ErrorSQLite);
}

TEST(BaseDatosSQLite, InsertsARowByColumnNames) {
  std::string ruta = std::string(SUITE_TEST_WORK) + "/fila.sdb";
  std::filesystem::remove(ruta);
  BaseDatosSQLite db(ruta);
  db.ejecuta("CREATE TABLE Planta (nombre TEXT, z TEXT)");
  EXPECT_EQ(db.inserta("Planta", {"nombre", "z"}, {"O'Hara\"", "3.00000"}), 1);
  // Values pair with names by position: 6 goes to z and P2 to nombre.
  EXPECT_EQ(db.inserta("Planta", {"z", "nombre"}, {"6", "P2"}), 2);
  auto s = db.prepara("SELECT nombre, z FROM Planta ORDER BY rowid");
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.texto(0), "O'Hara\"");
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.texto(0), "P2");
  EXPECT_EQ(s.texto(1), "6");
  EXPECT_THROW(db.inserta("Planta", {"nombre"}, {"a", "b"}), ErrorSQLite);
}
