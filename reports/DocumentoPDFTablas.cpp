// The description tables of the demand reports: closures with their layers, materials,
// spaces, closures by kind, openings and their obstacles, louvres, glazings and frames.
// Column boundaries are centimetres left of the table's right edge (kept in posX); the
// first column starts at the table's left edge.
#include <vector>

#include "core/MedidasPagina.h"
#include "reports/DocumentoPDF.h"
#include "reports/PDF.h"

using medidas::cm;
using medidas::M;

namespace {

// An abscissa: centimetres from the table's left edge, or left of its right edge.
struct Borde {
  // True measures d to the right from margenTabla, false measures it to the left from posX. x()
  // turns both into points.
  bool desdeMargen;
  float d;
};
// With no argument this is the table's left edge itself, the start of the first column in each
// list below.
constexpr Borde margen(float d = 0) { return {true, d}; }
// Larger values lie further left and R(0) is the right edge, so a column from R(10) to R(8.5) is
// 1.5 cm wide.
constexpr Borde R(float d) { return {false, d}; }

// A column title: 'C' centred, '2' name and unit centred on two lines, 'L' at the left.
struct Columna {
  const char* titulo;
  // Must be set when modo is '2', because cabecera hands it on as a string. The other modes never
  // read it, so nullptr is fine there.
  const char* unidad;
  char modo;
  Borde izq, der;
  // Where a centred title is centred when it is not the column itself.
  bool otroCentro = false;
  // Read only when otroCentro is true. They move the title and leave the vertical rules, which
  // marcoFila takes from izq.
  Borde cIzq{}, cDer{};
};

// A list shorter than its table gives empty cells instead of an access past its end. The reference
// points into the list or to the static empty text, so it must not outlive the list.
const std::string& item(const ListaCadenas& v, size_t n) {
  static const std::string vacio;
  return n < v.size() ? v[n] : vacio;
}

// Any letter other than 'D' or 'C' means left, so a mistyped code shows up as a left-aligned cell.
const char* alineacion(char a) { return a == 'D' ? "Derecha" : a == 'C' ? "Centrado" : "Izquierda"; }

}  // namespace

// What abreSeccion, cabecera and fila need to print one table. fila recognises the special tables
// by the address of their object, so they must be passed by reference and never as copies.
struct DocumentoPDF::Tabla {
  const char* titulo;
  int nivel;
  std::vector<Columna> columnas;
  // Alignment of items 0, 1, ... in the columns of the same place.
  const char* celdas;
};

