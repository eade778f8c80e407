// The space tables of the reports (description, hygrometry, demand results by space)
// and the closing checklist of the elements to justify.
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/MedidasPagina.h"
#include "reports/DocumentoPDFTarvo.h"
#include "reports/PDF.h"

using medidas::cm;
using medidas::M;

namespace {
constexpr const char* kHelvetica = "Helvetica";
constexpr const char* kNegrita = "Helvetica-Bold";
constexpr float kAlto = medidas::altoPagina;

// Narrows the index to the int that DameCadenaDeLista takes, so the row loops below can count in
// size_t.
std::string celda(const ListaCadenas& l, size_t i) { return DameCadenaDeLista(l, static_cast<int>(i)); }

void etiqueta(DocumentoPDFTarvo& doc, float x1, float x2, const char* arriba, const char* abajo = nullptr) {
  const float y = doc.lineaActual;
  if (abajo) {
    doc.EscribeTextoCentrado(x1, x2, y + 0.5f * cm, arriba);
    doc.EscribeTextoCentrado(x1, x2, y + 0.1f * cm, abajo);
  } else {
    doc.EscribeTextoCentrado(x1, x2, y + 0.3f * cm, arriba);
  }
}
}  // namespace

// ---- Description of the spaces ----

void DocumentoPDFTarvo::EscribeCapituloEspacios() {
  ultimaLinea -= 1.5f * cm;
  // When the check reports a break, ultimaLinea is taken again from lineaActual; otherwise the
  // title would go at a height worked out for the page just left.
  if (CompruebaSaltoPagina()) ultimaLinea = lineaActual;
  if (disposicion() == Disposicion::Regional) {
    EscribeTituloEn(*pdf, "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", 0, M, ultimaLinea);
    ultimaLinea -= 1.5f * cm;
  } else {
    // The first line of the page, wherever the caller stands.
    EscribeTituloEn(*pdf, "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", 0, M, kAlto - 4.8f * cm);
    // Measured from the top edge of the page: the chapter title is at 4.8 cm, this puts "Espacios"
    // at 6.3 cm, and the header row then has its bottom edge at 7.8 cm.
    ultimaLinea = kAlto - 4.8f * cm - 1.5f * cm;
  }
  EscribeTituloEn(*pdf, "Espacios", 1, M, ultimaLinea);
  // The header places itself by lineaActual, so this must be set before the call.
  lineaActual = ultimaLinea - 1.5f * cm;
  EscribeCabeceraEspacios(*pdf);
}

// The numbers are column edges in centimetres from the right side of the table. The header and the
// data rows repeat them through their own r(), so moving a column means changing all three
// methods. The regional layout has no hygrometry class, which leaves one column fewer.
void DocumentoPDFTarvo::DibujaRejillaEspacios() {
  pdf->rect(margenTabla, lineaActual, anchoTabla, altoLinea);
  if (disposicion() == Disposicion::Regional)
    reglasFila({1.25f, 2.5f, 7.5f, 11});
  else
    reglasFila({1.25f, 2.5f, 4.5f, 8.5f, 11});
  pdf->stroke();
}

// Draws the header with its bottom edge at lineaActual and leaves ultimaLinea there too, which is
// where EscribeFilaEspacio starts counting down.
void DocumentoPDFTarvo::EscribeCabeceraEspacios(PDF&) {
  InicializaTabla();
  ultimaLinea = lineaActual;
  DibujaRejillaEspacios();
  usaFuente(kNegrita, 8);
  const float L = margenTabla, R = posX;
  // Turns a distance in centimetres from the right edge into a page x: r(2.5f) to r(1.25f) is the
  // 1.25 cm wide area column.
  auto r = [&](float a) { return R - a * cm; };
  etiqueta(*this, L + 0.1f * cm, r(11), "Nombre");
  if (disposicion() == Disposicion::Regional) {
    etiqueta(*this, r(10.9f), r(7.5f), "Planta");
    etiqueta(*this, r(7.4f), r(2.5f), "Uso");
  } else {
    etiqueta(*this, r(10.9f), r(8.5f), "Planta");
    etiqueta(*this, r(8.4f), r(4.5f), "Uso");
    etiqueta(*this, r(4.5f), r(2.5f), "Clase", "higrometría");
  }
  etiqueta(*this, r(2.5f), r(1.25f), "Área", "(m²)");
  etiqueta(*this, r(1.25f), R, "Altura", "(m)");
}

