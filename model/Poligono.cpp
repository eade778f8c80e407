/*
 * Keeps a plan outline as a vertex list with two byte flags per vertex, and serves editing, point
 * searches, outline checks, drawing and the POLYGON text block from it. numeroVertices is the
 * count the loops follow; the vectors may hold more entries than it, so a change of count has to
 * go through the methods that keep room for it. Questions about the outline as a surface copy the
 * vertices into a temporary AreaDelPoligono, while the nearest-vertex and nearest-side searches
 * work on the stored doubles. Some side searches leave their result in ladoSeleccionado, which is
 * then read through the "Contorno" property.
 */
#include "model/Poligono.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

#include "core/Error.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "model/DefectoPoligono.h"
#include "model/MapaBits.h"
#include "model/PLinea.h"
#include "model/PoliArea.h"
#include "model/RadioSeleccion.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"

namespace {

// The outline as a planar area of one contour, built for one question.
class AreaDelPoligono {
 public:
  // The area is a snapshot: coordinates are narrowed to float at height 0, and later edits of the
  // polygon do not reach it. The vertices must be in the line before Calcula runs on the contour.
  explicit AreaDelPoligono(const Poligono& p) : linea_(std::make_unique<PLinea>(p.numeroVertices)), area_(1) {
    for (int i = 0; i < p.numeroVertices; ++i) linea_->PonVertice(i, float(p.DameX(i)), float(p.DameY(i)), 0.0f);
    area_.PonContorno(0, linea_.get());
    area_.Calcula();
  }
  PoliArea& area() { return area_; }

 private:
  // Members are destroyed in reverse order of declaration, so swapping these two would free the
  // line while the area still points to it.
  std::unique_ptr<PLinea> linea_;  // outlives the area, which only points to it
  PoliArea area_;
};

Punto3D punto(double x, double y) { return Punto3D{float(x), float(y), 0.0f}; }

// Metres to a pixel coordinate, truncated toward zero and kept within int range.
int pixel(double v) { return int(std::trunc(std::fmax(-1e9, std::fmin(1e9, v)))); }

// Initialising this constant runs Registra, so the creator enters the factory during static
// initialisation, with no explicit call; the comma expression only supplies the value true.
const bool kRegistrado = (Poligono::Registra(), true);

}  // namespace

Poligono::Poligono(std::string n) : ObjetoBase(std::move(n)), catalogo(Error::DameInstancia()) { tipo = kTipo; }

Poligono::~Poligono() = default;

void Poligono::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<Poligono>(n); });
}

// Existing vertices and flags are overwritten with zeros, so callers that want to keep them copy
// them out first. With n of zero the vectors are left as they were, which is why callers empty
// them with Libera beforehand.
void Poligono::Reserva(int n) {
  numeroVertices = n;
  if (n <= 0) return;
  vertices.assign(static_cast<size_t>(n), Vertice{0.0, 0.0, 0.0});
  visibles.assign(static_cast<size_t>(n), 0);
  lineasContorno.assign(static_cast<size_t>(n), 0);
}

void Poligono::Libera() {
  vertices.clear();
  visibles.clear();
  lineasContorno.clear();
  numeroVertices = 0;
}

// The source is read completely into xy before Libera, so copying a polygon onto itself keeps its
// vertices. Only coordinates are carried over; both sets of flags end up cleared by Reserva.
void Poligono::Copia(ObjetoBase* origen) {
  if (!origen) return;
  int n = 0;
  origen->DamePropiedad("Numero puntos", n);
  std::vector<std::pair<double, double>> xy;
  if (auto* otro = dynamic_cast<Poligono*>(origen)) {
    for (int i = 0; i < n; ++i) {
      double x = 0, y = 0;
      otro->DameVertice(i, x, y);
      xy.emplace_back(x, y);
    }
  } else {
    // Any other kind of object is read through its named vertex table; rows missing from a table
    // shorter than the declared count become (0, 0).
    TablaVertices filas;
    origen->DameVertices("Vertices", filas);
    for (int i = 0; i < n; ++i)
      xy.push_back(static_cast<size_t>(i) < filas.size() ? filas[static_cast<size_t>(i)] : std::pair{0.0, 0.0});
  }
  Libera();
  Reserva(n);
  for (int i = 0; i < n; ++i) {
    vertices[static_cast<size_t>(i)][0] = xy[static_cast<size_t>(i)].first;
    vertices[static_cast<size_t>(i)][1] = xy[static_cast<size_t>(i)].second;
  }
}

