#pragma once
// The thermal zone: the air node of one SPACE together with the envelope elements that
// bound it, its operating and system conditions, its hourly series, its air flows, the
// share of the entering sun that each of its surfaces takes, and the fixed summary
// record that the building dumps into ResumenRCC.bin.
//
// Names are held as in the description (quoted). Face codes: a negative code c is the
// space with index -c-1; a code of 0 or more is an exterior surface.
#include <algorithm>
#include <array>
#include <cmath>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/EntornoMotor.h"

namespace motor {

class AlmacenTemporal;
class CondicionesOperacionales;
class CondicionesSistemas;
class Directorios;
class Elemento;
class LeerBDL;
struct CajaSolar;

// An hourly series of which the hour loop reads only the last day back from the hour it
// solves: it holds a window of kHorasEnMano hours, and when an hour falls past it the
// last kHorasAtras hours move to its front. Hours reach it in order, but for the
// warm-up's return to hour 0 before the window first moves.
class HistoriaHoras {
 public:
  static constexpr int kHorasAtras = 24;
  static constexpr int kHorasEnMano = 1024;
  void assign(int horas, float valor) {
    horas_ = size_t(std::max(horas, 0));
    primera_ = 0;
    mano_.assign(std::min(horas_, size_t(kHorasEnMano)), valor);
  }
  size_t size() const { return horas_; }
  bool empty() const { return horas_ == 0; }
  float& operator[](size_t h) { return *desde(h); }
  float operator[](size_t h) const { return mano_[h - primera_]; }
  // The hour's place; the hours before it down to kHorasAtras - 1 back lie before it.
  [[gnu::always_inline]] float* desde(size_t h) {
    if (h - primera_ >= mano_.size()) [[unlikely]]
      avanza(h);
    return mano_.data() + (h - primera_);
  }
  size_t primera() const { return primera_; }  // the first hour in hand
  std::vector<float> enMano() const { return mano_; }

 private:
  // Hour h at the window's place kHorasAtras - 1, the hours before it with it. Once in
  // a thousand hours: kept out of the hour's own code.
  [[gnu::noinline, gnu::cold]] void avanza(size_t h) {
    if (h < primera_ || h + 1 < size_t(kHorasAtras))
      Global2::FallaFatal("La historia horaria de la zona ya no tiene la hora " + std::to_string(h));
    const size_t primera = h + 1 - size_t(kHorasAtras);
    for (size_t j = 0; j < mano_.size(); ++j) {
      const size_t antes = primera + j - primera_;  // never before j: the copy runs forward
      mano_[j] = j + 1 < size_t(kHorasAtras) && antes < mano_.size() ? mano_[antes] : 0.0f;
    }
    primera_ = primera;
  }
  size_t horas_ = 0, primera_ = 0;
  std::vector<float> mano_;
};

class Zona {
 public:
  // Summary record: size and offsets (little-endian, 4-byte reals and integers).
  static constexpr int kTamanoResumen = 285896;
  static constexpr int kResumenNombre = 0;            // 52 bytes, zero-terminated
  static constexpr int kResumenArea = 52;
  static constexpr int kResumenVolumen = 56;
  static constexpr int kResumenMultiplicador = 60;
  static constexpr int kResumenDenominador = 64;      // p0, p1
  static constexpr int kResumenG = 72;                // 24 reals
  static constexpr int kResumenNumVecinas = 168;
  static constexpr int kResumenUAExterior = 172;
  static constexpr int kResumenUAVecinas = 176;       // 100 reals
  static constexpr int kResumenNombresVecinas = 576;  // 100 × 50 bytes
  static constexpr int kResumenCalefaccion = 5576;    // 8760 integers each from here on
  static constexpr int kResumenRefrigeracion = 40616;
  static constexpr int kResumenCargaSensible = 75656;
  static constexpr int kResumenCargaLatente = 110696;
  static constexpr int kResumenTemperatura = 145736;
  static constexpr int kResumenConsignaRefrigeracion = 180776;
  static constexpr int kResumenConsignaCalefaccion = 215816;
  static constexpr int kResumenMasaAireExterior = 250856;
  static constexpr int kResumenHoras = 8760;
  static constexpr int kMaxVecinas = 100;
  static constexpr int kLargoNombre = 52;
  static constexpr int kLargoNombreVecina = 50;
  static constexpr int kValoresEdicion = 15;  // edition rows: values per hour

  // Type codes of TipoElemento.
  enum { kMuro = 0, kInterior = 1, kTecho = 2, kSuelo = 3, kHueco = 4 };

  // One entry of the element tables.
  struct TablaElemento {
    std::string nombre;
    float area = 0.0f;
    float u = 0.0f;
    int codigos[2] = {-1, -1};
    float inclinacion = 0.0f;
    float acimut = 0.0f;
    int tipo = 0;
    int atributos[3] = {0, 0, 0};
  };

  // The zone as the elements see it before the building exists (tests, element seams):
  // a name and a code, nothing else.
  Zona(std::string nombre, int codigo);
  // The building's zone of a SPACE. A missing SPACE block or a bad hygrometry
  // definition ends the run (exit code 3).
  Zona(const Directorios* directorios, int codigo, std::string nombre, float pesoForjado, float area,
       std::string nombreTecho, const std::string* nombresSuelos, int numSuelos,
       CondicionesOperacionales* condicionesOperacionales, CondicionesSistemas* condicionesSistemas,
       int pilares, float altura);
  ~Zona();

