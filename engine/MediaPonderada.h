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

// The same sums in stretches: acc continues over the series desde..hasta - 1 (salto left
// out); the pair form runs two sets of shares over the series 0..hasta - 1 at once, each
// set into its own sums, so that the two surfaces before the first of them read their
// series once.
void MediaPonderadaTramo(const float* f, const float* series, size_t paso, size_t desde, size_t hasta, size_t salto,
                         float* acc);
void MediaPonderadaPar(const float* f, const float* g, const float* series, size_t paso, size_t hasta, float* accF,
                       float* accG);

// The variants the processor can run, for the tests: 0 plain, 1 AVX2, 2 AVX-512; false
// when it cannot run that one.
bool MediaPonderadaVariante(int variante, const float* f, const float* series, size_t n, size_t paso, size_t salto,
                            float* media);
bool MediaPonderadaParVariante(int variante, const float* f, const float* g, const float* series, size_t paso,
                               size_t hasta, float* accF, float* accG);

// What a surface gives back of the radiation it takes: for k < N,
// a[k] = sum over l = 1..k of r4[l] m[k + 1 - l] (then r3[l] m[k + 1 - l] in the same l
// when r3 is given), each a[k] taking its terms in the order of l. m and the responses
// hold N values; a receives paso values (a multiple of kLanes, those from N on not used).
void Convolucion(const float* r4, const float* r3, const float* m, size_t N, size_t paso, float* a);
bool ConvolucionVariante(int variante, const float* r4, const float* r3, const float* m, size_t N, size_t paso,
                         float* a);

}  // namespace motor::zona
