#pragma once
// The building of one run: the description turned into the engine's objects. One long
// constructor counts the objects, reads the floors and spaces with their walls, the
// user functions and the building parameters, builds the operating and system
// conditions, creates one zone (a thermal zone, or a zone air node in the DIRECTO
// method) per simulated space and writes the trace of the bridge contours. The placement
// routines carry every polygon from its local plan frame into building coordinates.
//
// Texts (names, keys, messages) are Windows-1252 bytes like the description. Object
// names are held with their double quotes. A space's code towards zones and elements is
// -1 - its index in the description (the first space is -1).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ElementContour.h"
#include "engine/Punto.h"

namespace motor {

class CondicionesOperacionales;
class CondicionesSistemas;
class Domain;
class Elemento;
class Excitacion;
class LeerBDL;
class PasosZona;
class PoliArea;
class Progreso;
class RejillaContornos;
class Recinto;
class Zona;
class ZonalZone;

class Edificio {
 public:
  static constexpr float kNoDado = -1e10f;     // a placement value that is not given
  static constexpr int kMaxSuelos = 200;       // floor-element names per space
  static constexpr int kValoresDispositivo = 16;
  static constexpr size_t kMaxNombre = 250;    // object names, quotes included
  static constexpr size_t kMaxExpresion = 249; // a FUNCTION's expanded expression
  static constexpr const char* kCondicionesPorDefecto = "SIN-FUENTES-INTERNAS-POR-DEFECTO";
  static constexpr const char* kSistemasPorDefecto = "NO-ACONDICIONADO-POR-DEFECTO";

  using Dispositivos = std::array<float, kValoresDispositivo>;

  // Radiative properties of a face for the solar and interior-radiation calculations:
  // radiant points, the BULB-TRA and BULB-REF files (read only when their value is
  // above 0), transmittance and reflectance.
  struct PropiedadesRadiantes {
    int puntos = 1;
    std::string ficheroTransmitancia = "default.bulb";
    std::string ficheroReflectancia = "default.bulb";
    float transmitancia = 0.0f;
    float reflectancia = 0.0f;
  };

  // Location modes of a wall.
  enum ModoMuro { kModoLado = 0, kModoCoordenadas = 1, kModoPoligono = 2 };

  // One contour of the bridge trace: its two end points and its elements.
  struct TrazaContorno {
    std::array<float, 6> valores{};
    std::vector<int> elementos;
  };

  // The run-wide objects (reader, defaults, Global2, schedules) must exist; the
  // excitations read the climate here.
  Edificio(const std::string& metodo, const std::string& programa, const std::string& ficheroClima,
           Excitacion& excitacion);
  virtual ~Edificio();

  Edificio(const Edificio&) = delete;
  Edificio& operator=(const Edificio&) = delete;

  // ---- Floors and spaces ----
  void DimensionaElementos();
  void LeePlanta(const std::string& nombre);
  void LeeEspacio(const std::string& nombre);

  // ---- Placement ----
  // The angle of a plan vector as the placement measures it.
  static float AnguloColocacion(float vx, float vy);
  // The angle of a plan vector for the turn of a space.
  static float AnguloLado(float x, float y);
  // Turns and moves n points so that the segment C-D is laid along P-Q (or by the given
  // azimuth) and x, y are added (P - C when not given). salida may be entrada.
  static void TransformaPuntos(const Punto& P, const Punto& Q, const Punto& C, const Punto& D, float azimut,
                               float x, float y, int n, Punto* salida, const Punto* entrada);
  static void ColocaSobreReferencia(const Punto& P, const Punto& Q, float azimut, float x, float y, int n,
                                    Punto* salida, const Punto* entrada);
  // The side of polygon `poligono` from vertex `vertice` to the next one; (0, 0)-(1, 0)
  // when the polygon has no such vertex.
  void LeeLadoReferencia(const std::string& poligono, const std::string& vertice, Punto& P, Punto& Q) const;
  void ColocaSobreLado(const std::string& poligono, const std::string& vertice, float azimut, float x, float y,
                       int n, Punto* salida, const Punto* entrada) const;
  // Face A in the given order and face B reversed ("BOTTOM": the other way round).
  static void CreaCaras(std::string_view ubicacion, int n, const Punto* puntos, std::unique_ptr<PoliArea>& caraA,
                        std::unique_ptr<PoliArea>& caraB);
  // The zonal domain's inlet or outlet on the rectangular wall being read.
  void PuntoEntradaRectangulo(Domain& dominio) const;
  void PuntoSalidaRectangulo(Domain& dominio) const;
  // The same on a wall or panel given by its vertices.
  static void PuntoEntradaPoligono(Domain& dominio, std::string_view ubicacion, const Punto* vertices);
  static void PuntoSalidaPoligono(Domain& dominio, std::string_view ubicacion, const Punto* vertices);
  // Direction, length and width of the domain from a plan outline.
  static void DimensionaDominio(Domain& dominio, const Punto* vertices, int n);