// Expects the cells in the order name, floor, use, hygrometry class, area, height. An empty list
// returns before the page check, so it moves no cursor and cannot start a page.
void DocumentoPDFTarvo::EscribeFilaEspacio(const ListaCadenas& c) {
  if (c.empty()) return;
  InicializaTabla();
  // After a break the header is drawn again and resets ultimaLinea, so the step below puts the row
  // directly under it.
  if (CompruebaSaltoPagina()) EscribeCabeceraEspacios(*pdf);
  ultimaLinea -= 0.8f * cm;
  lineaActual = ultimaLinea;
  usaFuente(kHelvetica, 8);
  DibujaRejillaEspacios();
  usaFuente(kHelvetica, 8);
  const float L = margenTabla, R = posX, y = lineaActual + 0.3f * cm;
  auto r = [&](float a) { return R - a * cm; };
  EscribeTextoEnDosLineas(celda(c, 0), L, r(11), y);
  // The regional layout skips cell 3, the hygrometry class, but area and height keep their indexes
  // 4 and 5 in both layouts.
  if (disposicion() == Disposicion::Regional) {
    EscribeTextoEnDosLineas(celda(c, 1), r(11), r(7.5f), y);
    EscribeTextoEnDosLineas(celda(c, 2), r(7.5f), r(2.5f), y);
  } else {
    EscribeTextoEnDosLineas(celda(c, 1), r(11), r(8.5f), y);
    EscribeTextoEnDosLineas(celda(c, 2), r(8.5f), r(4.5f), y);
    EscribeTextoAlineado(celda(c, 3), r(4.5f), r(2.5f), y, "Derecha");
  }
  EscribeTextoAlineado(celda(c, 4), r(2.5f), r(1.25f), y, "Derecha");
  EscribeTextoAlineado(celda(c, 5), r(1.25f), R, y, "Derecha");
  // Only lineaActual goes on below the row; ultimaLinea stays at the row's bottom edge, and the
  // next row is measured from there.
  lineaActual -= altoLinea;
}

// ---- Hygrometry ----

void DocumentoPDFTarvo::IniciaTablaHigrometria() {
  ultimaLinea -= 1.5f * cm;
  if (CompruebaSaltoPagina()) ultimaLinea = lineaActual;
  EscribeCabeceraHigrometria(*pdf);
}

// Unlike the header of the spaces table, this one places itself by ultimaLinea and drops 1.8 cm
// from it. Together with the 1.5 cm of IniciaTablaHigrometria, the first header stands 3.3 cm
// below the previous content when no page break comes between.
void DocumentoPDFTarvo::EscribeCabeceraHigrometria(PDF&) {
  InicializaTabla();
  ultimaLinea -= 1.8f * cm;
  lineaActual = ultimaLinea;
  pdf->rect(margenTabla, lineaActual, anchoTabla, altoLinea);
  reglasFila({3, 6, 9});
  pdf->stroke();
  usaFuente(kNegrita, 8);
  const float L = margenTabla, R = posX;
  auto r = [&](float a) { return R - a * cm; };
  etiqueta(*this, r(3), R, "Humedad", "relativa");
  etiqueta(*this, r(6), r(3), "Tasa");
  etiqueta(*this, r(9), r(6), "kg/h");
  pdf->show_xy("Nombre", L + 0.1f * cm, lineaActual + 0.3f * cm);
}

