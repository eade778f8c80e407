/*
 * Stores an outline's vertices and answers questions about it by building a temporary polygon for
 * each one. The normal and the integer grid copy are snapshots that editing the points does not
 * refresh. So DameArea or CalculaNormal has to run before DameOrientacion, and
 * PreparaPoligonoBooleano on both lists before Interseccion. Plan queries work from the current
 * points and need no preparation.
 */
#include "model/Coordenadas.h"

#include <algorithm>
#include <cmath>

#include "core/ConfiguracionRegional.h"
#include "model/AreaBooleana.h"
#include "model/MapaBits.h"
#include "model/PLinea.h"
#include "model/PoliArea.h"
#include "model/RadioSeleccion.h"

namespace {

// A one-contour polygon over the points, built for one question.
struct PoligonoTemporal {
  // Declared before area, which is given its address, so contorno is built first and destroyed
  // last.
  PLinea contorno;
  PoliArea area{1};
  explicit PoligonoTemporal(int n) : contorno(n) { area.PonContorno(0, &contorno); }
};

}  // namespace

Coordenadas::Coordenadas() = default;
Coordenadas::~Coordenadas() = default;

void Coordenadas::DimensionaPuntos(int n) {
  // Clearing first resets every point to zero even when the size does not change; a negative n
  // just empties the list.
  puntos_.clear();
  if (n > 0) puntos_.resize(static_cast<size_t>(n));
}

void Coordenadas::AsignaPunto(int i, float x, float y, float z) {
  if (i < 0 || i >= DameNumeroPuntos()) return;
  puntos_[size_t(i)] = {x, y, z};
}

void Coordenadas::DamePunto(int i, float& x, float& y, float& z) const {
  x = DameX(i);
  y = DameY(i);
  z = DameZ(i);
}

float Coordenadas::DameX(int i) const { return (i >= 0 && i < DameNumeroPuntos()) ? puntos_[size_t(i)].x : 0.0f; }
float Coordenadas::DameY(int i) const { return (i >= 0 && i < DameNumeroPuntos()) ? puntos_[size_t(i)].y : 0.0f; }
float Coordenadas::DameZ(int i) const { return (i >= 0 && i < DameNumeroPuntos()) ? puntos_[size_t(i)].z : 0.0f; }

double Coordenadas::DameArea() {
  const int n = DameNumeroPuntos();
  if (n < 3) {
    // Drops the old normal too, so that it cannot outlive the outline it described.
    normal_.reset();
    return 0.0;
  }
  PoligonoTemporal p(n);
  for (int i = 0; i < n; ++i) p.contorno.PonVertice(i, puntos_[size_t(i)]);
  // A failed frame still leaves the raw normal, against which the fan is signed.
  p.area.Calcula();
  // A new object replaces the old one, so a pointer obtained earlier from CalculaNormal is no
  // longer valid after this.
  normal_ = std::make_unique<Punto3D>(p.area.DameNormal());
  return p.area.DameArea();
}

const Punto3D* Coordenadas::CalculaNormal() {
  // Called for its side effect on normal_; the area itself is discarded.
  DameArea();
  return normal_.get();
}

std::string Coordenadas::DameOrientacion() const {
  if (!normal_) return {};
  const Punto3D& n = *normal_;
  // Exactly collinear points leave a zero normal, which faces nowhere.
  if (n.x == 0.0f && n.y == 0.0f && n.z == 0.0f) return {};
  // A normal whose z is beyond 0.99 either way, about 8 degrees from the vertical, counts as
  // horizontal.
  if (std::fabs(1.0 - std::fabs(double(n.z))) < 0.01) return "Horizontal";
  // Rounding can push a unit component slightly past 1, where acos would give NaN.
  const float coseno = std::fmax(-1.0f, std::fmin(1.0f, n.y));
  float a = static_cast<float>(std::acos(coseno));
  a = a * 57.2957795786f;
  // acos measures the angle from +y but cannot tell east from west. A normal of (1, 0, 0) gives 90
  // and stays; (-1, 0, 0) also gives 90 and becomes 270.
  if (n.x < -0.01f) a = 360.0f - a;
  // Removes float noise next to the axes: 89.995 becomes exactly 90.
  if (std::fabs(a - 90.0f) < 0.01f)
    a = 90.0f;
  else if (std::fabs(a - 180.0f) < 0.01f)
    a = 180.0f;
  else if (std::fabs(a - 270.0f) < 0.01f)
    a = 270.0f;
  else if (std::fabs(a) < 0.01f)
    a = 0.0f;
  // The "0.0" pattern shown to the user: the regional decimal separator.
  return ConfiguracionRegional::RealATextoFijo(double(a), 1);
}

float Coordenadas::DameZMedia() const {
  if (puntos_.empty()) return 0.0f;
  double s = 0.0;
  for (const auto& p : puntos_) s += p.z;
  return float(s / double(puntos_.size()));
}

void Coordenadas::InvierteSentido() {
  // Points 0, 1, 2, 3 become 0, 3, 2, 1. The stored normal keeps its old direction until the area
  // is computed again.
  if (puntos_.size() > 2) std::reverse(puntos_.begin() + 1, puntos_.end());
}