  Zona(const Zona&) = delete;
  Zona& operator=(const Zona&) = delete;

  // The zone's air temperature for hours 0 to n - 1 (hours it never held read 0).
  void DameTemperaturasAire(int n, float* valores) const;

  // ---- Elements ----
  void IniciaElementos(int numElementosEdificio, Elemento* const* elementosEdificio);
  void SeleccionaElementos(int numElementosEdificio, Elemento* const* elementosEdificio);
  void AplicaPuentePilares();
  void CalculaFraccionExterior();
  void ReservaFactoresPonderacion(int maxDen, int maxNum);
  void IniciaNombresElementos();
  int TipoElemento(int elemento) const;
  static void OrientacionElemento(const Elemento* elemento, float* inclinacion, float* acimut);
  float PesoElemento(int elemento) const;
  // An element whose second face code is 0 or more, or whose first is while it has two.
  static bool EsExterior(const Elemento* elemento);
  // The element's conductance with film coefficients hA and hB (DameUATotal).
  static float ConductanciaElemento(Elemento* elemento, float hA, float hB);
  bool EsSuelo(const std::string& nombreElemento) const;

  // ---- Summary record ----
  void PreparaResumen();
  // A record in hand takes the value at once (the results write eight values an hour).
  void EscribeEnteroResumen(int desplazamiento, std::int32_t valor) {
    if (resumen.size() == size_t(kTamanoResumen) && desplazamiento >= 0 && desplazamiento + 4 <= kTamanoResumen) {
      const auto u = static_cast<std::uint32_t>(valor);
      for (int b = 0; b < 4; ++b) resumen[size_t(desplazamiento + b)] = static_cast<unsigned char>(u >> (8 * b));
      return;
    }
    escribeEnteroResumen(desplazamiento, valor);
  }
  void EscribeRealResumen(int desplazamiento, float valor) {
    EscribeEnteroResumen(desplazamiento, static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(valor)));
  }
  // Zeros the 4-byte values from hour desde to hour hasta of the hourly table at
  // desplazamiento, in hand or parked.
  void AnulaResumen(int desplazamiento, int desde, int hasta);
  // The record (kTamanoResumen bytes), in hand or parked.
  void LeeResumen(unsigned char* destino) const;
  // The edition rows (kValoresEdicion per hour), in hand or parked; empty when the zone
  // wrote none.
  std::vector<float> LeeFilasEdicion() const;
  // The same into `filas`, whose room a reader of zone after zone keeps.
  void LeeFilasEdicion(std::vector<float>& filas) const;
  // Once its results are written the zone's record and rows wait in the run's store
  // for the steps that read them (the results' processing, the summary file).
  void AparcaResultados();

  static void QuitaComillas(std::string& texto);

  // ---- Air flows (caudales: hourly series, m3/s) ----
  // Series 0 is the outdoor air; series k the air from zone EspacioDeSerie(k): in a
  // whole table (number of spaces + 1 series) zone k - 1, a null series being a zone
  // this one exchanges no air with, never read nor written.
  // The series the description fills (AIR-FLOW-FROM), ascending, each once; ends the run
  // on a definition that does not resolve.
  std::vector<int> OrigenesAire() const;
  // The building's short table: series 1..espacios.size() are the air from those
  // spaces (ascending), and no other series exists. A building of thousands of zones,
  // each with its few neighbours' air, holds no table of every pair.
  void PonSeriesCortas(std::vector<int> espacios);
  int EspacioDeSerie(int k) const { return seriesCortas ? espaciosSerie[size_t(k - 1)] : k - 1; }
  void LeeVentilacionEntreZonas(float** caudales);
  // The non-null series of a flow set after the outdoor air (1..nZonas in a whole
  // table), ascending (kept while the set stays).
  const std::vector<int>& SeriesAire(float** caudales, int nZonas);
  // The elements between this zone and another (both faces inside zones), the other
  // zone's index and the element's conductance between the two airs, in the order of the
  // zone's elements; read every hour, so the conductances are taken once.
  struct ElementoEntreZonas {
    Elemento* elemento;
    int vecina;
    float conductancia;
  };
  const std::vector<ElementoEntreZonas>& ElementosEntreZonas();
  // The sum of those conductances, in the same order.
  float conductanciaEntreZonas = 0.0f;
  void PonInfiltracion(float renovaciones);
  void CalculaCaudalesExteriores(int nHoras, float** caudales);
  void CalculaCaudalExteriorHora(int hora, float** caudales, float* fraccion);
  void caudalExteriorHora(int hora, float** caudales, float* fraccion, bool temporadaHoraria);
  // The hour's outdoor air again, as the last CalculaCaudalExteriorHora of this hour
  // gave it: within one hour of the loop nothing it reads changes.
  void RepiteCaudalExteriorHora(int hora, float** caudales, float* fraccion);
  static void HoraAFecha(int hora, int* horaDelDia, int* dia, int* mes);
  // Ventilation flow of the hour, m3/s.
  float CaudalVentilacion(int hora) const;
  float AlturaNeta() const;

