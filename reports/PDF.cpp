/*
 * Builds a document in memory with libharu and saves it to a file in one go. All state sits in
 * Estado: open_file reserves the output, begin_page makes a page current, the drawing calls act on
 * that page and draw nothing without one, and close serialises the document into the reserved
 * output. Fonts and images are handed out as indexes into two vectors. Library errors arrive
 * through a callback that counts them and clears the error state, so callers see counters and -1
 * results rather than exceptions.
 */
#include "reports/PDF.h"

#include <hpdf.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Texto1252.h"
#include "platform/Ficheros.h"

struct PDF::Estado {
  HPDF_Doc doc = nullptr;
  HPDF_Page pagina = nullptr;
  PDF::ManejadorError manejador = nullptr;
  // Callers hold positions in these two vectors, so entries are never erased; close_image nulls
  // its slot instead, which keeps the later handles valid.
  std::vector<HPDF_Font> fuentes;
  std::vector<HPDF_Image> imagenes;
  float tamanoFuente = 0;
  // Where the last line of text started, for continue_text.
  float textoX = 0, textoY = 0;
  ficheros::SalidaAtomica salida;
  int ultimoError = 0;
  int errores = 0;
};

namespace {

// Painting with no path open is a page-state error in the library; here it does nothing.
bool hayTrazo(HPDF_Page pagina) { return pagina && HPDF_Page_GetGMode(pagina) == HPDF_GMODE_PATH_OBJECT; }

// Both measuring and drawing go through this conversion, so a width is computed on the same bytes
// that reach the page.
std::string enWinAnsi(const std::string& utf8) { return texto1252::desdeUtf8(utf8); }

}  // namespace

// Records the error and clears the library's sticky error state, so that one bad call
// does not keep every later one, and the final save, from working.
void PDF::ErrorDeBiblioteca(unsigned long codigo, unsigned long, void* datos) {
  // This can run while the constructor is still creating the document, when doc is null; hence the
  // test before the reset.
  auto* pdf = static_cast<PDF*>(datos);
  Estado& e = *pdf->estado_;
  e.ultimoError = static_cast<int>(codigo);
  ++e.errores;
  if (e.doc) HPDF_ResetError(e.doc);
  if (e.manejador) e.manejador(pdf, static_cast<int>(codigo), "error de la biblioteca PDF");
}

PDF::PDF(ManejadorError manejador, Reserva reserva, Rereserva, Libera libera, void* opaco)
    : estado_(std::make_unique<Estado>()) {
  (void)opaco;
  // Set before the document is created, because the callback may fire during creation and reads it
  // from Estado.
  estado_->manejador = manejador;
  // Both hooks are needed: with only one, blocks would be obtained from one allocator and released
  // to another, so the library's own pair is used.
  if (reserva && libera)
    estado_->doc = HPDF_NewEx(ErrorDeBiblioteca, reserva, libera, 0, this);
  else
    estado_->doc = HPDF_New(ErrorDeBiblioteca, this);
  if (estado_->doc) HPDF_SetCompressionMode(estado_->doc, HPDF_COMP_ALL);
}

PDF::~PDF() {
  if (estado_->doc) HPDF_Free(estado_->doc);
}

int PDF::DameUltimoError() const { return estado_->ultimoError; }
int PDF::DameNumeroErrores() const { return estado_->errores; }

int PDF::open_file(const std::string& fichero) {
  if (!estado_->doc || fichero.empty()) return -1;
  if (!estado_->salida.Abre(fichero)) return -1;
  return 1;
}

int PDF::close() {
  end_page();
  if (!estado_->doc || !estado_->salida.Abierta()) return -1;
  if (HPDF_SaveToStream(estado_->doc) != HPDF_OK) {
    estado_->salida.Descarta();
    return -1;
  }
  // Moves the stream back to its start, so that the loop below copies the document from its first
  // byte.
  HPDF_ResetStream(estado_->doc);
  std::vector<HPDF_BYTE> bloque(64 * 1024);
  for (;;) {
    HPDF_UINT32 leidos = static_cast<HPDF_UINT32>(bloque.size());
    const HPDF_STATUS r = HPDF_ReadFromStream(estado_->doc, bloque.data(), &leidos);
    // leidos goes in as the block's capacity and comes out as the bytes read. The last block can
    // arrive together with HPDF_STREAM_EOF, so bytes are written before the status is looked at:
    // 150000 bytes come as 65536, 65536 and 18928.
    if (leidos > 0) estado_->salida.write(reinterpret_cast<const char*>(bloque.data()), leidos);
    if (r == HPDF_STREAM_EOF) break;
    if (r != HPDF_OK) {
      estado_->salida.Descarta();
      return -1;
    }
  }
  return estado_->salida.Confirma() ? 0 : -1;
}

