/*
 * Lays out a report page by page, with lineaActual as the running base line that falls as
 * headings, tables, text and images are written. Abre comes first, then EscribePortada, which also
 * stores the date that later pages print, then body pages between NuevaPagina and FinPagina, and
 * Cierra last. Coordinates are points from the bottom left corner, so moving down the page means
 * subtracting. Apart from EscribeParrafo and InsertaImagen, the writers do not check for the foot
 * of the page; that is left to their callers.
 */
#include "reports/DocumentoPDF.h"
#include "reports/TextoAjustado.h"
#include "reports/FechaInforme.h"

#include <cstdio>
#include <filesystem>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/HojaInforme.h"
#include "core/MedidasPagina.h"
#include "core/Version.h"
#include "platform/Mensajes.h"
#include "reports/DocumentoPDFTarvo.h"
#include "reports/PDF.h"

using medidas::cm;
using medidas::M;

// These counters belong to the class, not to one report: constructing any document sets them back
// to 0 for all.
int DocumentoPDF::capitulo = 0;
int DocumentoPDF::seccion = 0;
int DocumentoPDF::subseccion = 0;
int DocumentoPDF::figura = 0;

namespace {
// The line step of the cover's project and date lines.
constexpr float kPasoPortada = 18;

// With an error code the test returns false instead of throwing, so a missing or unreadable logo
// is simply not drawn.
bool existe(const std::string& ruta) {
  std::error_code ec;
  return std::filesystem::is_regular_file(ruta, ec);
}

// The sheet the self-printing objects write through, one over each document.
class HojaDocumento : public HojaInforme {
 public:
  // Keeps a reference only, so the sheet must not outlive its document.
  explicit HojaDocumento(DocumentoPDF& d) : d_(d) {}
  // The new line height stays in the document after the sheet is gone, and it also sets the height
  // of table rows and the spacing of headings.
  void PonAltoLinea(float alto) override { d_.altoLinea = alto; }
  void EscribeTexto(const std::string& a, const std::string& b, float x) override { d_.EscribeTexto(a, b, x); }
  void EscribeParrafo(const std::string& a, const std::string& b, float x, int tamano) override {
    d_.EscribeParrafo(a, b, x, tamano);
  }
  void EscribeCabeceraTabla(const ListaCadenas& t, const ListaCadenas& a) override { d_.EscribeCabeceraTabla(t, a); }
  void EscribeFilaTabla(const ListaCadenas& t, const ListaCadenas& a) override { d_.EscribeFilaTabla(t, a); }
  void EscribeCabeceraTablaDoble(const ListaCadenas& t, const ListaCadenas& a, const ListaCadenas& m) override {
    d_.EscribeCabeceraTablaDoble(t, a, m);
  }
  void EscribeTablaHorario(const ListaCadenas& t, const ListaCadenas& a, const ListaCadenas& m) override {
    d_.EscribeTablaHorario(t, a, m);
  }
  void FinPagina() override { d_.FinPagina(); }
  void NuevaPagina() override { d_.NuevaPagina(); }

 private:
  DocumentoPDF& d_;
};

// Installed with this file, which every program holding a document links.
[[maybe_unused]] const bool hojaInstalada = [] {
  HojaInforme::PonFabrica([](DocumentoPDF& d) -> std::unique_ptr<HojaInforme> { return std::make_unique<HojaDocumento>(d); });
  return true;
}();
}  // namespace

DocumentoPDF::DocumentoPDF() : DocumentoPDF(std::make_unique<PDF>()) {}

DocumentoPDF::DocumentoPDF(std::unique_ptr<PDF> pdfPropio)
    : directorios(Directorios::DameInstancia()),
      version(Version::DameInstancia()),
      pdf(std::move(pdfPropio)),
      margenTabla(M + 0.5f * cm),
      anchoTabla(595.0f - 2 * M - cm),
      altoLinea(0.8f * cm) {
  // Every report numbers its headings and its figures from 1.
  capitulo = seccion = subseccion = figura = 0;
}

