/*
 * Reads correction factors from XML and evaluates them at a point, either as a sum of power terms
 * or as a table interpolated linearly in up to three variables. Lee checks that coefficients,
 * exponents, levels and table values agree in number, and Evalua and ValorTabla index without
 * further checks on the strength of that. CompruebaValores is a separate step that tests the
 * factor's values over its input range by calling Evalua.
 */
#include "simulador/Factores.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/ValidacionSistemas.h"
#include "simulador/ErrorSimulacion.h"

namespace simulador {

std::string SinComillas(std::string texto) {
  std::erase(texto, '"');
  return texto;
}

// The whole text must be one number: "0,85" in quotes gives 0.85, but "1.234,5" becomes "1.234.5"
// and throws, since parsing stops at the second point. from_chars ignores the locale, and as it
// also accepts "inf" and "nan", the result is tested for being finite.
double Numero(const std::string& textoDado, const std::string& elemento) {
  std::string texto = SinComillas(textoDado);
  const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!texto.empty() && blanco(texto.back())) texto.pop_back();
  size_t desde = 0;
  while (desde < texto.size() && blanco(texto[desde])) ++desde;
  texto.erase(0, desde);
  if (const size_t coma = texto.find(','); coma != std::string::npos) texto[coma] = '.';
  double valor = 0;
  const char* fin = texto.data() + texto.size();
  const auto [p, ec] = std::from_chars(texto.data(), fin, valor);
  if (texto.empty() || ec != std::errc() || p != fin || !std::isfinite(valor))
    throw ErrorSimulacion(elemento, "\"" + textoDado + "\" no es un número");
  return valor;
}

// Blank pieces are skipped, so "1;;2;" gives two numbers and an empty text gives none; callers
// check the count.
std::vector<double> ListaNumeros(std::string texto, char separador, const std::string& elemento) {
  texto = SinComillas(texto);
  std::vector<double> numeros;
  size_t desde = 0;
  while (desde <= texto.size()) {
    size_t hasta = texto.find(separador, desde);
    if (hasta == std::string::npos) hasta = texto.size();
    const std::string trozo = texto.substr(desde, hasta - desde);
    if (trozo.find_first_not_of(" \t") != std::string::npos) numeros.push_back(Numero(trozo, elemento));
    desde = hasta + 1;
  }
  return numeros;
}

namespace {

// Only a missing child throws; one that is present but empty gives an empty string.
std::string hijo(const pugi::xml_node& e, const std::string& etiqueta, const std::string& quien) {
  const pugi::xml_node n = e.child(etiqueta.c_str());
  if (!n) throw ErrorSimulacion(quien, "falta \"" + etiqueta + "\"");
  return n.child_value();
}

// The interval of x among ascending levels and the weight of its upper end; x is held
// to the first and last level.
void intervalo(const std::vector<double>& niveles, double x, size_t& i, double& peso) {
  if (niveles.size() == 1 || x <= niveles.front()) {
    i = 0;
    peso = 0;
    return;
  }
  // Taking the last interval with weight 1, and not the last level with weight 0, keeps i + 1 a
  // valid index.
  if (x >= niveles.back()) {
    i = niveles.size() - 2;
    peso = 1;
    return;
  }
  // For levels 0, 10, 20, an x of 15 gives i = 1 and weight 0.5, and an x of exactly 10 gives i =
  // 1 and weight 0.
  i = static_cast<size_t>(std::upper_bound(niveles.begin(), niveles.end(), x) - niveles.begin()) - 1;
  peso = (x - niveles[i]) / (niveles[i + 1] - niveles[i]);
}

}  // namespace