  // ---- Readers of walls, windows, shades and virtual surfaces ----
  void LeeCerramiento(int tipo, const std::string& nombre);
  // The steps of LeeCerramiento, over the wall being read.
  struct LecturaMuro;
  void LeeClavesMuro(LecturaMuro& l);
  void SituaMuro(LecturaMuro& l);
  void PropiedadesCaraInterior(LecturaMuro& l);
  void GeometriaMuro(LecturaMuro& l);
  void DominioZonalMuro(LecturaMuro& l);
  void CarasMuro(LecturaMuro& l);
  void VentanasMuro(LecturaMuro& l);
  void RegistraMuro(LecturaMuro& l);
  void CreaElementoMuro(LecturaMuro& l);
  void LeeMuroTrombe(const std::string& nombre);
  void LeePanelRadiante(const std::string& nombre);
  // The window of the wall being read; tipoMuro is the wall kind, acimut, x and y the
  // wall's AZIMUTH, X and Y and modo its location mode.
  void LeeVentana(int tipoMuro, const std::string& nombre, float acimut, float x, float y, int modo);
  // A rectangle in the frame of the wall being read, left in the working faces.
  void CreaSuperficieSombra(float u, float v, float c, float ancho, float angulo, float giro, float desplazamiento,
                            float retranqueo, const std::string& nombre, float acimut, float x, float y, int modo);
  void LeeSombras(const std::string& clave);
  void LeeSombra(const std::string& clave, const std::string& nombre, float acimut, float x, float y);
  void LeeSuperficiesVirtuales();
  void LeeSuperficieVirtual(const std::string& nombre);
  // Every enclosure down to the faces registered in it: the objects counted when they
  // were sized but never read (the walls of a multiplied space, virtual surfaces that
  // went to a space) leave no empty slot for the calculations that walk them.
  void AjustaRecintos();
  // The properties attached to a face, null when none.
  const PropiedadesRadiantes* DamePropiedades(const PoliArea* cara) const;

  // ---- The simulation ----
  // The run of the calculation method: DIRECTO and MATRICIAL first compute the hourly
  // excitations of every surface. The defaults path is handed on and not used.
  void SimulaConProgreso(Progreso* barra, const std::string& defectos);
  // The hour loop of the thermal zones; barra may be null (no progress shown).
  void Simula(Progreso* barra, const std::string& defectos);
  // The zone operations of the time loop go through this object (tests watch them).
  void PonPasosZona(std::unique_ptr<PasosZona> pasos);
  PasosZona& DamePasosZona();

