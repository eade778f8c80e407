// The fixed pages of the reports: cover, general data, conformity, the minimum
// requirements that fail and the notices inserted between tables.
#include <cstdio>
#include <filesystem>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/MedidasPagina.h"
#include "core/Version.h"
#include "reports/DocumentoPDFTarvo.h"
#include "reports/FechaInforme.h"
#include "reports/PDF.h"

using medidas::cm;
using medidas::M;

namespace {

constexpr float kAncho = medidas::anchoPagina;
constexpr float kAlto = medidas::altoPagina;
constexpr const char* kHelvetica = "Helvetica";
constexpr const char* kNegrita = "Helvetica-Bold";

std::string entrada(const ListaCadenas& l, int i) { return DameCadenaDeLista(l, i); }

// Only the Tarvo edition has a second picture for the regional language. An edition not listed
// gives nullptr, and EscribePortada then leaves out both the picture and the reference.
const char* logoPortada(int edicion, bool regional) {
  switch (edicion) {
    case Version::Tarvo: return regional ? "VKwelt.jpg" : "VLogo.jpg";
    case Version::Hovnar: return "HOVNAR.jpg";
    case Version::Brimsel: return "LogoC.jpg";
    case Version::Duskarel: return "logoPo.jpg";
    case Version::CapacidadesAdicionales: return "VCapa.JPG";
    case Version::Preprocesador: return "VLogoCmp.jpg";
    case Version::SegundaMarca: return "logoGALDRIM.JPG";
    default: return nullptr;
  }
}

// Indexed by the verdict: 0 holds the failing sentence and 1 the passing one, so the order of the
// two strings matters. Each is an unfinished sentence that kVerdictoRegional2 completes on the
// next line through continue_text.
const char* const kVerdictoRegional[2] = {
    "  El proyecto no cumple con el artículo 4.1.10 de la Ordenanza General de Urbanismo y Construcciones ",
    "  El proyecto cumple con el artículo 4.1.10 de la Ordenanza General de Urbanismo y Construcciones "};
constexpr const char* kVerdictoRegional2 =
    "de Kwelt, correspondiente a las exigencias de acondicionamiento térmico para viviendas.";

}  // namespace

// A compliance report made under Brimsel takes the identity of Tarvo, so its cover gets the Tarvo
// logo and title and the two place lines. Cover code must test this result and not DameVersion(),
// or that report would come out as a certificate.
int DocumentoPDFTarvo::EdicionDelInforme() const {
  return cumplimiento_ && version->DameVersion() == Version::Brimsel ? int(Version::Tarvo) : int(version->DameVersion());
}