DocumentoPDF::~DocumentoPDF() = default;

bool DocumentoPDF::Abre(const std::string& ruta) {
  // On failure the user is told and false is returned before any page or property is written;
  // editions not listed below get no document properties.
  if (pdf->open_file(ruta) == -1) {
    mensajes::muestra("No se puede crear la documentación. Puede ser que tenga el fichero abierto\n", "Información",
                      mensajes::Icono::Informacion);
    return false;
  }
  switch (version->DameVersion()) {
    case Version::Tarvo:
      pdf->set_info("Title", "TARVO");
      pdf->set_info("Creator", "TARVO");
      pdf->set_info("Author", DocumentoPDFTarvo::DameAutor());
      break;
    case Version::Hovnar:
      pdf->set_info("Title", "Hovnar");
      pdf->set_info("Creator", DocumentoPDFTarvo::DameCreadorHovnar());
      pdf->set_info("Author", DocumentoPDFTarvo::DameAutor());
      break;
    case Version::Duskarel:
      pdf->set_info("Title", "Comportamiento Térmico de Carpinterias y Acristalamientos");
      pdf->set_info("Creator", "DUSKAREL");
      pdf->set_info("Author", DocumentoPDFTarvo::DameAutor());
      break;
    default:
      break;
  }
  return true;
}

bool DocumentoPDF::Cierra() {
  // A report stopped on an open page still leaves a whole document.
  if (paginaAbierta_) FinPagina();
  return pdf->close() == 0;
}

// Expects the project name in datos[0] and the title in datos[1]; a missing entry becomes an empty
// text. It has to run before the first NuevaPagina, because the page header prints the fecha and
// textoCabecera set here. The cover opens and ends its own page, so it carries no header and uses
// up no page number.
void DocumentoPDF::EscribePortada(const ListaCadenas& datos) {
  const float W = float(anchoPagina), H = float(altoPagina);
  const int edicion = version->DameVersion();
  lineaActual = H - M;
  proyecto = datos.size() > 0 ? datos[0] : std::string();
  const std::string titulo = datos.size() > 1 ? datos[1] : std::string();
  fecha = fechainforme::Hoy();
  const char* imagen = edicion == Version::Hovnar ? "HOVNAR.jpg" : edicion == Version::Duskarel ? "logoPo.jpg" : nullptr;
  pdf->begin_page(W, H);
  usaFuente("Helvetica-Bold", 12);
  pdf->setlinewidth(2);
  pdf->moveto(M, H - 4.2f * cm);
  pdf->lineto(W - M, H - 4.2f * cm);
  pdf->stroke();
  usaFuente("Helvetica-Bold", 14);
  if (edicion == Version::Hovnar) {
    textoCabecera = "Hovnar: " + titulo;
    EscribeTextoAlineado(titulo, M, W - M, H - 3.8f * cm, "Centrado");
  } else if (edicion == Version::Duskarel) {
    EscribeTextoAlineado("Comportamiento Térmico de Carpinterías y Acristalamientos", M, W - M, H - 3.8f * cm,
                         "Centrado");
  }
  if (imagen && existe(directorios->DameRutaLibreria(imagen))) {
    const int i = pdf->open_JPEG(directorios->DameRutaLibreria(imagen));
    if (i >= 0) {
      // Half the scaled width is taken from the page centre: at scale 0.7 an image 400 wide starts
      // at 297 - 140 = 157 and ends at 437 on an upright page.
      const float w = float(pdf->get_image_width(i));
      if (edicion == Version::Hovnar)
        pdf->place_image(i, float(anchoPagina / 2) - 0.7f * w * 0.5f, 0.4f * H, 0.7f);
      else
        pdf->place_image(i, float(anchoPagina / 2) - w * 0.5f, H - 14 * cm, 1);
      pdf->close_image(i);
    }
  }
  usaFuente("Helvetica-Bold", 12);
  posX = M + 1 * cm;
  lineaActual = lineaActual - 5 * altoLinea - kPasoPortada;
  pdf->show_xy("Proyecto: " + proyecto, posX, lineaActual);
  lineaActual -= kPasoPortada;
  pdf->show_xy("Fecha: " + fecha, posX, lineaActual);
  pdf->setlinewidth(2);
  pdf->moveto(M, 3 * cm);
  pdf->lineto(W - M, 3 * cm);
  pdf->stroke();
  usaFuente("Helvetica-Bold", 12);
  pdf->end_page();
}

