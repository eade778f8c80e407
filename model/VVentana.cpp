/*
 * Models a window with its overhang, side fins and recess as seen from the centre of the glass,
 * and works out what share of the glass is in shadow for a given sun direction. Loading the window
 * comes first, then the viewpoint and the corner array puntos, which the stereographic outlines
 * and the shadow calculation both read. Sun positions and surrounding obstructions travel through
 * text files in the temporary directory, written by one method and read back by another. Results
 * go to the drawing interface when one is attached; the calculation runs without it too.
 */
#include "model/VVentana.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/Directorios.h"
#include "model/Coordenadas.h"
#include "model/PLinea.h"
#include "site/possol.h"

namespace {

// Tolerances and nudges of the view; several are the view's own constants, not pi.
constexpr double kCasiCero = 0.0000001;
constexpr float kDesplazamiento = 0.0001f;

std::array<float, 3> p3(float x, float y, float z) { return {x, y, z}; }

double modulo(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

std::string rutaTemporal(const std::string& fichero) {
  return Directorios::DameInstancia()->DameRutaTemporal(fichero);
}

// The temporary file of that name, its letter case disregarded (the writer and the
// reader of the obstruction file spell it apart).
std::string buscaSinMayusculas(const std::string& ruta) {
  namespace fs = std::filesystem;
  // Errors land in ec instead of throwing, so a directory that cannot be listed ends the search
  // and ruta comes back unchanged. An exact match wins over one that differs in case.
  std::error_code ec;
  if (fs::exists(ruta, ec)) return ruta;
  const fs::path p(ruta);
  auto minusculas = [](std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string buscado = minusculas(p.filename().string());
  for (fs::directory_iterator it(p.parent_path().empty() ? fs::path(".") : p.parent_path(), ec), fin;
       !ec && it != fin; it.increment(ec))
    if (minusculas(it->path().filename().string()) == buscado) return it->path().string();
  return ruta;
}

// "%f" of the C locale, whatever locale the program runs in.
struct Escritor {
  std::ostringstream s;
  Escritor() {
    s.imbue(std::locale::classic());
    s << std::fixed << std::setprecision(6);
  }
  bool guarda(const std::string& ruta) const {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << s.str();
    // Flushing pushes the buffered text out, so a write that fails at that point shows in the
    // result.
    return bool(f.flush());
  }
};

std::istringstream leeEntero(const std::string& ruta, bool& ok) {
  std::ifstream f(ruta, std::ios::binary);
  // ok tells only that the file opened; an empty file also passes, and callers notice it when
  // their first extraction fails. The classic locale set below keeps the point as decimal
  // separator.
  ok = bool(f);
  std::ostringstream t;
  if (ok) t << f.rdbuf();
  std::istringstream s(t.str());
  s.imbue(std::locale::classic());
  return s;
}

}  // namespace

PoligonoStereo::PoligonoStereo() {
  // The 80 outline points are four sides of 20, stored side after side, and the ids simply number
  // them 0 to 79.
  for (int i = 0; i < 80; ++i) ids[size_t(i)] = i;
}

// One blank node exists from the start, here and after Reinicia, because nodos.front() is read
// without checking for an empty list.
VVentana::VVentana() { nodos.push_back(std::make_unique<poligono>()); }

VVentana::~VVentana() = default;

void VVentana::Reinicia() {
  nodos.clear();
  nodos.push_back(std::make_unique<poligono>());
  numNodos = 0;
  radioEstereo = 1000.0;
  // CargaVentana only ever clears these flags, so loading another window needs this reset first;
  // otherwise a device the previous window lacked would stay switched off.
  hayVoladizo = hayAletaIzquierda = hayAletaDerecha = hayRetranqueo = 1;
  numMarcasSol = 0;
  numPosicionesVistas = 0;
  marcasCreadas = 0;
  sombrasDesplazadas = 0;
  numObstaculos = 0;
  obstaculos.clear();
}

void VVentana::AnadePoligono(int tipo, const std::string& planta, const std::string& espacio,
                             const std::string& nombre, const std::vector<float>& geometria) {
  // The first polygon fills the blank node and later ones are appended, so front() remains the
  // first one loaded, which is the node CalculaObservador uses.
  if (numNodos != 0) nodos.push_back(std::make_unique<poligono>());
  poligono& n = *nodos.back();
  n.planta = planta;
  n.espacio = espacio;
  n.nombre = nombre;
  n.tipo = tipo;
  n.geometria.clear();
  if (tipo == 4) {
    n.geometria = geometria;
    // Padding with zeros makes each geometry index valid even for a short input. Other types keep
    // an empty geometry.
    n.geometria.resize(kValoresGeometria, 0.0f);
  }
  ++numNodos;
}

void VVentana::CargaVentana(const poligono& portador) {
  normal = portador.vector;
  std::vector<float> g = portador.geometria;
  g.resize(kValoresGeometria, 0.0f);
  // A length of zero means the window has no such device.
  if (g[kLongOD] == 0.0f) hayVoladizo = 0;
  if (g[kLongLH] == 0.0f) hayAletaIzquierda = 0;
  if (g[kLongRD] == 0.0f) hayAletaDerecha = 0;
  // The flag records that there is no recess, yet 0.01 is stored so that the glass plane (y =
  // recess) stays apart from the facade plane (y = 0).
  if (g[kRetranqueo] == 0.0f) {
    hayRetranqueo = 0;
    g[kRetranqueo] = 0.01f;
  }
  AnadePoligono(4, "El Floor", "El Space", "Un nombre", g);
}

bool VVentana::LeeVentana(std::string* error) {
  bool ok = false;
  // Opened by its bare name, so it is looked for in the working directory and not in the temporary
  // one.
  std::istringstream s = leeEntero("VENTANA.DAT", ok);
  if (!ok) {
    if (error) *error = "No se puede abrir el fichero VENTANA.DAT";
    return false;
  }
  // The first three values are the normal, the other 16 the geometry.
  std::array<float, 19> v{};
  for (float& x : v)
    if (!(s >> x)) {
      if (error) *error = "El fichero VENTANA.DAT no tiene los 19 valores de la ventana";
      return false;
    }
  poligono portador;
  portador.vector = {v[0], v[1], v[2]};
  portador.geometria.assign(v.begin() + 3, v.end());
  // Lengths are scaled by 100, as LeeObstaculos does with its coordinates, so 1.5 becomes 150. The
  // angle is no length and stays as read.
  for (int k = 0; k < kValoresGeometria; ++k)
    if (k != kAngulo) portador.geometria[size_t(k)] *= 100.0f;
  CargaVentana(portador);
  return true;
}

void VVentana::CalculaObservador() {
  const std::vector<float>& g = nodos.front()->geometria;
  if (g.size() < kValoresGeometria) return;
  // The centre of the glass: width 120, height 100 and recess 10 give (60, 10, 50). Call it after
  // loading the window and before any projection.
  observador = {g[kAnchura] / 2.0, double(g[kRetranqueo]), g[kAltura] / 2.0};
}

void VVentana::ProyectaPunto(const std::array<double, 3>& p, int limitar) {
  double dx = p[0] - observador[0], dy = p[1] - observador[1], dz = p[2] - observador[2];
  // The nudges keep a point straight ahead, where dx and dz are both 0, from turning phi into 0/0.
  if (dz == 0.0) dz = kCasiCero;
  if (dx == 0.0) dx = kCasiCero;
  // theta is the angle from the y axis and r = R tan(theta/2). With R = 1000, an offset of (1, -1,
  // 0) gives 45 degrees and r = 414.2, so it lands at about (-414.2, 0). As dy enters squared, a
  // point behind the viewpoint falls on the place of its mirror image in front.
  const double theta = std::asin(std::sqrt((dz * dz + dx * dx) / (dz * dz + dy * dy + dx * dx)));
  double r = radioEstereo * std::tan(theta / 2.0);
  // With limitar 1, points level with or behind the viewpoint go to the rim instead of folding
  // back inside the circle.
  if (dy >= 0.0 && limitar == 1) r = radioEstereo;
  const double phi = std::acos(dx / std::sqrt(dx * dx + dz * dz));
  // acos covers only half a turn, so the sign of dz picks the upper or lower half. The x axis
  // comes out mirrored.
  proyectado = {-r * std::cos(phi), (dz >= 0.0 ? r : -r) * std::sin(phi), 0.0};
}

const std::array<std::array<float, 3>, 36>& VVentana::Dibuja3D(const poligono& nodo) {
  std::vector<float> g = nodo.geometria;
  g.resize(kValoresGeometria, 0.0f);
  const float W = g[kAnchura], H = g[kAltura], OA = g[kLongOA], OB = g[kLongOB], OD = g[kLongOD];
  const float A = g[kAngulo], OW = g[kLongOW], LA = g[kLongLA], LB = g[kLongLB], LD = g[kLongLD];
  const float LH = g[kLongLH], RA = g[kLongRA], RB = g[kLongRB], RD = g[kLongRD], RH = g[kLongRH];
  const float s = g[kRetranqueo];
  // The angle, in radians, starts from straight down: 0 leaves the overhang flat against the wall,
  // and a quarter turn makes it jut out level to y = -OD at height H + OB.
  const float oy = -std::sin(A) * OD, oz = H + OB - std::cos(A) * OD;
  // x runs along the width, y into the wall and z upwards. Corners go in groups of four: 0 glass,
  // 4 overhang, 8 left fin, 12 right fin, 16 opening in the facade plane. Other methods address
  // the groups by these offsets, so the order must not change.
  puntos[0] = p3(0, s, 0);
  puntos[1] = p3(W, s, 0);
  puntos[2] = p3(W, s, H);
  puntos[3] = p3(0, s, H);
  puntos[4] = p3(-OA, 0, H + OB);
  puntos[5] = p3(-OA, oy, oz);
  puntos[6] = p3(-OA + OW, oy, oz);
  puntos[7] = p3(-OA + OW, 0, H + OB);
  puntos[8] = p3(-LA, 0, H - LB);
  puntos[9] = p3(-LA, 0, H - LB - LH);
  puntos[10] = p3(-LA, -LD, H - LB - LH);
  puntos[11] = p3(-LA, -LD, H - LB);
  puntos[12] = p3(W + RA, 0, H - RB);
  puntos[13] = p3(W + RA, -RD, H - RB);
  puntos[14] = p3(W + RA, -RD, H - RB - RH);
  puntos[15] = p3(W + RA, 0, H - RB - RH);
  puntos[16] = p3(0, 0, 0);
  puntos[17] = p3(W, 0, 0);
  puntos[18] = p3(W, 0, H);
  puntos[19] = p3(0, 0, H);
  // The four sides of the recess, built from corners already set: left jamb at 20, head at 24,
  // right jamb at 28 and sill at 32.
  const int copias[16] = {0, 16, 19, 3, 3, 19, 18, 2, 2, 18, 17, 1, 0, 16, 17, 1};
  for (int k = 0; k < 16; ++k) puntos[size_t(20 + k)] = puntos[size_t(copias[k])];

  // How far the overhang passes the right edge: OA = 20, OW = 160 and W = 120 give 20.
  float e1 = hayVoladizo ? -OA + OW - W : 0.0f;
  if (hayAletaDerecha && !(e1 > RA)) e1 = RA;
  float e2 = hayVoladizo ? OA : 0.0f;
  if (e2 < LA) e2 = LA;
  // Both sides share one margin, the larger reach plus a quarter of the width: reaches of 20 and
  // 20 with W = 120 give 50.
  const float m = std::max(e1, e2) + W / 4.0f;
  const float T = H + OB + W / 4.0f;
  // The wall reaches below the lower fin. With H = 100 and both fins ending at 0, b is -25 and Bot
  // is -50; fins ending higher up cap b at 0, and Bot is -25.
  float b = std::min(H - LB - LH, H - RB - RH) - H / 4.0f;
  if (b > 0.0f) b = 0.0f;
  const float Bot = b - H / 4.0f;
  margen = m;
  nivelSuperior = T;
  nivelInferior = Bot;
  puntosMuro = {p3(-m, 0, T), p3(-m, 0, H), p3(W + m, 0, H), p3(W + m, 0, T),
                p3(-m, 0, Bot), p3(0, 0, Bot), p3(W, 0, Bot), p3(W + m, 0, Bot),
                p3(-m, s, T), p3(W + m, s, T), p3(W + m, s, Bot), p3(W, s, Bot),
                p3(0, s, Bot), p3(-m, s, Bot), p3(-m, s, H), p3(W + m, s, H)};
  // A window within 1e-7 of the vertical is taken as vertical from here on.
  if (std::fabs(normal[2]) <= kCasiCero) normal[2] = 0.0f;
  if (dibujo) dibujo->Escena3D(*this);
  construida = 1;
  return puntos;
}

std::vector<Punto3D> VVentana::DivideLado(const Punto3D& a, const Punto3D& b, PLinea& linea) const {
  const double Ax = a.x - observador[0], Ay = a.y - observador[1], Az = a.z - observador[2];
  const double Bx = b.x - observador[0], By = b.y - observador[1], Bz = b.z - observador[2];
  const double Ex = double(b.x) - a.x, Ey = double(b.y) - a.y, Ez = double(b.z) - a.z;
  const double dA = modulo(Ax, Ay, Az), dB = modulo(Bx, By, Bz), dE = modulo(Ex, Ey, Ez);
  // Starts with 20 copies of a, which is the result when the edge has no length or the viewpoint
  // sits on one of its ends.
  std::vector<Punto3D> lado(20, a);
  if (dA > 0.0 && dB > 0.0 && dE > 0.0) {
    // Rounding can push the cosine slightly past 1, where acos would give NaN; the clamp prevents
    // that.
    const double theta = std::acos(std::clamp((Ax * Bx + Ay * By + Az * Bz) / (dA * dB), -1.0, 1.0));
    // The angle at a between the line of sight back to the viewpoint and the edge: the
    // sine rule in the triangle viewpoint, a, point then gives the distance along the
    // edge of the point seen under the angle phi.
    const double beta = std::acos(std::clamp(-(Ax * Ex + Ay * Ey + Az * Ez) / (dA * dE), -1.0, 1.0));
    // Steps are equal in angle as seen from the viewpoint, not in length. An edge seen under 90
    // degrees is sampled every 4.5, from 0 to 85.5; b is left out because the next side starts
    // with it.
    const double paso = 0.05 * theta;
    for (int i = 1; i < 20; ++i) {
      const double phi = i * paso;
      const double t = dA * std::sin(phi) / std::sin(phi + beta);
      lado[size_t(i)] = {float(a.x + t * Ex / dE), float(a.y + t * Ey / dE), float(a.z + t * Ez / dE)};
    }
  }
  for (int i = 0; i < 20; ++i) linea.PonVertice(i, lado[size_t(i)]);
  return lado;
}

// k is the first of four consecutive corners in puntos, for example 4 for the overhang. The modulo
// joins the last side to the first corner.
void VVentana::ProyectaCuadrilatero(PoligonoStereo& destino, int k) {
  puntosPorLado = 20;
  puntosPorLadoReal = 20.0;
  PLinea linea(20);
  for (int lado = 0; lado < 4; ++lado) {
    const auto& A = puntos[size_t(k + lado)];
    const auto& B = puntos[size_t(k + (lado + 1) % 4)];
    const std::vector<Punto3D> p = DivideLado({A[0], A[1], A[2]}, {B[0], B[1], B[2]}, linea);
    for (int i = 0; i < 20; ++i) {
      ProyectaPunto({p[size_t(i)].x, p[size_t(i)].y, p[size_t(i)].z}, 0);
      destino.puntos[size_t(20 * lado + i)] = {float(proyectado[0]), float(proyectado[1]), float(proyectado[2])};
    }
  }
}

// Unlike DivideLado, this samples at equal lengths along the edge, with t from 0 to 0.95.
void VVentana::proyectaLado(PoligonoStereo& destino, int lado, const Punto3D& a, const Punto3D& b) {
  for (int i = 0; i < 20; ++i) {
    const double t = i / 20.0;
    ProyectaPunto({a.x + t * (double(b.x) - a.x), a.y + t * (double(b.y) - a.y), a.z + t * (double(b.z) - a.z)}, 0);
    destino.puntos[size_t(20 * lado + i)] = {float(proyectado[0]), float(proyectado[1]), float(proyectado[2])};
  }
}

void VVentana::ProyectaSuelo(PoligonoStereo& destino) {
  puntosPorLado = 20;
  puntosPorLadoReal = 20.0;
  const float W = puntos[1][0], s = puntos[0][1], H = puntos[2][2];
  const double R = radioEstereo;
  // sp lies a hair behind the viewpoint and zc a hair below it, so points at the horizon still
  // take the dz < 0 branch of ProyectaPunto.
  const float sp = s + 0.00001f, zc = H / 2.0f - 0.0001f;
  const float xr = float(W / 2.0 + R), xl = float(-R - W / 2.0);
  proyectaLado(destino, 0, {0, sp, -300}, {W, sp, -300});
  proyectaLado(destino, 1, {W, sp, -300}, {xr, sp, zc});
  const float nx = normal[0], ny = normal[1], nz = normal[2];
  // For a vertical window the horizon is straight, so side 2 shrinks to a stub at the right end
  // and the outline jumps from there to the left end, where side 3 starts.
  if (nz == 0.0f) {
    proyectaLado(destino, 2, {xr, sp, zc}, {xr + 0.005f, sp, zc});
  } else {
    // For a tilted window the horizon is a curve: 20 steps of 0.15708 add up to 3.1416, half a
    // turn, over directions tilted by the normal's horizontal and vertical parts.
    const double h = std::sqrt(double(nx) * nx + double(ny) * ny);
    float a = 0.0f;
    for (int i = 1; i <= 20; ++i) {
      a += 0.15708f;
      ProyectaPunto({observador[0] + R * std::cos(a), observador[1] + R * h * std::sin(a),
                     observador[2] - R * nz * std::sin(a)},
                    0);
      destino.puntos[size_t(40 + i - 1)] = {float(proyectado[0]), float(proyectado[1]), float(proyectado[2])};
    }
  }
  proyectaLado(destino, 3, {xl, sp, zc}, {0, sp, -300});
}

void VVentana::ProyectaContorno(PoligonoStereo& destino) {
  puntosPorLado = 20;
  puntosPorLadoReal = 20.0;
  const float W = puntos[1][0], s = puntos[0][1], H = puntos[2][2];
  // These corners lie in the viewpoint's own plane, so theta is 90 degrees and r = R tan 45 = R:
  // the whole rectangle projects onto the bounding circle.
  const Punto3D c[4] = {{-300, s, -300}, {W + 300, s, -300}, {W + 300, s, H + 300}, {-300, s, H + 300}};
  for (int lado = 0; lado < 4; ++lado) proyectaLado(destino, lado, c[lado], c[(lado + 1) % 4]);
}

// Needs CalculaObservador and Dibuja3D to have run for the same window.
void VVentana::DibujaEstereografica() {
  if (hayVoladizo) ProyectaCuadrilatero(estereo[kEstVoladizo], 4);
  if (hayAletaIzquierda) ProyectaCuadrilatero(estereo[kEstAletaIzquierda], 8);
  if (hayAletaDerecha) ProyectaCuadrilatero(estereo[kEstAletaDerecha], 12);
  for (int k = 0; k < 4; ++k) ProyectaCuadrilatero(estereo[size_t(kEstJambas + k)], 20 + 4 * k);
  if (normal[2] != 1.0f) ProyectaSuelo(estereo[kEstSuelo]);
  ProyectaContorno(estereo[kEstBorde]);
  if (dibujo) dibujo->Estereografica(*this);
}

void VVentana::QuitaSombras() {
  if (hayProtecciones() && dibujo) dibujo->QuitaSombras();
}

void VVentana::MarcaSol(const std::array<float, 3>& direccion) {
  double l = modulo(direccion[0], direccion[1], direccion[2]);
  if (l < 1e-10) l = 1.0;
  const double R = radioEstereo;
  // direccion is the way the light travels, so the sun is marked on the opposite side of the
  // viewpoint, at distance R.
  ProyectaPunto({observador[0] - R * direccion[0] / l, observador[1] - R * direccion[1] / l,
                 observador[2] - R * direccion[2] / l},
                0);
  if (dibujo) dibujo->MarcaSol(proyectado, 30.0);
  ++numMarcasSol;
}

void VVentana::BorraMarcasSol() {
  if (dibujo) dibujo->BorraMarcasSol(numPosicionesVistas);
  numPosicionesVistas = 0;
  numMarcasSol = 0;
}

bool VVentana::ReproducePosiciones(std::string* error) {
  bool ok = false;
  std::istringstream f = leeEntero(rutaTemporal("Posicion.dat"), ok);
  float cero = 0.0f, uno = 0.0f;
  if (!ok || !(f >> cero >> uno >> numPosiciones)) {
    if (error) *error = "No se puede leer el fichero Posicion.dat";
    return false;
  }
  numPosicionesVistas = 0;
  const float nz = normal[2];
  const double h = std::sqrt(double(normal[0]) * normal[0] + double(normal[1]) * normal[1]);
  // Replacing zeros keeps the horizontal unit vector (cx, cy) defined even for a normal of (0, 0,
  // 1).
  const float nx = normal[0] == 0.0f ? -0.000001f : normal[0];
  const float ny = normal[1] == 0.0f ? 0.000001f : normal[1];
  const double ln = std::sqrt(double(nx) * nx + double(ny) * ny);
  const double cx = nx / ln, cy = ny / ln;
  // Truncation makes this 1 or -1 only for an exactly horizontal window; a normal of 0.99 gives 0
  // and takes the general branch.
  const int entero = int(nz);
  for (int i = 0; i < numPosiciones; ++i) {
    float sx = 0, sy = 0, sz = 0;
    if (!(f >> sx >> sy >> sz)) break;  // a short file plays the positions it holds
    // A null vector becomes a sun far below the horizon, which the sz test then skips.
    if (sx == 0.0f && sy == 0.0f && sz == 0.0f) sz = -5.0f;
    if (sx == 0.0f) sx = 0.0001f;
    if (sy == 0.0f) sy = 0.0001f;
    if (sz == 0.0f) sz = 0.0001f;
    // Hours with the sun below the horizon or behind the glass keep 1 and are plotted as fully
    // shaded.
    float fraccion = 1.0f;
    if (sz >= 0.0f) {
      // Turns the sun vector from global axes into window axes: v is its part along the normal, w
      // the part up the window and u the sideways part with its sign reversed. A vertical window
      // facing (0, -1, 0) with the sun at (0, -0.5, 0.866) gets v = 0.5 and w = 0.866, so the
      // light travels along about (0, 0.5, -0.866).
      const double p = cx * sx + cy * sy;
      double u, v, w;
      if (entero == 1 || entero == -1) {
        u = -p;
        v = sz;
        w = -cy * sx + cx * sy;
      } else {
        u = cy * sx - cx * sy;
        v = h * p + nz * sz;
        w = -nz * p + h * sz;
      }
      double l = modulo(u, v, w);
      if (l < 1e-10) l = 1.0;
      const std::array<float, 3> d = {float(u / l), float(v / l), float(-w / l)};
      // v must not be negative, or the sun would be behind the glass; light running almost
      // parallel to the width is left out too.
      if (d[0] > -0.999999f && d[0] < 0.999999f && v >= 0.0) {
        ++numPosicionesVistas;
        // At the first position there are no shadows from this run to remove.
        if (numPosicionesVistas > 1) QuitaSombras();
        MarcaSol(d);
        // Only the direction of the ray is used, so its origin can be zero.
        fraccion = CalculaFraccionSombra({{0, 0, 0}, {d[0], d[1], d[2]}});
        if (dibujo) dibujo->RenderizaEstereo();
      }
    }
    // Rows 0 to 23, 24 to 47 and the rest are three days, in the order CalculaPosicionesSolares
    // writes them.
    const int dia = i < 24 ? 0 : (i < 48 ? 1 : 2);
    if (dibujo) dibujo->AnadePuntoGrafico(i, fraccion, dia);
  }
  marcasCreadas = 1;
  return true;
}

// Sends the four corners of caster along the light onto the plane of plano and stores the result
// as polygon destino. Both source polygons must have been assigned before, and sombraValida tells
// later steps whether destino may be read.
bool VVentana::proyectaSombra(int caster, int plano, int destino, const Punto3D& direccion) {
  const PoligonoSombra& origen = poligonosSombra[size_t(caster)];
  const PoliArea& superficie = poligonosSombra[size_t(plano)].DameArea();
  std::array<float, 12> esquinas{};
  for (int k = 0; k < 4; ++k) {
    float t = 0.0f;
    const auto corte = superficie.IntersecaRayo({origen.DameVertice(k), direccion}, t);
    // A corner whose ray misses the plane (the sun grazing it) casts no shadow.
    if (!corte) return sombraValida[size_t(destino)] = false;
    esquinas[size_t(3 * k)] = corte->x;
    esquinas[size_t(3 * k + 1)] = corte->y;
    esquinas[size_t(3 * k + 2)] = corte->z;
  }
  poligonosSombra[size_t(destino)].Asigna(esquinas.data(), 0);
  return sombraValida[size_t(destino)] = true;
}

float VVentana::CalculaFraccionSombra(const Rayo& rayo) {
  // Corners are three floats each in one block, so corner k starts at offset 3 * k: the overhang
  // at 12, the left fin at 24.
  const float* p = &puntos[0][0];
  // Without this reset, a shadow from an earlier direction could still count for a device that is
  // not projected now.
  sombraValida.fill(false);
  poligonosSombra[kVidrio].Asigna(p, 0);
  if (hayVoladizo) poligonosSombra[kVoladizo].AsignaDesplazado(p, 3 * 4);
  if (hayAletaIzquierda) poligonosSombra[kAletaIzquierda].AsignaDesplazado(p, 3 * 8);
  if (hayAletaDerecha) poligonosSombra[kAletaDerecha].AsignaDesplazado(p, 3 * 12);
  poligonosSombra[kHuecoExterior].Asigna(p, 3 * 16);
  const float W = puntos[1][0], s = puntos[0][1];
  if (hayRetranqueo) {
    poligonosSombra[kJambaIzquierda].AsignaDesplazado(p, 3 * 20);
    poligonosSombra[kDintel].AsignaDesplazado(p, 3 * 24);
    poligonosSombra[kJambaDerecha].AsignaDesplazado(p, 3 * 28);
    // The same rectangle as corners 32 to 35, begun at another corner and moved 0.0001 outwards.
    const float alfeizar[12] = {0, -kDesplazamiento, 0, W, -kDesplazamiento, 0,
                                W, s - kDesplazamiento, 0, 0, s - kDesplazamiento, 0};
    poligonosSombra[kAlfeizar].Asigna(alfeizar, 0);
  }
  const Punto3D& d = rayo.direccion;
  // Overhang and fins are cast twice: the facade shadow is only drawn, the glass shadow is also
  // counted. The recess sides are cast on the glass alone.
  if (hayVoladizo) {
    proyectaSombra(kVoladizo, kHuecoExterior, kSombraVoladizoFachada, d);
    proyectaSombra(kVoladizo, kVidrio, kSombraVoladizo, d);
  }
  if (hayAletaIzquierda) {
    proyectaSombra(kAletaIzquierda, kHuecoExterior, kSombraAletaIzquierdaFachada, d);
    proyectaSombra(kAletaIzquierda, kVidrio, kSombraAletaIzquierda, d);
  }
  if (hayAletaDerecha) {
    proyectaSombra(kAletaDerecha, kHuecoExterior, kSombraAletaDerechaFachada, d);
    proyectaSombra(kAletaDerecha, kVidrio, kSombraAletaDerecha, d);
  }
  if (hayRetranqueo) {
    proyectaSombra(kJambaIzquierda, kVidrio, kSombraJambaIzquierda, d);
    proyectaSombra(kDintel, kVidrio, kSombraDintel, d);
    proyectaSombra(kJambaDerecha, kVidrio, kSombraJambaDerecha, d);
    proyectaSombra(kAlfeizar, kVidrio, kSombraAlfeizar, d);
  }
  if (hayProtecciones()) {
    // The drawing receives ten quadrilaterals in this fixed order, three on the facade and seven
    // on the glass; a shadow that was not cast is sent as four default points.
    const int orden[10] = {kSombraVoladizoFachada, kSombraAletaIzquierdaFachada, kSombraAletaDerechaFachada,
                           kSombraVoladizo,        kSombraAletaIzquierda,        kSombraAletaDerecha,
                           kSombraJambaIzquierda,  kSombraDintel,                kSombraJambaDerecha,
                           kSombraAlfeizar};
    for (int q = 0; q < 10; ++q)
      for (int k = 0; k < 4; ++k)
        cuadrosSombra[size_t(q)][size_t(k)] =
            sombraValida[size_t(orden[q])] ? poligonosSombra[size_t(orden[q])].DameVertice(k) : Punto3D{};
    if (dibujo) dibujo->DibujaSombras(cuadrosSombra);
  }

  // About 1000 samples in a grid shaped like the glass; never fewer than one row or
  // one column, whatever the proportions.
  const PoliArea& vidrio = poligonosSombra[kVidrio].DameArea();
  const double du = std::floor(double(vidrio.DameUMax()) - vidrio.DameUMin());
  const double dv = std::floor(double(vidrio.DameVMax()) - vidrio.DameVMin());
  // Extents of du = 120 and dv = 100 give nu = 38 and nv = 26, so 988 samples. If dv is below 1,
  // the grid becomes a single row of 1000.
  int nu = dv >= 1.0 ? int(std::min(du * 32.0 / dv, 1000.0)) : 1000;
  nu = std::clamp(nu, 1, 1000);
  const int nv = std::max(1000 / nu, 1);
  const int pruebas[7] = {kSombraVoladizo, kSombraAletaIzquierda, kSombraAletaDerecha, kSombraJambaIzquierda,
                          kSombraDintel, kSombraJambaDerecha, kSombraAlfeizar};
  int dentro = 0, sombreados = 0;
  for (int i = 0; i < nv; ++i)
    for (int j = 0; j < nu; ++j) {
      const auto q = vidrio.DamePuntoMalla(i, nv, j, nu);
      // Cells without a point change neither count, so the share refers only to points the mesh
      // returned.
      if (!q) continue;
      ++dentro;
      // The winding test without the on-side tolerance: that tolerance (a side seen
      // under more than about 162 degrees) would take points far below a long, thin
      // shadow as inside it.
      for (int k : pruebas)
        if (sombraValida[size_t(k)] && poligonosSombra[size_t(k)].DameArea().LocalizaPuntoSinLado(*q) != 0) {
          ++sombreados;
          // A point under several shadows counts once.
          break;
        }
    }
  if (dibujo) dibujo->Renderiza3D();
  // With no sample points the result is 0, which avoids dividing by zero; 247 shaded out of 988
  // gives 0.25.
  return dentro == 0 ? 0.0f : float(sombreados) / float(dentro);
}

bool VVentana::CalculaPosicionesSolares(float latitud, float, float) {
  Escritor e;
  // The header ReproducePosiciones expects: two numbers it reads but does not use, then the count,
  // three months of 24 hours.
  e.s << 0.0 << ' ' << 1.0 << ' ' << 72 << '\n';
  possol sol;
  sol.pi = 3.141592654;
  sol.gradoRadian = sol.pi / 180.0;
  sol.esDeDia = 0;
  // Day 21 of December, September and June; this order decides which day each graph point belongs
  // to.
  const int meses[3] = {12, 9, 6};
  const double aRadianes = std::acos(0.0) / 90.0;
  for (int mes : meses)
    for (int hora = 0; hora < 24; ++hora) {
      float azimut = 0, altura = 0, zenit = 0;
      sol.AlturaAzimutSolar(latitud, mes, 21, float(hora), azimut, altura, zenit);
      const double a = altura * aRadianes, g = azimut * aRadianes;
      const double x = std::cos(a) * std::sin(g);
      // Altitude and azimuth both 0 give exactly (0, 1, 0), the pattern the next test takes as
      // night.
      double y = std::cos(a) * std::cos(g), z = std::sin(a);
      // Night: put the sun below the horizon.
      if (x == 0.0 && std::cos(a) * std::cos(g) == 1.0) z = -0.2;
      // Southern latitudes mirror the y axis, after the night test has been made.
      if (latitud < 0.0f) y = -y;
      e.s << x << ' ' << y << ' ' << z << '\n';
    }
  return e.guarda(rutaTemporal("Posicion.dat"));
}

bool VVentana::EscribeObstaculos(const Coordenadas& ventana, const std::vector<const poligono*>& nodos) {
  Escritor e;
  if (ventana.DameNumeroPuntos() < 4) {
    // A count of 0 still leaves a file that LeeObstaculos can read, replacing one written for
    // another window.
    e.s << 0 << '\n';
    return e.guarda(rutaTemporal("Objetos.dat"));
  }
  const double x0 = ventana.DameX(0), y0 = ventana.DameY(0), z0 = ventana.DameZ(0);
  double u[3] = {ventana.DameX(1) - x0, ventana.DameY(1) - y0, ventana.DameZ(1) - z0};
  double v[3] = {ventana.DameX(3) - x0, ventana.DameY(3) - y0, ventana.DameZ(3) - z0};
  const double lu = modulo(u[0], u[1], u[2]), lv = modulo(v[0], v[1], v[2]);
  std::vector<const poligono*> sombras;
  for (const poligono* n : nodos)
    if (n && (n->tipo == 7 || n->tipo == 64)) sombras.push_back(n);
  // The header counts the objects written, so the reader never runs past them.
  if (lu == 0.0 || lv == 0.0) sombras.clear();
  e.s << sombras.size() << '\n';
  if (!sombras.empty()) {
    for (int k = 0; k < 3; ++k) {
      u[k] /= lu;
      v[k] /= lv;
    }
    // v × u points into the wall when corners 0, 1 and 3 run right and up as seen from outside,
    // which matches the y axis of the view.
    const double n[3] = {v[1] * u[2] - v[2] * u[1], v[2] * u[0] - v[0] * u[2], v[0] * u[1] - v[1] * u[0]};
    for (const poligono* s : sombras) {
      e.s << s->puntos.size() << '\n';
      for (const Punto3D& p : s->puntos) {
        const double d[3] = {p.x - x0, p.y - y0, p.z - z0};
        // Written as x, y, z of the view, unscaled. With corner 0 at (2, 0, 1), u along x and v
        // along z, the point (5, -4, 1) becomes (3, -4, 0), which LeeObstaculos turns into (300,
        // -400, 0).
        e.s << d[0] * u[0] + d[1] * u[1] + d[2] * u[2] << ' ' << d[0] * n[0] + d[1] * n[1] + d[2] * n[2] << ' '
            << d[0] * v[0] + d[1] * v[1] + d[2] * v[2] << '\n';
      }
    }
  }
  return e.guarda(rutaTemporal("Objetos.dat"));
}

bool VVentana::LeeObstaculos() {
  bool ok = false;
  std::istringstream f = leeEntero(buscaSinMayusculas(rutaTemporal("OBJETOS.dat")), ok);
  if (!ok) return false;
  int anunciados = 0;
  if (!(f >> anunciados)) anunciados = 0;
  numObstaculos = anunciados;
  obstaculos.clear();
  const std::vector<float>& g = nodos.front()->geometria;
  const float retranqueo = g.size() > kRetranqueo ? g[kRetranqueo] : 0.0f;
  // i counts the obstructions kept, and a rejected one lowers numObstaculos instead. Five
  // announced with one rejected end at i = 4 after all five were read.
  for (int i = 0; i < numObstaculos && i < 100;) {
    int m = 0;
    if (!(f >> m) || m < 0) {  // the file ends before the announced objects
      numObstaculos = i;
      break;
    }
    std::vector<Punto3D> p;
    bool completo = true;
    for (int k = 0; k < m && completo; ++k) {
      float x = 0, y = 0, z = 0;
      completo = bool(f >> x >> y >> z);
      if (completo) p.push_back({x * 100.0f, y * 100.0f, z * 100.0f});
    }
    // At least one corner must be level with the glass or in front of it; an object wholly behind
    // is dropped, and so is one without vertices.
    const bool delante = std::any_of(p.begin(), p.end(), [&](const Punto3D& q) { return q.y <= retranqueo; });
    // Only quadrilaterals fit the four-sided outline. Others are dropped after their vertices have
    // been read, which leaves the stream at the next object.
    if (!completo || m != 4 || !delante) {
      --numObstaculos;
      if (!completo) {
        numObstaculos = i;
        break;
      }
      continue;
    }
    PoligonoStereo o;
    for (int lado = 0; lado < 4; ++lado) {
      const Punto3D& a = p[size_t(lado)];
      const Punto3D& b = p[size_t((lado + 1) % 4)];
      const float ex = b.x - a.x, ey = b.y - a.y, ez = b.z - a.z;
      for (int k = 0; k < 20; ++k) {
        const float t = float(k) / 20.0f;
        // Limiting is on here, so the part of an obstruction behind the glass follows the rim. The
        // viewpoint must already be set.
        ProyectaPunto({a.x + t * ex, a.y + t * ey, a.z + t * ez}, 1);
        o.puntos[size_t(20 * lado + k)] = {float(proyectado[0]), float(proyectado[1]), float(proyectado[2])};
      }
    }
    obstaculos.push_back(o);
    ++i;
  }
  if (dibujo) dibujo->Obstaculos(*this);
  return true;
}
