#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// An area of the polygon Boolean kit: integer grid coordinates (plan metres
// times EscalaBooleana, truncated toward zero), held as a ring of pieces. Each
// piece lists its contours: the outer boundary first, counter-clockwise, then
// its holes, clockwise.
//
// The operations answer a new area owned by the caller, or null when the result
// is empty; a null operand is an empty area. An operand with a grid coordinate
// outside -524288..524287 is refused with a message box and gives null; callers
// that must tell a refusal from an empty result pass `rechazada`.
class AreaBooleana {
 public:
  struct PuntoRejilla {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PuntoRejilla&) const = default;
  };
  using Contorno = std::vector<PuntoRejilla>;
  struct Pieza {
    std::vector<Contorno> contornos;
  };

  static constexpr int32_t kMinimo = -524288;
  static constexpr int32_t kMaximo = 524287;

  AreaBooleana() = default;
  // One piece from one outline, turned counter-clockwise when it runs the other way.
  explicit AreaBooleana(const Contorno& exterior);

  const std::vector<Pieza>& DamePiezas() const { return piezas_; }
  int DameNumeroPiezas() const { return static_cast<int>(piezas_.size()); }
  // Appends a piece; its first contour is turned counter-clockwise and the others
  // clockwise. A boundary of fewer than three points adds nothing.
  void AnadePieza(Pieza pieza);
  bool EstaVacia() const { return piezas_.empty(); }

  // Signed area in grid units squared (outer boundaries less holes).
  double DameAreaRejilla() const;
  // The same in square metres at the current grid scale.
  double DameAreaMetros() const;
  // True when every coordinate lies within kMinimo..kMaximo.
  bool DentroDeRango() const;

  static std::unique_ptr<AreaBooleana> Union(const AreaBooleana* a, const AreaBooleana* b,
                                             bool* rechazada = nullptr);
  static std::unique_ptr<AreaBooleana> Interseccion(const AreaBooleana* a, const AreaBooleana* b,
                                                    bool* rechazada = nullptr);
  // a minus b.
  static std::unique_ptr<AreaBooleana> Diferencia(const AreaBooleana* a, const AreaBooleana* b,
                                                  bool* rechazada = nullptr);

  // The same area as pieces without holes: a piece with holes is cut by a line across
  // one of its holes, again until no piece holds one. The pieces cover the area once.
  std::unique_ptr<AreaBooleana> SeparaHuecos() const;

  // Grid coordinate of a plan coordinate in metres at the current scale
  // (truncated toward zero; saturated at the 32-bit limits).
  static int32_t ARejilla(float metros);
  // Plan metres of a grid coordinate at the current scale.
  static double AMetros(int32_t rejilla);

  // Signed area of one contour (positive when counter-clockwise).
  static double AreaContorno(const Contorno& c);

 private:
  std::vector<Pieza> piezas_;
};
