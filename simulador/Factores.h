#pragma once
// The correction factors of the input document: performance curves (a constant term plus
// terms of a coefficient times the variables raised to their exponents) and tables over
// one, two or three variables (linear interpolation between levels). Inputs are held to
// each factor's range, never extrapolated.
#include <pugixml.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace simulador {

class Factor {
 public:
  // Reads a "CurvaComportamiento" or "TablaComportamiento" element; throws
  // ErrorSimulacion naming the factor when a value is missing, not a number or the
  // lists do not fit together.
  static Factor Lee(const pugi::xml_node& elemento);

  const std::string& Nombre() const { return nombre_; }
  int Variables() const { return variables_; }
  // The name the factor gives its variable k (from 0); empty when it gives none.
  const std::string& NombreVariable(size_t k) const { return nombres_[k]; }
  // The property the factor says it was made for (tipoPropiedad, as written).
  const std::string& Propiedad() const { return rol_; }
  bool EsCurva() const { return curva_; }
  // The range of variable k as the factor declares it: a curve's minVI and maxVI as
  // written (0 and 0 without them), a table's first and last level.
  std::pair<double, double> Rango(size_t k) const;
  // A table's levels of variable k (none for a curve).
  std::vector<double> Niveles(size_t k) const { return curva_ ? std::vector<double>{} : niveles_[k]; }
  // The multiplier at the given values of the independent variables (as many as
  // Variables()).
  double Evalua(std::span<const double> x) const;
  // Throws ErrorSimulacion when the factor is not finite and positive over its inputs;
  // its first variable is the part load when its own role says so or rolDeCarga (an
  // equipment names it for a part-load role).
  void CompruebaValores(bool rolDeCarga) const;

 private:
  std::string nombre_;
  std::string rol_;  // tipoPropiedad as written
  int variables_ = 1;
  std::vector<std::string> nombres_;
  bool curva_ = false;
  // Curve: coefficient of each term; exponents of every term but the first (the
  // constant), variable by variable; the variables' limits (used when min < max).
  std::vector<double> coeficientes_;
  std::vector<std::vector<double>> exponentes_;
  std::vector<double> minimos_, maximos_;
  // Table: the levels of each variable and the dependent values.
  std::vector<std::vector<double>> niveles_;
  std::vector<double> valores_;

  double ValorTabla(const std::vector<size_t>& indice) const;
};

// A number of the document: a point or a comma as the decimal separator, nothing else
// around it. Throws ErrorSimulacion naming the element when the text is no number.
double Numero(const std::string& texto, const std::string& elemento);
// A list of numbers between double quotes, cut at the separator.
std::vector<double> ListaNumeros(std::string texto, char separador, const std::string& elemento);
std::string SinComillas(std::string texto);

}  // namespace simulador
