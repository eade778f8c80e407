#pragma once
// What the systems file and the systems simulator's document must hold before anything is
// calculated, shared by the main program's check at the open and by the simulator's
// reader: the plausible ranges of the equipment's efficiencies and of their capacity to
// input ratios, the multipliers' rule, the text's encoding and the sampling of a
// correction factor over its inputs.
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CamposSistemas.h"

namespace validacionsistemas {

// The cooling efficiency bounded by the carrier another of the element's keys names: a
// cross-field bound, its constant the systems table's (core/CamposSistemas.h).
using campossistemas::kEERMaximoNoElectrico;
using campossistemas::kEficienciaRecuperadorMaxima;
using campossistemas::kToleranciaRelativa;
using campossistemas::kVectorElectrico;
struct RendimientoPorVector {
  const char* clase;
  const char* activa;  // the logical key of the service: unchecked when it is not true
  const char* clave;
  const char* claveVector;
  double maximo;  // when the carrier is not electricity
};
inline constexpr RendimientoPorVector kRendimientosPorVector[] = {
    {"EQ_RendimientoCte", "daRef", "renRef", "tipoEnergiaRef", kEERMaximoNoElectrico},
};

inline constexpr const char* kEficienciaRecuperadorEsperada =
    "la eficiencia del recuperador va de 0 a 0.95 (la de los mejores recuperadores en contracorriente)";

// Bounds are compared with this relative tolerance: the stated maximum itself, however
// its digits round, is within them.
inline bool Supera(double v, double maximo) { return v > maximo * (1 + kToleranciaRelativa); }
inline bool QuedaBajo(double v, double minimo) { return v < minimo * (1 - kToleranciaRelativa); }

// The nominal values an equipment class cannot do without: a file that leaves one out
// is refused, never given a default.
struct Obligatorios {
  const char* clase;
  std::vector<const char*> claves;
};

inline const std::vector<Obligatorios>& ValoresObligatorios() {
  static const std::vector<Obligatorios> v = {
      {"EQ_Caldera", {"capNom", "renNom"}},
      {"EQ_CalefaccionElectrica", {"capNom", "conNom"}},
      {"EQ_ED_AireAgua_BDC", {"capNom", "conNom"}},
      {"EQ_ED_AireAire_BDC", {"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom"}},
      {"EQ_ED_AireAire_SF", {"capTotRefNom", "capSenRefNom", "conRefNom"}},
      {"EQ_ED_UnidadExterior", {"capTotRefNom", "conRefNom", "capCalNom", "conCalNom"}},
      {"EQ_Acumulador_AC", {"UA"}},
      {"UT_AguaCaliente", {"capNom"}},
      {"UT_ImpulsionAire", {"vImpulsionNom"}},
      {"DemandaACS", {"conACSDiario", "TUso"}},
  };
  return v;
}

// A multiplier (repetitions of a system, a unit or a demand) is a whole number in the
// systems table's range.
inline bool MultiplicadorValido(double v) { return campossistemas::Multiplicador().Contiene(v) && v == std::floor(v); }
inline constexpr const char* kMultiplicadorEsperado = "ha de ser un número entero de 1 a 10000";

// The faults of a class's values, each as "clave = valor: what was expected" (its
// efficiencies past the systems table's maximum, its ratios outside their bounds); 'valor'
// gives the number under a key, or false when the element has none or it is no number;
// 'presente' whether the element has the key at all (a text that is no number is its
// caller's to report).
// 'texto' gives the text under a key (a carrier's name, without quotes), false without it.
std::vector<std::string> CompruebaEquipo(const std::string& clase,
                                         const std::function<bool(const char* clave, double& v)>& valor,
                                         const std::function<bool(const char* clave)>& presente,
                                         const std::function<bool(const char* clave, std::string& t)>& texto = {});

// The position of the first byte that is not part of valid UTF-8, or npos.
size_t PrimerByteNoUtf8(std::string_view texto);
// Whether the XML declaration at the start of the text names a single-byte encoding
// (Latin-1 or Windows-1252), in which every byte is valid.
bool DeclaraUnByte(std::string_view texto);

// One sampled input of a correction factor: its values, and whether its part-load
// variable (if any) is 0 there, where an input proportional to part load is 0.
// A factor is sampled at 'puntos' levels of each variable over [minimo, maximo].
struct Variable {
  std::string nombre;
  double minimo, maximo;
  bool cargaParcial;
};
// Every fault of the factor's values at the sampled points, as one text (empty when the
// factor is finite and positive everywhere, 0 allowed only at no part load).
std::string MuestreaFactor(std::span<const Variable> variables, const std::function<double(std::span<const double>)>& f,
                           int puntos = 11);
// Whether a variable's name says it is the part load.
bool EsCargaParcial(const std::string& nombre);

}  // namespace validacionsistemas
