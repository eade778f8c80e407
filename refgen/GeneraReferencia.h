#pragma once
// The generator's run: input checks, the prescriptive-data file and the reference
// description, in that order, with the run-wide objects created and freed around them.
#include <array>
#include <string>

namespace refgen {

class Directorios;
class Progreso;

// Input description, element table, output description, climate (a zone code, or a
// climate file name holding ".bin" or ".met") and limit-table file.
using Argumentos = std::array<std::string, 5>;

// The command line split at blanks, as one text or as separate words; missing tokens
// are empty. False when it holds nothing.
bool LeeArgumentos(int argc, char** argv, Argumentos& tokens);

// True when the file can be opened for reading.
bool ExisteFichero(const std::string& nombre);

// Checks the inputs (data + token 1; climate + token 4 when a climate file is given;
// results + token 2; library + token 5; library + "defectos.inp"), showing message 34 for
// each missing one with its name as given. True when at least one is missing.
bool CompruebaFicheros(const Directorios& directorios, const Argumentos& tokens, bool hayClima);

// The whole run; false on success, true when it stopped early. codigo receives the exit
// code: 0 on success, 3 on every early stop (the reason is on standard error and, once
// the run log exists, in Error.log of the temporary directory).
bool GeneraReferencia(const Argumentos& tokens, Progreso* barra, int& codigo);

}  // namespace refgen
