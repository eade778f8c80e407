/*
 * Parses a window's hourly results text into sixteen chart series and passes them to the shared
 * window that draws them. A read first sets the colours and clears the error text, then takes the
 * header, the winter block and the summer block in file order. Each day is collected whole before
 * its points reach the series, so a broken row never leaves half a curve.
 */
#include "results/ResVentana.h"

#include <istream>
#include <sstream>
#include <vector>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "results/LectorTexto.h"
#include "results/VentanaResVentana.h"

namespace {
// Indexed by pair number, 0 to 5; the last two places only fill the array and are not read.
constexpr std::uint32_t kColores[8] = {colorserie::kRojo,      colorserie::kAzul,     colorserie::kVerde,
                                       colorserie::kAguamarina, colorserie::kAmarillo, colorserie::kNegro,
                                       0,                       0};
constexpr int kFilas = 25, kSaltadas = 71, kValores = 14;

// The numbers of one row: the hour, then the values.
bool leeFila(const std::string& linea, std::array<float, kValores>& valores) {
  std::istringstream palabras(linea);
  std::string palabra;
  std::vector<double> numeros;
  long hora = 0;
  // The hour must be a whole number, but its value is dropped: the row's position gives the label
  // later.
  if (!(palabras >> palabra) || !numeroc::leeEntero(palabra, hora)) return false;
  while (palabras >> palabra) {
    double v = 0.0;
    if (!numeroc::leeReal(palabra, v)) return false;
    numeros.push_back(v);
  }
  // Removing index 8 moves the numbers at 9 to 14 down to 8 to 13, so both layouts end with the
  // same meaning at the same index. A row of 14 passes unchanged.
  if (numeros.size() == kValores + 1) numeros.erase(numeros.begin() + 8);  // the engine's angle
  if (numeros.size() != kValores) return false;
  for (size_t i = 0; i < size_t(kValores); ++i) valores[i] = static_cast<float>(numeros[i]);
  return true;
}
}  // namespace

ResVentana::ResVentana(std::string nombre) : Contenedor(std::move(nombre)) {
  tipo = 4;
  vista = ventanasresultados::forResVentana();
  for (SerieResultados& s : seriesHorarias) s.anchoLapiz = 2;
  seriesHorarias[kTempVidrioVerano].titulo = "Temp. Vidrio Verano";
  seriesHorarias[kTempExteriorVerano].titulo = "Temp. Exterior Verano";
  seriesHorarias[kTempVidrioInvierno].titulo = "Temp. Vidrio Invierno";
  seriesHorarias[kTempExteriorInvierno].titulo = "Temp. Exterior Invierno";
}

ResVentana::~ResVentana() = default;

// Must run before points are added, because each point is given its series' colour at that moment.
void ResVentana::ponColores() {
  for (int k = 0; k < 6; ++k) {
    for (int base : {kVerano, kInvierno}) {
      SerieResultados& s = seriesHorarias[size_t(base + k)];
      s.color = kColores[k];
      s.enLeyenda = false;
      s.marcasVisibles = false;
    }
  }
  seriesHorarias[kTempVidrioVerano].color = colorserie::kRojo;
  seriesHorarias[kTempExteriorVerano].color = colorserie::kFucsia;
  seriesHorarias[kTempVidrioInvierno].color = colorserie::kAzul;
  seriesHorarias[kTempExteriorInvierno].color = colorserie::kVerde;
  for (int i : {kTempVidrioVerano, kTempExteriorVerano, kTempVidrioInvierno, kTempExteriorInvierno}) {
    seriesHorarias[size_t(i)].enLeyenda = true;
    seriesHorarias[size_t(i)].marcasVisibles = false;
  }
}