  // ---- Enclosures, building air change and the MATRICIAL loop ----
  // The building's own enclosures; an index out of range ends the run.
  Recinto* DameRecintoExteriores() const { return recintoExteriores.get(); }
  Recinto* DameRecintoEspacio(int espacio) const;
  Recinto* DameRecintoVirtuales() const { return recintoVirtuales.get(); }
  Recinto* DameRecintoSombras() const { return recintoSombras.get(); }
  Recinto* DameRecintoSuperficie(int superficie) const;
  // What the air change is computed from, over the simulated habitable zones.
  struct Envolvente {
    float aVentanas = 0.0f, cVentanas = 0.0f;      // facade windows: area, mean coefficient
    float aLucernarios = 0.0f, cLucernarios = 0.0f;  // roof windows (tilt <= 60 or >= 150)
    float cMedio = 0.0f;                           // over all windows
    float volumen = 0.0f;                          // m3
    float caudal = 0.0f;                           // ventilation, m3/h
    float l = 0.0f;                                // opaque-envelope coefficient
  };
  Envolvente ReuneEnvolvente(std::vector<std::vector<std::vector<float>>>& series);
  // The building-wide air-change rate (1/h); series is seriesZona.
  float CalculaRenovaciones(std::vector<std::vector<std::vector<float>>>& series);
  // The rate from the gathered envelope: the interior pressure that balances the flows.
  static float RenovacionesDe(const Envolvente& e);
  // The net flow through the envelope at interior pressure x; entrada gets the inflows.
  static float CaudalEnvolvente(float x, float cVentanas, float aVentanas, float cLucernarios, float aLucernarios,
                                float l, float volumen, float cAberturas, float& entrada);
  // Opaque-envelope permeability by TYPE-BUILD.
  static float CoeficienteOpaco(const std::string& tipo);
  void CalculaMatricial();

  // ---- Zone summary and comfort results ----
  // Adaptive comfort temperatures of the run from the outdoor temperature.
  struct Confort {
    std::vector<float> mediaDiaria, mediaMovil, confortDiario;  // 365 days
    std::vector<float> mediaMensual, confortMensual;            // 12 months
    // Hour number, month, day, hour of day (all from 1), outdoor temperature, method 1
    // and method 2 comfort temperatures, one value per hour of the run each.
    std::vector<float> columnas[7];
  };
  static Confort TemperaturasConfort(const std::vector<float>& temperaturaExterior, int horas);
  // The discomfort score of every month and space (rows: months) for one season.
  std::vector<std::vector<float>> TablaConfort(const Confort& confort, int horas, bool invierno) const;
  void EscribeResumen();

  // ---- Registry helpers ----
  // Appends an element to the registry (the building owns it).
  Elemento* AnadeElemento(std::unique_ptr<Elemento> elemento);
  // Keeps a face for the life of the building.
  PoliArea* GuardaCara(std::unique_ptr<PoliArea> cara);
  // Index of a space by its quoted name, -1 when none.
  int BuscaEspacio(std::string_view nombre) const;
  bool Simulado(int espacio) const { return espacioMultiplicado[size_t(espacio)] == 0; }
  // The demand-limitation run of the weighting-factor method weighs every element's
  // fluxes once, zone by zone, before the hours: the unweighted series live only
  // while the zones that list the element are weighed (Elemento::LiberaEntradas).
  bool entradasPasajeras() const { return metodo == "INDIRECTO" && programa == "Tarvo"; }
  // Writes the contours into "puentes.dat" of the temporary directory: per contour a line
  // end, its number, its six values and its elements, tab-separated.
  void EscribePuentes() const;

  // ---- Thermal-bridge contours ----
  // Capacity of the contour lists: the contour multiplier times the vertices of every
  // element's outside face.
  int MaximoContornos() const;
  // Cuts the outside faces into segments, merges them into contours and attaches the
  // elements between two spaces; returns the number of contours.
  int CreaContornos();
  // Merges one segment of element `elemento` into the list of `numero` contours; with a
  // grid of the list, only the contours near the segment are tried.
  void FusionaContorno(std::vector<ElementContour>& lista, const ElementContour& segmento, int& numero,
                       int elemento, RejillaContornos* rejilla = nullptr);
  void ClasificaPuente(int contorno);
  void RepartePuentes();
  // Exposed perimeter of the ground floors, then the ground data of every ground-contact
  // element among the first `numero`.
  void PerimetrosEnterrados(int numero);

  // ---- Automatic partitions ----
  void QuitaCerramientosInteriores(int& numero, std::vector<Elemento*>& lista);
  int BuscaSegmentosParticion(std::vector<ElementContour>& segmentos);
  void EspaciosSegmento(std::vector<ElementContour>& segmentos, int indice, const std::vector<Elemento*>& lista);
  int CuentaParticiones();
  // Creates the partition walls and writes "Particio.dat" in the temporary directory.
  void CreaParticiones();
  // Each simulated space's elements, the ground-contact ones last; elements of no
  // simulated space follow in their old order.
  void OrdenaElementos(int numero, std::vector<Elemento*>& lista);
  void NumeraMuros();

