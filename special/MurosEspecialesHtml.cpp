// The three HTML descriptions of a special wall: its leaves and geometry, its
// characterisation variables and its equivalence variables. They are built in
// TextoHtml; the model's texts are Windows-1252, and so are the pieces written here.
#include <string>
#include <string_view>

#include "core/ConfiguracionRegional.h"
#include "core/Texto1252.h"
#include "special/LectorHTML.h"
#include "special/MurosEspeciales.h"
#include "special/bdMEspeciales.h"

namespace {

// Appends fixed pieces (written here in UTF-8) and "0.00" numbers to the buffer.
class Html {
 public:
  // Only a reference is held, so the target string must outlive this object. Whatever is streamed
  // is in that string at once, with nothing to flush.
  explicit Html(std::string& t) : t_(t) {}
  // Literals are converted from UTF-8 here, while the std::string overload appends bytes
  // untouched. The argument's type therefore chooses the treatment: a model text passed through
  // c_str() would be converted as if it were UTF-8.
  Html& operator<<(const char* utf8) {
    t_ += texto1252::desdeUtf8(utf8);
    return *this;
  }
  Html& operator<<(const std::string& modelo) {
    t_ += modelo;
    return *this;
  }
  Html& operator<<(float v) { return *this << static_cast<double>(v); }
  // The descriptions carry display values: with two fixed decimals the model's full precision
  // cannot be recovered from this text.
  Html& operator<<(double v) {
    t_ += ConfiguracionRegional::RealATextoFijo(v, 2);
    return *this;
  }
  // "<TR>", the label cell, then each value with its closing piece after "<TD>", "</TR>".
  void fila(const char* etiqueta, double valor, const char* cierre) {
    *this << "<TR>" << etiqueta << "<TD>" << valor << cierre << "</TR>";
  }
  // Both values share one closing piece, so they must have the same unit. That piece must bring
  // its own "</TD>", because the cell is opened here and closed nowhere else.
  void fila2(const char* etiqueta, double v1, double v2, const char* cierre) {
    *this << "<TR>" << etiqueta << "<TD>" << v1 << cierre << "<TD>" << v2 << cierre << "</TR>";
  }
  // A row of cells without values.
  void celdas(const char* a, const char* b = nullptr) {
    *this << "<TR>" << a;
    // The null default means a row of one cell; without the test a null pointer would reach the
    // UTF-8 conversion.
    if (b) *this << b;
    *this << "</TR>";
  }

 private:
  std::string& t_;
};

// Lower case of a Windows-1252 text, accented capitals included (a byte-wise ASCII
// lowering would leave "CARACTERIZACIÓN" half lowered).
std::string minusculas1252(std::string t) {
  // Each letter is one byte in Windows-1252, so the text is changed in place and keeps its length.
  for (char& ch : t) {
    const auto c = static_cast<unsigned char>(ch);
    // Upper and lower case lie 0x20 apart in both ranges: 'Ó' 0xD3 becomes 'ó' 0xF3. 0xD7 is the
    // multiplication sign, which would turn into the division sign. The comparison needs the
    // unsigned value, since a signed char makes accented letters negative. The four capitals
    // between 0x80 and 0x9F (Š, Œ, Ž, Ÿ) follow other distances and have their own cases.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = static_cast<char>(c + 0x20);
    else if (c == 0x8A || c == 0x8C || c == 0x8E) ch = static_cast<char>(c + 0x10);
    else if (c == 0x9F) ch = static_cast<char>(0xFF);
  }
  return t;
}

// Unit and end tag travel together as the closing piece of fila and fila2; the leading blank
// separates the unit from the number.
constexpr const char* kWm2K = " W/m²K</TD>";
constexpr const char* kM2m2 = " m²/m²</TD>";

}  // namespace

