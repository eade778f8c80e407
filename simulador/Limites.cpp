#include "simulador/Limites.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "simulador/Equipos.h"
#include "simulador/ErrorSimulacion.h"

namespace simulador {

namespace {

// No fuel or grid is converted with more than this: the least efficient grid takes
// about 3.5 kWh of primary energy a kWh, and a grid of coal plants alone emits about
// 1.2 kg of CO2 a kWh.
constexpr double kPrimariaMaxima = 5;  // kWh/kWh
constexpr double kCO2Maximo = 2;       // kg/kWh
// No one equipment gives or draws more (kW), no one system or unit moves more air (m³/h).
constexpr double kPotenciaMaxima = 1e5;
constexpr double kCaudalMaximo = 1e6;
// The temperature range of a factor that declares none, °C.
constexpr double kTemperaturaMinima = -20, kTemperaturaMaxima = 60;
// The shares of full capacity an equipment is sampled at.
constexpr double kCargas[] = {0.01, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};

void compruebaTipos(const Documento& d) {
  for (const auto& [nombre, t] : d.tiposEnergia) {
    const std::string quien = "tipo de energía \"" + nombre + "\"";
    if (t.primaria > kPrimariaMaxima)
      throw ErrorSimulacion(quien, "conversionEnergiaPrimaria = " + TextoNumero(t.primaria) +
                                       ": no puede ser mayor que " + TextoNumero(kPrimariaMaxima));
    if (t.co2 > kCO2Maximo)
      throw ErrorSimulacion(quien, "conversionEmisionesCO2 = " + TextoNumero(t.co2) + ": no puede ser mayor que " +
                                       TextoNumero(kCO2Maximo) + " kg/kWh");
  }
}

void compruebaMaximo(const Valores& v, const char* clave, double maximo, const char* unidad) {
  if (!v.Tiene(clave)) return;
  const double x = v.Real(clave);
  if (x > maximo)
    throw ErrorSimulacion(v.Quien(), std::string(clave) + " = " + TextoNumero(x) + ": no puede ser mayor que " +
                                         TextoNumero(maximo) + " " + unidad);
}

void compruebaNominales(const Sistema& s) {
  compruebaMaximo(s.valores, "vVentilacion", kCaudalMaximo, "m³/h");
  for (const UnidadTerminal& u : s.unidades)
    for (const char* clave : {"vVentilacion", "vImpulsionNom"}) compruebaMaximo(u.valores, clave, kCaudalMaximo, "m³/h");
  for (const UnidadTerminal& u : s.unidades)
    for (const char* clave : {"capNom", "capTotRefNom", "capSenRefNom", "capCalNom"})
      compruebaMaximo(u.valores, clave, kPotenciaMaxima, "kW");
  for (const Equipo& e : s.equipos)
    for (const char* clave :
         {"capNom", "capTotRefNom", "capSenRefNom", "capCalNom", "conNom", "conRefNom", "conCalNom"})
      compruebaMaximo(e.valores, clave, kPotenciaMaxima, "kW");
}

// A part-load role names a part-load factor, a temperature role a temperature factor;
// a curve's limits are not swapped.
void compruebaRoles(const Generador& g) {
  for (const FactorDeRol& r : g.Factores()) {
    const Factor& f = *r.factor;
    const std::string quien = "el factor de corrección \"" + f.Nombre() + "\" de " + r.clave;
    const std::string& propiedad = f.Propiedad();
    const bool deCarga = r.clave.find("FCP") != std::string::npos;
    const bool factorDeCarga = propiedad.find("FCP") != std::string::npos;
    const bool factorDeTemperatura = !factorDeCarga && propiedad.size() > 2 && propiedad.ends_with("_T");
    if ((deCarga && factorDeTemperatura) || (!deCarga && factorDeCarga))
      throw ErrorSimulacion(g.Quien(), quien + " es de la propiedad " + propiedad + ", y " + r.clave + " corrige " +
                                           (deCarga ? "la carga parcial" : "con las temperaturas"));
    if (!f.EsCurva()) continue;
    for (size_t k = 0; k < size_t(f.Variables()); ++k) {
      const auto [minimo, maximo] = f.Rango(k);
      if (minimo > maximo)
        throw ErrorSimulacion(g.Quien(), quien + " tiene minVI_" + std::to_string(k + 1) + " = " + TextoNumero(minimo) +
                                             " mayor que maxVI_" + std::to_string(k + 1) + " = " + TextoNumero(maximo));
    }
  }
}

// The conditions an equipment is sampled over: each the factors of the service use,
// over the union of their ranges.
struct Muestra {
  std::array<bool, kMagnitudes> usada{};
  std::array<double, kMagnitudes> minimo{}, maximo{};
  std::string factores;  // their names and roles, for the message
};

Muestra muestraDe(const Generador& g, bool calor) {
  Muestra m;
  for (const FactorDeRol& r : g.Factores()) {
    if (r.calor != calor) continue;
    const Factor& f = *r.factor;
    m.factores += std::string(m.factores.empty() ? "" : ", ") + "\"" + f.Nombre() + "\" (" + r.clave + ")";
    const std::vector<Magnitud> magnitudes = MagnitudesDe(f, r.tipo);
    for (size_t k = 0; k < magnitudes.size(); ++k) {
      const Magnitud x = magnitudes[k];
      if (x == kCarga) continue;
      auto [a, b] = f.Rango(k);
      if (!(a < b)) a = kTemperaturaMinima, b = kTemperaturaMaxima;
      m.minimo[x] = m.usada[x] ? std::min(m.minimo[x], a) : a;
      m.maximo[x] = m.usada[x] ? std::max(m.maximo[x], b) : b;
      m.usada[x] = true;
    }
  }
  return m;
}

std::string condicion(const Muestra& m, const Condiciones& c, double carga) {
  static const char* const kTextos[kMagnitudes] = {" °C exteriores", " °C de bulbo húmedo exterior",
                                                   " °C de bulbo húmedo en la zona", " °C en la zona",
                                                   " °C de impulsión", ""};
  std::string t;
  for (int x = 0; x < kCarga; ++x)
    if (m.usada[size_t(x)]) t += (t.empty() ? "con " : ", ") + TextoNumero(ValorDe(Magnitud(x), c, 0)) + kTextos[x];
  return t + (t.empty() ? "" : " y ") + "al " + TextoNumero(100 * carga) + " % de su capacidad";
}

// Capacity, input and efficiency at every sampled condition and load of the service.
void muestrea(Generador& g, bool calor) {
  const double maximo = EficienciaMaxima(g.Clase());
  if (maximo <= 0) return;
  const Muestra m = muestraDe(g, calor);
  int usadas = 0;
  for (bool u : m.usada) usadas += u ? 1 : 0;
  const int niveles = usadas > 4 ? 5 : 11;
  const char* que = g.Clase() == "EQ_Caldera" || g.Clase() == "EQ_CalefaccionElectrica" ? "el rendimiento"
                    : calor                                                             ? "el COP"
                                                                                        : "el EER";
  const std::string conFactores =
      m.factores.empty() ? "sin factores de corrección" : "con los factores de corrección " + m.factores;
  auto falla = [&](const std::string& fallo, const Condiciones& c, double carga) {
    throw ErrorSimulacion(g.Quien(), conFactores + ", " + fallo + " " + condicion(m, c, carga));
  };
  // Every point of the grid, the unused conditions at a usual value.
  std::array<int, kMagnitudes> i{};
  while (true) {
    Condiciones c{calor ? 7.0 : 35.0, calor ? 6.0 : 24.0, calor ? 13.7 : 19.4, calor ? 20.0 : 27.0, 60.0};
    for (int x = 0; x < kCarga; ++x) {
      if (!m.usada[size_t(x)]) continue;
      const double v = m.minimo[size_t(x)] + (m.maximo[size_t(x)] - m.minimo[size_t(x)]) * i[size_t(x)] / (niveles - 1);
      switch (Magnitud(x)) {
        case kSeca: c.seca = v; break;
        case kHumeda: c.humeda = v; break;
        case kHumedaZona: c.humedaZona = v; break;
        case kZona: c.zona = v; break;
        default: c.impulsion = v; break;
      }
    }
    try {
      const double capacidad = g.Atiende(calor, 1e30, c).entregada;
      if (!(capacidad > 0) || !std::isfinite(capacidad))
        falla("la capacidad da " + TextoNumero(capacidad), c, 1);
      for (double carga : kCargas) {
        const Atencion a = g.Atiende(calor, carga * capacidad, c);
        if (!(a.entregada > 0)) continue;
        if (!(a.final > 0) || !std::isfinite(a.final))
          falla("el consumo da " + TextoNumero(a.final) + " por " + TextoNumero(a.entregada) + " kWh entregados", c, carga);
        const double eficiencia = a.entregada / a.final;
        if (eficiencia > maximo)
          falla(std::string(que) + " da " + TextoNumero(eficiencia) + ", y no puede ser mayor que " + TextoNumero(maximo),
                c, carga);
      }
    } catch (const ErrorSimulacion& e) {
      if (e.Elemento() != g.Quien() || std::string(e.what()).find(conFactores) != std::string::npos) throw;
      // A capacity or input the factors make not positive or not finite, with the factors.
      throw ErrorSimulacion(g.Quien(), conFactores + ", " + std::string(e.what()).substr(e.Elemento().size() + 2));
    }
    int x = 0;
    while (x < kCarga && (!m.usada[size_t(x)] || ++i[size_t(x)] == niveles)) i[size_t(x++)] = 0;
    if (x == kCarga) return;
  }
}

}  // namespace

double EficienciaMaxima(const std::string& clase) {
  if (clase == "EQ_Caldera") return 1.10;  // on net calorific value
  if (clase == "EQ_CalefaccionElectrica") return 1.05;
  if (clase == "EQ_ED_AireAgua_BDC" || clase == "EQ_ED_AireAire_BDC" || clase == "EQ_ED_AireAire_SF" ||
      clase == "EQ_ED_UnidadExterior")
    return 10;
  return 0;
}

void CompruebaLimites(const Documento& d) {
  compruebaTipos(d);
  for (const Sistema& s : d.sistemas) {
    compruebaNominales(s);
    for (const Equipo& e : s.equipos) {
      if (e.clase == "EQ_Acumulador_AC") continue;
      const std::unique_ptr<Generador> g = CreaGenerador(d, s, e);
      compruebaRoles(*g);
      if (g->Calienta()) muestrea(*g, true);
      if (g->Enfria()) muestrea(*g, false);
    }
  }
}

}  // namespace simulador
