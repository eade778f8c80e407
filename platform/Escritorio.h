#pragma once
// Handing a file to the desktop, which shows it with the program the user chose for its
// type (xdg-open). The desktop may have none, or its program may fail: the opener's
// answer is waited for a moment, so the caller can say where the file is instead.
#include <string>

namespace escritorio {

// True when the desktop took the file (or address): the opener answered that it showed
// it, or is still showing it after a short wait. False when there is no opener, it could
// not start, or it answered that it could not show it.
bool Abre(const std::string& fichero);
// Abre, and when the desktop does not show the file a message (caption titulo) says
// where it is. False when it was not shown.
bool AbreODiceDonde(const std::string& fichero, const std::string& titulo = "Información");
// The text that says a file was not shown and where it is.
std::string NoSeMuestra(const std::string& fichero);
// The opener program: xdg-open found on PATH until another is named (empty restores it);
// tests name their own.
void PonAbridor(const std::string& programa);

}  // namespace escritorio
