/*
 * Lays out report pages from top to bottom through a PDF object, with lineaActual as the line
 * where the next item goes and ultimaLinea as the one tested against limiteInferior to decide a
 * page break. Headings are not drawn at once: they wait in titulos_ until something is drawn under
 * them, so that they can still move to the next page. Between EmpiezaTabla and TerminaTabla the
 * writing methods only record their calls, and TerminaTabla then measures the whole table, chooses
 * its page and replays it. A report is opened first, each page is begun with NuevaPagina and ended
 * with FinPagina, and Cierra draws whatever is still waiting before it closes the file.
 */
#include "reports/DocumentoPDFTarvo.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>
#include <random>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/MedidasPagina.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "core/Version.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"
#include "reports/PDF.h"
#include "reports/TextoAjustado.h"

using medidas::cm;
using medidas::M;

namespace {

constexpr float kAncho = medidas::anchoPagina;
constexpr float kAlto = medidas::altoPagina;
constexpr float kAnchoTexto = kAncho - 2 * M;         // 451.0328
constexpr float kAnchoTabla = kAncho - 2 * M - cm;    // 422.6928
constexpr float kMargenTabla = M + 0.5f * cm;         // 86.1536
constexpr float kDerechaTabla = kAncho - kMargenTabla;  // 508.8464
constexpr float kAltoLinea = 0.8f * cm;               // 22.672
// The header frame ends 3.2 cm from the top, so the first line stands 1.6 cm under it.
// PaginaEnBlanco also compares against this exact value.
constexpr float kPrimeraLinea = kAlto - 4.8f * cm;    // 705.968
// The footer frame reaches up to 2.6 cm. Rows are tested before they are drawn, so the last one
// may cross this limit, and the distance between the two keeps it off the footer.
constexpr float kLimiteInferior = 5 * cm + 0.5f * cm;   // 155.87

constexpr const char* kHelvetica = "Helvetica";
constexpr const char* kHelveticaNegrita = "Helvetica-Bold";

// A cell width: a number in either decimal separator; anything else is a 0-wide cell.
float fraccion(const ListaCadenas& anchos, size_t i) {
  const std::string texto = DameCadenaDeLista(anchos, static_cast<int>(i));
  double v = 0;
  if (ConfiguracionRegional::TextoAReal(texto, v)) return static_cast<float>(v);
  std::string otro = texto;
  // Both separators are exchanged in one pass, so a text holding the two stays consistent. If the
  // regional format rejects "0.25", "0,25" is tried next.
  for (char& c : otro)
    if (c == ',') c = '.';
    else if (c == '.') c = ',';
  if (ConfiguracionRegional::TextoAReal(otro, v)) return static_cast<float>(v);
  std::fprintf(stderr, "Informe: el ancho de la celda %zu (\"%s\") no es un número; la celda queda sin ancho.\n",
               i + 1, texto.c_str());
  return 0;
}

// The default applies both when the setting is missing and when it is empty. Only the stored text
// is converted to UTF-8, as the defaults are already written in it.
std::string ajuste(const char* clave, const char* defecto) {
  std::string v;
  if (!Directorios::DameInstancia()->LeeAjuste(clave, v)) return defecto;
  return v.empty() ? std::string(defecto) : texto1252::aUtf8(v);
}

// Pads to four digits but does not cut: a value above FFFF comes out longer, and the buffer has
// room for that.
std::string hex4(unsigned v) {
  char b[16];
  std::snprintf(b, sizeof b, "%04X", v);
  return b;
}

}  // namespace

// The counters are static and every new document sets them to zero, so two documents written at
// the same time would disturb each other's numbering.
int DocumentoPDFTarvo::capitulo = 0;
int DocumentoPDFTarvo::seccion = 0;
int DocumentoPDFTarvo::subseccion = 0;

DocumentoPDFTarvo::DocumentoPDFTarvo() : DocumentoPDFTarvo(std::make_unique<PDF>(nullptr, nullptr, nullptr, nullptr, nullptr)) {}

DocumentoPDFTarvo::DocumentoPDFTarvo(std::unique_ptr<PDF> pdfPropio)
    : directorios(Directorios::DameInstancia()),
      idioma(Idioma::DameInstancia()),
      version(Version::DameInstancia()),
      pdf(std::move(pdfPropio)),
      anchoTabla(kAnchoTabla),
      altoLinea(kAltoLinea),
      margenTabla(kMargenTabla) {
  // As after the end of a page, so that the first row of a report without a cover
  // does not open a page of its own.
  ultimaLinea = kAlto;
  // The top of the page stands for "nothing drawn yet", since marcaTinta only ever lowers the
  // value.
  tinta_ = kAlto;
  capitulo = seccion = subseccion = 0;
}

DocumentoPDFTarvo::~DocumentoPDFTarvo() = default;

std::string DocumentoPDFTarvo::DameAutor() { return ajuste("AUTOR-INFORMES", "Suite energética"); }
std::string DocumentoPDFTarvo::DameCreadorRegional() { return ajuste("CREADOR-INFORMES-REGIONAL", "PLOX_KW"); }
std::string DocumentoPDFTarvo::DameCreadorHovnar() { return ajuste("CREADOR-INFORMES-HOVNAR", "HOVNAR"); }
std::string DocumentoPDFTarvo::DameCreditoRegional() {
  return ajuste("CREDITO-PORTADA-REGIONAL", "Documento para la Certificación Oficial KESTO de comportamiento térmico");
}

