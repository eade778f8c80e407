/*
 * Builds the whole report in memory as one string and touches no file itself. A small text builder
 * appends each object as a header line, its key lines and a closing line, while the entry function
 * walks the results in a fixed order: global figures, carriers, months, systems, then zones. A
 * non-finite figure throws out of the entire build, so the caller gets either a complete text or
 * none.
 */
#include "simulador/Informe.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "simulador/ErrorSimulacion.h"

namespace simulador {

namespace {

const char* const kMeses[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// Fixed notation with six decimals, so small magnitudes round away: 0.0000004 becomes 0.000000.
std::string valor(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.6f", v);
  return b;
}

// An object's name between double quotes: a quote inside it would end the name.
std::string nombreObjeto(std::string nombre) {
  for (char& c : nombre)
    if (c == '"') c = '\'';
  return nombre;
}

// Accumulates the text of successive objects. It does not track whether one is open, so callers
// must pair each Abre with a Cierra and write keys only between them.
class Texto {
 public:
  void Abre(const std::string& nombre) {
    // Kept as given, quotes included, because it only serves to name the object in an error
    // message.
    objeto_ = nombre;
    t_ += "\"" + nombreObjeto(nombre) + "\" = INFORME\n";
  }
  // A figure that is no finite number never reaches the report: the run stops instead.
  void Clave(const std::string& clave, double v) {
    if (!std::isfinite(v))
      throw ErrorSimulacion("informe, objeto \"" + objeto_ + "\"", clave + " da " + valor(v) + ", que no es un número finito");
    t_ += "   " + clave + " = " + valor(v) + "\n";
  }
  void Clave(const std::string& clave, int v) { t_ += "   " + clave + " = " + std::to_string(v) + "\n"; }
  // Names joined by commas, between double quotes.
  void Clave(const std::string& clave, const std::set<std::string>& nombres) {
    std::string lista;
    // The set yields its names sorted and without duplicates, so the same carriers always print
    // alike; an empty set gives "".
    for (const std::string& n : nombres) lista += (lista.empty() ? "" : ",") + nombreObjeto(n);
    t_ += "   " + clave + " = \"" + lista + "\"\n";
  }
  void Cierra() { t_ += "   ..\n"; }
  void Servicios(const std::string& nombre, const PorServicio& s) {
    Abre(nombre);
    Clave("CAL", s[kCalefaccion]);
    Clave("REF", s[kRefrigeracion]);
    Clave("ACS", s[kACS]);
    // Summed before rounding, so TOT can differ from the printed parts: three values of 0.0000004
    // print as 0.000000 each, but their total as 0.000001.
    Clave("TOT", s[0] + s[1] + s[2]);
    Cierra();
  }
  std::string t_;
  std::string objeto_;
};

}  // namespace

std::string TextoInforme(const Resultados& r) {
  Texto t;
  t.Servicios("Global Energía Final", r.final);
  t.Servicios("Global Energía Primaria", r.primaria);
  t.Servicios("Global Emisiones CO2", r.co2);
  t.Abre("Global Clima");
  t.Clave("TEMPERATURA_MEDIA", r.temperaturaMedia);
  t.Clave("TEMPERATURA_RED_MEDIA", r.temperaturaRedMedia);
  t.Cierra();
  t.Servicios("Global Demanda", r.demanda);
  t.Servicios("Global Aire Exterior", r.aireExterior);
  t.Abre("Global Caudal Aire Exterior");
  t.Clave("CAUDAL", r.caudalAireExterior);
  t.Cierra();
  t.Servicios("Global Energía No Cubierta", r.noCubierta);
  t.Servicios("Global Energía Sin Sistema", r.sinSistema);
  t.Servicios("Sustitución Energía Final", r.finalSustitucion);
  t.Servicios("Sustitución Energía Primaria", r.primariaSustitucion);
  t.Servicios("Sustitución Emisiones CO2", r.co2Sustitucion);
  for (const auto& [vector, final] : r.finalPorVector) t.Servicios("Energía Final " + vector, final);
  for (size_t m = 0; m < 12; ++m) t.Servicios(std::string("Energía Final ") + kMeses[m], r.finalMensual[m]);
  for (const ResultadoSistema& s : r.sistemas) {
    t.Abre("Sistema " + s.nombre);
    // The same k picks the suffix and the array element, so this order must match the values of
    // the service constants.
    const char* sufijos[3] = {"CAL", "REF", "ACS"};
    for (size_t k = 0; k < 3; ++k) {
      const std::string x = sufijos[k];
      t.Clave("DEMANDA_" + x, s.demanda[k]);
      t.Clave("ENTREGADA_" + x, s.entregada[k]);
      t.Clave("FINAL_" + x, s.final[k]);
      t.Clave("NO_CUBIERTA_" + x, s.noCubierta[k]);
      t.Clave("HORAS_NO_CUBIERTAS_" + x, s.horasNoCubiertas[k]);
      t.Clave("VECTOR_" + x, s.vectores[k]);
    }
    t.Clave("AIRE_EXTERIOR_CAL", s.aireExterior[kCalefaccion]);
    t.Clave("AIRE_EXTERIOR_REF", s.aireExterior[kRefrigeracion]);
    t.Clave("RECUPERADA_CAL", s.recuperada[kCalefaccion]);
    t.Clave("RECUPERADA_REF", s.recuperada[kRefrigeracion]);
    t.Clave("PERDIDAS_ACUMULADOR", s.perdidasAcumulador);
    t.Clave("ESCALA_DIMENSIONADO", s.escalaDimensionado);
    t.Cierra();
  }
  for (const ResultadoZona& z : r.zonas) {
    t.Abre("Zona " + z.nombre);
    // Zones report heating and cooling only, so the loop stops before the ACS index.
    const char* sufijos[2] = {"CAL", "REF"};
    for (size_t k = 0; k < 2; ++k) {
      const std::string x = sufijos[k];
      t.Clave("DEMANDA_" + x, z.demanda[k]);
      t.Clave("ENTREGADA_" + x, z.entregada[k]);
      t.Clave("NO_CUBIERTA_" + x, z.noCubierta[k]);
    }
    t.Cierra();
  }
  return t.t_;
}

}  // namespace simulador