// Keeps the handle in fuente because the text measurements use it. Setting a font by another route
// without updating fuente would make widths, and so centring and trimming, refer to a different
// face from the one drawn.
void DocumentoPDF::usaFuente(const char* nombre, float tamano) {
  fuente = pdf->findfont(nombre, "winansi", 0);
  pdf->setfont(fuente, tamano);
}

float DocumentoPDF::anchoTexto() const { return float(anchoPagina) - 2 * M; }

// Column widths arrive as text holding a fraction of the text width: a fraction of a quarter on a
// text width of 480 gives 120. A missing or unreadable entry counts as 0, and a column of width 0
// shows no text, since nothing fits in it.
float DocumentoPDF::ancho(const ListaCadenas& anchos, size_t i) const {
  double f = 0.0;
  if (i >= anchos.size() || !ConfiguracionRegional::TextoAReal(anchos[i], f)) f = 0.0;
  return static_cast<float>(f) * anchoTexto();
}

void DocumentoPDF::NuevaPagina() {
  // The page size is fixed here, so a change of orientation shows from the next page begun.
  pdf->begin_page(float(anchoPagina), float(altoPagina));
  paginaAbierta_ = true;
  // Drawn before the cursor is placed, because the header moves posX; the number is printed first
  // and then advanced.
  EscribeCabecera(*pdf, numeroPagina);
  ++numeroPagina;
  lineaActual = float(altoPagina) - 4.3f * cm;
  posX = M;
}

// Leaves the cursor at the top edge of the sheet; NuevaPagina has to follow before more body text
// is written.
void DocumentoPDF::FinPagina() {
  pdf->end_page();
  paginaAbierta_ = false;
  lineaActual = float(altoPagina);
  ultimaLinea = float(altoPagina);
}

