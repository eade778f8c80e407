#pragma once
// The engine's run-wide state: run parameters and calendar, the two report streams with
// the failed-requirement notes and the verdict, element counters, numeric utilities,
// the user expressions of FUNCTION blocks, and the ordered end of a run.
//
// Every text handed to the reports is Windows-1252 bytes, like the description's names
// (source literals go through texto1252::desdeUtf8). The report files are written with
// CRLF line ends.
//
// A run ends early through Terminar, which closes the reports and throws FinEjecucion;
// the program's entry (and tests) catch it and return its exit code. The object is
// never destroyed on that path, so no verdict is written.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CargasPunta.h"
#include "platform/Ficheros.h"

namespace motor {

class Directorios;
class LeerBDL;

// The end of a run with its exit code; deliberately no std::exception, so that no
// generic handler on the way swallows it.
struct FinEjecucion {
  int codigo;
  std::string mensaje;
};

// It keeps the peak-load tables of a PUNTA run: once they are reserved, the zones
// record into it through entorno::tablasCargasPunta().
class Global2 : public TablasCargasPunta {
 public:
  using Matriz = std::vector<std::vector<float>>;
  using MatrizDoble = std::vector<std::vector<double>>;

  static constexpr int kTiposNota = 5;

  Global2();
  // The driver's form: the full path of Error.log in the temporary directory.
  explicit Global2(const std::string& nombreInforme);
  // Writes the verdict (built with a report name, "OBJETO" runs only).
  ~Global2() override;

  Global2(const Global2&) = delete;
  Global2& operator=(const Global2&) = delete;

  // The run's object; null until the driver sets it. Inline: zones ask for it every hour.
  static Global2* DameInstancia() { return instancia; }
  static void PonInstancia(Global2* global) { instancia = global; }

  // Reads the run parameters; nombre is the description file's full path in the
  // temporary directory. LONGITUD-DE-REFERENCIA and NUM-HORAS fall back to the run's
  // defaults (ValoresPorDefecto::DameInstancia). A run window that does not lie within
  // one calendar year, or a period month outside 1..12, ends the run (exit code 3).
  void LeeParametrosCalculo(const LeerBDL& bdl, const std::string& nombre);
  void PonPrograma(std::string_view programa) { this->programa = programa; }

  [[noreturn]] void Terminar(int codigo);
  // Writes the verdict and the failed requirements, as the destructor does, then ends.
  [[noreturn]] void TerminarConVeredicto(int codigo);
  void Comprobar(bool ok, std::string_view mensaje);
  void AbortarConError(bool ok);
  void Avisar(bool ok, std::string_view mensaje);
  void AnotarIncumplimiento(bool ok, std::string_view texto, int tipo);
  std::vector<float> NuevoVectorReal(int n);

  // A fatal error from code that may run without a Global2 (readers in tests): as
  // Comprobar through the run's object when there is one, else straight to the end.
  [[noreturn]] static void FallaFatal(std::string_view mensaje, int codigo = 3);

  // Calendar. HoraAFecha takes an hour of the year (0-based outputs); the month and
  // period tests take an hour of the run and add horaInicial.
  static void HoraAFecha(int hora, int* horaDelDia, int* diaDelMes, int* mes);
  static int DiaDelAnyo(int dia, int mes);
  static void FechaAHora(float* hora, float horaDelDia, int dia, int mes);
  bool EsMesCalefaccion(int hora) const;
  bool EsMesRefrigeracion(int hora) const;
  bool EsPeriodoCalefaccion(int hora) const;
  // EsPeriodoCalefaccion of the hours 0..horas-1 appended to bits, 32 hours a word.
  void PeriodoCalefaccionEnBits(int horas, std::vector<std::uint32_t>& bits) const;
  // The programs whose seasons come hour by hour from the conditions' schedules; asked
  // every hour of every zone, so a view compares the lengths first.
  bool TemporadaHoraria() const {
    const std::string_view p(programa);
    return p == "PUNTA" || p == "DEMANDA" || p == "Tarvo";
  }
  bool EsPeriodoRefrigeracion(int hora) const { return !EsPeriodoCalefaccion(hora); }