// Besides drawing the cover, this fills proyecto, fecha, localidad and comunidad from the data
// list. Positions 0, 1 and 7 are the ones escribeDatos prints as project name, locality and
// region, so both must change together.
void DocumentoPDFTarvo::EscribePortada(const ListaCadenas& datos) {
  const int ed = EdicionDelInforme();
  const bool regional = idioma->DameIdioma() == Idioma::Regional;
  proyecto = entrada(datos, 0);
  fecha = fechainforme::Hoy();
  const char* logo = logoPortada(ed, regional);
  // Runs once proyecto and fecha hold the values of this report, but before localidad and
  // comunidad are replaced. Editions with no logo, and Duskarel, get no reference.
  if (logo && ed != Version::Duskarel) GeneraReferencia();
  localidad = entrada(datos, 1);
  comunidad = entrada(datos, 7);

  terminaPagina();
  // The cover opens its page directly with begin_page and draws its own rules and title; the
  // FinPagina at the end of the method closes it.
  pdf->begin_page(kAncho, kAlto);
  usaFuente(kNegrita, 12);
  pdf->setlinewidth(2);
  const float yRegla = kAlto - 4.2f * cm;
  raya(M, yRegla, kAncho - M, yRegla);

  const float yTitulo = kAlto - 3.8f * cm;
  // The regional case has to be tested first: it serves both Tarvo and Brimsel, and the plain
  // branches for those two editions would otherwise catch it. An edition without a branch gets the
  // rule with no title above it.
  if ((ed == Version::Tarvo || ed == Version::Brimsel) && regional) {
    pdf->setfont(fuente, 24);
    // The regional title takes two lines, the first 1 cm above yTitulo (2.8 cm from the top edge
    // against 3.8 cm).
    EscribeTextoCentrado(M, kAncho - M, kAlto - 2.8f * cm, "Certificación de Comportamiento");
    EscribeTextoCentrado(M, kAncho - M, yTitulo, "Térmico de la Edificación");
  } else if (ed == Version::Tarvo) {
    pdf->setfont(fuente, 24);
    pdf->show_xy("Código Técnico de la Edificación", 1.5f * M, yTitulo);
  } else if (ed == Version::Brimsel) {
    pdf->setfont(fuente, 24);
    pdf->show_xy("Calificación Energética", 1.5f * M, yTitulo);
  } else if (ed == Version::Hovnar) {
    pdf->setfont(fuente, 14);
    // The header text is built in two steps around the title. Hovnar prints entry 1 of the data,
    // the locality in other editions, as its cover title and keeps it after the prefix in
    // textoCabecera.
    textoCabecera = "Hovnar: ";
    EscribeTextoAlineado(entrada(datos, 1), M, kAncho - M, yTitulo, "Centrado");
    textoCabecera += entrada(datos, 1);
  } else if (ed == Version::Duskarel) {
    pdf->setfont(fuente, 14);
    EscribeTextoAlineado("Comportamiento Térmico de Carpinterías y Acristalamientos", M, kAncho - M, yTitulo,
                         "Centrado");
  }

  // Where the logo stands, whether or not its file is there, so that the project lines
  // always come below the title rule (and below the logo).
  const float yLogoHovnar = 336.8f;
  // lineaActual is the height from which the project lines descend. Hovnar uses the bottom edge of
  // its picture; the others start 14 cm below the top of the page, or 17 cm in the regional
  // layout.
  if (ed == Version::Hovnar)
    lineaActual = yLogoHovnar;
  else
    lineaActual = kAlto - (regional ? 17 : 14) * cm;
  std::error_code ec;
  const std::string ruta = logo ? directorios->DameRutaLibreria(logo) : std::string();
  // The error_code overload turns a failed file query into false instead of an exception, so a
  // missing picture leaves a cover without a logo and the report goes on. The same holds when
  // open_JPEG returns -1.
  if (logo && std::filesystem::is_regular_file(ruta, ec)) {
    const int im = pdf->open_JPEG(ruta);
    if (im != -1) {
      const float w = static_cast<float>(pdf->get_image_width(im));
      const float h = static_cast<float>(pdf->get_image_height(im));
      if (ed == Version::Hovnar) {
        // The picture is centred on x = 297 by moving left half its scaled width: at scale 0.7
        // that is 0.35w. An image 200 wide is drawn 140 wide, from 227 to 367. Changing the scale
        // means changing this factor too.
        pdf->place_image(im, 297 - 0.35f * w, yLogoHovnar, 0.7f);
      } else {
        // At scale 0.5 half the drawn width is w/4, so an image 200 wide runs from 247 to 347. The
        // placement must come before lineaActual is lowered by h/4, half the drawn height, because
        // it is measured from the old value.
        pdf->place_image(im, 297 - w / 4, lineaActual - 2 * cm, 0.5f);
        lineaActual -= h / 4;
      }
      pdf->close_image(im);
      pdf->stroke();
    }
  }

  usaFuente(kNegrita, 12);
  posX = M + cm;
  // Lowers lineaActual before writing, so the first line lands 18 points under the starting height
  // and each call leaves the position ready for the next. The order of the calls is the order on
  // the page.
  auto linea = [&](const std::string& t) {
    lineaActual -= 18;
    EscribeTextoAlineado(t, posX, kAncho - M, lineaActual, "Derecha");
  };
  linea("Proyecto: " + proyecto);
  linea("Fecha: " + fecha);
  // ed is the edition of the report, so a compliance report under Brimsel also gets these two
  // lines, while a Brimsel certificate does not.
  if (ed == Version::Tarvo) {
    linea((regional ? "Comuna: " : "Localidad: ") + localidad);
    linea((regional ? "Región: " : "Comunidad: ") + comunidad);
  }

  pdf->setlinewidth(2);
  raya(M, 3 * cm, kAncho - M, 3 * cm);
  // Back to the thin line: the width of 2 set for the title rule and again for this bottom rule
  // would otherwise stay in force.
  pdf->setlinewidth(1);
  posX = M;
  lineaActual = 2.7f * cm;
  pdf->setfont(fuente, 8);
  if (ed == Version::Tarvo && regional) pdf->show_xy(DameCreditoRegional(), M, lineaActual);
  // Restores size 12 after the small print of the credit, whether or not the credit was written.
  pdf->setfont(fuente, 12);
  FinPagina();
}