void PDF::begin_page(float ancho, float alto) {
  if (!estado_->doc) return;
  estado_->pagina = HPDF_AddPage(estado_->doc);
  if (!estado_->pagina) return;
  HPDF_Page_SetWidth(estado_->pagina, ancho);
  HPDF_Page_SetHeight(estado_->pagina, alto);
}

// Only forgets the current page, which stays in the document; drawing calls then do nothing until
// the next begin_page.
void PDF::end_page() { estado_->pagina = nullptr; }

void PDF::show_xy(const std::string& texto, float x, float y) {
  // The position is kept even without a page, since continue_text starts from it.
  estado_->textoX = x;
  estado_->textoY = y;
  if (!estado_->pagina) return;
  const std::string t = enWinAnsi(texto);
  HPDF_Page_BeginText(estado_->pagina);
  HPDF_Page_TextOut(estado_->pagina, x, y, t.c_str());
  HPDF_Page_EndText(estado_->pagina);
}

void PDF::continue_text(const std::string& texto) {
  // show_xy stores the new position, so repeated calls keep descending: after text at y 700 in
  // size 10, the next lines fall at 690 and 680.
  show_xy(texto, estado_->textoX, estado_->textoY - estado_->tamanoFuente);
}

float PDF::get_fontsize() { return estado_->tamanoFuente; }

float PDF::stringwidth(const std::string& texto, int fuente, float tamano) {
  if (fuente < 0 || static_cast<size_t>(fuente) >= estado_->fuentes.size()) return 0;
  const std::string t = enWinAnsi(texto);
  if (t.empty()) return 0;
  const HPDF_TextWidth w = HPDF_Font_TextWidth(estado_->fuentes[static_cast<size_t>(fuente)],
                                               reinterpret_cast<const HPDF_BYTE*>(t.data()),
                                               static_cast<HPDF_UINT>(t.size()));
  // Font widths are in thousandths of the font size: 2500 units at size 10 make 25 points.
  return static_cast<float>(w.width) * tamano / 1000.0f;
}

int PDF::findfont(const std::string& nombre, const std::string& codificacion, int) {
  if (!estado_->doc) return -1;
  const char* cod = nullptr;
  if (codificacion == "winansi")
    cod = "WinAnsiEncoding";
  else if (!codificacion.empty() && codificacion != "builtin")
    cod = codificacion.c_str();
  HPDF_Font f = HPDF_GetFont(estado_->doc, nombre.c_str(), cod);
  if (!f) return -1;
  // The library returns the same font object for a repeated name and encoding, so the earlier
  // handle is given again instead of a duplicate.
  for (size_t i = 0; i < estado_->fuentes.size(); ++i)
    if (estado_->fuentes[i] == f) return static_cast<int>(i);
  estado_->fuentes.push_back(f);
  return static_cast<int>(estado_->fuentes.size() - 1);
}

void PDF::setfont(int fuente, float tamano) {
  if (fuente < 0 || static_cast<size_t>(fuente) >= estado_->fuentes.size()) return;
  // The size is recorded even with no page open, but the font reaches only the current page. A new
  // page starts without one, so setfont has to follow each begin_page before text is shown.
  estado_->tamanoFuente = tamano;
  if (estado_->pagina) HPDF_Page_SetFontAndSize(estado_->pagina, estado_->fuentes[static_cast<size_t>(fuente)], tamano);
}

void PDF::translate(float tx, float ty) {
  // Adds to the page's current matrix: shifts and rotations accumulate for all later drawing on
  // that page, and nothing here restores them.
  if (estado_->pagina) HPDF_Page_Concat(estado_->pagina, 1, 0, 0, 1, tx, ty);
}