  // ---- Interior solar distribution ----
  void IniciaSuperficies();
  void CalculaRepartoSolar(int modo, float* fracciones);
  void RepartoSolarSimple(const std::string* suelos, int numSuelos, float* fracciones);
  static void OrientacionCardinal(float acimut, float* cardinal);
  void OrientacionesVentanas(int* n, float* acimutes);
  // Builds the equivalent box; mapa receives the box surface of every element.
  void CajaEquivalente(int numOrientaciones, const float* orientaciones, CajaSolar& caja,
                       std::vector<int>& mapa);
  void NormalizaRepartoSolar(int modo, int numCaja, bool mobiliario, std::vector<float> reparto[2],
                             const std::vector<int>& mapa, int numSuelos, float* fracciones);
  void FraccionesArea();
  void FraccionesAreaSin(int excluido, float* fracciones) const;
  void CopiaFraccionesArea(float* destino) const;
  void PonValoresElementos(int indice, const float* valores);

  // ---- Loads at the reference temperature ----
  void CalculaCargasVentilacion();
  void PreparaElementos(const float* temperaturas);
  void CalculaCargaBase();
  void CalculaRespuestaEnvolvente(bool a, int n);
  void SumaFlujosElementos(int n);
  void PonderaGananciasInternas();
  // Once the loads are done outside the peak program only the sum of the three
  // convective gains is read: it takes their place.
  void ReuneConvectivas();
  void SumaCarga(float factor, const float* serie, int n);
  // The hour's internal gains reaching the air at once (stored) and by radiation, W.
  float CalculaGananciasConvectivas(int hora);
  float CalculaGananciasRadiantes(int hora);
  void AvanzaElementos(int codigoZona, int n);
  void PasadaFinal();
  void AcumulaElementosFinal(int codigoZona);
  void EscalaCarga(float factor, float* salida);
  // Lighting of the hour: the conditions' series, scaled to the space's POWER.
  float Iluminacion(int hora) const;
  // The peak-load weight of internal gains in the hour (1 outside PUNTA).
  float FactorPunta(int hora) const;
  // The zone's own factors are used with floor weight 0.
  bool FactoresPropios() const { return pesoForjado == 0.0f; }
  // The element that conditions the zone (an air channel), the last one; null when none.
  Elemento* ElementoAcondicionamiento() const;
  // The element found for the element list it was found in (the hour loop asks for it
  // many times an hour; channels are fixed before the zone takes its elements).
  mutable Elemento* acondicionamientoHallado = nullptr;
  mutable const Elemento* const* acondicionamientoLista = nullptr;
  mutable size_t acondicionamientoTamano = size_t(-1);

  // ---- Own weighting factors ----
  void CalculaFactoresPropios();
  void ReservaRespuestas(int N);
  void LiberaRespuestas();
  void CalculaRespuestasUnitarias(int N);
  void IniciaPulso(int N, int e);
  void MediaRespuestaRecinto(int N, int e, int j, float* salida);
  void PasoRespuestaRecinto(int N, int e, int tipo, float* salida);
  // ok stays true unless a surface sum moved; the previous sums become the new ones.
  void HaConvergido(bool& ok, std::vector<float>& anterior, const std::vector<float>& actual) const;
  void RespuestaPulso(int N, int e, int tipo);
  // Zones of more surfaces than this solve the pulse exchange directly: each term of the
  // series is one linear system among the surfaces, the same for every term and every
  // pulse, factorised once. The direct solve is the faster from a few surfaces on; the
  // rooms of ordinary buildings stay below the threshold and keep the passes' results to
  // the bit.
  static constexpr size_t kSuperficiesSolucionDirecta = 40;
  // Factorises the system (false when it cannot be solved), then gives a pulse's settled
  // responses in the table the passes fill (false when they are not finite).
  bool PreparaPulsoDirecto(int N);
  bool RespuestaPulsoDirecta(int N, int e);
  struct PulsoDirecto {
    std::vector<double> A, otras, d, u, c, M, b, T;
    double divisor = 1.0;
  };
  PulsoDirecto pulsoDirecto;
  // Every pulse exchanged in turn, what it brought to the air added to the N sums, weighed
  // by w1 and by w0 (the sums start at zero); SumaPulsos answers a zone like an earlier
  // one with that one's sums, found by ClavePulsos, the bits of everything the exchange
  // reads.
  void SumaPulsos(int N, const float* w1, const float* w0, std::vector<float>& suma1, std::vector<float>& suma0);
  void IntercambiaPulsos(int N, const float* w1, const float* w0, std::vector<float>& suma1,
                         std::vector<float>& suma0);
  std::vector<std::uint32_t> ClavePulsos(int N, const float* w1, const float* w0) const;
  // Adds what the current pulse brought to the air, weighed by w, to the N sums.
  void AcumulaPulso(int N, const float* w, float* suma) const;
  // Fits the zone's set to hc times the sums of the pulses' air responses (G > 0: the air set).
  void AjustaFuncionZona(int N, const float* suma, int* nCoef, float* coef, float G);
  // The numerators of the N-term series over the zone's denominators, which the first
  // fit finds and every later one reuses.
  void AjustaSerieAire(int N, const float* serie, int* nCoef, float* coef);
  float CargaRespuestaEscalon(int n);
  void DameValoresElementos(int indice, float* valores) const;
  // What the pulses' exchange brings to the air in the end, weighed by w: the steady
  // value the sums of all time reach, from each element's steady response.
  double SumaEstacionaria(int N, const float* w) const;
  // Scales a fitted set so that a constant input gives `estacionaria` in the end.
  void AjustaEstacionaria(int nCoef, float* coef, double estacionaria) const;
  static double SumaSerie(const std::vector<float>& respuesta, int N);