namespace {
// One row of the general data table. The numbers are positions in the data list, and -1 means that
// the cell shows its label with no value. A null etiquetaDerecha makes the row a single cell
// across the full width.
struct Fila {
  const char* etiqueta;
  int valor;
  const char* etiquetaDerecha = nullptr;
  int valorDerecha = -1;
};
}  // namespace

// Draws the table for both public methods in three passes over the same rows: boxes, bold labels,
// then plain values. One pass per font avoids switching fonts at every cell. It leaves ultimaLinea
// and lineaActual at the same height under the table.
static void escribeDatos(DocumentoPDFTarvo& doc, const ListaCadenas& datos, bool certificacion) {
  PDF& p = *doc.pdf;
  // A certification keeps the general wording (Localidad, Comunidad Autónoma) even when the
  // language is regional.
  const bool regional = !certificacion && doc.idioma->DameIdioma() == Idioma::Regional;
  // The certificate's author is the person the description names ("Nombre", as the
  // project summary gives it), with the company or institution of the other field.
  const bool certificado = doc.version->DameVersion() == Version::Brimsel && !doc.EsCumplimiento() &&
                           doc.idioma->DameIdioma() != Idioma::Regional;
  // The rows follow the reading order of the page, not that of the list: position 7 sits beside
  // position 1, and 8 beside 5. Reordering rows is harmless as long as each label keeps its
  // number.
  std::vector<Fila> filas = {
      {"Nombre del Proyecto", 0},
      {regional ? "Comuna" : "Localidad", 1, regional ? "Región" : "Comunidad Autónoma", 7},
      {"Dirección del Proyecto", 2},
      {certificado ? "Autor de la Calificación" : "Autor del Proyecto", 3},
      {certificado ? "Empresa o Institución" : regional ? "Evaluador del Proyecto" : "Autor de la Calificación", 4},
      {"E-mail de contacto", 5, "Teléfono de contacto", 8},
      {"Tipo de edificio", 9},
  };
  // The left cell has only its label, as its value is -1; the right one prints entry 10. The table
  // grows from 7 rows to 8, and the position left at the end follows because it is computed from
  // n.
  if (certificacion) filas.push_back({"Edificio existente", -1, "Referencia catastral", 10});

  doc.EscribeTituloEn(p, "DATOS GENERALES", 0, M, kAlto - 4.8f * cm);
  const float x0 = doc.margenTabla, ancho = 422.6928f, mitad = ancho / 2, alto = 0.8f * cm;
  // y0 is the bottom edge of the first row, 6.9 cm below the top of the page, because rect takes
  // its lower corner. Row r lies r times 0.8 cm lower, so the seventh (r = 6) has its bottom at
  // 11.7 cm.
  const float y0 = kAlto - 4.4f * cm - 2.5f * cm;
  const int n = static_cast<int>(filas.size());
  doc.fuente = p.findfont(kNegrita, "winansi", 0);
  p.setfont(doc.fuente, 8);
  for (int r = 0; r < n; ++r) {
    const float y = y0 - r * alto;
    p.rect(x0, y, ancho, alto);
    // A second box over the left half draws the divider between the two cells.
    if (filas[r].etiquetaDerecha) p.rect(x0, y, mitad, alto);
  }
  // The last row ends at y0 - (n - 1) * alto, so this leaves one empty row height under the table.
  doc.ultimaLinea = y0 - n * alto;
  // A PDF path has to be painted before text starts, so the boxes are stroked before the first
  // label.
  p.stroke();
  for (int r = 0; r < n; ++r) {
    const float y = y0 - r * alto;
    p.show_xy(filas[r].etiqueta, x0 + 0.3f * cm, y + 0.5f * cm);
    if (filas[r].etiquetaDerecha) p.show_xy(filas[r].etiquetaDerecha, x0 + mitad + 0.3f * cm, y + 0.5f * cm);
  }
  doc.fuente = p.findfont(kHelvetica, "winansi", 0);
  p.setfont(doc.fuente, 8);
  for (int r = 0; r < n; ++r) {
    const float y = y0 - r * alto;
    // Label and value share a cell 0.8 cm high: the label stands 0.5 cm above the bottom edge, the
    // value 0.1 cm above it and 1 cm further right.
    if (filas[r].valor >= 0) p.show_xy(DameCadenaDeLista(datos, filas[r].valor), x0 + 1.3f * cm, y + 0.1f * cm);
    if (filas[r].valorDerecha >= 0)
      p.show_xy(DameCadenaDeLista(datos, filas[r].valorDerecha), x0 + mitad + 1.3f * cm, y + 0.1f * cm);
  }
  doc.lineaActual = y0 - n * alto;
}