namespace {

// EscribeCerramiento draws the rows of this table itself and repeats these boundaries as numbers
// (10, 8.5, 7 and 1.5). Moving a column means changing both places.
const std::vector<Columna> kComposicion = {
    {"Nombre", nullptr, 'L', margen(), R(10)},
    {"U", "(W/m²K)", '2', R(10), R(8.5f)},
    {"Peso", "(kg/m²)", '2', R(8.5f), R(7)},
    {"Material", nullptr, 'L', R(7), R(1.5f)},
    {"Espesor", "(m)", '2', R(1.5f), R(0)},
};

// The rule after the name stands at R(9.2), but the title is centred up to R(10) and fila ends the
// name there too, which keeps 0.8 cm free before the rule.
const std::vector<Columna> kMateriales = {
    {"Nombre", nullptr, 'C', margen(), R(9.2f), true, margen(0.1f), R(10)},
    {"K", "(W/mK)", '2', R(9.2f), R(7.55f)},
    {"e", "(kg/m³)", '2', R(7.55f), R(5.9f)},
    {"Cp", "(J/kgK)", '2', R(5.9f), R(4.25f)},
    {"R", "(m²K/W)", '2', R(4.25f), R(2.6f)},
    {"Z", "(m²sPa/kg)", '2', R(2.6f), R(0.75f)},
    {"Just.", nullptr, 'C', R(0.75f), R(0)},
};

// Here and in the other lists the right border of a column equals the left border of the next.
// Only the left ones are drawn as rules, so a gap between the two numbers would not show in the
// frame.
const std::vector<Columna> kEspacios = {
    {"Nombre", nullptr, 'L', margen(), R(11)},   {"Planta", nullptr, 'L', R(11), R(8)},
    {"Uso", nullptr, 'L', R(8), R(5)},           {"Multiplicador", nullptr, 'C', R(5), R(3)},
    {"Área", "(m²)", '2', R(3), R(1.5f)},       {"Altura", "(m)", '2', R(1.5f), R(0)},
};

const std::vector<Columna> kExteriores = {
    {"Nombre", nullptr, 'L', margen(), R(11)},     {"Construcción", nullptr, 'L', R(11), R(8)},
    {"Espacio", nullptr, 'L', R(8), R(4.5f)},      {"Color", nullptr, 'C', R(4.5f), R(3)},
    {"Área", "(m²)", '2', R(3), R(1.5f)},         {"Orient.", nullptr, 'C', R(1.5f), R(0)},
};

const std::vector<Columna> kTerreno = {
    {"Nombre", nullptr, 'L', margen(), R(10)},
    {"Construcción", nullptr, 'L', R(10), R(6)},
    {"Espacio", nullptr, 'L', R(6), R(1.5f)},
    {"Área", "(m²)", '2', R(1.5f), R(0)},
};

const std::vector<Columna> kInteriores = {
    {"Nombre", nullptr, 'L', margen(), R(11)},
    {"Construcción", nullptr, 'L', R(11), R(7)},
    {"Espacio", nullptr, 'L', R(7), R(3)},
    {"Área", "(m²)", '2', R(3), R(1.5f)},
    {"Orient.", nullptr, 'C', R(1.5f), R(0)},
};

const std::vector<Columna> kHuecos = {
    {"Nombre", nullptr, 'L', margen(), R(10.5f)},        {"Acristalamiento", nullptr, 'L', R(10.5f), R(8)},
    {"Marco", nullptr, 'L', R(8), R(5.5f)},              {"Espacio", nullptr, 'L', R(5.5f), R(3)},
    {"Área", "(m²)", '2', R(3), R(1.5f)},               {"Orient.", nullptr, 'C', R(1.5f), R(0)},
};

const std::vector<Columna> kObstaculos = {
    {"Nombre", nullptr, 'L', margen(), R(10)},     {"Retranqueo", "(m)", '2', R(10), R(7.5f)},
    {"Voladizo", "(m)", '2', R(7.5f), R(5)},       {"Sal. Der.", "(m)", '2', R(5), R(2.5f)},
    {"Sal. Izq.", "(m)", '2', R(2.5f), R(0)},
};

const std::vector<Columna> kLamas = {
    {"Nombre", nullptr, 'L', margen(), R(10)},      {"TipoLama", nullptr, 'C', R(10), R(7.5f)},
    {"Ancho", "(m)", '2', R(7.5f), R(5)},           {"Distancia", "(m)", '2', R(5), R(2.5f)},
    {"Ángulo", "°", '2', R(2.5f), R(0)},
};

// The name ends at R(6) here and at R(4) in kMarcos. fila has both numbers written in its shared
// branch, so they have to change together.
const std::vector<Columna> kAcristalamientos = {
    {"Nombre", nullptr, 'L', margen(), R(6)},
    {"U", "(W/m²K)", '2', R(6), R(3.5f)},
    {"Factor solar", nullptr, 'C', R(3.5f), R(1)},
    {"Just.", nullptr, 'C', R(1), R(0)},
};

const std::vector<Columna> kMarcos = {
    {"Nombre", nullptr, 'L', margen(), R(4)},
    {"U", "(W/m²K)", '2', R(4), R(1)},
    {"Just.", nullptr, 'C', R(1), R(0)},
};

}  // namespace

