#pragma once
// The envelope element of the engine: every opaque wall, roof, partition, ground-contact
// wall, Trombe wall, window and radiant panel. It holds what they all share (faces and
// their polygons, face codes, surface properties, the per-space value table, thermal
// bridges, the sky-factor matrices of the first face) and declares the interface
// through which zones, zone air nodes, the building and the element table reach them.
//
// Face codes: a negative code c looks into the space with index -c-1; a code of zero or
// more is the index of an outside surface in the excitations' list.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Punto.h"

namespace motor {

class PoliArea;
class WaterPondSurface;
class Pdec;
class WaterRadiator;
class AirRadiator;

// Tilt (0 facing up, 90 vertical, 180 facing down) and azimuth (0 north, 90 east) in
// degrees, both in [0, 360), of an outward normal.
void OrientacionNormal(const Punto& normal, float* inclinacion, float* acimut);

// The tilts an element is taken as a roof or a floor at when nothing else says so: the
// bounds stand between the vertical and the horizontal glazings' films.
inline bool InclinacionDeTecho(float inclinacion) { return inclinacion < 60.0f || inclinacion > 300.0f; }
inline bool InclinacionDeSuelo(float inclinacion) { return inclinacion > 150.0f && inclinacion < 210.0f; }

class Elemento {
 public:
  Elemento();
  virtual ~Elemento();

  Elemento(const Elemento&) = delete;
  Elemento& operator=(const Elemento&) = delete;

  // Copies of a face's outline and contour (the caller keeps its own polygons).
  void PonCaraA(const PoliArea* poligono, const PoliArea* contorno);
  void PonCaraB(const PoliArea* poligono, const PoliArea* contorno);

  void PonTempAireLocal(float t) { tempAireLocal = t; }
  void PonHoraActual(float h) { horaActual = h; }

  // Entry indice (0 or 1) of the pair of space -codigoZona-1.
  void PonValorZona(int codigoZona, int indice, float valor);
  void DameValorZona(int codigoZona, int indice, float* valor) const;

  void ReservaPuentes();
  // An hourly series of nothing but +0 is let go: its readers take 0 beyond its end.
  static void SueltaSiCeros(std::vector<float>& serie);
  // flujoPuentes[1][h] += d; an empty series takes on the zeros it stands for only when
  // d would change one of them (+0 + -0 is +0).
  void SumaPuenteZona(int h, float d) {
    std::vector<float>& p = flujoPuentes[1];
    if (h < 0) return;
    if (size_t(h) >= p.size()) {
      if (!p.empty() || d == 0.0f || h >= horasRun()) return;
      p.resize(size_t(horasRun()), 0.0f);
    }
    p[size_t(h)] += d;
  }
  void AcumulaPuenteTermico(int tipo, float psi, float fRsi, float longitud, float factor);
  void CompruebaFRsi(float fRsiMinimo);

  // Sky-factor matrices of the first face; the getters hand out copies.
  void PonFactoresA(int n, const float* v);
  void PonFactoresB(int n, const float* v);
  void PonFactoresC(int n, const float* v);
  std::vector<float> DameFactoresA(int n) const;
  std::vector<float> DameFactoresB(int n) const;
  std::vector<float> DameFactoresC(int n) const;
  bool TieneFactoresA() const { return hayFactores[0] != 0; }
  bool TieneFactoresB() const { return hayFactores[1] != 0; }
  bool TieneFactoresC() const { return hayFactores[2] != 0; }