void PDF::rotate(float grados) {
  if (!estado_->pagina) return;
  const double r = grados * M_PI / 180.0;
  const auto c = static_cast<HPDF_REAL>(std::cos(r)), s = static_cast<HPDF_REAL>(std::sin(r));
  // Positive angles turn counterclockwise about the current origin: at 90 degrees, point (x, y)
  // lands on (-y, x). To turn about another point, translate there first.
  HPDF_Page_Concat(estado_->pagina, c, s, -s, c, 0, 0);
}

void PDF::setlinewidth(float ancho) {
  if (estado_->pagina) HPDF_Page_SetLineWidth(estado_->pagina, ancho);
}

void PDF::moveto(float x, float y) {
  if (estado_->pagina) HPDF_Page_MoveTo(estado_->pagina, x, y);
}

void PDF::lineto(float x, float y) {
  if (estado_->pagina) HPDF_Page_LineTo(estado_->pagina, x, y);
}

void PDF::rect(float x, float y, float ancho, float alto) {
  if (estado_->pagina) HPDF_Page_Rectangle(estado_->pagina, x, y, ancho, alto);
}

void PDF::stroke() {
  if (hayTrazo(estado_->pagina)) HPDF_Page_Stroke(estado_->pagina);
}

void PDF::fill() {
  if (hayTrazo(estado_->pagina)) HPDF_Page_Fill(estado_->pagina);
}

void PDF::fill_stroke() {
  // Painting ends the path, so a stroke followed by a fill would find nothing to fill; this paints
  // both from one path.
  if (hayTrazo(estado_->pagina)) HPDF_Page_FillStroke(estado_->pagina);
}

void PDF::setrgbcolor_fill(float rojo, float verde, float azul) {
  if (estado_->pagina) HPDF_Page_SetRGBFill(estado_->pagina, rojo, verde, azul);
}

namespace {
// Gives null both for an index out of range and for a closed image, so callers need a single test.
HPDF_Image imagenDe(const std::vector<HPDF_Image>& imagenes, int i) {
  if (i < 0 || static_cast<size_t>(i) >= imagenes.size()) return nullptr;
  return imagenes[static_cast<size_t>(i)];
}
}  // namespace

int PDF::get_image_width(int imagen) {
  HPDF_Image im = imagenDe(estado_->imagenes, imagen);
  return im ? static_cast<int>(HPDF_Image_GetWidth(im)) : 0;
}

int PDF::get_image_height(int imagen) {
  HPDF_Image im = imagenDe(estado_->imagenes, imagen);
  return im ? static_cast<int>(HPDF_Image_GetHeight(im)) : 0;
}

void PDF::place_image(int imagen, float x, float y, float escala) {
  HPDF_Image im = imagenDe(estado_->imagenes, imagen);
  if (!im || !estado_->pagina) return;
  // (x, y) is the picture's bottom-left corner; 200 by 100 pixels at scale 0.5 cover 100 by 50
  // points.
  HPDF_Page_DrawImage(estado_->pagina, im, x, y, static_cast<HPDF_REAL>(HPDF_Image_GetWidth(im)) * escala,
                      static_cast<HPDF_REAL>(HPDF_Image_GetHeight(im)) * escala);
}

// The picture stays in the document (pages refer to it); only the handle is given up.
void PDF::close_image(int imagen) {
  if (imagenDe(estado_->imagenes, imagen)) estado_->imagenes[static_cast<size_t>(imagen)] = nullptr;
}

int PDF::open_JPEG(const std::string& fichero) {
  if (!estado_->doc) return -1;
  HPDF_Image im = HPDF_LoadJpegImageFromFile(estado_->doc, fichero.c_str());
  if (!im) return -1;
  estado_->imagenes.push_back(im);
  return static_cast<int>(estado_->imagenes.size() - 1);
}

void PDF::set_info(const std::string& clave, const std::string& valor) {
  if (!estado_->doc) return;
  HPDF_InfoType tipo;
  if (clave == "Title")
    tipo = HPDF_INFO_TITLE;
  else if (clave == "Creator")
    tipo = HPDF_INFO_CREATOR;
  else if (clave == "Author")
    tipo = HPDF_INFO_AUTHOR;
  else if (clave == "Subject")
    tipo = HPDF_INFO_SUBJECT;
  else if (clave == "Keywords")
    tipo = HPDF_INFO_KEYWORDS;
  else
    return;
  HPDF_SetInfoAttr(estado_->doc, tipo, enWinAnsi(valor).c_str());
}
