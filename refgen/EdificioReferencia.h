#pragma once
// The object that turns one project into its reference building. It never builds a
// model: what it knows of each element comes from the engine's element table, and the
// project's description is copied line by line with the reference edits (walls, windows,
// spaces, bridges) and the reference library objects appended.
//
// Files written here are Windows-1252 with CRLF line ends; numbers as "%g" writes them.
#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Ficheros.h"

namespace refgen {

class Progreso;
class Tablas;

// One element of the element table.
struct ElementoTabla {
  std::string nombre;  // as in the description, quotes included
  double area = 0, u = 0, p = 0, f = 0, fv = 0, azimut = 0, inclinacion = 0;
  int tipo = 0, codigo0 = 0, codigo1 = 0;
};

// One space of the element table.
struct EspacioTabla {
  std::string nombre;
  int entero = 0;
  int acondicionado = 0;
  double area = 0, densidad = 0;
};

// Area sum with area-weighted means (0 when the area is not positive).
struct SumaSuperficie {
  double area = 0, ua = 0, pa = 0;
  double U() const { return area > 0 ? ua / area : 0; }
  double P() const { return area > 0 ? pa / area : 0; }
};

class EdificioReferencia {
 public:
  // Element kinds of the table.
  static constexpr int kVentana = 1, kPuerta = 2, kEnvolvente = 0, kMedianera = -2, kTerreno = -3,
                       kInteriorVertical = -4, kInteriorHorizontal = -5;
  // Sectors besides 0 to 7.
  static constexpr int kCubierta = -1, kSuelo = -2;
  static constexpr int kSectores = 8;

  // Opens the input description and the element table (read), the output description
  // and the prescriptive-data file (written, truncating) and reads the element table. A
  // file that cannot be opened, or an element table that is incomplete or malformed,
  // ends the run (exit code 3).
  EdificioReferencia(const std::string& entrada, const std::string& tablaElementos, const std::string& salida,
                     const std::string& prescriptivo, const std::string& clima);
  ~EdificioReferencia();
  EdificioReferencia(const EdificioReferencia&) = delete;
  EdificioReferencia& operator=(const EdificioReferencia&) = delete;

  // The prescriptive-data file name for an output name: the text after its last "."
  // replaced by "pro" (".pro" appended when it has none).
  static std::string NombrePrescriptivo(const std::string& salida);

  static int DameSector(double azimut, double inclinacion);
  static int SectorTabla(int sector);
  static const char* NombreSector(int sector);
  int DameAdyacencia(int codigo0, int codigo1) const;

  SumaSuperficie SuelosMedia() const;
  SumaSuperficie CubiertasMedia() const;
  SumaSuperficie MurosSector(int sector) const;
  SumaSuperficie HuecosSector(int sector) const;

  // Prescriptive step: loads the limit tables, computes the aggregates and the sector
  // limits and writes both records of the prescriptive-data file.
  void EscribeMetodoPrescriptivo(const std::string& zona, const std::string& rutaTablas);
  void EscribeFichaKG();

  // Climate-zone classification from the monthly sums (it runs before the generator
  // object exists): the winter index sets the letter, the summer index the number under
  // that letter. A season without daylight hours ends the run (exit code 3).
  static double SeveridadInvierno(const double hdd[12], const double n[12], const double N[12], char& letra);
  static double SeveridadVerano(const double cdd[12], const double n[12], const double N[12], char letra,
                                int& numero);
  static std::string DameZonaClimatica(char letra, int numero);
  static char LetraInvierno(double sci);
  static int NumeroVerano(double scv, char letra);

  // The element table and the description must be of one project: every element of the
  // table is an object of the description of its kind (a window or door a WINDOW, any
  // other an EXTERIOR-WALL, ROOF, TROMBE-WALL, INTERIOR-WALL or UNDERGROUND-WALL), and
  // the spaces of both are the same (MULTIPLIED spaces, which the table leaves out,
  // apart). A difference ends the run (exit code 3) naming both files, the line, the
  // object and what was expected.
  void CompruebaNombres();

  // The whole reference description; the bar may be null.
  void EscribeReferencia(Progreso* barra);