void DocumentoPDFTarvo::EscribeDatosGenerales(const ListaCadenas& datos) { escribeDatos(*this, datos, false); }

void DocumentoPDFTarvo::EscribeDatosGeneralesCertificacion(const ListaCadenas& datos) {
  escribeDatos(*this, datos, true);
}

// Writes the verdict and then a table of heating and cooling figures, measured downwards from
// ultimaLinea as InicializaTabla leaves it. The language chooses the wording, the rows and whether
// the box for name and date is drawn.
void DocumentoPDFTarvo::EscribeConformidad(bool cumple, const ListaCadenas& valores) {
  const bool regional = idioma->DameIdioma() == Idioma::Regional;
  InicializaTabla();
  EscribeTituloEn(*pdf, regional ? "CONFORMIDAD REGLAMENTARIA" : "CONFORMIDAD CON LA REGLAMENTACIÓN", 0, M,
                  ultimaLinea - 1.7f * cm);
  ultimaLinea -= 1.7f * cm;

  usaFuente(kHelvetica, 10);
  const float L = margenTabla;
  if (regional) {
    pdf->show_xy(kVerdictoRegional[cumple ? 1 : 0], L, ultimaLinea - cm);
    pdf->continue_text(kVerdictoRegional2);
  } else {
    // With the longer "NO CUMPLE" the sentence takes just under 100 bytes, accents included, so it
    // fits. snprintf would cut a longer wording at 159 bytes.
    char b[160];
    std::snprintf(b, sizeof b, "  El edificio descrito en este informe %s con la reglamentación establecida por el código",
                  cumple ? "CUMPLE" : "NO CUMPLE");
    pdf->show_xy(b, L, ultimaLinea - cm);
    pdf->continue_text("técnico de la edificación, en su documento básico HE1.");
  }
  ultimaLinea -= 3 * cm;
  lineaActual = ultimaLinea;
  // y is the bottom of the heading row and x the right edge of the figures: heating goes from x -
  // 6 cm to x - 3 cm and cooling from there to x. Boxes, dividers and texts all rely on these
  // limits.
  const float y = lineaActual, x = posX;

  // Below the percentages, the demands themselves when the list gives them.
  const int filas = regional ? 4 : valores.size() >= 8 ? 4 : 2;
  // The heading box covers only the two figure columns; the label column has no heading.
  pdf->rect(x - 6 * cm, y, 6 * cm, altoLinea);
  raya(x - 3 * cm, y, x - 3 * cm, y + altoLinea);
  for (int k = 1; k <= filas; ++k) {
    const float yk = y - k * altoLinea;
    pdf->rect(L, yk, anchoTabla, altoLinea);
    raya(x - 3 * cm, yk, x - 3 * cm, yk + altoLinea);
    raya(x - 6 * cm, yk, x - 6 * cm, yk + altoLinea);
  }
  pdf->stroke();

  usaFuente(kHelvetica, 8);
  EscribeTextoCentrado(x - 6 * cm, x - 3 * cm, y + 0.3f * cm, "Calefacción");
  EscribeTextoCentrado(x - 3 * cm, x, y + 0.3f * cm, "Refrigeración");
  // calefaccion is the position of the heating figure; the cooling one must follow it directly, as
  // it is read at calefaccion + 1.
  struct FilaValores {
    const char* etiqueta;
    int calefaccion;
  };
  // The regional rows read the pairs 0-1, 4-5, 6-7 and 8-9 and pass over 2-3.
  // EscribeConformidadConsumo uses the same positions, so the list layout is shared by both
  // methods.
  const FilaValores regionales[] = {{"Demanda del proyecto ", 0},
                                    {"Demanda del edificio de Referencia ", 4},
                                    {"Consumo del proyecto ", 6},
                                    {"Consumo del edificio de Referencia ", 8}};
  const FilaValores otras[] = {{"% de la demanda de Referencia", 0},
                               {"Proporción relativa calefacción refrigeración", 2},
                               {"Demanda del proyecto (kWh/m² año)", 4},
                               {"Demanda del edificio de Referencia (kWh/m² año)", 6}};
  for (int k = 1; k <= filas; ++k) {
    const FilaValores& f = regional ? regionales[k - 1] : otras[k - 1];
    const float yk = y - k * altoLinea + 0.3f * cm;
    pdf->show_xy(f.etiqueta, L + 0.1f * cm, yk);
    EscribeTextoAlineado(DameCadenaDeLista(valores, f.calefaccion), x - 6 * cm, x - 3 * cm, yk, "Derecha");
    EscribeTextoAlineado(DameCadenaDeLista(valores, f.calefaccion + 1), x - 3 * cm, x, yk, "Derecha");
  }

  if (regional) {
    // The box spans from 6 to 10 row heights below y, and the table ends at 4, which leaves two
    // rows free between them.
    pdf->rect(L, y - 10 * altoLinea, anchoTabla, 4 * altoLinea);
    pdf->stroke();
    usaFuente(kNegrita, 14);
    pdf->show_xy("Certificación Oficial KESTO", L + 0.3f * cm, y - 6.9f * altoLinea);
    usaFuente(kNegrita, 12);
    EscribeTextoAlineado("Nombre:", L + 0.3f * cm, x, y - 9.7f * altoLinea, "Izquierda");
    EscribeTextoAlineado("Fecha:", x - 4 * cm, x, y - 9.7f * altoLinea, "Izquierda");
  }
  lineaActual = y - (regional ? 4 : filas + 2) * altoLinea;
  ultimaLinea = lineaActual;
}