// Gives the name of the wall behind the list's entry: "Muro_Sur111" yields "Muro_Sur". A name that
// is just "111", or has another ending, is cut to 13 characters, and a shorter one comes back
// whole.
std::string MurosEspeciales::NombreMuro() const {
  constexpr std::string_view kSufijo = "111";
  // The strict size comparison comes first: it keeps the unsigned subtraction from wrapping on
  // short names and prevents an empty result.
  if (nombre.size() > kSufijo.size() && nombre.compare(nombre.size() - kSufijo.size(), kSufijo.size(), kSufijo) == 0)
    return nombre.substr(0, nombre.size() - kSufijo.size());
  // Not filed under a wall: the wall names' usual 13 characters.
  return nombre.substr(0, 13);
}

// Describes the wall in a single paragraph with one table, whose sections depend on the type and
// on whether each leaf is transparent. The result is a copy of TextoHtml, a buffer that the other
// two descriptions overwrite in turn.
std::string MurosEspeciales::HtmlDatosHojas() {
  using namespace tiposmuroespecial;
  // Assigning, not appending, discards the description left by an earlier call.
  TextoHtml = "<p>";
  Html h(TextoHtml);
  // Both name the user's wall, never the list's "…111".
  const std::string nombre13 = NombreMuro();
  h << tipoElementoCA << " " << nombre13;
  // A glazed gallery is described by an opaque and a semitransparent part with its own geometry;
  // all other types share the layout by exterior and interior leaf.
  if (tipoElementoCA != GaleriaAcristalada()) {
    const bool fachada = tipoElementoCA == FachadaVentilada();
    h << "<TABLE><TR><TD><B>Datos de la hoja exterior</B></TD></TR>";
    // A transparent leaf is characterised by its opening and solar factor, an opaque one by
    // construction, absorptivity and colour. Only the set that applies is printed.
    if (transparente) {
      h << "<TR><TD>Nombre del Muro</TD> <TD>" << nombre13 << "</TD></TR>";
      h << "<TR><TD>Tipo de hoja exterior</TD> <TD>Transparente</TD></TR>";
      h << "<TR><TD>Hueco</TD> <TD>" << construccionExt << "</TD></TR>";
      h << "<TR><TD>Factor solar</TD> <TD>" << g << "</TD></TR>";
    } else {
      h << "<TR><TD>Tipo de hoja exterior</TD> <TD>Opaca </TD></TR>";
      h << "<TR><TD>Construcción</TD> <TD>" << construccionExt << "</TD></TR>";
      h << "<TR><TD>Absortividad</TD> <TD>" << ALPHAExt << "</TD></TR>";
      h << "<TR><TD>Color</TD> <TD>" << colorExt << "</TD></TR>";
    }
    h << "<TR><TD>Transmitancia térmica</TD><TD>" << Uee << " W/m²K</TD></TR>";
    // A ventilated façade gets no interior leaf section, so neither construccionInt nor U appears
    // in its description.
    if (!fachada) {
      h << "<TR><TD><B>Datos de la hoja interior</B></TD></TR>";
      if (transparenteInt) {
        h << "<TR><TD>Tipo de hoja interior</TD><TD>Transparente</TD></TR>";
        h << "<TR><TD>Hueco</TD><TD>" << construccionInt << "</TD></TR>";
      } else {
        h << "<TR><TD>Tipo de hoja interior</TD><TD>Opaca </TD></TR>";
        h << "<TR><TD>Construcción</TD><TD>" << construccionInt << "</TD></TR>";
        h << "<TR><TD>Absortividad</TD><TD>" << ALPHAInt << "</TD></TR>";
        h << "<TR><TD>Color</TD><TD>" << colorInt << "</TD></TR>";
      }
      h << "<TR><TD>Transmitancia térmica</TD><TD>" << U << " W/m²K</TD></TR>";
    }
    h << "<TR><TD><B>Parámetros descriptivos</B></TD></TR>";
    h << "<TR><TD>Altura del muro</TD><TD>" << altura << " m</TD></TR>";
    h << "<TR><TD>Espesor cámara de aire</TD><TD>" << Espesor << " m</TD></TR>";
    h << "<TR><TD>Velocidad del aire</TD><TD>" << Velocidad << " m/s</TD></TR>";
    h << "</TABLE></p>";
  } else {
    // In a gallery the interior fields (construccionInt, U) describe the opaque part, and the
    // exterior ones (construccionExt, Uee, g) the semitransparent part.
    h << "<TABLE><TR><TD><B>Parte opaca de la envuelta exterior</B></TD></TR>";
    h << "<TR><TD>Nombre del Muro</TD> <TD>" << nombre13 << "</TD></TR>";
    h << "<TR><TD>Construcción</TD> <TD>" << construccionInt << "</TD></TR>";
    h << "<TR><TD>Transmitancia térmica</TD><TD>" << U << " W/m²K</TD></TR>";
    h << "<TR><TD><B>Parte semitransparente de la envuelta exterior</B></TD></TR>";
    h << "<TR><TD>Tipo de hoja exterior</TD> <TD>Transparente </TD></TR>";
    h << "<TR><TD>Hueco</TD> <TD>" << construccionExt << "</TD></TR>";
    h << "<TR><TD>Factor solar</TD> <TD>" << g << "</TD></TR>";
    h << "<TR><TD>Transmitancia térmica</TD> <TD>" << Uee << "</TD></TR>";
    h << "<TR><TD>Factor de sombras en verano</TD> <TD>" << FS << "</TD></TR>";
    h << "<TR><TD><B>Descripción geométrica</B></TD></TR>";
    h << "<TR><TD>X1</TD><TD>" << X1 << " m</TD></TR>";
    h << "<TR><TD>X2</TD><TD>" << X2 << " m</TD></TR>";
    h << "<TR><TD>Y1</TD><TD>" << Y1 << " m</TD></TR>";
    h << "<TR><TD>Y2</TD><TD>" << Y2 << " m</TD></TR>";
    h << "</TABLE></p>";
  }
  return TextoHtml;
}

