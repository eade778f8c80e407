/*
 * Links one space's box of air, as described in the input, to the cells of the zonal model.
 * Construction takes the defaults, then the inlet, outlet and pollutant data; setters supply axes,
 * enclosures, marks and cells afterwards. To find what a cell face sees, a local point and a face
 * number become a ray in building coordinates, the ray becomes an element index, and the index
 * picks a value from the tables. EscribeCorrespondencia stores the elements seen by the outer
 * faces, and the two averages beside a surface read that table, so it must run first and again
 * when the cells change.
 */
#include "engine/Domain.h"

#include <algorithm>
#include <memory>
#include <cstdio>

#include "core/NumeroC.h"
#include "engine/Cell.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/FicherosZonales.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/Rayo.h"
#include "engine/Recinto.h"
#include "engine/ValoresPorDefecto.h"

namespace motor {

namespace {

std::string sinComillas(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
  return s;
}

// The object of type tipo that the space's key names; false when the key or the object is absent.
bool objetoNombrado(const LeerBDL& espacio, const LeerBDL& descripcion, const char* clave, const char* tipo,
                    std::unique_ptr<LeerBDL>& objeto) {
  std::string nombre;
  if (espacio.LeeCadena(clave, nombre) < 0) return false;
  Global2::NormalizarNombre(nombre);
  objeto = std::make_unique<LeerBDL>(descripcion, tipo, nombre);
  return objeto->DameTexto() != nullptr;
}

// The flush makes the message appear at once, even if the run stops soon after.
void avisa(const char* texto) {
  std::fputs(texto, stdout);
  std::fflush(stdout);
}

// Reads a shape with its sizes; 0 when the shape is neither ROUND nor SQUARE.
int leeForma(const LeerBDL& tipo, const char* claveForma, const char* claveDiametro, const char* claveX,
             const char* claveY, float& diametro, float& x, float& y) {
  std::string forma;
  tipo.LeeCadena(claveForma, forma);
  // The comparisons below are against bare words, so a quoted "ROUND" has to lose its quotes
  // first.
  forma = sinComillas(forma);
  if (forma == "ROUND") {
    tipo.LeeReal(claveDiametro, diametro);
    return Domain::kRedonda;
  }
  if (forma == "SQUARE") {
    tipo.LeeReal(claveX, x);
    tipo.LeeReal(claveY, y);
    return Domain::kCuadrada;
  }
  return 0;
}

}  // namespace

Domain::Domain() { leeDefectos(); }

Domain::Domain(const LeerBDL& espacio, const LeerBDL& descripcion, const CondicionesPolutantes* polutantes) {
  // Defaults come first so that they hold on the early return too.
  leeDefectos();
  if (!polutantes) return;  // walls "none", points at 0: the zonal model is not used then
  if (espacio.LeeCadena("INLET-WALL ", paredEntrada) >= 0) Global2::NormalizarNombre(paredEntrada);
  if (espacio.LeeCadena("OUTLET-WALL ", paredSalida) >= 0) Global2::NormalizarNombre(paredSalida);
  espacio.LeeReal("INLET-X ", entradaX);
  espacio.LeeReal("INLET-Y ", entradaY);
  espacio.LeeReal("OUTLET-X ", salidaX);
  espacio.LeeReal("OUTLET-Y ", salidaY);

  std::unique_ptr<LeerBDL> objeto;
  // Each of the four named objects is read independently: a missing one prints its message, leaves
  // its members at their initial values and lets the reading go on.
  if (!objetoNombrado(espacio, descripcion, "INLET-TYPE ", "INLET-TYPE", objeto)) {
    avisa("Error reading inlet type...");
  } else {
    formaEntrada = leeForma(*objeto, "INLET-SHAPE ", "INLET-DIAMETER ", "INLET-X-DIMENSION ", "INLET-Y-DIMENSION ",
                            diametroEntrada, entradaDimX, entradaDimY);
    if (!formaEntrada) avisa("\n Inlet shape definition error.\n");
  }
  if (!objetoNombrado(espacio, descripcion, "INLET-CONDITIONS ", "INLET-CONDITIONS", objeto)) {
    avisa("\nfallamos leyendo el inlet conditions\n");
  } else {
    objeto->LeeReal("INLET-V0 ", velocidadEntrada);
    objeto->LeeReal("INLET-T0 ", temperaturaEntrada);
  }
  if (!objetoNombrado(espacio, descripcion, "OUTLET-TYPE ", "OUTLET-TYPE", objeto)) {
    avisa("Error reading outlet type...");
  } else {
    formaSalida = leeForma(*objeto, "OUTLET-SHAPE ", "OUTLET-DIAMETER ", "OUTLET-X-DIMENSION ",
                           "OUTLET-Y-DIMENSION ", diametroSalida, salidaDimX, salidaDimY);
    if (!formaSalida) avisa("\n Outlet shape definition error.\n");
  }
  if (!objetoNombrado(espacio, descripcion, "OUTLET-CONDITIONS ", "OUTLET-CONDITIONS", objeto)) {
    avisa("\nError reading outlet conditions...\n");
  } else {
    objeto->LeeReal("EXTERNAL-PRESSURE ", presionExterior);
  }

  numeroPolutantes = polutantes->numeroPolutantes;
  difusividades = polutantes->difusividadAire;
  concentracionesChorro = polutantes->concentracionChorro;
  // Both lists end up with exactly numeroPolutantes entries, so they can be indexed by pollutant:
  // missing values become 0, surplus ones are dropped, and a negative count gives empty lists.
  difusividades.resize(size_t(std::max(numeroPolutantes, 0)), 0.0f);
  concentracionesChorro.resize(size_t(std::max(numeroPolutantes, 0)), 0.0f);
}

// When there is no main reader, the space's own block also serves as the place to look up the
// named objects.
Domain::Domain(const LeerBDL& espacio)
    : Domain(espacio, LeerBDL::DamePrincipal() ? *LeerBDL::DamePrincipal() : espacio,
             CondicionesPolutantes::DameInstancia()) {}

Domain::~Domain() = default;

void Domain::leeDefectos() {
  const ValoresPorDefecto* v = ValoresPorDefecto::DameInstancia();
  // Without a defaults object the initial values in the header stand: 291 K, 3 and 3 jet
  // partitions, 4 x 4 x 4 for the mesh.
  if (!v) return;
  temperaturaReferencia = v->airTemperature;
  particionChorro = v->jetPartition;
  particionTransversal = v->crossPartition;
  particiones = {v->xPartition, v->yPartition, v->zPartition};
}

// Overwrites the points in place, so call it once, after PonOrigen and PonDireccion; a second call
// would rotate and shift points that are already local.
void Domain::PasaALocales() {
  for (Punto* p : {&puntoEntrada, &puntoSalida}) {
    const Punto3 l = ALocales({p->x, p->y, p->z});
    *p = {l[0], l[1], l[2]};
  }
}

// Shifts to the origin, then rotates by the transpose of the axes, which undoes AGlobales only
// while coseno² + seno² = 1. With origin (10, 5, 0), coseno 0 and seno 1, the point (10, 8, 0)
// gives dx = 0, dy = 3 and becomes (3, 0, 0).
Domain::Punto3 Domain::ALocales(const Punto3& p) const {
  const float c = coseno, s = seno;
  const float dx = p[0] - origen.x, dy = p[1] - origen.y, dz = p[2] - origen.z;
  return {c * dx + s * dy, -s * dx + c * dy, dz};
}

Domain::Punto3 Domain::AGlobales(const Punto3& p) const {
  const float c = coseno, s = seno;
  return {c * p[0] - s * p[1] + origen.x, s * p[0] + c * p[1] + origen.y, p[2] + origen.z};
}

Punto Domain::AGlobales(const Punto& p) const {
  const Punto3 g = AGlobales(Punto3{p.x, p.y, p.z});
  return {g[0], g[1], g[2]};
}

// Assigning wipes earlier values, so reserve before filling; PonTemperaturaSuperficie silently
// ignores an index beyond the reserved size.
void Domain::ReservaSuperficies(int elementos) {
  numeroElementos = std::max(elementos, 0);
  temperaturasSuperficie.assign(size_t(numeroElementos), 0.0f);
  valoresSuperficie.assign(size_t(numeroElementos), 0.0f);
}

void Domain::ReservaContaminantes(int contaminantes, int elementos) {
  numeroContaminantes = std::max(contaminantes, 0);
  const std::vector<float> fila(size_t(std::max(elementos, 0)), 0.0f);
  contaminantesZona.assign(size_t(numeroContaminantes), fila);
  contaminantesElemento.assign(size_t(numeroContaminantes), fila);
}

// The marks are copied but the enclosure is only pointed to, so it must outlive its use here. The
// marks must follow the zone's element order, because SuperficieImpactada returns positions in
// this list.
void Domain::PonRecintoGeneral(Recinto* recinto, const std::vector<int>& m) {
  recintoGeneral = recinto;
  marcas = m;
}

void Domain::PonRecintoHuecos(Recinto* recinto) { recintoHuecos = recinto; }

void Domain::PonTemperaturaSuperficie(int e, float t) {
  if (e >= 0 && size_t(e) < temperaturasSuperficie.size()) temperaturasSuperficie[size_t(e)] = t;
}

void Domain::PonValorContaminanteZona(int k, int e, float v) {
  if (k >= 0 && size_t(k) < contaminantesZona.size() && e >= 0 && size_t(e) < contaminantesZona[size_t(k)].size())
    contaminantesZona[size_t(k)][size_t(e)] = v;
}

void Domain::PonFuenteContaminante(int k, int e, float v) {
  if (k >= 0 && size_t(k) < contaminantesElemento.size() && e >= 0 &&
      size_t(e) < contaminantesElemento[size_t(k)].size())
    contaminantesElemento[size_t(k)][size_t(e)] = v;
}

Rayo Domain::RayoDesde(const Punto3& p, int cara) const {
  const float c = coseno, s = seno;
  static const float arriba[3] = {0, 0, 1}, abajo[3] = {0, 0, -1};
  float d[3] = {0, 0, 0};
  // Faces 0 and 1 look up and down, 2 and 3 along local +x and -x, 4 and 5 along local -y and +y.
  // The directions are written directly in building axes, so only the starting point needs
  // converting. Another face number leaves a zero direction.
  switch (cara) {
    case 0: std::copy(arriba, arriba + 3, d); break;
    case 1: std::copy(abajo, abajo + 3, d); break;
    case 2: d[0] = c; d[1] = s; break;
    case 3: d[0] = -c; d[1] = -s; break;
    case 4: d[0] = s; d[1] = -c; break;
    case 5: d[0] = -s; d[1] = c; break;
    default: break;
  }
  const Punto3 g = AGlobales(p);
  Rayo r;
  r.valido = 1;
  r.origen = {g[0], g[1], g[2]};
  r.direccion = {d[0], d[1], d[2]};
  return r;
}

int Domain::SuperficieImpactada(const Rayo& rayo) const {
  // Position in marcas of the element number orden, counted from 0, among the openings (mark 1) or
  // among the rest. The counter advances only on elements of the wanted kind.
  auto enesimo = [&](int orden, bool hueco) {
    int visto = 0;
    for (size_t i = 0; i < marcas.size(); ++i)
      if ((marcas[i] == 1) == hueco && visto++ == orden) return int(i);
    return -1;
  };
  int k = 0;
  // Openings are tried first, and a hit there wins without comparing its distance with the general
  // enclosure. Two consecutive indices of the enclosure belong to one element, hence k / 2.
  if (recintoHuecos && recintoHuecos->IntersectaMasCercana(rayo, k)) return enesimo(k / 2, true);
  k = 0;
  // A miss, or no general enclosure, falls back to the first element not marked 1. On a hit with k
  // = 5 and marks {0, 1, 0, 2}, the order is 2 and the unmarked positions are 0, 2, 3, so the
  // result is 3.
  if (!recintoGeneral || !recintoGeneral->IntersectaMasCercana(rayo, k)) k = 0;
  return enesimo(k / 2, false);
}

int Domain::elementoVisto(const Punto3& p, int cara) const { return SuperficieImpactada(RayoDesde(p, cara)); }

// An element index outside the tables (no element seen) reads as the room's air.
float Domain::TemperaturaSuperficieVista(const Punto3& p, int cara) const {
  const int e = elementoVisto(p, cara);
  return e >= 0 && size_t(e) < temperaturasSuperficie.size() ? temperaturasSuperficie[size_t(e)]
                                                              : temperaturaReferencia;
}

float Domain::ValorContaminanteZonaVisto(const Punto3& p, int cara, int k) const {
  const int e = elementoVisto(p, cara);
  if (k < 0 || size_t(k) >= contaminantesZona.size() || e < 0 || size_t(e) >= contaminantesZona[size_t(k)].size())
    return 0.0f;
  return contaminantesZona[size_t(k)][size_t(e)];
}

float Domain::FuenteContaminanteVista(const Punto3& p, int cara, int k) const {
  const int e = elementoVisto(p, cara);
  if (k < 0 || size_t(k) >= contaminantesElemento.size() || e < 0 ||
      size_t(e) >= contaminantesElemento[size_t(k)].size())
    return 0.0f;
  return contaminantesElemento[size_t(k)][size_t(e)];
}

void Domain::EscribeCorrespondencia() {
  // Covers both the reserved elements and the marked ones, so an index returned by
  // SuperficieImpactada always has a row.
  const int m = std::max(numeroElementos, int(marcas.size()));
  correspondencia.assign(size_t(m), std::vector<int>(size_t(std::max(numeroCeldas, 0)), 0));
  for (int i = 1; i <= numeroCeldas && celdas; ++i) {
    const Cell* c = celdas[i - 1];
    if (!c) continue;
    for (int f = 0; f < 6; ++f) {
      // A non-negative neighbour means the face borders another cell, so only faces on the edge of
      // the mesh look for an element.
      if (c->DameVecinos()[size_t(f)] >= 0) continue;
      const int e = elementoVisto(c->DameCentro(), f);
      // Stored as f + 1 because 0 means no contact. There is one entry per element and cell: if a
      // cell sees the same element through faces 2 and 5, the later one remains and the entry is
      // 6.
      if (e >= 0 && e < m) correspondencia[size_t(e)][size_t(i - 1)] = f + 1;
    }
  }
  // The table is only a trace: it goes to the temporary directory, never the program's.
  std::string t;
  for (int e = 0; e < m; ++e) {
    t += numeroc::formato("Element: % d\t", e);
    for (int v : correspondencia[size_t(e)]) t += numeroc::formato("% d\t", v);
    t += "\n";
  }
  zonal::CreaTexto(zonal::RutaTemporal("Correspondencia.dat"), t);
}

// Mean temperature of the cells touching the element, weighted by the area of the touching face.
// Areas 2 and 1 at 290 K and 296 K give (580 + 296) / 3 = 292 K.
float Domain::TemperaturaJuntoSuperficie(int e) const {
  double suma = 0.0, area = 0.0;
  if (e >= 0 && size_t(e) < correspondencia.size() && celdas)
    for (size_t i = 0; i < correspondencia[size_t(e)].size() && int(i) < numeroCeldas; ++i) {
      const int f = correspondencia[size_t(e)][i];
      if (f == 0 || !celdas[i]) continue;
      const float a = celdas[i]->DameAreas()[size_t(f - 1)];
      suma += double(a) * celdas[i]->DameTemperatura();
      area += a;
    }
  // With no touching cell, or before the table is built, the answer is the defaults' air
  // temperature, not temperaturaReferencia, which PonTemperaturaReferencia may have changed.
  if (area > 0.0) return float(suma / area);
  const ValoresPorDefecto* v = ValoresPorDefecto::DameInstancia();
  return v ? v->airTemperature : 291.0f;
}

float Domain::ConcentracionJuntoSuperficie(int k, int e) const {
  double suma = 0.0, area = 0.0;
  if (e >= 0 && size_t(e) < correspondencia.size() && celdas)
    for (size_t i = 0; i < correspondencia[size_t(e)].size() && int(i) < numeroCeldas; ++i) {
      const int f = correspondencia[size_t(e)][i];
      // A cell that does not carry pollutant k is left out of the area as well as the sum, so it
      // does not dilute the mean. If no cell remains, the result is 0.
      if (f == 0 || !celdas[i] || k < 0 || k >= celdas[i]->DameNumeroContaminantes()) continue;
      const float a = celdas[i]->DameAreas()[size_t(f - 1)];
      suma += double(a) * celdas[i]->DameConcentracion(k);
      area += a;
    }
  return area > 0.0 ? float(suma / area) : 0.0f;
}

}  // namespace motor
