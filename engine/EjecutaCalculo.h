#pragma once
// The whole run of the engine: checks the configuration and the inputs, creates the
// run-wide objects in order, builds and simulates the building, writes the results
// and destroys everything in order. An early stop throws FinEjecucion (Global2.h)
// with its exit code; the message is already on standard error (and in Error.log
// once that is open).
#include <array>
#include <string>

namespace motor {

class Directorios;
class EtapasCalculo;
class Progreso;

// The six command-line words; words 1, 2, 4, 5 and 6 become full paths in place.
// Returns false when the run went to its end.
bool EjecutaCalculo(Progreso& form, std::array<std::string, 6>& palabras, EtapasCalculo& etapas);

// EjecutaCalculo for the program's entry: the exit code of the run (0 at its end),
// with any unexpected failure reported on standard error as exit code 3.
int EjecutaCalculoProtegido(Progreso& form, std::array<std::string, 6>& palabras, EtapasCalculo& etapas);

// True when the file can be opened for reading.
bool ExisteFichero(const std::string& ruta);

// Whether the description (DAT), climate (MET), limit tables and defaults (LIB) are
// missing; each missing one adds its message (catalogue 34, with the word as given)
// to faltan.
bool CompruebaFicherosEntrada(const Directorios& directorios, const std::string& w1, const std::string& w2,
                              const std::string& w5, const std::string& w6, std::string& faltan);

// The label of the progress window by the mode and building type (UTF-8); empty when
// the label keeps its text.
std::string TextoProgreso(const std::string& programa, const std::string& tipoEdificio);

}  // namespace motor