Factor Factor::Lee(const pugi::xml_node& e) {
  Factor f;
  f.nombre_ = e.attribute("nombre").value();
  const std::string quien = "factor de corrección \"" + f.nombre_ + "\"";
  // Any other element name is read as a table.
  f.curva_ = std::string(e.name()) == "CurvaComportamiento";
  f.rol_ = e.child_value("tipoPropiedad");
  const double n = Numero(hijo(e, "numeroVariablesIndependientes", quien), quien);
  // Comparing before the conversion to int also refuses fractions such as 1.5.
  if (n != 1 && n != 2 && n != 3) throw ErrorSimulacion(quien, "el número de variables ha de ser 1, 2 o 3");
  f.variables_ = static_cast<int>(n);
  const auto v = static_cast<size_t>(f.variables_);
  for (size_t k = 1; k <= v; ++k) f.nombres_.push_back(e.child_value(("nombreVI_" + std::to_string(k)).c_str()));
  if (f.curva_) {
    f.coeficientes_ = ListaNumeros(hijo(e, "coeficientes", quien), ';', quien);
    if (f.coeficientes_.empty()) throw ErrorSimulacion(quien, "la curva no tiene coeficientes");
    // Terms after the first: "/" between a term's variables, ";" between terms.
    std::string texto = SinComillas(hijo(e, "exponentes", quien));
    size_t desde = 0;
    while (desde < texto.size()) {
      size_t hasta = texto.find(';', desde);
      if (hasta == std::string::npos) hasta = texto.size();
      std::vector<double> termino = ListaNumeros(texto.substr(desde, hasta - desde), '/', quien);
      if (!termino.empty()) {
        if (termino.size() != v)
          throw ErrorSimulacion(quien, "cada término ha de tener " + std::to_string(v) + " exponentes");
        f.exponentes_.push_back(std::move(termino));
      }
      desde = hasta + 1;
    }
    // The first coefficient is the constant term and has no exponents. With two variables,
    // coefficients "1;0.5;-0.2" and exponents "1/0;0/2" mean 1 + 0.5 x - 0.2 y².
    if (f.exponentes_.size() + 1 != f.coeficientes_.size())
      throw ErrorSimulacion(quien, "hay " + std::to_string(f.coeficientes_.size()) + " coeficientes para " +
                                       std::to_string(f.exponentes_.size() + 1) + " términos");
    for (size_t k = 1; k <= v; ++k) {
      const pugi::xml_node mn = e.child(("minVI_" + std::to_string(k)).c_str());
      const pugi::xml_node mx = e.child(("maxVI_" + std::to_string(k)).c_str());
      // A missing limit is stored as 0; Evalua clamps only when the minimum is below the maximum,
      // so a pair of zeros means no limits.
      f.minimos_.push_back(mn ? Numero(mn.child_value(), quien) : 0.0);
      f.maximos_.push_back(mx ? Numero(mx.child_value(), quien) : 0.0);
    }
    return f;
  }
  size_t total = 1;
  for (size_t k = 1; k <= v; ++k) {
    std::vector<double> niveles = ListaNumeros(hijo(e, "valoresVI_" + std::to_string(k), quien), ';', quien);
    if (niveles.empty()) throw ErrorSimulacion(quien, "la variable " + std::to_string(k) + " no tiene valores");
    // Strict growth is required because intervalo searches the levels by bisection and divides by
    // the gap between neighbours.
    for (size_t i = 1; i < niveles.size(); ++i)
      if (!(niveles[i] > niveles[i - 1]))
        throw ErrorSimulacion(quien, "los valores de la variable " + std::to_string(k) + " no son crecientes");
    total *= niveles.size();
    f.niveles_.push_back(std::move(niveles));
  }
  f.valores_ = ListaNumeros(hijo(e, "valoresVD", quien), ';', quien);
  if (f.valores_.size() != total)
    throw ErrorSimulacion(quien, "la tabla tiene " + std::to_string(f.valores_.size()) + " valores y necesita " +
                                     std::to_string(total));
  return f;
}