// The parameter d has to be the document's own pdf: usaFuente and EscribeTextoAlineado write
// through the member, and the rest of the header through d.
void DocumentoPDF::EscribeCabecera(PDF& d, int numero) {
  const float W = float(anchoPagina), H = float(altoPagina);
  const int edicion = version->DameVersion();
  std::string arriba, abajo, texto;
  if (edicion == Version::Hovnar) {
    arriba = "logoHOVNARCABE.jpg";
    texto = textoCabecera;
  } else if (edicion == Version::Duskarel) {
    arriba = "logoCabe.jpg";
    abajo = "logoPie.jpg";
    texto = "Comportamiento Térmico de Carpinterías y Acristalamientos";
  }
  usaFuente("Helvetica", 10);
  d.setlinewidth(1);
  d.moveto(M, H - 2.7f * cm);
  d.lineto(W - M, H - 2.7f * cm);
  d.stroke();
  if (!arriba.empty() && existe(directorios->DameRutaLibreria(arriba))) {
    const int imagen = d.open_JPEG(directorios->DameRutaLibreria(arriba));
    if (imagen >= 0) {
      d.place_image(imagen, M, H - 2.5f * cm, 1);
      d.close_image(imagen);
    }
  }
  // Base line of the date and page number. The edition with a foot logo raises it to 2.2 cm, to
  // leave room for the picture beneath.
  float pie = 1.0f * cm;
  if (edicion == Version::Duskarel) {
    EscribeTextoAlineado(texto, W - M - 10 * cm, W - M, H - 2.5f * cm, "Izquierda");
    d.moveto(M, 2.7f * cm);
    d.lineto(W - M, 2.7f * cm);
    d.stroke();
    pie = 2.2f * cm;
  } else if (edicion == Version::Hovnar) {
    EscribeTextoAlineado(texto, M + 1.5f * cm, W - M, H - 2.5f * cm, "Izquierda");
    d.moveto(M, 1.5f * cm);
    d.lineto(W - M, 1.5f * cm);
    d.stroke();
  }
  // Other editions draw only the top rule; their date and number take the demand
  // edition's base line.
  posX = M + 0.3f * cm;
  d.show_xy("Fecha: " + fecha, posX, pie);
  posX = W - M - 1.7f * cm;
  d.show_xy("Página: " + std::to_string(numero), posX, pie);
  if (edicion == Version::Duskarel) {
    if (existe(directorios->DameRutaLibreria(abajo))) {
      const int imagen = d.open_JPEG(directorios->DameRutaLibreria(abajo));
      if (imagen >= 0) {
        const float w = float(d.get_image_width(imagen)), h = float(d.get_image_height(imagen));
        // The lower edge is set one scaled height below the base line, so the top of the picture
        // touches it: a picture 200 by 60 starts at 297 - 90 = 207 and reaches down 54 points.
        d.place_image(imagen, float(anchoPagina / 2) - 0.9f * w * 0.5f, pie - 0.9f * h, 0.9f);
        d.close_image(imagen);
      }
    }
    // This edition begins its body at 12 points; in the others the header's 10 points stay set
    // until the next font change.
    d.setfont(fuente, 12);
  }
  // Page breaks are measured from this mark, which is set again with each page header.
  limiteInferior = 7.7f * cm;
}

// Breaks once the cursor is more than 50 points under the mark, that is below about 168 points
// (7.7 cm is about 218). True tells the caller that the cursor is now at the top of a new page, so
// a position worked out earlier no longer holds.
bool DocumentoPDF::CompruebaSaltoPagina() {
  if (lineaActual < limiteInferior - 50) {
    FinPagina();
    NuevaPagina();
    ultimaLinea += 0.8f * cm;
    return true;
  }
  return false;
}

// Same test with 60 points of slack, about 158 points from the foot; InsertaImagen applies it to
// the lower edge of the picture, not to a text line.
bool DocumentoPDF::CompruebaSaltoImagen() {
  if (lineaActual < limiteInferior - 60) {
    FinPagina();
    NuevaPagina();
    return true;
  }
  return false;
}

// Places one line between x1 and x2, measured in the current font and size. Text that does not fit
// loses characters from its end, with no mark to show it, and nothing is drawn when no character
// fits or when the alignment is not one of the three names.
void DocumentoPDF::EscribeTextoAlineado(const std::string& texto, float x1, float x2, float y,
                                        const std::string& alineacion) {
  const float L = x2 - x1;
  const float tamano = pdf->get_fontsize();
  auto anchoDe = [&](const std::string& t) { return pdf->stringwidth(t, fuente, tamano); };
  // The longest prefix (whole UTF-8 characters) whose width is below the limit.
  auto recorta = [&](float limite) {
    std::string t = texto;
    while (!t.empty()) {
      // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its first byte.
      // After "Año" loses its "o", the next turn removes both bytes of "ñ" and leaves "A", never
      // half a character.
      size_t corte = t.size() - 1;
      while (corte > 0 && (static_cast<unsigned char>(t[corte]) & 0xC0) == 0x80) --corte;
      t.resize(corte);
      if (anchoDe(t) < limite) break;
    }
    return t;
  };
  const float w = anchoDe(texto);
  if (alineacion == "Centrado") {
    const std::string t = L > w ? texto : recorta(L);
    if (!t.empty()) pdf->show_xy(t, (x1 + x2) / 2 - anchoDe(t) / 2, y);
  } else if (alineacion == "Derecha") {
    const std::string t = L > w ? texto : recorta(L);
    if (!t.empty()) pdf->show_xy(t, x2 - anchoDe(t) - 0.2f * cm, y);
  } else if (alineacion == "Izquierda") {
    // Two points less than the cell, to allow for the small indent at which left-aligned text
    // starts.
    const std::string t = L > w ? texto : recorta(L - 2);
    if (!t.empty()) pdf->show_xy(t, x1 + 0.1f * cm, y);
  }
}

