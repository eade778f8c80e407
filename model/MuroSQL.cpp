// The wall base's part of the project-database row that every wall kind writes.
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "model/Muro.h"

// Fixed notation with five decimals, so 2.5 keeps its trailing zeros.
std::string Muro::RealSQL(float v) { return ConfiguracionRegional::RealATextoFijo(static_cast<double>(v), 5); }

// Appends to both vectors in step, so a value has the same position as its column name. Pairs
// already there stay in front, and the caller picks how reals are written through real.
void Muro::AnadeColumnasSQL(std::vector<std::string>& columnas, std::vector<std::string>& valores, TextoDeReal real,
                            bool conColorNombre) const {
  // The one place that appends; numero and logico go through it, which keeps both vectors growing
  // equally.
  auto texto = [&](const char* columna, const std::string& valor) {
    columnas.emplace_back(columna);
    valores.push_back(valor);
  };
  auto numero = [&](const char* columna, float valor) { texto(columna, real(valor)); };
  // True is stored as -1 and false as 0, so a query that looks for 1 finds nothing.
  auto logico = [&](const char* columna, bool valor) { texto(columna, valor ? "-1" : "0"); };
  numero("inclinacion", inclinacion);
  numero("zfwall", zfwall);
  texto("viexw", viexw);
  texto("viz", viz);
  texto("polyf", polyf);
  texto("polyz", polyz);
  numero("longi", longi);
  texto("nVertices", std::to_string(nVertices));
  numero("Tilt", Tilt);
  texto("Npoligono", Npoligono);
  texto("ElEspacio", ElEspacio);
  logico("PolCreado", PolCreado);
  logico("MuroCalculado", MuroCalculado);
  numero("AreaSuelo", AreaSuelo);
  numero("PerimetroSuelo", PerimetroSuelo);
  logico("RequisitosMinimos", RequisitosMinimos);
  // Without the flag the pair is left out whole, not written with an empty value.
  if (conColorNombre) texto("colorNombre", std::to_string(colorNombre));
  texto("construccion", construccion);
  numero("altura", altura);
  texto("origen", origen);
  texto("poligono", poligono);
  numero("x", x);
  numero("y", y);
  numero("z", z);
  numero("azimuth", azimuth);
  numero("anguloRadianes", anguloRadianes);
  numero("anchura", anchura);
  logico("crear", crear);
  texto("nombreRoofPond", nombreRoofPond);
  texto("pdec", pdec);
  texto("airRadiator", airRadiator);
  logico("modificado", modificado);
  texto("PoligonoMirror", PoligonoMirror);
}