// Regional form with demand and consumption in separate tables. It does not look at the language,
// so the caller decides when it applies. The values sit at the same positions as in the regional
// rows of EscribeConformidad.
void DocumentoPDFTarvo::EscribeConformidadConsumo(bool cumple, const ListaCadenas& valores) {
  InicializaTabla();
  ultimaLinea = lineaActual;
  const float L = margenTabla;
  // The right edge of the figures mirrors the left margin; the columns of both tables are measured
  // back from it.
  posX = kAncho - L;
  EscribeTituloEn(*pdf, "CONFORMIDAD REGLAMENTARIA", 0, M, ultimaLinea - cm);
  ultimaLinea -= 1.8f * cm;
  usaFuente(kHelvetica, 10);
  pdf->show_xy(kVerdictoRegional[cumple ? 1 : 0], L, ultimaLinea);
  pdf->continue_text(kVerdictoRegional2);
  ultimaLinea -= cm;

  EscribeTituloEn(*pdf, "Información de Demanda y Consumo de Climatización", 1, M, ultimaLinea - cm);
  ultimaLinea -= 2.5f * cm;
  lineaActual = ultimaLinea;
  const float x = posX;

  struct FilaValores {
    const char* etiqueta;
    int calefaccion;
  };
  // Draws a heading row and two data rows from lineaActual, but does not move it: the caller must
  // lower the position before the next table or the two would overlap. The parameter type accepts
  // exactly two rows.
  auto tabla = [&](const FilaValores (&filas)[2]) {
    const float y = lineaActual;
    for (int k = 0; k <= 2; ++k) {
      const float yk = y - k * altoLinea;
      pdf->rect(L, yk, anchoTabla, altoLinea);
      raya(x - 3 * cm, yk, x - 3 * cm, yk + altoLinea);
      raya(x - 6 * cm, yk, x - 6 * cm, yk + altoLinea);
    }
    pdf->stroke();
    usaFuente(kHelvetica, 8);
    EscribeTextoCentrado(x - 3 * cm, x, y + 0.5f * cm, "Refrigeración");
    EscribeTextoCentrado(x - 3 * cm, x, y + 0.2f * cm, "kWh/m² año");
    EscribeTextoCentrado(x - 6 * cm, x - 3 * cm, y + 0.5f * cm, "Calefacción");
    EscribeTextoCentrado(x - 6 * cm, x - 3 * cm, y + 0.2f * cm, "kWh/m² año");
    for (int k = 1; k <= 2; ++k) {
      const FilaValores& f = filas[k - 1];
      const float yk = y - k * altoLinea + 0.3f * cm;
      pdf->show_xy(f.etiqueta, L + 0.1f * cm, yk);
      EscribeTextoAlineado(DameCadenaDeLista(valores, f.calefaccion), x - 6 * cm, x - 3 * cm, yk, "Derecha");
      EscribeTextoAlineado(DameCadenaDeLista(valores, f.calefaccion + 1), x - 3 * cm, x, yk, "Derecha");
    }
  };
  const FilaValores demanda[2] = {{"Demanda del proyecto ", 0}, {"Demanda del edificio de Referencia ", 4}};
  const FilaValores consumo[2] = {{"Consumo de energía final del proyecto ", 6},
                                  {"Consumo de energía final del edificio de Referencia ", 8}};
  tabla(demanda);
  // A table reaches two rows below its heading, and the next heading box rises one row above its
  // own base, so a step of 4 leaves one empty row between the tables.
  lineaActual -= 4 * altoLinea;
  ultimaLinea = lineaActual;
  tabla(consumo);

  const float y = lineaActual;
  pdf->rect(L, y - 7 * altoLinea, anchoTabla, 4 * altoLinea);
  pdf->stroke();
  usaFuente(kNegrita, 14);
  pdf->show_xy("Certificación Oficial KESTO", L + 0.3f * cm, y - 4 * altoLinea);
  usaFuente(kNegrita, 12);
  EscribeTextoAlineado("Nombre:", L + 0.3f * cm, x, y - 6.8f * altoLinea, "Izquierda");
  EscribeTextoAlineado("Fecha:", x - 4 * cm, x, y - 6.8f * altoLinea, "Izquierda");
  lineaActual = y - 4 * altoLinea;
  ultimaLinea = lineaActual;
}

