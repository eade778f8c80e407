/*
 * Writes a paged PDF report with a framed header, a footer, sentences and table rows through one
 * owned PDF object. The order is open, new page, content, end of page, close. lineaActual is the
 * height of the next line above the bottom edge, so it falls as sentences and rows are written,
 * and the page-break checks compare it with lineaMinima, which the header sets. usaFuente leaves
 * the current font in fuente, which text measuring and cell writing then use.
 */
#include "averager/DocumentoPDFTarvo.h"

#include <cstdio>
#include <filesystem>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/MedidasPagina.h"
#include "platform/Mensajes.h"
#include "reports/PDF.h"
#include "reports/TextoAjustado.h"

using medidas::cm;
using medidas::M;

namespace tolvane {

namespace {
constexpr float kAncho = medidas::anchoPagina;
constexpr float kAlto = medidas::altoPagina;
constexpr float kW = kAncho - 2 * M;
}  // namespace

DocumentoPDFTarvo::DocumentoPDFTarvo() : DocumentoPDFTarvo(std::make_unique<PDF>()) {}

DocumentoPDFTarvo::DocumentoPDFTarvo(std::unique_ptr<PDF> pdfPropio)
    : directorios(Directorios::DameInstancia()), alturaLinea(0.8f * cm), margenTexto(M + 0.5f * cm),
      pdf(std::move(pdfPropio)) {}

// Defined here, where PDF is a complete type, because unique_ptr needs that to delete it.
DocumentoPDFTarvo::~DocumentoPDFTarvo() = default;

// On failure the user gets a message and the caller false; no page may be started then.
bool DocumentoPDFTarvo::Abre(const std::string& nombre) {
  if (pdf->open_file(nombre) == -1) {
    mensajes::muestra("No se puede crear la documentación. Puede ser que el fichero ya este abierto\n",
                      "Información", mensajes::Icono::Informacion);
    return false;
  }
  pdf->set_info("Author", "KRV");
  return true;
}

bool DocumentoPDFTarvo::Cierra() { return pdf->close() == 0; }

void DocumentoPDFTarvo::usaFuente(const char* nombre, float tamano) {
  fuente = pdf->findfont(nombre, "winansi", 0);
  pdf->setfont(fuente, tamano);
}

void DocumentoPDFTarvo::NuevaPagina() {
  pdf->begin_page(kAncho, kAlto);
  // The header prints the number before it is raised, and also sets lineaMinima for the page.
  EscribeCabecera(pagina);
  ++pagina;
  lineaActual = kAlto - 4.8f * cm;
  posicionX = M;
}

void DocumentoPDFTarvo::FinPagina() {
  pdf->end_page();
  // Back at the top edge, so a break check made between pages does not end a page twice.
  lineaActual = kAlto;
}

bool DocumentoPDFTarvo::CompruebaSaltoPagina() {
  if (lineaActual >= lineaMinima) return false;
  FinPagina();
  NuevaPagina();
  return true;
}

// Tests the baseline of the last row, not the first. With lineaActual at 7 cm and lineaMinima at
// 5.5 cm, two rows end at 6.2 cm and stay, while three would end at 5.4 cm and move together to a
// new page.
bool DocumentoPDFTarvo::MantenJuntas(int filas) {
  if (filas < 1 || lineaActual - static_cast<float>(filas - 1) * alturaLinea >= lineaMinima) return false;
  FinPagina();
  NuevaPagina();
  return true;
}

void DocumentoPDFTarvo::EscribeCabecera(int numeroPagina) {
  pdf->setlinewidth(1);
  usaFuente("Helvetica", 8);
  const float y0 = kAlto - 3.2f * cm;
  pdf->rect(M, y0, kW, 1.7f * cm);
  pdf->rect(M, y0, 3.3f * cm, 1.7f * cm);
  pdf->rect(M + 3.3f * cm, y0, 7.0f * cm, 0.85f * cm);
  pdf->rect(M + 10.3f * cm, y0, kW - 10.3f * cm, 0.85f * cm);
  pdf->stroke();

  std::error_code ec;
  const std::string logo = directorios ? directorios->DameRutaLibreria("logo.jpg") : std::string();
  // The error code overload keeps a failed file query from throwing; without a usable logo the
  // header is still drawn.
  if (!logo.empty() && std::filesystem::is_regular_file(logo, ec)) {
    const int imagen = pdf->open_JPEG(logo);
    if (imagen != -1) {
      pdf->place_image(imagen, M + 1.4f * cm - 38, kAlto - 2.0f * cm - 19, 0.09f);
      pdf->close_image(imagen);
    }
  }

  const float xEdicion = M + 1.4f * cm;
  float y = kAlto - 2.0f * cm;
  for (const char* linea : {" HE-1", "Opción", "General"}) {
    pdf->show_xy(linea, xEdicion, y);
    y -= 12;
  }
  // The value goes 1.7 cm to the right of its label and 0.4 cm below it.
  const auto etiqueta = [&](const char* texto, const std::string& valor, float x, float yEtiqueta) {
    pdf->show_xy(texto, x, yEtiqueta);
    pdf->show_xy(valor, x + 1.7f * cm, yEtiqueta - 0.4f * cm);
  };
  etiqueta("Proyecto", proyecto, M + 3.5f * cm, kAlto - 1.8f * cm);
  etiqueta("Localidad", localidad, M + 3.5f * cm, kAlto - 2.7f * cm);
  etiqueta("Comunidad", comunidad, M + 10.5f * cm, kAlto - 2.7f * cm);

  pdf->rect(M, 2.1f * cm, kW, 0.5f * cm);
  pdf->stroke();
  // The footer box ends at 2.6 cm; a sentence begun right at this limit prints at 4.5 cm, still
  // above it.
  lineaMinima = 5.5f * cm;
  const float yPie = 2.2f * cm;
  pdf->show_xy("Fecha: " + fecha, M + 0.3f * cm, yPie);
  pdf->show_xy("Ref: " + referencia, M + kW / 2 - 1.0f * cm, yPie);
  pdf->show_xy("Página: " + std::to_string(numeroPagina), kAncho - M - 1.7f * cm, yPie);
  // The header wrote in size 8; the page body starts with the same font in size 12.
  pdf->setfont(fuente, 12);
}

// Prints 1 cm below lineaActual and moves it down three lines, 2.4 cm, with no page-break check of
// its own.
void DocumentoPDFTarvo::frase(const std::string& texto) {
  usaFuente("Helvetica", 12);
  pdf->show_xy(texto, margenTexto, lineaActual - 1.0f * cm);
  lineaActual -= 3 * alturaLinea;
}

void DocumentoPDFTarvo::EscribeFrase(const std::string& texto) { frase(texto); }

// Keeps the end of the text, cutting from the front until it fits behind "...". The result is
// empty when not even the dots fit.
std::string DocumentoPDFTarvo::RecortaPorElPrincipio(const std::string& texto, double fraccion) {
  usaFuente("Helvetica", 12);
  // The room of a plain cell: its text starts 0.1 cm in and must end 2 pt short.
  const float sitio = static_cast<float>(fraccion) * kW - 0.1f * cm - 2;
  if (pdf->stringwidth(texto, fuente, 12) < sitio) return texto;
  std::string resto = texto;
  while (!resto.empty()) {
    // Drop one character, a whole UTF-8 sequence at a time.
    size_t n = 1;
    while (n < resto.size() && (static_cast<unsigned char>(resto[n]) & 0xC0) == 0x80) ++n;
    resto.erase(0, n);
    if (pdf->stringwidth("..." + resto, fuente, 12) < sitio) return "..." + resto;
  }
  return {};
}

void DocumentoPDFTarvo::EscribeResultadoPromedio() { frase("El resultado promedio de los proyectos:"); }

void DocumentoPDFTarvo::EscribeConformidadDemanda(bool cumple) {
  frase(std::string("  El edificio descrito en este informe ") + (cumple ? "CUMPLE" : "NO CUMPLE") +
        " con la demanda");
}

void DocumentoPDFTarvo::EscribeFilaTabla(const std::vector<std::string>& textos,
                                         const std::vector<std::string>& anchos,
                                         const std::vector<std::string>& estilos) {
  usaFuente("Helvetica", 10);
  // Must come before y is read, since a break moves lineaActual to the new page.
  CompruebaSaltoPagina();
  const float y = lineaActual;
  posicionX = M;
  pdf->rect(M, y - 0.2f * cm, kW, alturaLinea);
  pdf->stroke();
  for (size_t i = 0; i < textos.size(); ++i) {
    double fraccion = 0;
    // A missing or unreadable width counts as 0, so the next cell starts at the same place.
    if (i >= anchos.size() || !ConfiguracionRegional::TextoAReal(anchos[i], fraccion)) fraccion = 0;
    const float w = static_cast<float>(fraccion) * kW;
    pdf->moveto(posicionX + w, y - 0.2f * cm);
    pdf->lineto(posicionX + w, y + 0.6f * cm);
    pdf->stroke();
    // The "Black" style selects both bold type and centring; other cells are plain and
    // left-aligned.
    const bool negrita = i < estilos.size() && estilos[i] == "Black";
    usaFuente(negrita ? "Helvetica-Bold" : "Helvetica", 12);
    EscribeTextoCelda(textos[i], posicionX, posicionX + w, y, negrita ? "Centrado" : "Izquierda");
    posicionX += w;
  }
  lineaActual -= alturaLinea;
  usaFuente("Helvetica", 10);
}

void DocumentoPDFTarvo::EscribeTextoCelda(const std::string& texto, float x0, float x1, float y,
                                          const std::string& alineacion) {
  textoajustado::Escribe(*pdf, fuente, texto, x0, x1, y, alineacion);
}

}  // namespace tolvane
