#pragma once
// The pictures of the programs' commands and windows. A command's icon is the desktop
// theme's icon of its freedesktop name where one fits, else the suite's own drawing
// (data/iconos, built into the programs). Keys are the suite's own names of the commands'
// pictures; a key the table does not know gives a null icon.
#include <QIcon>
#include <string>
#include <vector>

namespace iconos {

// The icon of a command's picture.
QIcon Orden(const std::string& clave);
// The window icon of a program: "brimsel-qyt", "kalp" or "tolvane".
QIcon Programa(const std::string& programa);
// Every key of the table (tests walk them).
std::vector<std::string> Claves();
// Puts the Debian icon theme in place where the desktop names none that has the
// freedesktop names (a bare X server, the offscreen platform); called once at start-up.
void PreparaTema();

}  // namespace iconos