// The language is looked at first, so a regional report gets the regional layout even in the
// Brimsel version.
DocumentoPDFTarvo::Disposicion DocumentoPDFTarvo::disposicion() const {
  if (idioma->DameIdioma() == Idioma::Regional) return Disposicion::Regional;
  if (version->DameVersion() == Version::Brimsel) return Disposicion::Certificacion;
  return Disposicion::Otra;
}

void DocumentoPDFTarvo::rayaTabla(float y) { raya(margenTabla, y, margenTabla + anchoTabla, y); }

// Only adds the rules to the current path, so the caller has to stroke it. The distances are
// centimetres to the left of posX, which must be the table's right edge as InicializaTabla leaves
// it.
void DocumentoPDFTarvo::reglasFila(std::initializer_list<float> desdeDerecha) {
  for (float a : desdeDerecha) {
    const float x = posX - a * cm;
    pdf->moveto(x, lineaActual);
    pdf->lineto(x, lineaActual + altoLinea);
  }
}

// paso is the drop for the whole notice, subtracted once however many lines it has, so it must
// grow with the list.
void DocumentoPDFTarvo::aviso(const char* letra, float tamano, float x, std::initializer_list<const char*> lineas,
                              float paso) {
  // Lowered only to ask whether there is room for the notice. The text itself goes at lineaActual,
  // and ultimaLinea is set again at the end.
  ultimaLinea -= 1.5f * cm;
  if (CompruebaSaltoPagina()) ultimaLinea = lineaActual;
  usaFuente(letra, tamano);
  bool primera = true;
  for (const char* l : lineas) {
    if (primera)
      pdf->show_xy(l, x, lineaActual);
    else
      pdf->continue_text(l);
    primera = false;
  }
  lineaActual -= paso;
  ultimaLinea = lineaActual;
}

namespace {

// Always returns false, so a failed opening can show the message and return in one statement.
bool noSePuedeCrear() {
  mensajes::muestra("No se puede crear la documentación. Puede ser que el fichero ya este abierto\n", "Información",
                    mensajes::Icono::Informacion);
  return false;
}

}  // namespace

bool DocumentoPDFTarvo::Abre(const std::string& nombre) {
  const std::string fichero = nombre + ".pdf";
  // The name comes from the project: it must not lead out of the documents folder.
  if (!buscafichero::nombreSeguro(fichero)) {
    return noSePuedeCrear();
  }
  return AbreEn(directorios->DameRutaDocumentos(fichero));
}

// AbreEn sets a title for the editions it knows, so a report's own title has to be given after
// opening.
void DocumentoPDFTarvo::PonTitulo(const std::string& titulo) { pdf->set_info("Title", titulo); }

bool DocumentoPDFTarvo::AbreEn(const std::string& ruta) {
  if (pdf->open_file(ruta) == -1) {
    return noSePuedeCrear();
  }
  const int ed = version->DameVersion();
  const bool regional = idioma->DameIdioma() == Idioma::Regional;
  // An edition outside this list gets neither title nor creator here, but the author below is set
  // for all of them. Only Tarvo distinguishes the regional language.
  switch (ed) {
    case Version::Tarvo:
      pdf->set_info("Title", regional ? "PLOX_KW" : "TARVO");
      pdf->set_info("Creator", regional ? DameCreadorRegional() : std::string("TARVO"));
      break;
    case Version::Hovnar:
      pdf->set_info("Title", "Hovnar");
      pdf->set_info("Creator", DameCreadorHovnar());
      break;
    case Version::Brimsel:
      // The compliance report; the certificate names itself.
      pdf->set_info("Title", "Limitación de demanda energética");
      pdf->set_info("Creator", "BRIMSEL_V");
      break;
    case Version::Duskarel:
      pdf->set_info("Title", "Comportamiento Térmico de Carpinterias y Acristalamientos");
      pdf->set_info("Creator", "DUSKAREL");
      break;
    default:
      break;
  }
  pdf->set_info("Author", DameAutor());
  return true;
}

bool DocumentoPDFTarvo::Cierra() {
  // The table goes first because replaying it can open pages and leave headings waiting. Only then
  // can the pending page be ended and the file closed.
  TerminaTabla();
  terminaPagina();
  dibujaTitulos();
  return pdf->close() == 0;
}

void DocumentoPDFTarvo::usaFuente(const char* nombre, float tamano) {
  // Choosing a font means that text follows, so headings still waiting are drawn first.
  // dibujaTitulos calls back here, and the recursion stops because it empties titulos_ before
  // drawing.
  dibujaTitulos();
  fuente = pdf->findfont(nombre, "winansi", 0);
  pdf->setfont(fuente, tamano);
}

