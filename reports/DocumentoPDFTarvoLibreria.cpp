// The construction-library chapters: materials, composition of the closures, glazings
// and frames, each in the layout of the regional language, of the certification
// edition or of the others. The tables also collect the elements whose values the
// project must justify.
#include <algorithm>

#include "core/ListaCadenas.h"
#include "core/MedidasPagina.h"
#include "reports/DocumentoPDFTarvo.h"
#include "reports/PDF.h"

using medidas::cm;
using medidas::M;

namespace {
constexpr const char* kHelvetica = "Helvetica";
constexpr const char* kNegrita = "Helvetica-Bold";
constexpr float kAncho = medidas::anchoPagina;

std::string celda(const ListaCadenas& l, int i) { return DameCadenaDeLista(l, i); }
}  // namespace

// Brings both cursors to the same height, 0.8 cm below lineaActual, whatever ultimaLinea held
// before; the next row of a table is measured from ultimaLinea.
void DocumentoPDFTarvo::SaltaFila() {
  lineaActual -= 0.8f * cm;
  ultimaLinea = lineaActual;
}

namespace {
// The chapter heading (a subsection) and the kind's header row below it.
template <typename Cabecera>
void escribeCapitulo(DocumentoPDFTarvo& doc, const char* titulo, Cabecera cabecera) {
  doc.ultimaLinea -= 1.5f * cm;
  // On a new page the height worked out above no longer applies, so the title takes the position
  // that the break left in lineaActual.
  if (doc.CompruebaSaltoPagina()) doc.ultimaLinea = doc.lineaActual;
  doc.EscribeTituloEn(*doc.pdf, titulo, 2, M, doc.ultimaLinea);
  // The header methods draw at lineaActual, here 1.5 cm below the title. Since they share one
  // signature, any of them can be passed in as a member pointer.
  doc.lineaActual = doc.ultimaLinea - 1.5f * cm;
  (doc.*cabecera)(*doc.pdf);
}
}  // namespace

// This and the next three methods write only the title and the first header row; the rows come
// from later calls to the matching EscribeTabla method, which repeats the header after a page
// break.
void DocumentoPDFTarvo::EscribeCapituloComposicion() {
  escribeCapitulo(*this, "Composición de Cerramientos", &DocumentoPDFTarvo::EscribeCabeceraCerramientos);
}
void DocumentoPDFTarvo::EscribeCapituloMateriales() {
  escribeCapitulo(*this, "Materiales", &DocumentoPDFTarvo::EscribeCabeceraMateriales);
}
void DocumentoPDFTarvo::EscribeCapituloVidrios() {
  escribeCapitulo(*this, "Vidrios", &DocumentoPDFTarvo::EscribeCabeceraVidrios);
}
void DocumentoPDFTarvo::EscribeCapituloMarcos() {
  escribeCapitulo(*this, "Marcos", &DocumentoPDFTarvo::EscribeCabeceraMarcos);
}

// ---- Materials ----

void DocumentoPDFTarvo::DibujaRejillaMateriales() {
  pdf->rect(margenTabla, lineaActual, anchoTabla, altoLinea);
  switch (disposicion()) {
    case Disposicion::Regional: reglasFila({2.5f, 5, 7.5f, 10}); break;
    case Disposicion::Certificacion: reglasFila({2.6f, 4.25f, 5.9f, 7.55f, 9.2f}); break;
    case Disposicion::Otra: reglasFila({0.75f, 2.6f, 4.25f, 5.9f, 7.55f, 9.2f}); break;
  }
  pdf->stroke();
}

