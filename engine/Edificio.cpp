/*
 * Turns the text of a building description into the objects of one run, with the constructor as
 * the driver. Its steps share the reader bdl and its cursor, the arrays indexed by space and the
 * element registry, so each step can count on what earlier ones filled in. Spaces and floors come
 * first, then conditions, zones, partitions and the bridge trace. Zones hold plain pointers to
 * conditions, domains and elements that the building owns, which fixes the order of creation here
 * and of release in the destructor. Input that cannot be used ends the run with a message.
 */
#include "engine/Edificio.h"

#include <algorithm>
#include <cerrno>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "core/DeclaracionesBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Directorios.h"
#include "engine/Domain.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/PasosZona.h"
#include "engine/PoliArea.h"
#include "engine/Recinto.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"
#include "engine/ZonalZone.h"
#include "platform/Ficheros.h"
#include "platform/MotivoEscritura.h"

namespace motor {

namespace {

constexpr const char* kParametros = "BUILD-PARAMETERS";

// The dereference is reached only with an instance, because FallaFatal does not return; falta,
// declared noreturn, relies on the same thing.
Global2& global() {
  Global2* g = Global2::DameInstancia();
  if (!g) Global2::FallaFatal("Edificio: no hay estado de la ejecución");
  return *g;
}

// Called from the constructor's initializer list, since bdl is a reference and must be bound
// before the body runs.
LeerBDL& principal() {
  LeerBDL* l = LeerBDL::DamePrincipal();
  if (!l) Global2::FallaFatal(texto1252::desdeUtf8("Edificio: no hay descripción del edificio"));
  return *l;
}

// A closing quote is removed only when an opening one was there: "abc" in quotes becomes abc,
// while abc followed by a lone quote stays as it is. The second empty check covers a text that is
// just one quote.
void quitaComillas(std::string& t) {
  if (!t.empty() && t.front() == '"') {
    t.erase(0, 1);
    if (!t.empty() && t.back() == '"') t.pop_back();
  }
}

bool metodoConZonasTermicas(const std::string& m) { return m == "INDIRECTO" || m == "MATRICIAL"; }

// The comparison is exact, and with duplicate names the first position wins.
int indiceDe(const std::vector<std::string>& nombres, const std::string& nombre) {
  auto it = std::find(nombres.begin(), nombres.end(), nombre);
  return it == nombres.end() ? -1 : int(it - nombres.begin());
}

}  // namespace

// The sentence is converted to Windows-1252 after joining, so que must come in as UTF-8. A name
// taken from the description is already in Windows-1252 and would be converted twice.
void Edificio::falta(const char* que) {
  Global2::FallaFatal(
      texto1252::desdeUtf8(std::string("El motor no puede completar el cálculo: falta ") + que + ".\n"), 3);
}

// The excitations and the main reader are held by reference and must outlive the building; the
// destructor still calls excitacion.
Edificio::Edificio(const std::string& m, const std::string& p, const std::string& clima, Excitacion& e)
    : metodo(m), programa(p), ficheroClima(clima), bdl(principal()), excitacion(e) {
  Global2& g = global();
  // Only these methods have a kind of zone.
  if (!metodoConZonasTermicas(metodo) && metodo != "DIRECTO")
    g.Comprobar(false, texto1252::desdeUtf8("Método de cálculo desconocido: ") + metodo +
                           texto1252::desdeUtf8(" (se espera INDIRECTO, MATRICIAL o DIRECTO)"));

  // 1. The climate of the run.
  DameDirectorios();
  excitacion.PonMetodo(metodo);
  // The environment gets the method as excitacion reports it, not the raw argument, so PonMetodo
  // has to come first.
  entorno::ponMetodo(excitacion.DameMetodo());
  excitacion.LeeClima();
  g.PonAltitud(excitacion.altitud);

  // 2-3. Spaces, registry and enclosures.
  numeroEspacios = bdl.CuentaObjetos("SPACE ");
  g.numEspacios = numeroEspacios;
  bdl.Rebobina();
  DimensionaElementos();

  // 4. Per-space arrays and names in text order.
  DimensionaEspacios();

  // 5. Floors.
  bdl.Rebobina();
  numeroPlantas = bdl.CuentaObjetos("FLOOR");
  nombresPlanta.resize(size_t(numeroPlantas));
  // The names are read from the cursor left by the rewind above, in text order, so position k here
  // is the floor index used in plantaDeEspacio.
  for (auto& nombre : nombresPlanta) bdl.SiguienteNombre(nombre, "FLOOR");

  // 6. Condition names, each list closed by its default.
  LeeNombresCondiciones();

  // 7. Floor and building references.
  origenReferenciaPlanta = origenReferenciaEdificio = {0.0f, 0.0f, 0.0f};
  // Both references start as the segment from (0, 0) to (1, 0), a unit length along the x axis.
  finReferenciaPlanta = finReferenciaEdificio = {1.0f, 0.0f, 0.0f};

  // 8-10.
  leeFunciones();
  leeParametrosEdificio();

  // 11. Floors with their spaces, in text order.
  LeePlantasYEspacios();

  // 12. Obstacles outside the spaces.
  LeeSombras("BUILDING-SHADE");
  LeeSombras("FIXED-SHADE");
  LeeSombras("BLOCK-SHADE");
  LeeSuperficiesVirtuales();
  AjustaRecintos();

  // 13-14.
  leeCondiciones();
  PasaSitioAExcitacion();

  // 15-16.
  creaZonas();
  // Must come before the next step, which tests particionesPropias to decide whether partitions
  // are generated.
  leeModoParticiones();

  // 17. Partitions, the registry ordered space by space, the zones' elements.
  CreaParticionesYOrdena();

  // 18-19. The bridge contours (none in the DIRECTO method) and their trace.
  TrazaPuentes();

  // 20.
  nombrePlantaDeEspacio.clear();
  // puentes.dat has been written by now, so the lists can go. The counters, such as
  // numeroContornos, keep their values.
  contornos.clear();
  contornosPuente.clear();
  segmentosParticion.clear();
}

// The per-space arrays, and the space names in text order.
void Edificio::DimensionaEspacios() {
  Global2& g = global();
  const size_t n = size_t(numeroEspacios);
  if (metodoConZonasTermicas(metodo))
    zonas.resize(n);
  else
    zonasAire.resize(n);
  nombresEspacio.resize(n);
  // Zero is what Simulado looks for, so every space counts as simulated until its entry is
  // changed.
  espacioMultiplicado.assign(n, 0);
  multiplicadorEspacio.assign(n, 1.0f);
  areaEspacio.assign(n, 0.0f);
  alturaEfectivaEspacio.assign(n, 0.0f);
  dominiosEspacio.resize(n);
  techoEspacio.assign(n, std::string());
  // The name slots are allocated up front; numeroSuelosEspacio tells how many are in use, and
  // creaZonas passes both on together.
  suelosEspacio.assign(n, std::vector<std::string>(kMaxSuelos));
  numeroSuelosEspacio.assign(n, 0);
  seriesZona.assign(n, std::vector<std::vector<float>>(1));
  // A negative hour count would become a huge size once converted to size_t, so it is raised to 0
  // and gives an empty series.
  for (auto& series : seriesZona) series[0].assign(size_t(std::max(g.numHoras, 0)), 0.0f);
  origenesSerie.assign(n, {});
  // Relaxed zone temperatures start at 0, so that two runs give the same results.
  temperaturasZona.assign(n, 0.0f);
  confort23Espacio.assign(n, 0.0f);
  confort25Espacio.assign(n, 0.0f);
  confort27Espacio.assign(n, 0.0f);
  plantaDeEspacio.assign(n, -1);
  cotaDeEspacio.assign(n, 0.0f);
  nombrePlantaDeEspacio.assign(n, std::string());
  bdl.Rebobina();
  // This order defines the space index i, and with it the code -1 - i that creaZonas gives the
  // zone.
  for (size_t i = 0; i < n; ++i) bdl.SiguienteNombre(nombresEspacio[i], "SPACE ");
}

// The condition names, each list closed by its default.
void Edificio::LeeNombresCondiciones() {
  for (auto [tipo, nombres, porDefecto] :
       {std::tuple{"SPACE-CONDITIONS", &nombresCondicionesOperacionales, kCondicionesPorDefecto},
        std::tuple{"SYSTEM-CONDITIONS", &nombresCondicionesSistemas, kSistemasPorDefecto}}) {
    bdl.Rebobina();
    // One slot more than the objects found: with 3 objects the list has 4 names, 0 to 2 from the
    // text and the default at 3. leeCondiciones puts the default-built object at that same last
    // index. The list is therefore never empty.
    nombres->resize(size_t(bdl.CuentaObjetos(tipo)) + 1);
    for (size_t i = 0; i + 1 < nombres->size(); ++i) bdl.SiguienteNombre((*nombres)[i], tipo);
    nombres->back() = porDefecto;
  }
}

// The floors with their spaces, in text order.
void Edificio::LeePlantasYEspacios() {
  for (int k = 0; k < numeroPlantas; ++k) {
    LeePlanta(nombresPlanta[size_t(k)]);
    // The loop runs over a copy, so changes to the member espaciosPlanta while a space is being
    // read cannot upset it.
    const std::vector<std::string> espacios = espaciosPlanta;
    for (const std::string& nombre : espacios) {
      // The index is taken before LeeEspacio, which moves espacioActual on to the next space; read
      // afterwards, it would file the results below under the wrong space.
      const int i = espacioActual;
      LeeEspacio(nombre);
      if (Simulado(i)) dominiosEspacio[size_t(i)]->PasaALocales();
      plantaDeEspacio[size_t(i)] = k;
      // cotaPlanta belongs to the floor being read and is replaced with the next one, so its value
      // is kept per space here.
      cotaDeEspacio[size_t(i)] = cotaPlanta;
      nombrePlantaDeEspacio[size_t(i)] = nombresPlanta[size_t(k)];
    }
    lectorPoligonoPlanta.reset();
    espaciosPlanta.clear();
  }
  // A space before the first floor would be left with no geometry at all.
  if (espacioActual < numeroEspacios)
    global().Comprobar(false,
                       "El espacio " + nombresEspacio[size_t(espacioActual)] + " no pertenece a ninguna planta");
}

// The solar calculation's site: the window surfaces with their devices, the opaque doors.
void Edificio::PasaSitioAExcitacion() {
  std::vector<int> ventanas, puertas;
  std::vector<Excitacion::RegistroVentana> registros;
  for (int k = 0; k < numeroVentanas; ++k) {
    // Surfaces and device records are appended in step: position k in both lists is the same
    // window.
    ventanas.push_back(superficieVentana[size_t(k)]);
    registros.push_back(dispositivosVentana[size_t(k)]);
  }
  for (int k = 0; k < numeroElementos; ++k) {
    const Elemento* el = elementos[size_t(k)];
    // Codes from 0 up are surface indices and negative ones stand for spaces, so a door without a
    // surface as its first code is left out.
    if (el && el->clase == "puertaOpaca" && !el->codigos.empty() && el->codigos[0] >= 0)
      puertas.push_back(el->codigos[0]);
  }
  excitacion.PonSitio(recintoSuperficies.get(), ventanas.data(), puertas.data(), registros.data(),
                      int(ventanas.size()), int(puertas.size()));
  // The interior ray tracer sees out through the exterior surfaces and the shades.
  excitacion.PonRecintosRadiacion(recintoExteriores.get(), recintoSombras.get());
}

// Partitions (unless the description gives its own), the registry ordered space by space,
// the zones' elements.
void Edificio::CreaParticionesYOrdena() {
  if (metodoConZonasTermicas(metodo)) {
    if (!particionesPropias) {
      // The count and the list both go in by reference, so the steps below work with whatever
      // number of elements is left after the removal.
      QuitaCerramientosInteriores(numeroElementos, elementos);
      maximoContornos = MaximoContornos();
      numeroSegmentosParticion = BuscaSegmentosParticion(segmentosParticion);
      for (int k = 0; k < numeroSegmentosParticion; ++k) EspaciosSegmento(segmentosParticion, k, elementos);
      numeroParticiones = CuentaParticiones();
      // AnadeElemento grows the list one slot at a time; with 40 elements and 6 partitions
      // counted, room for 46 avoids repeated reallocation.
      elementos.reserve(size_t(numeroElementos + numeroParticiones));
      CreaParticiones();
    }
    // Sorting also runs when the description gives its own partitions, and has to precede the
    // grouping below, which keeps the list order.
    OrdenaElementos(numeroElementos, elementos);
    // Each zone is given the elements that name its code, in list order: the zone's own
    // pick from them is the same as from the whole list, without one pass per zone.
    std::unordered_map<int, std::vector<Elemento*>> porCodigo;
    // An element that repeats a code must reach that zone once. Its codes are handled in a row, so
    // if it is already in a list it is the last entry there: codes -2, -2 add it to the list of -2
    // a single time, and checking back() is enough.
    for (int i = 0; i < numeroElementos; ++i)
      if (Elemento* e = elementos[size_t(i)])
        for (int c : e->codigos)
          if (std::vector<Elemento*>& suyos = porCodigo[c]; suyos.empty() || suyos.back() != e) suyos.push_back(e);
    for (auto& z : zonas)
      if (z) {
        // find, unlike [], adds no entry for a zone that no element names; such a zone is started
        // with a count of 0.
        const auto it = porCodigo.find(z->codigo);
        static const std::vector<Elemento*> ninguno;
        const std::vector<Elemento*>& suyos = it == porCodigo.end() ? ninguno : it->second;
        z->IniciaElementos(int(suyos.size()), suyos.data());
      }
  }
  // Runs for DIRECTO too, and after the sorting, so that it works on the final order.
  NumeraMuros();
}

// The bridge contours (none in the DIRECTO method), their kinds and their trace.
void Edificio::TrazaPuentes() {
  // Computed again because the partitions may have added elements since the capacity was last
  // worked out.
  maximoContornos = MaximoContornos();
  numeroContornos = 0;
  contornosPuente.clear();
  // With DIRECTO the count stays 0: the loops over contours do nothing and puentes.dat is written
  // with no records.
  if (metodo != "DIRECTO") numeroContornos = CreaContornos();
  for (int k = 0; k < numeroContornos; ++k) ClasificaPuente(k);
  RepartePuentes();
  PerimetrosEnterrados(numeroElementos);
  contornos.clear();
  for (int k = 0; k < numeroContornos; ++k) {
    const ElementContour& c = contornosPuente[size_t(k)];
    // The two ends are laid out flat, A before B: a contour from (0, 0, 3) to (4, 0, 3) gives 0,
    // 0, 3, 4, 0, 3.
    contornos.push_back({{c.extremoA[0], c.extremoA[1], c.extremoA[2], c.extremoB[0], c.extremoB[1], c.extremoB[2]},
                         c.elementos});
  }
  EscribePuentes();
}

// When the constructor throws, ~Edificio does not run but the destructors of finished members do,
// and this one then frees the elements. Empty slots are null, which delete ignores.
Edificio::ListaElementos::~ListaElementos() {
  for (Elemento* e : *this) delete e;
}

Edificio::~Edificio() {
  // Zones point into the registry and the conditions: they go first.
  entorno::ponZonas({});
  // Withdraws the plain pointers lent in PasaSitioAExcitacion before the enclosures behind them
  // are destroyed, as excitacion lives on.
  excitacion.PonRecintosRadiacion(nullptr, nullptr);
  zonas.clear();
  zonasAire.clear();
  for (Elemento* e : elementos) delete e;
  // Without this the list's own destructor would delete the same elements a second time.
  elementos.clear();
  condicionesOperacionales.clear();
  condicionesSistemas.clear();
  dominiosEspacio.clear();
  recintosSuperficie.clear();
  recintosEspacio.clear();
  recintoSuperficies.reset();
  recintoExteriores.reset();
  recintoVirtuales.reset();
  recintoSombras.reset();
  // The faces go after the enclosures, since registra hands them over as plain pointers.
  caras.clear();
}

Elemento* Edificio::AnadeElemento(std::unique_ptr<Elemento> elemento) {
  // Slots already allocated are filled first; with 5 elements in 5 slots the list grows to 6 and
  // the new one goes into slot 5. Growing comes before release(), so if the allocation fails the
  // unique_ptr still owns the element.
  if (size_t(numeroElementos) >= elementos.size()) elementos.resize(size_t(numeroElementos) + 1, nullptr);
  Elemento* e = elemento.release();
  elementos[size_t(numeroElementos++)] = e;
  if (entradasPasajeras()) {
    e->LiberaEntradas();
    e->LiberaRespuestas();
  }
  return e;
}

PoliArea* Edificio::GuardaCara(std::unique_ptr<PoliArea> cara) {
  // The vector may move its unique_ptrs as it grows, but not the faces themselves, so pointers
  // returned earlier stay valid.
  caras.push_back(std::move(cara));
  return caras.back().get();
}

int Edificio::BuscaEspacio(std::string_view nombre) const {
  for (size_t i = 0; i < nombresEspacio.size(); ++i)
    if (nombresEspacio[i] == nombre) return int(i);
  return -1;
}

// Exactly as many names are read as were counted between the two positions, so reading stops
// before hasta. The shared cursor is moved, and a caller that needs its old place must set it
// again.
std::vector<std::string> Edificio::nombresEntre(std::string_view tipo, size_t desde, size_t hasta) {
  std::vector<std::string> nombres(size_t(std::max(bdl.CuentaObjetosHasta(desde, hasta, tipo), 0)));
  bdl.PonCursor(desde);
  for (auto& nombre : nombres) bdl.SiguienteNombre(nombre, tipo);
  return nombres;
}

void Edificio::leeFunciones() {
  Global2& g = global();
  bdl.Rebobina();
  const int n = bdl.CuentaObjetos("FUNCTION");
  std::vector<std::string> nombres(size_t(std::max(n, 0))), expresiones(nombres.size());
  std::vector<std::vector<std::string>> variables(nombres.size());
  // Names, variables and expressions share the index f, as CreaFunciones receives them as parallel
  // lists.
  for (size_t f = 0; f < nombres.size(); ++f) {
    std::string& nombre = nombres[f];
    bdl.SiguienteNombre(nombre, "FUNCTION");
    LeerBDL bloque(bdl, "FUNCTION", nombre);
    g.Comprobar(bloque.DameTexto() != nullptr, "No se encuentra: " + nombre);
    bloque.LeeListaCadenas("VARIABLE", variables[f]);
    for (auto& v : variables[f]) quitaComillas(v);
    std::string& expresion = expresiones[f];
    bloque.LeeCadena("CALCULATE", expresion);
    quitaComillas(expresion);

    // Every Xj beyond the function's own variables stands for the expression of the key
    // Xj of the block. A key that is missing, or one that names itself, would loop or
    // grow without end: both end the run.
    const int nv = int(variables[f].size());
    // A substituted value can bring in a lower key whose turn in this pass is over. With two
    // variables and X4 = X3+1, X3 appears only after j = 3 was handled, and the next pass replaces
    // it.
    for (int pasada = 1; pasada <= 100; ++pasada) {
      for (int j = nv + 1; j <= 99; ++j) {
        const std::string clave = "X" + std::to_string(j);
        // The search starts again from the beginning after each replacement, because the inserted
        // value may contain the key as well.
        for (size_t pos = expresion.find(clave); pos != std::string::npos; pos = expresion.find(clave)) {
          std::string valor;
          g.Comprobar(bloque.LeeCadena(clave, valor) == 0,
                      "FUNCTION " + nombre + ": no se encuentra el valor de " + clave);
          quitaComillas(valor);
          // The brackets keep the value together: with X3 = X1+1, X2*X3 becomes X2*(X1+1) and not
          // X2*X1+1.
          expresion.replace(pos, clave.size(), "(" + valor + ")");
          g.Comprobar(expresion.size() <= kMaxExpresion,
                      "FUNCTION " + nombre + texto1252::desdeUtf8(": la expresión supera ") +
                          std::to_string(kMaxExpresion) + texto1252::desdeUtf8(" caracteres (¿una variable que se nombra a sí misma?)"));
        }
      }
    }
    // Catches an expression that is too long as written and had nothing to replace, which the
    // check inside the loop never sees.
    g.Comprobar(expresion.size() <= kMaxExpresion, "FUNCTION " + nombre +
                                                       texto1252::desdeUtf8(": la expresión supera ") +
                                                       std::to_string(kMaxExpresion) + " caracteres");
  }
  g.CreaFunciones(nombres, expresiones, variables);
  entorno::ponVariablesFunciones(variables);
}

void Edificio::leeParametrosEdificio() {
  Global2& g = global();
  const ValoresPorDefecto& defectos = entorno::defectos();
  // All four start as not given, since the branches below fill in only the form of humidity data
  // that the description uses.
  g.higrometriaHR = g.higrometriaG = g.higrometriaN = g.claseHigrometria = kNoDado;
  // Without BUILD-PARAMETERS the type and the stop rule take their defaults as well.
  tipoEdificio = declaracionesbdl::PorDefectoTexto(kParametros, "TYPE-BUILD");
  pararTrasRequisitos = defectos.stopAfterMinimumRequirements.substr(0, 9);
  azimutEdificio = xRef = yRef = kNoDado;
  iluminacionNatural = false;
  espesorAislamientoPerimetral =
      static_cast<float>(declaracionesbdl::PorDefecto(kParametros, "D-AISLAMIENTO-PERIMETRAL"));
  resistenciaAislamientoPerimetral =
      static_cast<float>(declaracionesbdl::PorDefecto(kParametros, "RA-AISLAMIENTO-PERIMETRAL"));

  bool encontrado = false;
  LeerBDL p(bdl, kParametros, encontrado);
  // The block is optional, so everything it could set must already have its default at this point.
  if (!encontrado) return;
  std::string texto;
  tipoEdificio = p.CadenaDeclarada(kParametros, "TYPE-BUILD").substr(0, 19);
  if (p.LeeCadena("STOP-AFTER-MINIMUM-REQUIREMENTS", texto) == 0) pararTrasRequisitos = texto.substr(0, 9);
  // The result is ignored for these three: a missing key is meant to leave the kNoDado set above.
  p.LeeReal("AZIMUTH", azimutEdificio);
  p.LeeReal("X-REF", xRef);
  p.LeeReal("Y-REF", yRef);

  bool correcta = true;
  float hr = 0.0f, gv = 0.0f, nv = 0.0f;
  float clase = static_cast<float>(declaracionesbdl::PorDefecto(kParametros, "CLASE-HIGROMETRIA"));
  // The three forms are tried in this order and the first one present wins: relative humidity,
  // then G together with n, then the class.
  if (p.LeeReal("HIGROMETRIA-HR ", hr) == 0) {
    correcta = hr > 0.0f;
    // A value below 1 is taken as a fraction: 0.55 becomes 55, while 55 and exactly 1 stay
    // unchanged.
    if (hr < 1.0f) hr *= 100.0f;
    g.higrometriaHR = hr;
  } else if (p.LeeReal("HIGROMETRIA-G ", gv) == 0) {
    const bool conN = p.LeeReal("HIGROMETRIA-n ", nv) == 0;
    // G is accepted only together with n, both above zero; G alone ends the run at the check
    // below.
    correcta = conN && gv > 0.0f && nv > 0.0f;
    g.higrometriaG = gv;
    if (conN) g.higrometriaN = nv;
  } else {
    // The class is checked only when it is given; otherwise the declared default is used.
    // Comparing floats exactly works here, as 3, 4 and 5 have exact float values.
    if (p.LeeReal("CLASE-HIGROMETRIA ", clase) == 0) correcta = clase == 3.0f || clase == 4.0f || clase == 5.0f;
    g.claseHigrometria = clase;
  }
  g.Comprobar(correcta, texto1252::desdeUtf8("Error en definición de higrometría del edificio."));

  if (p.LeeCadena("DAYLIGHTING", texto) == 0) iluminacionNatural = texto == "YES";
  espesorAislamientoPerimetral = p.RealEnRango(kParametros, "D-AISLAMIENTO-PERIMETRAL", "el ancho del aislamiento va ");
  resistenciaAislamientoPerimetral =
      p.RealEnRango(kParametros, "RA-AISLAMIENTO-PERIMETRAL", "la resistencia del aislamiento va ");
}

void Edificio::leeCondiciones() {
  Global2& g = global();
  // Both lists hold at least the default name, so no - 1 and ns - 1 cannot wrap around.
  // LeeNombresCondiciones must have run before.
  const size_t no = nombresCondicionesOperacionales.size(), ns = nombresCondicionesSistemas.size();
  condicionesOperacionales.resize(no);
  for (size_t i = 0; i + 1 < no; ++i) {
    const std::string& nombre = nombresCondicionesOperacionales[i];
    LeerBDL bloque(bdl, "SPACE-CONDITIONS", nombre);
    g.Comprobar(bloque.DameTexto() != nullptr, "No se encuentra: " + nombre);
    condicionesOperacionales[i] = std::make_unique<CondicionesOperacionales>(bloque, nombre);
  }
  // Built without a block and stored under the index of the default name, so a space that names
  // the default finds it like any other.
  condicionesOperacionales[no - 1] = std::make_unique<CondicionesOperacionales>();
  condicionesSistemas.resize(ns);
  for (size_t i = 0; i + 1 < ns; ++i) {
    const std::string& nombre = nombresCondicionesSistemas[i];
    LeerBDL bloque(bdl, "SYSTEM-CONDITIONS", nombre);
    g.Comprobar(bloque.DameTexto() != nullptr, "No se encuentra: " + nombre);
    condicionesSistemas[i] = std::make_unique<CondicionesSistemas>(bloque);
  }
  condicionesSistemas[ns - 1] = std::make_unique<CondicionesSistemas>();
}

void Edificio::creaZonas() {
  Global2& g = global();
  const ValoresPorDefecto& defectos = entorno::defectos();
  // One entry per space: null for a space that is not simulated, and null throughout in a DIRECTO
  // run, whose zones are of another type.
  std::vector<Zona*> publicadas(size_t(numeroEspacios), nullptr);
  for (int m = 0; m < numeroEspacios; ++m) {
    if (!Simulado(m)) continue;
    const std::string& nombre = nombresEspacio[size_t(m)];
    LeerBDL espacio(bdl, "SPACE ", nombre);
    g.Comprobar(espacio.DameTexto() != nullptr, "No se encuentra: " + nombre);
    pesoForjado = espacio.RealEnRango("SPACE", "FLOOR-WEIGHT", "el peso del forjado va ");
    // Set again for each space, or one without PILLARS-NUMBER would inherit the count of the space
    // before it.
    numeroPilares = defectos.pilaresPorZona;
    espacio.LeeEntero("PILLARS-NUMBER", numeroPilares);

    // Compared exactly: a quoted value keeps its quotes, as the object names do.
    std::string valor = "FALLO";
    espacio.LeeCadena("SPACE-CONDITIONS", valor);
    const int co = indiceDe(nombresCondicionesOperacionales, valor);
    if (co < 0)
      g.Comprobar(false, "No se encuentra SPACE-CONDITIONS en zona: " + nombre + " (" +
                             espacio.LugarClave("SPACE-CONDITIONS") + ": SPACE-CONDITIONS = " + valor + ")");
    // Without this reset, a space lacking SYSTEM-CONDITIONS would be searched for, and reported,
    // with the name of its operating conditions.
    valor = "FALLO";
    espacio.LeeCadena("SYSTEM-CONDITIONS", valor);
    const int cs = indiceDe(nombresCondicionesSistemas, valor);
    if (cs < 0)
      g.Comprobar(false, "No se encuentra SYSTEM-CONDITIONS en zona: " + nombre + " (" +
                             espacio.LugarClave("SYSTEM-CONDITIONS") + ": SYSTEM-CONDITIONS = " + valor + ")");

    excitacion.CalculaFactoresCielo(programa);

    const int codigo = -1 - m;
    CondicionesOperacionales* operacionales = condicionesOperacionales[size_t(co)].get();
    CondicionesSistemas* sistemas = condicionesSistemas[size_t(cs)].get();
    if (metodo == "DIRECTO") {
      ZonalZone::Registro r;
      r.codigo = codigo;
      r.nombre = nombre;
      r.valorEdificio = pesoForjado;
      r.area = areaEspacio[size_t(m)];
      // Takes the element pointers as they are now, without the empty slots at the end. For
      // DIRECTO, CreaParticionesYOrdena skips the partitions and the sorting that would make this
      // list out of date.
      r.muros.assign(elementos.begin(), elementos.begin() + numeroElementos);
      r.dominio = dominiosEspacio[size_t(m)].get();
      r.condiciones = operacionales;
      r.sistemas = sistemas;
      r.multiplicadores = multiplicadorEspacio;
      zonasAire[size_t(m)] = std::make_unique<ZonalZone>(r);
    } else {
      zonas[size_t(m)] = std::make_unique<Zona>(DameDirectorios(), codigo, nombre, pesoForjado,
                                                areaEspacio[size_t(m)], techoEspacio[size_t(m)],
                                                suelosEspacio[size_t(m)].data(), numeroSuelosEspacio[size_t(m)],
                                                operacionales, sistemas, numeroPilares,
                                                alturaEfectivaEspacio[size_t(m)]);
      publicadas[size_t(m)] = zonas[size_t(m)].get();
    }
  }
  // Publishes plain pointers while zonas keeps ownership; the destructor replaces them with an
  // empty list before the zones are freed.
  entorno::ponZonas(std::move(publicadas));
}

void Edificio::leeModoParticiones() {
  std::string modo;
  if (bdl.LeeCadena("INTERNAL-PARTITIONS = ", modo) != 0) {
    const ValoresPorDefecto& defectos = entorno::defectos();
    particionesSobrescritas = defectos.particionesSobrescritas;
    particionesAnadidas = defectos.particionesAnyadidas;
    particionesPropias = defectos.particionesPropias;
    return;
  }
  particionesSobrescritas = particionesAnadidas = false;
  // Any value other than the two tested below counts as the description giving its own partitions,
  // so none are generated.
  particionesPropias = true;
  if (modo == "DEFAULT-OVERWRITTEN") {
    particionesSobrescritas = true;
    particionesPropias = false;
  } else if (modo == "DEFAULT-ADDED") {
    particionesAnadidas = true;
    particionesPropias = false;
  }
}

void Edificio::EscribePuentes() const {
  std::string texto;
  for (size_t k = 0; k < contornos.size(); ++k) {
    const TrazaContorno& c = contornos[k];
    // The line break opens the record instead of closing it, so a file with contours begins with
    // an empty line and has no break at its end.
    texto += numeroc::formato("\r\n%d\t%f", int(k), double(c.valores[0]));
    for (size_t v = 1; v < c.valores.size(); ++v) texto += numeroc::formato("\t%f", double(c.valores[v]));
    for (int e : c.elementos) texto += numeroc::formato("\t%d", e);
  }
  const std::string ruta = DameDirectorios()->DameRutaTmp("puentes.dat");
  const bool escrito = ficheros::escribeFicheroAtomico(ruta, texto);
  // errno is read right after the write and only when it failed, before another call can change
  // it.
  global().Comprobar(escrito, escrito ? "" : texto1252::desdeUtf8(ficheros::noSeEscribe(ruta, errno)));
}

}  // namespace motor
