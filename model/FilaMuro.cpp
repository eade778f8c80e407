/*
 * Builds one database row for a wall as two parallel lists, column names and text values, and
 * inserts it. The constructor lays down the fields shared by the wall kinds; a caller can then
 * append its own columns before Inserta. InsertaCapacidades comes after that, because its rows
 * refer to the id Inserta returns.
 */
#include "model/FilaMuro.h"

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "model/Muro.h"
#include "model/TextoReal.h"

FilaMuro::FilaMuro(const Muro& m, Reales forma, std::optional<int> colorNombre) : forma_(forma) {
  AnadeReal("inclinacion", m.inclinacion);
  AnadeReal("zfwall", m.zfwall);
  Anade("viexw", m.viexw);
  Anade("viz", m.viz);
  Anade("polyf", m.polyf);
  Anade("polyz", m.polyz);
  AnadeReal("longi", m.longi);
  Anade("nVertices", std::to_string(m.nVertices));
  AnadeReal("Tilt", m.Tilt);
  Anade("Npoligono", m.Npoligono);
  Anade("ElEspacio", m.ElEspacio);
  // Booleans are stored as "-1" for true and "0" for false.
  Anade("PolCreado", Logico(m.PolCreado));
  Anade("MuroCalculado", Logico(m.MuroCalculado));
  AnadeReal("AreaSuelo", m.AreaSuelo);
  AnadeReal("PerimetroSuelo", m.PerimetroSuelo);
  Anade("RequisitosMinimos", Logico(m.RequisitosMinimos));
  // Left out altogether, rather than written empty, when no value is given, so the columns after
  // it move up one place.
  if (colorNombre) Anade("colorNombre", std::to_string(*colorNombre));
  Anade("construccion", m.construccion);
  AnadeReal("altura", m.altura);
  Anade("origen", m.origen);
  Anade("poligono", m.poligono);
  AnadeReal("x", m.x);
  AnadeReal("y", m.y);
  AnadeReal("z", m.z);
  AnadeReal("azimuth", m.azimuth);
  AnadeReal("anguloRadianes", m.anguloRadianes);
  AnadeReal("anchura", m.anchura);
  Anade("crear", Logico(m.crear));
  Anade("nombreRoofPond", m.nombreRoofPond);
  Anade("pdec", m.pdec);
  Anade("airRadiator", m.airRadiator);
  Anade("modificado", Logico(m.modificado));
  Anade("PoligonoMirror", m.PoligonoMirror);
}

std::string FilaMuro::real(float v) const {
  // The notation is fixed per row at construction: 1.5 has five decimals in the fixed form.
  if (forma_ == Reales::General) return TextoRealGeneral(v);
  return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 5);
}

// The two lists grow together; position i of one belongs to position i of the other.
void FilaMuro::Anade(const std::string& columna, const std::string& valor) {
  columnas_.push_back(columna);
  valores_.push_back(valor);
}

void FilaMuro::AnadeReal(const std::string& columna, float valor) { Anade(columna, real(valor)); }

std::int64_t FilaMuro::Inserta(BaseDatosSQLite& bd, const std::string& tabla) const {
  return bd.inserta(tabla, columnas_, valores_);
}

void FilaMuro::InsertaCapacidades(BaseDatosSQLite& bd, const std::string& tabla, std::int64_t idMuro,
                                  const ListaCadenas& capacidades) {
  for (const auto& c : capacidades) bd.inserta(tabla, {"idPadre", "lCapacidades"}, {std::to_string(idMuro), c});
}