void DocumentoPDFTarvo::EscribeFilaHigrometria(const ListaCadenas& c) {
  if (c.empty()) return;
  InicializaTabla();
  if (CompruebaSaltoPagina()) {
    // The header counts from ultimaLinea, which still holds a height of the old page; it has to be
    // moved to the new page's cursor before the call.
    ultimaLinea = lineaActual;
    EscribeCabeceraHigrometria(*pdf);
  }
  ultimaLinea -= 0.8f * cm;
  lineaActual = ultimaLinea;
  usaFuente(kHelvetica, 8);
  pdf->rect(margenTabla, lineaActual, anchoTabla, altoLinea);
  reglasFila({3, 6, 9});
  pdf->stroke();
  usaFuente(kHelvetica, 8);
  const float L = margenTabla, R = posX, y = lineaActual + 0.3f * cm;
  auto r = [&](float a) { return R - a * cm; };
  EscribeTextoEnDosLineas(celda(c, 0), L, r(9), y);
  // Cells 1 to 3 fill the three 3 cm columns from left to right, the reverse of the order in which
  // the header writes its labels.
  EscribeTextoAlineado(celda(c, 1), r(9), r(6), y, "Derecha");
  EscribeTextoAlineado(celda(c, 2), r(6), r(3), y, "Derecha");
  EscribeTextoAlineado(celda(c, 3), r(3), R, y, "Derecha");
  lineaActual -= altoLinea;
}

// ---- Demand results by space ----

void DocumentoPDFTarvo::EscribeCapituloResultados() {
  // Starts from lineaActual and adds no gap of its own. The title's height stays in ultimaLinea,
  // and EscribeCapituloResultadosEspacios takes its 1.5 cm step from there.
  ultimaLinea = lineaActual;
  if (CompruebaSaltoPagina()) ultimaLinea = lineaActual;
  EscribeTituloEn(*pdf, "Resultados", 0, M, ultimaLinea);
}

void DocumentoPDFTarvo::EscribeCapituloResultadosEspacios() {
  ultimaLinea -= 1.5f * cm;
  if (CompruebaSaltoPagina()) ultimaLinea = lineaActual;
  EscribeTituloEn(*pdf, "Resultados por espacios", 1, M, ultimaLinea);
  lineaActual = ultimaLinea - 1.5f * cm;
  EscribeCabeceraResultadosEspacios(*pdf);
}

// The value columns are 2 cm wide, five in the regional layout and six in the others, and the name
// gets what is left of anchoTabla.
void DocumentoPDFTarvo::DibujaRejillaResultadosEspacios() {
  pdf->rect(margenTabla, lineaActual, anchoTabla, altoLinea);
  if (disposicion() == Disposicion::Regional)
    reglasFila({2, 4, 6, 8, 10});
  else
    reglasFila({2, 4, 6, 8, 10, 12});
  pdf->stroke();
}

void DocumentoPDFTarvo::EscribeCabeceraResultadosEspacios(PDF&) {
  InicializaTabla();
  ultimaLinea = lineaActual;
  const bool regional = disposicion() == Disposicion::Regional;
  const float L = margenTabla, R = posX;
  auto r = [&](float a) { return R - a * cm; };
  // The regional header has two levels: a band over the right-hand 8 cm, 4 cm for heating and 4 cm
  // for cooling, and below it a project and a reference column for each.
  if (regional) {
    pdf->rect(r(8), lineaActual, 8 * cm, altoLinea);
    reglasFila({4, 8});
    pdf->stroke();
    usaFuente(kNegrita, 8);
    etiqueta(*this, r(4), R, "Refrigeración", "(kWh/m² año)");
    etiqueta(*this, r(8), r(4), "Calefacción", "(kWh/m² año)");
  }
  // Done in every layout, so the row of column labels stands 0.8 cm below the incoming lineaActual
  // even where no band was drawn above it.
  lineaActual -= 0.8f * cm;
  ultimaLinea = lineaActual;
  DibujaRejillaResultadosEspacios();
  usaFuente(kNegrita, 8);
  pdf->show_xy("Espacios", L + 0.1f * cm, lineaActual + 0.3f * cm);
  if (regional) {
    etiqueta(*this, r(10), r(8), "Área", "(m²)");
    etiqueta(*this, r(8), r(6), "Proyecto");
    etiqueta(*this, r(6), r(4), "Referencia");
    etiqueta(*this, r(4), r(2), "Proyecto");
    etiqueta(*this, r(2), R, "Referencia");
  } else {
    etiqueta(*this, r(12), r(10), "Área", "(m²)");
    etiqueta(*this, r(10), r(8), "Nº espacios", "iguales");
    etiqueta(*this, r(8), r(6), "Calefacción", "% de max");
    etiqueta(*this, r(6), r(4), "Calefacción", "% de ref");
    etiqueta(*this, r(4), r(2), "Refrigeración", "% de max");
    etiqueta(*this, r(2), R, "Refrigeración", "% de ref");
  }
}