float ResVentana::LeeFicheroVentana(std::istream& entrada, const std::string& nombreFichero) {
  ponColores();
  mensajeError.clear();
  LectorTexto l(entrada);
  const std::string fichero = nombreFichero.empty() ? std::string("ventana") : nombreFichero;
  // Keeps the first failure: once a message is set, later ones do not replace it.
  auto fallo = [&](const std::string& que) {
    if (mensajeError.empty())
      mensajeError = fichero + ", línea " + std::to_string(l.NumeroLinea()) + ": se esperaba " + que;
  };

  // Header: the name as one word, then "Area:", the area and "m2".
  std::string cabecera;
  float area = 0.0f;
  if (!l.LeeLinea(cabecera)) {
    fallo("la cabecera \"<nombre> Area: <área> m2\"");
    return 0.0f;
  }
  {
    // A malformed header is reported and leaves the area at 0, yet the days are still read; only a
    // missing header line ends the reading here.
    std::istringstream p(cabecera);
    std::string nombreLeido, clave, numero;
    double a = 0.0;
    if (p >> nombreLeido >> clave >> numero && clave == "Area:" && numeroc::leeReal(numero, a))
      area = static_cast<float>(a);
    else
      fallo("la cabecera \"<nombre> Area: <área> m2\"");
  }
  l.SaltaBlancos();

  for (int dia = 0; dia < 2; ++dia) {
    // The file has winter first while the array has summer first, so the base index puts each day
    // in its own half.
    const int base = dia == 0 ? kInvierno : kVerano;
    std::string linea;
    l.SaltaLineas(kSaltadas);
    std::array<std::array<float, kValores>, kFilas> filas{};
    int leidas = 0;
    for (; leidas < kFilas; ++leidas) {
      const int numeroLinea = l.NumeroLinea();
      if (!l.LeeLinea(linea) || !leeFila(linea, filas[size_t(leidas)])) {
        if (mensajeError.empty())
          mensajeError = fichero + ", línea " + std::to_string(numeroLinea) +
                         ": se esperaba la hora y 14 valores (día de " + (dia == 0 ? "invierno" : "verano") + ")";
        break;
      }
      l.SaltaBlancos();
    }
    // Cleared before the row count is checked, so a short day does not keep points of an earlier
    // reading.
    for (int k = 0; k < 8; ++k) seriesHorarias[size_t(base + k)].Limpia();
    // A short winter also empties the summer series; a short summer leaves the winter series
    // already filled.
    if (leidas < kFilas) {
      // The rest of the file cannot be placed either.
      if (dia == 0)
        for (int k = 0; k < 8; ++k) seriesHorarias[size_t(kVerano + k)].Limpia();
      break;
    }
    for (int i = 0; i < kFilas; ++i) {
      const auto& f = filas[size_t(i)];
      // Both days write to this table: after a complete file it holds summer, and if summer falls
      // short winter stays.
      for (size_t v = 0; v < size_t(kValores); ++v) valoresHorarios[v][size_t(i)] = f[v];
      const std::string etiqueta = std::to_string(i);
      for (int k = 0; k < 6; ++k) {
        SerieResultados& s = seriesHorarias[size_t(base + k)];
        // Each of the six series adds two neighbouring values: k = 2 takes values 4 and 5. Values
        // 12 and 13 are the temperatures and go in singly below.
        s.Anade(double(f[size_t(2 * k)] + f[size_t(2 * k + 1)]), etiqueta, s.color);
      }
      SerieResultados& vidrio = seriesHorarias[size_t(base + 6)];
      SerieResultados& exterior = seriesHorarias[size_t(base + 7)];
      vidrio.Anade(f[12], etiqueta, vidrio.color);
      exterior.Anade(f[13], etiqueta, exterior.color);
    }
  }
  return area;
}

void ResVentana::Muestra() {
  VentanaResVentana* v = VentanaResVentana::DameInstancia();
  v->PonEtiqueta(this);
  v->PonTitulo("Resultados de ventana - " + texto1252::aUtf8(nombre));
  VentanaResVentana::Series s{};
  // The window gets the addresses of this object's own series, in the order of the index
  // constants.
  for (size_t i = 0; i < s.size(); ++i) s[i] = &seriesHorarias[i];
  v->MuestraSeries(s);
}