// Writes the variables by season. The gallery returns early with a table of its own; the other
// types pass through blocks switched on by type, so the order of the blocks is the order of the
// rows. A type that matches none of the names still gets the general tables.
std::string MurosEspeciales::HtmlVariablesEquivalencia() {
  using namespace tiposmuroespecial;
  TextoHtml.clear();
  Html h(TextoHtml);
  const std::string& t = tipoElementoCA;
  // The chamber flag changes only this label, not which variables are printed.
  const char* etiquetaCamara = camara ? "Cámara ventilada exterior-exterior" : "Cámara no ventilada";
  if (t == GaleriaAcristalada()) {
    h << "<p>PARÁMETROS DE EQUIVALENCIA.<TABLE BORDER=3>";
    h.fila("<TD>Coeficiente convectivo</TD>", h_cv_ext, kWm2K);
    h.fila("<TD>Coeficiente radiante</TD>", h_rv_ext, kWm2K);
    h.celdas("<TD><B>Parte opaca</B></TD>");
    h.fila("<TD>Absortividad solar en régimen de calefacción:</TD>", ALPHA_V_GAL, "</TD>");
    // The cooling figure is the heating one reduced by the shading factor: with ALPHA_V_GAL 0.70
    // and FS 0.50 the rows show 0.70 and 0.35. The solar gain rows below work the same way.
    h.fila("<TD>Absortividad solar en régimen de refrigeración:</TD>", ALPHA_V_GAL * FS, "</TD>");
    h.celdas("<TD><B>Parte semitransparente</B></TD>");
    h.fila("<TD>Factor de ganancias solares en régimen de calefacción:</TD>", G_ventanasGal, "</TD>");
    h.fila("<TD>Factor de ganancias solares en régimen de refrigeración:</TD>", G_ventanasGal * FS, "</TD>");
    h << "</TABLE></P>";
    return TextoHtml;
  }
  const bool solar = t == MuroSolar(), fachada = t == FachadaVentilada(), parieto = t == Parietodinamico();
  h << "<P>Régimen de calefacción" << "<TABLE BORDER=3>";
  // The two exclusions in this condition and the next combine by type: a Trombe wall gets both
  // blocks, a parietodinámico only this one, a solar wall only the next, and a ventilated façade
  // neither.
  if (!solar && !fachada) {
    h << "<TR><TD><B>Cuando hay circulación de aire</B></TD>" << "</TR>";
    h.celdas("<TD>Descripción de la variable de equivalencia.</TD>", "<TD>Variable de equivalencia/Unidades</TD>");
    h.fila("<TD>Coef. de pérdidas por la circulación de aire en la cámara</TD>", U_vent, kWm2K);
    h.fila("<TD>Área solar debida a la circulación de aire en la cámara</TD>", A_vent, kM2m2);
    h.fila("<TD>Coeficiente convectivo equivalente exterior</TD>", h_cv_ext, kWm2K);
    h.fila("<TD>Coeficiente radiante equivalente exterior</TD>", h_rv_ext, kWm2K);
    h.fila("<TD>Absortividad equivalente</TD>", ALPHA_v, "</TD>");
    h.celdas("<TD><B>Cuando NO hay circulación de aire</B></TD>");
  }
  if (!parieto && !fachada) {
    h.fila("<TD>Coeficiente convectivo equivalente exterior</TD>", h_c0_ext, kWm2K);
    h.fila("<TD>Coeficiente radiante equivalente exterior</TD>", h_r0_ext, kWm2K);
    h.fila("<TD>Absortividad equivalente</TD>", ALPHA_sv, "</TD>");
    h.celdas("<TD></TD>");
  }
  if (!solar && !fachada) {
    h.celdas("<TD></TD>", "<TD>Funciona la circulación de aire, si la temperatura </TD>");
    h.celdas("<TD><B>Criterio de control</B></TD>", "<TD>en la cámara es mayor que la temperatura interior:</TD>");
    // Only A_vent and U_vent are filled in; I, Ti and Te stay as symbols for the reader of the
    // report. With A_vent 0.30, U_vent 1.20, I 500, Ti 20 and Te 5 the criterion gives 150 - 18 =
    // 132, above 0.2, so air circulates.
    h << "<TR>" << "<TD></TD>" << "<TD>" << A_vent << " x I - " << U_vent << " (Ti - Te) > 0.2</TD>" << "</TR>";
  }
  if (fachada) {
    h.celdas("<TD>Descripción de la variable de equivalencia.</TD>", "<TD>Variable de equivalencia/Unidades</TD>");
    h.fila("<TD>Coeficiente convectivo equivalente exterior</TD>", h_cv_ext, kWm2K);
    h.fila("<TD>Coeficiente radiante equivalente exterior</TD>", h_rv_ext, kWm2K);
    h.fila("<TD>Absortividad equivalente</TD>", ALPHA_v, "</TD>");
  }
  h << "</TABLE></P>";
  // The façade's single set of values was written above, so it has no cooling table.
  if (!fachada) {
    h << "<P>" << "Régimen de refrigeración" << "<TABLE BORDER=3>";
    if (!solar) h << "<TR>" << "<TD><B>" << etiquetaCamara << "</B></TD>" << "</TR>";
    h.fila("<TD>Coeficiente convectivo equivalente exterior</TD>", h_cVerano, kWm2K);
    h.fila("<TD>Coeficiente radiante equivalente exterior</TD>", h_rVerano, kWm2K);
    h.fila("<TD>Absortividad equivalente</TD>", ALPHAVerano, "</TD>");
    h << "</TABLE></P>";
  }
  return TextoHtml;
}

