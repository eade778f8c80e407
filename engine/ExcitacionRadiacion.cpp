// The climate object's side of the interior solar distribution: it builds the space's
// solar-distribution object, gives it the traced faces with their optics and the
// enclosures, and turns its results into the shares the zone asks for.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/NumeroC.h"
#include "engine/Directorios.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"
#include "engine/PropRadVariables.h"
#include "engine/Radiacion.h"
#include "engine/Recinto.h"

namespace motor {

namespace {

// The outline of poligono, reversed when `invertido`, as a prepared polygon.
std::unique_ptr<PoliArea> cara(const PoliArea& poligono, bool invertido) {
  // Contour 0 alone is copied. Fewer than three vertices enclose no area and give null, which
  // PreparaRadiacion keeps as a target without a face.
  const PLinea* linea = poligono.DameContorno(0);
  if (!linea || linea->NumeroVertices() < 3) return nullptr;
  const int n = linea->NumeroVertices();
  auto copia = std::make_unique<PLinea>(n);
  for (int i = 0; i < n; ++i) {
    // Reversing the vertex order turns the normal round and leaves the shape as it was: four
    // vertices are copied as 3, 2, 1, 0.
    const Punto* v = linea->DameVertice(invertido ? n - 1 - i : i);
    if (!v) return nullptr;
    copia->PonVertice(i, *v);
  }
  auto p = std::make_unique<PoliArea>(1);
  p->PonContorno(0, std::move(copia));
  p->Prepara();
  return p;
}

// Year hours of the seasonal sums of each surface's solar gain.
bool esInviernoReparto(int h) { return h < 1897 || h > 8493; }
// In a 365-day year hour 4104 opens 21 June and hour 6312 opens 21 September. These limits serve
// ReparteRadiacion; CalculaRadiacion has its own below, so the two seasons differ between the
// methods.
bool esVeranoReparto(int h) { return h >= 4104 && h <= 6312; }
// Whole months: hours below 1416 (59 × 24) are January and February, those above 8015 are
// December.
bool esInviernoRayos(int h) { return h < 1416 || h > 8015; }
// June to September: 3624 is 151 × 24, and 6551 is the last hour of day 273.
bool esVeranoRayos(int h) { return h >= 3624 && h <= 6551; }

}  // namespace

void Excitacion::CreaRadiacion(int espacio, int nx, int ny, int nz, int* nRayos) {
  espacioRadiacion = espacio;
  // The latitude is handed over at this moment, so it has to be known by then, normally through
  // LeeClima. A previous object is destroyed.
  radiacion = std::make_unique<Radiacion>(nx, ny, nz, nRayos, latitud);
}

void Excitacion::PonRecintosRadiacion(Recinto* exteriores, Recinto* sombras) {
  // Held without ownership: both enclosures must still exist when PreparaRadiacion traces the
  // faces.
  recintoExterioresRadiacion = exteriores;
  recintoSombrasRadiacion = sombras;
}

PoliArea* Excitacion::DameSuperficieRadiacion(int i) const {
  if (i < 0 || i >= int(superficiesRadiacion.size())) return nullptr;
  return superficiesRadiacion[size_t(i)].get();
}

void Excitacion::PreparaRadiacion(const std::vector<Elemento*>& objetivos, int espacio) {
  if (!radiacion) {
    // Without an earlier CreaRadiacion, a default grid of 13 × 5 × 7 with 49 rays is used.
    int n = 49;
    CreaRadiacion(espacio, 13, 5, 7, &n);
  }
  espacioRadiacion = espacio;
  radiacion->direccionesA = Radiacion::DireccionesDifusas(radiacion->nA);
  radiacion->direccionesB = Radiacion::DireccionesDifusas(radiacion->nB);

  propiedadesRadiacion.clear();
  superficiesRadiacion.clear();
  reflectanciasRadiacion.assign(objetivos.size(), 0.0f);
  areasRadiacion.assign(objetivos.size(), 0.0f);
  // A space appears in the face codes as a negative number: space 0 is -1, space 3 is -4.
  const int codigo = -espacio - 1;
  std::vector<PoliArea*> transparentes, opacas;
  for (size_t i = 0; i < objetivos.size(); ++i) {
    Elemento* e = objetivos[i];
    std::unique_ptr<PoliArea> p;
    // A null target keeps these zeros and ends with reflectance 1 and area 0, so it holds its
    // place in the lists and gets a share of 0.
    float tau = 0.0f, abs = 0.0f;
    if (e) {
      e->DameAbsortancia(&abs);
      e->DameTransmitancia(&tau);
      // The face toward the space: the first face's outline when that face looks into
      // it, else the same outline turned round.
      const bool propia = espacio >= 0 && !e->codigos.empty() && e->codigos[0] == codigo;
      // With a negative espacio there is no side to look into, and the outline is taken as it
      // stands.
      if (e->poligonoA) p = cara(*e->poligonoA, espacio >= 0 && !propia);
    }
    tau = std::max(0.0f, tau);
    // What is neither absorbed nor transmitted: 1 - 0.6 - 0.1 = 0.3. The clamp covers data whose
    // sum passes 1.
    const float rho = std::max(0.0f, 1.0f - abs - tau);
    reflectanciasRadiacion[i] = rho;
    if (p) {
      areasRadiacion[i] = p->Area();
      // At the default 4 points per m², a face of 10 m² gets 40 points, one of 30 m² would get 120
      // and is held to 100, and a tiny one still gets 1.
      const int puntos =
          std::clamp(int(std::lround(areasRadiacion[i] * puntosPorMetro)), 1, std::max(maximoPuntos, 1));
      propiedadesRadiacion.push_back(
          std::make_unique<PropRadVariables>(puntos, ficheroDistribucion, ficheroDistribucion, tau, rho, p.get()));
      (tau > 0.0f ? transparentes : opacas).push_back(p.get());
    }
    // Null faces are stored too, so index i means the same target here, in the reflectances and in
    // the areas.
    superficiesRadiacion.push_back(std::move(p));
  }
  // Transparent faces first: a window in the plane of its wall's outline is met before
  // the wall at the same distance.
  const int n = espacio >= 0 ? int(transparentes.size() + opacas.size()) : 0;
  recintoEspacioRadiacion = std::make_unique<Recinto>(n);
  if (espacio >= 0) {
    int k = 0;
    for (PoliArea* p : transparentes) recintoEspacioRadiacion->PonSuperficie(k++, p);
    for (PoliArea* p : opacas) recintoEspacioRadiacion->PonSuperficie(k++, p);
  }
  Recinto* exteriores = recintoExterioresRadiacion ? recintoExterioresRadiacion : recinto;
  // Tracing is a separate pass because the rays of one face can meet the others: the enclosure has
  // to be filled before the first face is traced.
  for (const auto& p : superficiesRadiacion)
    if (p) radiacion->TrazaSuperficie(p.get(), recintoEspacioRadiacion.get(), exteriores, recintoSombrasRadiacion, 2);
}

void Excitacion::CalculaRadiacion(int directa, int iluminacion, std::vector<float> fracciones[2]) {
  const size_t n = superficiesRadiacion.size();
  // Sized and zeroed before the early return, so the caller gets one value per target even when
  // there is no Radiacion.
  fracciones[0].assign(n, 0.0f);
  fracciones[1].assign(n, 0.0f);
  if (!radiacion) return;
  const Directorios* dirs = DameDirectorios();
  // Append mode keeps what earlier calls wrote. A file that cannot be opened is passed over by
  // escribe, and the calculation goes on.
  FILE* rad = std::fopen(dirs->DameRutaTmp("radDirecta.sal").c_str(), "ab+");
  FILE* ilu = std::fopen(dirs->DameRutaTmp("Iluminacion.sal").c_str(), "ab+");
  auto escribe = [](FILE* f, const std::string& t) {
    if (f) std::fputs(t.c_str(), f);
  };
  for (size_t i = 0; i < n; ++i) {
    PoliArea* s = superficiesRadiacion[i].get();
    const PropRad* prop = s ? PropRad::DameDe(s) : nullptr;
    if (!prop) continue;
    int puntos = 0, nx = 0, ny = 0;
    prop->DameMalla(&puntos, &nx, &ny);
    for (int r = 0; r < ny; ++r)
      for (int c = 0; c < nx; ++c)
        if (std::optional<Punto> p = s->PuntoMallaNuevo(r, ny, c, nx))
          escribe(rad, numeroc::formato(",%f,%f,%f\r\n", p->x, p->y, p->z));
    escribe(rad, ",RD,Rd,RrD,Rrd\r\n");
  }
  std::vector<double> invierno(n, 0.0), verano(n, 0.0);
  const int primera = std::max(entorno::horaInicial(), 0);
  for (int h = 0; h < 8760; ++h) {
    int horaDia = 0, dia = 0, mes = 0;
    Global2::HoraAFecha(h, &horaDia, &dia, &mes);
    const int t = h - primera;
    // The loop covers the year, the arrays just the run. For a run that starts at hour 100, h =
    // 100 reads index 0; hours outside the run count with zero irradiance.
    const bool dentro = t >= 0 && t < int(directaHorizontal.size()) && t < int(difusaHorizontal.size());
    const float Ib = dentro ? directaHorizontal[size_t(t)] : 0.0f;
    const float Id = dentro ? difusaHorizontal[size_t(t)] : 0.0f;
    for (size_t i = 0; i < n; ++i) {
      PoliArea* s = superficiesRadiacion[i].get();
      if (!s) continue;
      float rd = 0.0f, rrd = 0.0f, rdif = 0.0f, rrdif = 0.0f;
      // The added 0.5 places the sun at the middle of the hour.
      radiacion->RadiacionHoraria(s, mes + 1, dia + 1, float(horaDia) + 0.5f, Ib, Id, &rd, &rrd, &rdif, &rrdif);
      if (iluminacion == 1) {
        constexpr float kLux = 112.0304955f;
        const float suma = (rd + rdif + rrd + rrdif) * kLux;
        // The last column is a hundredth of the sum, with the sum capped at 2000: 500 gives 5 and
        // 3000 gives 20.
        escribe(ilu, numeroc::formato(",%f,%f,%f,%f,%f,%f\r\n", rd * kLux, rdif * kLux, rrd * kLux, rrdif * kLux,
                                      suma, std::min(suma, 2000.0f) * 0.01f));
      }
      if (directa == 1) escribe(rad, numeroc::formato(",%f,%f,%f,%f\r\n", rd, rdif, rrd, rrdif));
      const double total = double(rd) + rdif + rrd + rrdif;
      if (esInviernoRayos(h)) invierno[i] += total;
      else if (esVeranoRayos(h)) verano[i] += total;
    }
  }
  if (rad) std::fclose(rad);
  if (ilu) std::fclose(ilu);
  // What a face absorbs is its irradiance times its area times (1 - reflectance).
  double sumaInvierno = 0.0, sumaVerano = 0.0;
  // A seasonal total of 100 on 10 m² with reflectance 0.3 becomes 100 × 10 × 0.7 = 700.
  for (size_t i = 0; i < n; ++i) {
    const double k = double(areasRadiacion[i]) * (1.0 - reflectanciasRadiacion[i]);
    invierno[i] *= k;
    verano[i] *= k;
    sumaInvierno += invierno[i];
    sumaVerano += verano[i];
  }
  for (size_t i = 0; i < n; ++i) {
    // The shares of a season add up to 1 over the targets; a season without any sun gives zeros
    // instead of a division by zero.
    fracciones[0][i] = sumaInvierno != 0.0 ? float(invierno[i] / sumaInvierno) : 0.0f;
    fracciones[1][i] = sumaVerano != 0.0 ? float(verano[i] / sumaVerano) : 0.0f;
  }
}

// Sums the beam and diffuse series of each orientation's window over the seasons and lets
// ReparteSimplificado spread them over the box. No ray tracing or PreparaRadiacion is needed
// first.
void Excitacion::ReparteRadiacion(const CajaSolar& caja, int temporada, std::vector<float> fracciones[2]) {
  if (!radiacion) {
    int n = 49;
    CreaRadiacion(espacioRadiacion, 13, 5, 7, &n);
  }
  const int nOr = std::min(int(caja.orientaciones.size()), 4);
  std::vector<Radiacion::SumasOrientacion> sumas(static_cast<size_t>(nOr));
  // CalculaSuperficie below changes the current surface, which the elements also read, so it is
  // noted here and put back after the loop.
  const int previa = superficieActual;
  const bool previaDeTablas = actualDeTablas;
  const int primera = std::max(entorno::horaInicial(), 0);
  for (int k = 0; k < nOr; ++k) {
    const int indice = k < int(caja.caraVentana.size()) ? caja.caraVentana[size_t(k)] : -1;
    // The areas of the orientations' windows follow six other surfaces in the box: orientation 2
    // reads areas[8].
    const float area = 6 + k < caja.NumeroSuperficies() ? caja.areas[size_t(6 + k)] : 0.0f;
    // An orientation without a window keeps its initial sums.
    if (indice < 0) continue;
    CalculaSuperficie(indice);
    const entorno::SeriesExterior s = SeriesActuales();
    double bi = 0.0, bv = 0.0, di = 0.0, dv = 0.0;
    const int horas = int(temperaturaExterior.size());
    for (int t = 0; t < horas; ++t) {
      // A run that passes the end of the year wraps round: hour 8765 counts as hour 5.
      const int h = (primera + t) % 8760;
      const double b = s.directa ? s.directa[t] : 0.0, d = s.difusa ? s.difusa[t] : 0.0;
      if (esVeranoReparto(h)) {
        bv += b;
        dv += d;
      } else if (esInviernoReparto(h)) {
        bi += b;
        di += d;
      }
    }
    // Each orientation with the sums of its own window.
    Radiacion::SumasOrientacion& r = sumas[size_t(k)];
    // Hourly W/m² add up to Wh/m², and 1000 turns them into kWh: a sum of 50000 on 2 m² gives 100.
    // The diffuse sums below take a further factor of 0.5, so the same sum gives 50 there.
    r.directaInvierno = float(bi / 1000.0 * area);
    r.directaVerano = float(bv / 1000.0 * area);
    r.difusaInvierno = float(di / 1000.0 * area * 0.5);
    r.difusaVerano = float(dv / 1000.0 * area * 0.5);
  }
  // The elements' current surface stays what it was.
  if (previa >= 0 && !previaDeTablas) {
    // The variants share one set of series, which the loop may have overwritten, so the earlier
    // surface is computed again.
    CalculaSuperficie(previa);
  } else {
    // The tables of Calcula are kept per surface, so the index and the flag are enough to go back.
    // The same branch restores -1, no current surface.
    superficieActual = previa;
    actualDeTablas = previaDeTablas;
  }
  // A local copy, so nothing the call does to this vector can reach the caller's box.
  std::vector<float> areas = caja.areas;
  radiacion->ReparteSimplificado(fracciones, sumas.data(), areas, caja.proporciones.data(), caja.orientaciones.data(),
                                 caja.reflectancias.data(), caja.transmitancias.data(), temporada, nOr,
                                 caja.fraccionMobiliario);
}

void Excitacion::BorraRadiacion() {
  // The faces go last because the optics and the enclosure were given plain pointers to them.
  // Afterwards CalculaRadiacion returns empty lists until PreparaRadiacion runs again.
  radiacion.reset();
  propiedadesRadiacion.clear();
  recintoEspacioRadiacion.reset();
  superficiesRadiacion.clear();
}

}  // namespace motor
