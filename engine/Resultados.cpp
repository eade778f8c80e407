/*
 * Formats titled blocks of floats and adds them to one output file, which is confirmed only by
 * Cierra. The block writers each build their whole text in memory, with cabecera for the heading,
 * and hand it to escribe, which checks it, converts the line ends and flushes it. Failures go to
 * Global2::FallaFatal. The shared instance pointer is set from outside with PonInstancia and does
 * not own the writer.
 */
#include "engine/Resultados.h"

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/TextoBDL.h"
#include "engine/Error.h"
#include "engine/Global2.h"
#include "engine/Zona.h"

namespace motor {

namespace {

Resultados* instancia = nullptr;
constexpr const char* kBanner = "\n//***********************************";

}  // namespace

Resultados::Resultados(const std::string& ruta) : ruta_(ruta) {
  if (!fichero_.Abre(ruta)) Global2::FallaFatal(Error::DameInstancia()->Mensaje(0, ruta).texto);
}

void Resultados::Cierra() {
  if (!fichero_.Abierta()) return;
  if (!fichero_.Confirma())
    Global2::FallaFatal(texto1252::desdeUtf8("No se puede escribir el fichero: ") + ruta_);
}

Resultados::~Resultados() {
  // The test matters when another writer has been published meanwhile: destroying the old one must
  // not unpublish its successor.
  if (instancia == this) instancia = nullptr;
}

Resultados* Resultados::DameInstancia() { return instancia; }
void Resultados::PonInstancia(Resultados* resultados) { instancia = resultados; }

void Resultados::cabecera(const std::string& titulo, std::string& texto) const {
  texto += kBanner;
  texto += "\n" + titulo;
  texto += kBanner;
}

void Resultados::escribe(const std::string& texto) {
  // A result that is not a number is never handed on as one.
  if (textobdl::tieneNoFinito(texto))
    Global2::FallaFatal(texto1252::desdeUtf8("Resultado no finito (nan o inf): no se escribe el fichero ") + ruta_ +
                        "\n" + texto.substr(0, 200));
  const std::string crlf = texto1252::aCrLf(texto);
  fichero_.write(crlf.data(), static_cast<std::streamsize>(crlf.size()));
  // Flushing here makes a failed write show up in the test below, for this block and not a later
  // one.
  fichero_.flush();
  if (fichero_.fail())
    Global2::FallaFatal(texto1252::desdeUtf8("No se puede escribir el fichero: ") + ruta_);
}

// A row holding 1 and 2 comes out as " 1.000000, 2.000000,", with the trailing comma kept.
void Resultados::EscribeTabla(const std::string& titulo, const float* const* filas, int nFilas, int nColumnas) {
  std::string texto;
  cabecera(titulo, texto);
  for (int r = 0; r < nFilas; ++r) {
    texto += "\n";
    for (int c = 0; c < nColumnas; ++c) texto += numeroc::formato(" %f,", double(filas[r][c]));
  }
  escribe(texto);
}

void Resultados::EscribeSerie(const std::string& titulo, const float* a, const float* b, const float* c,
                              const float* d, const float* e, const float* f, const float* g, int n) {
  std::string texto;
  cabecera(titulo, texto);
  for (int i = 0; i < n; ++i)
    texto += numeroc::formato("\n%f, %f, %f, %f, %f, %f, %f", double(a[i]), double(b[i]), double(c[i]),
                              double(d[i]), double(e[i]), double(f[i]), double(g[i]));
  escribe(texto);
}

void Resultados::EscribeTemperaturasZonas(const std::string& titulo, Zona* const* zonas, int nZonas, int nHoras,
                                          const int* multiplicada) {
  std::string texto;
  cabecera(titulo, texto);
  for (int h = 0; h < nHoras; ++h) {
    texto += "\n";
    for (int j = 0; j < nZonas; ++j) {
      if (multiplicada[j] != 0) continue;
      const Zona* z = zonas[j];
      // A null zone or an hour past the end of its series prints 0.000000, so every row keeps the
      // same number of columns.
      const float t = z && h < static_cast<int>(z->temperaturaAire.size()) ? z->temperaturaAire[size_t(h)] : 0.0f;
      texto += numeroc::formato("%f, ", double(t));
    }
  }
  escribe(texto);
}

}  // namespace motor