void Factor::CompruebaValores(bool rolDeCarga) const {
  // A factor multiplies a capacity, an input or an efficiency: over every input it may
  // get it must be finite and positive (0 only where there is no part load).
  const std::string quien = "factor de corrección \"" + nombre_ + "\"";
  std::vector<validacionsistemas::Variable> variables;
  bool carga = false;
  for (size_t k = 0; k < size_t(variables_); ++k) {
    validacionsistemas::Variable x{nombres_[k], 0, 0, false};
    x.cargaParcial = validacionsistemas::EsCargaParcial(x.nombre) || (k == 0 && (rolDeCarga || rol_.find("FCP") != std::string::npos));
    carga = carga || x.cargaParcial;
    // The range to test comes from the curve's limits or the table's end levels; a curve without
    // limits is tested from 0 to 1 for a part load and from -20 to 60 for anything else.
    if (curva_ && minimos_[k] < maximos_[k]) x.minimo = minimos_[k], x.maximo = maximos_[k];
    else if (!curva_) x.minimo = niveles_[k].front(), x.maximo = niveles_[k].back();
    else if (x.cargaParcial) x.maximo = 1;
    else x.minimo = -20, x.maximo = 60;
    variables.push_back(std::move(x));
  }
  // Interpolation is a weighted mean of entries, so positive entries keep every value between them
  // positive.
  if (!curva_)
    for (double y : valores_)
      if (!(y > 0) && !(carga && y == 0))
        throw ErrorSimulacion(quien, "la tabla tiene el valor " + std::to_string(y) + " y sus valores han de ser mayores que 0");
  const std::string fallo =
      validacionsistemas::MuestreaFactor(variables, [this](std::span<const double> x) { return Evalua(x); });
  if (!fallo.empty()) throw ErrorSimulacion(quien, fallo);
}

// A curve without limits gives {0, 0}.
std::pair<double, double> Factor::Rango(size_t k) const {
  if (curva_) return {minimos_[k], maximos_[k]};
  return {niveles_[k].front(), niveles_[k].back()};
}

// With two variables the first runs fastest: with three levels in it, indices (2, 1) give 1 * 3 +
// 2 = 5. With three, the second runs fastest, then the third, and the first slowest: for sizes 2,
// 3, 4, indices (1, 2, 3) give (1 * 4 + 3) * 3 + 2 = 23, the last of 24.
double Factor::ValorTabla(const std::vector<size_t>& i) const {
  // The order the tables keep their dependent values in.
  switch (variables_) {
    case 1:
      return valores_[i[0]];
    case 2:
      return valores_[i[1] * niveles_[0].size() + i[0]];
    default:
      return valores_[(i[0] * niveles_[2].size() + i[2]) * niveles_[1].size() + i[1]];
  }
}

double Factor::Evalua(std::span<const double> x) const {
  const auto v = static_cast<size_t>(variables_);
  if (curva_) {
    double suma = coeficientes_[0];
    for (size_t t = 0; t < exponentes_.size(); ++t) {
      double termino = coeficientes_[t + 1];
      for (size_t k = 0; k < v; ++k) {
        double xk = x[k];
        // Beyond its limits the curve keeps its value at the limit and does not extrapolate.
        if (minimos_[k] < maximos_[k]) xk = std::clamp(xk, minimos_[k], maximos_[k]);
        termino *= std::pow(xk, exponentes_[t][k]);
      }
      suma += termino;
    }
    return suma;
  }
  std::vector<size_t> base(v);
  std::vector<double> peso(v);
  for (size_t k = 0; k < v; ++k) intervalo(niveles_[k], x[k], base[k], peso[k]);
  // The corners of the cell, each weighted by the product of its ends' weights.
  double suma = 0;
  // Bit k of esquina picks the upper end of variable k. With weights 0.25 and 0.5, corner 1 is
  // high in the first and low in the second and counts 0.25 * 0.5 = 0.125.
  for (unsigned esquina = 0; esquina < (1u << v); ++esquina) {
    std::vector<size_t> indice(v);
    double w = 1;
    for (size_t k = 0; k < v; ++k) {
      const bool alto = (esquina >> k) & 1u;
      // A single level has no upper end, so that corner is dropped; the lower one carries the full
      // weight, as peso is 0.
      if (niveles_[k].size() == 1 && alto) {
        w = 0;
        break;
      }
      indice[k] = base[k] + (alto ? 1 : 0);
      w *= alto ? peso[k] : 1 - peso[k];
    }
    if (w != 0) suma += w * ValorTabla(indice);
  }
  return suma;
}

}  // namespace simulador