  // ---- Minimum requirements ----
  // Twelve monthly values each; zona names the limit table's ZONA object, tablas is the
  // limit-table file. Ends the run (exit code 2) when asked to stop after a failure.
  void CompruebaRequerimientosMinimos(const float* te, float teMedia, const float* ti, const float* hre,
                                      const float* hri, const std::string& zona, const std::string& tablas);
  static void FRsiMinimo(float te, float hri, float& fRsi);
  static void FRsiProduccion(float ti, float te, float hre, float volumen, float g, float n, float& fRsi,
                             float& hri);
  // Adds u, rounded to 2 decimals, unless a value within 0.001 is listed; raises maximo.
  static void AnadeTransmitancia(int& n, std::vector<float>& lista, float& maximo, float u);
  // u times the share of the non-habitable space's losses that go outside.
  void ReduccionNoHabitable(float& u, int elemento, int codigoA, int codigoB) const;
  // The steps of CompruebaRequerimientosMinimos, over the state they share.
  struct Requisitos;
  Zona* ZonaSimulada(int m) const;
  bool EspacioHabitable(int codigoEspacio) const;
  void FRsiEspacios(Requisitos& r, const float* te, const float* ti, const float* hre) const;
  void TotalesEnvolvente(Requisitos& r) const;
  void PorcentajesVentanas(Requisitos& r) const;
  void CompruebaElementos(Requisitos& r, const float* te, const float* ti, const float* hre) const;
  void CompruebaElemento(Requisitos& r, Zona& z, int m, int j, const std::vector<float>& hriMensual, const float* te,
                         const float* ti, const float* hre) const;
  void ResumenRequisitos(Requisitos& r) const;

  // ---- The DIRECTO run ----
  // Steps every zone air node through the heating and cooling months at the run's time
  // step; the modes "Tresk" and "Drulm" write their files before and after it.
  void SimulaDirecto();

  // ---- The building ----
  std::string metodo;
  std::string programa;
  std::string ficheroClima;
  int numeroEspacios = 0;
  std::vector<std::string> nombresEspacio;
  std::vector<int> espacioMultiplicado;
  std::vector<float> multiplicadorEspacio, areaEspacio, alturaEfectivaEspacio;
  std::vector<std::unique_ptr<Domain>> dominiosEspacio;
  std::vector<std::unique_ptr<Zona>> zonas;          // INDIRECTO, MATRICIAL
  std::vector<std::unique_ptr<ZonalZone>> zonasAire;  // DIRECTO
  // Per space: the hourly series of the run of the air it receives, the outdoor air
  // first, then the air from each space of origenesSerie (ascending).
  std::vector<std::vector<std::vector<float>>> seriesZona;
  std::vector<std::vector<int>> origenesSerie;
  std::vector<float> temperaturasZona;
  // Per space: the zone's hourly load times the space's multiplier, after the loop.
  std::vector<std::vector<float>> cargasEspacio;
  std::vector<float> confort23Espacio, confort25Espacio, confort27Espacio;
  // Savings and comfort of a DIRECTO run, multiplier-weighted over the spaces.
  float ahorro = 0.0f;
  float confort23 = 0.0f, confort25 = 0.0f, confort27 = 0.0f, confortMaximo = 0.0f, confortMedio = 0.0f;
  std::vector<std::string> techoEspacio;
  std::vector<std::vector<std::string>> suelosEspacio;
  std::vector<int> numeroSuelosEspacio;
  int numeroPlantas = 0;
  std::vector<std::string> nombresPlanta;
  std::vector<int> plantaDeEspacio;
  std::vector<float> cotaDeEspacio;
  std::vector<std::string> nombrePlantaDeEspacio;
  std::vector<std::unique_ptr<CondicionesOperacionales>> condicionesOperacionales;
  std::vector<std::string> nombresCondicionesOperacionales;
  std::vector<std::unique_ptr<CondicionesSistemas>> condicionesSistemas;
  std::vector<std::string> nombresCondicionesSistemas;
  std::string tipoEdificio = "Unifamiliar";  // TYPE-BUILD
  std::string pararTrasRequisitos;           // STOP-AFTER-MINIMUM-REQUIREMENTS
  float azimutEdificio = kNoDado, xRef = kNoDado, yRef = kNoDado;
  bool iluminacionNatural = false;  // DAYLIGHTING = YES
  float espesorAislamientoPerimetral = 0.0f, resistenciaAislamientoPerimetral = 0.0f;
  float pesoForjado = 0.0f;
  int numeroPilares = 0;
  bool particionesSobrescritas = false, particionesAnadidas = false, particionesPropias = true;
  // Reference points of the floor and building placements.
  Punto origenReferenciaPlanta, finReferenciaPlanta{1.0f, 0.0f, 0.0f};
  Punto origenReferenciaEdificio, finReferenciaEdificio{1.0f, 0.0f, 0.0f};
  // The bridge contours written into "puentes.dat".
  std::vector<TrazaContorno> contornos;
  // Contours of the thermal bridges and segments of the partitions; the lists live
  // during construction only.
  std::vector<ElementContour> contornosPuente;
  int numeroContornos = 0;
  int maximoContornos = 0;
  float tolerancia = 0.005f;  // lengths and cosines
  std::vector<ElementContour> segmentosParticion;
  int numeroSegmentosParticion = 0;
  int numeroParticiones = 0;