// Fills each line with words while they fit the text width in Helvetica. There is at least one
// line, even for an empty text, and a word wider than the page keeps a line of its own uncut. The
// active font is not touched, so cabe can measure with it at any time.
std::vector<std::string> DocumentoPDFTarvo::lineasParrafo(const std::string& texto, float tamano) const {
  const int letra = pdf->findfont(kHelvetica, "winansi", 0);
  std::vector<std::string> lineas(1);
  size_t p = 0;
  while (p < texto.size()) {
    size_t fin = texto.find(' ', p);
    if (fin == std::string::npos) fin = texto.size();
    const std::string palabra = texto.substr(p, fin - p);
    const std::string probada = lineas.back().empty() ? palabra : lineas.back() + " " + palabra;
    if (!lineas.back().empty() && pdf->stringwidth(probada, letra, tamano) > kAnchoTexto)
      lineas.push_back(palabra);
    else
      lineas.back() = probada;
    p = fin + 1;
  }
  return lineas;
}

void DocumentoPDFTarvo::EscribeParrafo(const std::string& texto, float tamano) {
  if (grabando_) {
    // The size travels in the factor field, where cabe and ejecuta read it for paragraphs.
    tabla_.push_back({Operacion::Tipo::Parrafo, {texto}, {}, {}, tamano});
    return;
  }
  usaFuente(kHelvetica, tamano);
  const std::vector<std::string> lineas = lineasParrafo(texto, tamano);
  // A note that fits a page is never split: where it would run past this page's foot it
  // begins the next (with a heading it follows).
  const float alto = 1.4f * tamano * static_cast<float>(lineas.size());
  // Moves the note only if it does not fit here, would fit under a fresh header (up to 550.098
  // points, about 39 lines at size 10) and the page is not blank already. Longer notes start here
  // and are split by the loop.
  if (limiteInferior > lineaActual - alto && !(kLimiteInferior > kPrimeraLinea - alto) && !PaginaEnBlanco()) {
    FinPagina();
    NuevaPagina();
    usaFuente(kHelvetica, tamano);
  }
  for (const std::string& linea : lineas) {
    lineaActual -= 1.4f * tamano;
    ultimaLinea = lineaActual;
    // A line past the foot opens the next page, under its header.
    if (CompruebaSaltoPagina()) {
      // The new page has reset lineaActual, so the drop made before the check has to be made
      // again. The font is set again too, because the page header leaves its own.
      lineaActual -= 1.4f * tamano;
      ultimaLinea = lineaActual;
      usaFuente(kHelvetica, tamano);
    }
    pdf->show_xy(linea, M, lineaActual);
    marcaTinta(lineaActual - 0.25f * tamano);  // its descenders
  }
  lineaActual -= 0.6f * tamano;
  ultimaLinea = lineaActual;
}

// Heights grow upwards, so the minimum is the lowest point drawn on the page. EscribeTitulo uses
// it to keep its distance.
void DocumentoPDFTarvo::marcaTinta(float y) { tinta_ = std::min(tinta_, y); }

// Waiting headings are drawn before the path is begun, since drawing them strokes lines and
// changes the font.
void DocumentoPDFTarvo::raya(float x0, float y0, float x1, float y1) {
  dibujaTitulos();
  marcaTinta(std::min(y0, y1));
  pdf->moveto(x0, y0);
  pdf->lineto(x1, y1);
  pdf->stroke();
}

void DocumentoPDFTarvo::terminaPagina() {
  if (!finPendiente_) return;
  finPendiente_ = false;
  // No page follows: the headings stay at the foot of theirs.
  titulos_.swap(llevados_);
  dibujaTitulos();
  pdf->end_page();
}

void DocumentoPDFTarvo::NuevaPagina() {
  // A table that begins its own page is still kept: only one begun is ended.
  if (!tabla_.empty()) TerminaTabla();
  // A page follows after all, so the pending one ends without its last headings, which are placed
  // again below.
  if (finPendiente_) pdf->end_page();
  finPendiente_ = false;
  pdf->begin_page(kAncho, kAlto);
  EscribeCabecera(*pdf, pagina);
  ++pagina;
  lineaActual = kPrimeraLinea;
  posX = M;
  tinta_ = kAlto;
  std::vector<Titulo> llevados;
  // The headings come with their number already in the text, so placing them again does not
  // advance the counters. The first goes on the first line and each further one leaves a row's
  // height between.
  llevados.swap(llevados_);
  for (size_t i = 0; i < llevados.size(); ++i) {
    if (i > 0) lineaActual -= altoLinea;
    colocaTitulo(llevados[i].texto, llevados[i].nivel);
  }
}

// The exact comparison works because NuevaPagina assigns this same constant. A page that begins
// with carried headings does not count as blank, since they have lowered lineaActual.
bool DocumentoPDFTarvo::PaginaEnBlanco() const { return lineaActual == kPrimeraLinea; }

void DocumentoPDFTarvo::FinPagina() {
  if (!tabla_.empty()) TerminaTabla();
  terminaPagina();
  // Headings with nothing under them begin the next page instead: the page stays open
  // until it is known whether one follows.
  if (!titulos_.empty() && titulos_.back().tras == lineaActual) {
    llevados_.swap(titulos_);
    finPendiente_ = true;
  } else {
    dibujaTitulos();
    pdf->end_page();
  }
  // Between pages both lines stand at the top of the sheet, so a page check made before the next
  // page is opened finds room and does not open another.
  ultimaLinea = kAlto;
  lineaActual = kAlto;
  tinta_ = kAlto;
}