  // Names.
  static void NormalizarNombre(std::string&) {}
  static void EntreComillas(std::string& texto);
  // Replaces the extension of the file-name part by the first three characters of ext,
  // or appends it when the name has none.
  static void CambiarExtension(std::string& nombre, std::string_view ext);

  int SiguienteNumeroMuro() { return ++numeroMuro; }
  int SiguienteNumeroTrombe() { return ++numeroTrombe; }
  int SiguienteNumeroVentana() { return ++numeroVentana; }

  // Numeric utilities.
  // Asked for every stream of every hour: kept inline.
  static void Acotar(float* valor, float minimo, float maximo) {
    if (!(*valor >= minimo)) *valor = minimo;
    if (*valor > maximo) *valor = maximo;
  }
  static float Maximo(const float* valores, int n);
  static float Redondear(float x);
  static float RedondearDecimales(float x, int decimales);
  void PonAltitud(float altitud);
  float RoCpAire(float t) const { return roCp * 293.15f / (t + 273.15f); }

  void MultiplicarMatrizVector(const Matriz& m, const std::vector<float>& v, std::vector<float>& r);
  void MultiplicarMatrizVectorDoble(const MatrizDoble& m, const std::vector<double>& v, std::vector<float>& r);
  void MultiplicarMatrices(const Matriz& a, const Matriz& b, Matriz& c);
  // Gauss-Jordan with partial pivoting; a singular matrix ends the run (exit code 3).
  void InvertirMatriz(Matriz& m);
  void InvertirMatrizDoble(MatrizDoble& m);
  // m becomes its inverse and b becomes m^-1 b.
  void ResolverSistema(Matriz& m, std::vector<float>& b);

  // User expressions: one parser per FUNCTION, variables bound as "X1", "X2", ...
  void CreaFunciones(const std::vector<std::string>& nombres, const std::vector<std::string>& expresiones,
                     const std::vector<std::vector<std::string>>& variables);
  float EvaluarFuncion(int indice, const std::vector<double>& valores);
  int NumeroFunciones() const { return static_cast<int>(funciones.size()); }
  // Index of the last FUNCTION of that name (quotes ignored), -1 when none.
  int BuscaFuncion(std::string_view nombre) const;

  // Peak-load tables of PUNTA runs: per zone, per day of the run, 19 rows × 24 hours
  // (row-major). Rows: Q_T, Q_L, ME, CU, SU, CV, RV, Ocu_S, Ocu_L, Ilu, Equ_S, Equ_L,
  // Inf_S, Inf_L, Ven_S, Ven_L, T, PT, MI. Only whole days have a place; a record
  // outside the tables is dropped. A file that cannot be opened or written ends the
  // run (exit code 3).
  static constexpr int kFilasCargas = 19;
  static constexpr int kValoresDiaCargas = kFilasCargas * 24;
  void AbrirFicherosCargas(const std::string& rutaTC, const std::string& rutaTV);
  void ReservaCargas(int zonas);
  void AnotarCargasTC(int hora, int zona, float qTotal, float qLatente, float temperatura) override;
  void AnotarCargasTV(int hora, int zona, float qTotal, float qLatente, float temperatura) override;
  void AnotarComponentesTC(int hora, int zona, const Componentes& c, float extra) override;
  void AnotarComponentesTV(int hora, int zona, const Componentes& c, float extra) override;
  void AnotarComponentesTC(int hora, int zona, float c1, float c2, float c3, float c4, float c5, float c6,
                           float c7, float c8, float c9, float c10, float c11, float c12, float c13, float c14,
                           float c15, float c16, float extra);
  void AnotarComponentesTV(int hora, int zona, float c1, float c2, float c3, float c4, float c5, float c6,
                           float c7, float c8, float c9, float c10, float c11, float c12, float c13, float c14,
                           float c15, float c16, float extra);
  // Writes cargas.TC, cargas.TV, cargasTC.txt and cargasTV.txt and frees the tables.
  void EscribeCargas(int zonas);
  // The value of row `fila` at hour `hora` of the run in a zone's table; 0 outside it.
  float DameCargaTC(int zona, int hora, int fila) const;
  float DameCargaTV(int zona, int hora, int fila) const;