  // ---- Surface-balance method (MATRICIAL): each hour the zone balances its inner
  // surfaces and its air directly and finds the ideal load at its set points ----
  // Work values per element: the step's surface temperature, then five boundary values
  // of each face (first face 1..5, second face 6..10).
  static constexpr int kValoresSuperficie = 11;
  static constexpr float kToleranciaCarga = 0.0003f;  // W, a floating zone's balance
  void ReservaAcumulados();
  void LiberaAcumulados();
  void CalculaFactoresForma();
  void PreparaFuncionZona();
  void FuncionTransferenciaAire(int N, const float* w, int* nCoef, float* coef, float G);
  void RespuestaRadiante(int N, float* serie);
  void CalculaCargaIdeal(int hora, float** caudales);
  float CalculaBalanceAire(int hora, float** caudales);
  float CalculaCargaSuperficies(int hora);
  // The hour's flux of an element with an air channel to the zone, W/m2, its channel
  // solved with the zone's air of the balance.
  float FlujoCamaraHora(size_t i, int hora);
  float CalculaCargaAire(int hora, float** caudales);
  // radiacion: the hour's radiant gains and the exterior values are taken afresh (the
  // first balance of the hour); otherwise only the air temperatures change.
  void CondicionesSuperficies(int hora, bool radiacion);
  void GananciaVentanas(int hora, float* Sa, float* Sb);
  // What the zone's faces reflect of the hour's sun (window sums Sa and Sb), once
  // every reflection is handed on: the flux, W, spread over the faces by area on top of
  // what falls first. The radiant gains, long-wave, stay where they fall.
  float ReflejoInterior(int hora, float Sa, float Sb);
  // Face of the element that looks into this zone (the second one when both do).
  int CaraZona(const Elemento* elemento) const;
  // Factors on the shares of the sun's first incidence (beam f0, diffuse f1): the
  // windows take none of it and the other faces theirs times f; 0 when the zone has no
  // face but windows.
  void RepartoPrimeraIncidencia(float* f0, float* f1) const;
  // The hour's furniture share of the sun and the sun each kind of face absorbs.
  void AnotaSolar(int hora);
  // The hour's films of every face and the diagonal corrections they bring.
  void PeliculasHora(int hora);
  void ResuelveSuperficies(int hora);
  // The zone advances the element's history: the element's second face is this zone,
  // or no simulated zone lies there (an element between two zones steps once an hour).
  bool AvanzaElemento(const Elemento* elemento) const;
  // Once every zone has solved the hour: the elements the zone steps take their two
  // faces' temperatures of the hour (the other zone's own where another zone of the
  // loop lies behind the element).
  void CierraHora(int hora);
  // The zone of code c when it is another zone of the surface-balance loop; else null.
  Zona* VecinaMatricial(int c) const;
  // The zone's air as it last solved it (siNo before its first hour), and what its face
  // of element j sees of its other faces.
  float AireMatricial(float siNo) const;
  float RadianteCara(size_t j, float siNo) const;

  // ---- Hourly solve (caudales: the zone's flow set; desviaciones: one value per space,
  // air temperature minus reference temperature) ----
  void ResuelveHora(bool primeraIteracion, int hora, int nZonas, float** caudales, float* desviaciones);
  // The hour's first iteration up to its load; a zone whose block then takes the hour
  // leaves the thermostat to its group's solve (RepiteCuartetos with laCarga) and says
  // so, any other solves the whole hour.
  bool PreparaHora(int hora, int nZonas, float** caudales, float* desviaciones);
  // A later iteration of the hour from the values its first one left in horaRepetida,
  // by the same operations; false (and nothing done) when they do not apply.
  bool RepiteHora(int hora, int nZonas, float** caudales, float* desviaciones);
  bool AnotaHora(int hora, int nZonas, float** caudales, float tr, float th, float tc, float ph, float pc);
  struct HoraRepetida;
  struct Cuarteto;
  // RepiteHora's solve once its block is known to hold the hour, the flow set and its
  // outdoor air. The solve leaves the hour's values in the block; VuelcaBloque writes
  // them into the zone's series, which nothing else reads before the hour ends.
  static void RepiteBloque(HoraRepetida& bloque, float* desviaciones);
  // The same for the blocks of up to kGruposJuntos groups at once, those whose lanes are
  // set in activos[g] (a null group is skipped): the building's loop, which lays the
  // groups, calls it. Several groups keep several chains of additions in flight.
  static constexpr int kGruposJuntos = 4;
  // With siguiente, each solved zone also leaves the deviation the next iteration takes,
  // its air less its reference weighted by peso against the deviation it read, in
  // desviacion[indice], and sets dejada[indice]. With laCarga, the zones' loads are the
  // hour's in their series (the first iteration worked them out), not summed again.
  struct Siguiente {
    float peso;
    float* desviacion;
    unsigned char* dejada;
  };
  static void RepiteCuartetos(Cuarteto* const* grupos, const unsigned* activos, int k, float* desviaciones,
                              const Siguiente* siguiente = nullptr, bool laCarga = false);
  static void VuelcaBloque(HoraRepetida& bloque);
  void CalculaCargaHora(int hora, int nZonas, float** caudales, float* desviaciones);
  void CalculaCargaHoraPropia(int hora, int nZonas, float** caudales, float* desviaciones);
  float TemperaturaRecuperador(int hora, float tExterior, float tInterior, float caudal) const;
  // Its two halves: whether the hour's outdoor air goes through the recovery at all, and
  // the air it gives then for a flow (an hour that takes several flows asks once).
  bool RecuperaHora(int hora, float tExterior) const;
  float SalidaRecuperador(bool recupera, float tExterior, float tInterior, float caudal) const;
  void CalculaExtraccion(int hora, float tReferencia, float tCalefaccion, float tRefrigeracion,
                         float potenciaCalefaccion, float potenciaRefrigeracion);
  void AplicaTermostato(int hora, float tReferencia, float tCalefaccion, float tRefrigeracion,
                        float potenciaCalefaccion, float potenciaRefrigeracion);
  void LimitaPotencia(int hora, float tConsigna, float potencia, float tReferencia);
  float CalculaDesviacionTemperatura(int hora);
  float CalculaCalorNoExtraido(int hora);
  bool enSerie(int h) const;
  void ActualizaDispositivos(int hora, bool activo);
  // Opens or closes the conditioning element's vents for the hour.
  void AbreCamara(int hora, float** caudales);
  bool HayCambioDispositivos(int hora);
  void RelajaArranque(float factor);
  // The air temperature the zone presents in the hour (in PUNTA, by its peak-load type).
  float DameTemperaturaAire(int hora) const;
  // Volumetric heat capacity of the air at t, J/(m3 K).
  float DensidadCalor(float t) const;
  // The hour's values of the climate and the conditions (0 where the run has none).
  float TemperaturaExterior(int hora) const;
  float HumedadExterior(int hora) const;
  float TemperaturaReferencia(int hora) const;
  float ConsignaCalefaccion(int hora) const;
  float ConsignaRefrigeracion(int hora) const;
  float PotenciaCalefaccion(int hora) const;
  float PotenciaRefrigeracion(int hora) const;
  float Ventilador(int hora) const;
  float Temporada(int hora) const;
  float Ocupantes(int hora) const;

