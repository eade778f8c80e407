#pragma once
// The user guide: Spanish HTML pages in the installation's "ayuda/" folder, shown by the
// desktop's browser, or by a window of the program when the desktop has none. Each
// program opens its own chapter.
#include <functional>
#include <string>

class QUrl;
class QWidget;

namespace guia {

// The chapters the programs open.
inline constexpr const char* kInicio = "index.html";
inline constexpr const char* kCertificacion = "certificacion.html";
inline constexpr const char* kLibreria = "libreria.html";
inline constexpr const char* kPromedio = "promedio.html";

// The full name of a chapter in the installation folder carpeta (ending in "/").
std::string Ruta(const std::string& carpeta, const std::string& capitulo);
// Opens the chapter in the desktop's browser; without one, in the program's guide window.
// A chapter that is not installed is said so with the file's name. False when nothing
// was opened.
bool Abre(const std::string& carpeta, const std::string& capitulo);
// A file or address handed to the desktop (escritorio::Abre): false when it was not shown.
bool AbreEnEscritorio(const QUrl& url);
// The desktop's opener (AbreEnEscritorio by default); tests put their own.
void PonAbridor(std::function<bool(const QUrl&)> abridor);
// The program's guide window ("Guía del usuario"), null until a chapter was shown in it.
// Its object names: "VentanaGuia", the index list "indiceGuia", the page "paginaGuia".
QWidget* Ventana();

}  // namespace guia