// The tables, by the operations that print them.
static const DocumentoPDF::Tabla kTablaComposicion{"Composición de Cerramientos", 1, kComposicion, ""};
// The alignment string is empty because fila has a branch of its own for this table, with the
// alignments written in it. The same holds for the glazings and frames.
static const DocumentoPDF::Tabla kTablaMateriales{"Materiales", 1, kMateriales, ""};
// One letter per column: name, floor and use at the left, then multiplier, area and height at the
// right. Titles follow the column's modo instead, so a centred title can stand over right-aligned
// values.
static const DocumentoPDF::Tabla kTablaEspacios{"Espacios", 1, kEspacios, "IIIDDD"};
static const DocumentoPDF::Tabla kTablaExteriores{"Cerramientos exteriores", 1, kExteriores, "IIIDDC"};
static const DocumentoPDF::Tabla kTablaTerreno{"Cerramientos en contacto con el terreno", 1, kTerreno, "IIID"};
static const DocumentoPDF::Tabla kTablaInteriores{"Cerramientos interiores", 1, kInteriores, "IIIDC"};
static const DocumentoPDF::Tabla kTablaHuecos{"Huecos", 1, kHuecos, "IIIIDC"};
static const DocumentoPDF::Tabla kTablaObstaculos{"Obstáculos de fachada", 2, kObstaculos, "IDDDD"};
static const DocumentoPDF::Tabla kTablaLamas{"Lamas", 2, kLamas, "IIDDD"};
static const DocumentoPDF::Tabla kTablaAcristalamientos{"Acristalamientos", 2, kAcristalamientos, ""};
static const DocumentoPDF::Tabla kTablaMarcos{"Marcos", 2, kMarcos, ""};

namespace {
// With a 595-point page posX is 508.8464, so R(10) gives 508.8464 - 283.4 = 225.4464. posX must
// already hold the right edge, which is why the printing methods call PreparaTabla first.
float x(const DocumentoPDF& d, Borde b) { return b.desdeMargen ? d.margenTabla + b.d * cm : d.posX - b.d * cm; }
}  // namespace

// Works the geometry out again from the current anchoPagina, so a change of page width or an
// altered posX does not displace the columns. A width of 595 gives a table from 86.1536 to
// 508.8464, and 842 gives one from 86.1536 to 755.8464.
void DocumentoPDF::PreparaTabla() {
  anchoTabla = float(anchoPagina) - 2 * M - 1 * cm;
  altoLinea = 0.8f * cm;
  margenTabla = M + 0.5f * cm;
  posX = float(anchoPagina) - margenTabla;
}

void DocumentoPDF::abreSeccion(const Tabla& tabla) {
  // The gap is taken before the page check, so the check is made on the line where the heading
  // would really stand.
  ultimaLinea -= 1.5f * cm;
  // After a break this puts the heading 4 cm below the top of the new page.
  if (CompruebaSaltoPagina()) ultimaLinea -= 4.8f * cm;
  EscribeTituloPosicion(*pdf, tabla.titulo, tabla.nivel, M, ultimaLinea);
  // cabecera takes the bottom of its row from lineaActual, so this has to be set before the call.
  lineaActual = ultimaLinea - 1.5f * cm;
  cabecera(*pdf, tabla);
}

// y is the bottom of the row. The frame and the inner rules form one path painted by a single
// stroke, and the loop starts at 1 because the rectangle already draws the first column's left
// side.
void DocumentoPDF::marcoFila(PDF& d, const Tabla& tabla, float y) {
  d.rect(margenTabla, y, anchoTabla, 0.8f * cm);
  for (size_t i = 1; i < tabla.columnas.size(); ++i) {
    const float xi = x(*this, tabla.columnas[i].izq);
    d.moveto(xi, y);
    d.lineto(xi, y + 0.8f * cm);
  }
  d.stroke();
}