// Each type has its own branch here, and a type that matches none returns an empty text, since the
// buffer was cleared first.
std::string MurosEspeciales::HtmlVariablesTrombe() {
  using namespace tiposmuroespecial;
  TextoHtml.clear();
  Html h(TextoHtml);
  const std::string& t = tipoElementoCA;
  const char* calefaccion = "VARIABLES DE CARACTERIZACIÓN. Régimen de calefacción";
  // Appends the cooling table through the same h, so it must be called after the heating table is
  // closed. Its values are the same fields for each calling type; the argument only adds the
  // chamber row.
  auto refrigeracion = [&](bool conCamara) {
    h << "<P>" << "Régimen de refrigeración" << "<TABLE BORDER=3>";
    if (conCamara)
      h << "<TR>" << "<TD> </TD>" << "<TD>"
        << (camara ? "Cámara ventilada exterior-exterior" : "Cámara no ventilada") << "</TD>" << "</TR>";
    h.fila("<TD>Transmitancia térmica de conducción</TD>", U_0, kWm2K);
    h.fila("<TD>Área solar de conducción</TD>", As_verano, kM2m2);
    h << "</TABLE></P>";
  };
  if (t == MuroTrombe()) {
    h << "<P>" << calefaccion << "<TABLE BORDER=3>";
    h << "<TR>" << "<TD></TD>" << "<TD>Cuando NO hay circulación de aire</TD>" << "<TD>Cuando hay circulación de aire</TD>"
      << "</TR>";
    h.fila2("<TD>Transmitancia térmica de conducción</TD>", U_0, U_cvTotal, kWm2K);
    // The ventilation rows are written by hand because the column without circulation stays blank;
    // fila2 would put a number in it.
    h << "<TR>" << "<TD>Transmitancia térmica de ventilación</TD>" << "<TD></TD>" << "<TD>" << U_vent << kWm2K << "</TR>";
    h.fila2("<TD>Área solar de conducción</TD>", A_0, A_cvTotal, kM2m2);
    h << "<TR>" << "<TD>Área solar de ventilación</TD>" << "<TD></TD>" << "<TD>" << A_vent << kM2m2 << "</TR>";
    h << "</TABLE></P>";
    refrigeracion(true);
  } else if (t == Parietodinamico()) {
    h << "<P>" << calefaccion << "<TABLE BORDER=3>";
    h.fila("<TD>Transmitancia térmica de conducción</TD>", U_cvTotal, kWm2K);
    h.fila("<TD>Transmitancia térmica de ventilación</TD>", U_vent, kWm2K);
    h.fila("<TD>Área solar de conducción</TD>", A_cvTotal, kM2m2);
    h.fila("<TD>Área solar de ventilación</TD>", A_vent, kM2m2);
    h << "</TABLE></P>";
    refrigeracion(true);
  } else if (t == MuroSolar()) {
    h << "<P>" << calefaccion << "<TABLE BORDER=3>";
    h.fila("<TD>Transmitancia térmica de conducción</TD>", U_0, kWm2K);
    h.fila("<TD>Área solar de conducción</TD>", A_0, kM2m2);
    h << "</TABLE></P>";
    refrigeracion(false);
  } else if (t == FachadaVentilada()) {
    h << "<P>" << "VARIABLES DE CARACTERIZACIÓN." << "<TABLE BORDER=3>";
    h.fila("<TD>Transmitancia térmica de conducción</TD>", U_0, kWm2K);
    h.fila("<TD>Área solar de conducción</TD>", A_0, kM2m2);
    h << "</TABLE></P>";
  } else if (t == GaleriaAcristalada()) {
    // Resistances in series are added and inverted to give the transmittance. With R_MURO_BASE
    // 0.50 and R_EV_GAL 0.37, rOp is 1.00 and the transmittance 1.00; an ALPHA_V_GAL of 0.60 then
    // gives a heating solar area of 0.60 x 0.37 / 1.00 = 0.222.
    const double rOp = 0.13 + static_cast<double>(R_MURO_BASE) + static_cast<double>(R_EV_GAL);
    const double rSemi = 0.13 + static_cast<double>(R_VENTANA_BASE) + static_cast<double>(R_EV_GAL);
    const double alpha = static_cast<double>(ALPHA_V_GAL), rEv = static_cast<double>(R_EV_GAL);
    const double fs = static_cast<double>(FS), gv = static_cast<double>(g);
    h << "<P>" << "VARIABLES DE CARACTERIZACIÓN." << "<TABLE BORDER=3>";
    h.celdas("<TD><B>Parte opaca</B></TD>");
    h.fila("<TD>Transmitancia térmica:</TD>", 1.0 / rOp, kWm2K);
    h.fila("<TD>Área solar en régimen de calefacción:</TD>", alpha * rEv / rOp, kM2m2);
    h.fila("<TD>Área solar en régimen de refrigeración:</TD>", alpha * fs * rEv / rOp, kM2m2);
    h.celdas("<TD><B>Parte semitransparente</B></TD>");
    h.fila("<TD>Transmitancia térmica: </TD>", 1.0 / rSemi, kWm2K);
    // The solar area here is g itself, whereas the equivalence description prints G_ventanasGal.
    h.fila("<TD>Área solar en régimen de calefacción:</TD>", gv, kM2m2);
    h.fila("<TD>Área solar en régimen de refrigeración:</TD>", gv * fs, kM2m2);
    h << "</TABLE></P>";
  }
  return TextoHtml;
}