// An index out of range interrupts the user with a message box and gives back (0, 0), so callers
// should stay within the count rather than probe for the end.
void Poligono::DameVertice(int i, double& x, double& y) const {
  if (i < 0 || i >= numeroVertices || static_cast<size_t>(i) >= vertices.size()) {
    mensajes::muestra("Se ha solicitado un vértice que no pertenece al poligono", "Error",
                      mensajes::Icono::Ninguno, mensajes::Botones::Ok);
    x = 0;
    y = 0;
    return;
  }
  x = vertices[static_cast<size_t>(i)][0];
  y = vertices[static_cast<size_t>(i)][1];
}

// ---- Named properties.

void Poligono::DamePropiedad(const std::string& propiedad, std::string& valor) {
  if (propiedad == "Nombre") valor = nombre;
  else if (propiedad == "Numero puntos") valor = std::to_string(numeroVertices);
}

void Poligono::DamePropiedad(const std::string& propiedad, int& valor) {
  if (propiedad == "Numero puntos") valor = numeroVertices;
  else if (propiedad == "Contorno") valor = ladoSeleccionado;
}

void Poligono::DamePropiedad(const std::string& propiedad, char& valor) {
  if (propiedad == "Enfriamiento") valor = enfriamiento;
}

void Poligono::DameVertices(const std::string& propiedad, TablaVertices& filas) {
  if (propiedad != "Vertices") return;
  filas.resize(static_cast<size_t>(numeroVertices));
  for (int i = 0; i < numeroVertices; ++i) filas[static_cast<size_t>(i)] = {DameX(i), DameY(i)};
}

// Lowering the count leaves the surplus vertices in storage: going from 6 to "4" and back to "6"
// brings the last two back unchanged, unless an edit in between has rebuilt the vectors.
void Poligono::PonPropiedad(const std::string& propiedad, const std::string& valor) {
  if (propiedad != "Numero puntos") return;
  const int n = numeroc::atoiC(valor);
  if (n < 0) return;
  // A count beyond the storage gets room (new vertices at the origin, flags cleared)
  // instead of reaching past the end.
  const size_t nn = static_cast<size_t>(n);
  if (vertices.size() < nn) vertices.resize(nn, Vertice{0.0, 0.0, 0.0});
  if (visibles.size() < nn) visibles.resize(nn, 0);
  if (lineasContorno.size() < nn) lineasContorno.resize(nn, 0);
  numeroVertices = n;
}

// Setting "Contorno" clears the selected side whatever the value passed. "nVertices" discards the
// outline and starts again with that many vertices at the origin, unlike the text property "Numero
// puntos", which keeps what is stored.
void Poligono::PonPropiedad(const std::string& propiedad, int valor) {
  if (propiedad == "Contorno") {
    ladoSeleccionado = -1;
  } else if (propiedad == "nVertices") {
    Libera();
    Reserva(std::max(valor, 0));
  }
}

// The index is checked against the storage, not against numeroVertices, so a slot beyond the
// current count can be filled too.
void Poligono::PonVertices(const std::string& coordenada, int indice, float valor) {
  if (indice < 0 || static_cast<size_t>(indice) >= vertices.size()) return;
  if (coordenada == "X") vertices[static_cast<size_t>(indice)][0] = valor;
  else if (coordenada == "Y") vertices[static_cast<size_t>(indice)][1] = valor;
}

// The result has exactly numeroVertices bytes: missing flags read as 0 and surplus ones are cut
// off. The flag vectors can be longer than the count, for instance after a vertex is removed.
void Poligono::DamePropiedadIndice(const std::string& propiedad, std::vector<std::uint8_t>& bytes) const {
  const std::vector<std::uint8_t>* origen =
      propiedad == "Visible" ? &visibles : propiedad == "Lineas contorno" ? &lineasContorno : nullptr;
  if (!origen) return;
  bytes.assign(static_cast<size_t>(numeroVertices), 0);
  std::copy_n(origen->begin(), std::min(origen->size(), bytes.size()), bytes.begin());
}