  // ---- Peak-load conditions ----
  void LeeCondicionesPunta();
  // The infiltration share of the hour's outdoor air, also returned.
  float FraccionInfiltracion(int hora, float** caudales, float* fraccion) const;
  // The constant-temperature table, hour by hour, at the reference temperature.
  void AnotaCargasReferencia();

  // ---- Results (componentes: 11 values, see kComponentes) ----
  static constexpr int kComponentes = 11;
  void EscribeResultados();
  void CalculaComponentes(int hora, float* componentes);
  void CuadraComponentes(int hora, float* componentes);
  // The two for every hour of the run as EscribeResultados takes them (CalculaComponentes,
  // CuadraComponentes, CalculaComponentes), kComponentes values per hour.
  void ComponentesAno(int horas, std::vector<float>& componentes);
  // The hour's outdoor-air split and latent loads, W.
  struct CargasAire {
    float infiltracionSensible = 0.0f, ventilacionSensible = 0.0f;
    float infiltracionLatente = 0.0f, ventilacionLatente = 0.0f;
    float masaAireExterior = 0.0f;  // kg/s
    float ocupantesLatente = 0.0f, equiposLatente = 0.0f;
  };
  CargasAire CalculaCargasAire(int hora, const float* componentes, float tInterior, float factorLatente);