// Draws the frames, logo and project data of one page, and its footer. It changes the font and
// leaves Helvetica at 12 points, so any text written after a page break must choose its font
// again.
void DocumentoPDFTarvo::EscribeCabecera(PDF& p, int numeroPagina) {
  fuente = p.findfont(kHelvetica, "winansi", 0);
  p.setfont(fuente, 8);
  p.setlinewidth(1);

  const float yMarco = kAlto - 3.2f * cm;
  p.rect(M, yMarco, kAnchoTexto, 1.7f * cm);
  p.rect(M, yMarco, 3.3f * cm, 1.7f * cm);
  p.rect(M + 3.3f * cm, yMarco, 7 * cm, 0.85f * cm);
  p.rect(M + 10.3f * cm, yMarco, kAnchoTexto - 10.3f * cm, 0.85f * cm);
  p.stroke();

  const float x0 = M + 1.4f * cm, y0 = kAlto - 2 * cm;
  const bool regional = idioma->DameIdioma() == Idioma::Regional;
  const int ed = EdicionDelInforme();
  struct Logo {
    const char* fichero;
    float dx, dy, escala;
  };
  const Logo logo = regional ? Logo{"logoKwelt.jpg", -10, -19, 0.1f}
                    : ed == Version::Brimsel ? Logo{"logoCa.jpg", -34, -24, 0.11f}
                                             : Logo{"logo.jpg", -30, -24, 0.11f};
  const std::string rutaLogo = directorios->DameRutaLibreria(logo.fichero);
  // With the error code the file test does not throw. A logo that is missing or cannot be opened
  // just leaves its box without a picture.
  std::error_code ec;
  if (std::filesystem::is_regular_file(rutaLogo, ec)) {
    const int im = p.open_JPEG(rutaLogo);
    if (im != -1) {
      p.place_image(im, x0 + logo.dx, y0 + logo.dy, logo.escala);
      p.close_image(im);
    }
  }

  if (ed == Version::Tarvo && !regional) {
    p.show_xy(" HE-1", x0 + 16, y0);
    p.show_xy("Opción", x0 + 14, y0 - 12);
    p.show_xy("General", x0 + 13, y0 - 24);
  } else if (ed == Version::Brimsel) {
    p.show_xy("Calificación", x0 + 4, y0 - 7);
    p.show_xy("Energética", x0 + 5, y0 - 19);
  }

  const float xEtiqueta = M + 3.5f * cm;
  const float yProyecto = kAlto - 1.8f * cm;
  p.show_xy("Proyecto", xEtiqueta, yProyecto);
  p.show_xy(proyecto, xEtiqueta + 1.7f * cm, yProyecto - 0.4f * cm);

  const float yLugar = kAlto - 2.7f * cm;
  const float xRegion = M + 10.5f * cm;
  p.show_xy(regional ? "Comuna" : "Localidad", xEtiqueta, yLugar);
  p.show_xy(localidad, xEtiqueta + 1.7f * cm, yLugar - 0.4f * cm);
  p.show_xy(regional ? "Región" : "Comunidad", xRegion, yLugar);
  p.show_xy(comunidad, xRegion + 1.7f * cm, yLugar - 0.4f * cm);

  p.rect(M, 2.1f * cm, kAnchoTexto, 0.5f * cm);
  p.stroke();
  // The limit is set with each page's header, and the page checks rely on it.
  limiteInferior = kLimiteInferior;

  const float yPie = 2.2f * cm;
  p.show_xy("Fecha: " + fecha, M + 0.3f * cm, yPie);
  p.show_xy("Ref: " + referencia, kAnchoTexto / 2 + M - cm, yPie);
  p.show_xy("Página: " + std::to_string(numeroPagina), kAncho - M - 1.7f * cm, yPie);

  p.setfont(fuente, 12);
}

// Returns true when it has opened a page. Whoever had lowered lineaActual for its item must then
// do it again, and must take its place from lineaActual, because ultimaLinea is left 0.8 cm higher
// than the new page put it.
bool DocumentoPDFTarvo::CompruebaSaltoPagina() {
  if (!(limiteInferior > ultimaLinea)) {
    dibujaTitulos();  // what follows goes under them on this page
    return false;
  }
  FinPagina();
  NuevaPagina();
  ultimaLinea += 0.8f * cm;
  return true;
}

bool DocumentoPDFTarvo::CompruebaSaltoImagen() {
  // Pictures may go 60 points lower than rows, down to 95.87, which is still above the footer
  // frame at 73.684.
  if (!(limiteInferior - 60 > lineaActual)) {
    dibujaTitulos();
    return false;
  }
  FinPagina();
  NuevaPagina();
  return true;
}

void DocumentoPDFTarvo::BajaLinea() {
  if (grabando_) {
    tabla_.push_back({Operacion::Tipo::Baja, {}, {}, {}});
    return;
  }
  // Moves lineaActual alone. Headings placed just before no longer match it, so they stay on this
  // page instead of being carried to the next.
  lineaActual -= altoLinea;
}

// Puts the geometry back to its fixed values, including the row height that EscribeFilaTabla may
// have set to 17, and leaves posX at the right edge for reglasFila.
void DocumentoPDFTarvo::InicializaTabla() {
  anchoTabla = kAnchoTabla;
  altoLinea = kAltoLinea;
  margenTabla = kMargenTabla;
  posX = kDerechaTabla;
}

