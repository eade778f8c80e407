#pragma once
// The factors of the character-sum codes. They tell damaged or replaced files apart for
// the outside callers; anyone holding the library can recompute a code, so they protect
// nothing. Every code of a kind is written and compared with the same factor, so
// changing one invalidates every stored code of that kind.
namespace constantescodigo {

// Library and report codes: sum × factor.
constexpr long double kEscala = 0.70710678118654752440L;

// Text stamps: sum × the factor of the program tag.
constexpr long double kEtiquetaCTE = 1.32471795724474602596L;  // "CTE" and "Vosk"
constexpr long double kEtiquetaDuskarel = 1.61803398874989484820L;
constexpr long double kEtiquetaHvn = 2.71828182845904523536L;

// Climate codes: (sum × m − k) × f.
constexpr float kMeteoMultiplicador = 0.37f;
constexpr float kMeteoSustraendo = 1234.5f;
constexpr long double kMeteoFactor = 1.41421356237309504880L;

}  // namespace constantescodigo