void DocumentoPDF::EscribeTextoEnDosLineas(const std::string& texto, float x1, float x2, float y) {
  textoajustado::EscribeEnDosLineas(*pdf, fuente, texto, x1, x2, y);
}

// Unlike the "Centrado" alignment this does not trim: text wider than the range sticks out equally
// on both sides.
void DocumentoPDF::EscribeTextoCentrado(float x1, float x2, float y, const std::string& texto) {
  const float w = pdf->stringwidth(texto, fuente, pdf->get_fontsize());
  pdf->show_xy(texto, (x1 + x2) / 2 - w / 2, y);
}

// Level 0 is a chapter, 1 a section and any other value a subsection; each heading restarts the
// counters beneath it. After "2.1.3. " a level 1 heading gives "2.2. " and a level 2 after that
// "2.2.1. ". The cursor ends 2.5 line heights lower, or 3.5 when the title takes a second line,
// and the font is left at Helvetica 12.
void DocumentoPDF::EscribeTitulo(const std::string& texto, int nivel) {
  const float W = float(anchoPagina), Wp = anchoTexto();
  pdf->setlinewidth(1);
  posX = M;
  lineaActual -= altoLinea;
  std::string numero;
  float grosor = 1;
  if (nivel == 0) {
    ++capitulo;
    grosor = 2;
    numero = std::to_string(capitulo) + ". ";
    seccion = subseccion = 0;
  } else if (nivel == 1) {
    ++seccion;
    numero = std::to_string(capitulo) + "." + std::to_string(seccion) + ". ";
    subseccion = 0;
  } else {
    ++subseccion;
    numero = std::to_string(capitulo) + "." + std::to_string(seccion) + "." + std::to_string(subseccion) + ". ";
  }
  pdf->setlinewidth(grosor);
  usaFuente("Helvetica-Bold", 14);
  const float wN = pdf->stringwidth(numero, fuente, 14), wT = pdf->stringwidth(texto, fuente, 14);
  const float y = lineaActual;
  pdf->show_xy(numero, M + 0.3f * cm, y + 0.2f * cm);
  if (wN + wT <= Wp) {
    pdf->show_xy(texto, M + 0.3f * cm + wN, y + 0.2f * cm);
    pdf->moveto(M, y);
    pdf->lineto(W - M, y);
    pdf->stroke();
    lineaActual -= 1.5f * altoLinea;
  } else {
    size_t corte = std::string::npos;
    // Searches back from the end for the last space whose preceding text fits beside the number
    // with 2 points to spare. The loop stops at index 1, so the first line is never empty, and an
    // empty text does not enter it.
    for (size_t i = texto.size(); i-- > 1;)
      if (texto[i] == ' ' && pdf->stringwidth(texto.substr(0, i), fuente, 14) < Wp - wN - 2) {
        corte = i;
        break;
      }
    if (corte != std::string::npos) {
      pdf->show_xy(texto.substr(0, corte), M + 0.3f * cm + wN, y + 0.2f * cm);
      pdf->show_xy(texto.substr(corte), M + 0.3f * cm + wN, y + 0.2f * cm - altoLinea);
    } else {
      // With no usable space the whole title goes below, and the number stands alone on the first
      // line.
      pdf->show_xy(texto, M + 0.3f * cm + wN, y + 0.2f * cm - altoLinea);
    }
    pdf->moveto(M, y - altoLinea);
    pdf->lineto(W - M, y - altoLinea);
    pdf->stroke();
    lineaActual -= 2.5f * altoLinea;
  }
  usaFuente("Helvetica", 12);
}