namespace {
// Advances the counters, so it must run once per heading. After "1.2.3 ", a level 1 heading gives
// "1.3. " and the next level 2 one gives "1.3.1 ". Only the third level has no point after its
// last number.
std::string numeraTitulo(const std::string& texto, int nivel) {
  int& cap = DocumentoPDFTarvo::capitulo;
  int& sec = DocumentoPDFTarvo::seccion;
  int& sub = DocumentoPDFTarvo::subseccion;
  if (nivel == 0) {
    ++cap;
    sec = sub = 0;
    return std::to_string(cap) + ". " + texto;
  }
  if (nivel == 1) {
    ++sec;
    sub = 0;
    return std::to_string(cap) + "." + std::to_string(sec) + ". " + texto;
  }
  ++sub;
  return std::to_string(cap) + "." + std::to_string(sec) + "." + std::to_string(sub) + " " + texto;
}
}  // namespace

void DocumentoPDFTarvo::EscribeTitulo(const std::string& texto, int nivel) {
  if (grabando_) {
    tabla_.push_back({Operacion::Tipo::Titulo, {texto}, {}, {}, 1, nivel});
    return;
  }
  // Something was written under the headings placed before: they stay where they are.
  if (!titulos_.empty() && titulos_.back().tras != lineaActual) dibujaTitulos();
  posX = M;
  lineaActual -= altoLinea;
  // Its letters (14-point capitals, 10 points high) keep 0.7 of a row clear of what is
  // drawn above (a table closed at its last rule, a note's last line), as they stand under
  // a framed row.
  const float techo = lineaActual + 0.2f * cm + 10;
  // After a framed row the usual drop is enough. After a 10-point note, whose ink ends 2.5 points
  // under its baseline, the heading's top would stand 5.37 points too high, so it goes down by
  // that much.
  const float libre = tinta_ - 0.7f * altoLinea;
  if (techo > libre) lineaActual -= techo - libre;
  // A heading never stands alone at a page's foot: it needs room for its first rows.
  ultimaLinea = lineaActual - 3 * altoLinea;
  // When a break is coming, the earlier headings with nothing under them are set aside, so
  // NuevaPagina places them at the top of the next page. The new heading then goes one row further
  // down, under them.
  if (limiteInferior > ultimaLinea) llevados_.swap(titulos_);
  if (CompruebaSaltoPagina() && !titulos_.empty()) lineaActual -= altoLinea;
  colocaTitulo(numeraTitulo(texto, nivel), nivel);
}

void DocumentoPDFTarvo::colocaTitulo(const std::string& numerado, int nivel) {
  // The last value repeats the subtraction made two lines below, so it equals lineaActual until
  // something else moves it. The tests for a heading with nothing under it depend on that.
  titulos_.push_back({numerado, nivel, lineaActual, lineaActual - 1.5f * altoLinea});
  ultimaLinea = lineaActual;
  lineaActual -= 1.5f * altoLinea;
}

void DocumentoPDFTarvo::dibujaTitulos() {
  if (titulos_.empty()) return;
  std::vector<Titulo> titulos;
  // Emptied before drawing, because raya and usaFuente both call this method again. Without the
  // swap they would never return.
  titulos.swap(titulos_);
  for (const Titulo& t : titulos) {
    pdf->setlinewidth(t.nivel == 0 ? 2 : 1);
    raya(M, t.linea, kAncho - M, t.linea);
    usaFuente(kHelveticaNegrita, 14);
    pdf->show_xy(t.texto, M + 0.3f * cm, t.linea + 0.2f * cm);
    pdf->setlinewidth(1);
  }
  // Leaves Helvetica at 12 points active, so the caller must choose its own font after this and
  // not before.
  usaFuente(kHelvetica, 12);
}

// Draws at once at the given place and moves neither line, so it takes no part in the waiting and
// carrying of headings. It does take the next number.
void DocumentoPDFTarvo::EscribeTituloEn(PDF& p, const std::string& texto, int nivel, float x, float y) {
  const float w = kAnchoTexto;
  p.setlinewidth(1);
  if (nivel == 0) {
    p.rect(x, y, w, 0.7f * cm);
  } else {
    p.moveto(x, y);
    p.lineto(M + w, y);
  }
  const std::string numerado = numeraTitulo(texto, nivel);
  p.stroke();
  fuente = p.findfont(kHelveticaNegrita, "winansi", 0);
  p.setfont(fuente, 14);
  p.show_xy(numerado, x + 0.3f * cm, y + 0.2f * cm);
  // Helvetica is looked up for the caller, but the bold font stays active.
  fuente = p.findfont(kHelvetica, "winansi", 0);
}

// Measures with the font in fuente, so usaFuente has to come before it.
void DocumentoPDFTarvo::EscribeTextoAlineado(const std::string& texto, float x1, float x2, float y,
                                             const std::string& alineacion) {
  textoajustado::Escribe(*pdf, fuente, texto, x1, x2, y, alineacion);
}

void DocumentoPDFTarvo::EscribeTextoEnDosLineas(const std::string& texto, float x1, float x2, float y) {
  textoajustado::EscribeEnDosLineas(*pdf, fuente, texto, x1, x2, y);
}

