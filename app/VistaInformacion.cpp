/*
 * Collects lines of text and shows them in the window's modal list. A PonTextos method sets title
 * and heading, another method fills the list, and MuestraVentana passes all three on; they stay in
 * formulario between calls. MuestraListas and MuestraErrores fill and show in one step but leave
 * the heading alone, so the texts must be set before them. Lines are handled as Windows-1252 and
 * become UTF-8 only on entering formulario->lista.
 */
#include "app/VistaInformacion.h"

#include <algorithm>

#include "app/ListasDiferenciasBD.h"
#include "app/VentanaPrograma.h"
#include "core/FicheroLog.h"
#include "core/Texto1252.h"
#include "platform/Ficheros.h"

namespace {

// Windows-1252 letters folded to lower case, so "Á" and "á" sort together.
std::string pliega(const std::string& s) {
  std::string r(s);
  for (char& c : r) {
    const auto u = static_cast<unsigned char>(c);
    // Upper and lower case lie 0x20 apart in both ranges: 0xC1 (Á) becomes 0xE1 (á). 0xD7 is the
    // multiplication sign, which would otherwise turn into the division sign 0xF7. The unsigned
    // copy is needed because a signed char would be negative from 0x80 up.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 0x20);
  }
  return r;
}

}  // namespace

VistaInformacion::VistaInformacion(VentanaPrograma& ventana) : ventana_(ventana), formulario(new Formulario) {}

VistaInformacion::~VistaInformacion() { delete formulario; }

void VistaInformacion::Mostrar() { MuestraVentana(); }

void VistaInformacion::MuestraVentana() {
  ventana_.ProcesaMensajes();
  ++formulario->mostrada;
  ventana_.MuestraListaInformacion(formulario->titulo, formulario->cabecera, formulario->lista);
}

const char* const VistaInformacion::kMalDefinidos = "Los siguientes elementos están mal definidos";
const char* const VistaInformacion::kRenombrados =
    "Los siguientes elementos tienen un nombre que ya tenía otro y se han cargado con un nombre nuevo";

void VistaInformacion::PonTextosMalDefinidos() {
  formulario->titulo = "Información";
  formulario->cabecera = kMalDefinidos;
}

void VistaInformacion::PonTextosExportacion() {
  formulario->titulo = "Información";
  formulario->cabecera = "No se puede exportar. Los siguientes elementos no son compatibles con Brimsel GT";
}

void VistaInformacion::PonTextosObsoletos() {
  formulario->titulo = "Información";
  formulario->cabecera =
      "Los siguientes elementos de la base de datos están obsoletos. Por favor revise las propiedades de "
      "dichos elementos";
}

void VistaInformacion::PonTextosRenombrados() {
  formulario->titulo = "Información";
  formulario->cabecera = kRenombrados;
}

void VistaInformacion::ponLista(const std::vector<std::string>& lineas) {
  formulario->lista.clear();
  for (const std::string& l : lineas) formulario->lista.push_back(texto1252::aUtf8(l));
}

void VistaInformacion::LlenaLista(const std::vector<std::string>& lista) {
  // An empty argument leaves the previous list in place instead of clearing it.
  if (lista.empty()) return;
  ponLista(lista);
}

void VistaInformacion::MuestraListas(const std::vector<std::string>& primera, const std::vector<std::string>& segunda) {
  if (primera.empty() && segunda.empty()) return;
  std::vector<std::string> todas(primera);
  todas.insert(todas.end(), segunda.begin(), segunda.end());
  ponLista(todas);
  MuestraVentana();
}

// Appends to the list without clearing it, unlike ponLista, so a repeated call adds the same rows
// again.
void VistaInformacion::LlenaDiferencias() {
  const InspectorBD* d = InspectorBD::DameInstancia();
  for (int i = 0, n = d->DameNumero("Clase"); i < n; ++i)
    formulario->lista.push_back(texto1252::aUtf8(d->DameClase(i) + " " + d->DamePropiedad(i) + " " + d->DameValor1(i) +
                                                 " " + d->DameValor2(i)));
}

std::vector<std::string> VistaInformacion::LeeErrores(const std::string& ruta, bool ordenada) {
  std::vector<std::string> lineas;
  std::string bruto;
  // An unreadable file and a log without the header both give an empty result, which
  // MuestraErrores takes as nothing to show.
  if (!ficheros::leeFichero(ruta, bruto)) return lineas;
  // Read as the original's text mode did: CR before LF dropped.
  std::string texto = texto1252::normalizaFinesDeLinea(bruto);
  static const std::string kCabecera = "**** LISTA DE ERRORES ****";
  static const std::string kEstrellas(26, '*');
  const size_t p = texto.find(kCabecera);
  if (p == std::string::npos) return lineas;
  // The header goes with its trailing blank and its line end.
  texto.erase(0, std::min(texto.size(), p + kCabecera.size() + 2));
  // Searched after the header is gone. Only the row of 26 asterisks and one character after it are
  // cut; text beyond that row still becomes entries.
  const size_t e = texto.find(kEstrellas);
  if (e != std::string::npos) texto.erase(e, std::min(texto.size() - e, kEstrellas.size() + 1));
  size_t inicio = 0;
  // A final line without a line end is kept, and a closing line end adds no empty entry: "a\nb"
  // and "a\nb\n" both give two lines. Blank lines in between stay as empty entries.
  while (inicio < texto.size()) {
    const size_t fin = texto.find('\n', inicio);
    lineas.push_back(texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  // Sorting comes before the UTF-8 conversion because pliega works on single bytes. Lines equal
  // but for case keep their log order, and accented letters sort after z.
  if (ordenada)
    std::stable_sort(lineas.begin(), lineas.end(),
                     [](const std::string& a, const std::string& b) { return pliega(a) < pliega(b); });
  return lineas;
}

void VistaInformacion::MuestraErrores(bool ordenada) {
  const std::vector<std::string> lineas =
      LeeErrores(FicheroLog::DameRuta(), ordenada);
  if (lineas.empty()) return;
  ponLista(lineas);
  MuestraVentana();
}