namespace {
// A header label over [x1, x2]: two lines, or one line on the middle baseline.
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

void DocumentoPDFTarvo::EscribeCabeceraMateriales(PDF&) {
  InicializaTabla();
  // The first data row steps down from ultimaLinea, so it must match the header's height.
  ultimaLinea = lineaActual;
  const float L = margenTabla, R = kAncho - L;
  // The row methods take the right edge of the table from posX; here it mirrors the left margin,
  // the page width less margenTabla.
  posX = R;
  usaFuente(kNegrita, 8);
  const Disposicion d = disposicion();
  // The regional header has no frame of its own: its first data row draws it.
  if (d != Disposicion::Regional) DibujaRejillaMateriales();
  usaFuente(kNegrita, 8);
  auto r = [&](float a) { return R - a * cm; };
  etiqueta(*this, L + 0.1f * cm, r(10), "Nombre");
  if (d == Disposicion::Regional) {
    etiqueta(*this, r(10), r(7.5f), "Conductividad", " térmica (W/mK)");
    etiqueta(*this, r(7.5f), r(5), "Densidad", "(kg/m³)");
    etiqueta(*this, r(5), r(2.5f), "Cp", "(J/kgK)");
    etiqueta(*this, r(2.5f), R, "R", "(m²K/W)");
    return;
  }
  etiqueta(*this, r(9.2f), r(7.55f), "K", "(W/mK)");
  etiqueta(*this, r(7.55f), r(5.9f), "e", "(kg/m³)");
  etiqueta(*this, r(5.9f), r(4.25f), "Cp", "(J/kgK)");
  etiqueta(*this, r(4.25f), r(2.6f), "R", "(m²K/W)");
  if (d == Disposicion::Certificacion) {
    etiqueta(*this, r(2.6f), R, "Z", "(m²sPa/kg)");
  } else {
    // Z gives up 0.75 cm to the "Just." column: it is 1.85 cm wide here and 2.6 cm in the
    // certification layout.
    etiqueta(*this, r(2.6f), r(0.75f), "Z", "(m²sPa/kg)");
    etiqueta(*this, r(0.75f), R, "Just.");
  }
}

namespace {
// Steps 1 to 4 of a library row: page break with the kind's header, the row's frame.
template <typename Cabecera, typename Rejilla>
void abreFila(DocumentoPDFTarvo& doc, Cabecera cabecera, Rejilla rejilla) {
  doc.InicializaTabla();
  // Relies on the header leaving ultimaLinea at its own bottom edge, as the material, glazing and
  // frame headers do; the 0.8 cm step that follows then puts the row right below it.
  if (doc.CompruebaSaltoPagina()) (doc.*cabecera)(*doc.pdf);
  doc.ultimaLinea -= 0.8f * cm;
  doc.lineaActual = doc.ultimaLinea;
  // The redrawn header leaves the bold font set, so plain Helvetica is chosen again before the
  // row's text.
  doc.fuente = doc.pdf->findfont(kHelvetica, "winansi", 0);
  doc.pdf->setfont(doc.fuente, 8);
  (doc.*rejilla)();
  doc.pdf->setfont(doc.fuente, 8);
}
}  // namespace

// Cells as read here: 0 name, 1 kind of definition, 2 conductivity, 3 density, 4 specific heat, 5
// Z, 6 thermal resistance, 7 the mark for justification. An empty list draws nothing and records
// nothing.
void DocumentoPDFTarvo::EscribeTablaMateriales(const ListaCadenas& c) {
  if (c.empty()) return;
  abreFila(*this, &DocumentoPDFTarvo::EscribeCabeceraMateriales, &DocumentoPDFTarvo::DibujaRejillaMateriales);
  const float L = margenTabla, R = posX, y = lineaActual + 0.3f * cm;
  auto r = [&](float a) { return R - a * cm; };
  const bool propiedades = celda(c, 1) == "PROPIEDADES";
  // A material is given either by its properties or by its resistance, and the other side shows a
  // dash. With "PROPIEDADES" in cell 1, cells 2 to 5 are printed and R is "-"; with any other text
  // those become "-" and R comes from cell 6.
  auto valor = [&](int i) { return propiedades ? celda(c, i) : std::string("-"); };
  const Disposicion d = disposicion();
  if (d == Disposicion::Regional) {
    // The name ends where the conductivity column begins.
    EscribeTextoEnDosLineas(celda(c, 0), L, r(10), y);
    EscribeTextoAlineado(valor(2), r(10), r(7.5f), y, "Derecha");
    EscribeTextoAlineado(valor(3), r(7.5f), r(5), y, "Derecha");
    EscribeTextoAlineado(valor(4), r(5), r(2.5f), y, "Derecha");
    if (propiedades)
      EscribeTextoAlineado("-", r(2.5f), R, y, "Centrado");
    else
      EscribeTextoAlineado(celda(c, 6), r(2.5f), r(1), y, "Centrado");
  } else {
    EscribeTextoEnDosLineas(celda(c, 0), L, r(9.2f), y);
    EscribeTextoAlineado(valor(2), r(9.2f), r(7.55f), y, "Derecha");
    EscribeTextoAlineado(valor(3), r(7.55f), r(5.9f), y, "Derecha");
    EscribeTextoAlineado(valor(4), r(5.9f), r(4.25f), y, "Derecha");
    EscribeTextoAlineado(propiedades ? std::string("-") : celda(c, 6), r(4.25f), r(2.6f), y, "Centrado");
    if (d == Disposicion::Certificacion) {
      EscribeTextoAlineado(valor(5), r(2.6f), R, y, "Derecha");
    } else {
      EscribeTextoAlineado(valor(5), r(2.6f), r(0.75f), y, "Derecha");
      EscribeTextoAlineado(celda(c, 7), r(0.75f), R, y, "Derecha");
    }
  }
  // Called in every layout, so a marked material reaches the checklist even where the table has no
  // "Just." column.
  AnotaMaterial(c);
  // ultimaLinea stays at the bottom of this row, and abreFila measures the next one from it; only
  // lineaActual runs ahead.
  lineaActual -= altoLinea;
}

// ---- Glazings ----

void DocumentoPDFTarvo::DibujaRejillaVidrios() {
  pdf->rect(margenTabla, lineaActual, anchoTabla, altoLinea);
  switch (disposicion()) {
    case Disposicion::Regional: reglasFila({4}); break;
    case Disposicion::Certificacion: reglasFila({3.5f, 6}); break;
    case Disposicion::Otra: reglasFila({1, 3.5f, 6}); break;
  }
  pdf->stroke();
}

void DocumentoPDFTarvo::EscribeCabeceraVidrios(PDF&) {
  InicializaTabla();
  ultimaLinea = lineaActual;
  const float L = margenTabla, R = kAncho - L;
  posX = R;
  usaFuente(kNegrita, 8);
  DibujaRejillaVidrios();
  usaFuente(kNegrita, 8);
  pdf->show_xy("Nombre", L + 0.1f * cm, lineaActual + 0.3f * cm);
  auto r = [&](float a) { return R - a * cm; };
  switch (disposicion()) {
    case Disposicion::Regional: etiqueta(*this, r(4), R, "U", "(W/m²K)"); break;
    case Disposicion::Certificacion:
      etiqueta(*this, r(6), r(3.5f), "U", "(W/m²K)");
      etiqueta(*this, r(3.5f), R, "Factor solar");
      break;
    case Disposicion::Otra:
      etiqueta(*this, r(6), r(3.5f), "U", "(W/m²K)");
      etiqueta(*this, r(3.5f), r(1), "Factor solar");
      etiqueta(*this, r(1), R, "Just.");
      break;
  }
}

// Cells are name, U, solar factor and the justification mark. The regional layout prints the first
// two, but the whole list still goes to AnotaVidrio, which reads cell 3.
void DocumentoPDFTarvo::EscribeTablaVidrios(const ListaCadenas& c) {
  if (c.empty()) return;
  abreFila(*this, &DocumentoPDFTarvo::EscribeCabeceraVidrios, &DocumentoPDFTarvo::DibujaRejillaVidrios);
  const float L = margenTabla, R = posX, y = lineaActual + 0.3f * cm;
  auto r = [&](float a) { return R - a * cm; };
  switch (disposicion()) {
    case Disposicion::Regional:
      EscribeTextoEnDosLineas(celda(c, 0), L, r(4), y);
      EscribeTextoAlineado(celda(c, 1), r(4), R, y, "Derecha");
      break;
    case Disposicion::Certificacion:
      EscribeTextoEnDosLineas(celda(c, 0), L, r(6), y);
      EscribeTextoAlineado(celda(c, 1), r(6), r(3.5f), y, "Derecha");
      EscribeTextoAlineado(celda(c, 2), r(3.5f), R, y, "Derecha");
      break;
    case Disposicion::Otra:
      EscribeTextoEnDosLineas(celda(c, 0), L, r(6), y);
      EscribeTextoAlineado(celda(c, 1), r(6), r(3.5f), y, "Derecha");
      EscribeTextoAlineado(celda(c, 2), r(3.5f), r(1), y, "Derecha");
      EscribeTextoAlineado(celda(c, 3), r(1), R, y, "Centrado");
      break;
  }
  AnotaVidrio(c);
  lineaActual -= altoLinea;
}

// ---- Frames ----

void DocumentoPDFTarvo::DibujaRejillaMarcos() {
  pdf->rect(margenTabla, lineaActual, anchoTabla, altoLinea);
  if (disposicion() == Disposicion::Otra)
    reglasFila({1, 4});
  else
    reglasFila({4});
  pdf->stroke();
}

void DocumentoPDFTarvo::EscribeCabeceraMarcos(PDF&) {
  InicializaTabla();
  ultimaLinea = lineaActual;
  const float L = margenTabla, R = kAncho - L;
  posX = R;
  usaFuente(kNegrita, 8);
  DibujaRejillaMarcos();
  usaFuente(kNegrita, 8);
  pdf->show_xy("Nombre", L + 0.1f * cm, lineaActual + 0.3f * cm);
  auto r = [&](float a) { return R - a * cm; };
  if (disposicion() == Disposicion::Otra) {
    etiqueta(*this, r(4), r(1), "U", "(W/m²K)");
    etiqueta(*this, r(1), R, "Just.");
  } else {
    etiqueta(*this, r(4), R, "U", "(W/m²K)");
  }
}

// Cells are name, U and the justification mark, which for frames is cell 2, not cell 3 as for
// glazings; AnotaMarco depends on that position.
void DocumentoPDFTarvo::EscribeTablaMarcos(const ListaCadenas& c) {
  if (c.empty()) return;
  abreFila(*this, &DocumentoPDFTarvo::EscribeCabeceraMarcos, &DocumentoPDFTarvo::DibujaRejillaMarcos);
  const float L = margenTabla, R = posX, y = lineaActual + 0.3f * cm;
  auto r = [&](float a) { return R - a * cm; };
  EscribeTextoEnDosLineas(celda(c, 0), L, r(4), y);
  if (disposicion() == Disposicion::Otra) {
    EscribeTextoAlineado(celda(c, 1), r(4), r(1), y, "Derecha");
    EscribeTextoAlineado(celda(c, 2), r(1), R, y, "Centrado");
  } else {
    EscribeTextoAlineado(celda(c, 1), r(4), R, y, "Derecha");
  }
  AnotaMarco(c);
  lineaActual -= altoLinea;
}

// ---- Closures ----

void DocumentoPDFTarvo::EscribeCabeceraCerramientos(PDF&) {
  InicializaTabla();
  ultimaLinea = lineaActual;
  const float L = margenTabla, R = kAncho - L;
  posX = R;
  usaFuente(kNegrita, 8);
  pdf->rect(L, lineaActual, anchoTabla, altoLinea);
  reglasFila({1.5f, 7.75f, 9.25f});
  pdf->stroke();
  auto r = [&](float a) { return R - a * cm; };
  pdf->show_xy("Nombre", L + 0.1f * cm, lineaActual + 0.3f * cm);
  // The label's span differs from the column's edges at 9.25 and 7.75, but both are centred on 8.5
  // cm, so it still stands in the middle of the U column.
  etiqueta(*this, r(9), r(8), "U", "(W/m²K)");
  etiqueta(*this, r(7.65f), r(1.5f), "Material");
  etiqueta(*this, r(1.5f), R, "Espesor", "(m)");
}

// Writes one closure as a block with a row for each layer: materiales and espesores are parallel
// lists, while the name and U from fila appear on the first row and again on each page the block
// runs on to.
void DocumentoPDFTarvo::EscribeTablaCerramientos(const ListaCadenas& fila, const ListaCadenas& materiales,
                                                 const ListaCadenas& espesores) {
  if (fila.empty()) return;
  InicializaTabla();
  if (CompruebaSaltoPagina()) EscribeCabeceraCerramientos(*pdf);
  ultimaLinea -= 0.8f * cm;
  lineaActual = ultimaLinea;
  const float L = margenTabla, R = posX;
  auto r = [&](float a) { return R - a * cm; };
  // On the page a closure runs on to, its name says it continues: it is no second closure.
  auto nombreYU = [&](bool continuacion) {
    EscribeTextoEnDosLineas(celda(fila, 0) + (continuacion ? " (continuación)" : ""), L, r(10), lineaActual + 0.3f * cm);
    EscribeTextoAlineado(celda(fila, 1), r(9.25f), r(7.75f), lineaActual + 0.3f * cm, "Derecha");
  };
  // Closes the table on this page and continues it under the header of the next one.
  auto continua = [&](bool repiteNombre) {
    // lineaActual is the bottom edge of the row about to be drawn; if it falls below
    // limiteInferior the row goes to the next page. The rule is drawn first because the rows have
    // only vertical sides, and the old page would otherwise end with the table open.
    if (!(limiteInferior > lineaActual)) return;
    rayaTabla(lineaActual + 0.8f * cm);
    FinPagina();
    NuevaPagina();
    EscribeCabeceraCerramientos(*pdf);
    ultimaLinea -= 0.8f * cm;
    lineaActual = ultimaLinea;
    usaFuente(kHelvetica, 8);
    if (repiteNombre) nombreYU(true);
  };
  // Tested before the name is written, so a closure that starts on a new page is not labelled as a
  // continuation. The loop's own test on the first layer then finds the same height and does
  // nothing, provided a fresh page has room for a row.
  continua(false);
  usaFuente(kHelvetica, 8);
  nombreYU(false);
  // A closure without layers still takes one framed row of its own.
  const size_t capas = std::max<size_t>(1, materiales.size());
  for (size_t i = 0; i < capas; ++i) {
    continua(true);
    // Vertical sides only, at the header's column edges, so the layers of a closure are not
    // separated by horizontal rules.
    for (float x : {R, r(1.5f), r(7.75f), r(9.25f), L}) {
      pdf->moveto(x, lineaActual);
      pdf->lineto(x, lineaActual + 0.8f * cm);
    }
    pdf->stroke();
    EscribeTextoEnDosLineas(DameCadenaDeLista(materiales, static_cast<int>(i)), r(7.75f), r(1.5f),
                            lineaActual + 0.3f * cm);
    EscribeTextoAlineado(DameCadenaDeLista(espesores, static_cast<int>(i)), r(1.5f), R, lineaActual + 0.3f * cm,
                         "Derecha");
    lineaActual -= 0.8f * cm;
  }
  // The loop ends one row too low: after three layers with the first at y it stands at y - 2.4 cm,
  // and the last row's bottom is y - 1.6 cm. The closing rule goes there and serves as the top of
  // the next closure.
  lineaActual += 0.8f * cm;
  rayaTabla(lineaActual);
  AnotaCerramiento(fila);
  // With both cursors on the closing rule, the next closure's 0.8 cm step puts its first row
  // directly below.
  ultimaLinea = lineaActual;
}

// ---------------------------------------------------------------- elements to justify

void DocumentoPDFTarvo::AnotaMaterial(const ListaCadenas& c) {
  // Just the exact text "SI" marks an element. Name and type are pushed together in each Anota
  // method, because EscribeListaComprobacion pairs the two lists by index.
  if (celda(c, 7) != "SI") return;
  justificados.push_back(celda(c, 0));
  tiposJustificados.push_back("Material");
}

// Adds an entry on each call without looking for an earlier one, unlike AnotaMarco.
void DocumentoPDFTarvo::AnotaVidrio(const ListaCadenas& c) {
  if (celda(c, 3) != "SI") return;
  justificados.push_back(celda(c, 0));
  tiposJustificados.push_back("Acristalamiento");
}

void DocumentoPDFTarvo::AnotaMarco(const ListaCadenas& c) {
  if (celda(c, 2) != "SI") return;
  // A frame is listed once; an element of another kind with the same name does not
  // hide it.
  for (size_t i = 0; i < justificados.size(); ++i)
    if (justificados[i] == celda(c, 0) && DameCadenaDeLista(tiposJustificados, static_cast<int>(i)) == "Marco") return;
  justificados.push_back(celda(c, 0));
  tiposJustificados.push_back("Marco");
}

void DocumentoPDFTarvo::AnotaCerramiento(const ListaCadenas& fila) {
  // Closures are recorded in the regional layout only, whereas the other three kinds are recorded
  // in all of them. The mark is cell 3 of the row, which the table itself does not print.
  if (disposicion() != Disposicion::Regional || celda(fila, 3) != "SI") return;
  justificados.push_back(celda(fila, 0));
  tiposJustificados.push_back("Cerramiento");
}
