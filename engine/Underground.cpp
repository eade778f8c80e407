/*
 * Models a building element in contact with the ground. The constructor reads the element, puts a
 * ground layer in front of its construction and fits the transfer functions. PreparaTerreno later
 * works out conductanciaTerreno, the steady conductance to the ground in W/K, on which
 * PeliculaTerreno, SumasRespuestaUnitaria and AplicaExcitaciones depend. For an element with one
 * face outside, the hourly flow is split in two: the mean temperature difference goes through that
 * conductance, and the fluctuation around the mean goes through the transfer functions.
 * CalculaUTerreno is a separate, simplified transmittance for queries and checks.
 */
#include "engine/Underground.h"

#include <algorithm>
#include <cmath>

#include "core/Texto1252.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/EntornoMotor.h"
#include "engine/FuncTran.h"
#include "engine/LeerBDL.h"

namespace motor {

namespace {

constexpr float kPi = 3.141592f;

std::string noSeEncuentra(const std::string& nombre) { return "No se encuentra: " + nombre; }

bool esDirecto() { return entorno::metodo() == 1; }

// The sum runs in double so that a long hourly series loses no precision. A null series or no
// hours gives 0.
float media(const float* s, int horas) {
  if (!s || horas <= 0) return 0.0f;
  double t = 0.0;
  for (int j = 0; j < horas; ++j) t += s[j];
  return static_cast<float>(t / horas);
}

// Returns the series with m taken off each hour. A null series counts as zeros, and as media gives
// 0 for it too, the pair yields zeros.
std::vector<float> menos(const float* s, float m, int horas) {
  std::vector<float> v(horas, 0.0f);
  for (int j = 0; j < horas; ++j) v[j] = (s ? s[j] : 0.0f) - m;
  return v;
}

}  // namespace

std::string Underground::malDefinido() const { return "CONSTRUCTION mal definido: " + nombre; }

Underground::Underground(const RegistroTerreno& r) {
  inicioComun(r.caras, r.areas.data(), r.codigos.data(), 20);
  clase = "underground_wall";
  // The kind flags and the perimeter start at 0. LeeGeometria sets one of the flags below, while
  // the perimeter is left for later and is needed by PreparaTerreno.
  esMuro = esTecho = esSuelo = 0;
  perimetro = 0.0f;
  alturaEspacio = r.alturaEspacio;
  nivelEspacio = r.nivelEspacio;
  // The building's floor mark: this element is a floor on the ground.
  enTerreno = r.suelo;
  nombre = r.nombre;

  const LeerBDL* principal = LeerBDL::DamePrincipal();
  entorno::comprobar(principal != nullptr, noSeEncuentra(nombre));
  const LeerBDL& bdl = *principal;

  bool hayParametros = false;
  LeerBDL parametros(bdl, "BUILD-PARAMETERS", hayParametros);
  // The insulation data must be read before leeConstruccion, whose last steps turn them into the
  // edge resistance.
  anchoAislamiento = parametros.RealDeclarado("BUILD-PARAMETERS", "D-AISLAMIENTO-PERIMETRAL");
  resistenciaAislamiento = parametros.RealDeclarado("BUILD-PARAMETERS", "RA-AISLAMIENTO-PERIMETRAL");

  LeerBDL bloque(bdl, "UNDERGROUND-WALL", nombre);
  entorno::comprobar(bloque.DameTexto() != nullptr, noSeEncuentra(nombre));
  // The block may state its own area and perimeter, with areas as the fallback. CalculaUTerreno
  // works with these two, while the ground conductance uses areas[0] and perimetro.
  areaBloque = areas.empty() ? 0.0f : areas[0];
  bloque.LeeReal(" AREA ", areaBloque);
  perimetroBloque = areas.size() > 1 ? areas[1] : 0.0f;
  bloque.LeeReal(" PERIMETRO ", perimetroBloque);

  // leeConstruccion branches on resolucion and modo, so both are settled before it runs.
  // Pollutants are followed only with the direct method.
  const bool directo = esDirecto();
  resolucion = directo ? "FINITE-DIFFERENCES" : "TRANSFER-FUNCTION";
  modo = (CondicionesPolutantes::DameInstancia() && directo) ? "POLLUTANT" : "THERMAL";

  LeeGeometria(bloque);
  leeConstruccion(bloque, bdl);
}

Underground::~Underground() = default;

void Underground::LeeGeometria(const LeerBDL& bloque) {
  esMuro = esTecho = esSuelo = 0;
  std::string lugar;
  // LOCATION decides the kind when it is given, and any value other than BOTTOM or TOP means a
  // wall. TILT is looked at only without it.
  if (bloque.LeeCadena("LOCATION", lugar) == 0) {
    if (lugar == "BOTTOM")
      esSuelo = 1;
    else if (lugar == "TOP")
      esTecho = 1;
    else
      esMuro = 1;
  } else {
    float inclinacion = 90.0f;
    if (bloque.LeeReal("TILT", inclinacion) != 0) {
      inclinacion = 90.0f;
      if (Global2* g = Global2::DameInstancia())
        g->EscribeInforme(texto1252::desdeUtf8("El cerramiento en contacto con el terreno ") + nombre +
                          texto1252::desdeUtf8(" está mal definido\nfalta TILT. Se tomará por defecto  90"));
    }
    // The tilt folded into 0..180 degrees: near-vertical elements are walls, up-facing
    // ones top elements, down-facing ones floors.
    double plegada = std::acos(std::cos(double(inclinacion) * 3.14159265358979 / 180.0)) * 180.0 /
                     3.14159265358979;
    // The rounding absorbs the error of the cosine round trip, so that a tilt right on a limit
    // stays a wall: 225 folds to 135, which must not come out a hair above it.
    plegada = std::round(plegada * 1e6) / 1e6;
    if (plegada >= 45.0 && plegada <= 135.0)
      esMuro = 1;
    else if (plegada < 45.0)
      esTecho = 1;
    else
      esSuelo = 1;
  }
  // The depth is held as zero or negative whatever sign it was given with: a space at level -3
  // gives 3 and is stored as -3. CalculaUTerreno relies on the sign, and the conductance takes the
  // absolute value.
  profundidad = -nivelEspacio;
  bloque.LeeReal("Z-GROUND =", profundidad);
  if (profundidad > 0.0f) profundidad = -profundidad;
  // The space's height is the fallback. The wall form of the ground conductance divides by this
  // value.
  altura = alturaEspacio;
  bloque.LeeReal("HEIGHT =", altura);
}

// Puts the ground at index 0 of every layer list. All the lists must shift together, because later
// loops start at index 1 to skip the ground and read the lists in parallel.
void Underground::insertaCapaTerreno() {
  const auto& v = entorno::defectos();
  auto inserta = [](std::vector<float>& a, float x) { a.insert(a.begin(), x); };
  inserta(espesor, v.groundL);
  inserta(conductividad, v.groundK);
  inserta(densidad, v.groundRo);
  inserta(calorEspecifico, v.groundSh);
  // The ground layer has thickness and conductivity, so its resistance follows from those and this
  // entry stays 0.
  inserta(resistencia, 0.0f);
  inserta(resistenciaVapor, v.groundRv);
  inserta(espesorDado, -1.0f);
  ++numeroCapas;
  // The ground has no material of the description: it takes no pollutant.
  nombresMateriales.insert(nombresMateriales.begin(), "\"TERRENO\"");
  if (modo == "POLLUTANT") {
    // Porosity and tortuosity are copied before ReservaPolutantes runs for the new number of
    // layers, then put back one place up: what belonged to layer 0 now belongs to layer 1.
    std::vector<float> por = porosidad, tor = tortuosidad;
    ReservaPolutantes();
    for (int j = 1; j < numeroCapas && j - 1 < static_cast<int>(por.size()); ++j) {
      porosidad[j] = por[j - 1];
      tortuosidad[j] = tor[j - 1];
    }
  }
}

// Reads the construction and leaves the element ready to compute. The steps depend on one another:
// the layers come first, then the edge insulation that looks at them, the time step, the transfer
// functions and, last, the vapour resistances.
void Underground::leeConstruccion(const LeerBDL& bloque, const LeerBDL& bdl) {
  std::string nombreConstruccion;
  bloque.LeeCadena("CONSTRUCTION", nombreConstruccion);
  LeerBDL construccion(bdl, "CONSTRUCTION", nombreConstruccion);
  entorno::comprobar(construccion.DameTexto() != nullptr, noSeEncuentra(nombreConstruccion));
  std::string tipoConstruccion;
  entorno::comprobar(construccion.LeeCadena(" TYPE ", tipoConstruccion) == 0, malDefinido());
  if (bloque.LeeReal(" ABSORPTANCE ", absortanciaA) == 0)
    bloque.CompruebaDeclarado("UNDERGROUND-WALL", " ABSORPTANCE ", absortanciaA, "la absortividad va ");
  emisividadA = emisividadB = 0.9f;
  if (modo == "POLLUTANT") leeRecubrimiento(construccion, bdl);

  const auto& v = entorno::defectos();
  const bool conCapas = tipoConstruccion == "LAYERS";
  if (conCapas) {
    ReglasCapas reglas;
    reglas.malDefinida = malDefinido();
    reglas.resistenciaSinCapacidad = false;
    reglas.espesoresSimples = true;
    leeMateriales(construccion, bdl, reglas);
    insertaCapaTerreno();
  } else {
    // A construction given only by its U-value becomes two layers, the ground and a pure
    // resistance: U = 0.5 gives 2 m²K/W. A missing or zero U gives 1e6, which practically stops
    // conduction.
    float u = 0.0f;
    construccion.LeeReal("U-VALUE =", u);
    numeroCapas = 2;
    ReservaCapas();
    espesor[0] = v.groundL;
    conductividad[0] = v.groundK;
    densidad[0] = v.groundRo;
    calorEspecifico[0] = v.groundSh;
    resistenciaVapor[0] = v.groundRv;
    resistencia[1] = u > 0.0f ? 1.0f / u : 1e6f;
    resistenciaVapor[1] = v.vapourDiffusivityFactor;
    espesorDado[0] = espesorDado[1] = -1.0f;
    nombresMateriales = {"\"TERRENO\"", "\"U-VALUE\""};
    masa = 0.0f;
  }
  // Needs the layer lists complete, with the ground at index 0, since it searches the others for
  // the largest resistance.
  anadeAislamientoPerimetral();

  // The step comes from the run's settings when they exist and from the defaults otherwise.
  // Transfer functions of a layered construction use one hour regardless.
  pasoTiempo = entorno::defectos().deltaT;
  if (const Global2* g = Global2::DameInstancia()) pasoTiempo = g->pasoTiempo;
  if (conCapas && resolucion == "TRANSFER-FUNCTION") pasoTiempo = 3600.0f;
  if (conCapas && resolucion == "FINITE-DIFFERENCES") preparaDiferenciasFinitas();

  CalculaFuncionesTransferencia();
  // The default edge transmittance holds unless the block gives its own. It multiplies the
  // perimeter in CalculaConductanciaTerreno.
  psiBorde = v.groundEit;
  bloque.LeeReal("EDGE-INSU-TRANSM", psiBorde);
  if (conCapas && modo == "POLLUTANT") leePolutantes(bdl);
  CalculaResistenciaVapor();
}

void Underground::anadeAislamientoPerimetral() {
  // The insulation runs along the edge only: it is the ground conductance's edge term,
  // not a layer of the whole floor. What it would add to the most resistive layer is
  // kept for the simplified transmittance of the queries.
  const float D = anchoAislamiento, Ra = resistenciaAislamiento;
  // The flag is taken before the end of this method overwrites the two members. After that they
  // can be positive without any insulation, so PsiAislamientoPerimetral asks the flag instead.
  conAislamientoPerimetral = D > 0.0f && Ra > 0.0f;
  resistenciaPerimetral = 0.0f;
  // A strip of 1.5 m or more counts with its full resistance and a narrower one in proportion:
  // 0.75 m with Ra = 2 gives 1.
  if (D >= 1.5f)
    resistenciaPerimetral = Ra;
  else if (D > 0.0f)
    resistenciaPerimetral = Ra * D / 1.5f;
  float maxima = 0.0f;
  for (int j = 1; j < numeroCapas; ++j)
    maxima = std::max(maxima, conductividad[j] > 0.0f ? espesor[j] / conductividad[j] : resistencia[j]);
  // Without insulation, the most resistive layer takes its place in the simplified formulas.
  // CalculaUTerreno subtracts this resistance from the total and adds it back where needed, so the
  // layers are not counted twice.
  if (D == 0.0f || Ra == 0.0f) {
    resistenciaAislamiento = maxima;
    anchoAislamiento = 1.5f;
  }
}

// Uc is set from U before the fit and once more after it, so it ends with whatever value the fit
// leaves in U.
void Underground::CalculaFuncionesTransferencia() {
  CalculaU();
  Uc = U;
  ReglasSeries reglas;
  reglas.sueloEspesor = false;
  reglas.eligeCruzada = false;
  reglas.filtraPolos = false;
  ajustaSeries(reglas);
  Uc = U;
}

// Turns the vapour resistance per metre into that of the whole layer: 10 over 0.2 m becomes 2. A
// layer without thickness keeps its value. It multiplies in place, so it must run exactly once.
void Underground::CalculaResistenciaVapor() {
  for (int j = 0; j < numeroCapas; ++j)
    if (espesor[j] > 0.0f) resistenciaVapor[j] *= espesor[j];
}

// ---------------------------------------------------------------------------------
// Ground conductance.

void Underground::SumaResistencias() {
  // The construction's own layers, all of them: the ground layer (index 0) is the
  // transient path's device, not the floor's resistance.
  double r = 0.0, w = 0.0;
  for (int j = 1; j < numeroCapas; ++j) {
    // A layer without conductivity, such as an air gap or a plain resistance, counts by its stated
    // resistance.
    r += conductividad[j] != 0.0f ? espesor[j] / conductividad[j] : resistencia[j];
    w += espesor[j];
  }
  resistenciaCapas = static_cast<float>(r);
  espesorCapas = static_cast<float>(w);
}

// Derives the ground geometry and the conductance from the layers, the films and the perimeter.
// The perimeter and longitudPorMuro must be set beforehand; with no perimeter, the wall thickness
// and the characteristic dimension are 0.
void Underground::PreparaTerreno() {
  const auto& v = entorno::defectos();
  lambda = v.groundK;
  // A film coefficient of zero becomes a very large resistance instead of a division by zero.
  rse = v.hcExt + v.hrExt != 0.0f ? 1.0f / (v.hcExt + v.hrExt) : 1e8f;
  rsi = v.hcInt + v.hrInt != 0.0f ? 1.0f / (v.hcInt + v.hrInt) : 1e8f;
  SumaResistencias();
  const float resistencias = rse + resistenciaCapas + rsi;
  espesorMuro = perimetro > 1e-6f ? longitudPorMuro / perimetro : 0.0f;
  // Expresses all the resistances as metres of ground: conductivity 2 with resistances adding up
  // to 1.2 gives 2.4 m. Elements other than walls add the thickness of the surrounding wall, so
  // 0.3 m makes it 2.7 m.
  espesorEquivalente = esMuro ? lambda * resistencias : espesorMuro + lambda * resistencias;
  area = areas.empty() ? 0.0f : areas[0];
  // The area over half the perimeter: 100 m² with 40 m gives 5 m.
  dimensionCaracteristica = perimetro > 1e-6f ? 2.0f * area / perimetro : 0.0f;

  const LeerBDL* principal = LeerBDL::DamePrincipal();
  entorno::comprobar(principal != nullptr, noSeEncuentra(nombre));
  LeerBDL bloque(*principal, "UNDERGROUND-WALL", nombre);
  entorno::comprobar(bloque.DameTexto() != nullptr, noSeEncuentra(nombre));
  float h = 0.0f;
  // A U-VALUE in the block replaces the whole calculation, the edge and insulation terms included.
  if (bloque.LeeReal("U-VALUE", h) == 0)
    conductanciaTerreno = h;  // W/K, as given
  else
    CalculaConductanciaTerreno();
}

// Picks a formula by kind of element, gets a transmittance u in W/m²K and turns it into W/K with
// the area and the edge terms. It uses the values PreparaTerreno has just set.
void Underground::CalculaConductanciaTerreno() {
  const float Bp = dimensionCaracteristica;
  // The building gives contour lengths only to floors and top elements; a basement
  // wall's form does not use B' and keeps its conductance without one.
  if (!esMuro && Bp < 1e-7f) {
    conductanciaTerreno = 0.0f;
    return;
  }
  const float z = std::fabs(profundidad), dt = espesorEquivalente;
  const std::string definido =
      texto1252::desdeUtf8("El cerramiento en contacto con el terreno ") + nombre +
      texto1252::desdeUtf8(" está mal definido: ");
  float u = 0.0f;
  if (esMuro) {
    // F needs a depth below the top of the wall greater than -dt.
    entorno::comprobar(
        z - altura > -dt && dt > 0.0f,
        definido + texto1252::desdeUtf8("su altura (HEIGHT) supera la profundidad (Z-GROUND) en "
                                        "más del espesor equivalente del terreno"));
    // F grows with depth, and the wall takes the difference between its bottom and its top, spread
    // over its height. For a wall that reaches the surface, z equals altura and F(0) is 0.
    auto F = [dt](float x) { return std::log(x / dt + 1.0f) * (0.5f * dt / (dt + x) + 1.0f); };
    u = 2.0f * lambda / (kPi * altura) * (F(z) - F(z - altura));
  } else if (esSuelo) {
    // Half the depth adds to the equivalent thickness. With conductivity 2, B' = 5, dt = 2.7 and
    // no depth, d = 2.7 is under B' and the logarithmic form gives about 0.42. With d = 6 the
    // first form applies and gives about 0.24.
    const float d = dt + 0.5f * z;
    if (d >= Bp)
      u = lambda / (0.457f * Bp + d);
    else
      u = 2.0f * lambda / (kPi * Bp + d) * std::log(kPi * Bp / d + 1.0f);
  } else {
    entorno::comprobar(
        z - dt > 0.0f,
        definido + texto1252::desdeUtf8("la profundidad (Z-GROUND) no supera el espesor "
                                        "equivalente del terreno"));
    u = lambda / (z - dt);
  }
  psiAislamiento = esSuelo ? PsiAislamientoPerimetral() : 0.0f;
  // The insulation term is zero or negative, so the sum is kept from falling below zero. With u =
  // 0.42, 100 m², 40 m of perimeter and edge terms adding to -0.2, the result is 42 - 8 = 34 W/K.
  conductanciaTerreno = std::max(0.0f, u * area + (psiBorde + psiAislamiento) * perimetro);
}

float Underground::PsiAislamientoPerimetral() const {
  const float dt = espesorEquivalente;
  if (!conAislamientoPerimetral || !(dt > 0.0f)) return 0.0f;
  // The insulation's resistance in place of the ground it replaces, as a thickness of
  // ground d' = Ra lambda (its own thickness is not given, and is small beside it).
  const float D = anchoAislamiento, dPrima = resistenciaAislamiento * lambda;
  // The result is negative because the insulation lowers the loss through the edge. With
  // conductivity 2, dt = 2.7, D = 1 and Ra = 1, the second thickness is 4.7 and the term is about
  // -0.078 W/mK.
  return -lambda / kPi * (std::log(D / dt + 1.0f) - std::log(D / (dt + dPrima) + 1.0f));
}

// Finds the film behind the layers that makes the whole path match the ground conductance. With
// 100 m² and 40 W/K the total is 2.5 m²K/W; less 0.125 for the zone film and 1.375 for the layers,
// 1 remains and the film is 1. Without conductance, area or Uc it returns 0.
float Underground::PeliculaTerreno() const {
  const float A = areas.empty() ? 0.0f : areas[0];
  if (!(conductanciaTerreno > 0.0f) || !(A > 0.0f) || !(Uc > 0.0f)) return 0.0f;
  const auto& v = entorno::defectos();
  const float rsiZona = v.hcInt + v.hrInt > 0.0f ? 1.0f / (v.hcInt + v.hrInt) : 0.0f;
  const float resto = A / conductanciaTerreno - rsiZona - 1.0f / Uc;
  // The layers alone conduct less than the ground gives: the far face is held at the
  // boundary's temperature.
  return resto > 1e-3f ? 1.0f / resto : 1e3f;
}

float Underground::TemperaturaTerreno(int codigo) const {
  // The mean is kept for the last code asked, so repeated queries cost nothing. The exterior
  // series must be in place before the first query, because the same code is not averaged again.
  if (codigo != codigoTerreno) {
    const entorno::SeriesExterior s = entorno::seleccionaSuperficie(codigo);
    temperaturaTerreno = media(s.temperatura, horasRun());
    codigoTerreno = codigo;
  }
  return temperaturaTerreno;
}

// Works from the transient path's Uc, the block's own dimensions and the insulation data,
// independently of conductanciaTerreno. Walls, buried floors and floors at ground level each have
// their form.
float Underground::CalculaUTerreno() const {
  const auto& v = entorno::defectos();
  const float z = std::fabs(profundidad);
  float Ra = resistenciaAislamiento, D = anchoAislamiento;
  // Takes the ground layer out of the total resistance, as the formulas bring in the ground
  // themselves, and also Ra, which they handle separately. With a strip of 1.5 m or more, the edge
  // resistance and Ra cancel and the layers alone remain.
  const float r1 = std::max(0.0f, 1.0f / Uc + resistenciaPerimetral - v.groundL / v.groundK - Ra);
  const float Bp = perimetroBloque > 0.0f ? areaBloque / (perimetroBloque / 2.0f) : 0.0f;
  // A floor with no dimension (no area or no perimeter) transmits nothing.
  if (!esMuro && !(Bp > 0.0f)) return 0.0f;
  if (profundidad < 0.0f || esMuro) {
    if (esMuro) {
      // At zero depth the formula would divide by zero, and without resistance its logarithm has
      // no finite value, so the construction's own transmittance is returned.
      if (profundidad == 0.0f || r1 + Ra <= 0.0f) return Uc;
      return (1.2738853503184713f / z) * std::log((r1 + Ra + 0.785f * z) / (r1 + Ra));
    }
    const float r2 = r1 + Ra - 0.17f;
    return (2.0f / Bp) * 0.6366f *
           std::log((1.5708f * Bp + 0.295f + r2 + 0.7854f * z) / (r2 + 0.295f + 0.7854f * z));
  }
  // Ra can still be 0 here when no layer has any resistance, so a tiny value takes its place.
  if (!(D > 0.0f && Ra > 0.0f)) {
    D = 1.5f;
    Ra = 1e-6f;
  }
  // The first two logarithms cover the floor without an edge strip of width D, and the third adds
  // that strip back with Ra in place of r1. When Ra equals r1 the last two cancel and D has no
  // effect.
  return (2.0f / Bp) * 0.6366f *
         (std::log((1.5708f * Bp + 0.295f + r1) / (0.295f + r1)) -
          std::log((1.5708f * D + 0.295f + r1) / (0.295f + r1)) +
          std::log((1.5708f * D + 0.295f + Ra) / (0.295f + Ra)));
}

// ---------------------------------------------------------------------------------
// Transmittances and checks.

void Underground::DameUA(float* ua) { *ua = Uc * (areas.empty() ? 0.0f : areas[0]); }

// The film arguments are ignored, because the simplified formulas already carry surface
// resistances of their own.
void Underground::DameUATotal(float* ua, float, float) {
  *ua = CalculaUTerreno() * (areas.empty() ? 0.0f : areas[0]);
}

// Puts both films in series with the layers, the ground layer included: 10 m² with Uc = 0.5, hB =
// 10 and hA = 20 gives 10 / 2.15 = 4.65 W/K.
void Underground::DameUATotalB(float* ua, float hA, float hB) {
  *ua = (areas.empty() ? 0.0f : areas[0]) / (1.0f / Uc + 1.0f / hB + 1.0f / hA);
}

void Underground::CompruebaFactorTemperatura(float fRsiMinimo, float, float) {
  // DameUATotal over the area, defined for an element of no area too.
  anotaFactorTemperatura(CalculaUTerreno(), fRsiMinimo);
}

void Underground::CompruebaCondensaciones(float, float, float, const float* tExterior,
                                          const float* tInterior, const float* hrExterior,
                                          const float* hrInterior) {
  compruebaIntersticial(tExterior, tInterior, hrExterior, hrInterior);
}

// ---------------------------------------------------------------------------------
// Histories of the zone air node.

void Underground::ActualizaHistoriaZonal(float tA, float tB) {
  // The first call starts the histories at zero, so the shifts below have something to work on.
  if (historiaA.empty()) IniciaHistoria(0.0f, 0.0f);
  // The newest flow is not known yet, so its slot repeats the previous one until
  // DameCoeficientesFlujoZonal writes the real value. That method must therefore run after this
  // one in each step.
  for (auto* h : {&historiaQA, &historiaQB}) desplazaSerie(*h, h->empty() ? 0.0f : h->front());
  desplazaSerie(historiaA, tA);
  desplazaSerie(historiaB, tB);
}

// Splits the flow at each face into coefficients for the present temperatures and a part, h1 or
// h2, that depends only on the past. This lets the caller solve for a present temperature that is
// still unknown.
void Underground::DameCoeficientesFlujoZonal(float* c1, float* c2, float* c3, float* h1,
                                             float* h2) {
  double a = 0.0, b = 0.0;
  const int n = std::min<int>(numeroTerminos, static_cast<int>(historiaA.size()));
  // The sum starts at 1 because term 0 goes out as coefficients, and it stops at the shorter of
  // the series and the history.
  for (int i = 1; i < n; ++i) {
    a += -X[i] * historiaA[i] + Z[i] * historiaB[i] - D[i] * historiaQA[i];
    b += Z[i] * historiaA[i] - Y[i] * historiaB[i] - D[i] * historiaQB[i];
  }
  *c1 = Y[0];
  *c2 = X[0];
  *c3 = Z[0];
  *h1 = static_cast<float>(b);
  *h2 = static_cast<float>(a);
  if (historiaA.empty() || historiaQA.empty()) return;
  const float tA = historiaA[0], tB = historiaB[0];
  // Stores the present flows in slot 0, where the next step finds them as history for its D terms.
  historiaQA[0] = *c2 * tA + *c3 * tB + *h2;
  historiaQB[0] = *c3 * tA + *c1 * tB + *h1;
}

// ---------------------------------------------------------------------------------
// Whole-run series.

void Underground::CalculaRespuestaUnitaria(int zona, int horasPedidas, float* s1, float* s2,
                                           float* s3, float* s4, const float* hcA,
                                           const float* hrA, const float* hcB,
                                           const float* hrB) {
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  if (horas == 0 || codigos.size() < 2) return;
  const int c0 = codigos[0], c1 = codigos[1];
  // Between two spaces the ordinary wall treatment of Muro1D holds.
  if (c0 < 0 && c1 < 0) {
    Muro1D::CalculaRespuestaUnitaria(zona, horas, s1, s2, s3, s4, hcA, hrA, hcB, hrB);
    return;
  }
  // One face outside: the zone face's absorptance on both faces, films only on the zone
  // face, and its pulse as the excitation of both.
  const bool primeraFuera = c0 >= 0;
  const float alfa = primeraFuera ? absortanciaB : absortanciaA;
  std::vector<float> pulso(horas, 0.0f), ceros(horas, 0.0f);
  // The pulse falls in hour 1 and is scaled so that the face absorbs exactly 1: with an
  // absorptance of 0.5 it is 2. Without absorptance it stays at zero.
  if (horas > 1 && alfa > 0.0f) pulso[1] = 1.0f / alfa;
  const std::vector<float> fA = serie(hcA, horas), rA = serie(hrA, horas),
                           fB = serie(hcB, horas), rB = serie(hrB, horas);
  FuncTran ft(horas);
  ft.PonSeries(numeroTerminos, X.data(), Y.data(), Z.data(), D.data());
  ft.PonAbsortancia(alfa, alfa);
  if (primeraFuera)
    ft.PonCoeficientes(ceros.data(), ceros.data(), fB.data(), rB.data());
  else
    ft.PonCoeficientes(fA.data(), rA.data(), ceros.data(), ceros.data());
  ft.PonExcitaciones(horas, pulso.data(), ceros.data(), ceros.data(), ceros.data(), pulso.data(),
                     ceros.data(), ceros.data(), ceros.data());
  ft.Calcula(false);
  ft.DameFlujosExteriores(s1);
  ft.DameFlujosInteriores(s2);
  ft.DameTemperaturasExteriores(s3);
  ft.DameTemperaturasInteriores(s4);

  // For the bridges the pulse belongs to the zone's face only, unlike the excitation above, which
  // put it on both.
  const std::vector<float>& pulsoA = primeraFuera ? ceros : pulso;
  const std::vector<float>& pulsoB = primeraFuera ? pulso : ceros;
  restaPuentesPulso(horas, zona, pulsoA, pulsoB, fA, rA, fB, rB, s1, s2);
}

// Gives the sums of the unit response in closed form. It returns false and leaves the outputs
// untouched for an element between two spaces or without an interior film.
bool Underground::SumasRespuestaUnitaria(int, double* s3, double* s4) const {
  if (codigos.size() < 2 || (codigos[0] < 0 && codigos[1] < 0)) return false;
  const auto& v = entorno::defectos();
  const double hInterior = double(v.hcInt) + double(v.hrInt);
  const double A = areas.empty() ? 0.0 : areas[0];
  if (!(hInterior > 0.0)) return false;
  double u = 0.0;  // W/m²K from the face to the ground's boundary
  if (conductanciaTerreno > 0.0f && A > 0.0) {
    const double resto = A / double(conductanciaTerreno) - 1.0 / hInterior;
    // Takes the zone film out of the total resistance. With a film of 8 and A over the conductance
    // equal to 2.5, 2.375 remains, u is 0.421 and s4 is 1 / 8.421 = 0.119.
    u = resto > 1e-6 ? 1.0 / resto : 1e6;
  }
  *s4 = 1.0 / (hInterior + u);
  *s3 = 0.0;
  return true;
}

void Underground::AplicaRespuestaZona(int horasPedidas, int nDen, const float* den, int nNum,
                                      const float* num, float x, int nNumB, const float* numB, float a,
                                      float b, float xB, float fs, bool periodico) {
  // The ground's steady flow is the same every hour: the zone's weighting would only
  // scale it by what the fitted factors keep of a constant, and in steady weather the
  // air must take all the ground gives. Only the fluctuation is weighted.
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  // This is the value the last AplicaExcitaciones left, so that method must run first. It is 0 for
  // an element between two spaces, which then goes through Muro1D unchanged.
  const float s = flujoEstacionario;
  if (s != 0.0f)
    for (int j = 0; j < horas && j < static_cast<int>(flujo[0].size()); ++j) flujo[0][j] -= s;
  Muro1D::AplicaRespuestaZona(horasPedidas, nDen, den, nNum, num, x, nNumB, numB, a, b, xB, fs, periodico);
  if (s == 0.0f) return;
  // The steady part returns to both series: of an hourly flow of -7 with -5 steady, only -2 is
  // weighted, and -5 is added to the outcome. flujo[0] thus recovers its original values.
  for (int j = 0; j < horas && j < static_cast<int>(flujo[0].size()); ++j) flujo[0][j] += s;
  for (int j = 0; j < horas && j < static_cast<int>(flujo[1].size()); ++j) flujo[1][j] += s;
}

void Underground::AplicaExcitaciones(int horasPedidas, int zona, const SeriesCara& a,
                                     const SeriesCara& b, int periodico) {
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  if (horas == 0 || codigos.size() < 2) return;
  const bool fuera0 = codigos[0] >= 0, fuera1 = codigos[1] >= 0;
  FuncTran ft(horas);
  ft.PonSeries(numeroTerminos, X.data(), Y.data(), Z.data(), D.data());
  std::vector<float> q(horas, 0.0f);
  flujo[0].resize(horasRun(), 0.0f);
  // Cleared first, so that the early return for two interior faces leaves no steady part from a
  // previous call.
  flujoEstacionario = 0.0f;
  if (!fuera0 && !fuera1) {
    // Between two spaces: the first face's series, undiminished, on both faces.
    const std::vector<float> rd = serie(a.rdir, horas), rf = serie(a.rdif, horas),
                             t1 = serie(a.t1, horas), t2 = serie(a.t2, horas),
                             hcA = serie(a.hc, horas), hrA = serie(a.hr, horas),
                             hcB = serie(b.hc, horas), hrB = serie(b.hr, horas);
    ft.PonAbsortancia(absortanciaA, absortanciaB);
    ft.PonCoeficientes(hcA.data(), hrA.data(), hcB.data(), hrB.data());
    ft.PonExcitaciones(horas, rd.data(), rf.data(), t1.data(), t2.data(), rd.data(), rf.data(),
                       t1.data(), t2.data());
    ft.Calcula(periodico != 0);
    // The zone that asks selects the face whose flow is kept.
    if (zona == codigos[0])
      ft.DameFlujosExteriores(q.data());
    else
      ft.DameFlujosInteriores(q.data());
    std::copy(q.begin(), q.end(), flujo[0].begin());
    return;
  }
  // propia is the face towards the zone and exterior the one on the ground side, whichever order
  // the codes come in.
  const SeriesCara& propia = fuera0 ? b : a;
  const SeriesCara& exterior = fuera0 ? a : b;
  const float mRdir = media(propia.rdir, horas), mRdif = media(propia.rdif, horas),
              mT1 = media(propia.t1, horas), mT2 = media(propia.t2, horas),
              mExterior = media(exterior.t1, horas);
  const float A = areas.empty() ? 0.0f : areas[0];
  // Positive means heat into the zone: a ground side at 15 on average, a zone at 20, 40 W/K and
  // 100 m² give -2 W/m².
  const float estacionario = A > 0.0f ? (mExterior - mT1) * conductanciaTerreno / A : 0.0f;

  // The means come off the excitations because the steady flow above already accounts for the
  // temperature difference; leaving them in would count it twice.
  const std::vector<float> rd = menos(propia.rdir, mRdir, horas), rf = menos(propia.rdif, mRdif, horas),
                           t1 = menos(propia.t1, mT1, horas), t2 = menos(propia.t2, mT2, horas),
                           hc = serie(propia.hc, horas), hr = serie(propia.hr, horas),
                           ceros(horas, 0.0f);
  const float alfa = fuera0 ? absortanciaB : absortanciaA;
  ft.PonAbsortancia(alfa, alfa);
  // Only the zone face has films; the ground face gets zero coefficients.
  if (fuera0)
    ft.PonCoeficientes(ceros.data(), ceros.data(), hc.data(), hr.data());
  else
    ft.PonCoeficientes(hc.data(), hr.data(), ceros.data(), ceros.data());
  ft.PonExcitaciones(horas, rd.data(), rf.data(), t1.data(), t2.data(), rd.data(), rf.data(),
                     t1.data(), t2.data());
  ft.Calcula(periodico != 0);
  if (fuera0)
    ft.DameFlujosInteriores(q.data());
  else
    ft.DameFlujosExteriores(q.data());
  // The zone face's flow is the steady part plus the fluctuation. Hours beyond those requested are
  // not rewritten.
  for (int j = 0; j < horas; ++j) flujo[0][j] = estacionario + q[j];
  flujoEstacionario = estacionario;
}

}  // namespace motor