// The three lists run in parallel: position i holds an element, its key and its value. Each
// section goes through the whole list and prints the elements with its key, so the output is
// grouped by section whatever the order of the input. An element whose key matches no section is
// not printed.
void DocumentoPDFTarvo::EscribeRequerimientosMinimos(const ListaCadenas& elementos, const ListaCadenas& claves,
                                                     const ListaCadenas& valores) {
  // With nothing to list, no page is closed or opened, and the document stays where it was.
  if (elementos.empty()) return;
  InicializaTabla();
  CompruebaSaltoPagina();
  ultimaLinea = lineaActual;
  struct Seccion {
    const char* clave;
    int aviso;
  };
  // The array order is the printing order, while aviso is the code EscribeAvisoRequerimiento
  // understands; the two numberings differ. The keys are compared whole, accents included, so they
  // must match the log text exactly.
  const Seccion secciones[] = {{"REQUERIMIENTOS MÍNIMOS", 3},
                               {"PERMEABILIDAD", 2},
                               {"CONDENSACIONES SUPERFICIALES", 0},
                               {"CONDENSACIONES INTERSTICIALES", 1},
                               {"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS", 4}};
  for (int s = 0; s < 5; ++s) {
    const std::string clave = secciones[s].clave;
    if (s >= 2) BajaLinea();
    bool hay = false;
    for (const auto& k : claves) hay = hay || k == clave;
    // A key with no element has no notice, so a page break there repeats nothing.
    if (!hay) continue;
    EscribeAvisoRequerimiento(secciones[s].aviso);
    if (s > 0) {
      ultimaLinea -= 0.8f * cm;
      lineaActual = ultimaLinea;
    }
    for (size_t i = 0; i < elementos.size(); ++i) {
      // The page is checked before the key, for elements of other sections too. After a break the
      // notice is written again, so that the elements on the new page still stand under their
      // heading.
      if (CompruebaSaltoPagina()) {
        EscribeAvisoRequerimiento(secciones[s].aviso);
        ultimaLinea = lineaActual;
      }
      if (DameCadenaDeLista(claves, static_cast<int>(i)) != clave) continue;
      usaFuente(kHelvetica, 10);
      pdf->show_xy(elementos[i] + DameCadenaDeLista(valores, static_cast<int>(i)), M, lineaActual);
      ultimaLinea -= 0.8f * cm;
      lineaActual = ultimaLinea;
    }
  }
  ultimaLinea = lineaActual;
  // The chapter ends its page, so whatever is written next starts on a fresh one.
  FinPagina();
  NuevaPagina();
}