// The lists are parallel: nombres sets the number of rows and index i picks the same space in the
// others. The four demand lists hold project and reference values under the regional headers, and
// percentages of the maximum and of the reference under the others; iguales is printed only in the
// latter.
void DocumentoPDFTarvo::EscribeTablaResultadosEspacios(const ListaCadenas& nombres, const ListaCadenas& areas,
                                                       const ListaCadenas& iguales, const ListaCadenas& calefaccion1,
                                                       const ListaCadenas& calefaccion2,
                                                       const ListaCadenas& refrigeracion1,
                                                       const ListaCadenas& refrigeracion2) {
  if (nombres.empty()) return;
  InicializaTabla();
  if (CompruebaSaltoPagina()) EscribeCabeceraResultadosEspacios(*pdf);
  ultimaLinea -= 0.8f * cm;
  lineaActual = ultimaLinea;
  usaFuente(kHelvetica, 8);
  const bool regional = disposicion() == Disposicion::Regional;
  for (size_t i = 0; i < nombres.size(); ++i) {
    if (CompruebaSaltoPagina()) {
      // The header leaves both cursors on its own bottom edge, so the row must step down once more
      // or it would be drawn over the labels.
      EscribeCabeceraResultadosEspacios(*pdf);
      ultimaLinea -= 0.8f * cm;
      lineaActual = ultimaLinea;
    }
    DibujaRejillaResultadosEspacios();
    usaFuente(kHelvetica, 8);
    const float L = margenTabla, R = posX, y = lineaActual + 0.3f * cm;
    auto r = [&](float a) { return R - a * cm; };
    if (regional) {
      EscribeTextoEnDosLineas(nombres[i], L, r(10), y);
      EscribeTextoAlineado(celda(areas, i), r(10), r(8), y, "Derecha");
    } else {
      EscribeTextoEnDosLineas(nombres[i], L, r(12), y);
      EscribeTextoAlineado(celda(areas, i), r(12), r(10), y, "Derecha");
      EscribeTextoAlineado(celda(iguales, i), r(10), r(8), y, "Derecha");
    }
    EscribeTextoAlineado(celda(calefaccion1, i), r(8), r(6), y, "Derecha");
    EscribeTextoAlineado(celda(calefaccion2, i), r(6), r(4), y, "Derecha");
    EscribeTextoAlineado(celda(refrigeracion1, i), r(4), r(2), y, "Derecha");
    EscribeTextoAlineado(celda(refrigeracion2, i), r(2), R, y, "Derecha");
    lineaActual -= 0.8f * cm;
    ultimaLinea = lineaActual;
  }
  // Takes back the step made after the last row. With three rows at y, y - 0.8 and y - 1.6 cm the
  // loop ends at y - 2.4, and this returns to y - 1.6, so a further call continues the table
  // without a gap.
  lineaActual += 0.8f * cm;
  ultimaLinea = lineaActual;
}

// ---- Checklist ----

void DocumentoPDFTarvo::EscribeCabeceraComprobacion() {
  // Takes lineaActual as the top of the header row and returns with it one altoLinea below the
  // header, ready as the bottom edge of the first data row. The font is back to plain for those
  // rows.
  InicializaTabla();
  ultimaLinea = lineaActual;
  lineaActual -= 0.8f * cm;
  pdf->rect(margenTabla, lineaActual, anchoTabla, altoLinea);
  reglasFila({8});
  pdf->stroke();
  usaFuente(kNegrita, 8);
  const float L = margenTabla, R = posX, y = lineaActual + 0.3f * cm;
  EscribeTextoAlineado("Tipo", L + 0.1f * cm, R - 8 * cm, y, "Izquierda");
  EscribeTextoAlineado("Nombre", R - 8 * cm, R, y, "Izquierda");
  usaFuente(kHelvetica, 8);
  lineaActual -= altoLinea;
}