  // ---- Element registry and enclosures ----
  // The list owns its elements: a constructor that stops with a message frees them.
  struct ListaElementos : std::vector<Elemento*> {
    ListaElementos() = default;
    ListaElementos(const ListaElementos&) = delete;
    ListaElementos& operator=(const ListaElementos&) = delete;
    ~ListaElementos();
  };
  ListaElementos elementos;  // slots past numeroElementos are empty
  int numeroElementos = 0;
  int numeroSuperficies = 0;
  std::unique_ptr<Recinto> recintoSuperficies, recintoExteriores, recintoVirtuales, recintoSombras;
  int numeroExteriores = 0, numeroVirtuales = 0, numeroCarasSombra = 0;
  std::vector<std::unique_ptr<Recinto>> recintosSuperficie;
  std::vector<std::string> nombresSuperficie;
  std::vector<int> superficieVirtual;
  int numeroSuperficiesVirtuales = 0;
  std::vector<std::unique_ptr<Recinto>> recintosEspacio;
  std::vector<int> superficiesEspacio;
  std::vector<int> superficieVentana;
  std::vector<Dispositivos> dispositivosVentana;
  int numeroVentanas = 0;
  // Surface indices of the exterior walls and roofs, and their count.
  std::vector<int> superficieCerramientoExterior;
  int numeroCerramientosExteriores = 0;
  std::vector<std::string> nombresSombrasEdificio, nombresSombrasFijas, nombresSombrasBloque;
  int numeroSombrasEdificio = 0, numeroSombrasFijas = 0, numeroSombrasBloque = 0;
  // Floor flag of each element of the registry (a floor of its own space).
  std::vector<unsigned char> sueloElemento;

  // ---- The floor being read ----
  int plantasLeidas = 0;
  float alturaPlanta = 0.0f;
  float azimutPlanta = kNoDado, xPlanta = kNoDado, yPlanta = kNoDado;
  float cotaPlanta = 0.0f;
  std::string poligonoPlanta;
  std::unique_ptr<LeerBDL> lectorPoligonoPlanta;
  float multiplicadorPlanta = 1.0f;
  std::vector<std::string> espaciosPlanta;

  // ---- The space being read ----
  int espacioActual = 0;
  std::unique_ptr<LeerBDL> lectorEspacio;
  float alturaEspacio = 0.0f;
  std::string poligonoEspacio;
  std::unique_ptr<LeerBDL> lectorPoligonoEspacio;
  float azimutEspacio = kNoDado, xEspacio = kNoDado, yEspacio = kNoDado;
  float cotaEspacio = 0.0f;
  std::string ubicacionEspacio = "none";
  std::string verticeUbicacion = "V1";
  bool espacioSinPlanta = false;
  Punto origenLado, finLado{1.0f, 0.0f, 0.0f};
  Punto ladoEspacio, ladoPlanta;
  float giroEspacio[2][2] = {{1.0f, 0.0f}, {0.0f, 1.0f}};
  std::vector<Punto> contornoEspacio;
  int espacioRadiacion = -1;

