#pragma once
// The zone air node of the DIRECTO method: the air of one space coupled directly to
// the two faces of every element that bounds it, advanced one time step at a time.
// Each step passes the time and the air temperatures to the elements, solves the heat
// balance of their faces, then solves the air with the conditioning method the space's
// SYSTEM-CONDITIONS name. It writes a per-step trace of the air and of the inner
// surface temperatures, and adds to the run's evaporative-cooling potential sums.
//
// For every element the first face is the far face and the second the zone face. The
// air state, the carried air temperature and the method outputs belong to each node,
// so one space's air never leaks into another space's step.
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace motor {

class CondicionesOperacionales;
class CondicionesSistemas;
class CorrienteAire;
class Directorios;
class Domain;
class Elemento;
class Recinto;
class ZonalModel;

class ZonalZone {
 public:
  // What the building hands over for one space.
  struct Registro {
    int codigo = -1;             // one's complement of the space index
    std::string nombre;          // the space's name
    float valorEdificio = 0.0f;  // not used by the node
    float area = 0.0f;           // floor area, m²
    std::vector<Elemento*> muros;  // every element of the building, in its order
    Domain* dominio = nullptr;
    CondicionesOperacionales* condiciones = nullptr;
    CondicionesSistemas* sistemas = nullptr;
    std::vector<float> multiplicadores;  // MULTIPLIER per space index; missing reads 1
  };

  // The sixteen values every conditioning method returns.
  struct SalidasMetodo {
    std::vector<float> polutantes;  // new air concentration per pollutant
    float horaDia = 0.0f, tAire = 0.0f, tExterior = 0.0f, wExterior = 0.0f;
    float tImpulsion = 0.0f, wImpulsion = 0.0f, tMezcla = 0.0f, wMezcla = 0.0f;
    float caudalTotal = 0.0f, caudalExterior = 0.0f, wAire = 0.0f;
    float cargaSensible = 0.0f, cargaLatente = 0.0f, hrExterior = 0.0f, thExterior = 0.0f;
  };

  // The inputs of the hour shared by the conditioning methods.
  struct DatosHora {
    int N = 0, K = 0;                          // elements, pollutants
    std::vector<float> Ts, hc, A;              // zone-face temperature, HCINT, first-face area
    std::vector<std::vector<float>> cs, pZ, E;  // [k][i]
    float Cair = 0.0f, Cmueble = 0.0f;
    float Tout = 0.0f, wout = 0.0f;
    float Qconv = 0.0f, Qlat = 0.0f;
    float mSup = 0.0f, mOA = 0.0f, mInf = 0.0f;
    float QfrMax = 0.0f, QcalMax = 0.0f;
    float TRec = 0.0f, QRec = 0.0f, effRec = 0.0f;
    float fan = 0.0f, season = 0.0f;
    float Tc = 0.0f, Th = 0.0f, TR = 0.0f;
    bool entalpia = false;
    float dt = 3600.0f;
    float t = 0.0f;  // time in hours
  };

  // Evaporative-cooling potential sums of the run, over every node.
  struct SumasEnfriamiento {
    double S1 = 0.0, S2 = 0.0, S3 = 0.0;
    double N0 = 0.0, N1 = 0.0, N2 = 0.0, N3 = 0.0, N4 = 0.0, N5 = 0.0;
  };

  static constexpr float kTemperaturaInicialAgua = 22.0f;
  static constexpr float kHoraModeloZonal = 96.0f;
  static constexpr int kPasoEnfriamiento = 39594;  // hour 6599 with 600-second steps

  explicit ZonalZone(const Registro& registro);
  virtual ~ZonalZone();

  ZonalZone(const ZonalZone&) = delete;
  ZonalZone& operator=(const ZonalZone&) = delete;

  void PonTemperaturas(float t);
  void IniciaConcentraciones(float cZona, float cLejana);
  // One time step; a1..a6 hold, per space index, what every node left at the end of
  // the previous step.
  void PasoHorario(int paso, const float* a1, const float* a2, const float* a3, const float* a4,
                   const float* a5, const float* a6);
  float DameTiempo(int paso) const;
  // A text that begins with a double quote becomes what follows it up to the next one.
  static std::string QuitaComillas(const std::string& texto);

  // The six exchange values of the node.
  float DameTemperaturaAireLocal() const;     // first element's local air temperature
  float DameTemperaturaRadianteLocal() const;  // first element's mean radiant temperature
  float DameFlujoRadiante() const { return flujoRadiante; }
  float DameTemperaturaEstanque() const { return temperaturaEstanque; }
  float DameSalidaPanelB() const { return salidaPanelB; }
  float DameSalidaPanelA() const { return salidaPanelA; }

  bool EsHabitable() const { return habitable != 0; }
  bool EsAcondicionada() const { return acondicionada != 0; }
  float DameArea() const { return area; }
  float DameCargaTotal() const { return cargaTotal; }
  const std::array<float, 5>& DameSumasConfort() const { return sumasConfort; }
  float DameAguaConsumida() const { return aguaConsumida; }
  const SalidasMetodo& DameSalidas() const { return salidas; }
  const std::vector<Elemento*>& DameElementos() const { return elementos; }

  // The driver's PDEC trace for the node (not owned: the driver closes it).
  void PonFicheroPdec(std::FILE* fichero) { ficheroPdec = fichero; }

  static const SumasEnfriamiento& DameSumasEnfriamiento() { return sumas; }

  // ---- Steps of the construction ----
  void ReuneElementos(const std::vector<Elemento*>& muros);
  void ReservaTablas();
  void ClasificaElementos();
  void CalculaFraccionesArea();
  void PreparaRecintos();

  // ---- Surface coupling, in the order of a step ----
  void IniciaAire();
  void CoeficientesPelicula();
  void CalculaTemperaturasRadiantes();
  float DameTemperaturaRadiante(int i) const;
  void CondicionesCaraLejana(int paso, const float* a1, const float* a2);
  void AvanzaElementos(int paso, const float* a4);
  void AnulaCoeficientes();
  void ActualizaElementos(int paso, const float* a4);
  void LeeCoeficientes();
  void LeeCoeficientesPolutantes();
  void CalculaVentanas();
  void PonRadianteVentanas();
  void CalculaCarasVentanas();
  void RepartoRadiacion(const float* a3);
  void BalanceSuperficies(int paso, const float* a5, const float* a6);
  void ConfirmaSuperficies();
  void CierraPaso();
  void CalculaTemperaturaMedia();
  void CalculaConcentracionMedia();

  // ---- Conditioning methods ----
  void DameDatosHora(int paso, DatosHora& d) const;
  void MetodoMezclaCompleta(int paso, std::vector<float>& polutantes);
  void MetodoSistemaIdeal(int paso, std::vector<float>& polutantes);
  void MetodoEnfriamientoGratuito(int paso, std::vector<float>& polutantes);
  void MetodoMezclaCompletaPDEC(int paso, std::vector<float>& polutantes);
  void MetodoSistemaIdealPDEC(int paso, std::vector<float>& polutantes);
  void MetodoMezclaCompletaRadiador(int paso, std::vector<float>& polutantes);
  void MetodoSistemaIdealRadiador(int paso, std::vector<float>& polutantes);
  void MetodoZonal(int paso);
  // The pollutant balance shared by the fully mixed and ideal methods.
  void BalancePolutantes(const DatosHora& d, float mSup, float mOA, std::vector<float>& polutantes) const;

  // Pieces of the supply-air system the fully mixed methods share. The outdoor stream O
  // (mOA), the return stream R (the node's air, mSup - mOA), the heat recovery on O when
  // asked, M their mix and the coil's supply limits.
  void MezclaSistema(const DatosHora& d, bool recuperacion, CorrienteAire& O, CorrienteAire& R, CorrienteAire& M,
                     float& TfrMin, float& TcalMax) const;
  // Band of the proportional control the air temperature Tz is in: 0 above Tc + b,
  // 1 in the cooling band, 2 the dead band, 3 the heating band, 4 below Th - b.
  static int BandaControl(const DatosHora& d, float Tz);
  // The supply temperature of the proportional control (without any correction).
  static float ControlImpulsion(const DatosHora& d, float Tz, float tM, float TfrMin, float TcalMax);
  // Sums over the elements of hc A and hc A Ts.
  static void SumasSuperficie(const DatosHora& d, double& SA, double& ST);
  // The ideal system from the free state (T, w), with the outdoor-air flow mExt: holds
  // the set points up to the hour's rates, then derives the supply air m at Ts (streams
  // O, M, S). Answers whether the supply air was computed.
  bool SistemaIdealDesde(const DatosHora& d, float mExt, bool disponible, float& T, float& w, float& Qsen,
                         float& QlatSis, float& m, float& Ts, CorrienteAire& O, CorrienteAire& M,
                         CorrienteAire& S) const;

  // The air of the node's first air radiator at the hour: flow mR and temperature Tr
  // (none: no air at the outdoor temperature). Steps the radiator.
  void AireRadiador(const DatosHora& d, float& mR, float& Tr);

  // ---- Zonal model method ----
  // The hour's FAN-SCHEDULE value as a whole number.
  int DameModoVentilador(int paso) const;
  void PonTemperaturaMedia(float t) { temperaturaMedia = t; }
  void PonConcentracionesMedias(const float* c);
  // Rewrites "$$$RESU%03d.txt": local air and concentrations in front of each element.
  void EscribeResultadoZonal();

  // ---- Fields, in the order the node keeps them ----
  std::FILE* trazaResultados = nullptr;   // "E%03d.txt", results directory
  std::FILE* trazaSuperficies = nullptr;  // "TemperaturasSuperficiales%d.txt", temporary directory
  Domain* dominio = nullptr;              // not owned
  Directorios* directorios = nullptr;
  CondicionesOperacionales* condiciones = nullptr;
  CondicionesSistemas* sistemas = nullptr;
  std::unique_ptr<ZonalModel> modeloZonal;  // method code 0 only
  std::vector<int> tiposElemento;           // 0 opaque wall, 1 window or door, 2 panel
  float tiempo = 0.0f;                      // hours from the run's start
  std::vector<float> fraccionesArea;
  float temperaturaMedia = 0.0f;
  std::vector<std::array<float, 2>> tZona, tLejana;  // (current, next) per element
  float temperaturaAire = 0.0f;
  float humedadAire = 0.01f;       // kg/kg
  float humedadRelativa = 50.0f;   // %
  float integralControl = 0.0f;    // K·s
  float cargaTotal = 0.0f;         // W
  std::array<float, 5> sumasConfort{};
  int contadorPdec = 0;
  std::vector<float> concentracionesMedias;  // [k]
  std::vector<float> concentracionesZona;    // [k]
  std::vector<std::vector<float>> concentracionesCeldas;  // [k][cell]
  std::vector<float> hcZona, hcLejana, hrZona, hrLejana;
  std::vector<float> cZ, cF, cX, hZ, hF;
  std::vector<std::vector<std::array<float, 2>>> polZona, polLejana;  // [k][i] (current, next)
  std::vector<std::vector<float>> pZ, pF;                             // [k][i]
  std::vector<std::vector<float>> cAZ, cAF;                           // [k][i]
  std::vector<float> qZona, qLejana;                                  // W/m²
  std::vector<std::vector<float>> e1, e2, e3, e4, e5;                 // [k][i]
  int codigo = -1;
  std::FILE* ficheroPdec = nullptr;
  std::string nombre;
  float area = 0.0f;
  float aguaConsumida = 0.0f;
  unsigned char habitable = 1;
  unsigned char acondicionada = 1;
  std::vector<float> tRadiante, tRadianteLejana, tAireLocal, tAireLejana;
  float flujoRadiante = 0.0f;
  float temperaturaEstanque = kTemperaturaInicialAgua;
  float salidaPanelB = kTemperaturaInicialAgua, salidaPanelA = 0.0f;
  int numeroElementos = 0;
  int numeroPolutantes = 0;
  int numeroCeldas = 0;
  std::vector<Elemento*> elementos;

  // The node's own state (run-wide slots elsewhere).
  bool primerPaso = true;
  int pasoActual = 0;
  SalidasMetodo salidas;  // the carried air temperature is salidas.tAire
  // The people, lighting and equipment gains of the conditions, per m², the node's own.
  std::vector<float> gananciaPersonas, gananciaIluminacion, gananciaEquipos;
  std::vector<float> multiplicadores;

 private:
  int indiceEspacio() const { return -codigo - 1; }
  // The value of a series of the run at time t (linear between hours).
  static float interpola(const float* serie, float t);
  static float interpola(const std::vector<float>* serie, float t);
  float horaEntera() const;
  // The other space of a partition (this node's index when both faces look into it).
  int espacioLejano(int i) const;
  int superficieExterior(int i) const;  // first non-negative face code, -1 none
  void escribeTraza(std::FILE* f, const std::string& texto);
  // One line of the PDEC trace for a step in hours 1 to 8760.
  void escribeTrazaPdec(float t, const std::array<float, 16>& valores);
  void sumaEnfriamiento(int paso);
  void aguaEstanque(int i, int paso, float& tEstanque, float tHumeda, float hrExterior, const float* a5,
                    const float* a6, float& tx, float& hx, float& ty, float& hy, float& qx);
  [[noreturn]] void noDisponible(const char* metodo) const;

  std::vector<std::unique_ptr<Elemento>> copias;  // partitions the node built
  std::unique_ptr<Recinto> recintoHuecos, recintoGeneral;
  static SumasEnfriamiento sumas;
  static int nodosVivos;
};

}  // namespace motor