  // ---- The element interface. Default bodies do nothing or answer 0. ----
  virtual float DameCoeficienteInterior(float hcA, float hrA, float hcB, float hrB);
  // The same balance with the zone on the first face and the second one looking to the
  // other side (an element between two zones, seen from the zone on its first face).
  // The sixteen values keep their faces' order. By default the element is alike from
  // both sides.
  virtual float DameCoeficienteInteriorA(float hcA, float hrA, float hcB, float hrB) {
    return DameCoeficienteInterior(hcB, hrB, hcA, hrA);
  }
  virtual float DameTerminoIndependienteA(int hora, int zona, float e1, float e2, float e3, float e4, float e5,
                                          float e6, float e7, float e8, float e9, float e10, float e11, float e12,
                                          float e13, float e14, float e15, float e16) {
    return DameTerminoIndependiente(hora, zona, e1, e9, e10, e11, e12, e13, e14, e15, e2, e3, e4, e5, e6, e7, e8,
                                    e16);
  }
  virtual float DameFactorInterior(float hcExt, float hrExt, float hcInt, float hrInt);
  virtual float DameTerminoIndependiente(int hora, int zona, float e1, float e2, float e3,
                                         float e4, float e5, float e6, float e7, float e8,
                                         float e9, float e10, float e11, float e12, float e13,
                                         float e14, float e15, float e16);
  virtual void CalculaGananciaSolarHora(int hora, float angulo, float directa, float difusa,
                                        float tercera, float* fU, float* a, float* t1,
                                        float* t2, float* tB, float* tD);
  virtual void CalculaRespuestasUnitarias(int zona, int horas, float* s1, float* s2,
                                          float* s3, float* s4);
  // The sums over all time of the third and fourth unit responses for the zone (the
  // faces' temperatures after a unit absorbed pulse), when the element knows them in
  // closed form; false: the zone sums the responses it has.
  virtual bool SumasRespuestaUnitaria(int zona, double* s3, double* s4) const;
  virtual void PreparaExcitacion(int codigo);
  virtual void AnadeArea(float area);
  virtual void CalculaRespuestaClima(int zona, const float* temperaturas);
  virtual void CalculaRespuestaReferencia(int zona, int horas);
  virtual void CalculaRespuestaZonas(int zona);
  virtual void CalculaCamaraHora(int hora, float* salida, float tZona);
  virtual void ActualizaEstadoCamara(int hora, unsigned char abierto, float a, float b);
  virtual void DameFlujoCamara(int hora, float* flujo, float tSalida, float tZona);
  // An element with its own air channel (tieneCamara): how its vents run (0 zone to
  // zone, 1 zone to outside, 2 outside to zone, 3 outside to outside) and its air mass
  // flow with the vents open, kg/s. Series camara[0] is the open fraction of each hour,
  // camara[1] the channel's outlet temperature.
  // The window's sun of the hour after the zone's weighting (transmitted and absorbed),
  // W per m2 of element; 0 for the other elements.
  virtual float DameGananciaSolarZona(int) const { return 0.0f; }
  // DameGananciaSolarZona of hours desde..hasta - 1, into valores[0..].
  virtual void GananciasSolaresZona(int desde, int hasta, float* valores) const {
    for (int h = desde; h < hasta; ++h) valores[h - desde] = DameGananciaSolarZona(h);
  }
  virtual int DameTipoCamara() const { return 0; }
  virtual float DameCaudalCamara() const { return 0.0f; }
  virtual float DamePermeabilidad();
  virtual void DameMasaSuperficial(float* masa);
  virtual void DameFactorSolarA(float* f);
  virtual void DameFactorSolarB(float* f);
  virtual void DameTransmitancia(float* t);
  virtual void DameAbsortancia(float* a);
  // How face `cara` (0 the first, 1 the second) takes interior radiation in an hour: the
  // share it absorbs and the share it lets out of the zone; the rest it reflects.
  virtual void OpticaInterior(int hora, int cara, float* absorbida, float* transmitida);
  // Conductance of the element's thermal bridges, W/K.
  virtual float ConductanciaPuentes() const { return 0.0f; }
  virtual void DameUA(float* ua);
  virtual void DameUATotal(float* ua, float hA, float hB);
  virtual void DameUATotalB(float* ua, float hA, float hB);
  // Zone weighting: the zone's denominator and numerator, the weight x of the
  // unweighted series, a second numerator (beam gains of windows), two values no
  // element uses, the beam weight, a solar multiplier and the periodic flag.
  virtual void AplicaRespuestaZona(int horas, int nDen, const float* den, int nNum,
                                   const float* num, float x, int nNumB, const float* numB,
                                   float sinUso1, float sinUso2, float xB, float fs,
                                   bool periodico);
  virtual void DameFlujoInterior(int zona, float* salida, int horas);
  // Drops the hourly series that only the zone's weighting reads (the unweighted
  // fluxes and, for windows, the transmitted sun): a run in which nothing reads them
  // again once its zones have weighed them holds them one zone at a time. The climate
  // and reference responses make them again.
  virtual void LiberaEntradas() {}
  // Drops, until the zone's weighting makes them, the weighted series a run that parks
  // them holds only from the loads on (see AparcaSeries).
  virtual void LiberaRespuestas() {}
  // The series the results read again once the hour loop is over (the zone-weighted
  // flux and its bridges' share, a window's weighted sun), held in the run's store from
  // the zones' loads to their results instead of in hand: AparcaSeries writes them there
  // and frees them; TraeSeries reads back those of `cuales` (bits in the order of
  // SeriesAparcables) for one zone's results; VuelveAAparcar frees them again, writing
  // anew only those MarcaSeriesCambiadas named. An element never parked keeps them in
  // hand, and one with an air channel (which the hour loop weighs) is never parked.
  static constexpr unsigned kSerieFlujo = 1u << 0, kSeriePuentes = 1u << 1, kTodasLasSeries = ~0u;
  void AparcaSeries();
  void TraeSeries(unsigned cuales = kTodasLasSeries);
  void VuelveAAparcar() {
    if (!lugaresSeries_.empty()) AparcaSeries();
  }
  void MarcaSeriesCambiadas(unsigned cuales = kTodasLasSeries) { seriesCambiadas_ |= cuales; }
  virtual void CompruebaFactorTemperatura(float fRsiMinimo, float hA, float hB);
  virtual void CompruebaULimite(float uLimite, float sinUso1, float sinUso2,
                                float permeabilidadLimite);
  // Twelve monthly values each.
  virtual void CompruebaCondensaciones(float fRsiMinimo, float hA, float hB,
                                       const float* tExterior, const float* tInterior,
                                       const float* hrExterior, const float* hrInterior);
  virtual void IniciaHistoria(float temperatura, float flujo);
  virtual void LiberaHistoria();
  virtual void DameCoeficientesFlujoZonal(float* c1, float* c2, float* c3, float* h1,
                                          float* h2);
  virtual void CalculaHoraZonal(float* tExt, float* tInt, float radiacionInterior);
  virtual void ActualizaHistoriaZonal(float tA, float tB);
  virtual void ActualizaHistoria(float tA, float tB);
  virtual void DameCoeficientesCTF(float* c1, float* c2, float* c3, float* h1, float* h2);
  virtual float CalculaTemperaturaCaraA(float tB, float tEntorno, float hc, float hr);
  // The second face's temperature from the first one's and its own surroundings.
  virtual float CalculaTemperaturaCaraB(float tA, float tEntorno, float hc, float hr) {
    return CalculaTemperaturaCaraA(tA, tEntorno, hc, hr);
  }
  virtual void DameSolarTransmitida(float* q);
  virtual float DameConductanciaNodos(int i, int j);
  virtual float DameTerminoNodo(int i);
  virtual void PonTemperaturasNodos(int hora, float t1, float t2);
  virtual void AvanzaPaso(int hora);
  virtual float DameSalidaA();
  virtual float DameSalidaB();
  virtual int DameIndiceEntrada();
  virtual void PonEntrada(float valor);
  virtual void AvanzaPolutante(int polutante, float cA, float cB);
  virtual void DameCoeficientesPolutante(int polutante, float* e1, float* e2, float* e3,
                                         float* e4, float* e5);
  virtual void DameEmisionPolutante(int polutante, float* emision);
  // A length of the exposed perimeter and the thickness of the wall standing on it.
  virtual void AnadePerimetro(float longitud, float espesorMuro = 0.0f);
  virtual void PreparaTerreno();
  virtual void PonNumero(int numero);