  // ---- The wall being read (its base, direction, tilt in radians) ----
  Punto p1Muro, p2Muro, direccionMuro;
  float longitudMuro = 1.0f;
  float inclinacionMuro = 1.5707964f;
  float cotaBaseMuro = 0.0f;
  float alturaMuro = 0.0f;
  std::unique_ptr<LeerBDL> lectorMuro, lectorPoligonoMuro, lectorVentana;
  std::string poligonoMuro;       // its own POLYGON, empty when none
  std::string ubicacionMuro;      // LOCATION, "none" when absent
  std::string verticeMuro = "V1"; // the space-polygon vertex of LOCATION
  std::string siguienteMuro;      // NEXT-TO
  Punto v1PoligonoMuro;           // V1 of its own polygon
  // The building- and space-coordinate faces last built.
  std::unique_ptr<PoliArea> caraAEdificio, caraBEdificio, caraAEspacio, caraBEspacio;
  // The building-coordinate outlines of the wall's windows, and their elements.
  std::vector<const PoliArea*> contornosVentanas;
  std::vector<Elemento*> ventanasMuro;

 private:
  void leeFunciones();
  void leeParametrosEdificio();
  void leeCondiciones();
  void creaZonas();
  void leeModoParticiones();
  // Steps of the constructor.
  void DimensionaEspacios();
  void LeeNombresCondiciones();
  void LeePlantasYEspacios();
  void PasaSitioAExcitacion();
  void CreaParticionesYOrdena();
  void TrazaPuentes();
  // Steps of LeeEspacio.
  void LeeUbicacionEspacio(const LeerBDL& espacio);
  void LadoDeReferencia();
  void AreaYAltura(size_t si, const LeerBDL& espacio, const std::vector<Punto>& puntos);
  void LeeCerramientosEspacio(size_t si, const std::string& nombre);
  // Names of the objects of a type between two positions of the description, in order.
  std::vector<std::string> nombresEntre(std::string_view tipo, size_t desde, size_t hasta);
  [[noreturn]] static void falta(const char* que);

  // Wall reading steps.
  PropiedadesRadiantes* nuevasPropiedades(int puntos, std::string tra, std::string ref, float t, float r);
  void adjunta(const PoliArea* cara, const PropiedadesRadiantes* p);
  std::string leeFicheroBulb(const LeerBDL& objeto, const char* clave) const;
  // Carries space-coordinate points through the space's and floor's placements, then the
  // building's.
  void colocaEnPlanta(int n, Punto* puntos) const;
  void colocaEnEdificio(int n, Punto* puntos) const;
  // Space and building faces from space-coordinate vertices; own-polygon walls are first
  // placed on the space polygon.
  void creaCarasMuro(std::vector<Punto> puntos, std::string_view ubicacion, bool propio, float acimut, float x,
                     float y);
  Punto puntoMarco(float u, float v, int modo) const;
  void anadeSuelo(int espacio, const std::string& nombre);
  void registra(Recinto& recinto, int& contador, PoliArea* cara);

  // One step of the progress bar.
  void pasoProgreso();
  // The zone's flow set as the zones take it: null where a series is empty.
  float** caudales(int espacio) { return punterosSeries[size_t(espacio)].data(); }
  void apuntaSeries();
  void apuntaSeries(int espacio);
  // Simulated spaces in index order, those whose zone is not habitable first.
  std::vector<int> ordenSolucion() const;
  void bucleHorario();
  struct Bucle;
  void desviacionesIteracion(Bucle& bucle, int hora, int iteracion);
  void resuelveIteracion(Bucle& bucle, int hora, int iteracion);

  LeerBDL& bdl;
  Excitacion& excitacion;
  std::unique_ptr<PasosZona> pasosZona;
  std::vector<std::vector<float*>> punterosSeries;
  Progreso* progreso = nullptr;
  int posicionProgreso = 0, maximoProgreso = 1;
  std::vector<std::unique_ptr<PoliArea>> caras;
  std::vector<std::unique_ptr<PropiedadesRadiantes>> propiedades;
  std::unordered_map<const PoliArea*, const PropiedadesRadiantes*> propiedadesCara;
};

}  // namespace motor
