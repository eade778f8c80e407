#pragma once
// The weighted mean of many short series that the zone's pulse exchange takes for each
// surface: media[k] = sum over i (ascending) of f[i] * serie_i[k], with surface `salto`
// and zero shares left out. It is the innermost work of the own weighting factors (the
// cube of the surfaces of a zone times the series length), so it runs on the widest
// vector unit the processor has; every lane keeps its own sum and takes its terms in the
// order of i, so each variant gives the same bits as the plain loop.
#include <cstddef>

namespace motor::zona {

// Series i starts at series + i * paso; paso is a multiple of kLanes and the lanes past
// the series' length hold 0. media receives paso values.
inline constexpr size_t kLanes = 16;
void MediaPonderada(const float* f, const float* series, size_t n, size_t paso, size_t salto, float* media);

// The variants the processor can run, for the tests: 0 plain, 1 AVX2, 2 AVX-512; false
// when it cannot run that one.
bool MediaPonderadaVariante(int variante, const float* f, const float* series, size_t n, size_t paso, size_t salto,
                            float* media);

}  // namespace motor::zona