  // Read access for the driver and tests.
  const std::vector<ElementoTabla>& Elementos() const { return elementos_; }
  const std::vector<EspacioTabla>& Espacios() const { return espacios_; }
  // Position in the space section of the space a negative face code names, or -1.
  int IndiceEspacio(int codigo) const;
  const std::string& DameNombreClima() const { return nombreClima_; }
  const std::string& DameNombreEdificio() const { return nombreEdificio_; }
  double DameAreaEdificio() const { return areaEdificio_; }
  double DameDensidadMedia() const { return densidadMedia_; }
  double DameInerciaMedia() const { return inerciaMedia_; }
  double DameAreaHuecos(int s) const { return areaHuecos_[idx(s)]; }
  double DameAreaOpaca(int s) const { return areaOpaca_[idx(s)]; }
  double DameAreaLucernarios() const { return areaLucernarios_; }
  double DameAreaHuecosSuelo() const { return areaHuecosSuelo_; }
  double DameAreaSuelos() const { return areaSuelos_; }
  double DameAreaCubiertas() const { return areaCubiertas_; }
  double DameAreaForjado() const { return areaForjado_; }
  double DameAreaMedianeras() const { return areaMedianeras_; }
  double DameAreaPuertas() const { return areaPuertas_; }
  double DameFMediaPuertas() const { return fMediaPuertas_; }
  double DameFvMediaPuertas() const { return fvMediaPuertas_; }
  int DameBanda(int s) const { return banda_[idx(s)]; }
  double DameLimiteMuro(int s) const { return limiteMuro_[idx(s)]; }
  double DameLimiteHueco(int s) const { return limiteHueco_[idx(s)]; }
  double DameLimiteFactorSolar(int s) const { return limiteFactorSolar_[idx(s)]; }
  const Tablas* DameTablas() const { return tablas_.get(); }

 private:
  static size_t idx(int s) { return static_cast<size_t>(s); }
  void LeeTablaElementos(std::istream& tabla, const std::string& ruta);
  void CalculaAgregados();
  void CalculaLimitesSectores();
  void EscribePro(std::string_view texto);
  void EscribePro(std::string_view texto, double valor);
  // The USO section both parts of the prescriptive-data file open with.
  void EscribeUso();

  // Copy and edit of the description (reference writer). A line matches a name when its
  // key (before the first "=") or its value (after the last "=") equals it, blanks around
  // each stripped.
  static bool Coincide(std::string_view linea, std::string_view nombre);
  static std::string Numero(double valor);
  void AvanzaBarra(Progreso* barra);
  bool LeeLinea();
  void EscribeLinea(std::string_view texto);
  bool CopiaHastaObjeto(std::string_view tipo);
  bool CopiaHastaNombre(const std::vector<std::string>& nombres, size_t& indice);
  // The same search through each trimmed name's first place in the list (a description
  // of many elements would otherwise compare every line with every name).
  using IndiceNombres = std::unordered_map<std::string_view, size_t>;
  static IndiceNombres Indexa(const std::vector<std::string>& nombres);
  bool CopiaHastaNombre(const IndiceNombres& nombres, size_t& indice);
  void SaltaBloque(const std::vector<std::string>& nombres);
  void CopiaResto();
  void EspacioReferencia();
  bool EspacioNoAcondicionado(const std::string& linea) const;
  void EscribePuentesReferencia();
  void MuroReferencia(int sector, const std::string& nombre, int tipo);
  void VentanaReferencia(int sector, size_t k);
  void EscribeVidrioReferencia(int i);
  void EscribeMaterialesReferencia();
  void EscribeConstruccionReferencia(int n);
  void EscribeCapasReferencia(int n);
  double EspesorAislante(int n) const;
  double FactorAncho(int sector) const;

  std::ifstream entrada_;
  // Whole files: each appears when its writer ends, an early stop leaves neither.
  ficheros::SalidaAtomica salida_;
  ficheros::SalidaAtomica prescriptivo_;
  std::string rutaEntrada_;
  std::string rutaTabla_;
  std::string rutaSalida_;
  std::string rutaPrescriptivo_;
  std::string linea_;
  bool hayLinea_ = false;
  bool puentesEscritos_ = false;
  int posicion_ = 0;

  std::string nombreClima_;
  std::string nombreEdificio_;
  std::vector<ElementoTabla> elementos_;
  std::vector<EspacioTabla> espacios_;
  double areaEdificio_ = 0, densidadMedia_ = 0, inerciaMedia_ = 0;

  std::unique_ptr<Tablas> tablas_;
  double masa_ = 0;
  double areaPuertas_ = 0, fPuertas_ = 0, fvPuertas_ = 0, fMediaPuertas_ = 0, fvMediaPuertas_ = 0;
  double areaMedianeras_ = 0;
  std::array<double, kSectores> areaHuecos_{}, areaOpaca_{};
  double areaLucernarios_ = 0, fLucernarios_ = 0, fvLucernarios_ = 0;
  double areaHuecosSuelo_ = 0, fHuecosSuelo_ = 0, fvHuecosSuelo_ = 0;
  double areaSuelos_ = 0, areaCubiertas_ = 0, areaForjado_ = 0;
  std::array<int, kSectores> banda_{};
  std::array<double, kSectores> limiteMuro_{}, limiteHueco_{}, limiteFactorSolar_{};
};

}  // namespace refgen