  // ---- Fields ----
  const Directorios* directorios = nullptr;
  std::uint8_t habitable = 1;
  std::uint8_t acondicionada = 1;
  int multiplicador = 1;
  float area = 0.0f;
  float altura = 0.0f;
  int codigo;
  int indice;  // space index, -codigo - 1
  int numElementos = 0;
  float pesoForjado = 0.0f;
  std::string nombre;
  std::string condiciones;  // the space's SPACE-CONDITIONS name, as held
  std::string nombreTecho;
  std::vector<std::string> nombresSuelos;
  std::vector<Elemento*> elementos;  // not owned: the building owns them
  std::vector<TablaElemento> tablasElementos;
  bool hayTablasElementos = false;
  float infiltracionInvierno = 0.0f, infiltracionVerano = 0.0f;  // 1/h
  std::vector<float> carga;
  std::vector<float> extraccion;
  std::vector<float> cargaBase;
  float cargaGuardada = 0.0f;
  std::vector<float> temperaturaAire;  // one value per hour of the run
  std::vector<std::uint8_t> sistemaActua;  // 1 when the system acts in the hour
  CondicionesOperacionales* condicionesOperacionales = nullptr;
  CondicionesSistemas* condicionesSistemas = nullptr;
  std::uint8_t ventilacionRenovaciones = 0;
  float ventilacion = 0.0f;  // m3/h per m2, or air changes per hour
  float potenciaIluminacion = -99.0f;
  // Relative humidity (%), vapour production, air changes and class; kNoDado when absent.
  static constexpr float kNoDado = -1e10f;
  float higrometriaHR = kNoDado, higrometriaG = kNoDado, higrometriaN = kNoDado, claseHigrometria = kNoDado;
  float rangoConfort = 2.5f;
  // Weighting factors: denominator p, conduction, solar and lighting numerators, the
  // air-temperature set g with its corrected copy, and two sets of the zone's own.
  int numDenominadores = 0, numConduccion = 0, numSolar = 0, numG = 0, numIluminacion = 0;
  std::vector<float> denominadores, conduccion, solar, g, gCorregido, iluminacion;
  int numPropios[2] = {0, 0};
  std::vector<float> propios[2];
  // Histories: temperature deviation and heat not extracted, of the last hours and of
  // the first 24 hours.
  HistoriaHoras historiaDesviacion, historiaExtraccion;
  std::vector<float> historiaDesviacion24, historiaExtraccion24;
  // Convective share of surface heat, furniture share of the sun, opaque absorption.
  float fraccionConvectiva = 0.0f, fraccionSolarMobiliario = 0.0f, factorAbsorcion = 1.0f;
  std::vector<float> convectivaOcupantes, convectivaEquipos, convectivaIluminacion;
  // Their sum, kept in their place by ReuneConvectivas.
  std::vector<float> convectivasSumadas;
  std::uint8_t tipoPunta = 0;
  std::vector<float> temperaturasPunta[2];  // only in the PUNTA program
  std::vector<unsigned char> resumen;       // kTamanoResumen bytes
  std::vector<float> filasEdicion;          // kValoresEdicion per hour
  std::int64_t lugarResumen = -1, lugarFilas = -1;  // in the run's store, once parked
  // The zone's place among the records of the summary file (-1: none), which the
  // building gives before the results; a record parked there (resumenEnFichero) lies at
  // lugarResumen of that file instead of the store.
  int registroResumen = -1;
  bool resumenEnFichero = false;
  // The summary file's path (empty without the run's directories) and a record's place.
  static std::string RutaResumen();
  static std::int64_t LugarRegistro(int registro) { return 4 + std::int64_t(registro) * kTamanoResumen; }
  // The record lies, parked, at the place of record `registro` of the summary file.
  bool ResumenEnSuSitio(int registro) const {
    return resumen.empty() && resumenEnFichero && lugarResumen == LugarRegistro(registro);
  }
  size_t tamanoFilas = 0;
  std::uint32_t columnasFilas = 0;  // the parked rows' columns that vary, one bit each
  std::array<float, kValoresEdicion> constantesFilas{};  // the value of each other column
  std::vector<std::vector<float>> intercambio;          // surface-balance interchange matrix
  // Long-wave exchange among the inner faces, W/(m2 K) of face i toward face j:
  // reciprocal (A_i x_ij = A_j x_ji), so the faces' net exchange is zero every hour.
  std::vector<std::vector<float>> largaSuperficies;
  // The hour's furniture share of the sun, W, which goes to the air at once; and per
  // hour the sun the faces absorbed by element kind (walls, interior, roofs, floors,
  // windows) with that share last, W, which the results show as window sun.
  float mobiliarioHora = 0.0f;
  static constexpr int kSolarHora = 6;
  std::vector<float> solarHora;
  std::vector<std::vector<float>> contornoSuperficies;  // per element, kValoresSuperficie
  // The hour's films of each element's two faces (hc, hr of the first, of the second):
  // an exterior face takes its surface's hourly coefficients; and how much the
  // element's own coefficient differs from the one the interchange matrix holds.
  std::vector<float> peliculasHora, correccionDiagonal;
  std::vector<float> flujoSuperficies;  // each element's conduction flux to the air, W/m2
  // Each element's share of the hour's radiant internal gain, W/m2, and per hour the
  // zone's whole radiant internal gain, W: the results show what crosses each element,
  // not what its face hands the air, and the radiant gain under internal sources.
  std::vector<float> radianteSuperficies, radianteHora;
  // Which way each element's face toward the zone looks (1 up as a floor's, -1 down as a
  // ceiling's, 0 sideways) and the convective film it takes in the hour.
  std::vector<signed char> sentidoCaras;
  std::vector<float> hcHora;
  // Per element, the other zone of the loop behind it and the element's index there.
  struct Vecina {
    Zona* zona;
    int indice;
  };
  std::vector<Vecina> vecinasCaras;
  void IniciaVecinas();
  float ultimoAire = NAN;  // the air of the zone's last solved hour
  void IniciaSentidoCaras();
  float HcHora(size_t i) const;
  // The hour's working rows (surface sources and temperatures, bridge shares), kept so
  // the hourly solve allocates nothing.
  std::vector<float> fuenteSuperficies, temperaturasSuperficies, puentesHora;
  int balancesHora = 0;                 // air balances of the last ideal-load hour
  float fraccionExterior = 1.0f;
  int pilares = 0;
  float ua = 0.0f;  // exterior conductance with HCEXT alone outside
  // The building's multiplier of the space (SPACE times FLOOR multiplier).
  float multiplicadorEspacio = 1.0f;
  std::vector<float> fraccionesArea;  // area share of each element
  std::vector<float> repartoSolar;    // solar share of each element
  // Own-factor work tables: per element its four unit responses; per surface j the
  // air-side response to the current pulse (RespuestaAire(j), N values in rows of
  // pasoRespuesta); the mean series; the passes of the last pulse exchange.
  std::vector<std::vector<float>> respuestas[4];
  std::vector<float> respuestaAire;
  size_t pasoRespuesta = 0;
  // The surfaces from this one on still hold the zeros IniciaPulso left (the pulsed one
  // apart); all of them may hold values when the table was not started by it.
  size_t filasEscritas = size_t(-1);
  const float* RespuestaAire(int j) const { return respuestaAire.data() + size_t(j) * pasoRespuesta; }
  std::vector<float> mediaRecinto, mediaPaso;
  // Per surface j the area shares of the others without j.
  std::vector<std::vector<float>> fraccionesSin;
  // Per surface whether it lies between two zones (read by every surface of every pass;
  // the elements themselves lie all over memory).
  std::vector<unsigned char> entreDosZonas;
  int pasadasPulso = 0;
  // The flow set the building handed over (kept for the results), and per hour whether
  // its outdoor air already lost the conditioning element's air.
  float** caudalesZona = nullptr;
  // SeriesAire's answer for the flow set seriesIndexadas with nZonasIndexadas zones.
  float** seriesIndexadas = nullptr;
  int nZonasIndexadas = -1;
  std::vector<int> seriesAire;
  // PonSeriesCortas' spaces, and whether the table is laid out that way.
  std::vector<int> espaciosSerie;
  bool seriesCortas = false;
  // ElementosEntreZonas' answer for the element list at entreZonasIndexados.
  std::vector<ElementoEntreZonas> entreZonasHora;
  Elemento* const* entreZonasIndexados = nullptr;
  size_t otrosElementos = 0;
  std::vector<unsigned char> aireReducido;
  // The last load the conditioning-element loop compared (per zone).
  float cargaComparada = 0.0f;
  int pasadasDispositivos = 0;
  // What the later iterations of an hour read again, taken by its first one: the hour's
  // values of the conditions and the climate, the terms of the load that do not depend
  // on the other zones, where the hour's values of the zone's series lie, and its lane
  // of a group of four (Cuarteto) with copies of the factors and of the 23 hours of
  // history the sums read. The building lays the zones' blocks and groups side by side
  // in the order it solves them, so that an iteration over hundreds of zones reads one
  // run of memory instead of lines all over the zones' objects, series and conditions.
  // hora is -1 when there is none: a zone with a conditioning element, its light factors
  // installed, PUNTA, more elements between zones than the block holds, or an hour whose
  // history reaches before the run takes the whole solve every iteration.
  struct alignas(64) HoraRepetida {
    static constexpr int kEntre = 16, kSeries = 4;
    static constexpr int kTerminos = 24;
    int hora = -1;
    int nZonas = 0;
    float** caudales = nullptr;
    float v0 = 0.0f;  // the outdoor air the terms below were taken with
    float tr = 0.0f, th = 0.0f, tc = 0.0f, ph = 0.0f, pc = 0.0f, ventilador = 0.0f;
    float rcExterior = 0.0f, cargaBase = 0.0f, termino = 0.0f;
    float fraccion = 0.0f;  // the outdoor air's infiltration share
    float aire = 0.0f;      // the zone's air temperature of the hour as last solved
    int indice = 0;
    int n = 0, m = 0;  // terms of the two history sums
    int nEntre = 0, nSeries = 0;
    // The hour's places in the series.
    float *carga = nullptr, *extraccion = nullptr, *temperaturaAire = nullptr;
    float *historiaExtraccion = nullptr, *historiaDesviacion = nullptr;
    std::uint8_t* sistemaActua = nullptr;
    float* caudalExterior = nullptr;
    // The last solve's values for those places (X and D below hold the two histories'),
    // not yet written when pendiente.
    float cargaHora = 0.0f, extraccionHora = 0.0f;
    int actuaHora = 0;
    bool pendiente = false;
    // The heat not extracted with the air at the heating (0) and the cooling (1) set
    // point, once a later iteration took it: within the hour its terms are the set
    // point's and the past hours', which no iteration changes.
    bool conNoExtraido[2] = {};
    float noExtraido[2] = {};
    // The flows between zones the load sums: the sending zone's index and its hour.
    struct Aire {
      int zona;
      float caudal;
    } series[kSeries];
    // The group whose lane carril holds the zone's terms and histories.
    Cuarteto* cuarteto = nullptr;
    int carril = 0;
  };
  // Four zones' blocks solved side by side, one lane each: row i of the factors holds
  // the terms i of the two history sums, row i of X and D the histories of hour h - i
  // (row 0 the hour's last solve). A lane's rows past its own terms hold zeros.
  struct alignas(64) Cuarteto {
    static constexpr int kCarriles = 4;
    HoraRepetida* bloque[kCarriles] = {};
    float denominadores[HoraRepetida::kTerminos][kCarriles] = {};
    float gCorregido[HoraRepetida::kTerminos][kCarriles] = {};
    float X[HoraRepetida::kTerminos][kCarriles] = {}, D[HoraRepetida::kTerminos][kCarriles] = {};
    float g0[kCarriles] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Row j of the elements between zones: the neighbour's index in the row of
    // deviations and the element's conductance (0 past a lane's own elements).
    int vecina[HoraRepetida::kEntre][kCarriles] = {};
    float conductancia[HoraRepetida::kEntre][kCarriles] = {};
  };
  HoraRepetida* horaRepetida = nullptr;  // the building's block for this zone, while its loop runs
  // The terms CalculaCargaHoraPropia took, for AnotaHora.
  float v0Hora = 0.0f, rcExteriorHora = 0.0f, cargaBaseHora = 0.0f, terminoHora = 0.0f;