void DocumentoPDFTarvo::EscribeTextoCentrado(float x1, float x2, float y, const std::string& texto) {
  // A text wider than the range is not cut and sticks out equally on both sides.
  const float ancho = pdf->stringwidth(texto, fuente, pdf->get_fontsize());
  pdf->show_xy(texto, (x1 + x2) / 2 - ancho / 2, y);
}

void DocumentoPDFTarvo::EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& anchos,
                                         const ListaCadenas& estilos) {
  if (grabando_) {
    tabla_.push_back({Operacion::Tipo::Fila, textos, anchos, estilos});
    return;
  }
  usaFuente(kHelvetica, 12);
  // The new height stays in altoLinea after this row. cabe makes the same change, so that its
  // measure agrees with what is drawn.
  if (version->DameVersion() == Version::CapacidadesAdicionales) altoLinea = 17;
  CompruebaSaltoPagina();
  posX = kMargenTabla;
  pdf->rect(kMargenTabla, lineaActual - 0.2f * cm, kAncho - 2 * kMargenTabla, altoLinea);
  pdf->stroke();
  marcaTinta(lineaActual - 0.2f * cm);
  for (size_t i = 0; i < textos.size(); ++i) {
    // Fractions refer to the table width: 0.25 gives a cell of 105.6732 points. A width that
    // cannot be read puts this cell's rule on top of the previous one.
    const float w = fraccion(anchos, i) * kAnchoTabla;
    raya(posX + w, lineaActual - 0.2f * cm, posX + w, lineaActual + altoLinea - 0.2f * cm);
    const std::string estilo = DameCadenaDeLista(estilos, static_cast<int>(i));
    // A style that is empty or not listed below leaves the text regular and at the left.
    const char* alineacion = "Izquierda";
    const char* letra = kHelvetica;
    if (estilo == "Black") {
      letra = kHelveticaNegrita;
      alineacion = "Centrado";
    } else if (estilo == "Black-Izq") {
      letra = kHelveticaNegrita;
    } else if (estilo == "Normal-dch") {
      alineacion = "Derecha";
    } else if (estilo == "Normal-cnt") {
      alineacion = "Centrado";
    }
    usaFuente(letra, 8);
    // Style "Entero": a text wider than its cell is set smaller, down to 6 points, and then
    // goes on two lines of the row, never cut (a system's name in "Contribución solar").
    if (estilo == "Entero") {
      float tamano = 8;
      // The size goes 8, 7.5, 7, 6.5, 6 until the text fits the cell less 0.2 cm. If it fails even
      // at 6, the two-line version is written, and posX has to be advanced there because the rest
      // of the step is skipped.
      while (tamano > 6 && !(w - 0.2f * cm > pdf->stringwidth(textos[i], fuente, tamano))) {
        tamano -= 0.5f;
        usaFuente(letra, tamano);
      }
      if (!(w - 0.2f * cm > pdf->stringwidth(textos[i], fuente, tamano))) {
        EscribeTextoEnDosLineas(textos[i], posX, posX + w, lineaActual);
        posX += w;
        continue;
      }
    }
    EscribeTextoAlineado(textos[i], posX, posX + w, lineaActual, alineacion);
    posX += w;
  }
  lineaActual -= altoLinea;
  ultimaLinea = lineaActual;
  usaFuente(kHelvetica, 12);
}

void DocumentoPDFTarvo::EscribeFilaTablaPequena(const ListaCadenas& textos, const ListaCadenas& anchos,
                                                const ListaCadenas& estilos, float factor) {
  if (grabando_) {
    tabla_.push_back({Operacion::Tipo::Pequena, textos, anchos, estilos, factor});
    return;
  }
  CompruebaSaltoPagina();
  posX = kMargenTabla;
  usaFuente(kHelvetica, 8);
  const float altoGuardado = altoLinea;
  const float alto = altoLinea * factor;
  // With factor 1 the row sits like a normal one, its foot 0.2 cm under the text. With any other
  // factor its foot is lineaActual itself and the text stands 0.2 cm above it.
  const bool sencilla = alto == altoLinea;
  const float yAbajo = sencilla ? lineaActual - 0.2f * cm : lineaActual;
  const float yTexto = sencilla ? lineaActual : lineaActual + 0.2f * cm;
  // Small rows draw only vertical rules. The horizontal ones come from DibujaLineaHorizontal, or
  // from TerminaTabla where a page ends or begins.
  raya(posX, yAbajo, posX, yAbajo + alto);
  for (size_t i = 0; i < textos.size(); ++i) {
    const float w = fraccion(anchos, i) * kAnchoTabla;
    raya(posX + w, yAbajo, posX + w, yAbajo + alto);
    const bool negrita = DameCadenaDeLista(estilos, static_cast<int>(i)) == "Black";
    // A text wider than its cell is set smaller, down to 6 points, before it is cut:
    // "no disponible" whole in a narrow column.
    float tamano = 8;
    usaFuente(negrita ? kHelveticaNegrita : kHelvetica, tamano);
    while (tamano > 6 && !(w - 0.2f * cm > pdf->stringwidth(textos[i], fuente, tamano))) {
      tamano -= 0.5f;
      usaFuente(negrita ? kHelveticaNegrita : kHelvetica, tamano);
    }
    // Still too wide at 6 points (a long factor name): two lines of the row, never cut.
    if (!negrita && !(w - 0.2f * cm > pdf->stringwidth(textos[i], fuente, tamano)))
      EscribeTextoEnDosLineas(textos[i], posX, posX + w, yTexto);
    else
      EscribeTextoAlineado(textos[i], posX, posX + w, yTexto, negrita ? "Centrado" : "Izquierda");
    posX += w;
  }
  // Closes the frame at the table's edge even when the fractions add up to less than 1.
  raya(kDerechaTabla, yAbajo, kDerechaTabla, yAbajo + alto);
  posX = kMargenTabla;
  lineaActual -= alto;
  ultimaLinea = lineaActual;
  altoLinea = altoGuardado;
  usaFuente(kHelvetica, 8);
}