// Advances the same counters as EscribeTitulo, but draws at the given point and leaves lineaActual
// untouched, so the caller has to move the cursor past the heading. A chapter gets a box and the
// other levels a rule that ends at the right margin.
void DocumentoPDF::EscribeTituloPosicion(PDF& d, const std::string& texto, int nivel, float x, float y) {
  const float Wp = anchoTexto();
  d.setlinewidth(1);
  std::string numero;
  if (nivel == 0) {
    ++capitulo;
    d.rect(x, y, Wp, 0.7f * cm);
    numero = std::to_string(capitulo) + ". ";
    seccion = subseccion = 0;
  } else {
    if (nivel == 1) {
      ++seccion;
      numero = std::to_string(capitulo) + "." + std::to_string(seccion) + ". ";
      subseccion = 0;
    } else {
      ++subseccion;
      numero = std::to_string(capitulo) + "." + std::to_string(seccion) + "." + std::to_string(subseccion) + " ";
    }
    d.moveto(x, y);
    d.lineto(Wp + M, y);
  }
  d.stroke();
  fuente = d.findfont("Helvetica-Bold", "winansi", 0);
  d.setfont(fuente, 14);
  d.show_xy(numero, x + 0.3f * cm, y + 0.2f * cm);
  d.show_xy(texto, x + 0.3f * cm + d.stringwidth(numero, fuente, 14), y + 0.2f * cm);
  // The handle changes but the bold font stays set.
  fuente = d.findfont("Helvetica", "winansi", 0);
}

void DocumentoPDF::EscribePieFigura(const std::string& texto) {
  pdf->setlinewidth(1);
  posX = M;
  lineaActual -= altoLinea;
  // Headings do not reset this counter, so figures are numbered through the whole report: after
  // three figures in chapter 1, the first of chapter 2 is "Figura 2.4".
  ++figura;
  const std::string pie = "Figura " + std::to_string(capitulo) + "." + std::to_string(figura) + ": " + texto;
  usaFuente("Helvetica-Oblique", 8);
  // Adding altoLinea back puts the caption on the line where the cursor stood on entry.
  EscribeTextoAlineado(pie, M, float(anchoPagina) - M, lineaActual + altoLinea, "Centrado");
  lineaActual -= 1.5f * altoLinea;
  usaFuente("Helvetica", 12);
}

// Draws the rules between cells of the current row, so it has to run before the cursor moves down.
// The left edge is left to the caller's box; ultima adds the right edge for rows without an outer
// box. Three cells give two rules, or three with ultima.
void DocumentoPDF::reglasVerticales(const ListaCadenas& anchos, size_t celdas, bool ultima) {
  const float y = lineaActual - 0.2f * cm;
  float x = M;
  for (size_t i = 0; i < celdas; ++i) {
    if (i > 0) {
      pdf->moveto(x, y);
      pdf->lineto(x, y + altoLinea);
    }
    x += ancho(anchos, i);
  }
  if (ultima) {
    pdf->moveto(x, y);
    pdf->lineto(x, y + altoLinea);
  }
  pdf->stroke();
}

void DocumentoPDF::EscribeCabeceraTabla(const ListaCadenas& textos, const ListaCadenas& anchos) {
  usaFuente("Helvetica-Bold", 8);
  // The box starts 0.2 cm under the base line and is one altoLinea high, the same amount the
  // cursor then drops, so the next row's box begins exactly where this one ends.
  pdf->rect(M, lineaActual - 0.2f * cm, anchoTexto(), altoLinea);
  pdf->stroke();
  reglasVerticales(anchos, textos.size(), false);
  float x = M;
  for (size_t i = 0; i < textos.size(); ++i) {
    const float w = ancho(anchos, i);
    EscribeTextoAlineado(textos[i], x, x + w, lineaActual - 0.1f * cm, "Centrado");
    x += w;
  }
  posX = x;
  lineaActual -= altoLinea;
}

