/*
 * Builds one row per building element and writes the rows as a text table, followed by the zone
 * records. Escribe drives the work: Calcula refills the rows, escrita picks the ones to print, and
 * the whole text is put together before it goes to the output. Face codes tie the two halves
 * together: a negative code -(z + 1) names zone index z, and the zone records print that same
 * number.
 */
#include "engine/TablaElementos.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/EdificioSalidas.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Error.h"
#include "engine/Global2.h"
#include "engine/PoliArea.h"
#include "engine/Underground.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"
#include "platform/Ficheros.h"

namespace motor {

namespace {

constexpr float kTolerancia = 0.00001f;
constexpr double kGrado = 0.017453292;

int cara(const Elemento* e, size_t i) { return i < e->codigos.size() ? e->codigos[i] : -1; }

// Whether the first outside face of the two is one of the climate object's exterior
// windows (false when both look into spaces).
bool esCaraExterior(int a, int b) {
  if (a < 0 && b < 0) return false;
  const int caras[2] = {a, b};
  return entorno::clasificaCaras(caras) == 4;
}

}  // namespace

TablaElementos::TablaElementos(const EdificioSalidas& edificio) : edificio_(edificio) {
  filas_.resize(static_cast<size_t>(std::max(edificio.NumeroElementos(), 0)));
}

TablaElementos::~TablaElementos() = default;

void TablaElementos::CambiaExtension(std::string& ruta) { Global2::CambiarExtension(ruta, "tbl"); }

// A face looking into a space without a zone (a MULTIPLIED space) counts as not habitable.
bool TablaElementos::habitable(int codigo) const {
  // Code -1 is zone index 0 and code -3 is index 2. A code of 0 or more gives a negative index and
  // so is not habitable.
  const int indice = -codigo - 1;
  if (indice < 0 || indice >= edificio_.NumeroZonas()) return false;
  const Zona* z = edificio_.DameZona(indice);
  return z && z->habitable != 0;
}

void TablaElementos::Orientacion(const Elemento* e, bool suelo, float* tilt, float* angNorte) {
  Punto n;
  if (e && e->poligonoA) e->poligonoA->DameNormal(n);
  const float nx = n.x, ny = n.y, nz = n.z;
  const float h = std::sqrt(nx * nx + ny * ny);

  double t;
  if (std::fabs(nz) < kTolerancia)
    t = 90.0;
  else if (std::fabs(h) < kTolerancia)
    t = nz >= 0.0f ? 0.0 : (suelo ? 180.0 : 0.0);
  else {
    // atan only covers -90 to 90 degrees, so a normal that points down is moved by 180: h = 0.6
    // with nz = -0.8 gives -36.9 and then 143.1.
    t = std::atan(double(h) / double(nz)) / kGrado;
    if (nz < 0.0f) t += 180.0;
  }
  if (t < 0.0) t += 360.0;

  double a;
  // A horizontal face, with nx and ny both near zero, takes this first branch and gets 270.
  if (std::fabs(ny) < kTolerancia)
    a = nx > 0.0f ? 90.0 : 270.0;
  else if (std::fabs(nx) < kTolerancia)
    a = ny > 0.0f ? 0.0 : 180.0;
  else {
    // The quotient loses the quadrant: (-1, -1) gives 45 and needs the 180 to become 225, while
    // (-1, 1) gives -45 and becomes 315 below.
    a = std::atan(double(nx) / double(ny)) / kGrado;
    if (ny < 0.0f) a += 180.0;
  }
  if (a < 0.0) a += 360.0;

  *tilt = static_cast<float>(t);
  *angNorte = static_cast<float>(a);
}

void TablaElementos::Calcula() {
  const ValoresPorDefecto& d = entorno::defectos();
  const float hInterior = d.hcInt + d.hrInt, hExterior = d.hcExt + d.hrExt;
  for (size_t i = 0; i < filas_.size(); ++i) {
    Elemento* e = edificio_.DameElemento(static_cast<int>(i));
    Fila& f = filas_[i];
    // The row starts from zeros on every call, so a second Calcula keeps nothing of the first, and
    // an absent element leaves an empty row that holds the numbering.
    f = Fila{};
    if (!e) continue;
    f.nombre = e->nombre;
    f.area = e->areas.empty() ? 0.0f : e->areas[0];
    f.codigo0 = cara(e, 0);
    f.codigo1 = cara(e, 1);
    const bool interior = f.codigo0 < 0 && f.codigo1 < 0;

    float ua = 0.0f;
    // Between two spaces both films are interior ones. The result is in W/K, and dividing by the
    // area gives the transmittance; an element without area keeps 0.
    e->DameUATotalB(&ua, interior ? hInterior : hExterior, hInterior);
    f.u = f.area > 0.0f ? ua / f.area : 0.0f;

    const auto* terreno = dynamic_cast<const Underground*>(e);
    const bool suelo =
        edificio_.EsSuelo(static_cast<int>(i)) || e->enTerreno != 0 || (terreno && terreno->esSuelo != 0);
    Orientacion(e, suelo, &f.tilt, &f.angNorte);

    f.tipo = esCaraExterior(f.codigo0, f.codigo1) ? kHueco : kOtro;
    // The order of these tests matters, because a later one overrides an earlier one: a partition
    // next to a non-habitable space falls back to kOtro, but a window or an opaque door there
    // still keeps its own kind.
    if (f.tipo != kHueco) {
      if (e->tipo == "PARTY-WALL" && e->tieneCamara == 0)
        f.tipo = kMedianera;
      else if (e->clase == "underground_wall")
        f.tipo = kTerreno;
      else if (interior)
        f.tipo = f.tilt > 60.0f && f.tilt < 150.0f ? kParticionVertical : kParticionHorizontal;
      if (interior && (!habitable(f.codigo0) || !habitable(f.codigo1))) f.tipo = kOtro;
      if (e->clase == "window") f.tipo = kHueco;
      if (e->clase == "puertaOpaca") f.tipo = kPuerta;
    } else if (e->clase == "puertaOpaca") {
      f.tipo = kPuerta;
    }

    // An element that does not answer keeps 0 (a ground-contact wall has no mass figure).
    e->DameMasaSuperficial(&f.p);
    e->DameFactorSolarB(&f.f);
    e->DameFactorSolarA(&f.fv);
  }
}

// An element between two spaces is written even if neither is habitable. With one face inside,
// that space must be habitable, and with none inside the element is left out.
bool TablaElementos::escrita(const Fila& f) const {
  const bool a = f.codigo0 < 0, b = f.codigo1 < 0;
  if (a && b) return true;
  if (a) return habitable(f.codigo0);
  if (b) return habitable(f.codigo1);
  return false;
}

void TablaElementos::Escribe(std::string& ruta) {
  Calcula();
  CambiaExtension(ruta);
  // A stop while the table is built leaves no table behind, this run's or a previous one's.
  ficheros::SalidaAtomica f;
  if (!ficheros::borraSalida(ruta) || !f.Abre(ruta)) Global2::FallaFatal(Error::DameInstancia()->Mensaje(0, ruta).texto);

  // The counts go ahead of the records, so they must apply the same tests as the two writing loops
  // below.
  int elementos = 0;
  for (const Fila& f : filas_) elementos += escrita(f) ? 1 : 0;
  int zonas = 0;
  for (int z = 0; z < edificio_.NumeroZonas(); ++z) zonas += edificio_.EsMultiplicada(z) ? 0 : 1;

  std::string texto = "Nombre\n A U p f fv angNorte tilt tipo codigo0 codigo1\n";
  texto += numeroc::formato("%d %d\n", elementos, zonas);
  for (const Fila& f : filas_) {
    if (!escrita(f)) continue;
    texto += f.nombre + "\n";
    texto += numeroc::formato(" %f %f %f %f %f %f %f %d %d %d\n", double(f.area), double(f.u), double(f.p),
                              double(f.f), double(f.fv), double(f.angNorte), double(f.tilt), f.tipo, f.codigo0,
                              f.codigo1);
  }
  for (int z = 0; z < edificio_.NumeroZonas(); ++z) {
    if (edificio_.EsMultiplicada(z)) continue;
    const Zona* zona = edificio_.DameZona(z);
    // The lines below dereference zona, so they rely on FallaFatal not returning.
    if (!zona)
      Global2::FallaFatal(texto1252::desdeUtf8("La tabla de elementos no encuentra la zona del espacio ") +
                          std::to_string(z + 1));
    const float ganancias = zona->condicionesOperacionales ? zona->condicionesOperacionales->gananciaSensibleMedia
                                                           : 0.0f;
    texto += zona->nombre + "\n";
    // Zone index 2 is written as -3, the value an element's face code carries for it.
    texto += numeroc::formato(" %d ", -(z + 1));
    texto += numeroc::formato("%d ", zona->habitable != 0 ? 1 : 0);
    texto += numeroc::formato("%f %f\n", double(zona->area), double(ganancias));
  }

  f << texto1252::aCrLf(texto);
  if (!f.Confirma())
    Global2::FallaFatal(texto1252::desdeUtf8("No se puede escribir el fichero: ") + ruta);
}

}  // namespace motor
