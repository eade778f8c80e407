#pragma once
// Opening a file the way the desktop opens it. The callers name a program and its
// parameters as they would to a Windows shell ("notepad.exe" and the path of a text
// file); here nothing goes through a shell: a text file or document is handed, as one
// argument, to the desktop's opener (xdg-open), and any other program is started
// directly with the parameters as its one argument.
#include <string>

// Above 32 when the desktop showed the file or the program started; 2 when the file to
// open does not exist (or none was named), 31 when the opener or program could not be
// started or the opener could not show the file.
// directorio, when given, is the folder relative paths are taken from. The show mode
// cannot be imposed on the desktop's opener and is not used.
int ShellAbre(const std::string& fichero, const std::string& parametros,
              const std::string& directorio, int modo);

namespace shellabre {
constexpr int kAbierto = 42;
constexpr int kNoEncontrado = 2;
constexpr int kSinAsociacion = 31;
// The desktop's opener program (escritorio::PonAbridor); tests put a stand-in here.
void PonAbridor(const std::string& programa);
}  // namespace shellabre