  // ---- Fields (read and set by the element's heirs and its callers) ----
  std::string tipo = "none";    // type word
  float absortanciaA;           // first face, ABS-CORTA
  float emisividadA;            // first face, EMISIVIDAD
  float absortanciaB;
  float emisividadB;
  unsigned char compruebaRequisitos = 1;
  unsigned char conResultados = 0;  // the zone asks for the element's results file
  std::string clase;            // class word ("onedimensional_wall", "window", ...)
  std::unique_ptr<PoliArea> poligonoA, contornoA, poligonoB, contornoB;
  float horaActual = 0.0f;      // time of the run in hours at the current step
  float tempAireLocal = 0.0f;   // air temperature in front of the element
  int numCaras = 0;
  int carasHaciaEspacios = 0;
  std::vector<int> codigos;     // one per face
  std::vector<float> areas;     // m², one per face
  std::string nombre;
  // [0]: heat flux at the zone's face per hour; [1]: what the zone derives from it.
  std::vector<float> flujo[2];
  // [0]: thermal-bridge flux per m² of the first face; [1]: the zone-weighted one, held
  // empty while every hour is +0 (as for every element without a bridge).
  std::vector<float> flujoPuentes[2];
  int funcionConveccion = -1;   // user FUNCTION index of the outside hc, -1 none
  int funcionRadiacion = -1;
  int funcionAbsortancia = -1;
  unsigned char tieneEstanque = 0;
  WaterPondSurface* estanque = nullptr;
  unsigned char tienePdec = 0;
  Pdec* pdec = nullptr;
  unsigned char tieneRadiadorAgua = 0;
  WaterRadiator* radiadorAgua = nullptr;
  unsigned char tieneRadiadorAire = 0;
  AirRadiator* radiadorAire = nullptr;
  // HCINT and HRINT of each face toward a space, in face order: constant over the run,
  // so one value a face rather than an hourly series.
  std::vector<float> hcInterior, hrInterior;
  unsigned char tieneCamara = 0;
  std::vector<float> camara[2];  // air-channel series, only with tieneCamara
  // Sky-factor matrices.
  std::vector<float> factores[3];
  unsigned char hayFactores[3] = {0, 0, 0};
  // Copies of the face vertices (outline, contour) of each face.
  std::vector<Punto> puntosA[2], puntosB[2];
  int numPuntos = 0;
  // Thermal bridges: one slot per THERMAL-BRIDGE type of the defaults plus one.
  std::vector<float> psiMedio, fRsiPuente, longitudPuente;
  int numPuentes = 0;
  // Read by the zone: the element lies on the ground (a floor whatever its tilt; set by a
  // ground-contact element from the building's floor mark), and three attributes it
  // keeps in its element tables without reading them.
  unsigned char enTerreno = 0;
  int atributos[3] = {0, 0, 0};

 protected:
  int horasRun() const;
  // The series AparcaSeries parks; an heir adds its own after the base's.
  virtual void SeriesAparcables(std::vector<std::vector<float>*>& series);

 private:
  void ponCara(const PoliArea* poligono, const PoliArea* contorno, std::unique_ptr<PoliArea>& pol,
               std::unique_ptr<PoliArea>& con, std::vector<Punto>* puntos);
  // The per-space pairs written so far, by row: an element is seen by a space or two,
  // and a row never written reads 0.
  struct ValorZona {
    int fila;
    std::array<float, 2> valor;
  };
  std::vector<ValorZona> valoresZona;
  int filasZona = 0;
  // Place in the run's store and length of each parked series (empty: never parked).
  std::vector<std::pair<std::int64_t, size_t>> lugaresSeries_;
  unsigned seriesFuera_ = 0;  // parked and not in hand, one bit a series
  // Parked as all zero bits: nothing of it written to the store, it comes back as zeros
  // (its place, if it had one, kept for a later value of the same length).
  unsigned seriesCeros_ = 0;
  unsigned seriesCambiadas_ = 0;
};

}  // namespace motor