void DocumentoPDF::cabecera(PDF& d, const Tabla& tabla) {
  PreparaTabla();
  // From here on ultimaLinea is the bottom of the header row, and the first row under it is placed
  // by subtracting a row's height from that.
  ultimaLinea = lineaActual;
  const float y = lineaActual;
  marcoFila(d, tabla, y);
  fuente = d.findfont("Helvetica-Bold", "winansi", 0);
  d.setfont(fuente, 8);
  for (const Columna& c : tabla.columnas) {
    const float x1 = x(*this, c.otroCentro ? c.cIzq : c.izq), x2 = x(*this, c.otroCentro ? c.cDer : c.der);
    if (c.modo == 'L') {
      d.show_xy(c.titulo, x(*this, c.izq) + 0.1f * cm, y + 0.3f * cm);
    } else if (c.modo == '2') {
      // Name and unit share the 0.8 cm row, with baselines 0.5 and 0.1 cm above its bottom. A
      // title on a single line sits between them at 0.3 cm.
      EscribeTextoCentrado(x1, x2, y + 0.5f * cm, c.titulo);
      EscribeTextoCentrado(x1, x2, y + 0.1f * cm, c.unidad);
    } else {
      EscribeTextoCentrado(x1, x2, y + 0.3f * cm, c.titulo);
    }
  }
}

// ultimaLinea holds the bottom of the row drawn last, so consecutive frames share an edge. After a
// page break the header is drawn first and leaves its own bottom there, so the same subtraction
// serves both cases.
void DocumentoPDF::fila(const Tabla& tabla, const ListaCadenas& valores) {
  PreparaTabla();
  if (CompruebaSaltoPagina()) cabecera(*pdf, tabla);
  ultimaLinea -= 0.8f * cm;
  const float y = lineaActual = ultimaLinea;
  // Needed for each row, since a header drawn just before leaves the bold font active.
  usaFuente("Helvetica", 8);
  marcoFila(*pdf, tabla, y);
  // A name too wide for its cell goes on two lines of the row rather than losing its end.
  const auto celda = [&](const std::string& texto, Borde a, Borde b, char alin) {
    if (alin == 'I')
      EscribeTextoEnDosLineas(texto, x(*this, a), x(*this, b), y + 0.3f * cm);
    else
      EscribeTextoAlineado(texto, x(*this, a), x(*this, b), y + 0.3f * cm, alineacion(alin));
  };
  const auto& cols = tabla.columnas;
  if (&tabla == &kTablaMateriales) {
    celda(item(valores, 0), margen(), R(10), 'I');
    // Item 1 only selects the layout and is never printed. With "PROPIEDADES", items 2, 3, 4 and 5
    // go under K, e, Cp and Z, and R gets a dash. Otherwise only item 6 is shown, under R, with
    // dashes in the other four.
    if (item(valores, 1) == "PROPIEDADES") {
      celda(item(valores, 2), cols[1].izq, cols[1].der, 'D');
      celda(item(valores, 3), cols[2].izq, cols[2].der, 'D');
      celda(item(valores, 4), cols[3].izq, cols[3].der, 'D');
      celda("-", cols[4].izq, cols[4].der, 'C');
      celda(item(valores, 5), cols[5].izq, cols[5].der, 'D');
    } else {
      for (int i : {1, 2, 3}) celda("-", cols[i].izq, cols[i].der, 'D');
      celda(item(valores, 6), cols[4].izq, cols[4].der, 'C');
      celda("-", cols[5].izq, cols[5].der, 'D');
    }
    EscribeTextoCentrado(x(*this, cols[6].izq), x(*this, cols[6].der), y + 0.3f * cm, item(valores, 7));
  } else if (&tabla == &kTablaAcristalamientos || &tabla == &kTablaMarcos) {
    // The comparison is exact, blanks included. A list beginning " -- ", "Doble" prints " --
    // Doble" in the name cell.
    const bool guiones = item(valores, 0) == " -- ";
    const std::string nombre = guiones ? item(valores, 0) + item(valores, 1) : item(valores, 0);
    // A frame named " -- " takes the glazing's narrower name cell.
    const Borde finNombre = &tabla == &kTablaMarcos && !guiones ? R(4) : R(6);
    celda(nombre, margen(), finNombre, 'I');
    const char* resto = &tabla == &kTablaMarcos ? "DC" : "DDC";
    // Item 1 belongs to the name, so column i takes item i + 1: for a glazing, items 2, 3 and 4 go
    // under U, solar factor and Just.
    for (size_t i = 1; i < cols.size(); ++i) celda(item(valores, i + 1), cols[i].izq, cols[i].der, resto[i - 1]);
  } else {
    for (size_t i = 0; i < cols.size(); ++i) celda(item(valores, i), cols[i].izq, cols[i].der, tabla.celdas[i]);
  }
  // Leaves lineaActual one row below the frame while ultimaLinea stays at its bottom. The next row
  // starts from ultimaLinea, so this does not open a gap.
  lineaActual = y - 0.8f * cm;
}