void DocumentoPDFTarvo::DibujaLineaHorizontal() {
  if (grabando_) {
    tabla_.push_back({Operacion::Tipo::Raya, {}, {}, {}});
    return;
  }
  CompruebaSaltoPagina();
  posX = M;
  // lineaActual is already one row below the last one, so this height is the foot of that row. The
  // line takes no space of its own.
  const float y = lineaActual + altoLinea - 0.2f * cm;
  raya(M + 0.5f * cm, y, kAncho - M - 0.5f * cm, y);
}

void DocumentoPDFTarvo::InsertaImagen(const std::string& ruta, float escala) {
  // Pictures are not recorded, so a table still being kept has to be drawn first or it would come
  // out under the picture.
  TerminaTabla();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return;
  const int im = pdf->open_JPEG(ruta);
  // A file that is no JPEG is skipped like a missing one.
  if (im == -1) return;
  const float w = static_cast<float>(pdf->get_image_width(im));
  const float h = static_cast<float>(pdf->get_image_height(im));
  // The picture hangs down from the current line, and its lower edge is what the check looks at.
  // After a break lineaActual starts again at the top, so the height is subtracted a second time.
  lineaActual -= escala * h;
  if (CompruebaSaltoImagen()) lineaActual -= escala * h;
  const float x = 297 - escala * w / 2;
  pdf->place_image(im, x, lineaActual, escala);
  pdf->close_image(im);
  pdf->stroke();
  lineaActual -= altoLinea;
  posX = M;
}

std::string DocumentoPDFTarvo::FormaReferencia(int dia, int mes, int ano, int hora, int minuto, unsigned azar1,
                                               unsigned azar2) {
  // If the clock values add up to 2082 and azar1 is 1000, the first group is 3082, written 0C0A.
  const unsigned suma = static_cast<unsigned>(dia + mes + ano + hora + minuto) + azar1;
  return hex4(suma) + "-" + hex4(azar2);
}

void DocumentoPDFTarvo::GeneraReferencia() {
  // The numbers are taken from the clock, not from a date text in a regional format.
  const std::time_t ahora = std::time(nullptr);
  std::tm t{};
  localtime_r(&ahora, &t);
  static std::mt19937 azar{std::random_device{}()};
  // The first range stops at 59999 so that adding the clock values still fits in four hexadecimal
  // digits. The second uses all that four digits can hold.
  std::uniform_int_distribution<unsigned> primero(0, 59999), segundo(0, 65535);
  referencia = FormaReferencia(t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, primero(azar),
                               segundo(azar));
}

// ---------------------------------------------------------------- tables kept together

void DocumentoPDFTarvo::EmpiezaTabla(int cabecera) {
  // Tables do not nest: one still being recorded is drawn before the new one starts.
  TerminaTabla();
  grabando_ = true;
  cabeceraTabla_ = std::max(0, cabecera);
}

// Goes through the first operations without drawing, lowering copies of the two lines by the same
// steps as the drawing methods, so a change in those has to be repeated here. With the limit at
// 155.87 and both lines at 220, three rows fit: the third ends at 151.984, and a fourth would be
// refused.
bool DocumentoPDFTarvo::cabe(const std::vector<Operacion>& ops, size_t hasta, float linea, float ultima,
                             float limite) const {
  float alto = altoLinea;
  for (size_t i = 0; i < hasta && i < ops.size(); ++i) {
    const Operacion& op = ops[i];
    switch (op.tipo) {
      case Operacion::Tipo::Fila:
        if (version->DameVersion() == Version::CapacidadesAdicionales) alto = 17;
        // Tests the line before lowering it, as CompruebaSaltoPagina does, so the last row may
        // cross the limit.
        if (limite > ultima) return false;
        linea -= alto;
        ultima = linea;
        break;
      case Operacion::Tipo::Pequena:
        if (limite > ultima) return false;
        linea -= alto * op.factor;
        ultima = linea;
        break;
      case Operacion::Tipo::Raya:
        if (limite > ultima) return false;
        break;
      case Operacion::Tipo::Baja:
        linea -= alto;
        break;
      case Operacion::Tipo::Titulo:
        linea -= alto;
        // The same room for three rows that EscribeTitulo asks for under a heading.
        if (limite > linea - 3 * alto) return false;
        ultima = linea;
        linea -= 1.5f * alto;
        break;
      case Operacion::Tipo::Parrafo:
        linea -= 1.4f * op.factor * static_cast<float>(lineasParrafo(op.textos[0], op.factor).size());
        if (limite > linea) return false;
        linea -= 0.6f * op.factor;
        ultima = linea;
        break;
    }
  }
  return true;
}

