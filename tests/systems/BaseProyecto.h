#pragma once
// A fresh project database with the installation's schema, and its rows as text.
#include <filesystem>
#include <string>
#include <vector>

#include "FicherosPrueba.h"
#include "core/BaseDatosSQLite.h"

namespace pruebasequipos {

inline void abreBaseProyecto(BaseDatosSQLite& bd, const std::string& nombre) {
  const std::filesystem::path ruta = std::filesystem::path(SUITE_TEST_WORK) / nombre;
  std::filesystem::create_directories(ruta.parent_path());
  std::filesystem::remove(ruta);
  bd.abre(ruta.string());
  const std::string esquema = prueba::lee(std::filesystem::path(SUITE_DATA_DIR) / "librerias" / "Modelo.sql");
  ASSERT_FALSE(esquema.empty()) << "the installation's database schema is missing";
  bd.ejecuta(esquema);
}

// Every row of the table, its columns after the id joined by "|", in id order.
inline std::vector<std::string> filas(BaseDatosSQLite& bd, const std::string& tabla) {
  std::vector<std::string> resultado;
  SentenciaSQLite s = bd.prepara("SELECT * FROM " + BaseDatosSQLite::identificador(tabla) + " ORDER BY id");
  while (s.paso()) {
    std::string f;
    for (int i = 1; i < s.columnas(); ++i) f += (i > 1 ? "|" : "") + s.texto(i);
    resultado.push_back(f);
  }
  return resultado;
}

}  // namespace pruebasequipos