void DocumentoPDF::EscribeTituloComposicion() { abreSeccion(kTablaComposicion); }
void DocumentoPDF::EscribeCabeceraComposicion(PDF& d) { cabecera(d, kTablaComposicion); }

// Prints a block of as many rows as there are layers. Name, U and weight are written once, in the
// first row, and the layer rows draw only vertical rules, so the block is closed by one horizontal
// line at its foot.
void DocumentoPDF::EscribeCerramiento(const ListaCadenas& valores, const ListaCadenas& materiales,
                                      const ListaCadenas& espesores) {
  PreparaTabla();
  if (CompruebaSaltoPagina()) EscribeCabeceraComposicion(*pdf);
  ultimaLinea -= 0.8f * cm;
  lineaActual = ultimaLinea;
  // Reads lineaActual when it is called, so the same code serves the first row and the first row
  // after a page break. It selects the regular font itself because the header leaves the bold one
  // active.
  const auto celdasCerramiento = [&] {
    usaFuente("Helvetica", 8);
    const float y = lineaActual + 0.3f * cm;
    EscribeTextoEnDosLineas(item(valores, 0), margenTabla, posX - 10 * cm, y);
    EscribeTextoAlineado(item(valores, 1), posX - 10 * cm, posX - 8.5f * cm, y, "Derecha");
    EscribeTextoAlineado(item(valores, 2), posX - 8.5f * cm, posX - 7 * cm, y, "Derecha");
  };
  const auto cierraBloque = [&](float y) {
    pdf->moveto(margenTabla, y);
    pdf->lineto(margenTabla + anchoTabla, y);
    pdf->stroke();
  };
  celdasCerramiento();
  for (size_t i = 0; i < materiales.size(); ++i) {
    // lineaActual is the row about to be drawn. If it lies under the limit, adding one row's
    // height returns to the bottom of the last row drawn, where the block is closed before the
    // page ends.
    if (lineaActual < limiteInferior) {
      // The block goes on under a repeated header, its cells written again.
      lineaActual += 0.8f * cm;
      cierraBloque(lineaActual);
      FinPagina();
      NuevaPagina();
      EscribeCabeceraComposicion(*pdf);
      // The repeated header has set ultimaLinea to its own bottom, so the block resumes one row
      // below it.
      ultimaLinea -= 0.8f * cm;
      lineaActual = ultimaLinea;
      celdasCerramiento();
    }
    const float y = lineaActual;
    for (float xi : {margenTabla + anchoTabla, posX - 1.5f * cm, posX - 7 * cm, posX - 8.5f * cm, posX - 10 * cm,
                     margenTabla}) {
      pdf->moveto(xi, y);
      pdf->lineto(xi, y + 0.8f * cm);
    }
    pdf->stroke();
    EscribeTextoEnDosLineas(materiales[i], posX - 7 * cm, posX - 1.5f * cm, y + 0.3f * cm);
    // If there are fewer thicknesses than materials, the cell stays empty.
    EscribeTextoAlineado(item(espesores, i), posX - 1.5f * cm, posX, y + 0.3f * cm, "Derecha");
    lineaActual = y - 0.8f * cm;
  }
  // The loop leaves lineaActual one row too low. With three layers and the first row at 577.328,
  // the last row is at 531.984 and the loop ends at 509.312, so this goes back to 531.984 for the
  // closing line.
  lineaActual += 0.8f * cm;
  cierraBloque(lineaActual);
  ultimaLinea = lineaActual;
}

void DocumentoPDF::EscribeTituloMateriales() { abreSeccion(kTablaMateriales); }
void DocumentoPDF::EscribeCabeceraMateriales(PDF& d) { cabecera(d, kTablaMateriales); }
void DocumentoPDF::EscribeMaterial(const ListaCadenas& valores) { fila(kTablaMateriales, valores); }

