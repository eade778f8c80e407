#pragma once
// The run's weather and what each exterior surface feels hour by hour: beam and diffuse
// irradiance, angle of incidence, outdoor air and radiant temperatures, humidity and the
// exterior film coefficients. Sky view factors come from sky-patch matrices of each
// surface; in the Plintovar mode the surfaces' sky exposure is also coupled through
// their inter-reflections.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Meteorologia.h"
#include "engine/ObjetoBase.h"
#include "engine/RadiacionInterior.h"

namespace motor {

class PoliArea;
class PropRadVariables;
class Radiacion;
class Recinto;
namespace entorno {
struct SeriesExterior;
}

class Excitacion : public ObjetoBase, public RadiacionInterior {
 public:
  using RegistroVentana = std::array<float, 16>;  // the window record of Mattrix
  using Tabla = std::vector<float>;                // one sky-patch table, DISCR-FI × DISCR-TE
  using TablasComponentes = std::array<Tabla, 3>;  // x, y, z weighted tables

  // The twelve hourly tables of Calcula, one series of the run per surface each.
  enum Serie {
    kDirecta = 0,            // beam with the sunlit fraction
    kDifusa,                 // diffuse
    kAngulo,                 // incidence angle, degrees
    kRadiante,               // outside radiant temperature
    kAire,                   // outdoor air temperature
    kHumedad,                // outdoor humidity ratio
    kConveccion,             // exterior convection coefficient
    kRadiacion,              // exterior radiative coefficient
    kDirectaVentana,         // window beam without the sunlit fraction
    kDirectaVentanaSombra,   // window beam with the window's own sunlit fraction
    kDifusaVentanaConstante, // window diffuse with FF-SKY-C
    kDifusaVentana,          // window diffuse with the window's sky factor
    kNumSeries
  };

  Excitacion(const char* ficheroClima, int conSombras = 0);
  ~Excitacion() override;

  // Allocates the hourly arrays and reads the climate file for the hours of the run
  // (packed binary for ".bin", else the text layout). A climate file that cannot be
  // read in full ends the run.
  void LeeClima();
  void LeeClimaBinario(const char* fichero, int primera, int ultima);
  void LeeClimaTexto(const char* fichero, int primera, int ultima);

  // CALCULATION-METHOD: a word beginning with 'I' selects 0, with 'D' 1; any other
  // word leaves the method as it is (0 at the start).
  void PonMetodo(std::string_view metodo);
  int DameMetodo() const { return metodo; }

  // The enclosure of all surfaces, the window and opaque-door surface indices (sorted
  // ascending) and one record per window, in the order of the window list. The
  // elements then read their exterior series from this object (ConectaEntorno).
  void PonSitio(Recinto* recinto, const int* ventanas, const int* puertas, const RegistroVentana* valoresVentana,
                int nVentanas, int nPuertas);
  // Diffuse reflectance of each surface of the enclosure, for the inter-reflections of
  // the Plintovar mode.
  void PonReflectancias(std::vector<float> reflectancias);

  // Sky view factors (and, in the Plintovar mode, the inverted inter-reflection matrix).
  void CalculaFactoresCielo(std::string_view programa);
  // Sky view factor integrated from a sky-patch table (v[i + nAltura × j], i altitude
  // row, j azimuth column) of the surface.
  float FactorCielo(const float* matriz, int nAzimut, int nAltura, int superficie) const;
  // Sunlit fraction at a sun position from a sky-patch table (bilinear).
  float FraccionSoleada(float azimut, float altura, const float* matriz) const;
  void ComponentesSoleadas(float azimut, float altura, const TablasComponentes& matrices, float c[3]) const;

  // The twelve hourly tables of every surface (DIRECTO and MATRICIAL runs).
  void Calcula();
  // Makes surface `indice` the current one, its series ready for the elements: those of
  // Calcula when it ran, else computed by the method's variant.
  void CalculaSuperficie(int indice);
  void CalculaSuperficieDirecto(int indice);
  void CalculaSuperficieIndirecto(int indice);

  // 1 when both face codes are negative; else, for the first non-negative code, 4 for a
  // window, 2 for an opaque door, 0 otherwise.
  int ClasificaCaras(const int caras[2]) const;
  bool EsCaraExterior(int a, int b) const;

  // The excitation series of the current surface, as the elements read them. A window
  // with its own devices (setback, fins, overhang) is handed its device-shaded beam and
  // its own sky factor's diffuse in place of the bare surface's.
  entorno::SeriesExterior SeriesActuales() const;
  // Makes this object the one the elements ask for the series of an exterior surface.
  void ConectaEntorno();

  // Sky-patch tables held for a surface (from the description, or stored by Calcula).
  struct MatricesSuperficie {
    bool dadas = false;
    Tabla superficie;  // the surface's own
    Tabla ventana;     // a window's, refined by its own devices
  };
  void PonMatrices(int superficie, MatricesSuperficie matrices);
  const MatricesSuperficie* DameMatrices(int superficie) const;

  const Tabla& DameSerie(Serie serie, int superficie) const;
  bool TablasCalculadas() const { return calculadas; }

  std::string ficheroClima;

  // Site.
  float latitud = 0.0f;
  float longitud = 0.0f;
  float altitud = 0.0f;  // third number of the text file's site line; 0 with the packed file
  float husoHorario = 0.0f;