// The codes come from the table in EscribeRequerimientosMinimos; an unknown one writes nothing.
void DocumentoPDFTarvo::EscribeAvisoRequerimiento(int codigo) {
  switch (codigo) {
    case 0:
      aviso(kHelvetica, 10, M,
            {"Existe riesgo de formación de condensaciones superficiales en los siguientes cerramientos y/o",
             "particiones interiores."},
            1.5f * cm);
      break;
    case 1:
      aviso(kHelvetica, 10, M,
            {"Existe riesgo de formación de condensaciones intersticiales en los siguientes cerramientos y/o",
             "particiones interiores."},
            1.5f * cm);
      break;
    case 2:
      aviso(kHelvetica, 10, M, {"La permeabilidad de los siguientes huecos es superior a la máxima permitida."},
            0.75f * cm);
      break;
    case 3:
      aviso(kHelvetica, 10, M,
            {"Los siguientes cerramientos y/o particiones interiores no cumplen los requisitos mínimos."}, 1.5f * cm);
      break;
    case 4:
      // The two literals have no comma between them, so they join into a single line of the
      // notice.
      aviso(kHelvetica, 10, M,
            {"Los siguientes puentes térmicos tienen un factor de temperatura superficial menor que el mínimo "
             "permitido."},
            0.75f * cm);
      break;
    default:
      break;
  }
}

void DocumentoPDFTarvo::EscribeAvisoPuentesTermicos() {
  aviso(kHelvetica, 10, M + 0.5f * cm,
        {"En el cálculo de la demanda energética, se han utilizado los siguientes valores de transmitancias",
         "térmicas lineales y factores de temperatura superficial de los puentes térmicos."},
        2 * cm);
}

// Opens a sentence that EscribeAvisoJustificacion finishes; the list of systems belongs between
// the two calls.
void DocumentoPDFTarvo::EscribeAvisoRendimientoConstante() {
  aviso(kHelvetica, 10, M + 0.5f * cm, {"En el edificio se utilizan los sistemas de rendimiento constante:"},
        1.5f * cm);
}

void DocumentoPDFTarvo::EscribeAvisoJustificacion() {
  aviso(kHelvetica, 10, M + 0.5f * cm, {"cuyos rendimientos deben ser justificados en el proyecto."}, 1.5f * cm);
}

void DocumentoPDFTarvo::EscribeAvisoParticiones() {
  // Five literals make three printed lines, because only a comma starts a new one. Adding or
  // dropping a comma changes the line breaks.
  aviso(kHelvetica, 8, M + 0.5f * cm,
        {"En el caso de edificios de viviendas el cumplimiento indicado anteriormente no incluye la comprobación de "
         "la transmitancia",
         "límite de 1,2 W/m²K establecida para las particiones interiores que separan las unidades de uso con  "
         "sistema de ",
         "calefacción previsto en el proyecto, con las zonas comunes del edificio no calefactadas."},
        1.5f * cm);
}

void DocumentoPDFTarvo::EscribeAvisoHumedad() {
  ultimaLinea -= 1.5f * cm;
  // After a page break the height computed on the old page no longer applies, so it is taken from
  // the new page's position.
  if (CompruebaSaltoPagina()) ultimaLinea = lineaActual;
  usaFuente(kHelvetica, 8);
  pdf->show_xy("Los espacios que se indican, se debe acreditar la producción de humedad utilizada.", M, ultimaLinea);
}