// Places both headings at fixed heights from the top and makes no page check, so it needs a page
// with nothing below its header. On an 842-point page they stand at 705.968 and 663.458, and the
// table header at 612.446.
void DocumentoPDF::EscribeTituloEspacios() {
  const float H = float(altoPagina);
  EscribeTituloPosicion(*pdf, "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", 0, M, H - 4.8f * cm);
  ultimaLinea = H - 6.3f * cm;
  EscribeTituloPosicion(*pdf, "Espacios", 1, M, ultimaLinea);
  lineaActual = ultimaLinea - 1.8f * cm;
  EscribeCabeceraEspacios(*pdf);
}
void DocumentoPDF::EscribeCabeceraEspacios(PDF& d) { cabecera(d, kTablaEspacios); }
void DocumentoPDF::EscribeEspacio(const ListaCadenas& valores) { fila(kTablaEspacios, valores); }

void DocumentoPDF::EscribeTituloExteriores() { abreSeccion(kTablaExteriores); }
void DocumentoPDF::EscribeCabeceraExteriores(PDF& d) { cabecera(d, kTablaExteriores); }
void DocumentoPDF::EscribeCerramientoExterior(const ListaCadenas& valores) { fila(kTablaExteriores, valores); }

void DocumentoPDF::EscribeTituloTerreno() { abreSeccion(kTablaTerreno); }
void DocumentoPDF::EscribeCabeceraTerreno(PDF& d) { cabecera(d, kTablaTerreno); }
void DocumentoPDF::EscribeCerramientoTerreno(const ListaCadenas& valores) { fila(kTablaTerreno, valores); }

void DocumentoPDF::EscribeTituloInteriores() { abreSeccion(kTablaInteriores); }
void DocumentoPDF::EscribeCabeceraInteriores(PDF& d) { cabecera(d, kTablaInteriores); }
void DocumentoPDF::EscribeCerramientoInterior(const ListaCadenas& valores) { fila(kTablaInteriores, valores); }

void DocumentoPDF::EscribeTituloHuecos() { abreSeccion(kTablaHuecos); }
void DocumentoPDF::EscribeCabeceraHuecos(PDF& d) { cabecera(d, kTablaHuecos); }
void DocumentoPDF::EscribeHueco(const ListaCadenas& valores) { fila(kTablaHuecos, valores); }

void DocumentoPDF::EscribeTituloObstaculos() { abreSeccion(kTablaObstaculos); }
void DocumentoPDF::EscribeCabeceraObstaculos(PDF& d) { cabecera(d, kTablaObstaculos); }
void DocumentoPDF::EscribeObstaculo(const ListaCadenas& valores) { fila(kTablaObstaculos, valores); }

void DocumentoPDF::EscribeTituloLamas() { abreSeccion(kTablaLamas); }
void DocumentoPDF::EscribeCabeceraLamas(PDF& d) { cabecera(d, kTablaLamas); }
void DocumentoPDF::EscribeLama(const ListaCadenas& valores) {
  PreparaTabla();
  // Without this, fila would draw a framed row of empty cells. The geometry has been set by then,
  // even though nothing is printed.
  if (valores.empty()) return;
  fila(kTablaLamas, valores);
}

void DocumentoPDF::EscribeTituloAcristalamientos() { abreSeccion(kTablaAcristalamientos); }
void DocumentoPDF::EscribeCabeceraAcristalamientos(PDF& d) { cabecera(d, kTablaAcristalamientos); }
void DocumentoPDF::EscribeAcristalamiento(const ListaCadenas& valores) {
  PreparaTabla();
  if (valores.empty()) return;
  fila(kTablaAcristalamientos, valores);
}

void DocumentoPDF::EscribeTituloMarcos() { abreSeccion(kTablaMarcos); }
void DocumentoPDF::EscribeCabeceraMarcos(PDF& d) { cabecera(d, kTablaMarcos); }
void DocumentoPDF::EscribeMarco(const ListaCadenas& valores) { fila(kTablaMarcos, valores); }