// Prints what the Anota methods gathered in justificados and tiposJustificados while the library
// tables were written, so it has to run after those chapters. The thermal bridges in puentes get
// rows only outside the regional layout.
void DocumentoPDFTarvo::EscribeListaComprobacion(const ListaCadenas& puentes) {
  const bool regional = disposicion() == Disposicion::Regional;
  InicializaTabla();
  FinPagina();
  NuevaPagina();
  ultimaLinea = lineaActual;
  EscribeTituloEn(*pdf, "Lista de comprobación", 0, M, ultimaLinea);
  InicializaTabla();
  ultimaLinea -= 0.8f * cm;
  lineaActual = ultimaLinea;
  usaFuente(kHelvetica, 8);
  if (regional) {
    pdf->show_xy("Elementos no certificados. Adjuntar Certificado de Ensayo otorgado por algún Laboratorio de Control "
                 "Técnico de Calidad de la",
                 M, lineaActual);
    // continue_text sets this under the previous line by itself and does not touch lineaActual,
    // which is moved further down for both wordings.
    pdf->continue_text("Construcción.");
  } else {
    pdf->show_xy("Los parámetros característicos de los siguientes elementos del edificio deben acreditarse en el "
                 "proyecto",
                 M, lineaActual);
  }
  CompruebaSaltoPagina();
  lineaActual -= 19.75f;
  if (regional && puentes.empty() && justificados.empty())
    pdf->show_xy("No existen elementos a Certificar.", M, lineaActual);
  EscribeCabeceraComprobacion();

  const float L = margenTabla;
  // A function and not a constant, so that the right edge is read from posX again after a header
  // has been redrawn on a new page.
  auto R = [&] { return posX; };
  // Draws just the vertical sides of a row. Horizontal rules are left to the changes of type and
  // the ends of the table, so elements of one type read as a single block.
  auto reglas = [&] {
    for (float x : {R(), R() - 8 * cm, L}) {
      pdf->moveto(x, lineaActual);
      pdf->lineto(x, lineaActual + 0.8f * cm);
    }
    pdf->stroke();
  };
  for (size_t i = 0; i < justificados.size(); ++i) {
    if (CompruebaSaltoPagina()) {
      // The header will step down 0.8 cm, so going up by the same amount first puts its bottom
      // edge exactly at the height the new page gave.
      lineaActual += 0.8f * cm;
      rayaTabla(lineaActual);
      EscribeCabeceraComprobacion();
    }
    reglas();
    const std::string tipo = celda(tiposJustificados, i);
    const float y = lineaActual + 0.3f * cm;
    // The type is written on the first row of a run: for Material, Material, Marco it appears in
    // rows 0 and 2, with a rule above row 2. This relies on elements of one type being adjacent in
    // the list.
    if (i == 0 || tipo != celda(tiposJustificados, i - 1)) {
      if (i > 0) rayaTabla(lineaActual + 0.8f * cm);
      EscribeTextoEnDosLineas(tipo, L, R() - 8 * cm, y);
    }
    EscribeTextoEnDosLineas(justificados[i], R() - 8 * cm, R(), y);
    lineaActual -= altoLinea;
    ultimaLinea = lineaActual;
    // The next row will not fit, so the table is closed here, while the old page is still open;
    // lineaActual + 0.8 cm is the bottom of the row just written.
    if (limiteInferior > ultimaLinea) rayaTabla(lineaActual + 0.8f * cm);
  }
  rayaTabla(lineaActual + 0.8f * cm);
  if (!regional && !puentes.empty()) {
    EscribeTextoAlineado("Puentes térmicos", L, R() - 8 * cm, lineaActual + 0.3f * cm, "Izquierda");
    for (const auto& nombre : puentes) {
      if (limiteInferior > ultimaLinea) {
        // The rule has to be drawn before the page check, since after it the drawing goes to the
        // new page.
        rayaTabla(lineaActual + 0.8f * cm);
        CompruebaSaltoPagina();
        EscribeCabeceraComprobacion();
        ultimaLinea = lineaActual;
      }
      reglas();
      EscribeTextoEnDosLineas(nombre, R() - 8 * cm, R(), lineaActual + 0.3f * cm);
      lineaActual -= 0.8f * cm;
      ultimaLinea = lineaActual;
    }
  }
  // Closes the last bridge row; without bridges it falls on the rule already drawn above.
  rayaTabla(lineaActual + 0.8f * cm);
}
