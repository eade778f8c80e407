/*
 * Steps the air node of one space together with the surfaces around it. The constructor gathers
 * the elements that carry the node's code, sizes the tables by element and pollutant, and opens
 * two trace files. PasoHorario then advances the elements, repeats surface balance and air method
 * a few times, and closes the step. The air methods share their outcome through salidas, which
 * CierraPaso reads for the averages, the cooling sums and the trace. Those cooling sums are
 * static, so all live nodes add to the same totals.
 */
#include "engine/ZonalZone.h"

#include <algorithm>
#include <cmath>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Directorios.h"
#include "engine/Domain.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/Muro1D.h"
#include "engine/PoliArea.h"
#include "engine/Recinto.h"
#include "engine/ZonalModel.h"

namespace motor {

ZonalZone::SumasEnfriamiento ZonalZone::sumas;
// Counts the live nodes: going from 0 to 1 clears the shared sums, so nodes added later join the
// totals already running.
int ZonalZone::nodosVivos = 0;

namespace {

// The step in seconds, as its users divide it by 3600 to get hours. Without a Global2 instance the
// default step applies.
float pasoTiempo() {
  const Global2* g = Global2::DameInstancia();
  return g ? g->pasoTiempo : entorno::defectos().deltaT;
}

// A trace that cannot be created would leave the run without its results.
std::FILE* abreTraza(const std::string& ruta, const char* modo) {
  std::FILE* f = std::fopen(ruta.c_str(), modo);
  if (!f) entorno::comprobar(false, texto1252::desdeUtf8("No se puede abrir el fichero: ") + ruta + ".\n");
  return f;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Construction.

ZonalZone::ZonalZone(const Registro& r)
    : dominio(r.dominio),
      condiciones(r.condiciones),
      sistemas(r.sistemas),
      codigo(r.codigo),
      nombre(r.nombre),
      area(r.area),
      multiplicadores(r.multiplicadores) {
  // The first node of a building starts the run's sums.
  if (nodosVivos++ == 0) sumas = SumasEnfriamiento{};
  directorios = DameDirectorios();
  tiempo = 0.0f;
  cargaTotal = 0.0f;
  sumasConfort.fill(0.0f);
  integralControl = 0.0f;
  contadorPdec = 0;
  aguaConsumida = 0.0f;
  salidaPanelA = 0.0f;
  salidaPanelB = kTemperaturaInicialAgua;
  temperaturaEstanque = kTemperaturaInicialAgua;
  const CondicionesPolutantes* cp = CondicionesPolutantes::DameInstancia();
  // A negative count is raised to 0 because it later becomes a size_t table size, where it would
  // turn into a huge number.
  numeroPolutantes = cp ? std::max(cp->numeroPolutantes, 0) : 0;

  // These five calls depend on their order: the element count sizes the tables, the classification
  // fills one of them, and the enclosures are split by that classification.
  ReuneElementos(r.muros);
  ReservaTablas();
  ClasificaElementos();
  CalculaFraccionesArea();
  PreparaRecintos();

  // The gains of shared conditions stay as they are: the node keeps its own per m².
  if (condiciones) {
    gananciaPersonas = condiciones->ocupantesSensibleHorario;
    gananciaIluminacion = condiciones->iluminacionHoraria;
    gananciaEquipos = condiciones->equiposSensibleHorario;
    // Absolute gains become gains per unit of area: 200 in a space of 50 gives 4. With no area the
    // values are left undivided, which avoids a division by zero.
    if (area > 0.0f) {
      auto divide = [this](std::vector<float>& s) {
        for (float& v : s) v /= area;
      };
      if (condiciones->ocupacionAbsoluta) divide(gananciaPersonas);
      if (condiciones->iluminacionAbsoluta) divide(gananciaIluminacion);
      if (condiciones->equiposAbsolutos) divide(gananciaEquipos);
    }
  }

  // The cell model exists just for zone type 0, the same type whose branch in PasoHorario calls
  // MetodoZonal.
  if (sistemas && sistemas->tipoZona == 0) modeloZonal = std::make_unique<ZonalModel>(dominio);

  const ValoresPorDefecto& v = entorno::defectos();
  temperaturaAire = v.tIniFiniteDifferences;
  humedadAire = 0.01f;
  humedadRelativa = 50.0f;

  trazaResultados =
      abreTraza(directorios->DameRutaRes(numeroc::formato("E%03d.txt", indiceEspacio() + 1)), "wb+");

  // Needs temperaturaAire, so it has to come after the defaults have been read.
  for (Elemento* e : elementos) e->IniciaHistoria(temperaturaAire, 0.0f);

  habitable = 1;
  acondicionada = 1;
  const std::string propio = QuitaComillas(nombre);
  const std::string nombreCondiciones = condiciones ? QuitaComillas(condiciones->nombre) : std::string();
  for (const std::string& listado : v.noHabitables) {
    const std::string n = QuitaComillas(listado);
    // An empty string is found inside any other, so an empty entry would mark every space with
    // named conditions as not habitable. The check on nombreCondiciones below has the same reason.
    if (n.empty()) continue;
    // The space's own name must match exactly, while the conditions' name matches if either text
    // contains the other: an entry "Store" also catches conditions named "Store 2".
    if (n == propio || (!nombreCondiciones.empty() && (n.find(nombreCondiciones) != std::string::npos ||
                                                        nombreCondiciones.find(n) != std::string::npos)))
      habitable = 0;
  }

  trazaSuperficies = abreTraza(
      directorios->DameRutaTmp(numeroc::formato("TemperaturasSuperficiales%d.txt", indiceEspacio() + 1)), "wb");
  std::string cabecera;
  for (const Elemento* e : elementos) cabecera += e->nombre + "\t";
  escribeTraza(trazaSuperficies, cabecera);
}

ZonalZone::~ZonalZone() {
  if (trazaSuperficies) std::fclose(trazaSuperficies);
  modeloZonal.reset();
  if (trazaResultados) std::fclose(trazaResultados);
  // Once the last node has gone the count is back at 0, so the next one built starts new sums.
  --nodosVivos;
}

// Returns the text between the first two quotes, so "Room" in quotes becomes Room. Text that does
// not start with a quote comes back unchanged, and a missing closing quote keeps everything after
// the opening one.
std::string ZonalZone::QuitaComillas(const std::string& texto) {
  if (texto.empty() || texto[0] != '"') return texto;
  const size_t fin = texto.find('"', 1);
  return texto.substr(1, fin == std::string::npos ? std::string::npos : fin - 1);
}

void ZonalZone::ReuneElementos(const std::vector<Elemento*>& muros) {
  elementos.clear();
  copias.clear();
  for (Elemento* e : muros) {
    if (!e) continue;
    if (std::find(e->codigos.begin(), e->codigos.end(), codigo) == e->codigos.end()) continue;
    // Negative codes stand for spaces, as espacioLejano decodes them, so two negative codes mean a
    // wall between two spaces.
    const bool particion = e->codigos.size() >= 2 && e->codigos[0] < 0 && e->codigos[1] < 0;
    if (particion && e->clase == "onedimensional_wall") {
      // Each node steps its own copy of a partition, with its own histories.
      Muro1D::RegistroMuroZonal registro;
      registro.nombre = e->nombre;
      registro.caras = 2;
      registro.areas = {e->areas[0], e->areas[1]};
      registro.codigos = {e->codigos[0], e->codigos[1]};
      if (const auto* muro = dynamic_cast<const Muro1D*>(e); muro && muro->tieneEstanque)
        registro.espaciosVecinos = muro->datosEstanque.espaciosVecinos;
      auto copia = std::make_unique<Muro1D>(registro);
      if (Global2* g = Global2::DameInstancia()) copia->PonNumero(g->SiguienteNumeroMuro());
      copia->PonCaraA(e->poligonoA.get(), e->contornoA.get());
      copia->PonCaraB(e->poligonoB.get(), e->contornoB.get());
      // elementos holds plain pointers and copias owns the copies. Moving the unique_ptr on the
      // next line does not move the wall, so the stored pointer stays valid.
      elementos.push_back(copia.get());
      copias.push_back(std::move(copia));
    } else {
      elementos.push_back(e);
    }
  }
  numeroElementos = static_cast<int>(elementos.size());
}

// Sizes every table from the element and pollutant counts and resets its contents. The pollutant
// tables are indexed by pollutant first and element second.
void ZonalZone::ReservaTablas() {
  const size_t n = size_t(numeroElementos), k = size_t(numeroPolutantes);
  tiposElemento.assign(n, 0);
  fraccionesArea.assign(n, 0.0f);
  tZona.assign(n, {0.0f, 0.0f});
  tLejana.assign(n, {0.0f, 0.0f});
  concentracionesMedias.assign(k, 0.0f);
  concentracionesZona.assign(k, 0.0f);
  concentracionesCeldas.assign(k, {});
  for (auto* v : {&hcZona, &hcLejana, &hrZona, &hrLejana, &cZ, &cF, &cX, &hZ, &hF, &qZona, &qLejana, &tRadiante,
                  &tRadianteLejana, &tAireLocal, &tAireLejana})
    v->assign(n, 0.0f);
  const std::vector<std::array<float, 2>> pares(n, {0.0f, 0.0f});
  polZona.assign(k, pares);
  polLejana.assign(k, pares);
  const std::vector<float> fila(n, 0.0f);
  for (auto* v : {&pZ, &pF, &cAZ, &cAF, &e1, &e2, &e3, &e4, &e5}) v->assign(k, fila);
  salidas.polutantes.assign(k, 0.0f);
}

// Type 1 marks the openings, which PreparaRecintos puts in an enclosure of their own; types 0 and
// 2 share the other. A class not listed here is reported as an error.
void ZonalZone::ClasificaElementos() {
  for (int i = 0; i < numeroElementos; ++i) {
    const std::string& c = elementos[size_t(i)]->clase;
    if (c == "onedimensional_wall" || c == "underground_wall")
      tiposElemento[size_t(i)] = 0;
    else if (c == "window" || c == "puertaOpaca")
      tiposElemento[size_t(i)] = 1;
    else if (c == "cool_panel")
      tiposElemento[size_t(i)] = 2;
    else
      entorno::comprobar(false, "Error Grave: Elemento no identificado");
  }
}

// Uses the first area of each element, so areas of 10 and 30 give fractions of 0.25 and 0.75. An
// element without areas counts as 0.
void ZonalZone::CalculaFraccionesArea() {
  double suma = 0.0;
  for (const Elemento* e : elementos) suma += e->areas.empty() ? 0.0f : e->areas[0];
  // A space whose elements have no area has no surface to share among them.
  for (int i = 0; i < numeroElementos; ++i) {
    const Elemento* e = elementos[size_t(i)];
    const float a = e->areas.empty() ? 0.0f : e->areas[0];
    fraccionesArea[size_t(i)] = suma > 0.0 ? float(a / suma) : 0.0f;
  }
}

// Each element takes two neighbouring slots, face A at the even index and face B at the odd one,
// with a separate counter per enclosure. For wall, window, wall the walls fill slots 0 to 3 of the
// general enclosure and the window slots 0 and 1 of the other.
void ZonalZone::PreparaRecintos() {
  int huecos = 0;
  for (int t : tiposElemento) huecos += t == 1;
  const int otros = numeroElementos - huecos;
  recintoHuecos = std::make_unique<Recinto>(2 * huecos);
  recintoGeneral = std::make_unique<Recinto>(2 * otros);
  int ih = 0, io = 0;
  for (int i = 0; i < numeroElementos; ++i) {
    Elemento* e = elementos[size_t(i)];
    if (tiposElemento[size_t(i)] == 1) {
      recintoHuecos->PonSuperficie(2 * ih, e->poligonoA.get());
      recintoHuecos->PonSuperficie(2 * ih + 1, e->poligonoB.get());
      ++ih;
    } else {
      recintoGeneral->PonSuperficie(2 * io, e->poligonoA.get());
      recintoGeneral->PonSuperficie(2 * io + 1, e->poligonoB.get());
      ++io;
    }
  }
  // Without a domain the enclosures are still built; only handing them over is skipped.
  if (!dominio) return;
  dominio->PonRecintoGeneral(recintoGeneral.get(), tiposElemento);
  dominio->PonRecintoHuecos(recintoHuecos.get());
  dominio->ReservaSuperficies(numeroElementos);
  dominio->ReservaContaminantes(numeroPolutantes, numeroElementos);
}

void ZonalZone::PonTemperaturas(float t) {
  for (auto& p : tZona) p[0] = t;
  for (auto& p : tLejana) p[0] = t;
}

// The first value fills the zone side and the stored cells, the second the far side. The cell
// vectors keep their size, so empty ones stay empty.
void ZonalZone::IniciaCeldas(float a, float b) {
  IniciaConcentraciones(a, b);
  for (auto& celdas : concentracionesCeldas) std::fill(celdas.begin(), celdas.end(), a);
}

void ZonalZone::IniciaConcentraciones(float cZona, float cLejana) {
  for (auto& fila : polZona)
    for (auto& p : fila) p[0] = cZona;
  for (auto& fila : polLejana)
    for (auto& p : fila) p[0] = cLejana;
}

// ---------------------------------------------------------------------------------
// Helpers.

float ZonalZone::DameTiempo(int paso) const { return float(paso) * pasoTiempo() / 3600.0f; }

// Linear between whole hours: values 10 at hour 3 and 20 at hour 4 give 12.5 at 3.25. From the
// last hour on, the last value is returned. The pointer carries no length, so the series must hold
// at least numHoras() values.
float ZonalZone::interpola(const float* serie, float t) {
  if (!serie) return 0.0f;
  const int horas = std::max(entorno::numHoras(), 1);
  const int n = std::clamp(int(std::floor(t)), 0, horas - 1);
  if (n < horas - 1) return serie[n] + (t - float(n)) * (serie[n + 1] - serie[n]);
  return serie[n];
}

// Same rule, with the length taken from the vector itself; a null or empty series gives 0.
float ZonalZone::interpola(const std::vector<float>* serie, float t) {
  if (!serie || serie->empty()) return 0.0f;
  const int horas = int(serie->size());
  const int n = std::clamp(int(std::floor(t)), 0, horas - 1);
  if (n < horas - 1) return (*serie)[size_t(n)] + (t - float(n)) * ((*serie)[size_t(n) + 1] - (*serie)[size_t(n)]);
  return (*serie)[size_t(n)];
}

float ZonalZone::horaEntera() const { return std::floor(tiempo); }

// Turns the code on the other side into a space index: for codes -3 and -5 seen from -3, the
// result is 4. The element must have two codes. A non-negative outside code gives a negative
// result, for example -3 for 2.
int ZonalZone::espacioLejano(int i) const {
  const Elemento* e = elementos[size_t(i)];
  const int otro = e->codigos[0] == codigo ? e->codigos[1] : e->codigos[0];
  return -otro - 1;
}

// The first non-negative code, or -1 when the element has none, as with a wall between two spaces.
int ZonalZone::superficieExterior(int i) const {
  const Elemento* e = elementos[size_t(i)];
  if (!e->codigos.empty() && e->codigos[0] >= 0) return e->codigos[0];
  if (e->codigos.size() >= 2 && e->codigos[1] >= 0) return e->codigos[1];
  return -1;
}

// The traces are opened in binary mode, so the bytes go out as they are and the callers supply
// their own \r\n.
void ZonalZone::escribeTraza(std::FILE* f, const std::string& texto) {
  if (f && !texto.empty()) std::fwrite(texto.data(), 1, texto.size(), f);
}

float ZonalZone::DameTemperaturaAireLocal() const { return tAireLocal.empty() ? salidas.tAire : tAireLocal[0]; }

float ZonalZone::DameTemperaturaRadianteLocal() const { return tRadiante.empty() ? salidas.tAire : tRadiante[0]; }

// ---------------------------------------------------------------------------------
// The step.

void ZonalZone::PasoHorario(int paso, const float* a1, const float* a2, const float* a3, const float* a4,
                            const float* a5, const float* a6) {
  // The first call has no earlier step to take the air temperature from, so it starts from the
  // default one.
  if (primerPaso) {
    salidas.tAire = entorno::defectos().tIniFiniteDifferences;
    primerPaso = false;
  }
  salidas.polutantes.resize(size_t(numeroPolutantes), 0.0f);
  // Must precede the loop below, which hands these local air temperatures to the elements.
  IniciaAire();
  pasoActual = paso;
  tiempo = DameTiempo(paso);
  for (int i = 0; i < numeroElementos; ++i) {
    elementos[size_t(i)]->PonTempAireLocal(tAireLocal[size_t(i)]);
    elementos[size_t(i)]->PonHoraActual(tiempo);
  }
  CoeficientesPelicula();
  CalculaTemperaturasRadiantes();
  CondicionesCaraLejana(paso, a1, a2);
  AvanzaElementos(paso, a4);
  CalculaVentanas();
  RepartoRadiacion(a3);

  // Steps of an hour or more get four passes of surfaces and air, shorter ones two. Each pass
  // balances the surfaces first, so the air method works with the surfaces just confirmed.
  const int iteraciones = pasoTiempo() >= 3600.0f ? 4 : 2;
  // A node without systems gets 5, which has no case of its own and falls to the default, the
  // ideal system.
  const int metodo = sistemas ? sistemas->tipoZona : 5;
  for (int it = 0; it < iteraciones; ++it) {
    BalanceSuperficies(paso, a5, a6);
    CalculaVentanas();
    ConfirmaSuperficies();
    CalculaTemperaturasRadiantes();
    switch (metodo) {
      case 0:
        // Before this hour a zonal node runs on the fully mixed method. CierraPaso repeats the
        // same condition, so both must change together.
        if (tiempo >= kHoraModeloZonal)
          MetodoZonal(paso);
        else
          MetodoMezclaCompleta(paso, salidas.polutantes);
        break;
      case 1: MetodoEnfriamientoGratuito(paso, salidas.polutantes); break;
      case 2: MetodoMezclaCompletaPDEC(paso, salidas.polutantes); break;
      case 3: MetodoSistemaIdealPDEC(paso, salidas.polutantes); break;
      case 4: MetodoMezclaCompleta(paso, salidas.polutantes); break;
      case 6: MetodoMezclaCompletaRadiador(paso, salidas.polutantes); break;
      case 7: MetodoSistemaIdealRadiador(paso, salidas.polutantes); break;
      default: MetodoSistemaIdeal(paso, salidas.polutantes); break;
    }
  }
  CierraPaso();
  std::string linea;
  for (const auto& p : tZona) linea += numeroc::formato("%f\t", p[0]);
  linea += "\r\n";
  escribeTraza(trazaSuperficies, linea);
}

// Wipes any per-surface differences left in the local air tables, so they do not carry over into
// the new step.
void ZonalZone::IniciaAire() {
  std::fill(tAireLocal.begin(), tAireLocal.end(), salidas.tAire);
  // The air in front of every surface starts the step with the node's air.
  for (int k = 0; k < numeroPolutantes; ++k)
    std::fill(cAZ[size_t(k)].begin(), cAZ[size_t(k)].end(), concentracionesZona[size_t(k)]);
}

void ZonalZone::CierraPaso() {
  const SalidasMetodo& s = salidas;
  std::fill(tAireLocal.begin(), tAireLocal.end(), s.tAire);
  for (int k = 0; k < numeroPolutantes; ++k)
    std::fill(cAZ[size_t(k)].begin(), cAZ[size_t(k)].end(), s.polutantes[size_t(k)]);
  cargaTotal = s.cargaSensible + s.cargaLatente;
  const int metodo = sistemas ? sistemas->tipoZona : 5;
  // While the cell model is active the averages already in place are kept. The local air was just
  // filled with one value, so averaging it here would replace them with that value.
  if (!(metodo == 0 && tiempo >= kHoraModeloZonal)) {
    CalculaTemperaturaMedia();
    CalculaConcentracionMedia();
  }
  sumaEnfriamiento(pasoActual);

  std::string linea = numeroc::formato("%f %f %f %f %f ", tiempo, s.horaDia, temperaturaMedia, s.cargaSensible,
                                       s.cargaLatente);
  for (float c : concentracionesMedias) linea += numeroc::formato("%f ", c);
  linea += "\r\n";
  escribeTraza(trazaResultados, linea);
}

// Plain mean over the elements, not weighted by area. A node without elements reports its own air
// temperature.
void ZonalZone::CalculaTemperaturaMedia() {
  if (tAireLocal.empty()) {
    temperaturaMedia = salidas.tAire;
    return;
  }
  double suma = 0.0;
  for (float t : tAireLocal) suma += t;
  temperaturaMedia = float(suma / double(tAireLocal.size()));
}

// Unlike the temperature, a concentration without elements to average over becomes 0.
void ZonalZone::CalculaConcentracionMedia() {
  for (int k = 0; k < numeroPolutantes; ++k) {
    const auto& fila = cAZ[size_t(k)];
    double suma = 0.0;
    for (float c : fila) suma += c;
    concentracionesMedias[size_t(k)] = fila.empty() ? 0.0f : float(suma / double(fila.size()));
  }
}

// Adds this step to the shared totals, for methods 2 to 5 only. Loads are multiplied by the step
// in hours, so a load of -400 over 900 s adds -100. Cooling loads are negative.
void ZonalZone::sumaEnfriamiento(int paso) {
  const SalidasMetodo& s = salidas;
  const int metodo = sistemas ? sistemas->tipoZona : 5;
  const double u = pasoTiempo() / 3600.0;
  const float H = horaEntera();
  const bool enAnyo = H >= 0.0f && H <= 6599.0f;
  if (metodo == 2 || metodo == 3) {
    if (enAnyo && s.cargaSensible <= 0.0f) sumas.S1 += s.cargaSensible * u;
    float infiltracion = 0.0f;
    if (condiciones && !condiciones->infiltracionHoraria.empty()) {
      // Hours past the end of the series use its last value, and the check above ensures that
      // there is one.
      const size_t n = std::min(size_t(std::max(H, 0.0f)), condiciones->infiltracionHoraria.size() - 1);
      // The hourly value is per unit of area: 3 in a space of 100 gives 3 x 1.2 / 3600 x 100 =
      // 0.1.
      infiltracion = condiciones->infiltracionHoraria[n] * 1.2f / 3600.0f * area;
    }
    if (s.caudalExterior == 0.0f &&
        (s.caudalTotal >= infiltracion - 0.001f || s.caudalTotal <= 0.01f * area + 0.001f))
      sumas.S2 += u;
    sumas.S3 += (s.cargaSensible + s.cargaLatente) * u;
    if (paso == kPasoEnfriamiento) {
      // Opened for appending, so each node that reaches this step adds its own three lines with
      // the totals as they stand at that moment.
      std::FILE* f = abreTraza(directorios->DameRutaTmp("FUlaw.txt"), "ab+");
      escribeTraza(f, numeroc::formato("%f \r\n%f \r\n%f \r\n", sumas.S1, sumas.S2, sumas.S3));
      std::fclose(f);
    }
  } else if (metodo == 4 || metodo == 5) {
    const float d = s.tExterior - s.thExterior;
    // The condition also keeps the square root away from a negative d; B is 0 when the first
    // temperature is not above the second.
    const float B = s.tExterior > s.thExterior ? 0.1f * std::sqrt(0.75f * d / 5.0f) : 0.0f;
    float P1 = 0.0f, P2 = 0.0f;
    if (s.hrExterior < 90.0f) {
      const float Tev = s.tExterior - 0.75f * d;
      if (Tev < 26.0f) {
        // Both values are negative, so max picks the smaller amount of cooling and the potential
        // cannot exceed the load. For temperatures of 30 and 20, d is 10, Tev 22.5 and B about
        // 0.122. With a load of -400, P1 is about -356, while P2 would be about -436 and is cut to
        // -400.
        P1 = std::max(-0.1f * 1017.0f * (26.0f - Tev), s.cargaSensible);
        P2 = std::max(-B * 1017.0f * (26.0f - Tev), s.cargaSensible);
        sumas.N4 += 1.0;
      }
    }
    if (enAnyo) {
      if (s.cargaSensible <= 0.0f) {
        sumas.N0 += s.cargaSensible * u;
        sumas.N5 += (s.cargaSensible + s.cargaLatente) * u;
      }
      if (s.cargaSensible < 0.0f) sumas.N3 += 1.0;
      sumas.N1 += u * P1;
      sumas.N2 += u * P2;
    }
    if (paso == kPasoEnfriamiento) {
      // A run without any potential has no ratio to give.
      const double razon = sumas.N1 != 0.0 ? sumas.N2 / sumas.N1 : 0.0;
      // Opened for overwriting, so the file left is that of the last node to reach this step,
      // whose totals include what the earlier ones added.
      std::FILE* f = abreTraza(directorios->DameRutaTmp("FUlaw.txt"), "wb");
      // N3 and N4 count steps and are turned into hours here: 8 steps of 900 s give 2. The other
      // sums already include the step length.
      escribeTraza(f, numeroc::formato("%f \r\n%f \r\n%f \r\n%f \r\n%f \r\n%f \r\n%f \r\n%f \r\n", sumas.N0, sumas.N1,
                                       sumas.N0 - sumas.N1, sumas.N2, razon, u * sumas.N3, u * sumas.N4, sumas.N5));
      std::fclose(f);
    }
  }
}

}  // namespace motor