void Poligono::PonPropiedadIndice(const std::string& propiedad, int indice, std::uint8_t valor) {
  if (propiedad == "Visible" && indice >= 0 && static_cast<size_t>(indice) < visibles.size())
    visibles[static_cast<size_t>(indice)] = valor;
}

// The text is converted with limits of plus and minus 1000000 and 0 as the fallback argument.
// errorLectura is false afterwards whatever the conversion did; an unknown coordinate or bad index
// returns before touching it.
void Poligono::PonVerticeTexto(const std::string& coordenada, int indice, const std::string& texto) {
  if (coordenada != "X" && coordenada != "Y") return;
  if (indice < 0 || static_cast<size_t>(indice) >= vertices.size()) return;
  const float valor = ConvierteReal(texto, -1000000.0f, 1000000.0f, 0.0f);
  errorLectura = false;
  PonVertices(coordenada, indice, valor);
}

// ---- Editing.

bool Poligono::HayVerticeAMenosDe(double x, double y, double distancia) const {
  for (int i = 0; i < numeroVertices; ++i)
    if (std::hypot(DameX(i) - x, DameY(i) - y) < distancia) return true;
  return false;
}

// A point closer than 0.2 to an existing vertex is dropped without notice: with a vertex at (0,
// 0), (0.1, 0.1) is at about 0.14 and is ignored. Since Reserva zeroes everything, the old
// vertices are saved and copied back, but the flags of the whole outline return to 0.
void Poligono::AnadeVertice(double x, double y) {
  if (HayVerticeAMenosDe(x, y, 0.2)) return;
  std::vector<Vertice> anteriores(vertices.begin(), vertices.begin() + numeroVertices);
  const int n = numeroVertices;
  Libera();
  Reserva(n + 1);
  std::copy(anteriores.begin(), anteriores.end(), vertices.begin());
  vertices[static_cast<size_t>(n)] = Vertice{x, y, 0.0};
}

// The new vertex goes after vertex i: -1 puts it first and numeroVertices - 1 puts it last. This
// matches the numbering of sides, where side i runs from vertex i to the next, so passing a side's
// index splits that side, the closing one included.
void Poligono::InsertaVertice(double x, double y, int i) {
  if (HayVerticeAMenosDe(x, y, 0.2)) return;
  if (i < -1 || i > numeroVertices - 1) return;
  std::vector<Vertice> nuevos(vertices.begin(), vertices.begin() + numeroVertices);
  nuevos.insert(nuevos.begin() + (i + 1), Vertice{x, y, 0.0});
  Libera();
  // Called for the count and the cleared flags; the zeroed vertices it makes are replaced just
  // below.
  Reserva(static_cast<int>(nuevos.size()));
  vertices = std::move(nuevos);
}