  // One value per hour of the run, index 0 = the run's first hour.
  std::vector<float> temperaturaExterior;  // °C
  std::vector<float> temperaturaCielo;     // °C
  std::vector<float> directaHorizontal;    // W/m²
  std::vector<float> difusaHorizontal;     // W/m²
  std::vector<float> azimutSolar;          // degrees from south, west positive
  std::vector<float> cenitSolar;           // degrees
  std::vector<float> humedadAbsoluta;      // kg/kg
  std::vector<float> velocidadViento;      // m/s
  std::vector<float> direccionViento;      // degrees

  double gradosARadianes = 0.01745329251994;
  unsigned char modoAntiguo = 1;
  unsigned char conSombras = 0;
  int metodo = 0;
  int plintovar = 0;

  // Results of CalculaFactoresCielo, per surface of the enclosure.
  int numeroSuperficies = 0;
  std::vector<float> factoresCielo;
  std::vector<Tabla> matricesParche;
  std::vector<TablasComponentes> componentes;             // the surface's own components
  std::vector<std::vector<float>> inversaInterreflexion;  // Plintovar: (I - ρF)^-1
  std::vector<TablasComponentes> componentesInterreflejadas;

  // Working values of the surface and hour being computed.
  float azimutActual = 0.0f, alturaActual = 0.0f;
  float directaActual = 0.0f, difusaActual = 0.0f, cieloActual = 0.0f;
  float factorSuperficie = 0.0f, factorVentana = 0.0f;
  float factorCieloConstante = 0.5f;  // FF-SKY-C

  std::unique_ptr<Meteorologia> meteorologia;

  // ---- Interior solar distribution of one space at a time (the zone drives it) ----
  void CreaRadiacion(int espacio, int nx, int ny, int nz, int* nRayos) override;
  // Traces every target's face toward the space (its own enclosure holds them all).
  void PreparaRadiacion(const std::vector<Elemento*>& objetivos, int espacio) override;
  // Year of hourly irradiances on the traced targets; fracciones[0] winter, [1] summer:
  // each target's absorbed share of the space's total.
  void CalculaRadiacion(int directa, int iluminacion, std::vector<float> fracciones[2]) override;
  // The box model with each orientation's seasonal sums from its representative window.
  void ReparteRadiacion(const CajaSolar& caja, int temporada, std::vector<float> fracciones[2]) override;
  void BorraRadiacion() override;
  // The enclosures the rays meet beyond the space: the building's exterior surfaces
  // (by default the enclosure of PonSitio) and the shades (none by default).
  void PonRecintosRadiacion(Recinto* exteriores, Recinto* sombras);
  Radiacion* DameRadiacion() const { return radiacion.get(); }
  // The traced face of target i (null when the target has no outline).
  PoliArea* DameSuperficieRadiacion(int i) const;

  // Angular distribution (library directory) of every traced surface, and the density
  // of sample points on the traced faces.
  std::string ficheroDistribucion = "DistribucionDifusa.txt";
  float puntosPorMetro = 4.0f;
  int maximoPuntos = 100;

 private:
  void reservaSeries(int n);
  int nAzimut() const;
  int nAltura() const;
  bool enLista(const std::vector<int>& lista, int codigo) const;
  int indiceVentana(int superficie) const;
  // Whether a window record holds a device that can shade the glass.
  static bool tieneProtecciones(const RegistroVentana& v);
  void compruebaSuperficie(int indice) const;
  // One hour of the DIRECTO/INDIRECTO variants into the current series.
  void horaVariante(int t, float aire, float humedad, const TablasComponentes& c, float fs, const float n[3],
                    bool conHrext);

  Recinto* recinto = nullptr;
  std::vector<int> ventanas, puertas;
  std::vector<RegistroVentana> valoresVentana;
  std::vector<float> reflectancias;
  std::vector<MatricesSuperficie> matricesDadas;

  bool calculadas = false;
  // Per series and surface the index of its hours in seriesGuardadas, where each
  // distinct series is kept once (outdoor air, humidity, a window table of a wall, a
  // surface like another...).
  std::array<std::vector<int>, kNumSeries> tablas;
  std::vector<char> conProtecciones;  // per surface of Calcula: a window with its own devices
  std::deque<Tabla> seriesGuardadas;
  std::unordered_map<std::uint64_t, std::vector<int>> seriesPorHuella;
  int guardaSerie(const Tabla& serie);
  const Tabla& tabla(Serie serie, int superficie) const {
    return seriesGuardadas[size_t(tablas[size_t(serie)][size_t(superficie)])];
  }

  // The current surface: an index into the tables, or the variant's own series.
  int superficieActual = -1;
  bool actualDeTablas = false;
  std::array<Tabla, kNumSeries> seriesVariante;
  float temperaturaReferencia = 17.0f;  // second reference temperature of the variants
  bool conectado = false;

  std::unique_ptr<Radiacion> radiacion;
  int espacioRadiacion = -1;
  Recinto* recintoExterioresRadiacion = nullptr;
  Recinto* recintoSombrasRadiacion = nullptr;
  std::unique_ptr<Recinto> recintoEspacioRadiacion;
  // One traced face per target, in target order (null when the target has none).
  std::vector<std::unique_ptr<PoliArea>> superficiesRadiacion;
  std::vector<std::unique_ptr<PropRadVariables>> propiedadesRadiacion;
  std::vector<float> reflectanciasRadiacion, areasRadiacion;
};

}  // namespace motor
