#pragma once
// The engine's writer of titled numeric blocks into the results file of the run (the
// fourth word of the command line, in the results directory). Each block opens with a
// banner line, its title and the banner again; every line of a block begins with a line
// end, so the file does not end with one. Windows-1252 text with CRLF line ends, reals
// as "%f". The file appears whole when the run closes it (Cierra); an early stop leaves
// none.
#include <string>

#include "platform/Ficheros.h"

namespace motor {

class Zona;

class Resultados {
 public:
  // Starts the file; one that cannot be created ends the run (exit 3).
  explicit Resultados(const std::string& ruta);
  // Unclosed, what was written goes.
  ~Resultados();

  // Puts the whole file in place; a file that cannot be written ends the run (exit 3).
  void Cierra();

  Resultados(const Resultados&) = delete;
  Resultados& operator=(const Resultados&) = delete;

  // The run's writer; null while there is none.
  static Resultados* DameInstancia();
  static void PonInstancia(Resultados* resultados);

  // nFilas rows of nColumnas reals, each written " %f,".
  void EscribeTabla(const std::string& titulo, const float* const* filas, int nFilas, int nColumnas);
  // Seven parallel series of n values.
  void EscribeSerie(const std::string& titulo, const float* a, const float* b, const float* c, const float* d,
                    const float* e, const float* f, const float* g, int n);
  // The hourly air temperature of every zone whose multiplicada mark is 0 (the entry of
  // a MULTIPLIED space is never read).
  void EscribeTemperaturasZonas(const std::string& titulo, Zona* const* zonas, int nZonas, int nHoras,
                                const int* multiplicada);

  const std::string& DameRuta() const { return ruta_; }

 private:
  void cabecera(const std::string& titulo, std::string& texto) const;
  void escribe(const std::string& texto);

  std::string ruta_;
  ficheros::SalidaAtomica fichero_;
};

}  // namespace motor