bool Coordenadas::Iguales(const Coordenadas& otra) const {
  const int n = DameNumeroPuntos();
  // Two empty lists do not count as equal.
  if (n == 0 || n != otra.DameNumeroPuntos()) return false;
  for (int i = 0; i < n; ++i) {
    const Punto3D& a = puntos_[size_t(i)];
    const Punto3D& b = otra.puntos_[size_t(i)];
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > 0.001f) return false;
  }
  return true;
}

const Punto3D* Coordenadas::BuscaVerticeCercano(float x, float y, int& indice) const {
  const float radio = float(RadioSeleccion::Dame());
  for (int i = 0; i < DameNumeroPuntos(); ++i) {
    const float dx = x - puntos_[size_t(i)].x, dy = y - puntos_[size_t(i)].y;
    // The lowest index within the radius wins, even if a later point lies nearer; a point exactly
    // at the radius counts.
    if (std::sqrt(dx * dx + dy * dy) <= radio) {
      indice = i;
      return &puntos_[size_t(i)];
    }
  }
  indice = -1;
  return nullptr;
}

const Punto3D* Coordenadas::BuscaPuntoCercano(float x, float y) const {
  int indice;
  return BuscaVerticeCercano(x, y, indice);
}

namespace {

// The outline flattened onto the plan, framed with its normal along +z or -z.
std::unique_ptr<PoligonoTemporal> enPlanta(const std::vector<Punto3D>& puntos) {
  const int n = static_cast<int>(puntos.size());
  // Kept on the heap so that the contour's address, already given to the area, stays the same when
  // the polygon is returned.
  auto p = std::make_unique<PoligonoTemporal>(n);
  for (int i = 0; i < n; ++i) p->contorno.PonVertice(i, puntos[size_t(i)].x, puntos[size_t(i)].y, 0.0f);
  p->area.CalculaBuscandoVertice();
  return p;
}

}  // namespace

int Coordenadas::LocalizaPunto(float x, float y, int& lado) const {
  const auto p = enPlanta(puntos_);
  // A local side number keeps the caller's lado untouched unless the point falls on a side.
  int l = -1;
  const int r = p->area.LocalizaPuntoConLado(Punto3D{x, y, 0.0f}, l);
  if (r == 3) lado = l;
  return r;
}

int Coordenadas::ContienePunto(float x, float y) const {
  const auto p = enPlanta(puntos_);
  const int r = p->area.LocalizaPuntoSinLado(Punto3D{x, y, 0.0f});
  return (r == 1 || r == 2 || r == 3) ? 1 : 0;
}

int Coordenadas::PuntoSobreLado(float x, float y) const {
  const auto p = enPlanta(puntos_);
  int l = -1;
  return p->area.BuscaLado(Punto3D{x, y, 0.0f}, l);
}

void Coordenadas::PreparaPoligonoBooleano() {
  // Discarded before the empty check, so an emptied list does not keep the copy of its former
  // outline.
  areaBooleana_.reset();
  rejilla_.clear();
  if (puntos_.empty()) return;
  AreaBooleana::Contorno contorno;
  contorno.reserve(puntos_.size());
  rejilla_.reserve(2 * puntos_.size());
  for (const auto& p : puntos_) {
    const int32_t gx = AreaBooleana::ARejilla(p.x), gy = AreaBooleana::ARejilla(p.y);
    // Point i sits at positions 2i and 2i + 1, in the list's own order, even when the area
    // reverses its contour.
    rejilla_.push_back(gx);
    rejilla_.push_back(gy);
    contorno.push_back({gx, gy});
  }
  // The area turns the contour counter-clockwise when it runs the other way.
  areaBooleana_ = std::make_unique<AreaBooleana>();
  // With one or two points AnadePieza adds nothing: the area then exists but is empty, which
  // Interseccion treats as prepared.
  areaBooleana_->AnadePieza(AreaBooleana::Pieza{{std::move(contorno)}});
}

std::unique_ptr<AreaBooleana> Coordenadas::Interseccion(const Coordenadas& otra) const {
  if (!areaBooleana_ || !otra.areaBooleana_) return nullptr;
  return AreaBooleana::Interseccion(areaBooleana_.get(), otra.areaBooleana_.get());
}

void Coordenadas::DibujaEnMapaBits(MapaBits& mapa, uint32_t color, double x0, double y0, double escala) const {
  mapa.PonColorPluma(0x000000);
  mapa.PonColorBrocha(color);
  const double alto = mapa.DameAlto();
  std::vector<std::pair<int, int>> pixeles;
  pixeles.reserve(puntos_.size());
  // Metres to the caller's decimetres; y grows upwards on the bitmap.
  for (const auto& p : puntos_) {
    // With p.x = 2 m, x0 = 5 and escala = 3 this is (20 - 5) * 3 + 1 = 46. The same figures for y
    // on a bitmap 200 high give 200 - 45 - 1 = 154.
    const double px = std::trunc((10.0 * p.x - x0) * escala + 1.0);
    const double py = std::trunc(alto - (10.0 * p.y - y0) * escala - 1.0);
    // Clamped before the cast, because converting a double that does not fit an int is undefined;
    // a NaN ends up as 1e9.
    pixeles.emplace_back(int(std::fmax(-1e9, std::fmin(1e9, px))), int(std::fmax(-1e9, std::fmin(1e9, py))));
  }
  mapa.DibujaPoligono(pixeles);
}