// Takes the first vertex in order within the tolerance, not the nearest. A result of -1 means
// either that none was found or that the user declined.
int Poligono::EliminaVerticeCercano(double x, double y, double tolerancia) {
  int k = -1;
  for (int i = 0; i < numeroVertices && k < 0; ++i)
    if (std::hypot(DameX(i) - x, DameY(i) - y) < tolerancia) k = i;
  if (k < 0) return -1;
  if (mensajes::muestra("¿Está seguro de que desea eliminar el vértice?", "Confirmación",
                        mensajes::Icono::Pregunta, mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
    return -1;
  // The side flags keep their values by position.
  vertices.erase(vertices.begin() + k);
  --numeroVertices;
  if (numeroVertices == 0) Libera();
  return k;
}

// ---- Searches.

Poligono::Vertice* Poligono::BuscaVerticeCercano(double x, double y) {
  const double radio = RadioSeleccion::Dame();
  for (int i = 0; i < numeroVertices; ++i)
    if (std::hypot(DameX(i) - x, DameY(i) - y) <= radio) return &vertices[static_cast<size_t>(i)];
  return nullptr;
}

Poligono::Vertice* Poligono::BuscaVerticeExacto(double x, double y, int& indice) {
  for (int i = 0; i < numeroVertices; ++i)
    if (std::hypot(DameX(i) - x, DameY(i) - y) <= 0.01) {
      indice = i;
      return &vertices[static_cast<size_t>(i)];
    }
  indice = -1;
  return nullptr;
}

int Poligono::BuscaLadoCercano(double x, double y) const {
  const int n = numeroVertices;
  if (n < 3) return -1;
  // Every side, the closing one (index n - 1) last, with the same tolerances: a
  // vertex on the closing side of a floor must be found like one on any other.
  for (int i = 0; i < n; ++i) {
    const double x1 = DameX(i), y1 = DameY(i);
    const double x2 = DameX((i + 1) % n), y2 = DameY((i + 1) % n);
    // A nearly upright side is measured along y, because dividing by its tiny x difference would
    // make t meaningless. If both ends coincide, t is infinite or not a number, the comparisons
    // fail and the side is passed over.
    if (std::fabs(x1 - x2) < 0.1) {
      const double t = (y - y1) / (y2 - y1);
      if (std::fabs(x - x1) <= 0.1 && t >= 0.0 && t <= 1.0) return i;
    } else {
      const double largo = std::hypot(x2 - x1, y2 - y1);
      const double distancia = std::fabs((x - x1) * (y2 - y1) - (x2 - x1) * (y - y1)) / largo;
      const double t = (x - x1) / (x2 - x1);
      // The y range also applies to flat sides and is tighter than the distance. For a side from
      // (0, 0) to (4, 0), (1, 0.005) is found, while (1, 0.05) meets the 0.08 distance but lies
      // outside the 0.01 margin.
      if (distancia <= 0.08 && t >= 0.0 && t <= 1.0 && y >= std::min(y1, y2) - 0.01 && y <= std::max(y1, y2) + 0.01)
        return i;
    }
  }
  return -1;
}

int Poligono::BuscaLadoPorDistancia(double x, double y) {
  const int n = numeroVertices;
  for (int i = 0; i < n; ++i) {
    const double x1 = DameX(i), y1 = DameY(i);
    const double x2 = DameX((i + 1) % n), y2 = DameY((i + 1) % n);
    const double dx = x2 - x1, dy = y2 - y1;
    const double largo2 = dx * dx + dy * dy;
    if (largo2 <= 0.0) continue;  // a side of no length lies under no point
    const double t = ((x - x1) * dx + (y - y1) * dy) / largo2;
    // Clamping measures the distance to the segment rather than to its infinite line. For a side
    // from (0, 0) to (4, 0) and the point (4.05, 0), t is 1.0125, the nearest point is the end (4,
    // 0) and d2 is 0.0025, so the side is found.
    const double tc = std::clamp(t, 0.0, 1.0);
    const double ex = x1 + tc * dx - x, ey = y1 + tc * dy - y;
    const double d2 = ex * ex + ey * ey;
    const bool enX = x > std::min(x1, x2) - 0.3 && x <= std::max(x1, x2) + 0.3;
    const bool enY = y > std::min(y1, y2) - 0.3 && y <= std::max(y1, y2) + 0.3;
    if (t >= -0.1 && t <= 1.1 && d2 < 0.005 && enX && enY) {
      // Only a hit writes the selected side; a miss returns 0 and leaves the earlier selection in
      // place.
      ladoSeleccionado = i;
      return 3;
    }
  }
  return 0;
}

int Poligono::BuscaLadoSobrePunto(double x, double y) {
  if (numeroVertices == 0) return 0;
  AreaDelPoligono a(*this);
  // The refinement writes the side (or -1) only when the point lies on a side.
  constexpr int kSinTocar = -2;
  // -2 is neither a side index nor -1, so finding it unchanged afterwards shows that the engine
  // wrote nothing and the previous selection must stay.
  int lado = kSinTocar;
  const int codigo = a.area().BuscaLado(punto(x, y), lado);
  if (lado != kSinTocar) ladoSeleccionado = lado;
  return codigo;
}

int Poligono::ContienePunto(double x, double y, int& lado) const {
  AreaDelPoligono a(*this);
  return a.area().LocalizaPuntoConLado(punto(x, y), lado);
}

// Gives the side to the caller and leaves ladoSeleccionado alone, unlike BuscaLadoSobrePunto. lado
// is a side only when the result is 3; with other results it is -1.
int Poligono::LocalizaClic(double x, double y, int& lado) const {
  lado = -1;
  if (numeroVertices == 0) return 0;
  AreaDelPoligono a(*this);
  constexpr int kSinTocar = -2;
  int l = kSinTocar;
  const int codigo = a.area().BuscaLado(punto(x, y), l);
  if (codigo == 3) {
    lado = l;
    return 3;
  }
  // -1: the angle test saw a side that no band holds the point near.
  if (codigo == 0 && l == -1) return a.area().LocalizaPuntoSinLado(punto(x, y)) == 1 ? 1 : 0;
  return codigo;
}

int Poligono::EsInterior(double x, double y, bool estricto) const {
  if (numeroVertices < 3) return 0;
  AreaDelPoligono a(*this);
  return a.area().ContienePuntoEstricto(punto(x, y), estricto) ? 1 : 0;
}

// True means the outline crosses itself, so true is the bad answer. With fewer than three vertices
// it is false, which does not mean the outline is usable.
bool Poligono::CompruebaPoligono() {
  if (numeroVertices < 3) return false;
  AreaDelPoligono a(*this);
  return a.area().SeAutoIntersecta();
}

// The area comes back through the parameter; the return value is 0 in every case. Take its
// absolute value when only the size matters, as DefectoPoligono does.
int Poligono::DameAreaContorno(double& area) {
  AreaDelPoligono a(*this);
  area = a.area().DameArea();
  return 0;
}

// Returns the end of a sentence for the caller to complete, or an empty string when no defect is
// found or no polygon has that name. Crossing is tested first but reported last, so a repeated
// vertex or a spike is named in preference to the general message.
std::string DefectoPoligono(const std::string& nombrePoligono) {
  Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(nombrePoligono);
  if (!p) return {};
  double area = 0.0;
  const bool cruza = p->CompruebaPoligono();
  // A crossing outline is not measured, so it is never reported as having no surface.
  if (!cruza) p->DameAreaContorno(area);
  const std::string suyo = texto1252::desdeUtf8(": su polígono ") + nombrePoligono;
  if (!cruza && std::abs(area) < 1e-6) return suyo + texto1252::desdeUtf8(" no tiene superficie.");
  // Two vertices at one point (a side of no length, or a point drawn twice) leave the
  // engine no outline to take: named with the vertices, counted from V1 as the grid does.
  const int n = p->DameNumeroVertices();
  // Neighbours, including the first and last vertices, also get the note about a side of no
  // length: with four vertices, V1 repeated in V4 has it, while V1 repeated in V3 does not.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (std::hypot(p->DameX(i) - p->DameX(j), p->DameY(i) - p->DameY(j)) < 0.001)
        return suyo + texto1252::desdeUtf8(" repite el vértice V") + std::to_string(i + 1) + " en V" +
               std::to_string(j + 1) + (j == i + 1 || (i == 0 && j == n - 1) ? " (un lado de longitud nula)." : ".");
  // A spike: the outline goes out along a line and comes back along it at one vertex.
  for (int i = 0; n >= 3 && i < n; ++i) {
    // u and v run from the vertex to its two neighbours. A cross product near zero, relative to
    // their lengths, puts them on one line, and a positive dot product means they point the same
    // way. From (0, 0) to (4, 0) and back to (1, 0), the dot product is 12: a spike. Going on to
    // (6, 0) gives -8, a straight run that is accepted.
    const int a = (i + n - 1) % n, b = (i + 1) % n;
    const double ux = p->DameX(a) - p->DameX(i), uy = p->DameY(a) - p->DameY(i);
    const double vx = p->DameX(b) - p->DameX(i), vy = p->DameY(b) - p->DameY(i);
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu > 0 && lv > 0 && std::abs(ux * vy - uy * vx) < 1e-6 * lu * lv && ux * vx + uy * vy > 0)
      return suyo + texto1252::desdeUtf8(" tiene una punta en el vértice V") + std::to_string(i + 1) +
             texto1252::desdeUtf8(": sus dos lados van y vuelven por la misma línea.");
  }
  if (!cruza) return {};
  return suyo + texto1252::desdeUtf8(" se corta a sí mismo.");
}

// ---- Drawing.

void Poligono::DibujaCon(MapaBits& mapa, std::uint32_t color, double x0, double y0, double escala, int anchoLado,
                         int anchoMarca, std::uint32_t colorMarca) const {
  // x0 and y0 are the pixel position of the plan's origin, and y is subtracted because pixel rows
  // grow downwards. With both at 100 and escala 0.5, the vertex (3, 3) falls on pixel (160, 40).
  auto px = [&](int i) { return pixel(x0 + DameX(i) * 10.0 / escala); };
  auto py = [&](int i) { return pixel(y0 - DameY(i) * 10.0 / escala); };
  for (int i = 0; i < numeroVertices; ++i) {
    mapa.PonColorPluma(color);
    if (i > 0) mapa.LineaA(px(i), py(i));
    mapa.MueveA(px(i), py(i));
    // The mark is a line from the vertex to itself with the wider pen, so the colour and width for
    // the sides have to be restored after it.
    mapa.PonAnchoPluma(anchoMarca);
    mapa.PonColorPluma(colorMarca);
    mapa.LineaA(px(i), py(i));
    mapa.PonColorPluma(color);
    // The width set here serves the side drawn on the next turn, so the flag of vertex i governs
    // the side leaving it. The width left by the last vertex is the one used for the closing line
    // after the loop.
    const bool contorno = static_cast<size_t>(i) < lineasContorno.size() && lineasContorno[static_cast<size_t>(i)] == 1;
    mapa.PonAnchoPluma(contorno ? 2 : anchoLado);
  }
  if (numeroVertices > 0) {
    mapa.PonColorPluma(color);
    mapa.LineaA(px(0), py(0));
  }
  mapa.PonAnchoPluma(1);
}

void Poligono::Dibuja(MapaBits& mapa, std::uint32_t color, double x0, double y0, double escala) const {
  // The colour also chooses the style: the last three arguments are side width, mark width and
  // mark colour. Sides flagged as contour ignore the side width and are drawn 2 wide.
  if (color == 0x808080)
    DibujaCon(mapa, color, x0, y0, escala, 3, 3, 0x808080);
  else if (color == 0xff0000 || color == 255)
    DibujaCon(mapa, color, x0, y0, escala, 3, 8, 255);
  else
    DibujaCon(mapa, color, x0, y0, escala, 1, 4, 0xff0000);
}

void Poligono::DibujaResaltado(MapaBits& mapa, std::uint32_t color, double x0, double y0, double escala) const {
  mapa.PonPlumaDiscontinua(true);
  mapa.PonColorBrocha(0xffffff);
  if (color == 0xff0000)
    DibujaCon(mapa, color, x0, y0, escala, 3, 8, 255);
  else if (color == 0x808080)
    DibujaCon(mapa, color, x0, y0, escala, 1, 3, 0x808080);
  else
    DibujaCon(mapa, color, x0, y0, escala, 1, 4, 0xff0000);
  // The dashed pen is a state of the bitmap, so it is turned off again to keep later drawing
  // solid.
  mapa.PonPlumaDiscontinua(false);
}

// ---- Description block.

void Poligono::EscribeBDL(std::ostream& salida) {
  // An outline of fewer than three vertices writes nothing at all, not even its name.
  if (numeroVertices < 3) return;
  salida << '"' << nombre << "\" = POLYGON\n";
  // Vertices are numbered from V1, padded so that V1 and V10 line up, and written with seven
  // significant digits: 12.3456789 becomes 12.34568.
  for (int i = 0; i < numeroVertices; ++i)
    salida << numeroc::formato("    V%-2d  =( %.7g, %.7g )\n", i + 1, DameX(i), DameY(i));
  salida << "    ..\n";
}

void Poligono::LeeBDL(LeerBDL& lector) {
  Libera();
  const int n = std::max(lector.CuentaVertices(), 0);
  Reserva(n);
  std::vector<std::array<double, 2>> leidos;
  lector.LeeVertices2D(leidos, n);
  // If the reader delivers fewer pairs than it counted, the remaining vertices stay at the origin
  // and the count is kept.
  for (int i = 0; i < n && static_cast<size_t>(i) < leidos.size(); ++i) {
    vertices[static_cast<size_t>(i)][0] = leidos[static_cast<size_t>(i)][0];
    vertices[static_cast<size_t>(i)][1] = leidos[static_cast<size_t>(i)][1];
  }
  // Vertices read from a block start visible, whereas Reserva alone leaves this flag at 0; the
  // contour flags stay at 0.
  std::fill(visibles.begin(), visibles.end(), std::uint8_t{1});
}
