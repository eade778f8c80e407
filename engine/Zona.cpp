/*
 * Builds a thermal zone from its SPACE block, derives the coefficients of its load calculation and
 * keeps its results in memory or parked in a store. The constructor settles the hourly series,
 * ventilation, use and hygrometry; IniciaElementos then picks the zone's elements and must come
 * before the element tables and the summary, which walk that list. Codes run through all of it: a
 * negative code is a zone, at entry -c - 1 of the list, and any other is the outside. The summary
 * is a byte record of fixed size. Once AparcaResultados has moved it and the edition rows out,
 * reads and writes follow lugarResumen and lugarFilas, where a negative place means nothing is
 * parked.
 */
#include "engine/Zona.h"

#include "engine/AlmacenTemporal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/Texto1252.h"
#include "core/Util.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/LeerBDL.h"
#include "engine/PoliArea.h"
#include "engine/Directorios.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/ZonaComun.h"

namespace motor {

using namespace zona;

namespace {

// A missing side reads as -1, which is negative and so does not count as the outside in
// EsExterior.
int caraA(const Elemento* e) { return e->codigos.empty() ? -1 : e->codigos[0]; }
int caraB(const Elemento* e) { return e->codigos.size() < 2 ? -1 : e->codigos[1]; }
float conductancia(Elemento* e, float hA, float hB) { return Zona::ConductanciaElemento(e, hA, hB); }

}  // namespace

// Sets the identity alone: no SPACE block is read and no hourly series is reserved. Code -3 gives
// index 2.
Zona::Zona(std::string n, int c) : codigo(c), indice(-c - 1), nombre(std::move(n)) {}

Zona::Zona(const Directorios* dirs, int c, std::string n, float peso, float a, std::string techo,
           const std::string* suelos, int numSuelos, CondicionesOperacionales* co, CondicionesSistemas* cs,
           int numPilares, float alt)
    : directorios(dirs),
      area(a),
      altura(alt),
      codigo(c),
      indice(-c - 1),
      pesoForjado(peso),
      nombre(std::move(n)),
      nombreTecho(std::move(techo)),
      condicionesOperacionales(co),
      condicionesSistemas(cs) {
  const ValoresPorDefecto& d = entorno::defectos();
  for (int i = 0; suelos && i < numSuelos; ++i) nombresSuelos.push_back(suelos[i]);
  // Without operating conditions the zone makes and owns a default set, so the pointer can be
  // followed from here on.
  if (!condicionesOperacionales) {
    condicionesPropias_ = std::make_unique<CondicionesOperacionales>();
    condicionesOperacionales = condicionesPropias_.get();
  }
  condiciones = condicionesOperacionales->nombre;
  pilares = d.pilaresPorZona;
  pilares = numPilares;

  const int horas = std::max(entorno::numHoras(), 0);
  carga.assign(horas, 0.0f);
  extraccion.assign(horas, 0.0f);
  cargaBase.assign(horas, 0.0f);
  temperaturaAire.assign(horas, 0.0f);
  const auto& referencia = condicionesOperacionales->temperaturaHoraria;
  // The air starts at the reference temperatures of the operating conditions; hours beyond their
  // series stay at 0.
  for (int h = 0; h < horas && h < static_cast<int>(referencia.size()); ++h) temperaturaAire[h] = referencia[h];
  // The three convective series come with their first use (CalculaGananciasConvectivas,
  // PonderaGananciasInternas): most runs fold them into one before the next zone's are made.
  sistemaActua.assign(horas, 1);
  aireReducido.assign(horas, 0);
  multiplicador = 1;

  std::unique_ptr<LeerBDL> espacio = bloqueEspacio();

  // Ventilation: the space's own value, else the operating conditions'.
  if (espacio->LeeReal("INF-FLOW/AREA", ventilacion) != 0) {
    // The flag tells the unit of ventilacion: 1 for air changes per hour. When neither key is
    // given, value and flag are taken together from the operating conditions, so that they keep
    // matching.
    if (espacio->LeeReal("AIR-CHANGES/HR", ventilacion) == 0) {
      ventilacionRenovaciones = 1;
    } else {
      ventilacion = condicionesOperacionales->infiltracion;
      ventilacionRenovaciones = condicionesOperacionales->infiltracionRenovaciones;
    }
  }

  // -99 marks a power that the block does not give.
  if (espacio->LeeReal("POWER", potenciaIluminacion) != 0) potenciaIluminacion = -99.0f;

  habitable = 1;
  acondicionada = 1;
  const std::string propio = sinComillas(nombre);
  const std::string condicion = sinComillas(condiciones);
  // An entry applies when it equals the space's name, contains the name of the operating
  // conditions or is contained in it: "Garaje" matches conditions called "Garaje-1". The empty
  // checks are needed because an empty text is found in every string. The entry is a copy, so
  // stripping its quotes leaves the defaults untouched.
  for (std::string entrada : d.noHabitables) {
    QuitaComillas(entrada);
    if (entrada == propio || (!condicion.empty() && entrada.find(condicion) != std::string::npos) ||
        (!entrada.empty() && condicion.find(entrada) != std::string::npos))
      habitable = 0;
  }

  std::string tipo;
  if (espacio->LeeCadena(" TYPE ", tipo) == 0) {
    tipo = sinComillas(tipo);
    // An uninhabited space is also unconditioned, whereas "UNCONDITIONED" leaves habitable as the
    // list above set it.
    if (tipo == "UNHABITED") {
      habitable = 0;
      acondicionada = 0;
    } else if (tipo == "UNCONDITIONED") {
      acondicionada = 0;
    }
  }

  multiplicador = espacio->EnteroDeclarado("SPACE", "MULTIPLIER ");
  multiplicadorEspacio = static_cast<float>(multiplicador);

  leeHigrometria(*espacio);

  if (espacio->LeeReal("RANGO-CONFORT ", rangoConfort) != 0) rangoConfort = 2.5f;

}

Zona::~Zona() = default;

std::unique_ptr<LeerBDL> Zona::bloqueEspacio() const {
  const LeerBDL* principal = LeerBDL::DamePrincipal();
  std::unique_ptr<LeerBDL> espacio;
  // The block is looked up by the zone's name inside the main input. The check below covers both a
  // missing main input and a missing block, so callers use the result without testing it.
  if (principal) espacio = std::make_unique<LeerBDL>(*principal, "SPACE ", nombre);
  entorno::comprobar(espacio && espacio->DameTexto(), "No se encuentra: " + nombre);
  return espacio;
}

// The first source found wins: the space's relative humidity, its production with air changes, its
// class, then the building's values in the same order, and class 5 if there is none. The four
// fields are reset first, so those not chosen keep kNoDado.
void Zona::leeHigrometria(const LeerBDL& espacio) {
  const std::string error = texto1252::desdeUtf8("Error en definición de higrometría en la zona: ") + nombre;
  higrometriaHR = higrometriaG = higrometriaN = claseHigrometria = kNoDado;
  auto humedad = [&](float hr) {
    entorno::comprobar(hr > 0.0f, error);
    // Accepts a fraction or a percentage: 0.6 and 60 both give 60. Exactly 1 is taken as 1 %.
    higrometriaHR = hr < 1.0f ? hr * 100.0f : hr;
  };
  auto produccion = [&](float gv, bool hayN, float n) {
    entorno::comprobar(hayN && gv > 0.0f && n > 0.0f, error);
    higrometriaG = gv;
    higrometriaN = n;
  };
  auto clase = [&](int c) {
    entorno::comprobar(c == 3 || c == 4 || c == 5, error);
    claseHigrometria = static_cast<float>(c);
  };

  float v = 0.0f, n = 0.0f;
  int c = 0;
  if (espacio.LeeReal("HIGROMETRIA-HR ", v) == 0) return humedad(v);
  if (espacio.LeeReal("HIGROMETRIA-G ", v) == 0) {
    const bool hayN = espacio.LeeReal("HIGROMETRIA-n ", n) == 0;
    return produccion(v, hayN, n);
  }
  if (espacio.LeeEntero("CLASE-HIGROMETRIA ", c) == 0) return clase(c);

  // The building's values; the run-wide object holds 0 or the marker for "not given".
  auto dado = [](float x) { return x != 0.0f && x > -1e9f; };
  if (const Global2* global = Global2::DameInstancia()) {
    if (dado(global->higrometriaHR)) return humedad(global->higrometriaHR);
    // One of the pair is enough to enter here, so a production without its air changes, or the
    // reverse, fails the check instead of falling through to the class.
    if (dado(global->higrometriaG) || dado(global->higrometriaN))
      return produccion(global->higrometriaG, dado(global->higrometriaN), global->higrometriaN);
    if (dado(global->claseHigrometria)) {
      const float k = global->claseHigrometria;
      // A class with decimals, such as 3.5, becomes 0 and is then rejected by the check, rather
      // than being cut to 3.
      return clase(k == std::trunc(k) ? static_cast<int>(k) : 0);
    }
  }
  claseHigrometria = 5.0f;
}

void Zona::DameTemperaturasAire(int n, float* valores) const {
  // Hours past the end of the series are filled with 0, so valores must have room for n values.
  for (int i = 0; i < n; ++i) valores[i] = i < static_cast<int>(temperaturaAire.size()) ? DameTemperaturaAire(i) : 0.0f;
}

void Zona::QuitaComillas(std::string& texto) { Util::QuitaComillas(texto); }

// ---- Elements ----

float Zona::ConductanciaElemento(Elemento* e, float hA, float hB) {
  float c = 0.0f;
  e->DameUATotal(&c, hA, hB);
  return c;
}

// Both terms need two codes, so an element with a single code is not exterior here. Codes {-2, 0}
// are exterior, {-2, -3} are not.
bool Zona::EsExterior(const Elemento* e) { return caraB(e) >= 0 || (caraA(e) >= 0 && e->codigos.size() >= 2); }

bool Zona::EsSuelo(const std::string& n) const {
  return std::find(nombresSuelos.begin(), nombresSuelos.end(), n) != nombresSuelos.end();
}

// The order counts: the selection feeds every later step, the reserve clears the factor vectors,
// and the precalculated factors then write into them using ua.
void Zona::IniciaElementos(int numElementosEdificio, Elemento* const* elementosEdificio) {
  SeleccionaElementos(numElementosEdificio, elementosEdificio);
  AplicaPuentePilares();
  CalculaFraccionExterior();
  const ValoresPorDefecto& d = entorno::defectos();
  ua = 0.0f;
  for (Elemento* e : elementos)
    if (EsExterior(e)) ua += conductancia(e, d.hcExt, d.hcInt + d.hrInt);
  ReservaFactoresPonderacion(d.maxDen, d.maxNum);
  factoresPrecalculados();
}

void Zona::SeleccionaElementos(int n, Elemento* const* lista) {
  elementos.clear();
  acondicionamientoTamano = size_t(-1);  // a new list: its conditioning element is looked up again
  for (int i = 0; lista && i < n; ++i) {
    Elemento* e = lista[i];
    // An element between two zones carries both codes and so enters the list of each. The pointers
    // are borrowed, and the elements must outlive their use here.
    if (e && std::find(e->codigos.begin(), e->codigos.end(), codigo) != e->codigos.end()) elementos.push_back(e);
  }
  numElementos = static_cast<int>(elementos.size());
}

// Spreads the thermal bridge of the pillars evenly over the exterior elements. Four pillars of 3 m
// make 12 m, and with three such elements each gets that length with a share of one third.
void Zona::AplicaPuentePilares() {
  const ValoresPorDefecto& d = entorno::defectos();
  // Without a "PILLAR" entry the type stays one past the last index of the list, with ttl 0 and
  // frsi 1.
  int tipo = static_cast<int>(d.puentesTermicos.size());
  float ttl = 0.0f, frsi = 1.0f;
  for (size_t i = 0; i < d.puentesTermicos.size(); ++i) {
    if (sinComillas(d.puentesTermicos[i].tipo) == "PILLAR") {
      tipo = static_cast<int>(i);
      ttl = d.puentesTermicos[i].ttl;
      frsi = d.puentesTermicos[i].frsi;
      break;
    }
  }
  if (const LeerBDL* principal = LeerBDL::DamePrincipal()) {
    // A "PILAR" block in the input overrides the defaults key by key; EFE is read only when FRSI
    // is absent.
    LeerBDL pilar(*principal, "THERMAL-BRIDGE", "\"PILAR\"");
    if (pilar.DameTexto()) {
      pilar.LeeReal("TTL =", ttl);
      if (pilar.LeeReal("FRSI =", frsi) != 0) pilar.LeeReal("EFE =", frsi);
    }
  }
  int exteriores = 0;
  for (Elemento* e : elementos) exteriores += EsExterior(e) ? 1 : 0;
  // With no exterior element there is nothing to share out, and the share below would divide by
  // zero.
  if (exteriores == 0) return;
  const float longitud = static_cast<float>(pilares) * altura;
  for (Elemento* e : elementos)
    if (EsExterior(e)) e->AcumulaPuenteTermico(tipo, ttl, frsi, longitud, 1.0f / static_cast<float>(exteriores));
}

void Zona::CalculaFraccionExterior() {
  float exterior = 0.0f, interior = 0.0f;
  for (Elemento* e : elementos) (EsExterior(e) ? exterior : interior) += areaDe(e);
  // By area: 30 m² exterior and 90 m² interior give 0.25. A zone whose elements have no area
  // counts as wholly exterior.
  fraccionExterior = exterior + interior == 0.0f ? 1.0f : exterior / (exterior + interior);
}

void Zona::ReservaFactoresPonderacion(int maxDen, int maxNum) {
  // The precalculated sets need two denominator and three numerator terms.
  maxDen = std::max(maxDen, 2);
  // factoresPrecalculados writes indices 0 to 2 without looking at the size, so smaller defaults
  // are raised here.
  maxNum = std::max(maxNum, 3);
  denominadores.assign(maxDen, 0.0f);
  for (auto* v : {&conduccion, &solar, &g, &gCorregido, &iluminacion, &propios[0], &propios[1]}) v->assign(maxNum, 0.0f);
  numDenominadores = numConduccion = numSolar = numG = numIluminacion = 0;
  numPropios[0] = numPropios[1] = 0;
  const int horas = std::max(entorno::numHoras(), 0);
  historiaDesviacion.assign(horas, 0.0f);
  historiaExtraccion.assign(horas, 0.0f);
  historiaDesviacion24.assign(24, 0.0f);
  historiaExtraccion24.assign(24, 0.0f);
}

void Zona::factoresPrecalculados() {
  // Light, medium and heavy floors.
  struct Clase {
    float p1, wConduccion, wSolar, g0, g1, g2;
  };
  static constexpr Clase kLigera{-0.82f, 0.703f, 0.224f, 9.54f, -9.82f, 0.28f};
  static constexpr Clase kMedia{-0.87f, 0.681f, 0.197f, 10.28f, -10.73f, 0.45f};
  static constexpr Clase kPesada{-0.91f, 0.676f, 0.187f, 10.5f, -11.07f, 0.57f};
  const float W = pesoForjado;
  // A weight of 0 or less falls into the medium class, as do the two limits, 244.15 and 488.3,
  // themselves.
  const Clase& k = (W > 0.0f && W < 244.15f) ? kLigera : W > 488.3f ? kPesada : kMedia;
  const float A = area;
  denominadores[0] = 1.0f;
  denominadores[1] = k.p1;
  numDenominadores = 2;
  auto numerador = [&](std::vector<float>& w, int& n, float w0) {
    w[0] = w0;
    // The second term makes the numerators add up to 1 + p1, the sum of the denominators, so a
    // steady gain ends up wholly as load. For the light class, 0.703 - 0.523 = 0.18 = 1 - 0.82.
    w[1] = 1.0f + k.p1 - w0;
    w[2] = 0.0f;
    n = 3;
  };
  numerador(conduccion, numConduccion, k.wConduccion);
  numerador(solar, numSolar, k.wSolar);
  numerador(iluminacion, numIluminacion, 0.45f);
  // g0, g1 and g2 of each class add up to 0, so the area terms cancel in a steady state and ua (1
  // + p1) remains, which over the denominators is ua itself.
  g[0] = k.g0 * A + ua;
  g[1] = k.g1 * A + k.p1 * ua;
  g[2] = k.g2 * A;
  numG = 3;
  gCorregido = g;
}

void Zona::OrientacionElemento(const Elemento* e, float* inclinacion, float* acimut) {
  Punto n;
  // Without an element or a polygon the default-built normal is passed on.
  if (e && e->poligonoA) e->poligonoA->DameNormal(n);
  OrientacionNormal(n, inclinacion, acimut);
}

// An element with an outside code counts once; one between zones counts as often as the zone is
// repeated, so a multiplier of 3 gives 3.
float Zona::PesoElemento(int i) const {
  const Elemento* e = elementos[i];
  for (int c : e->codigos)
    if (c >= 0) return 1.0f;
  return static_cast<float>(multiplicador);
}

// Ground contact decides first. The names of roofs and floors come next, and the inclination is
// used only for class 0 elements that no name settles.
int Zona::TipoElemento(int i) const {
  const Elemento* e = elementos[i];
  const int caras[2] = {caraA(e), caraB(e)};
  const int clase = entorno::clasificaCaras(caras);
  if (e->enTerreno) return kSuelo;
  bool suelo = false, techo = false, muro = false;
  if (clase == 1) {
    const int otra = caras[0] == codigo ? caras[1] : caras[0];
    const Zona* vecina = entorno::zona(otra);
    // Only an uninhabited neighbour makes a partition count as envelope. The neighbour's roof is
    // this zone's floor and its floor is this zone's roof, hence the crossed assignments.
    if (vecina && !vecina->habitable) {
      if (e->nombre == nombreTecho) techo = true;
      else if (EsSuelo(e->nombre)) suelo = true;
      else if (e->nombre == vecina->nombreTecho) suelo = true;
      else if (vecina->EsSuelo(e->nombre)) techo = true;
      else muro = true;
    }
    if (e->clase == "window" || e->clase == "puertaOpaca") return kHueco;
  } else if (clase == 0) {
    if (e->nombre == nombreTecho) {
      techo = true;
    } else if (EsSuelo(e->nombre)) {
      suelo = true;
    } else {
      float incl = 0.0f, az = 0.0f;
      OrientacionElemento(e, &incl, &az);
      if (InclinacionDeTecho(incl)) techo = true;
      else if (InclinacionDeSuelo(incl)) suelo = true;
      else muro = true;
    }
  }
  if (suelo) return kSuelo;
  if (techo) return kTecho;
  if (muro) return kMuro;
  // Reached when no name or inclination has decided, for instance a partition towards a habitable
  // zone, which is interior.
  return clase == 1 ? kInterior : clase == 4 ? kHueco : clase == 2 ? kTecho : kMuro;
}

void Zona::IniciaNombresElementos() {
  // The tables are built once; a later change in elementos does not reach them while the flag
  // stays set.
  if (hayTablasElementos) return;
  const ValoresPorDefecto& d = entorno::defectos();
  const float hInt = d.hcInt + d.hrInt, hExt = d.hcExt + d.hrExt;
  tablasElementos.assign(elementos.size(), TablaElemento{});
  for (size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    TablaElemento& t = tablasElementos[i];
    t.nombre = e->nombre;
    t.area = areaDe(e);
    t.codigos[0] = caraA(e);
    t.codigos[1] = caraB(e);
    // Any non-negative code counts here, even a single one, unlike EsExterior.
    bool haciaFuera = false;
    for (int c : e->codigos) haciaFuera = haciaFuera || c >= 0;
    const float c = conductancia(e, haciaFuera ? hExt : hInt, hInt);
    // The conductance is for the whole element, so it is divided by the area; an element without
    // area gets 0.
    t.u = t.area > 0.0f ? c / t.area : 0.0f;
    OrientacionElemento(e, &t.inclinacion, &t.acimut);
    t.tipo = TipoElemento(static_cast<int>(i));
    std::copy(std::begin(e->atributos), std::end(e->atributos), t.atributos);
  }
  hayTablasElementos = true;
}

// ---- Summary record ----

void Zona::escribeEnteroResumen(int desplazamiento, std::int32_t valor) {
  // Neither in memory nor parked means a new record, filled with zeros. When it is parked, the
  // four bytes go straight to its place without loading it.
  if (resumen.empty() && lugarResumen < 0) resumen.assign(kTamanoResumen, 0);
  if (desplazamiento < 0 || desplazamiento + 4 > kTamanoResumen) return;
  if (resumen.empty()) {
    unsigned char b[4];
    const auto v = static_cast<std::uint32_t>(valor);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    escribeAparcado(desplazamiento, b, 4);
    return;
  }
  const auto u = static_cast<std::uint32_t>(valor);
  // The lowest byte comes first whatever the machine: 258 is stored as 2, 1, 0, 0.
  for (int b = 0; b < 4; ++b) resumen[desplazamiento + b] = static_cast<unsigned char>(u >> (8 * b));
}

void Zona::AnulaResumen(int desplazamiento, int desde, int hasta) {
  desde = std::max(desde, 0);
  if (desplazamiento < 0) return;
  // The hours run from desde up to but not including hasta, cut to the hours of a series and to
  // the end of the record.
  hasta = std::min({hasta, kResumenHoras, (kTamanoResumen - desplazamiento) / 4});
  if (hasta <= desde) return;
  if (!resumen.empty() || lugarResumen < 0) {
    for (int h = desde; h < hasta; ++h) EscribeEnteroResumen(desplazamiento + 4 * h, 0);
    return;
  }
  // A parked record gets one write for the whole range instead of one per hour.
  const std::vector<unsigned char> ceros(size_t(4 * (hasta - desde)), 0);
  escribeAparcado(desplazamiento + 4 * desde, ceros.data(), ceros.size());
}

// destino must have room for kTamanoResumen bytes. All of them are written: a short or absent
// record in memory is completed with zeros.
void Zona::LeeResumen(unsigned char* destino) const {
  if (!resumen.empty() || lugarResumen < 0) {
    const size_t n = std::min(resumen.size(), size_t(kTamanoResumen));
    std::copy_n(resumen.begin(), n, destino);
    std::fill(destino + n, destino + kTamanoResumen, 0);
    return;
  }
  leeAparcado(0, destino, kTamanoResumen);
}

std::string Zona::RutaResumen() {
  const Directorios* dirs = DameDirectorios();
  return dirs ? dirs->DameRutaTmp("ResumenRCC.bin") : std::string();
}

void Zona::escribeAparcado(int desplazamiento, const void* datos, size_t n) const {
  // lugarResumen is the start of the record in whichever of the two stores resumenEnFichero points
  // to, so place and flag must change together.
  if (resumenEnFichero)
    ResumenEnCurso::DameInstancia(RutaResumen()).Escribe(lugarResumen + desplazamiento, datos, n);
  else
    AlmacenTemporal::DameInstancia().Escribe(lugarResumen + desplazamiento, datos, n);
}

void Zona::leeAparcado(int desplazamiento, void* datos, size_t n) const {
  if (resumenEnFichero)
    ResumenEnCurso::DameInstancia(RutaResumen()).Lee(lugarResumen + desplazamiento, datos, n);
  else
    AlmacenTemporal::DameInstancia().Lee(lugarResumen + desplazamiento, datos, n);
}

namespace {

// The columns whose bits are set in `columnas`, in their order; answers how many.
size_t listaColumnas(std::uint32_t columnas, int* lista) {
  size_t n = 0;
  // Bit k stands for column k: the mask 1010 in binary gives the list 1, 3 and the answer 2. lista
  // needs room for kValoresEdicion entries.
  for (int k = 0; k < Zona::kValoresEdicion; ++k)
    if (columnas >> k & 1u) lista[n++] = k;
  return n;
}

}  // namespace

std::vector<float> Zona::LeeFilasEdicion() const {
  std::vector<float> filas;
  LeeFilasEdicion(filas);
  return filas;
}

void Zona::LeeFilasEdicion(std::vector<float>& filas) const {
  if (lugarFilas < 0) {
    filas = filasEdicion;
    return;
  }
  // Every value is written below: a vector of the size already holds room, not zeros.
  filas.resize(tamanoFilas);
  const size_t columnas = size_t(std::popcount(columnasFilas));
  // With every column varying, or a size that is not whole rows, the data were parked as they
  // stood and are read straight back.
  if (columnas == size_t(kValoresEdicion) || tamanoFilas % kValoresEdicion != 0) {
    AlmacenTemporal::DameInstancia().Lee(lugarFilas, filas.data(), filas.size() * sizeof(float));
    return;
  }
  const size_t horas = tamanoFilas / kValoresEdicion;
  // The parked columns pass through room kept from zone to zone.
  thread_local std::vector<float> guardadas;
  guardadas.resize(horas * columnas);
  AlmacenTemporal::DameInstancia().Lee(lugarFilas, guardadas.data(), guardadas.size() * sizeof(float));
  int lista[kValoresEdicion];
  listaColumnas(columnasFilas, lista);
  for (size_t h = 0; h < horas; ++h) {
    const float* g = guardadas.data() + h * columnas;
    float* f = filas.data() + h * kValoresEdicion;
    // Each row starts as a copy of the constants, and the varying columns are then written over
    // it.
    std::copy_n(constantesFilas.begin(), kValoresEdicion, f);
    for (size_t j = 0; j < columnas; ++j) f[lista[j]] = g[j];
  }
}

// The edition rows are parked without the columns that hold one value all year (the
// roofs of a lower floor, the floors of an upper one, a steady outdoor air): that value
// is kept once and the column reads back bit for bit.
void Zona::aparcaFilas(AlmacenTemporal& almacen) {
  // The full size is kept because the vector shrinks below, and reading needs it to rebuild the
  // rows.
  tamanoFilas = filasEdicion.size();
  columnasFilas = (1u << kValoresEdicion) - 1u;
  if (tamanoFilas > 0 && tamanoFilas % kValoresEdicion == 0) {
    // Row by row: a column's place is its index in the row.
    const size_t horas = tamanoFilas / kValoresEdicion;
    std::copy_n(filasEdicion.begin(), kValoresEdicion, constantesFilas.begin());
    // Column by column, each one looked at only until it changes (most do in the first
    // hours).
    std::uint32_t variables = 0;
    for (int k = 0; k < kValoresEdicion; ++k) {
      // Comparing bits rather than values keeps 0.0 and -0.0 apart and lets a column of one
      // repeated NaN count as constant, which a float comparison would not.
      const std::uint32_t constante = std::bit_cast<std::uint32_t>(constantesFilas[size_t(k)]);
      for (size_t h = 1; h < horas; ++h)
        if (std::bit_cast<std::uint32_t>(filasEdicion[h * kValoresEdicion + size_t(k)]) != constante) {
          variables |= 1u << k;
          break;
        }
    }
    columnasFilas = variables;
    int lista[kValoresEdicion];
    const size_t columnas = listaColumnas(variables, lista);
    size_t n = 0;
    // Compacts in place. The write index never passes the read index, so nothing is overwritten
    // before it is read: with columns 0 and 2 of 3, row 1 reads places 3 and 5 and writes 2 and 3.
    for (size_t h = 0; h < horas; ++h)
      for (size_t j = 0; j < columnas; ++j) filasEdicion[n++] = filasEdicion[h * kValoresEdicion + size_t(lista[j])];
    filasEdicion.resize(n);
  }
  lugarFilas = almacen.Guarda(filasEdicion.data(), filasEdicion.size() * sizeof(float));
  // Swapping with an empty vector gives the memory back, which clear() need not do.
  std::vector<float>().swap(filasEdicion);
}

// Emptied vectors make a second call do nothing until new results are written.
void Zona::AparcaResultados() {
  AlmacenTemporal& almacen = AlmacenTemporal::DameInstancia();
  if (!resumen.empty()) {
    resumen.resize(kTamanoResumen, 0);
    // A record of the summary goes once, to its place in the summary file.
    const std::string ruta = registroResumen >= 0 ? RutaResumen() : std::string();
    // Without a record number or a temporary directory, the summary goes to the general store
    // instead.
    resumenEnFichero = !ruta.empty();
    if (resumenEnFichero) {
      lugarResumen = LugarRegistro(registroResumen);
      ResumenEnCurso::DameInstancia(ruta).Escribe(lugarResumen, resumen.data(), resumen.size());
    } else {
      lugarResumen = almacen.Guarda(resumen.data(), resumen.size());
    }
    std::vector<unsigned char>().swap(resumen);
  }
  if (!filasEdicion.empty()) aparcaFilas(almacen);
}

namespace {

void copiaNombre(std::vector<unsigned char>& destino, int desplazamiento, const std::string& nombre, int largo) {
  std::fill(destino.begin() + desplazamiento, destino.begin() + desplazamiento + largo, 0);
  // At most largo - 1 bytes are copied over the zeros, so the name always ends in a zero: in a
  // field of 5, "Salon" becomes "Salo".
  const size_t n = std::min(nombre.size(), static_cast<size_t>(largo - 1));
  std::memcpy(destino.data() + desplazamiento, nombre.data(), n);
}

}  // namespace

void Zona::PreparaResumen() {
  // A zone writes its results once: a record parked before is written anew.
  if (resumen.empty() && lugarResumen >= 0) {
    // The parked bytes are brought back before the place is dropped, so the part of the record
    // that is not cleared below survives.
    resumen.resize(kTamanoResumen, 0);
    leeAparcado(0, resumen.data(), resumen.size());
    lugarResumen = -1;
    resumenEnFichero = false;
  }
  resumen.resize(kTamanoResumen, 0);
  // Only the part before kResumenCalefaccion is cleared; what was written from there on is kept.
  std::fill(resumen.begin(), resumen.begin() + kResumenCalefaccion, 0);
  const ValoresPorDefecto& d = entorno::defectos();
  copiaNombre(resumen, kResumenNombre, nombre, kLargoNombre);
  EscribeRealResumen(kResumenArea, area);
  EscribeRealResumen(kResumenVolumen, AlturaNeta() * area);
  EscribeEnteroResumen(kResumenMultiplicador, static_cast<std::int32_t>(std::trunc(multiplicadorEspacio)));
  for (int k = 0; k < 2; ++k)
    EscribeRealResumen(kResumenDenominador + 4 * k, k < static_cast<int>(denominadores.size()) ? denominadores[k] : 0.0f);
  for (int k = 0; k < 24 && k < numG && k < static_cast<int>(g.size()); ++k) EscribeRealResumen(kResumenG + 4 * k, g[k]);

  const float hInt = d.hcInt + d.hrInt, hExt = d.hcExt + d.hrExt;
  float exterior = 0.0f;
  for (Elemento* e : elementos)
    if (EsExterior(e)) exterior += conductancia(e, hExt, hInt);
  EscribeRealResumen(kResumenUAExterior, exterior);

  // The zone across each element between this space and another: the conductance to
  // each other code, summed in the elements' order.
  std::vector<std::pair<int, float>> otras;
  for (Elemento* e : elementos) {
    if (e->codigos.size() < 2) continue;
    const int a = e->codigos[0], b = e->codigos[1];
    // Keeps elements between two zones, one of them this one; any outside code drops the element.
    if (a >= 0 || b >= 0 || (a != codigo && b != codigo)) continue;
    const int otra = a == codigo ? b : a;
    if (otra == codigo) continue;
    auto it = std::find_if(otras.begin(), otras.end(), [otra](const auto& o) { return o.first == otra; });
    if (it == otras.end()) it = otras.insert(otras.end(), {otra, 0.0f});
    it->second += conductancia(e, hInt, hInt);
  }
  // The neighbours in the building's order. In the engine's list the zone of code c is
  // entry -c - 1, so each is looked up, not every zone of the building visited.
  std::vector<std::pair<const Zona*, float>> candidatas;
  if (entorno::zonasPorCodigo()) {
    for (const auto& [otra, c] : otras)
      if (const Zona* z = entorno::zona(otra)) candidatas.push_back({z, c});
    // Descending codes are ascending entries, since code -1 is entry 0 and code -3 is entry 2.
    std::sort(candidatas.begin(), candidatas.end(),
              [](const auto& x, const auto& y) { return x.first->codigo > y.first->codigo; });
  } else {
    for (const Zona* z : entorno::zonas())
      if (z && z != this && z->codigo != codigo)
        for (const auto& [otra, c] : otras)
          if (otra == z->codigo) candidatas.push_back({z, c});
  }
  int vecinas = 0;
  for (const auto& [z, c] : candidatas) {
    if (vecinas >= kMaxVecinas) break;
    // A neighbour without conductance is passed over and takes no slot, so the written ones stay
    // contiguous.
    if (c <= 0.0f) continue;
    EscribeRealResumen(kResumenUAVecinas + 4 * vecinas, c);
    copiaNombre(resumen, kResumenNombresVecinas + kLargoNombreVecina * vecinas, z->nombre, kLargoNombreVecina);
    ++vecinas;
  }
  // Holds the index of the last neighbour rather than the count: 3 give 2, while 1 and 0 both give
  // 0.
  EscribeEnteroResumen(kResumenNumVecinas, vecinas > 1 ? vecinas - 1 : 0);
}

}  // namespace motor