 private:
  // ResuelveHora past the later iterations' repeat; with aparte, PreparaHora.
  bool resuelveHora(bool primeraIteracion, int hora, int nZonas, float** caudales, float* desviaciones, bool aparte);
  void aparcaFilas(AlmacenTemporal& almacen);
  // The parked record's bytes from desplazamiento on, in the summary file or the store.
  void escribeAparcado(int desplazamiento, const void* datos, size_t n) const;
  void leeAparcado(int desplazamiento, void* datos, size_t n) const;
  // The zone's SPACE block; a missing block ends the run.
  std::unique_ptr<LeerBDL> bloqueEspacio() const;
  void leeHigrometria(const LeerBDL& espacio);
  void factoresPrecalculados();
  void instalaFactoresLigeros();
  int tipoComponente(size_t i) const;
  void reduceAireHora(int hora);
  struct TerminosHora;
  TerminosHora terminosHora(int hora, std::vector<float>& aireZonas);
  void aplicaTerminos(int hora, const TerminosHora& terminos, const float* aireZonas, float* componentes) const;
  void completaComponentes(int hora, float* componentes);
  void sumasElementos(int horas, std::vector<float>& sumas) const;
  void componentesDeSumas(int hora, int horas, const std::vector<float>& sumas, float* componentes) const;
  // CalculaCargasAire with the hour's RecuperaHora already known; without latentesAire
  // the infiltration's and ventilation's latent loads are left 0.
  CargasAire cargasAire(int hora, const float* componentes, float tInterior, float factorLatente, bool recupera,
                        bool latentesAire = true);
  void escribeEnteroResumen(int desplazamiento, std::int32_t valor);
  std::unique_ptr<CondicionesOperacionales> condicionesPropias_;
  // While the results are written: each element's component kind, which the elements'
  // faces, names and the zones' kinds fix for the whole pass.
  std::vector<int> tiposComponentes_;
  // The last hour CalculaCaudalExteriorHora worked out, with its flow and share.
  int horaCaudalExterior_ = -1;
  float caudalExterior_ = 0.0f, fraccionExterior_ = 0.0f;
};

