#pragma once
// The engine-wide defaults. Each value is taken from the description's DEFECTOS piece
// (from the first "DEFECTOS" of the run's main reader up to the next ".."), else from
// the defaults file, else the built-in value below. Thermal-bridge types, the names of
// not-habitable spaces and the shutter settings come from the defaults file only.
// Read-only after construction; members are named after their keys.
#include <string>
#include <vector>

namespace motor {

class LeerBDL;

class ValoresPorDefecto {
 public:
  // One THERMAL-BRIDGE object of the defaults file.
  struct PuenteTermico {
    std::string nombre;               // quoted, as in the file
    float ttl = 0.0f;                 // "TTL ="
    float frsi = 1.0f;                // "FRSI ="
    float anguloMinimo = 0.0f;        // "ANGLE-MIN ="
    float anguloMaximo = 0.0f;        // "ANGLE-MAX ="
    std::string tipo = "MASONRY";     // "TYPE ="
    std::string particion = "BOTH";   // "PARTITION ="
  };

  // fichero: full path of the defaults file; one that cannot be opened reads as empty.
  explicit ValoresPorDefecto(const std::string& fichero);
  virtual ~ValoresPorDefecto();

  ValoresPorDefecto(const ValoresPorDefecto&) = delete;
  ValoresPorDefecto& operator=(const ValoresPorDefecto&) = delete;

  // The run's defaults; null until the driver sets them. Inline: elements and zones ask
  // for them every hour.
  static ValoresPorDefecto* DameInstancia() { return instancia; }
  static void PonInstancia(ValoresPorDefecto* defectos) { instancia = defectos; }

