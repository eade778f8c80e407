#pragma once
// The run's writer of titled numeric blocks into the results file of word 4, as the
// building's zone summary uses it. The writer of the run publishes itself here; the
// building finds it through DameInstancia.
namespace motor {

class Zona;

class SalidaResultados {
 public:
  virtual ~SalidaResultados();

  // Null until the run's writer is published.
  static SalidaResultados* DameInstancia();
  static void PonInstancia(SalidaResultados* salida);

  // nFilas rows of nColumnas reals.
  virtual void EscribeTabla(const char* titulo, const float* const* filas, int nFilas, int nColumnas) = 0;
  // Seven parallel series of n values.
  virtual void EscribeSerie(const char* titulo, const float* a, const float* b, const float* c, const float* d,
                            const float* e, const float* f, const float* g, int n) = 0;
  // The hourly air temperature of every zone whose multiplicada entry is 0.
  virtual void EscribeTemperaturasZonas(const char* titulo, Zona* const* zonas, int nZonas, int nHoras,
                                        const int* multiplicada) = 0;
};

}  // namespace motor