// Turns a description into report calls, one title per paragraph and one table row per HTML row.
// Lowering the whole text first brings "<P>" and "<p>" to one spelling, and it also lowers the
// names and labels that are printed.
void MurosEspeciales::ImprimeHtmlPDF(const std::string& html, DocumentoMurosEspeciales& d) {
  // The report takes UTF-8; the reader's tags are ASCII, so converting after cutting is safe.
  const LectorHTML lector(minusculas1252(html));
  const int parrafos = lector.NumeroParrafos();
  for (int p = 0; p < parrafos; ++p) {
    const std::string parrafo = lector.DameParrafo(p);
    const int filas = lector.NumeroFilas(parrafo);
    d.EscribeTitulo(texto1252::aUtf8(lector.DameTitulo(p)), 1);
    for (int r = 0; r < filas; ++r) {
      const std::string fila = lector.DameFila(parrafo, r);
      const int n = lector.NumeroCeldas(fila);
      // The three lists run in parallel: entry c of each belongs to cell c, so they must grow
      // together.
      ListaCadenas textos, anchos, estilos;
      for (int c = 0; c < n; ++c) {
        bool negrita = false;
        std::string texto;
        lector.DameCelda(fila, c, negrita, texto);
        textos.push_back(texto1252::aUtf8(texto));
        // The cells share the row equally: three cells take a third each. A row without cells
        // never gets here, so n is not zero in the division.
        anchos.push_back(ConfiguracionRegional::RealATexto(1.0 / n));
        estilos.push_back(negrita ? "Black-Izq" : "Normal-dch");
      }
      d.EscribeFilaTabla(textos, anchos, estilos);
    }
  }
}

// The HTML is kept in its member as well as printed, so it remains available after the report. The
// two methods below follow the same pattern.
void MurosEspeciales::DameDescripcionElemento(DocumentoMurosEspeciales& d) {
  DATOSMESPECIAL = HtmlDatosHojas();
  ImprimeHtmlPDF(DATOSMESPECIAL, d);
}

// The detailed report is the one with the equivalence variables.
void MurosEspeciales::DameInformeDetallado(DocumentoMurosEspeciales& d) {
  INFODETALLADA = HtmlVariablesEquivalencia();
  ImprimeHtmlPDF(INFODETALLADA, d);
}

// The summary report takes the characterisation variables, for all types and not just the Trombe
// wall.
void MurosEspeciales::DameInformeResumido(DocumentoMurosEspeciales& d) {
  INFOESTANDAR = HtmlVariablesTrombe();
  ImprimeHtmlPDF(INFOESTANDAR, d);
}