  float demandaMinimaCalefaccion = -1200.0f;     // DEMANDA-MINIMA-CALEFACCION
  float demandaMinimaRefrigeracion = 1500.0f;    // DEMANDA-MINIMA-REFRIGERACION
  std::string stopAfterMinimumRequirements = "YES";  // STOP-AFTER-MINIMUM-REQUIREMENTS
  float longitudReferencia = 15.0f;              // LONGITUD-DE-REFERENCIA
  float roCp = 1212.0f;                          // ROCP, J/(m3 K)
  float deltaT = 3600.0f;                        // DELTAT, s
  float furnCp = 1200.0f;                        // FURN-CP
  float furnFraction = 0.5f;                     // FURN-FRACTION
  float furnWeight = 0.0f;                       // FURN-WEIGHT
  int nintWf = 100;                              // NINT-WF
  int maxDen = 2;                                // MAX-DEN
  int minNum = 4;                                // MIN-NUM
  int maxNum = 24;                               // MAX-NUM
  float hcInt = 2.0f;                            // HCINT, W/(m2 K)
  float hrInt = 5.7f;                            // HRINT
  float hcIntHor = 4.3f;                         // HCINT-HOR
  float hrIntHor = 5.7f;                         // HRINT-HOR
  float hpInt = 0.01f;                           // HPINT
  float hpOut = 0.01f;                           // HPOUT
  float alturaForjado = 0.2f;                    // ALTURA-FORJADO, m
  float deltaPEnsayoPermeabilidad = 100.0f;      // DELTAP-ENSAYO-PERMEABILIDAD, Pa
  float permeabilidad = 42.0f;                   // PERMEABILIDAD
  float vapourDiffusivityFactor = 1.0f;          // VAPOUR-DIFFUSIVITY-FACTOR
  // No built-in default: 0 unless the piece or the file gives them.
  float anchoP = 0.0f, anchoV = 0.0f, altoP = 0.0f, altoV = 0.0f;  // ANCHO-P, ANCHO-V, ALTO-P, ALTO-V
  float cdP = 0.0f, cdV = 0.0f, h0 = 0.0f, arfP = 0.0f, arfV = 0.0f;  // CD-P, CD-V, H0, ARF-P, ARF-V
  float longLeak = 0.0f, cLeak = 0.0f, nLeak = 0.0f, hLeak = 0.0f;    // LONG-LEAK, C-LEAK, N-LEAK, H-LEAK
  float supCr = 0.0f, cCr = 0.0f, nCr = 0.0f, hCr = 0.0f;            // SUP-CR, C-CR, N-CR, H-CR
  int numHoras = 8760;                           // NUM-HORAS
  int numPunVen = 9;                             // NUM-PUN-VEN
  int numPunMur = 1;                             // NUM-PUN-MUR
  float ffSkyC = 0.5f;                           // FF-SKY-C
  float hcExt = 20.0f;                           // HCEXT
  float hrExt = 4.63f;                           // HREXT
  int discrFi = 11;                              // DISCR-FI
  int discrTe = 7;                               // DISCR-TE
  float groundReflectance = 0.2f;                // GROUND-REFLECTANCE
  std::string spacerType = "ALUMINIUM";          // SPACER-TYPE
  float frameWidth = 0.0f;                       // FRAME-WIDTH
  float frameAbs = 0.6f;                         // FRAME-ABS
  float frameConduct = 5.9f;                     // FRAME-CONDUCT
  float rhMax = 0.0f, rhMin = 0.0f;              // RH-MAX, RH-MIN (no built-in default)
  int jetPartition = 3;                          // JET-PARTITION
  int crossPartition = 3;                        // CROSS-PARTITION
  float airTemperature = 291.0f;                 // AIR-TEMPERATURE, K
  int xPartition = 4, yPartition = 4, zPartition = 4;  // X-, Y-, Z-PARTITION
  float rvPartition = 1.0f;                      // RV_PARTITION
  float absCorta = 0.7f;                         // ABS-CORTA
  float emisividad = 0.9f;                       // EMISIVIDAD
  int pilaresPorZona = 0;                        // PILARES-POR-ZONA
  float groundK = 2.0f;                          // GROUND-K
  float groundL = 1.0f;                          // GROUND-L
  float groundSh = 1000.0f;                      // GROUND-SH
  float groundRo = 2000.0f;                      // GROUND-RO
  float groundR = 0.5f;                          // GROUND-R
  float groundRv = 1.0f;                         // GROUND-RV
  float groundEit = 0.0f;                        // GROUND-EIT
  float groundL2dSteady = 0.0f;                  // GROUND-L2DSTEADY
  float groundZGround = 0.0f;                    // GROUND-ZGROUND
  float groundHeight = 0.0f;                     // GROUND-HEIGHT
  float tIniFiniteDifferences = 22.0f;           // "TINIFINITEDIFFERENCES ="
  float tauMuroAncho = 540000.0f;                // "TAUMUROANCHO ="
  int nfrMuros = 100;                            // "NFRMUROS ="
  float eigenRatio = 50.0f;                      // "EIGENRATIO ="
  // "INTERNAL-PARTITIONS = ": DEFAULT-OVERWRITTEN, DEFAULT-ADDED, or anything else.
  bool particionesSobrescritas = false;
  bool particionesAnyadidas = false;
  bool particionesPropias = true;
  float absPartition = 0.7f;                     // "ABS_PARTITION = " (default ABS-CORTA)
  float emiPartition = 0.9f;                     // "EMI_PARTITION = " (default EMISIVIDAD)
  float conPartition = 0.8f;                     // "CON_PARTITION = "
  float thPartition = 0.1f;                      // "TH_PARTITION = "
  float denPartition = 1500.0f;                  // "DEN_PARTITION = "
  float shPartition = 800.0f;                    // "SH_PARTITION = "
  float resPartition = 0.0f;                     // "RES_PARTITION = "
  std::string typePartition = "U-VALUE";         // "TYPE_PARTITION = "
  float uPartition = 1.0f;                       // "U_PARTITION = " (only with U-VALUE)
  float linearThermalTransmittance = 0.0f;       // "LINEAR-THERMAL-TRANSMITTANCE = " (no built-in default)
  int multiplicadorContornos = 4;                // "MULTIPLICADOR-CONTORNOS = "
  bool severalOptions = false;                   // "SEVERAL-OPTIONS = " given
  float toleranciaPtl = 0.001f;                  // "TOLERANCIA-PTL = "
  float tolHorFrenteForjado = 30.0f;             // "TOL-HOR-FRENTE-FORJADO = "

  char hrextDado = 'N';  // 'S' when HREXT was given in either place

  std::vector<PuenteTermico> puentesTermicos;    // THERMAL-BRIDGE objects, file order
  std::vector<std::string> noHabitables;         // NO-HABITABLES, quoted

  // Shutters (defaults file only).
  std::string automaticShutter = "NO";               // AUTOMATIC-SHUTTER
  float shutterTransmittanceMultiplierSummer = 1.0f;  // SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER
  float shutterConductanceFactor = 1.0f;              // SHUTTER-CONDUCTANCE-FACTOR
  float shutterPercentage = 0.0f;                     // SHUTTER-PERCENTAGE
 private:
  static inline ValoresPorDefecto* instancia = nullptr;
  // The two places a value may come from, in order.
  class Fuentes;
  // The steps of the constructor, in its order.
  void LeeCalculoYSuperficies(const Fuentes& f);
  void LeeAireYAberturas(const Fuentes& f);
  void LeeHuecosYExteriores(const Fuentes& f);
  void LeeZonasYTerreno(const Fuentes& f);
  void LeeParticiones(const Fuentes& f);
  void LeePuentesTermicos(LeerBDL& bdl);
  void LeeNoHabitablesYPersianas(LeerBDL& bdl);
};

}  // namespace motor
