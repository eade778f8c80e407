#pragma once
// The lengths every report page is laid out in: a centimetre of exactly 28.34 points
// (not 28.3465, the pages were drawn with it) and a margin of 2.54 of those centimetres,
// on A4 portrait pages of 595 x 842 points.
namespace medidas {

inline constexpr float cm = 28.34f;
inline constexpr float M = 71.9836f;
inline constexpr float anchoPagina = 595.0f;
inline constexpr float altoPagina = 842.0f;

}  // namespace medidas
