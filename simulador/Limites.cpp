#include "simulador/Limites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/CamposSistemas.h"
#include "core/ValidacionSistemas.h"
#include "simulador/Equipos.h"
#include "simulador/ErrorSimulacion.h"

namespace simulador {

namespace {

// The bounds are the systems table's.
constexpr double kPotenciaMaxima = campossistemas::kCapacidadMaxima;
constexpr double kCaudalMaximo = campossistemas::kCaudalMaximo;
// The temperature range of a factor that declares none, °C.
constexpr double kTemperaturaMinima = -20, kTemperaturaMaxima = 60;
// The shares of full capacity an equipment is sampled at.
constexpr double kCargas[] = {0.01, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};

void compruebaTipos(const Documento& d) {
  const double primariaMaxima = campossistemas::RangoDe("TipoEnergia", "conversionEnergiaPrimaria").maximo;
  const double co2Maximo = campossistemas::RangoDe("TipoEnergia", "conversionEmisionesCO2").maximo;
  for (const auto& [nombre, t] : d.tiposEnergia) {
    const std::string quien = "tipo de energía \"" + nombre + "\"";
    if (t.primaria > primariaMaxima)
      throw ErrorSimulacion(quien, "conversionEnergiaPrimaria = " + TextoNumero(t.primaria) +
                                       ": no puede ser mayor que " + TextoNumero(primariaMaxima));
    if (t.co2 > co2Maximo)
      throw ErrorSimulacion(quien, "conversionEmisionesCO2 = " + TextoNumero(t.co2) + ": no puede ser mayor que " +
                                       TextoNumero(co2Maximo) + " kg/kWh");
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

// The points of [a, b] where phi has a local extreme (its derivative vanishes): each
// extreme of a fine sampling refined by golden section.
std::vector<double> extremos(const std::function<double(double)>& phi, double a, double b) {
  std::vector<double> puntos;
  if (!(a < b)) return puntos;
  constexpr int kMuestras = 200;
  std::vector<double> y(kMuestras + 1);
  auto x = [&](int i) { return a + (b - a) * i / kMuestras; };
  for (int i = 0; i <= kMuestras; ++i) y[size_t(i)] = phi(x(i));
  for (int i = 1; i < kMuestras; ++i) {
    const double y0 = y[size_t(i - 1)], y1 = y[size_t(i)], y2 = y[size_t(i + 1)];
    const bool minimo = y1 <= y0 && y1 <= y2, maximo = y1 >= y0 && y1 >= y2;
    if (!(minimo || maximo) || (y0 == y1 && y1 == y2)) continue;
    const double signo = minimo ? 1 : -1;
    double lo = x(i - 1), hi = x(i + 1);
    const double r = (std::sqrt(5.0) - 1) / 2;
    double c = hi - r * (hi - lo), d = lo + r * (hi - lo);
    double fc = signo * phi(c), fd = signo * phi(d);
    for (int k = 0; k < 80 && hi - lo > 1e-13 * (1 + std::fabs(lo)); ++k) {
      if (fc < fd) hi = d, d = c, fd = fc, c = hi - r * (hi - lo), fc = signo * phi(c);
      else lo = c, c = d, fc = fd, d = lo + r * (hi - lo), fd = signo * phi(d);
    }
    puntos.push_back((lo + hi) / 2);
  }
  return puntos;
}

// The conditions an equipment is checked over: each the factors of the service use, at
// levels over the union of their ranges, every level of their tables and every point
// where a curve has an extreme; and the part loads, likewise.
struct Muestra {
  std::array<bool, kMagnitudes> usada{};
  std::array<double, kMagnitudes> minimo{}, maximo{};
  std::array<std::vector<double>, kMagnitudes> puntos;  // the levels of each condition beside the even ones
  std::vector<double> cargas{std::begin(kCargas), std::end(kCargas)};
};

// The factor along its variable k, the others at each of 'niveles' levels of their
// ranges: the points where it has an extreme.
void extremosDelFactor(const Factor& f, size_t k, double a, double b, std::vector<double>& puntos) {
  const size_t n = size_t(f.Variables());
  std::vector<std::pair<double, double>> rangos(n);
  for (size_t j = 0; j < n; ++j) {
    auto [lo, hi] = f.Rango(j);
    rangos[j] = lo < hi ? std::pair{lo, hi} : std::pair{a, b};
  }
  constexpr int kNiveles = 5;
  int otras = 1;
  for (size_t j = 0; j < n; ++j) otras *= j == k ? 1 : kNiveles;
  for (int combinacion = 0; combinacion < otras; ++combinacion) {
    double x[3] = {0, 0, 0};
    int resto = combinacion;
    for (size_t j = 0; j < n; ++j) {
      if (j == k) continue;
      x[j] = rangos[j].first + (rangos[j].second - rangos[j].first) * (resto % kNiveles) / (kNiveles - 1);
      resto /= kNiveles;
    }
    auto phi = [&](double t) {
      double y[3] = {x[0], x[1], x[2]};
      y[k] = t;
      return f.Evalua(std::span<const double>(y, n));
    };
    for (double p : extremos(phi, a, b)) puntos.push_back(p);
  }
}

// The conditions the factors of the service use and the union of their ranges.
Muestra rangosDe(const Generador& g, bool calor) {
  Muestra m;
  for (const FactorDeRol& r : g.Factores()) {
    if (r.calor != calor) continue;
    const std::vector<Magnitud> magnitudes = MagnitudesDe(*r.factor, r.tipo);
    for (size_t k = 0; k < magnitudes.size(); ++k) {
      const Magnitud x = magnitudes[k];
      if (x == kCarga) continue;
      auto [a, b] = r.factor->Rango(k);
      if (!(a < b)) a = kTemperaturaMinima, b = kTemperaturaMaxima;
      m.minimo[x] = m.usada[x] ? std::min(m.minimo[x], a) : a;
      m.maximo[x] = m.usada[x] ? std::max(m.maximo[x], b) : b;
      m.usada[x] = true;
    }
  }
  return m;
}

Muestra muestraDe(const Generador& g, bool calor) {
  Muestra m = rangosDe(g, calor);
  for (const FactorDeRol& r : g.Factores()) {
    if (r.calor != calor) continue;
    const Factor& f = *r.factor;
    const std::vector<Magnitud> magnitudes = MagnitudesDe(f, r.tipo);
    for (size_t k = 0; k < magnitudes.size(); ++k) {
      const Magnitud x = magnitudes[k];
      const bool carga = x == kCarga;
      const double a = carga ? 0 : m.minimo[x], b = carga ? 1 : m.maximo[x];
      std::vector<double>& puntos = carga ? m.cargas : m.puntos[x];
      if (!f.EsCurva()) {
        // A table's levels along k: the values of its first and last level are held
        // beyond them, so its levels are its extremes.
        const auto [lo, hi] = f.Rango(k);
        for (double p : {lo, hi}) puntos.push_back(p);
        for (double p : f.Niveles(k)) puntos.push_back(p);
        continue;
      }
      extremosDelFactor(f, k, a, b, puntos);
      // The part load's own extremes of output over input.
      if (carga && f.Variables() == 1)
        for (double p : extremos([&](double t) { return t / f.Evalua(std::span<const double>(&t, 1)); }, 0, 1))
          puntos.push_back(p);
    }
  }
  auto dentro = [](std::vector<double>& v, double a, double b) {
    std::erase_if(v, [&](double p) { return !(p >= a && p <= b); });
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  };
  for (int x = 0; x < kCarga; ++x) dentro(m.puntos[size_t(x)], m.minimo[size_t(x)], m.maximo[size_t(x)]);
  dentro(m.cargas, 1e-6, 1);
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

// Capacity, input and efficiency at every checked condition and load of the service.
void muestrea(Generador& g, bool calor) {
  const double maximo = EficienciaMaxima(g, calor);
  if (maximo <= 0) return;
  const Muestra m = muestraDe(g, calor);
  int usadas = 0;
  for (bool u : m.usada) usadas += u ? 1 : 0;
  const int niveles = usadas > 4 ? 5 : 11;
  // Each used condition's levels: the even ones and the factors' own.
  std::array<std::vector<double>, kMagnitudes> valores;
  for (int x = 0; x < kCarga; ++x) {
    if (!m.usada[size_t(x)]) continue;
    std::vector<double>& v = valores[size_t(x)];
    for (int i = 0; i < niveles; ++i)
      v.push_back(m.minimo[size_t(x)] + (m.maximo[size_t(x)] - m.minimo[size_t(x)]) * i / (niveles - 1));
    v.insert(v.end(), m.puntos[size_t(x)].begin(), m.puntos[size_t(x)].end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
  // A grid of factors over many conditions each with many extremes would take long: the
  // condition with most levels keeps its even ones until it is of a usual size (the hourly
  // check still bounds every hour).
  auto puntos = [&] {
    double n = double(m.cargas.size());
    for (const auto& v : valores) n *= double(std::max<size_t>(1, v.size()));
    return n;
  };
  while (puntos() > 2e5) {
    auto mayor = std::max_element(valores.begin(), valores.end(),
                                  [](const auto& a, const auto& b) { return a.size() < b.size(); });
    const size_t x = size_t(mayor - valores.begin());
    if (mayor->size() <= size_t(niveles)) break;
    mayor->clear();
    for (int k = 0; k < niveles; ++k) mayor->push_back(m.minimo[x] + (m.maximo[x] - m.minimo[x]) * k / (niveles - 1));
  }
  const char* que = QueEficiencia(g, calor);
  const std::string conFactores = g.TextoFactores(calor);
  auto falla = [&](const std::string& fallo, const Condiciones& c, double carga) {
    throw ErrorSimulacion(g.Quien(), conFactores + ", " + fallo + " " + condicion(m, c, carga));
  };
  // Every point of the grid, the unused conditions at a usual value.
  std::array<size_t, kMagnitudes> i{};
  while (true) {
    Condiciones c{calor ? 7.0 : 35.0, calor ? 6.0 : 24.0, calor ? 13.7 : 19.4, calor ? 20.0 : 27.0, 60.0};
    for (int x = 0; x < kCarga; ++x) {
      if (!m.usada[size_t(x)]) continue;
      const double v = valores[size_t(x)][i[size_t(x)]];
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
      for (double carga : m.cargas) {
        const Atencion a = g.Atiende(calor, carga * capacidad, c);
        if (!(a.entregada > 0)) continue;
        if (!(a.final > 0) || !std::isfinite(a.final))
          falla("el consumo da " + TextoNumero(a.final) + " por " + TextoNumero(a.entregada) + " kWh entregados", c, carga);
        const double eficiencia = a.entregada / a.final;
        if (validacionsistemas::Supera(eficiencia, maximo))
          falla(std::string(que) + " da " + TextoNumero(eficiencia) + ", y no puede ser mayor que " + TextoNumero(maximo),
                c, carga);
      }
    } catch (const ErrorSimulacion& e) {
      if (e.Elemento() != g.Quien() || std::string(e.what()).find(conFactores) != std::string::npos) throw;
      // A capacity or input the factors make not positive or not finite, with the factors.
      throw ErrorSimulacion(g.Quien(), conFactores + ", " + std::string(e.what()).substr(e.Elemento().size() + 2));
    }
    int x = 0;
    while (x < kCarga && (!m.usada[size_t(x)] || ++i[size_t(x)] == valores[size_t(x)].size())) i[size_t(x++)] = 0;
    if (x == kCarga) return;
  }
}

}  // namespace

std::string TextoCondiciones(const Generador& g, bool calor, const Condiciones& c, double carga) {
  return condicion(rangosDe(g, calor), c, carga);
}

double EficienciaMaxima(const Generador& g, bool calor) {
  double maximo = campossistemas::EficienciaMaxima(g.Clase());
  if (!calor && g.Vector(kRefrigeracion) != validacionsistemas::kVectorElectrico)
    maximo = maximo > 0 ? std::min(maximo, validacionsistemas::kEERMaximoNoElectrico)
                        : validacionsistemas::kEERMaximoNoElectrico;
  return maximo;
}

const char* QueEficiencia(const Generador& g, bool calor) {
  if (g.Clase() == "EQ_Caldera" || g.Clase() == "EQ_CalefaccionElectrica") return "el rendimiento";
  return calor ? "el COP" : "el EER";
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