// Calls the public writing methods again. They draw this time because TerminaTabla has turned
// recording off.
void DocumentoPDFTarvo::ejecuta(const Operacion& op) {
  switch (op.tipo) {
    case Operacion::Tipo::Fila:
      EscribeFilaTabla(op.textos, op.anchos, op.estilos);
      break;
    case Operacion::Tipo::Pequena:
      EscribeFilaTablaPequena(op.textos, op.anchos, op.estilos, op.factor);
      break;
    case Operacion::Tipo::Raya:
      DibujaLineaHorizontal();
      break;
    case Operacion::Tipo::Baja:
      BajaLinea();
      break;
    case Operacion::Tipo::Titulo:
      EscribeTitulo(op.textos.empty() ? std::string() : op.textos[0], op.nivel);
      break;
    case Operacion::Tipo::Parrafo:
      EscribeParrafo(op.textos[0], op.factor);
      break;
  }
}

void DocumentoPDFTarvo::TerminaTabla() {
  if (!grabando_) return;
  // Recording ends and the list is taken out before anything is drawn. Otherwise the replayed
  // calls would be recorded again, and the page changes below would try to end the same table.
  grabando_ = false;
  std::vector<Operacion> ops;
  ops.swap(tabla_);
  if (ops.empty()) return;
  auto fila = [](const Operacion& op) {
    return op.tipo == Operacion::Tipo::Fila || op.tipo == Operacion::Tipo::Pequena;
  };
  // The header: the operations up to its last row; then up to the first row under it.
  size_t finCabecera = 0;
  // Counts rows, not operations, so rules between header rows belong to the header. For rule, row,
  // rule, small row with one header row, finCabecera is 2 and primeraFila ends as 4, the number of
  // operations that must fit together.
  for (int filas = 0; finCabecera < ops.size() && filas < cabeceraTabla_; ++finCabecera)
    if (fila(ops[finCabecera])) ++filas;
  size_t primeraFila = finCabecera;
  while (primeraFila < ops.size() && !fila(ops[primeraFila])) ++primeraFila;
  primeraFila = std::min(ops.size(), primeraFila + 1);

  // Where it would begin on the next page: under the headings with nothing under them yet,
  // which go with it.
  const size_t llevados = titulos_.empty() || titulos_.back().tras != lineaActual ? 0 : titulos_.size();
  // Repeats what NuevaPagina would do with the carried headings. With two of them the table would
  // begin at 615.28 instead of 705.968.
  float inicio = kPrimeraLinea, ultimaInicio = kAlto;
  for (size_t i = 0; i < llevados; ++i) {
    if (i > 0) inicio -= altoLinea;
    ultimaInicio = inicio;
    inicio -= 1.5f * altoLinea;
  }
  // Two questions decide the page: whether the table fits from here, and whether it would fit from
  // the top of a new page. cabe works on copies, so asking changes nothing.
  const bool cabeAqui = cabe(ops, ops.size(), lineaActual, ultimaLinea, limiteInferior);
  const bool cabeEnUna = cabe(ops, ops.size(), inicio, ultimaInicio, kLimiteInferior);
  // A table that fits a page begins the next one rather than split; a longer one begins
  // here, with room at least for its header and one row. At the top of a page already
  // (under its headings) it stays.
  if (!cabeAqui && lineaActual < inicio &&
      (cabeEnUna || !cabe(ops, primeraFila, lineaActual, ultimaLinea, limiteInferior))) {
    FinPagina();
    NuevaPagina();
  }
  bool pequenaAbierta = false;  // the last row drawn is a small one, open at its foot
  bool arriba = false;          // nothing of the table drawn yet on this page
  auto dibuja = [&](const Operacion& op) {
    // A small row at the top of a page has no rule over it of its own.
    if (arriba && op.tipo == Operacion::Tipo::Pequena) rayaTabla(lineaActual + altoLinea - 0.2f * cm);
    arriba = false;
    ejecuta(op);
    // Paragraphs, headings and drops leave the flag alone, since none of them closes a small row.
    if (fila(op)) pequenaAbierta = op.tipo == Operacion::Tipo::Pequena;
    else if (op.tipo == Operacion::Tipo::Raya) pequenaAbierta = false;
  };
  for (size_t i = 0; i < ops.size(); ++i) {
    const Operacion& op = ops[i];
    // The same test the row methods make, done here beforehand so that the page change happens in
    // this loop, where the foot can be closed and the header repeated.
    const bool salta = (fila(op) || op.tipo == Operacion::Tipo::Raya) && limiteInferior > ultimaLinea;
    if (salta) {
      // Closed at this page's foot, and its header again at the top of the next.
      if (pequenaAbierta) rayaTabla(lineaActual + altoLinea - 0.2f * cm);
      pequenaAbierta = false;
      FinPagina();
      NuevaPagina();
      arriba = true;
      // While the header itself is being drawn it is not repeated, since its remaining rows are
      // still to come.
      if (i >= finCabecera)
        for (size_t j = 0; j < finCabecera; ++j) dibuja(ops[j]);
    }
    dibuja(op);
  }
}
