/*
 * Builds the thermal model of a one-dimensional wall and runs it. The constructors read a
 * construction from the building description, or take the defaults for a partition, and
 * ajustaSeries turns the layers into the transfer series X, Y, Z and D. Two ways of use then share
 * those series: an hourly one, where balance terms are asked for first and the histories are
 * advanced afterwards, and a whole-run one, where excitations give flujo[0] and the zone's
 * response turns that into flujo[1]. Pollutant node models, attached devices and the monthly
 * condensation checks work from the same layer arrays, so these must be filled before any of it
 * runs.
 */
#include "engine/Muro1D.h"

#include <algorithm>
#include <typeinfo>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <typeinfo>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/AirRadiator.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/CorrienteAire.h"
#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/FiniteDifferences.h"
#include "engine/FuncTran.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/Pdec.h"
#include "engine/WaterPondSurface.h"

namespace motor {

namespace {

// The bits of a set of layers and the time step: walls of one construction give one key.
std::vector<std::uint32_t> claveCapas(int capas, const float* k, const float* rho, const float* c, const float* e,
                                      float paso) {
  // Four values per layer, plus the layer count and the time step: 3 layers give 14 words. The
  // count leads, so keys of different layer counts cannot match. Comparing bits rather than floats
  // makes the map's ordering exact, at the price that 0.0 and -0.0 count as different values.
  std::vector<std::uint32_t> clave(size_t(4 * std::max(capas, 0) + 2));
  clave[0] = std::uint32_t(capas);
  std::memcpy(&clave[1], &paso, sizeof paso);
  size_t i = 2;
  for (const float* v : {k, rho, c, e})
    for (int j = 0; j < capas; ++j, ++i) std::memcpy(&clave[i], &v[j], sizeof(float));
  return clave;
}

// The thermal node model of a set of layers. Walls of one construction ask for the same
// model, and building one (its eigen decomposition) costs far more than copying it: a
// model is built once per set of values, to the bit, and handed out as copies.
std::unique_ptr<FiniteDifferences> modeloTermicoCapas(int capas, const float* k, const float* rho, const float* c,
                                                      const float* e, float paso) {
  std::vector<std::uint32_t> clave = claveCapas(capas, k, rho, c, e, paso);
  // Each thread keeps its own map, so no lock is needed. Nothing is erased, so it grows by one
  // model for each distinct set of layers and step met by the thread.
  thread_local std::map<std::vector<std::uint32_t>, std::unique_ptr<const FiniteDifferences>> modelos;
  auto it = modelos.find(clave);
  if (it == modelos.end())
    it = modelos
             .emplace(std::move(clave),
                      std::make_unique<const FiniteDifferences>("THERMAL", "constant", capas, k, rho, c, e, 0.0f, paso))
             .first;
  return std::make_unique<FiniteDifferences>(*it->second);
}

// The flows of both faces over n steps after a unit pulse on one face, the other at zero.
struct RespuestasPulso {
  std::vector<float> x, c1;  // face A's own and face B's, pulse on A
  std::vector<float> c2, z;  // face A's and face B's own, pulse on B
};

// Each fresh model of a set of layers gives the same responses to the bit: walls of one
// construction march them once.
const RespuestasPulso& respuestasPulso(int capas, const float* k, const float* rho, const float* c, const float* e,
                                       float paso, int n) {
  std::vector<std::uint32_t> clave = claveCapas(capas, k, rho, c, e, paso);
  // The number of steps belongs to the key because the stored responses have exactly n values;
  // without it a caller could get vectors of another length.
  clave.push_back(std::uint32_t(n));
  thread_local std::map<std::vector<std::uint32_t>, RespuestasPulso> respuestas;
  auto it = respuestas.find(clave);
  // The reference handed out stays valid while the thread lives: std::map does not move its nodes
  // on insertion, and no entry is removed.
  if (it != respuestas.end()) return it->second;
  RespuestasPulso r;
  std::vector<float> pulso(size_t(n), 0.0f), ceros(size_t(n), 0.0f);
  // Needs n of at least 1; ajustaSeries guarantees it with its lower bound on nfrMuros.
  pulso[0] = 1.0f;
  for (auto* s : {&r.x, &r.c1, &r.c2, &r.z}) s->resize(size_t(n));
  // Each march takes a model of its own, so the second pulse does not start from the state left by
  // the first.
  modeloTermicoCapas(capas, k, rho, c, e, paso)->AvanzaHoras(r.x.data(), r.c1.data(), pulso.data(), ceros.data(), n);
  modeloTermicoCapas(capas, k, rho, c, e, paso)->AvanzaHoras(r.c2.data(), r.z.data(), ceros.data(), pulso.data(), n);
  return respuestas.emplace(std::move(clave), std::move(r)).first->second;
}

constexpr float kVapourMaximo = 1000000.0f;  // VAPOUR-DIFFUSIVITY-FACTOR cap
// Ceiling of a layer's whole vapour resistance, applied after the factor has been multiplied by
// the thickness; kVapourMaximo limits the factor before that.
constexpr float kResistenciaVaporMaxima = 10000.0f;
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool esDirecto() { return entorno::metodo() == 1; }

std::string noSeEncuentra(const std::string& nombre) { return "No se encuentra: " + nombre; }

float valor(const float* s, int j) { return s ? s[j] : 0.0f; }

// s, or a run's worth of zeros in its place.
const float* oCeros(const float* s, int horas) {
  if (s) return s;
  static thread_local std::vector<float> ceros;
  // The buffer grows and is never shortened, so a later call for more hours may move it and leave
  // earlier pointers dangling. The callers' pointers must therefore come from requests of one
  // length, as the four in AplicaExcitaciones do. It is shared and must stay all zeros: nobody may
  // write through the result.
  if (ceros.size() < size_t(horas)) ceros.assign(size_t(horas), 0.0f);
  return ceros.data();
}

}  // namespace

// ---------------------------------------------------------------------------------
// Construction.

// Only a plain wall: the ground's and the Trombe wall's own steps keep theirs.
void Muro1D::LiberaEntradas() {
  if (typeid(*this) != typeid(Muro1D) || tieneCamara == 1) return;
  // Swapping with a temporary gives the memory back, which clear() would not do. Call it once
  // AplicaRespuestaZona has used these series: run afterwards, that method would take the missing
  // hours as zeros and overwrite the results with them.
  std::vector<float>().swap(flujo[0]);
  std::vector<float>().swap(flujoPuentes[0]);
}

void Muro1D::LiberaRespuestas() {
  if (typeid(*this) != typeid(Muro1D) || tieneCamara == 1) return;
  // DameFlujoInterior counts missing hours as zero, so after this call it still answers, but with
  // the bridges' share alone. Read the wall's flow before releasing it.
  std::vector<float>().swap(flujo[1]);
}

// Common start of the constructors that build a wall. The number of layers has to be stored before
// ReservaCapas sizes the arrays by it, and the time step before any model is built, since it
// enters the series and the cached models.
void Muro1D::inicioComun(int caras, const float* areasCara, const int* codigosCara,
                         int capas) {
  tipo = "none";
  tieneEstanque = tienePdec = tieneRadiadorAgua = tieneRadiadorAire = 0;
  clase = "onedimensional_wall";
  directorios = DameDirectorios();
  resolucion = "TRANSFER-FUNCTION";
  modo = "THERMAL";
  recubrimiento = "\"NONE\"";
  ReservaCaras(caras);
  for (int i = 0; i < numCaras; ++i) {
    codigos[i] = codigosCara ? codigosCara[i] : 0;
    areas[i] = areasCara ? areasCara[i] : 0.0f;
  }
  numeroCapas = capas;
  // The default step holds only while there is no Global2 instance; a running calculation imposes
  // its own.
  pasoTiempo = entorno::defectos().deltaT;
  if (Global2* g = Global2::DameInstancia()) pasoTiempo = g->pasoTiempo;
  ReservaFlujos();
  ReservaCoeficientesInteriores();
  ReservaCapas();
}

void Muro1D::ReservaFlujos() {
  const int horas = horasRun();
  flujo[0].assign(horas, 0.0f);
  flujo[1].assign(horas, 0.0f);
}

// Sizes the layer arrays by numeroCapas and wipes them, so it goes after the count is known and
// before any property is read. The series get at least one element even for a wall without layers,
// which lets seriesUnTermino write X[0] to D[0] directly. Zero terms mean that no series has been
// set yet.
void Muro1D::ReservaCapas() {
  for (auto* v : {&espesor, &conductividad, &densidad, &calorEspecifico, &resistencia,
                  &resistenciaVapor, &espesorDado})
    v->assign(std::max(numeroCapas, 0), 0.0f);
  const int n = std::max(entorno::defectos().nfrMuros, 1);
  for (auto* v : {&X, &Y, &Z, &D}) v->assign(n, 0.0f);
  numeroTerminos = 0;
}

void Muro1D::ReservaPolutantes() {
  const int np = std::max(numeroPolutantes, 0), nc = std::max(numeroCapas, 0);
  for (auto* v : {&coeficienteParticion, &difusividadEfectiva, &capacidad, &factorUnidades,
                  &espesorPolutante})
    v->assign(np, std::vector<float>(nc, 0.0f));
  porosidad.assign(nc, 0.0f);
  // Tortuosity starts at 1 and not at 0 because it divides the diffusivity: a material that does
  // not give it leaves the value unchanged.
  tortuosidad.assign(nc, 1.0f);
  difusividadAire.resize(np, 0.0f);
  masaMolecular.resize(np, 0.0f);
  numeroNodosPolutante.assign(np, 0);
}

Muro1D::Muro1D(int numeroParticion, int caras, const float* areasCara,
               const int* codigosCara) {
  inicioComun(caras, areasCara, codigosCara, 1);
  // Spaces are coded as negative numbers, -1 being the first: code -3 gives 2 and appears in the
  // name as E002. A face that does not exist is written as 0.
  const int e0 = numCaras > 0 ? -codigos[0] - 1 : 0;
  const int e1 = numCaras > 1 ? -codigos[1] - 1 : 0;
  nombre = numeroc::formato("PARTICION-%03d-E%03d-E%03d", numeroParticion, e0, e1);
  entorno::comprobar(
      !esDirecto(),
      texto1252::desdeUtf8(
          "EXCEPCION GRAVE: Se esta utilizando con metodo directo la detección automática "
          "de cerramientos interiores (particiones). Deberia seleccionar en el fichero de "
          "valores por defecto INTERNAL-PARTITIONS = DIRECTO El programa se cerrará"));
  const auto& v = entorno::defectos();
  absortanciaA = absortanciaB = v.absPartition;
  emisividadA = emisividadB = v.emiPartition;
  // With PROPERTIES the partition is one real layer with heat capacity and fitted series;
  // otherwise it is a bare transmittance with neither layers nor mass.
  if (v.typePartition == "PROPERTIES") {
    conductividad[0] = v.conPartition;
    densidad[0] = v.denPartition;
    calorEspecifico[0] = v.shPartition;
    espesor[0] = v.thPartition;
    resistencia[0] = v.resPartition;
    resistenciaVapor[0] = v.rvPartition * v.thPartition;
    CalculaFuncionesTransferencia();
    masa = densidad[0] * espesor[0];
  } else {
    // ReservaCapas zeroes the series and the number of terms, so it has to run before
    // seriesUnTermino fills them.
    numeroCapas = 0;
    ReservaCapas();
    seriesUnTermino(v.uPartition);
    masa = 0.0f;
  }
  tipo = "partition";
  CalculaResistenciaVapor();
}

Muro1D::Muro1D() = default;

Muro1D::Muro1D(const RegistroMuro& r) {
  // The 20 layers are provisional: leeMuro replaces them by the number of materials found, or by 0
  // for a construction given by its U-value.
  inicioComun(r.caras, r.areas.data(), r.codigos.data(), 20);
  leeMuro(r.nombre, &r.espacios, nullptr);
}

Muro1D::Muro1D(const RegistroMuroZonal& r) {
  inicioComun(r.caras, r.areas.data(), r.codigos.data(), 20);
  // Passing the neighbours instead of the space names is what makes leeMuro treat the wall as a
  // zone's.
  leeMuro(r.nombre, nullptr, &r.espaciosVecinos);
}

Muro1D::~Muro1D() {
  LiberaHistoria();
  // The plain pointers look into the objects held by the matching Propio members. They are cleared
  // before each owner is released, so none is left pointing at a destroyed device.
  pdec = nullptr;
  pdecPropio.reset();
  estanque = nullptr;
  estanquePropio.reset();  // closes its traces
  radiadorAire = nullptr;
  radiadorAirePropio.reset();  // closes its trace
}

// Steady wall without heat storage. With U = 2, face A at 20 and face B at 10, A's flow is -2·20 +
// 2·10 = -20 and B's is 2·20 - 2·10 = 20. Having one term, it takes nothing from the histories.
// Under the direct method the cross series goes to Z and face B's own to Y, the layout that the
// zonal history methods read.
void Muro1D::seriesUnTermino(float u) {
  U = u;
  numeroTerminos = 1;
  X[0] = -u;
  Y[0] = u;
  Z[0] = -u;
  D[0] = 1.0f;
  if (esDirecto()) std::swap(Y[0], Z[0]);
}

// Finds the wall's block, then settles its type, its construction and its devices. A non-null
// vecinos marks a zone's wall: it skips NEXT-TO, the minimum requirements flag and the film
// functions.
void Muro1D::leeMuro(const std::string& nombreMuro, const std::vector<std::string>* espacios,
                     const std::vector<int>* vecinos) {
  const bool deZona = vecinos != nullptr;
  nombre = nombreMuro;
  const LeerBDL* principal = LeerBDL::DamePrincipal();
  entorno::comprobar(principal != nullptr, noSeEncuentra(nombre));
  const LeerBDL& bdl = *principal;

  bool interior = false;
  const char* clase = "EXTERIOR-WALL";
  std::unique_ptr<LeerBDL> muro = std::make_unique<LeerBDL>(bdl, clase, nombre);
  // The three kinds of wall are tried in turn, and a null text means that there is no such block.
  // The assignment inside the call keeps clase equal to the keyword of the block in use, which the
  // later checks on declared values need. This local clase hides the member of the same name.
  if (!muro->DameTexto()) muro = std::make_unique<LeerBDL>(bdl, clase = "ROOF", nombre);
  if (!muro->DameTexto()) {
    muro = std::make_unique<LeerBDL>(bdl, clase = "INTERIOR-WALL", nombre);
    interior = true;
  }
  entorno::comprobar(muro->DameTexto() != nullptr, noSeEncuentra(nombre));

  const bool directo = esDirecto();
  resolucion = directo ? "FINITE-DIFFERENCES" : "TRANSFER-FUNCTION";
  // Pollutants need both their conditions and the direct method; with transfer functions the wall
  // stays thermal even if the conditions exist.
  modo = (CondicionesPolutantes::DameInstancia() && directo) ? "POLLUTANT" : "THERMAL";

  std::string palabra;
  // Later sources win: NEXT-TO replaces what INT-WALL-TYPE gave, and an interior wall without
  // NEXT-TO ends as PARTY-WALL whatever its declared type.
  if (muro->LeeCadena("INT-WALL-TYPE", palabra) == 0) tipo = palabra == "ADIABATIC" ? "PARTY-WALL" : palabra;
  if (!deZona) {
    if (muro->LeeCadena("NEXT-TO", palabra) == 0)
      tipo = palabra;
    else if (interior)
      tipo = "PARTY-WALL";
    compruebaRequisitos = muro->CadenaDeclarada(clase, "COMPROBAR-REQUISITOS-MINIMOS") == "YES" ? 1 : 0;
    Global2* g = Global2::DameInstancia();
    if (muro->LeeCadena("OUTSIDE-FILM-CONV-COEF-FUNCTION", palabra) == 0 && g)
      funcionConveccion = g->BuscaFuncion(palabra);
    if (muro->LeeCadena("OUTSIDE-FILM-RAD-COEF-FUNCTION", palabra) == 0 && g)
      funcionRadiacion = g->BuscaFuncion(palabra);
  } else if (interior) {
    tipo = "PARTY-WALL";
  }

  const std::string malDefinida = "CONSTRUCTION del muro mal definida: " + nombre;
  std::string nombreConstruccion;
  entorno::comprobar(muro->LeeCadena("CONSTRUCTION", nombreConstruccion) == 0, malDefinida);
  LeerBDL construccion(bdl, "CONSTRUCTION", nombreConstruccion);
  if (!construccion.DameTexto())
    entorno::comprobar(false, muro->LugarClave("CONSTRUCTION") + ": CONSTRUCTION = " + nombreConstruccion +
                                  texto1252::desdeUtf8(": no hay ninguna construcción (CONSTRUCTION) con ese nombre"));
  std::string tipoConstruccion;
  entorno::comprobar(construccion.LeeCadena(" TYPE ", tipoConstruccion) == 0, malDefinida);

  if (muro->LeeReal(" ABSORPTANCE ", absortanciaA) == 0)
    muro->CompruebaDeclarado(clase, " ABSORPTANCE ", absortanciaA, "la absortividad va ");
  if (Global2* g = Global2::DameInstancia())
    if (muro->LeeCadena("ABSORPTANCE-FUNCTION", palabra) == 0)
      funcionAbsortancia = g->BuscaFuncion(palabra);
  emisividadA = emisividadB = 0.9f;

  if (modo == "POLLUTANT") leeRecubrimiento(construccion, bdl);

  if (tipoConstruccion == "LAYERS") {
    leeCapas(construccion, bdl);
    // Goes after leeCapas because it uses the material names, porosities, densities and
    // thicknesses that leeCapas leaves.
    if (modo == "POLLUTANT") leePolutantes(bdl);
  } else {
    float u = 0.0f;
    construccion.LeeReal("U-VALUE =", u);
    numeroCapas = 0;
    ReservaCapas();
    seriesUnTermino(u);
    masa = 0.0f;
  }

  std::string nombreDispositivo;
  if (muro->LeeCadena("ROOFPOND", nombreDispositivo) == 0) {
    tieneEstanque = 1;
    // leeEstanque looks its block up by this name, so it is set before the call; the rest of
    // datosEstanque is filled there and handed to the pond's constructor below.
    datosEstanque.nombre = nombreDispositivo;
    leeEstanque(*muro, bdl, espacios, vecinos);
    const DatosEstanque& d = datosEstanque;
    // A pond without panels returning water to it may circulate it through a radiator.
    if (!d.radiadorAgua.empty() && d.espaciosVecinos.empty())
      estanquePropio = std::make_unique<WaterPondSurface>(d.radioGota, d.profundidad, d.alturaRociado, d.wch, d.seriesWch,
                                      d.seriesCubierta, d.coverTr, d.coverTh, d.coverCo, d.aireCubierta, 0.9f,
                                      d.nombre, 20.0f, pasoTiempo, 20.0f, 100.0f, std::vector<int>{-1}, d.radiadorAgua);
    else
      estanquePropio = std::make_unique<WaterPondSurface>(d.radioGota, d.profundidad, d.alturaRociado, d.wch, d.seriesWch,
                                      d.seriesCubierta, d.coverTr, d.coverTh, d.coverCo, d.aireCubierta, 0.9f,
                                      d.nombre, 20.0f, pasoTiempo, 20.0f, 100.0f, d.espaciosVecinos);
    estanque = estanquePropio.get();
  }
  leeDispositivos(*muro, bdl);
  CalculaResistenciaVapor();
}

void Muro1D::leeRecubrimiento(const LeerBDL& construccion, const LeerBDL& bdl) {
  recubrimiento = "\"NONE\"";
  if (construccion.LeeCadena("SURFACE-COATING =", recubrimiento) == 0) {
    LeerBDL coating(bdl, "SURFACE-COATING", recubrimiento);
    entorno::comprobar(coating.DameTexto() != nullptr, noSeEncuentra(recubrimiento));
    coating.LeeListaCadenas("EMMI-POLLUTANT ", nombresEmision);
    coating.LeeListaReales("EMMI-RATE ", tasasEmision);
    // Matches rates to names: with three pollutants and two rates the third emits 0, and surplus
    // rates are dropped.
    tasasEmision.resize(nombresEmision.size(), 0.0f);
    // One µg is 1e-9 kg and one hour 3600 s, so 3600 µg/h become 1e-9 kg/s.
    for (float& t : tasasEmision) t *= 2.7777777e-13f;  // µg/h to kg/s
  } else {
    recubrimiento = "\"NONE\"";
  }
}

// Creates the optional devices named in the wall. A name without its block is reported as not
// found before the device is built; the flag, the owner and the plain pointer are set together.
void Muro1D::leeDispositivos(const LeerBDL& muro, const LeerBDL& bdl) {
  std::string nombreDispositivo;
  if (muro.LeeCadena("PDEC", nombreDispositivo) == 0) {
    LeerBDL bloque(bdl, "PDEC", nombreDispositivo);
    entorno::comprobar(bloque.DameTexto() != nullptr, noSeEncuentra(nombreDispositivo));
    tienePdec = 1;
    pdecPropio = std::make_unique<Pdec>();
    pdec = pdecPropio.get();
    pdec->nombre = nombreDispositivo;
    pdec->Lee(bloque);
  }
  if (muro.LeeCadena("AIR-RADIATOR", nombreDispositivo) == 0) {
    LeerBDL bloque(bdl, "AIR-RADIATOR", nombreDispositivo);
    entorno::comprobar(bloque.DameTexto() != nullptr, noSeEncuentra(nombreDispositivo));
    tieneRadiadorAire = 1;
    radiadorAirePropio = std::make_unique<AirRadiator>();
    radiadorAire = radiadorAirePropio.get();
    radiadorAire->nombre = nombreDispositivo;
    radiadorAire->Lee(bloque);
  }
}

void Muro1D::leeCapas(const LeerBDL& construccion, const LeerBDL& bdl) {
  ReglasCapas reglas;
  reglas.malDefinida = "CONSTRUCTION del muro mal definida: " + nombre;
  leeMateriales(construccion, bdl, reglas);
  if (resolucion == "FINITE-DIFFERENCES") preparaDiferenciasFinitas();
  CalculaU();
  CalculaFuncionesTransferencia();
}

// Gives resistive layers a conductivity and a heat capacity for the node model. A layer of 0.1 m
// and resistance 0.5 gets 0.1 / 0.5 = 0.2. One without thickness keeps conductivity 0, so CalculaU
// goes on using its resistance. Density 1 with specific heat 1000 replaces a product of zero.
void Muro1D::preparaDiferenciasFinitas() {
  for (int j = 0; j < numeroCapas; ++j) {
    if (resistencia[j] <= 0.0f) continue;
    conductividad[j] = espesor[j] / resistencia[j] + conductividad[j];
    if (densidad[j] * calorEspecifico[j] == 0.0f) {
      densidad[j] = 1.0f;
      calorEspecifico[j] = 1000.0f;
    }
  }
}

// Fills the layer arrays in this order: material names, properties of each material, thicknesses
// given by LAYERS, mass. The thickness step tests the properties already read, so it cannot go
// first.
void Muro1D::leeMateriales(const LeerBDL& construccion, const LeerBDL& bdl,
                           const ReglasCapas& reglas) {
  std::string nombreCapas;
  construccion.LeeCadena("LAYERS =", nombreCapas);
  LeerBDL capas(bdl, "LAYERS", nombreCapas);
  entorno::comprobar(capas.DameTexto() != nullptr, noSeEncuentra(nombreCapas));
  nombresMateriales.clear();
  const int n = capas.LeeListaCadenas("MATERIAL", nombresMateriales);
  entorno::comprobar(n > 0 && !nombresMateriales.empty(), reglas.malDefinida);
  // The real number of layers replaces the provisional one, and the arrays are sized again before
  // any value is written.
  numeroCapas = static_cast<int>(nombresMateriales.size());
  ReservaCapas();
  if (modo == "POLLUTANT") {
    const CondicionesPolutantes* cp = CondicionesPolutantes::DameInstancia();
    numeroPolutantes = cp ? cp->numeroPolutantes : 0;
    nombresPolutantes = cp ? cp->polutantes : std::vector<std::string>{};
    nombresPolutantes.resize(numeroPolutantes);
    ReservaPolutantes();
  }

  const float vapourDefecto = entorno::defectos().vapourDiffusivityFactor;
  for (int j = 0; j < numeroCapas; ++j) {
    const std::string& nm = nombresMateriales[j];
    LeerBDL material(bdl, "MATERIAL", nm);
    if (!material.DameTexto())
      entorno::comprobar(false, capas.LugarClave("MATERIAL") + ": MATERIAL = " + nm +
                                    texto1252::desdeUtf8(": no hay ningún material (MATERIAL) con ese nombre"));
    std::string tipoMaterial;
    material.LeeCadena("TYPE", tipoMaterial);
    if (tipoMaterial == "PROPERTIES") {
      // A zero resistance marks a layer described by its properties; the later steps that convert
      // resistive layers skip it.
      resistencia[j] = 0.0f;
      const bool conConductividad = material.LeeReal("CONDUCTIVITY", conductividad[j]) == 0;
      const bool conEspesor = material.LeeReal("THICKNESS", espesor[j]) == 0;
      const bool conDensidad = material.LeeReal("DENSITY", densidad[j]) == 0;
      const bool conCalor = material.LeeReal("SPECIFIC-HEAT", calorEspecifico[j]) == 0;
      // Physical ranges: a value outside them is a typing fault, not a material.
      if (conConductividad)
        material.CompruebaDeclarado("MATERIAL", "CONDUCTIVITY", conductividad[j], "la conductividad va ");
      if (conEspesor)
        material.CompruebaDeclarado("MATERIAL", "THICKNESS", espesor[j], "el espesor va ");
      if (conDensidad)
        material.CompruebaDeclarado("MATERIAL", "DENSITY", densidad[j], "la densidad va ");
      if (conCalor)
        material.CompruebaDeclarado("MATERIAL", "SPECIFIC-HEAT", calorEspecifico[j], "el calor específico va ");
      resistenciaVapor[j] = vapourDefecto;
      material.LeeReal("VAPOUR-DIFFUSIVITY-FACTOR", resistenciaVapor[j]);
      resistenciaVapor[j] = std::min(resistenciaVapor[j], kVapourMaximo);
      if (reglas.resistenciaSinCapacidad && (!conDensidad || !conCalor)) {
        // Without heat capacity the layer is a pure resistance.
        resistencia[j] = conductividad[j] > 0.0f ? espesor[j] / conductividad[j] : 1e10f;
        espesor[j] = conductividad[j] = densidad[j] = calorEspecifico[j] = 0.0f;
      }
      if (modo == "POLLUTANT") {
        material.LeeReal("POROSITY ", porosidad[j]);
        material.LeeReal("TORTUOSITY ", tortuosidad[j]);
      }
    } else {
      // All four properties at zero identify a purely resistive layer, both for CalculaU and for
      // the thickness test below.
      espesor[j] = conductividad[j] = densidad[j] = calorEspecifico[j] = 0.0f;
      resistenciaVapor[j] = vapourDefecto;
      material.LeeReal("VAPOUR-RESISTANCE", resistenciaVapor[j]);
      material.LeeReal(" RESISTANCE =", resistencia[j]);
      material.CompruebaDeclarado("MATERIAL", " RESISTANCE =", resistencia[j], "la resistencia va ");
    }
  }

  std::vector<float> espesores;
  const int dados = reglas.espesoresSimples ? capas.LeeListaReales("THICKNESS", espesores)
                                            : capas.LeeListaRealesDefecto("THICKNESS", espesores);
  // A list of another length leaves layers without a thickness, or thicknesses without a layer.
  if (dados >= 0 && static_cast<int>(espesores.size()) != numeroCapas)
    entorno::comprobar(false, capas.LugarClave("THICKNESS") + ": THICKNESS da " + std::to_string(espesores.size()) +
                                  " espesores y MATERIAL " + std::to_string(numeroCapas) +
                                  " materiales: cada capa lleva un espesor");
  // The second bound leaves the materials' own thicknesses in place when LAYERS gives no list.
  for (int j = 0; j < numeroCapas && j < static_cast<int>(espesores.size()); ++j) {
    espesorDado[j] = espesores[j];
    // -1 stands for a thickness not given for that layer: it is not checked and the material's own
    // is kept. espesorDado still records it as it came.
    if (espesores[j] != -1.0f)
      capas.CompruebaDeclarado("LAYERS", "THICKNESS", espesores[j], "el espesor va ");
    const bool conPropiedades = conductividad[j] != 0.0f || espesor[j] != 0.0f ||
                                densidad[j] != 0.0f || calorEspecifico[j] != 0.0f;
    // A pure resistance already includes its thickness, so a thickness given for it is ignored
    // unless the rules ask for it in every case.
    if (espesores[j] != -1.0f && (conPropiedades || reglas.espesorSiempre))
      espesor[j] = espesores[j];
  }

  masa = 0.0f;
  // Mass per unit area: 0.1 m at 1000 kg/m³ adds 100. It is added up here, before resistive layers
  // receive their nominal density of 1, so they do not weigh in it.
  for (int j = 0; j < numeroCapas; ++j) masa += densidad[j] * espesor[j];
}

// Derives, for each pollutant and layer, the transport properties from the material data and the
// pollutant's partition coefficients, which are looked up by material name. With finite
// differences it also builds one node model per pollutant.
void Muro1D::leePolutantes(const LeerBDL& bdl) {
  const CondicionesPolutantes* cp = CondicionesPolutantes::DameInstancia();
  densidadAire = 1.2f;
  for (int i = 0; i < numeroPolutantes; ++i) {
    difusividadAire[i] = cp && i < static_cast<int>(cp->difusividadAire.size())
                             ? cp->difusividadAire[i] : 0.0f;
    masaMolecular[i] = cp && i < static_cast<int>(cp->masaMolecular.size())
                           ? cp->masaMolecular[i] : 0.0f;
    LeerBDL particion(bdl, "PARTITION-COEFFICIENT", nombresPolutantes[i]);
    entorno::comprobar(particion.DameTexto() != nullptr, noSeEncuentra(nombresPolutantes[i]));
    for (int j = 0; j < numeroCapas; ++j) {
      particion.LeeReal(nombresMateriales[j], coeficienteParticion[i][j]);
      // A tortuosity of zero would divide by zero and is taken as 1. With air diffusivity 2e-5,
      // porosity 0.5 and tortuosity 2, the effective value is 2e-5 · 0.5 / 2 · 1.2 = 6e-6.
      const float tort = tortuosidad[j] != 0.0f ? tortuosidad[j] : 1.0f;
      difusividadEfectiva[i][j] = difusividadAire[i] * porosidad[j] / tort * 1.2f;
      // Storage in the solid plus storage in the air of the pores. Density 1000, porosity 0.1 and
      // coefficient 2 give (1000 - 0.12) · 2 + 0.12 = 1999.88.
      capacidad[i][j] = (densidad[j] - 1.2f * porosidad[j]) * coeficienteParticion[i][j] +
                        1.2f * porosidad[j];
      factorUnidades[i][j] = 1.0f;
      espesorPolutante[i][j] = espesor[j];
    }
  }
  if (resolucion == "TRANSFER-FUNCTION") return;
  modelosPolutante.clear();
  for (int i = 0; i < numeroPolutantes; ++i) {
    // The thermal node model serves for mass transport: the effective diffusivity goes in as
    // conductivity, the capacity as density and the factor of 1 as specific heat, so density times
    // specific heat is the pollutant capacity.
    modelosPolutante.push_back(std::make_unique<FiniteDifferences>(
        "THERMAL", "constant", numeroCapas, difusividadEfectiva[i].data(),
        capacidad[i].data(), factorUnidades[i].data(), espesorPolutante[i].data(), 0.0f,
        pasoTiempo));
    numeroNodosPolutante[i] = modelosPolutante.back()->DameNumeroNodos();
  }
}

// Fills datosEstanque from the ROOFPOND block. DEPTH is compulsory. The neighbours come from the
// zone when it gives them, else from CP-NEXT-TO, and a water radiator is looked for only when
// neither supplies any.
void Muro1D::leeEstanque(const LeerBDL& muro, const LeerBDL& bdl,
                         const std::vector<std::string>* espacios,
                         const std::vector<int>* vecinos) {
  (void)muro;
  DatosEstanque& d = datosEstanque;
  LeerBDL bloque(bdl, "ROOFPOND", d.nombre);
  entorno::comprobar(bloque.DameTexto() != nullptr, noSeEncuentra(d.nombre));
  entorno::comprobar(bloque.LeeReal("DEPTH", d.profundidad) == 0,
                     "ROOFPOND mal definido: " + nombre);
  bloque.LeeReal("SPRAY-HEIGHT", d.alturaRociado);
  bloque.LeeReal("DROP-RADIUS", d.radioGota);
  bloque.LeeReal("WCH ", d.wch);
  const int horas = horasRun();
  // Looks a schedule up by name and copies one value per hour of the run, so the pond data do not
  // depend on the list's storage. An unknown schedule is reported, not taken as zeros.
  auto horario = [&](const std::string& nm) {
    const ListaSchedule* lista = ListaSchedule::DameInstancia();
    const float* s = lista ? lista->Busca(nm) : nullptr;
    entorno::comprobar(s != nullptr, noSeEncuentra(nm));
    return serie(s, horas);
  };
  std::string nm;
  d.seriesWch = bloque.LeeCadena("WCH-SCH", nm) == 0 ? horario(nm) : serie(nullptr, horas);
  if (bloque.LeeCadena("COVER-SCH", nm) == 0) {
    d.seriesCubierta = horario(nm);
    d.coverTr = 0.8f;
    d.coverTh = 0.1f;
    d.coverCo = 0.04f;
    bloque.LeeReal("COVER-TR", d.coverTr);
    bloque.LeeReal("COVER-TH", d.coverTh);
    bloque.LeeReal("COVER-CO", d.coverCo);
    std::string aire;
    d.aireCubierta = bloque.LeeCadena("COVER-AIR", aire) == 0 && aire == "YES";
  } else {
    // Without a cover schedule the cover series is all zeros and the three cover values are 1, 0
    // and 1, in place of the 0.8, 0.1 and 0.04 used as defaults when there is one.
    d.seriesCubierta = serie(nullptr, horas);
    d.coverTr = 1.0f;
    d.coverTh = 0.0f;
    d.coverCo = 1.0f;
    d.aireCubierta = false;
  }
  d.espaciosVecinos.clear();
  if (vecinos) {
    // A zone's wall already has its neighbours as numbers, so the names in the block are not
    // consulted.
    d.espaciosVecinos = *vecinos;
    return;
  }
  std::vector<std::string> nombres;
  if (bloque.LeeListaCadenas("CP-NEXT-TO", nombres) > 0) {
    for (const std::string& n : nombres) {
      const auto it = espacios ? std::find(espacios->begin(), espacios->end(), n)
                               : std::vector<std::string>::const_iterator{};
      // A name that is no space of the building cannot be coupled.
      entorno::comprobar(espacios && it != espacios->end(), noSeEncuentra(n));
      // The neighbour is kept as its position in the building's list, counted from 0: the third
      // space gives 2.
      d.espaciosVecinos.push_back(static_cast<int>(it - espacios->begin()));
    }
  } else {
    bloque.LeeCadena("WATER-RADIATOR", d.radiadorAgua);
  }
}

// Transmittance from surface to surface, without air films. A layer of 0.1 m at 0.5 adds 0.2 and a
// resistive one of 0.3 adds its own value: 1 / 0.5 = 2. A layer counts by its conductivity or by
// its resistance, not by both. No resistance at all gives 0 instead of a division by zero.
void Muro1D::CalculaU() {
  double r = 0.0;
  for (int j = 0; j < numeroCapas; ++j)
    r += conductividad[j] > 0.0f ? espesor[j] / conductividad[j] : resistencia[j];
  U = r > 0.0 ? static_cast<float>(1.0 / r) : 0.0f;
}

// Turns factors into resistances in place: factor 10 over 0.2 m becomes 2. A layer without
// thickness already holds a resistance and is just capped. A second call would multiply by the
// thickness again.
void Muro1D::CalculaResistenciaVapor() {
  for (int j = 0; j < numeroCapas; ++j) {
    if (espesor[j] > 0.0f) resistenciaVapor[j] *= espesor[j];
    resistenciaVapor[j] = std::min(resistenciaVapor[j], kResistenciaVaporMaxima);
  }
}

void Muro1D::CalculaFuncionesTransferencia() { ajustaSeries(ReglasSeries{}); }

// Fits the wall's transfer series. It marches a unit pulse on each face through the node model,
// takes the poles from the model's eigenvalues, fits the numerators of X, Z and the cross series
// over those common poles, and finally restores the steady gain. U is computed first, from the
// layers as read, because the steps below alter their conductivities and thicknesses.
void Muro1D::ajustaSeries(const ReglasSeries& reglas) {
  CalculaU();
  for (int j = 0; j < numeroCapas; ++j) {
    if (resistencia[j] <= 0.0f) continue;
    // With this rule a layer thinner than 0.1 mm becomes 0.01 m in the wall itself, not just in
    // the model. For a resistance of 0.5 the next line then gives 0.02, and 0.01 / 0.02 is 0.5
    // again.
    if (reglas.sueloEspesor && espesor[j] < 0.0001f) espesor[j] = 0.01f;
    conductividad[j] = espesor[j] / resistencia[j] + conductividad[j];
    if (densidad[j] * calorEspecifico[j] == 0.0f) {
      densidad[j] = 1.0f;
      calorEspecifico[j] = 1000.0f;
    }
  }
  // The node model needs thickness and heat capacity in every layer: a layer that keeps
  // no thickness (a pure resistance) enters it as 0.01 m of the same resistance, and one
  // without heat capacity with that of the resistive layers, the layers themselves
  // unchanged.
  std::vector<float> kModelo = conductividad, eModelo = espesor, rhoModelo = densidad,
                     cModelo = calorEspecifico;
  if (!reglas.sueloEspesor)
    for (int j = 0; j < numeroCapas; ++j) {
      if (eModelo[j] <= 0.0f && resistencia[j] > 0.0f) {
        eModelo[j] = 0.01f;
        // Keeps the resistance: 0.2 over 0.01 m gives 0.05, and 0.01 / 0.05 is 0.2 again.
        kModelo[j] = 0.01f / resistencia[j] + kModelo[j];
      }
      if (rhoModelo[j] * cModelo[j] == 0.0f) {
        rhoModelo[j] = 1.0f;
        cModelo[j] = 1000.0f;
      }
    }
  const auto& v = entorno::defectos();
  modeloTermico =
      modeloTermicoCapas(numeroCapas, kModelo.data(), rhoModelo.data(), cModelo.data(), eModelo.data(), pasoTiempo);
  numeroNodos = modeloTermico->DameNumeroNodos();

  const int n = std::max(v.nfrMuros, 1);
  const RespuestasPulso& r =
      respuestasPulso(numeroCapas, kModelo.data(), rhoModelo.data(), cModelo.data(), eModelo.data(), pasoTiempo, n);
  const std::vector<float>&x = r.x, &c1 = r.c1, &c2 = r.c2, &z = r.z;
  auto suma = [](const std::vector<float>& s) {
    double t = 0.0;
    for (float e : s) t += e;
    return t;
  };
  const double sx = suma(x), sz = suma(z), s1 = suma(c1), s2 = suma(c2);
  // After a pulse has died away, the flows of the two faces cancel, so what is left measures how
  // far n steps fall short. Sums of -2 and 1.9 give |-0.1 / -2| = 0.05. A zero sum gives no error
  // instead of a division by zero.
  const double err1 = sx != 0.0 ? std::fabs((s1 + sx) / sx) : 0.0;
  const double err2 = sz != 0.0 ? std::fabs((s2 + sz) / sz) : 0.0;
  // Both cross responses describe the same exchange. Face A's response to a pulse on B is the
  // usual choice; the other one is taken only if the rules allow choosing and its error is no
  // larger.
  const std::vector<float>& cruzada = (!reglas.eligeCruzada || err2 < err1) ? c2 : c1;

  // Poles from the slowest mode on, up to EIGENRATIO times its rate.
  const std::vector<double>& mu = modeloTermico->DameAutovalores();
  // A decaying mode has a negative finite rate; anything else is no root to build on.
  // The message is built only for a wall that fails (every wall passes here).
  for (double m : mu)
    if (!(std::isfinite(m) && m <= 0.0))
      entorno::comprobar(false, "El muro " + nombre +
                                    texto1252::desdeUtf8(": no se pueden hallar las raíces de su función de "
                                                         "transferencia (revise las capas de su construcción)"));
  std::vector<float> polos;
  if (!mu.empty()) {
    const double ultimo = std::fabs(mu.back());
    for (auto it = mu.rbegin(); it != mu.rend(); ++it) {
      // Stopping at the first rate beyond the limit relies on the eigenvalues being ordered with
      // the slowest last. With a ratio of 100 and a slowest rate of 1e-6, rates up to 1e-4 are
      // kept.
      if (std::fabs(*it) > v.eigenRatio * ultimo) break;
      // The pole is the mode's decay over one step: a rate of -1e-4 per second over 3600 s gives
      // exp(-0.36), about 0.70.
      polos.push_back(static_cast<float>(std::exp(*it * pasoTiempo)));
    }
  }
  std::vector<float> filtrados;
  for (size_t i = 0; i < polos.size(); ++i) {
    // Drops poles that are nearly zero or nearly equal to the last one kept: 0.9, 0.8995 and 0.7
    // leave 0.9 and 0.7. The slowest pole stays in any case, so filtrados.back() exists whenever
    // it is read.
    if (reglas.filtraPolos && i > 0 &&
        (polos[i] < 0.001f || filtrados.back() - polos[i] < 0.001f))
      continue;
    filtrados.push_back(polos[i]);
  }

  FuncTran ajuste(n);
  const int nR = static_cast<int>(filtrados.size());
  int nX = 0, nY = 0, nZ = 0, nD = 0;
  std::vector<float> sX, sY, sZ, sD;
  auto toma = [&](std::vector<float>& destino, int& cuenta, bool numerador) {
    // A call with a null destination asks just for the count; the vector is sized by it before the
    // second call writes the values.
    if (numerador) ajuste.DameNumeradores(&cuenta, nullptr);
    else ajuste.DameDenominadores(&cuenta, nullptr);
    destino.assign(std::max(cuenta, 0), 0.0f);
    if (numerador) ajuste.DameNumeradores(&cuenta, destino.data());
    else ajuste.DameDenominadores(&cuenta, destino.data());
  };
  // One FuncTran object serves the three fits, so each result is copied out before the next fit.
  // All of them use the same poles, which is why the denominators are taken once. The last
  // argument is 1 for a face's own response and 0 for the cross one.
  ajuste.DesdeRaices(v.minNum, n, x.data(), nR, filtrados.data(), U, 1);
  toma(sX, nX, true);
  toma(sD, nD, false);
  ajuste.DesdeRaices(v.minNum, n, z.data(), nR, filtrados.data(), U, 1);
  toma(sZ, nZ, true);
  ajuste.DesdeRaices(v.minNum, n, cruzada.data(), nR, filtrados.data(), U, 0);
  toma(sY, nY, true);

  // One count serves the four series, so the shorter ones must end in zeros. The arrays are
  // cleared first and do not shrink below their reserved size, and the copies then fill just their
  // beginnings.
  numeroTerminos = std::max({nX, nY, nZ, nD, 1});
  for (auto* s : {&X, &Y, &Z, &D})
    s->assign(std::max(numeroTerminos, static_cast<int>(s->size())), 0.0f);
  std::copy(sX.begin(), sX.end(), X.begin());
  std::copy(sY.begin(), sY.end(), Y.begin());
  std::copy(sZ.begin(), sZ.end(), Z.begin());
  std::copy(sD.begin(), sD.end(), D.begin());
  // The series are kept in single precision: with slow poles (a ground layer) the
  // denominator sums to a few millionths, below the rounding of the larger terms, and the
  // rounded series lose their steady gain. The last term of each numerator takes up
  // what the rounding moved.
  double sumaD = 0.0;
  for (int k = 0; k < nD; ++k) sumaD += D[k];
  auto recupera = [&](std::vector<float>& s, int cuenta, bool propia) {
    if (cuenta <= 0 || !(U > 0.0f) || !(sumaD > 0.0)) return;
    // In a face's own series the first term carries the opposite sign to the rest, as
    // terminosHistoria expects, so it is turned round before adding. In steady state the sum must
    // equal U times the sum of D.
    double suma = propia ? -static_cast<double>(s[0]) : s[0];
    for (int k = 1; k < cuenta; ++k) suma += s[k];
    const double falta = static_cast<double>(U) * sumaD - suma;
    const int k = cuenta - 1;
    // With U = 2 and D adding up to 0.5 the target is 1; a cross series adding up to 0.98 gets
    // 0.02 more in its last term. When a face's own series has a single term, that term is the
    // negative one: -0.98 becomes -1.
    s[k] = static_cast<float>(k == 0 && propia ? s[k] - falta : s[k] + falta);
  };
  recupera(X, nX, true);
  recupera(Y, nY, false);
  recupera(Z, nZ, true);
  // The swap comes after the gain is restored, because that step has to know which series is the
  // cross one.
  if (reglas.intercambiaDirecto && esDirecto()) std::swap(Y, Z);
}

// ---------------------------------------------------------------------------------
// Surface balances and histories.

float Muro1D::DameCoeficienteInterior(float hcA, float hrA, float hcB, float hrB) {
  // Coefficient of face B's temperature once face A's has been eliminated from the two surface
  // balances; DameTerminoIndependiente gives the matching right-hand side. With X[0] = Z[0] = -2,
  // Y[0] = 2 and films adding up to 25 at A and 8 at B, it is 8 - 4 / 27 + 2, about 9.85.
  return hcB + hrB - Y[0] * Y[0] / (hcA + hrA - X[0]) - Z[0];
}

// In double: with slow poles (a ground layer) the denominator sums to a few millionths,
// and what a flux history rounded to single precision lost each hour came back as its
// inverse times larger, a drift that followed whatever order the zones were solved in.
void Muro1D::terminosHistoria(const std::vector<float>& cruzada, const std::vector<float>& propiaB, double* hA,
                              double* hB) const {
  double a = 0.0, b = 0.0;
  // Position 0 of a history is the previous hour, so term k reads k - 1. The bound also covers
  // histories shorter than the series: an empty one gives zero for both faces.
  const int n = std::min<int>(numeroTerminos, static_cast<int>(historiaA.size()) + 1);
  for (int k = 1; k < n; ++k) {
    // The own terms are subtracted because from k = 1 on they are stored with the sign opposite to
    // X[0]; the cross terms are added as they are.
    a += -X[k] * historiaA[k - 1] + cruzada[k] * historiaB[k - 1] - D[k] * historiaQA[k - 1];
    b += cruzada[k] * historiaA[k - 1] - propiaB[k] * historiaB[k - 1] - D[k] * historiaQB[k - 1];
  }
  *hA = a;
  *hB = b;
}

void Muro1D::TerminosHistoria(float* hA, float* hB) const {
  double a = 0.0, b = 0.0;
  terminosHistoria(Y, Z, &a, &b);
  *hA = static_cast<float>(a);
  *hB = static_cast<float>(b);
}

// For series in the direct layout: Z holds the cross terms and Y those of face B itself. The
// advance has to use the same layout, through ActualizaHistoriaZonal.
void Muro1D::TerminosHistoriaZonal(float* hA, float* hB) const {
  double a = 0.0, b = 0.0;
  terminosHistoria(Z, Y, &a, &b);
  *hA = static_cast<float>(a);
  *hB = static_cast<float>(b);
}

float Muro1D::DameTerminoIndependiente(int hora, int zona, float, float rdir, float rdif,
                                       float ang, float text, float trext, float hc, float hr,
                                       float sol1, float sol2, float, float ta, float,
                                       float hcint, float, float) {
  float hA = 0.0f, hB = 0.0f;
  TerminosHistoria(&hA, &hB);
  const float alfa = funcionAbsortancia >= 0
                         ? EvaluaFuncion(funcionAbsortancia, zona, hora, text, trext, rdir,
                                         rdif, ang)
                         : absortanciaA;
  // Everything known that acts on face B, plus what acts on face A carried through the wall by
  // Y[0] over A's own coefficient. It reads the histories of past hours, so it has to be called
  // before ActualizaHistoria stores the present one.
  return (sol1 + sol2) * absortanciaB + hcint * ta + hB +
         Y[0] * (hc * text + hr * trext + alfa * (rdir + rdif) + hA) / (hc + hr - X[0]);
}

// The same elimination seen from the other side: face B disappears and the unknown is A's
// temperature, so X[0] and Z[0] change places. DameTerminoIndependienteA is its right-hand side.
float Muro1D::DameCoeficienteInteriorA(float hcA, float hrA, float hcB, float hrB) {
  return hcA + hrA - Y[0] * Y[0] / (hcB + hrB - Z[0]) - X[0];
}

float Muro1D::DameTerminoIndependienteA(int, int, float, float rdirA, float rdifA, float, float ta,
                                        float, float hcint, float, float rdirB, float rdifB, float,
                                        float tB, float trB, float hc, float hr, float) {
  float hA = 0.0f, hB = 0.0f;
  TerminosHistoria(&hA, &hB);
  return (rdirA + rdifA) * absortanciaA + hcint * ta + hA +
         Y[0] * (hc * tB + hr * trB + absortanciaB * (rdirB + rdifB) + hB) / (hc + hr - Z[0]);
}

// Fills the whole past with one temperature and one flow. The length follows numeroTerminos, so
// call it after the series are set; a wall without any still gets one entry.
void Muro1D::IniciaHistoria(float temperatura, float flujoInicial) {
  const int n = std::max(numeroTerminos, 1);
  historiaA.assign(n, temperatura);
  historiaB.assign(n, temperatura);
  historiaQA.assign(n, flujoInicial);
  historiaQB.assign(n, flujoInicial);
}

void Muro1D::LiberaHistoria() {
  historiaA.clear();
  historiaB.clear();
  historiaQA.clear();
  historiaQB.clear();
}

namespace {
void desplaza(std::vector<double>& h, double nuevo) {
  if (h.empty()) return;
  // Copies from the end because the ranges overlap: 3, 2, 1 with a new 4 becomes 4, 3, 2, and the
  // oldest value drops out.
  std::copy_backward(h.begin(), h.end() - 1, h.end());
  h[0] = nuevo;
}
}  // namespace

void Muro1D::desplazaSerie(std::vector<double>& serie, double nuevo) { desplaza(serie, nuevo); }

void Muro1D::avanzaHistoria(const std::vector<float>& cruzada, const std::vector<float>& propiaB, float tA, float tB) {
  if (historiaA.empty()) IniciaHistoria(0.0f, 0.0f);
  double hA = 0.0, hB = 0.0;
  // The history terms are taken before anything is shifted; afterwards the present temperatures
  // would be counted as past ones. The new flows then need both the present temperatures and these
  // terms.
  terminosHistoria(cruzada, propiaB, &hA, &hB);
  desplaza(historiaA, tA);
  desplaza(historiaB, tB);
  desplaza(historiaQA, double(X[0]) * tA + double(cruzada[0]) * tB + hA);
  desplaza(historiaQB, double(cruzada[0]) * tA + double(propiaB[0]) * tB + hB);
}

void Muro1D::ActualizaHistoria(float tA, float tB) { avanzaHistoria(Y, Z, tA, tB); }

void Muro1D::ActualizaHistoriaZonal(float tA, float tB) { avanzaHistoria(Z, Y, tA, tB); }

// With these values the present flows are c1·tA + c2·tB + h1 for face A and c2·tA + c3·tB + h2 for
// face B.
void Muro1D::DameCoeficientesCTF(float* c1, float* c2, float* c3, float* h1, float* h2) {
  *c1 = X[0];
  *c2 = Y[0];
  *c3 = Z[0];
  TerminosHistoria(h1, h2);
}

// Direct layout with face B first: c1 is B's own coefficient, c2 is A's and c3 the cross one. The
// two history terms are exchanged to match, so h1 belongs to B.
void Muro1D::DameCoeficientesFlujoZonal(float* c1, float* c2, float* c3, float* h1,
                                        float* h2) {
  float hA = 0.0f, hB = 0.0f;
  TerminosHistoriaZonal(&hA, &hB);
  *c1 = Y[0];
  *c2 = X[0];
  *c3 = Z[0];
  *h1 = hB;
  *h2 = hA;
}

// Solves face A's balance for its temperature when B's is known. With X[0] = -2, Y[0] = 2, tB =
// 20, surroundings at 0, films adding up to 25 and no history, it gives 40 / 27, about 1.5. The
// histories are left as they were.
float Muro1D::CalculaTemperaturaCaraA(float tB, float tEntorno, float hc, float hr) {
  float hA = 0.0f, hB = 0.0f;
  TerminosHistoria(&hA, &hB);
  return (Y[0] * tB + (hc + hr) * tEntorno + hA) / (hc + hr - X[0]);
}

float Muro1D::CalculaTemperaturaCaraB(float tA, float tEntorno, float hc, float hr) {
  float hA = 0.0f, hB = 0.0f;
  TerminosHistoria(&hA, &hB);
  return (Y[0] * tA + (hc + hr) * tEntorno + hB) / (hc + hr - Z[0]);
}

// ---------------------------------------------------------------------------------
// Transmittances.

void Muro1D::DameUA(float* ua) { *ua = U * (areas.empty() ? 0.0f : areas[0]); }

// Adds both surface films in series with the wall. For 10 m², U = 2 and films of 25 and 8: 10 /
// (0.5 + 0.125 + 0.04), about 15. The area is that of the first face.
void Muro1D::DameUATotal(float* ua, float hA, float hB) {
  const float s = areas.empty() ? 0.0f : areas[0];
  *ua = s / (1.0f / U + 1.0f / hB + 1.0f / hA);
}

void Muro1D::DameUATotalB(float* ua, float hA, float hB) { DameUATotal(ua, hA, hB); }

// ---------------------------------------------------------------------------------
// Whole-run series.

float Muro1D::absortanciaHora(int zona, int hora, const ValoresCara& a) {
  if (funcionAbsortancia < 0) return absortanciaA;
  return EvaluaFuncion(funcionAbsortancia, zona, hora, a.t1, a.t2, a.rdir, a.rdif, a.ang);
}

void Muro1D::AplicaExcitaciones(int horasPedidas, int zona, const SeriesCara& a,
                                const SeriesCara& b, int periodico) {
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  if (horas == 0) return;
  // The constant absorptance fills all the hours and is replaced hour by hour only if a function
  // was given; a negative index means that there is none.
  std::vector<float> absorcion(horas, absortanciaA);
  if (funcionAbsortancia >= 0)
    for (int j = 0; j < horas; ++j) {
      ValoresCara v;
      v.rdir = valor(a.rdir, j);
      v.rdif = valor(a.rdif, j);
      v.ang = valor(a.ang, j);
      v.t1 = valor(a.t1, j);
      v.t2 = valor(a.t2, j);
      absorcion[j] = absortanciaHora(zona, j, v);
    }
  // The faces' series are read in place (an absent one counts as zeros): this runs for
  // every wall of every zone.
  FuncTran ft(horas);
  ft.PonSeries(numeroTerminos, X.data(), Y.data(), Z.data(), D.data());
  ft.PonAbsortancias(absorcion.data(), absortanciaB);
  ft.PonCoeficientes(oCeros(a.hc, horas), oCeros(a.hr, horas), oCeros(b.hc, horas),
                     oCeros(b.hr, horas));
  ft.PonExcitaciones(horas, a.rdir, a.rdif, a.t1, a.t2, b.rdir, b.rdif, b.t1, b.t2);
  ft.Calcula(periodico != 0);
  // Makes the series as long as the run again if LiberaEntradas emptied it. Hours beyond those
  // asked for keep what they had when the vector was already long enough.
  flujo[0].resize(horasRun(), 0.0f);
  // Keeps the flow of the face that looks into the zone: the first face when its code is the
  // zone's, the second one otherwise.
  if (!codigos.empty() && zona == codigos[0])
    ft.DameFlujosExteriores(flujo[0].data());
  else
    ft.DameFlujosInteriores(flujo[0].data());
}

// AplicaExcitaciones reads the series and absorptances alone, unless an heir answers it
// or a FUNCTION gives the absorptance hour by hour.
bool Muro1D::ClaveRespuestaClima(int, std::vector<std::uint32_t>& clave, SeriesPorContenido&) {
  if (typeid(*this) != typeid(Muro1D) || funcionAbsortancia >= 0 || numeroTerminos < 0) return false;
  const size_t n = size_t(numeroTerminos);
  // All refusals come before the first push, so a false answer leaves the caller's key untouched.
  if (X.size() < n || Y.size() < n || Z.size() < n || D.size() < n) return false;
  clave.push_back(std::uint32_t(numeroTerminos));
  for (const auto* v : {&X, &Y, &Z, &D}) {
    const size_t desde = clave.size();
    clave.resize(desde + n);
    if (n > 0) std::memcpy(clave.data() + desde, v->data(), n * sizeof(float));
  }
  return true;
}

// Response of the wall to one unit of absorbed radiation, with the other excitations at zero: s1
// and s2 receive the flows of faces A and B, s3 and s4 their temperatures. On no hours, or fewer
// than two face codes, the four outputs are not written.
void Muro1D::CalculaRespuestaUnitaria(int zona, int horasPedidas, float* s1, float* s2,
                                      float* s3, float* s4, const float* hcA,
                                      const float* hrA, const float* hcB,
                                      const float* hrB) {
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  if (horas == 0 || codigos.size() < 2) return;
  std::vector<float> pulsoA(horas, 0.0f), pulsoB(horas, 0.0f), ceros(horas, 0.0f);
  // 1 W/m² absorbed at hour 1; a face that absorbs nothing cannot take the pulse.
  auto pulso = [&](std::vector<float>& p, float alfa) {
    // The series takes incident radiation, so it is divided by the absorptance: with 0.5 the pulse
    // is 2 and 1 is absorbed. A run of a single hour has no position 1 and gets no pulse.
    if (horas > 1 && alfa > 0.0f) p[1] = 1.0f / alfa;
  };
  const bool zonaEnA = zona == codigos[0];
  // Between two spaces just one face takes the pulse: A if its code is the zone's, otherwise B. In
  // the other cases at most one code is negative, and that face takes it whatever the zone.
  if (codigos[0] < 0 && codigos[1] < 0) {
    if (zonaEnA) pulso(pulsoA, absortanciaA);
    else pulso(pulsoB, absortanciaB);
  } else {
    if (codigos[0] < 0) pulso(pulsoA, absortanciaA);
    if (codigos[1] < 0) pulso(pulsoB, absortanciaB);
  }
  const std::vector<float> fA = serie(hcA, horas), rA = serie(hrA, horas),
                           fB = serie(hcB, horas), rB = serie(hrB, horas);
  FuncTran ft(horas);
  ft.PonSeries(numeroTerminos, X.data(), Y.data(), Z.data(), D.data());
  ft.PonAbsortancia(absortanciaA, absortanciaB);
  ft.PonCoeficientes(fA.data(), rA.data(), fB.data(), rB.data());
  ft.PonExcitaciones(horas, pulsoA.data(), ceros.data(), ceros.data(), ceros.data(),
                     pulsoB.data(), ceros.data(), ceros.data(), ceros.data());
  ft.Calcula(false);
  ft.DameFlujosExteriores(s1);
  ft.DameFlujosInteriores(s2);
  ft.DameTemperaturasExteriores(s3);
  ft.DameTemperaturasInteriores(s4);

  // Takes the thermal bridges' part off the flows already written in s1 and s2, so it has to come
  // after them; the temperatures do not change.
  restaPuentesPulso(horas, zona, pulsoA, pulsoB, fA, rA, fB, rB, s1, s2);
}

std::vector<float> Muro1D::serie(const float* s, int horas) {
  std::vector<float> v(horas, 0.0f);
  // The source must hold at least as many values as hours asked for; a null one gives zeros.
  if (s) std::copy(s, s + horas, v.begin());
  return v;
}

void Muro1D::restaPuentesPulso(int horas, int zona, const std::vector<float>& pulsoA,
                               const std::vector<float>& pulsoB, const std::vector<float>& hcA,
                               const std::vector<float>& hrA, const std::vector<float>& hcB,
                               const std::vector<float>& hrB, float* s1, float* s2) {
  const bool zonaEnA = zona == codigos[0];
  SeriesCara a, b;
  a.rdir = zonaEnA ? pulsoA.data() : pulsoB.data();
  b.rdir = zonaEnA ? pulsoB.data() : pulsoA.data();
  a.hc = hcA.data();
  a.hr = hrA.data();
  b.hc = hcB.data();
  b.hr = hrB.data();
  RestaPuentes(horas, zona, a, b, s1, s2);
}

void Muro1D::AplicaRespuestaZona(int horasPedidas, int nDen, const float* den, int nNum,
                                 const float* num, float x, int, const float*, float, float,
                                 float, float, bool periodico) {
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  if (horas == 0) return;
  FuncTran ft(horas);
  std::vector<float> g(horas);
  // Declared outside the lambda so that its memory is reused by the second call and the pointer
  // into it stays valid through the loop.
  std::vector<float> corta;
  auto pondera = [&](const std::vector<float>& f, std::vector<float>& destino) {
    // A series of all the hours is read in place; a shorter one goes on with zeros.
    const float* entrada = f.data();
    if (static_cast<int>(f.size()) < horas) {
      corta.assign(f.begin(), f.end());
      corta.resize(horas, 0.0f);
      entrada = corta.data();
    }
    ft.AplicaFuncionTransferencia(nNum, num, nDen, den, horas, entrada, g.data(), periodico);
    destino.resize(horasRun(), 0.0f);
    // A fraction x of the flow passes straight on and the rest goes through the zone's transfer
    // function: x = 0.3, 10 coming in and 4 filtered give 3 + 2.8 = 5.8.
    for (int j = 0; j < horas; ++j) destino[j] = x * entrada[j] + (1.0f - x) * g[j];
  };
  // The wall and its bridges are filtered separately and kept apart; DameFlujoInterior adds them
  // up.
  pondera(flujo[0], flujo[1]);
  pondera(flujoPuentes[0], flujoPuentes[1]);
  SueltaSiCeros(flujoPuentes[1]);
}

void Muro1D::DameFlujoInterior(int, float* salida, int horasPedidas) {
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  for (int j = 0; j < horas; ++j)
    salida[j] = (j < static_cast<int>(flujo[1].size()) ? flujo[1][j] : 0.0f) +
                (j < static_cast<int>(flujoPuentes[1].size()) ? flujoPuentes[1][j] : 0.0f);
}

// ---------------------------------------------------------------------------------
// Pollutants.

void Muro1D::AvanzaPolutante(int i, float cA, float cB) {
  if (i >= 0 && i < static_cast<int>(modelosPolutante.size()) && modelosPolutante[i])
    modelosPolutante[i]->Avanza(cA, cB);
}

void Muro1D::DameCoeficientesPolutante(int i, float* e1, float* e2, float* e3, float* e4,
                                       float* e5) {
  // A pollutant without a model, as with transfer functions, gives five zeros, so the wall
  // contributes nothing to the caller's balance.
  if (i < 0 || i >= static_cast<int>(modelosPolutante.size()) || !modelosPolutante[i]) {
    *e1 = *e2 = *e3 = *e4 = *e5 = 0.0f;
    return;
  }
  const FiniteDifferences& m = *modelosPolutante[i];
  *e1 = m.DameCoeficienteExteriorPropio();
  *e2 = m.DameCoeficienteCruzado();
  *e3 = m.DameCoeficienteInteriorPropio();
  *e4 = m.DameTerminoExterior();
  *e5 = m.DameTerminoInterior();
}

void Muro1D::DameEmisionPolutante(int i, float* emision) {
  *emision = (recubrimiento != "\"NONE\"" && i >= 0 &&
              i < static_cast<int>(tasasEmision.size()))
                 ? tasasEmision[i]
                 : 0.0f;
}

// ---------------------------------------------------------------------------------
// Condensation checks.

void Muro1D::CompruebaFactorTemperatura(float fRsiMinimo, float hA, float hB) {
  // Per unit area: the same as UA over the area, and defined for a wall of no area.
  anotaFactorTemperatura(1.0f / (1.0f / U + 1.0f / hB + 1.0f / hA), fRsiMinimo);
}

void Muro1D::anotaFactorTemperatura(float ut, float fRsiMinimo) {
  // An air-to-air transmittance of 1.6 gives 1 - 0.4 = 0.60. The result is noted whether it
  // complies or not: the first argument below tells which, and a value equal to the minimum
  // complies.
  const float fRsi = 1.0f - 0.25f * ut;
  const std::string linea = nombre + ": fRsi = " + numeroc::formato("%1.2f", fRsi) +
                            " fRsi_minimo = " + numeroc::formato("%1.2f", fRsiMinimo);
  entorno::anotarIncumplimiento(fRsiMinimo <= fRsi, linea, 1);
}

std::vector<int> Muro1D::Subcapas() const {
  std::vector<int> n(numeroCapas, 0);
  for (int j = 0; j < numeroCapas; ++j) {
    const float r = conductividad[j] != 0.0f ? espesor[j] / conductividad[j] : resistencia[j];
    // Rounding up gives at least one sublayer to a layer with resistance. One without any gets
    // zero: it adds no interface to the profile, and the divisions by this count do not run for
    // it.
    n[j] = static_cast<int>(std::ceil(0.04f * r));
  }
  return n;
}

// Temperature and vapour pressure at the N + 1 interfaces of the N sublayers, from the outer
// surface (0) to the inner one (N). The air films count for temperature but not for vapour.
Muro1D::PerfilGlaser Muro1D::CalculaPerfilGlaser(float te, float ti, float hre,
                                                  float hri) const {
  const auto& v = entorno::defectos();
  const std::vector<int> n = Subcapas();
  std::vector<float> rSub, sSub;  // per sublayer
  for (int j = 0; j < numeroCapas; ++j) {
    const float r = conductividad[j] != 0.0f ? espesor[j] / conductividad[j] : resistencia[j];
    for (int k = 0; k < n[j]; ++k) {
      rSub.push_back(r / n[j]);
      sSub.push_back(resistenciaVapor[j] / n[j]);
    }
  }
  const int N = static_cast<int>(rSub.size());
  const float rse = 1.0f / (v.hcExt + v.hrExt);
  const float rsi = 1.0f / (v.hcInt + v.hrInt);
  double rt = rse + rsi;
  for (float r : rSub) rt += r;

  PerfilGlaser p;
  p.temperatura.resize(N + 1);
  p.resistencia.resize(N + 1);
  p.presion.resize(N + 1);
  p.saturacion.resize(N + 1);
  p.condensa.assign(N + 1, 0);
  double r = rse, s = 0.0;
  for (int i = 0; i <= N; ++i) {
    // Temperature falls in proportion to the resistance passed. From 0 to 20 with films 0.04 and
    // 0.13 and a wall of 0.5, the outer surface is at 20 · 0.04 / 0.67, about 1.2, and the inner
    // one at 16.1. The sums grow after the values are stored, so each interface sees just what
    // lies outside it.
    p.temperatura[i] = static_cast<float>(te + (ti - te) * r / rt);
    p.resistencia[i] = static_cast<float>(s);
    if (i < N) {
      r += rSub[i];
      s += sSub[i];
    }
  }
  auto presionVapor = [](float t, float hr) {
    // Relative humidity is accepted as a fraction or as a percentage: 0.6 becomes 60, and values
    // from 1 up are taken as they come.
    if (hr < 1.0f) hr *= 100.0f;
    CorrienteAire aire;
    aire.ponthr(t, hr, 101325.0f);
    return aire.dame("pv");
  };
  const float pe = presionVapor(te, hre), pi = presionVapor(ti, hri);
  const double sTotal = s;
  for (int i = 0; i <= N; ++i) {
    // A wall with no vapour resistance has a flat profile between the two sides.
    const double f = sTotal > 0.0 ? p.resistencia[i] / sTotal : (N > 0 ? double(i) / N : 0.0);
    p.presion[i] = static_cast<float>(pe + (pi - pe) * f);
    p.saturacion[i] = CorrienteAire::psat(p.temperatura[i]);
    if (p.presion[i] > p.saturacion[i]) {
      // Where vapour pressure would exceed saturation the interface is flagged and its pressure is
      // held at saturation.
      p.condensa[i] = 1;
      p.presion[i] = p.saturacion[i];
    }
  }
  return p;
}

void Muro1D::CompruebaCondensaciones(float fRsiMinimo, float hA, float hB,
                                     const float* tExterior, const float* tInterior,
                                     const float* hrExterior, const float* hrInterior) {
  CompruebaFactorTemperatura(fRsiMinimo, hA, hB);
  compruebaIntersticial(tExterior, tInterior, hrExterior, hrInterior);
}

void Muro1D::compruebaIntersticial(const float* tExterior, const float* tInterior,
                                   const float* hrExterior, const float* hrInterior) {
  // A wall given by its U-value alone has no layers, hence no interfaces to check.
  if (numeroCapas <= 0 || !tExterior || !tInterior || !hrExterior || !hrInterior) return;

  std::vector<PerfilGlaser> perfil;
  for (int m = 0; m < 12; ++m)
    perfil.push_back(CalculaPerfilGlaser(tExterior[m], tInterior[m], hrExterior[m],
                                         hrInterior[m]));
  // The division into sublayers depends on the layers and not on the climate, so January's count
  // holds for the twelve months.
  const int N = static_cast<int>(perfil[0].temperatura.size()) - 1;
  if (N <= 0) return;

  // Condensing interfaces (the two surfaces excluded); once an interface has
  // condensed it keeps saturation for the rest of the year.
  std::vector<std::vector<unsigned char>> marca(12, std::vector<unsigned char>(N + 1, 0));
  for (int l = 1; l < N; ++l) {
    bool antes = false;
    for (int m = 0; m < 12; ++m) {
      if (perfil[m].condensa[l]) antes = true;
      marca[m][l] = antes ? 1 : 0;
    }
  }
  std::vector<std::vector<double>> g(12, std::vector<double>(N + 1, 0.0));
  auto presion = [&](int m, int i) {
    // A marked interface is wet and stays at saturation even in months when its own profile would
    // not condense.
    return marca[m][i] ? perfil[m].saturacion[i] : perfil[m].presion[i];
  };
  auto gradiente = [&](int m, int a, int b) {
    const double ds = perfil[m].resistencia[b] - perfil[m].resistencia[a];
    // Two interfaces with no vapour resistance between them have no defined gradient; 0 avoids the
    // division.
    return ds > 0.0 ? (presion(m, b) - presion(m, a)) / ds : 0.0;
  };
  // Repeats the balance until the set of wet interfaces stops changing, because removing one
  // alters the gradients at its neighbours. Each pass that goes on clears at least one interface
  // and none is marked again, so it ends after N passes at most.
  for (;;) {
    for (int m = 0; m < 12; ++m) {
      // The year is cyclic: for January, (0 + 11) % 12 gives December.
      const int anterior = (m + 11) % 12;
      for (int l = 1; l < N; ++l) {
        g[m][l] = 0.0;
        if (!marca[m][l]) continue;
        // The straight pressure lines run between wet interfaces, those of this month or of the
        // previous one. Without any on a side, the search stops at the surface, 0 or N.
        auto activa = [&](int i) { return marca[m][i] || marca[anterior][i]; };
        int mm = l - 1;
        while (mm > 0 && !activa(mm)) --mm;
        int kk = l + 1;
        while (kk < N && !activa(kk)) ++kk;
        // Vapour arriving from the inner side less vapour leaving towards the outer one, over the
        // seconds of the month: positive wets the interface, negative dries it. In a month of 31
        // days a difference of 1 between the gradients gives 2e-10 · 2678400, about 5.4e-4.
        g[m][l] = 2e-10 * kDiasMes[m] * 24.0 * 3600.0 *
                  (gradiente(m, l, kk) - gradiente(m, mm, l));
      }
    }
    bool quitada = false;
    for (int l = 1; l < N; ++l) {
      bool marcada = false, positiva = false;
      for (int m = 0; m < 12; ++m) {
        if (marca[m][l]) marcada = true;
        if (marca[m][l] && g[m][l] > 0.0) positiva = true;
      }
      // An interface that gains water in no month is not really wet, so it loses its mark for the
      // whole year and the balance is repeated.
      if (marcada && !positiva) {
        for (int m = 0; m < 12; ++m) marca[m][l] = 0;
        quitada = true;
      }
    }
    if (!quitada) break;
  }

  // Interfaces 0..N-1 belong to the layer whose sublayer starts there.
  const std::vector<int> n = Subcapas();
  bool falla = false;
  int inicio = 0;
  for (int j = 0; j < numeroCapas; ++j) {
    double anual = 0.0;
    bool algunMes = false;
    for (int m = 0; m < 12; ++m) {
      double mes = 0.0;
      // With 1, 2 and 1 sublayers, the second layer takes interfaces 1 and 2. The surfaces were
      // never marked, so they add nothing.
      for (int l = inicio; l < inicio + n[j] && l < N; ++l)
        if (marca[m][l]) mes += g[m][l];
      anual += mes;
      if (mes > 0.0) algunMes = true;
    }
    const float sCapa = perfil[0].resistencia[std::min(j, N)];
    if (anual > 0.0 && sCapa < 100.0f) falla = true;
    // A layer of low conductivity is held to a stricter rule: a single month with net condensation
    // is enough, even if the year as a whole dries it. The other layers fail only on the annual
    // sum.
    if (conductividad[j] > 0.0f && conductividad[j] < 0.1f && algunMes && sCapa < 100.0f)
      falla = true;
    inicio += n[j];
  }
  // One note per wall, however many layers fail, and none when it complies.
  if (falla) entorno::anotarIncumplimiento(false, nombre, 2);
}

}  // namespace motor