  // Report streams (CRLF line ends; writes to a stream that is not open are lost).
  void EscribeInforme(std::string_view texto);
  void EscribeLog(std::string_view texto);
  const std::vector<std::string>& Notas(int tipo) const { return notas[tipo]; }

  // Run-wide values, read by every part of the engine.
  Directorios* directorios = nullptr;
  float roCp = 1212.0f;
  bool conNombre = false;
  bool incumple = false;
  std::string nombreInforme;
  std::string nombreLog;
  // Whole files: they appear when the run closes them (its end or its early stop).
  ficheros::SalidaAtomica informe;
  ficheros::SalidaAtomica log;
  std::vector<std::string> notas[kTiposNota];
  int numNotas[kTiposNota] = {0, 0, 0, 0, 0};
  float higrometriaHR = 0.0f, higrometriaG = 0.0f, higrometriaN = 0.0f, claseHigrometria = 0.0f;
  std::string programa;
  std::string tipoEdificio = "OBJETO";
  float longitudReferencia = 15.0f;
  float latitud = 40.0f;
  float altitud = -99.0f;
  bool longitudEnRango = true;
  int mesesCalefaccion[12] = {};
  int mesesRefrigeracion[12] = {};
  std::vector<float> calefaccionHoraria;
  float pasoTiempo = 3600.0f;
  int horaInicial = 0;
  int numHoras = 8760;
  int numEspacios = 0;
  float numPasos = 8760.0f;
  int diaInicial = 1, mesInicial = 1, diaFinal = 31, mesFinal = 12;
  int horaFinal = 8759;
  float constanteStefanBoltzmann = 5.67e-8f;
  float tolerancia = 0.01f;
  int numeroMuro = -1, numeroTrombe = -1;
  int numeroVentana = 0;

 private:
  static inline Global2* instancia = nullptr;
  struct Funcion;
  // EsPeriodoCalefaccion once whether the seasons come hour by hour is known.
  bool periodoCalefaccion(int hora, bool horaria) const;
  // callado: the message went only into the error report, so it is told on standard
  // error after all when that report cannot be written.
  [[noreturn]] void termina(int codigo, std::string_view mensaje, bool callado = false);
  void escribeVeredicto();
  void escribe(ficheros::SalidaAtomica& flujo, std::string_view texto);
  void abreInforme(ficheros::SalidaAtomica& flujo, const std::string& ruta);
  bool cierraInformes();
  // Whether a stop message goes into the error report alone (the starting program shows it).
  bool soloAlInforme() const;
  void leePeriodo(const LeerBDL& bdl, const char* clave, int* meses, std::initializer_list<int> porDefecto);
  void compruebaPeriodoCalculo();

  std::vector<std::unique_ptr<Funcion>> funciones;
  bool terminado = false;

  // Peak-load tables and their binary files.
  using TablaCargas = std::vector<std::vector<float>>;
  float* celdaCargas(TablaCargas& tabla, int hora, int zona);
  void anotaCargas(TablaCargas& tabla, int hora, int zona, float qTotal, float qLatente, float temperatura);
  void anotaComponentes(TablaCargas& tabla, int hora, int zona, const float (&c)[16], float extra);
  TablaCargas cargasTC, cargasTV;
  int diasCargas = 0;
  std::string rutaCargasTC, rutaCargasTV;
  ficheros::SalidaAtomica ficheroCargasTC, ficheroCargasTV;
};

}  // namespace motor
