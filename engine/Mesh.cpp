/*
 * Builds the cell mesh of a box-shaped room, plain or fitted around an inlet jet, and prepares its
 * cells. LeeDominio comes first, as the reservations and builders use its sizes and partitions.
 * Both builders lay grids of nodes in the x-z plane as Tabla objects, turn each 2 × 2 window of
 * nodes into a cell of the first slice, and repeat that slice along y. The Prepara methods then
 * link the finished cells by comparing vertices and run the geometry steps. Cells are known by
 * numbers from 1; in the neighbour lists 0 means none and a negative number a wall or the outlet.
 */
#include "engine/Mesh.h"

#include <algorithm>
#include <cmath>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/Cell.h"
#include "engine/Domain.h"
#include "engine/EntornoMotor.h"
#include "engine/FicherosZonales.h"
#include "engine/Properties.h"

namespace motor {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

// Each node takes a 2 × 2 block of valores, so a table of 2 × 5 nodes holds 4 × 10 floats. existe
// tells a node never laid from one lying at 0, which valores alone cannot do.
void Mesh::Tabla::Reserva(int nodosFila, int nodosColumna) {
  filas = nodosFila;
  columnas = nodosColumna;
  valores.assign(size_t(2 * filas), std::vector<float>(size_t(2 * columnas), 0.0f));
  existe.assign(size_t(filas), std::vector<char>(size_t(columnas), 0));
}

// x goes to the upper left of the node's block and z to the lower right; the other two entries
// stay 0. Node (1, 2) thus has x at [2][4] and z at [3][5], the layout celdaDeVentana hands to the
// cells.
void Mesh::Tabla::Pon(int a, int b, float x, float z) {
  valores[size_t(2 * a)][size_t(2 * b)] = x;
  valores[size_t(2 * a + 1)][size_t(2 * b + 1)] = z;
  existe[size_t(a)][size_t(b)] = 1;
}

// Copies the domain into the mesh and then checks it, before the values serve as divisors and
// vector sizes. dominio is dereferenced at once, so it must be set beforehand.
void Mesh::LeeDominio() {
  const Domain& d = *dominio;
  largo = d.largo;
  ancho = d.ancho;
  alto = d.altura;
  formaEntrada = d.formaEntrada;
  formaSalida = d.formaSalida;
  diametroEntrada = d.diametroEntrada;
  entradaX = d.entradaDimX;
  entradaY = d.entradaDimY;
  diametroSalida = d.diametroSalida;
  salidaX = d.salidaDimX;
  salidaY = d.salidaDimY;
  centroEntrada = {d.puntoEntrada.x, d.puntoEntrada.y, d.puntoEntrada.z};
  // Only the inlet's x is snapped to the wall: -0.0004 becomes exactly 0, while y, z and the
  // outlet centre stay as read.
  if (std::fabs(centroEntrada[0]) < 0.001f) centroEntrada[0] = 0.0f;
  centroSalida = {d.puntoSalida.x, d.puntoSalida.y, d.puntoSalida.z};
  velocidad = d.velocidadEntrada;
  temperaturaImpulsion = d.temperaturaEntrada;
  temperaturaAmbiente = d.temperaturaReferencia;
  particionChorro = d.particionChorro;
  rebanadas = d.particionTransversal;
  nx = d.particiones[0];
  ny = d.particiones[1];
  nz = d.particiones[2];
  // The y divisions of the jet mesh halve CROSS-PARTITION: below 2 they divide by zero.
  entorno::comprobar(rebanadas >= 2, "Error Grave: CROSS-PARTITION debe ser 2 o mayor");
  entorno::comprobar(particionChorro >= 1 && nx >= 1 && ny >= 1 && nz >= 1,
                     "Error Grave: JET-PARTITION, X-PARTITION, Y-PARTITION y Z-PARTITION deben ser 1 o mayores");
  // Written as "greater than 0", the test also turns down a NaN dimension.
  entorno::comprobar(largo > 0 && ancho > 0 && alto > 0, "Error Grave: dominio zonal sin dimensiones");
}

// Takes the next cell of the reserved stock, or adds one when the stock is used up. The cell is
// reset first because a rebuild without Libera meets cells already used. The number is the index
// in celdas plus 1. celdas owns the cells through unique_ptr, so the pointers in punteros stay
// valid when the vector grows.
Cell& Mesh::nueva() {
  if (size_t(numeroCeldas) >= celdas.size()) celdas.push_back(std::make_unique<Cell>());
  Cell& c = *celdas[size_t(numeroCeldas)];
  c = Cell();
  c.PonNumero(++numeroCeldas);
  punteros.push_back(&c);
  return c;
}

// Gives null for 0, for the negative wall and outlet codes, and for reserved cells that nueva has
// not yet handed out.
Cell* Mesh::DameCelda(int n) const {
  return n >= 1 && n <= numeroCeldas ? celdas[size_t(n - 1)].get() : nullptr;
}

// Both vectors are emptied together, since punteros only borrows the cells that celdas owns.
void Mesh::Libera() {
  numeroCeldas = 0;
  celdasPorRebanada = 0;
  celdas.clear();
  punteros.clear();
}

// Only stocks blank cells: numeroCeldas stays 0 until the builder calls nueva.
void Mesh::ReservaMallaSimple() {
  Libera();
  conChorro = false;
  celdas.resize(size_t(2 * nx * ny * nz));
  for (auto& c : celdas) c = std::make_unique<Cell>();
}

// The last division lands exactly on the wall, so boundary faces are found by equality.
void Mesh::DivideDominio() {
  auto divide = [](std::vector<float>& v, float total, int n) {
    v.assign(size_t(n + 1), 0.0f);
    for (int i = 0; i <= n; ++i) v[size_t(i)] = total / float(n) * float(i);
    v[size_t(n)] = total;
  };
  divide(divX, largo, nx);
  divide(divY, ancho, ny);
  divide(divZ, alto, nz);
}

// Needs the first slice complete, celdasPorRebanada set and numero + 1 values in y. Copies are
// numbered slice after slice, so cell j of slice s (from 0) has number s × celdasPorRebanada + j.
// The second loop starts at slice 0 because the first slice has no y of its own until then; the E
// side takes the lower y and the W side the higher.
void Mesh::copiaRebanadas(int numero, const std::vector<float>& y) {
  for (int s = 1; s < numero; ++s)
    for (int j = 1; j <= celdasPorRebanada; ++j) {
      const Cell& origen = *celdas[size_t(j - 1)];
      const auto e = origen.DameVerticesE(), w = origen.DameVerticesW();
      Cell& c = nueva();
      c.PonVerticesE(e);
      c.PonVerticesW(w);
    }
  for (int s = 0; s < numero; ++s)
    for (int j = 1; j <= celdasPorRebanada; ++j)
      celdas[size_t(s * celdasPorRebanada + j - 1)]->PonY(y[size_t(s)], y[size_t(s + 1)]);
}

void Mesh::ConstruyeMallaSimple() {
  DivideDominio();
  Tabla t;
  t.Reserva(nz + 1, nx + 1);
  // Row 0 of the table is the ceiling, so z runs downwards as a grows. With nx = 3 and nz = 2 a
  // slice has 6 cells, number 1 at the top next to x = 0 and number 6 at the bottom next to x =
  // largo.
  for (int a = 0; a <= nz; ++a)
    for (int b = 0; b <= nx; ++b) t.Pon(a, b, divX[size_t(b)], divZ[size_t(nz - a)]);
  numeroCeldas = 0;
  punteros.clear();
  celdasDeTabla(t);
  celdasPorRebanada = numeroCeldas;
  copiaRebanadas(ny, divY);
}

// Makes a cell from nodes (a, b), (a, b+1), (a+1, b) and (a+1, b+1), passing the four rows of
// valores that hold them. The regions cut along a diagonal leave windows with one gap, which
// become triangles, and windows with three or four, which give no cell.
bool Mesh::celdaDeVentana(const Tabla& t, int a, int b, bool esquina) {
  const bool n0 = t.existe[size_t(a)][size_t(b)], n1 = t.existe[size_t(a)][size_t(b + 1)];
  const bool n2 = t.existe[size_t(a + 1)][size_t(b)], n3 = t.existe[size_t(a + 1)][size_t(b + 1)];
  const int faltan = !n0 + !n1 + !n2 + !n3;
  if (faltan > 2) return false;
  const float* fa = &t.valores[size_t(2 * a)][size_t(2 * b)];
  const float* fb = &t.valores[size_t(2 * a + 1)][size_t(2 * b)];
  const float* fc = &t.valores[size_t(2 * a + 2)][size_t(2 * b)];
  const float* fd = &t.valores[size_t(2 * a + 3)][size_t(2 * b)];
  Cell& c = nueva();
  // The T variant follows from which node is missing. esquina picks another variant for the same
  // gap in the corner tables: with the upper left node missing, T6 there and T5 in a region.
  if (faltan != 1)
    c.PonVertices(fa, fb, fc, fd);
  else if (!n1)
    c.PonVerticesT1(fa, fb, fc, fd);
  else if (!n2)
    esquina ? c.PonVerticesT3(fa, fb, fc, fd) : c.PonVerticesT2(fa, fb, fc, fd);
  else if (!n3)
    c.PonVerticesT4(fa, fb, fc, fd);
  else
    esquina ? c.PonVerticesT6(fa, fb, fc, fd) : c.PonVerticesT5(fa, fb, fc, fd);
  return true;
}

// Windows are taken row by row from the left, and this order fixes the cell numbers.
void Mesh::celdasDeTabla(const Tabla& t, bool esquina) {
  for (int a = 0; a + 1 < t.filas; ++a)
    for (int b = 0; b + 1 < t.columnas; ++b) celdaDeVentana(t, a, b, esquina);
}

void Mesh::ReservaMallaChorro() {
  Libera();
  conChorro = true;
  const int n = particionChorro;
  // A slice around a falling or rising jet has n² + 5n + 5 cells: n in the jet, n(n + 1) in the
  // two regions, 2 corners, 2n in the floor and ceiling strips and n + 3 in the last column. For n
  // = 4 that is 41; the stock is twice the total.
  celdas.resize(size_t(2 * rebanadas * (n * n + 5 * n + 5)));
  for (auto& c : celdas) c = std::make_unique<Cell>();
  for (Tabla* t : {&bandaChorro, &regionA, &regionB, &esquinaSup, &esquinaInf, &bandaSuelo, &bandaTecho, &columnaFinal})
    *t = Tabla();
}

// Lays the nodes of one slice around the jet. The seccion vectors keep their order for the jet
// band, where x and z of one section belong together; the sorted copies serve as grid lines, read
// below as rising with the index.
void Mesh::TablasNodosChorro() {
  const int n = particionChorro;
  const size_t N = size_t(n);
  lx = seccionLX;
  dz = seccionDZ;
  rx = seccionRX;
  uz = seccionUZ;
  for (int vez = 0; vez < 2; ++vez)
    for (auto* v : {&lx, &dz, &rx, &uz}) algebra.Ordena(v->data(), n + 1);
  const bool frio = temperaturaImpulsion < temperaturaAmbiente;
  const bool caliente = temperaturaImpulsion > temperaturaAmbiente;

  bandaChorro.Reserva(2, n + 1);
  for (int k = 0; k <= n; ++k) {
    bandaChorro.Pon(0, k, seccionRX[size_t(k)], seccionUZ[size_t(k)]);
    bandaChorro.Pon(1, k, seccionLX[size_t(k)], seccionDZ[size_t(k)]);
  }
  regionA.Reserva(n + 1, n + 1);
  regionB.Reserva(n + 1, n + 1);
  // Row a lies at height index n - a, so the edge of a falling jet, where x rises as z drops, is
  // the diagonal a = c, and that of a rising jet is a + c = n. The conditions keep the nodes on
  // the side away from the jet. For a falling jet with n = 2, row 1 of regionA holds columns 0 and
  // 1.
  for (int a = 0; a <= n; ++a)
    for (int c = 0; c <= n; ++c) {
      // Below the lower edge: laid as for a falling jet unless the jet rises.
      if (caliente ? c >= n - a : c <= a) regionA.Pon(a, c, lx[size_t(c)], dz[size_t(n - a)]);
      // Above the upper edge: an isothermal jet spreads upwards like a rising one.
      if (frio ? a <= c : a + c <= n) regionB.Pon(a, c, rx[size_t(c)], uz[size_t(n - a)]);
    }
  // The slanted end of the jet leaves a gap between lx[N] and rx[N], filled by one triangle and
  // one four-sided cell. An isothermal jet lays no corner nodes, and the empty tables then yield
  // no cells.
  esquinaSup.Reserva(2, 2);
  esquinaInf.Reserva(2, 2);
  if (frio) {
    esquinaSup.Pon(0, 1, rx[N], uz[0]);
    esquinaSup.Pon(1, 0, lx[N], dz[0]);
    esquinaSup.Pon(1, 1, rx[N], dz[0]);
    esquinaInf.Pon(0, 0, lx[N], dz[0]);
    esquinaInf.Pon(0, 1, rx[N], dz[0]);
    esquinaInf.Pon(1, 0, lx[N], 0.0f);
    esquinaInf.Pon(1, 1, rx[N], 0.0f);
  } else if (caliente) {
    esquinaSup.Pon(0, 0, rx[N], alto);
    esquinaSup.Pon(0, 1, lx[N], alto);
    esquinaSup.Pon(1, 0, rx[N], uz[N]);
    esquinaSup.Pon(1, 1, lx[N], uz[N]);
    esquinaInf.Pon(0, 0, rx[N], uz[N]);
    esquinaInf.Pon(0, 1, lx[N], uz[N]);
    esquinaInf.Pon(1, 1, lx[N], dz[N]);
  }
  bandaSuelo.Reserva(2, n + 1);
  bandaTecho.Reserva(2, n + 1);
  for (int c = 0; c <= n; ++c) {
    bandaSuelo.Pon(0, c, lx[size_t(c)], dz[0]);
    bandaSuelo.Pon(1, c, lx[size_t(c)], 0.0f);
    bandaTecho.Pon(0, c, rx[size_t(c)], alto);
    bandaTecho.Pon(1, c, rx[size_t(c)], uz[N]);
  }
  // Heights from ceiling to floor for the last column. They must repeat every height at which the
  // cells to the left end, or the faces would not match in BuscaVecinas. A falling jet with n = 2
  // gives alto, uz[2], uz[1], uz[0], dz[0], 0: six levels, five cells.
  std::vector<float> niveles{alto};
  if (frio) {
    for (int k = n; k >= 0; --k) niveles.push_back(uz[size_t(k)]);
    niveles.push_back(dz[0]);
  } else if (caliente) {
    niveles.push_back(uz[N]);
    for (int k = n; k >= 0; --k) niveles.push_back(dz[size_t(k)]);
  } else {
    niveles.push_back(uz[N]);
    niveles.push_back(dz[0]);
  }
  niveles.push_back(0.0f);
  const float inicio = frio ? rx[N] : lx[N];
  columnaFinal.Reserva(int(niveles.size()), 2);
  for (size_t a = 0; a < niveles.size(); ++a) {
    columnaFinal.Pon(int(a), 0, inicio, niveles[a]);
    columnaFinal.Pon(int(a), 1, largo, niveles[a]);
  }

  std::string t = "Korvaxen, v.1, 1999-2000\n\n\n";
  for (size_t r = 0; r < columnaFinal.valores.size(); ++r) {
    t += numeroc::formato("r%d:\t", int(r + 1));
    for (float v : columnaFinal.valores[r]) t += numeroc::formato("% 9.3f ", double(v));
    t += "\n";
  }
  zonal::CreaTexto(zonal::RutaTemporal("M_r.dat"), t);
}

// Makes one slice as wide as anchoFinal and shares the rest equally on both sides. With 5 slices,
// ancho 6 and anchoFinal 2 the limits are 0, 1, 2, 4, 5, 6. The last one is set to ancho itself
// because the wall test compares for equality.
void Mesh::PonCoordenadasYChorro() {
  const int h = (rebanadas + 1) / 2, q = rebanadas / 2;
  divY.assign(size_t(rebanadas + 1), 0.0f);
  const float resto = ancho - anchoFinal;
  for (int i = 0; i <= rebanadas; ++i)
    divY[size_t(i)] = i < h ? float(i) * resto / float(2 * q) : resto / 2 + anchoFinal + float(i - h) * resto / float(2 * q);
  divY[size_t(rebanadas)] = ancho;
}

void Mesh::ConstruyeMallaChorro() {
  // Only a jet leaving the wall x = 0 has a mesh laid around it; a ceiling jet, or an
  // inlet elsewhere, would give cells piled at the origin.
  entorno::comprobar(tipoChorro != kNinguno && posicionChorro == kPared,
                     texto1252::desdeUtf8("Error Grave: el modelo zonal solo malla chorros de impulsión que salen "
                                          "de la pared x = 0 del espacio"));
  SeccionesChorro();
  TablasNodosChorro();
  numeroCeldas = 0;
  punteros.clear();
  // The jet band must come first: IniciaCeldasChorro takes the first particionChorro cells of a
  // slice as the jet.
  celdasDeTabla(bandaChorro);
  celdasDeTabla(regionA);
  celdasDeTabla(regionB);
  celdasDeTabla(esquinaSup, true);
  celdasDeTabla(esquinaInf, true);
  celdasDeTabla(bandaSuelo);
  celdasDeTabla(bandaTecho);
  celdasDeTabla(columnaFinal);
  celdasPorRebanada = numeroCeldas;
  PonCoordenadasYChorro();
  copiaRebanadas(rebanadas, divY);
}

void Mesh::PreparaCeldas() {
  for (Cell* c : punteros) c->PonPropiedades(propiedades);
  BuscaVecinas();
  CentrosCeldas();
  DistanciasVecinas();
  GeometriaCaras();
  Volumenes();
}

// The order matters: the outlet search replaces wall codes, the jet needs its neighbours, the
// openings need the outlet marks, and distances need all the centres.
void Mesh::PreparaCeldasChorro() {
  for (Cell* c : punteros) c->PonPropiedades(propiedades);
  BuscaVecinas();
  BuscaVecinasChorro();
  IniciaCeldasChorro();
  AberturasSalida();
  CentrosCeldas();
  DistanciasVecinas();
  GeometriaCaras();
  Volumenes();
  DescuentaAberturas();
}

// Compares each cell with every other, so the time grows with the square of the count. Vertices
// must match exactly, which works because adjoining cells copy their coordinates from the same
// node values. Faces 0 to 5 look to the ceiling, the floor, x = largo, x = 0, y = 0 and y = ancho;
// a face lying wholly on its wall gets -1 to -6 in that order.
void Mesh::BuscaVecinas() {
  auto iguales = [](const Cell::Nodo& p, const Cell::Nodo& q) { return p == q; };
  for (Cell* ci : punteros) {
    const auto& e = ci->DameVerticesE();
    const auto& w = ci->DameVerticesW();
    for (int f = 0; f < 6; ++f) ci->PonVecino(f, 0);
    for (Cell* cj : punteros) {
      if (cj == ci) continue;
      const auto& ej = cj->DameVerticesE();
      const auto& wj = cj->DameVerticesW();
      const int n = cj->DameNumero();
      if (iguales(e[0], ej[2]) && iguales(e[1], ej[3])) ci->PonVecino(0, n);
      if (iguales(e[2], ej[0]) && iguales(e[3], ej[1])) ci->PonVecino(1, n);
      if (iguales(e[1], ej[0]) && iguales(e[3], ej[2])) ci->PonVecino(2, n);
      if (iguales(e[0], ej[1]) && iguales(e[2], ej[3])) ci->PonVecino(3, n);
      if (e == wj) ci->PonVecino(4, n);
      if (w == ej) ci->PonVecino(5, n);
    }
    if (e[0][2] == alto && e[1][2] == alto && w[0][2] == alto && w[1][2] == alto) ci->PonVecino(0, -1);
    if (e[2][2] == 0 && e[3][2] == 0 && w[2][2] == 0 && w[3][2] == 0) ci->PonVecino(1, -2);
    if (e[1][0] == largo && e[3][0] == largo && w[1][0] == largo && w[3][0] == largo) ci->PonVecino(2, -3);
    if (e[0][0] == 0 && e[2][0] == 0 && w[0][0] == 0 && w[2][0] == 0) ci->PonVecino(3, -4);
    if (e[0][1] == 0 && e[1][1] == 0 && e[2][1] == 0 && e[3][1] == 0) ci->PonVecino(4, -5);
    if (w[0][1] == ancho && w[1][1] == ancho && w[2][1] == ancho && w[3][1] == ancho) ci->PonVecino(5, -6);
  }
}

// The outlet marks the boundary face whose plane holds it and whose outline holds it
// strictly inside; a face on another wall is not the outlet, whatever its span.
void Mesh::BuscaVecinasChorro() {
  const float ox = centroSalida[0], oy = centroSalida[1], oz = centroSalida[2];
  const float tol = 0.01f;
  auto entre = [](float v, float a, float b) { return v > std::min(a, b) && v < std::max(a, b); };
  for (Cell* c : punteros) {
    const auto& e = c->DameVerticesE();
    const auto& w = c->DameVerticesW();
    const auto& v = c->DameVecinos();
    const float y0 = e[0][1], y1 = w[0][1];
    if (v[0] == -1 && std::fabs(oz - alto) < tol && entre(ox, e[0][0], e[1][0]) && entre(oy, y0, y1)) c->PonVecino(0, -7);
    if (v[1] == -2 && std::fabs(oz) < tol && entre(ox, e[2][0], e[3][0]) && entre(oy, y0, y1)) c->PonVecino(1, -7);
    if (v[2] == -3 && std::fabs(ox - largo) < tol && entre(oy, y0, y1) && entre(oz, e[1][2], e[3][2])) c->PonVecino(2, -7);
    if (v[3] == -4 && std::fabs(ox) < tol && entre(oy, y0, y1) && entre(oz, e[0][2], e[2][2])) c->PonVecino(3, -7);
    const float xmin = std::min({e[0][0], e[1][0], e[2][0], e[3][0]}), xmax = std::max({e[0][0], e[1][0], e[2][0], e[3][0]});
    const float zmin = std::min({e[0][2], e[1][2], e[2][2], e[3][2]}), zmax = std::max({e[0][2], e[1][2], e[2][2], e[3][2]});
    if (v[4] == -5 && std::fabs(oy) < tol && entre(ox, xmin, xmax) && entre(oz, zmin, zmax)) c->PonVecino(4, -7);
    if (v[5] == -6 && std::fabs(oy - ancho) < tol && entre(ox, xmin, xmax) && entre(oz, zmin, zmax)) c->PonVecino(5, -7);
  }
}

// The jet runs through slice q, counted from 0: with 5 slices of 41 cells and n = 4 it takes cells
// 83 to 86. Cell k joins sections k and k + 1, with half the width passed on for each.
void Mesh::IniciaCeldasChorro() {
  const int n = particionChorro, q = rebanadas / 2;
  Cell* ultima = nullptr;
  for (int k = 0; k < n; ++k) {
    Cell* c = DameCelda(q * celdasPorRebanada + 1 + k);
    if (!c) continue;
    const size_t i = size_t(k);
    c->PonChorro(anchoSeccion[i] / 2, anchoSeccion[i + 1] / 2, caudalSeccion[i], caudalSeccion[i + 1],
                 temperaturaSeccion[i], temperaturaSeccion[i + 1]);
    ultima = c;
  }
  if (!ultima) return;
  // The jet must hand its air to a cell; without one its flow would vanish from the room.
  const int norte = ultima->DameVecinos()[2];
  entorno::comprobar(norte > 0, texto1252::desdeUtf8("Error Grave: el chorro de impulsión no tiene celda que lo reciba"));
  DameCelda(norte)->PonRecibeChorro(ultima->DameRadioSalidaChorro(), ultima->DameValorSalidaChorro(),
                                    ultima->DameCaudalSalidaChorro());
}

void Mesh::AberturasSalida() {
  for (Cell* c : punteros)
    for (int f = 0; f < 6; ++f)
      if (c->DameVecinos()[size_t(f)] == -7) {
        if (formaSalida == 1)
          c->PonSalidaRedonda(f, diametroSalida);
        else
          c->PonSalidaCuadrada(f, salidaX, salidaY);
      }
}

void Mesh::CentrosCeldas() {
  for (Cell* c : punteros) c->CalculaCentro();
}

// Distance between centres, in a pass of its own because it reads the neighbours' centres too.
// Faces on a wall, on the outlet or without neighbour keep 0.
void Mesh::DistanciasVecinas() {
  for (Cell* c : punteros) {
    float d[6] = {0, 0, 0, 0, 0, 0};
    for (int f = 0; f < 6; ++f) {
      const int v = c->DameVecinos()[size_t(f)];
      if (v <= 0) continue;
      const auto& p = c->DameCentro();
      const auto& q = DameCelda(v)->DameCentro();
      float r[3];
      algebra.Resta(r, p.data(), q.data(), 3);
      d[f] = algebra.Norma(r, 3);
    }
    c->PonDistancias(d);
  }
}

void Mesh::GeometriaCaras() {
  for (Cell* c : punteros) {
    c->CalculaCaras();
    c->CalculaChorro();
  }
}

void Mesh::Volumenes() {
  for (Cell* c : punteros) c->CalculaVolumen();
}

void Mesh::DescuentaAberturas() {
  for (Cell* c : punteros) {
    c->DescuentaChorro();
    c->DescuentaRecepcion();
    c->DescuentaSalida();
    c->CalculaCaudalFuente();
  }
}

}  // namespace motor