void DocumentoPDF::EscribeTituloTabla(const ListaCadenas& textos, const ListaCadenas& anchos) {
  usaFuente("Helvetica-Bold", 8);
  const float w0 = ancho(anchos, 0);
  // The box leaves out the first column, whose heading is meant to span this row and the next.
  pdf->rect(M + w0, lineaActual - 0.2f * cm, anchoTexto() - w0, altoLinea);
  pdf->stroke();
  reglasVerticales(anchos, textos.size(), false);
  float x = M;
  for (size_t i = 0; i < textos.size(); ++i) {
    const float w = ancho(anchos, i);
    // Half a line lower, the first heading sits across the boundary with the row below, while the
    // others stay inside this one.
    const float y = i == 0 ? lineaActual - 0.5f * altoLinea - 0.1f * cm : lineaActual - 0.1f * altoLinea;
    EscribeTextoAlineado(textos[i], x, x + w, y, "Centrado");
    x += w;
  }
  posX = x;
  lineaActual -= altoLinea;
}

void DocumentoPDF::EscribeCabeceraTablaDoble(const ListaCadenas& textos, const ListaCadenas& anchos,
                                             const ListaCadenas& marcos) {
  filaDoble("Helvetica-Bold", textos, anchos, marcos);
}

void DocumentoPDF::EscribeTablaHorario(const ListaCadenas& textos, const ListaCadenas& anchos,
                                       const ListaCadenas& marcos) {
  filaDoble("Helvetica", textos, anchos, marcos);
}

// Shared by the double header (bold) and the timetable rows (regular). There is no box around the
// whole row: only cells marked "Si" get one, so the closing rule on the right is asked of
// reglasVerticales.
void DocumentoPDF::filaDoble(const char* nombreFuente, const ListaCadenas& textos, const ListaCadenas& anchos,
                             const ListaCadenas& marcos) {
  usaFuente(nombreFuente, 8);
  float x = M;
  for (size_t i = 0; i < textos.size(); ++i) {
    const float w = ancho(anchos, i);
    if (i < marcos.size() && marcos[i] == "Si") {
      pdf->rect(x, lineaActual - 0.2f * cm, w, altoLinea);
      pdf->stroke();
    }
    x += w;
  }
  reglasVerticales(anchos, textos.size(), true);
  x = M;
  for (size_t i = 0; i < textos.size(); ++i) {
    const float w = ancho(anchos, i);
    const bool enMarco = i < marcos.size() && marcos[i] == "Si";
    // Unboxed cells are written half a line lower so that they read as centred over two rows. A
    // marcos list shorter than textos leaves the remaining cells unboxed.
    EscribeTextoAlineado(textos[i], x, x + w, enMarco ? lineaActual : lineaActual - 0.5f * altoLinea, "Centrado");
    x += w;
  }
  posX = x;
  lineaActual -= altoLinea;
}

void DocumentoPDF::EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& anchos) {
  usaFuente("Helvetica", 8);
  pdf->rect(M, lineaActual - 0.2f * cm, anchoTexto(), altoLinea);
  pdf->stroke();
  reglasVerticales(anchos, textos.size(), false);
  float x = M;
  for (size_t i = 0; i < textos.size(); ++i) {
    const float w = ancho(anchos, i);
    // The first cell is the row's label, set to the left, and the rest are set to the right like
    // figures; the 0.3 cm inset also narrows the width available before trimming.
    EscribeTextoAlineado(textos[i], x + 0.3f * cm, x + w, lineaActual - 0.15f * altoLinea,
                         i == 0 ? "Izquierda" : "Derecha");
    x += w;
  }
  posX = x;
  lineaActual -= altoLinea;
}