// Asked for by every zone every hour: inline.
inline float Zona::DensidadCalor(float t) const {
  if (const Global2* g = Global2::DameInstancia()) return g->RoCpAire(t);
  return entorno::defectos().roCp * 293.15f / (t + 273.15f);
}

namespace zona {
// The hour's value of a series, 0 outside it (or for no series).
inline float en(const std::vector<float>& v, int h) { return h >= 0 && h < static_cast<int>(v.size()) ? v[h] : 0.0f; }
inline float en(const std::vector<float>* v, int h) { return v ? en(*v, h) : 0.0f; }
inline float en(const float* v, int h) { return v && h >= 0 ? v[h] : 0.0f; }
// The same for a series of n hours.
inline float en(const float* v, int n, int h) { return v && h >= 0 && h < n ? v[h] : 0.0f; }
}  // namespace zona

inline float Zona::TemperaturaExterior(int h) const {
  const std::vector<float>* t = entorno::clima().temperatura;
  return zona::en(t, h);
}
inline float Zona::HumedadExterior(int h) const {
  const std::vector<float>* w = entorno::clima().humedad;
  return zona::en(w, h);
}
inline float Zona::TemperaturaReferencia(int h) const {
  return zona::en(condicionesOperacionales->temperaturaHoraria, h);
}
inline float Zona::Ocupantes(int h) const {
  return zona::en(condicionesOperacionales->ocupantesSensibleHorario, h);
}
inline float Zona::ConsignaCalefaccion(int h) const {
  const CondicionesSistemas* cs = condicionesSistemas;
  return cs ? zona::en(cs->consignaCalefaccion, cs->NumeroHoras(), h) : 0.0f;
}
inline float Zona::ConsignaRefrigeracion(int h) const {
  const CondicionesSistemas* cs = condicionesSistemas;
  return cs ? zona::en(cs->consignaRefrigeracion, cs->NumeroHoras(), h) : 0.0f;
}
inline float Zona::Temporada(int h) const {
  return condicionesSistemas ? zona::en(condicionesSistemas->temporada, h) : 0.0f;
}

inline bool Zona::RecuperaHora(int h, float tExterior) const {
  if (!condicionesSistemas) return false;
  if (!(tExterior > condicionesSistemas->temperaturaRecuperacion)) return false;
  const Global2* g = Global2::DameInstancia();
  return g && g->EsPeriodoCalefaccion(h) ? tExterior < ConsignaCalefaccion(h) : tExterior > ConsignaRefrigeracion(h);
}

inline float Zona::SalidaRecuperador(bool recupera, float tExterior, float tInterior, float caudal) const {
  if (!recupera) return tExterior;
  const CondicionesSistemas& cs = *condicionesSistemas;
  const float t = tExterior - (tExterior - tInterior) * cs.eficienciaRecuperacion;
  return DensidadCalor(t) * caudal * std::fabs(t - tExterior) >= cs.potenciaRecuperacion ? t : tExterior;
}

inline float Zona::TemperaturaRecuperador(int h, float tExterior, float tInterior, float caudal) const {
  return SalidaRecuperador(RecuperaHora(h, tExterior), tExterior, tInterior, caudal);
}

inline float Zona::AlturaNeta() const {
  const float forjado = entorno::defectos().alturaForjado;
  return altura > forjado ? altura - forjado : altura;
}

}  // namespace motor
