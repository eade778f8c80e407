#pragma once
// What the wall-kind tests share: a block read as the project reader hands it over, and
// the rows of the project database.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/LeerBDL.h"
#include "core/ObjetoBase.h"

namespace pruebasparedes {

// The CONSTRUCTION object written after every wall block.
inline std::string objetoConstruccion(const std::string& nombre) {
  const std::string b18(18, ' '), b24(24, ' ');
  return b18 + "\"" + nombre + "\" =  CONSTRUCTION\n" + b24 + "TYPE   = LAYERS  \n" + b24 + "LAYERS = \"" + nombre +
         "\" \n" + b24 + "..\n";
}

// The body of a new wall (no lines of its own, no construction) and its object.
inline const std::string kCuerpoNuevo = std::string(24, ' ') + "..\n" + objetoConstruccion("Ninguno");

// Writes the text to a file, reads it back normalised and gives the object its block.
inline void leeBloque(ObjetoBase& o, const std::string& palabra, const std::string& texto) {
  const auto ruta = std::filesystem::path(SUITE_TEST_WORK) / "bloque.inp";
  std::filesystem::create_directories(ruta.parent_path());
  std::ofstream(ruta, std::ios::binary) << texto;
  LeerBDL fuente(ruta.string());
  LeerBDL bloque = LeerBDL::LeerBDLBloque(fuente, palabra, "\"" + o.nombre + "\"");
  o.LeeBDL(bloque);
}

// The wall base's columns of every wall table, in order.
inline std::vector<std::string> columnasBase(bool conColorNombre, const std::vector<std::string>& propias) {
  std::vector<std::string> c = {"inclinacion", "zfwall", "viexw", "viz", "polyf", "polyz", "longi", "nVertices",
                                "Tilt", "Npoligono", "ElEspacio", "PolCreado", "MuroCalculado", "AreaSuelo",
                                "PerimetroSuelo", "RequisitosMinimos"};
  if (conColorNombre) c.push_back("colorNombre");
  for (const char* n : {"construccion", "altura", "origen", "poligono", "x", "y", "z", "azimuth", "anguloRadianes",
                        "anchura", "crear", "nombreRoofPond", "pdec", "airRadiator", "modificado", "PoligonoMirror"})
    c.push_back(n);
  c.insert(c.end(), propias.begin(), propias.end());
  return c;
}

inline void creaTabla(BaseDatosSQLite& bd, const std::string& tabla, const std::vector<std::string>& columnas) {
  std::string sql = "CREATE TABLE " + BaseDatosSQLite::identificador(tabla) + " (id INTEGER PRIMARY KEY";
  for (const auto& c : columnas) sql += ", " + BaseDatosSQLite::identificador(c);
  bd.ejecuta(sql + ")");
}

// Every column of the row with that id, as text ("<null>" for a column left empty).
inline std::map<std::string, std::string> fila(BaseDatosSQLite& bd, const std::string& tabla, std::int64_t id) {
  auto st = bd.prepara("SELECT * FROM " + BaseDatosSQLite::identificador(tabla) + " WHERE id = ?");
  st.enlaza(1, id);
  std::map<std::string, std::string> f;
  if (st.paso())
    for (int i = 0; i < st.columnas(); ++i) f[st.nombreColumna(i)] = st.esNulo(i) ? "<null>" : st.texto(i);
  return f;
}

// The rows of a capacity table, in order: (idPadre, lCapacidades).
inline std::vector<std::pair<std::string, std::string>> capacidades(BaseDatosSQLite& bd, const std::string& tabla) {
  auto st = bd.prepara("SELECT idPadre, lCapacidades FROM " + BaseDatosSQLite::identificador(tabla) + " ORDER BY rowid");
  std::vector<std::pair<std::string, std::string>> r;
  while (st.paso()) r.emplace_back(st.texto(0), st.texto(1));
  return r;
}

}  // namespace pruebasparedes