void DocumentoPDF::EscribeLineaIzquierda(const ListaCadenas& textos, const ListaCadenas& anchos) {
  usaFuente("Helvetica", 10);
  float x = M + 0.5f * cm;
  for (size_t i = 0; i < textos.size(); ++i) {
    const float w = ancho(anchos, i);
    EscribeTextoAlineado(textos[i], x, x + w, lineaActual, "Izquierda");
    x += w;
  }
  posX = x;
  lineaActual -= altoLinea;
}

void DocumentoPDF::EscribeTexto(const std::string& a, const std::string& b, float x) {
  // x is in centimetres from the edge of the sheet, not from the margin M.
  posX = x * cm;
  pdf->show_xy(a + b, posX, lineaActual);
  lineaActual -= altoLinea;
}

void DocumentoPDF::EscribeParrafo(const std::string& a, const std::string& b, float x, int tamano) {
  // The check comes before the font size is saved, so after a break the size put back at the end
  // is the one the new page's header left. The text then starts 0.8 cm lower than the usual first
  // line.
  if (CompruebaSaltoPagina()) {
    ultimaLinea = lineaActual - 0.8f * cm;
    lineaActual = ultimaLinea;
  }
  // Only the whole part of the size is kept, and the face put back is Helvetica whatever was set
  // before.
  const int antes = static_cast<int>(pdf->get_fontsize());
  posX = x * cm;
  usaFuente("Helvetica", float(tamano));
  pdf->show_xy(a + b, posX, lineaActual);
  lineaActual -= altoLinea;
  usaFuente("Helvetica", float(antes));
}

// A file that is missing or cannot be opened leaves the cursor where it was.
void DocumentoPDF::InsertaImagen(const std::string& ruta, float escala) {
  if (!existe(ruta)) return;
  const int imagen = pdf->open_JPEG(ruta);
  if (imagen < 0) return;
  const float w = float(pdf->get_image_width(imagen)) * escala, h = float(pdf->get_image_height(imagen)) * escala;
  lineaActual -= h;
  // The break puts the cursor back at the top, so the height has to be taken off again. With the
  // cursor at 300 and a picture 200 high, the lower edge would be at 100, under the limit; on the
  // new upright page it falls at about 720 - 200 = 520.
  if (CompruebaSaltoImagen()) lineaActual -= h;
  posX = float(anchoPagina / 2) - w / 2;
  pdf->place_image(imagen, posX, lineaActual, escala);
  pdf->close_image(imagen);
  lineaActual -= altoLinea;
  posX = M;
}

void DocumentoPDF::EscribeLeyenda(const std::string& texto, float rojo, float verde, float azul) {
  RellenaColor(rojo, verde, azul);
  posX = M;
  // The cursor drops only by the side of the square, so consecutive legend entries stack with
  // their squares touching.
  lineaActual -= 0.25f * cm;
  pdf->rect(M, lineaActual, 0.25f * cm, 0.25f * cm);
  pdf->fill_stroke();
  pdf->setfont(fuente, 8);
  // Text is painted in the fill colour, so without this the label would take the colour of its
  // square.
  RellenaColor(0, 0, 0);
  EscribeTextoAlineado(texto, M + 1 * cm, float(anchoPagina) - M, lineaActual, "Izquierda");
  pdf->setfont(fuente, 12);
  posX = M;
}

// Changes the fill only; rules and outlines keep their stroke colour.
void DocumentoPDF::RellenaColor(float rojo, float verde, float azul) { pdf->setrgbcolor_fill(rojo, verde, azul); }

// A4 in points. Text and column widths follow at once but the sheet only at the next NuevaPagina,
// so call it between pages.
void DocumentoPDF::PonApaisado(bool apaisado) {
  anchoPagina = apaisado ? 842 : 595;
  altoPagina = apaisado ? 595 : 842;
}
