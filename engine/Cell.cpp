/*
 * Turns a cell's corners into faces, centre and volume, adds its air state and boundary
 * coefficients, and prints the result as text. The geometry has to run in order: corners and y
 * planes, then CalculaCentro, then the faces, whose exchange points read the centre. CalculaChorro
 * comes before DescuentaChorro, and the Descuenta methods come after the faces because they
 * subtract openings from finished areas. Density comes before pressure, which reads it. Steps that
 * deal with walls take a negative neighbour number as the mark of a boundary face.
 */
#include "engine/Cell.h"

#include "core/NumeroC.h"
#include "engine/FicherosZonales.h"
#include "engine/Properties.h"
#include "engine/ValoresPorDefecto.h"

namespace motor {

namespace {
const float kPi = Algebra::kPi;
}

// Writes the same x and z to both faces, which makes the cell a straight prism. It leaves y
// untouched, so PonY may run before or after it.
void Cell::ponEsquinas(const float (&x)[4], const float (&z)[4]) {
  for (int k = 0; k < 4; ++k) {
    e[size_t(k)][0] = w[size_t(k)][0] = x[k];
    e[size_t(k)][2] = w[size_t(k)][2] = z[k];
  }
}

// Corner 0 is upper south, 1 upper north, 2 lower south and 3 lower north; the face methods rely
// on this when they join 0-1 as Up, 2-3 as Down, 1-3 as North and 0-2 as South.
void Cell::PonVertices(const float* a, const float* b, const float* c, const float* d) {
  ponEsquinas({a[0], a[2], c[0], c[2]}, {b[1], b[3], d[1], d[3]});
}
// The triangle variants keep four corners and give two of them the same position, so the face and
// centre formulas work unchanged and one side gets zero length. Here corner 1 takes the place of
// corner 3.
void Cell::PonVerticesT1(const float* a, const float* b, const float* c, const float* d) {
  ponEsquinas({a[0], c[2], c[0], c[2]}, {b[1], d[3], d[1], d[3]});
}
void Cell::PonVerticesT2(const float* a, const float* b, const float* c, const float* d) {
  ponEsquinas({a[0], a[2], a[0], c[2]}, {b[1], b[3], b[1], d[3]});
}
void Cell::PonVerticesT3(const float* a, const float* b, const float* c, const float* d) {
  ponEsquinas({a[0], a[2], c[2], c[2]}, {b[1], b[3], d[3], d[3]});
}
void Cell::PonVerticesT4(const float* a, const float* b, const float* c, const float* d) {
  ponEsquinas({a[0], a[2], c[0], a[2]}, {b[1], b[3], d[1], b[3]});
}
// Corner 0 takes the place of corner 2, the reverse of PonVerticesT2, so the triangle keeps the
// lower south corner instead of the upper one.
void Cell::PonVerticesT5(const float* a, const float* b, const float* c, const float* d) {
  ponEsquinas({c[0], a[2], c[0], c[2]}, {d[1], b[3], d[1], d[3]});
}
void Cell::PonVerticesT6(const float* a, const float* b, const float* c, const float* d) {
  ponEsquinas({a[2], a[2], c[0], c[2]}, {b[3], b[3], d[1], d[3]});
}

// yE has to be the smaller value: CalculaVolumen takes yW minus yE as the depth, and swapped
// planes would give a negative volume.
void Cell::PonY(float yE, float yW) {
  for (auto& n : e) n[1] = yE;
  for (auto& n : w) n[1] = yW;
}

void Cell::PonChorro(float rE, float rS, float mE, float mS, float vE, float vS) {
  tipo = kChorro;
  radioEntrada = rE;
  radioSalida = rS;
  caudalEntrada = mE;
  caudalSalida = mS;
  caudalArrastrado = mS - mE;
  valorEntrada = vE;
  valorSalida = vS;
}

// A cell has one type, so the last call among this, PonChorro and the two outlet setters decides
// it. Data of an earlier role stay stored, but the type tests skip them.
void Cell::PonRecibeChorro(float radio, float valor, float caudal) {
  tipo = kRecibeChorro;
  radioRecibido = radio;
  valorRecibido = valor;
  caudalRecibido = caudal;
}

// Circle area from the diameter, not the radius: 0.2 gives about 0.0314.
void Cell::PonSalidaRedonda(int c, float diametro) {
  tipo = kSalida;
  caraSalida = c;
  areaSalida = kPi * 0.25f * diametro * diametro;
}

void Cell::PonSalidaCuadrada(int c, float x, float y) {
  tipo = kSalida;
  caraSalida = c;
  areaSalida = x * y;
}

// Overwrites the face's area, so computing a face again undoes what a Descuenta method had taken
// off it.
void Cell::cara(int f, const Nodo& a0, const Nodo& a1, const Nodo& a2, const Nodo& a3, const Nodo& p0,
                const Nodo& p1, const Nodo& p2, const Nodo& p3) {
  // The area call takes the corners row by row, the perimeter call takes the same four around the
  // outline. In row order the perimeter would measure the diagonals instead of two of the sides.
  areas[size_t(f)] = algebra.AreaCuadrilatero(a0.data(), a1.data(), a2.data(), a3.data());
  perimetros[size_t(f)] = algebra.PerimetroCuadrilatero(p0.data(), p1.data(), p2.data(), p3.data());
}

// The exchange point is the middle of the face's edge in x-z and the cell centre in y, so
// CalculaCentro must have run. Down, North and South follow the same pattern.
void Cell::CalculaCaraArriba() {
  cara(0, w[0], w[1], e[0], e[1], w[0], w[1], e[1], e[0]);
  intercambioX[0] = (e[0][0] + e[1][0]) / 2;
  intercambioY[0] = centro[1];
  intercambioZ[0] = (e[0][2] + e[1][2]) / 2;
}
void Cell::CalculaCaraAbajo() {
  cara(1, w[2], w[3], e[2], e[3], w[2], w[3], e[3], e[2]);
  intercambioX[1] = (e[2][0] + e[3][0]) / 2;
  intercambioY[1] = centro[1];
  intercambioZ[1] = (e[2][2] + e[3][2]) / 2;
}
void Cell::CalculaCaraNorte() {
  cara(2, e[1], w[1], e[3], w[3], w[1], w[3], e[3], e[1]);
  intercambioX[2] = (e[1][0] + e[3][0]) / 2;
  intercambioY[2] = centro[1];
  intercambioZ[2] = (e[1][2] + e[3][2]) / 2;
}
void Cell::CalculaCaraSur() {
  cara(3, e[0], w[0], e[2], w[2], w[0], w[2], e[2], e[0]);
  intercambioX[3] = (e[0][0] + e[2][0]) / 2;
  intercambioY[3] = centro[1];
  intercambioZ[3] = (e[0][2] + e[2][2]) / 2;
}
// East and West lie across the y axis, so their exchange point takes x and z from the centre and y
// from the face itself.
void Cell::CalculaCaraEste() {
  cara(4, e[0], e[1], e[2], e[3], e[0], e[2], e[3], e[1]);
  intercambioX[4] = centro[0];
  intercambioY[4] = e[0][1];
  intercambioZ[4] = centro[2];
}
void Cell::CalculaCaraOeste() {
  cara(5, w[0], w[1], w[2], w[3], w[0], w[2], w[3], w[1]);
  intercambioX[5] = centro[0];
  intercambioY[5] = w[0][1];
  intercambioZ[5] = centro[2];
}

void Cell::CalculaCaras() {
  CalculaCaraArriba();
  CalculaCaraAbajo();
  CalculaCaraNorte();
  CalculaCaraSur();
  CalculaCaraEste();
  CalculaCaraOeste();
}

// Splits the section along the diagonal 0-3 into triangles 0-2-3 and 1-0-3 and weights their
// centroids by area. In a triangular cell one of the two has no area and the other's centroid is
// the result.
void Cell::CalculaCentro() {
  float t1[3], t2[3], u[3], v[3], x[3];
  algebra.CentroTriangulo(t1, e[0].data(), e[2].data(), e[3].data());
  algebra.CentroTriangulo(t2, e[1].data(), e[0].data(), e[3].data());
  algebra.Resta(u, e[2].data(), e[0].data(), 3);
  algebra.Resta(v, e[3].data(), e[0].data(), 3);
  algebra.Vectorial(x, u, v);
  const float s1 = 0.5f * algebra.Norma(x, 3);
  algebra.Resta(u, e[1].data(), e[0].data(), 3);
  // v still holds the edge from corner 0 to corner 3, which both triangles share, so only u is
  // renewed.
  algebra.Vectorial(x, u, v);
  const float s2 = 0.5f * algebra.Norma(x, 3);
  // A cell of no section has no centroid to weigh; its first triangle's stands.
  const float f = s1 + s2 > 0.0f ? s2 / (s2 + s1) : 0.0f;
  // f is the second triangle's share of the section: areas of 1 and 3 give 0.75, so the centre
  // lies three quarters of the way from t1 to t2.
  centro[0] = t1[0] + f * (t2[0] - t1[0]);
  centro[2] = t1[2] + f * (t2[2] - t1[2]);
  centro[1] = (e[1][1] + w[1][1]) / 2;
}

// Depth times the East section. The West face is not measured, which holds only while both faces
// have the same shape.
void Cell::CalculaVolumen() {
  const float este = algebra.AreaCuadrilatero(e[0].data(), e[1].data(), e[2].data(), e[3].data());
  volumen = (w[0][1] - e[0][1]) * este;
}

// The jet axis runs from the middle of the South edge to the middle of the North edge, and its
// length l gives the lateral area. Other cell types return early and keep their stored sections.
void Cell::CalculaChorro() {
  if (tipo != kChorro) return;
  float m1[3], m2[3], d[3];
  for (int i = 0; i < 3; ++i) {
    m1[i] = (e[0][size_t(i)] + e[2][size_t(i)]) / 2;
    m2[i] = (e[1][size_t(i)] + e[3][size_t(i)]) / 2;
  }
  algebra.Resta(d, m2, m1, 3);
  const float l = algebra.Norma(d, 3);
  // Equal radii make a cylinder; the cone formula would divide by zero.
  areaLateral = radioSalida != radioEntrada ? algebra.AreaTroncoCono(radioSalida, radioEntrada, l)
                                            : 2.0f * kPi * radioEntrada * l;
  seccionEntrada = kPi * radioEntrada * radioEntrada;
  seccionSalida = kPi * radioSalida * radioSalida;
}

// The jet enters through South and leaves through North. The sections come off the stored areas,
// so a second call without new faces would subtract them twice. Perimeters keep their full value.
void Cell::DescuentaChorro() {
  if (tipo != kChorro) return;
  areas[2] -= seccionSalida;
  areas[3] -= seccionEntrada;
}

// Computes its own section from the received radius, so it needs only the South face to be ready.
void Cell::DescuentaRecepcion() {
  if (tipo != kRecibeChorro) return;
  seccionRecibida = kPi * radioRecibido * radioRecibido;
  areas[3] -= seccionRecibida;
}

void Cell::DescuentaSalida() {
  // -1 is the initial value and means no outlet face; an index outside the six faces leaves the
  // areas as they are.
  if (tipo != kSalida || caraSalida < 0 || caraSalida >= kCaras) return;
  areas[size_t(caraSalida)] -= areaSalida;
}

void Cell::CalculaCaudalFuente() {
  if (tipo == kChorro)
    caudalFuente = caudalArrastrado;
  else if (tipo == kRecibeChorro)
    caudalFuente = -caudalRecibido;
  else if (tipo == kSalida)
    caudalFuente = 0.0f;
}

// The Properties pointer starts null, so PonPropiedades must come first; pressure and convection
// need it too.
void Cell::CalculaDensidad() { densidad = propiedades->Densidad(temperatura); }

// Adds density × 9.8 × height of the centre to the relative pressure: a density of 1.2 at a height
// of 2 adds 23.52. Stale density or centre values would carry straight into the result.
void Cell::CalculaPresion() {
  presion = propiedades->PresionRelativa(temperatura, densidad) + densidad * 9.8f * centro[2];
}

// Sizes the contaminant arrays and sets them to zero, so it must precede the indexed setters, and
// calling it again discards their values. A negative count is taken as zero.
void Cell::ReservaContaminantes(int n) {
  numeroContaminantes = n < 0 ? 0 : n;
  const size_t k = size_t(numeroContaminantes);
  concentraciones.assign(k, 0.0f);
  concentracionesAnteriores.assign(k, 0.0f);
  fuentes.assign(k, 0.0f);
  const std::array<float, 6> cero{};
  flujosContaminante.assign(k, cero);
  valoresContaminanteCara.assign(k, cero);
  deposicion.assign(k, cero);
}

// d must point to six values in face order; the same holds for PonCaudales.
void Cell::PonDistancias(const float* d) {
  for (size_t i = 0; i < 6; ++i) distancias[i] = d[i];
}

void Cell::PonCaudales(const float* m) {
  for (size_t i = 0; i < 6; ++i) caudales[i] = m[i];
}

// Gives boundary faces the default deposition coefficient, or 0.01 when there are no defaults, and
// inner faces zero. It replaces values set earlier with PonDeposicion, and needs the neighbours
// and the contaminant rows in place.
void Cell::PonDeposicionDefecto() {
  const ValoresPorDefecto* v = ValoresPorDefecto::DameInstancia();
  const float hp = v ? v->hpInt : 0.01f;
  for (auto& fila : deposicion)
    for (size_t f = 0; f < 6; ++f) fila[f] = vecinos[f] < 0 ? hp : 0.0f;
}

// l is the plan area divided by its perimeter: sides of 4 and 5 give 20 / 18, about 1.11. The
// sides must not add up to zero.
void Cell::CalculaConveccion(float a, float b, float altura) {
  const float l = a * b / (2 * a + 2 * b);
  for (int f = 0; f < 6; ++f) {
    // Inner faces are skipped and keep the coefficient they had. Up and Down use l and pass their
    // index on; the four upright faces use the room height.
    if (vecinos[size_t(f)] >= 0) continue;
    conveccion[size_t(f)] = f < 2 ? propiedades->CoeficienteHorizontal(f, temperatura, temperaturasCara[size_t(f)], l)
                                  : propiedades->CoeficienteVertical(temperatura, temperaturasCara[size_t(f)], altura);
  }
}

void Cell::DameCaudalesChorro(float* salida, float* entrada, float* arrastrado) const {
  *salida = caudalSalida;
  *entrada = caudalEntrada;
  *arrastrado = caudalArrastrado;
}

// Entry comes first here, while DameCaudalesChorro gives the exit first. Both write through each
// pointer, so none may be null.
void Cell::DameValoresChorro(float* entrada, float* salida) const {
  *entrada = valorEntrada;
  *salida = valorSalida;
}

std::string Cell::TextoFicha() const {
  using numeroc::formato;
  std::string t = formato("Cell: %3d", numero) + "\n=========\n";
  static const char* const tipos[] = {"Type: common-cell\n\n", "Type: jet-cell\n\n", "Type: cell receiving jet\n\n",
                                      "Type: outlet-cell\n\n"};
  // A type outside the four titles prints no type line instead of reading past the array.
  if (tipo >= 0 && tipo <= 3) t += tipos[tipo];
  t += "Nodal positions(m):\n\n";
  t += "               X         Y         Z\n\n";
  t += "             -------------------------   \n";
  for (int k = 0; k < 4; ++k) {
    t += formato("     E%d) ", k);
    for (int i = 0; i < 3; ++i) t += formato("% 9.3f ", double(e[size_t(k)][size_t(i)]));
    t += "\n";
  }
  t += "\n";
  for (int k = 0; k < 4; ++k) {
    t += formato("     W%d) ", k);
    for (int i = 0; i < 3; ++i) t += formato("% 9.3f ", double(w[size_t(k)][size_t(i)]));
    t += "\n";
  }
  t += "\n\n";
  t += formato("Mass centre position: (%6.3f,%6.3f,%6.3f ) m\n\n", double(centro[0]), double(centro[1]),
               double(centro[2]));
  t += "                              Up     Down    North    South     East     West\n";
  t += "                             ------------------------------------------------\n";
  t += formato("Neighbor:              % 9d% 9d% 9d% 9d% 9d% 9d\n", vecinos[0], vecinos[1], vecinos[2], vecinos[3],
               vecinos[4], vecinos[5]);
  auto fila = [&](const char* cabeza, const std::array<float, 6>& v) {
    t += cabeza;
    for (float x : v) t += formato("% 9.3f", double(x));
    t += "\n";
  };
  fila("X of exchange(m):      ", intercambioX);
  fila("Y of exchange(m):      ", intercambioY);
  fila("Z of exchange(m):      ", intercambioZ);
  t += "\n\n\n";
  return t;
}

// One record takes two text lines, because the sixth flow ends with a line break. With n
// contaminants the first line has 13 + n columns and the second 6 + 6n.
std::string Cell::TextoFila() const {
  using numeroc::formato;
  std::string t = formato("% 4d\t", numero);
  t += formato("% 6.3f\t% 6.3f\t% 6.3f\t", double(centro[0]), double(centro[1]), double(centro[2]));
  t += formato("% 8.3f\t", double(temperatura));
  // Scaled by 1e9 so that small values survive five decimals: 2e-8 prints as 20.00000.
  for (float c : concentraciones) t += formato("% 8.5f\t", double(c * 1e9f));
  t += formato("% 8.3f\t", double(densidad));
  t += formato("% 6.3f\t", double(presion));
  t += formato("% 8.5f\t% 8.5f\t% 8.5f\t% 8.5f\t% 8.5f\t% 8.5f\n", double(caudales[0]), double(caudales[1]),
               double(caudales[2]), double(caudales[3]), double(caudales[4]), double(caudales[5]));
  // Inner faces print zero instead of being left out, which keeps the columns aligned between
  // cells.
  for (size_t f = 0; f < 6; ++f) t += formato("% 8.3f\t", vecinos[f] < 0 ? double(temperaturasCara[f]) : 0.0);
  for (const auto& v : valoresContaminanteCara)
    for (size_t f = 0; f < 6; ++f) t += formato("% 8.5f\t", vecinos[f] < 0 ? double(v[f]) : 0.0);
  t += "\n";
  return t;
}

void Cell::EscribeFicha(const std::string& fichero) const { zonal::AnexaTexto(fichero, TextoFicha()); }
void Cell::EscribeFila(const std::string& fichero) const { zonal::AnexaTexto(fichero, TextoFila()); }
// Writes no line end, so calls for successive cells build up a single row; the pressure and
// temperature dumps do the same.
void Cell::EscribeNumero(const std::string& fichero) const {
  zonal::AnexaTexto(fichero, numeroc::formato("%10d  ", numero));
}
void Cell::EscribePresion(const std::string& fichero) const {
  zonal::AnexaTexto(fichero, numeroc::formato("% 10.4f  ", double(presion)));
}
void Cell::EscribeTemperatura(const std::string& fichero) const {
  zonal::AnexaTexto(fichero, numeroc::formato("% 10.4f  ", double(temperatura)));
}

}  // namespace motor
