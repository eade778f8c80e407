/*
 * Reads a DXF drawing as pairs of lines, a code and its value, and turns lines, polylines, circles
 * and arcs into points and segments that index them. An entry operation passes over the file
 * twice: CalculaLimites gathers the box of the entities, then Recorre walks the sections and fills
 * puntos and lineas measured from that box. Entity readers stop with the next code-0 pair still in
 * codigo and valor, and the calling loop examines it without reading again. A bad number or too
 * many segments ends the scan by exception; the entry operation then closes the file and returns
 * false.
 */
#include "editors/plans/LeerDXF.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <strings.h>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Util.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace {

constexpr size_t kLargoLinea = 499;
// A picture beyond this many pixels would not fit in memory: such a drawing is refused.
constexpr long long kMaximoPixeles = 50000000;
constexpr long long kMaximoLado = 32767;

// Cuts the segment p-q to the rectangle [0, w] x [0, h]; false when nothing is left.
bool Recorta(double& x0, double& y0, double& x1, double& y1, double w, double h) {
  // t0 and t1 bound the part of the segment still inside, as fractions of its length. From (-10,
  // 5) to (30, 5) with w = 20, the left edge raises t0 to 10/40 = 0.25 and the right edge lowers
  // t1 to 30/40 = 0.75, which leaves x from 0 to 20.
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x0, w - x0, y0, h - y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so it is either wholly outside it or not cut by it.
    // The test also avoids a division by zero, and a segment of no length passes when its point is
    // inside.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The far end goes first: both ends are computed from the original x0 and y0, which the next
  // line overwrites.
  x1 = x0 + t1 * dx, y1 = y0 + t1 * dy;
  x0 = x0 + t0 * dx, y0 = y0 + t0 * dy;
  return true;
}

bool EsEntidad(const std::string& v) {
  return v == "LINE" || v == "LWPOLYLINE" || v == "POLYLINE" || v == "CIRCLE" || v == "ARC";
}

// A stored plan name stays inside the plans directory: relative, no drive, no "..".
bool NombreSeguro(std::string nombre) {
  // The name is a copy, so turning the backslashes round does not alter the caller's text. With
  // them turned, a ".." between backslashes is found as a path part on any platform, while a name
  // such as "a..b" is accepted.
  std::replace(nombre.begin(), nombre.end(), '\\', '/');
  if (nombre.empty() || nombre[0] == '/' || (nombre.size() > 1 && nombre[1] == ':')) return false;
  for (const auto& parte : std::filesystem::path(nombre))
    if (parte == "..") return false;
  return true;
}

}  // namespace

// Thrown by Real and Entero when a value is not the number its code calls for. The entry
// operations report it to the user; the pre-pass swallows it.
struct LeerDXF::Fallo {
  long linea;
  std::string esperado;
};

LeerDXF::LeerDXF() { lineas.reserve(1024); }

LeerDXF::~LeerDXF() { Cierra(); }

bool LeerDXF::Abre(const std::string& ruta) {
  // Closing first lets the same object open the file again from its start, as happens between the
  // pre-pass and the scan. The line count and the end mark start afresh with it.
  Cierra();
  ruta_ = ruta;
  lineaFichero_ = 0;
  fin_ = false;
  // Binary mode: a carriage return before the line feed is dropped by LeeGrupo itself.
  fichero = std::fopen(ruta.c_str(), "rb");
  return fichero != nullptr;
}

void LeerDXF::Cierra() {
  // The pointer is cleared after closing, so error paths, Abre and the destructor may all call
  // this without closing a file twice.
  if (fichero) std::fclose(fichero);
  fichero = nullptr;
}

// One line without blanks and without its line end; long lines are cut, never split.
static bool LeeLineaSinBlancos(FILE* f, std::string& destino) {
  destino.clear();
  int c;
  bool algo = false;
  while ((c = std::fgetc(f)) != EOF) {
    algo = true;
    if (c == '\n') break;
    // Inner blanks go too, so a layer "MURO 1" is held and compared as "MURO1", and a code padded
    // with blanks still equals its plain text. Characters past the limit are read and dropped,
    // which keeps the code and value lines in step.
    if (c != ' ' && destino.size() < kLargoLinea) destino.push_back(static_cast<char>(c));
  }
  if (!destino.empty() && destino.back() == '\r') destino.pop_back();
  // True for an empty line as well, since its line feed was read; false only when the file had
  // nothing left.
  return algo;
}

// Moves to the next pair. A code without its value line counts as the end of the file, and the
// cleared texts keep the last pair from being taken for a new one. Once fin_ is set, further calls
// return false until Abre.
bool LeerDXF::LeeGrupo() {
  if (fin_ || !fichero || !LeeLineaSinBlancos(fichero, codigo) || !LeeLineaSinBlancos(fichero, valor)) {
    fin_ = true;
    codigo.clear();
    valor.clear();
    return false;
  }
  // The count stands on the value line of the current pair: 2 after the first pair, 4 after the
  // second. This is the line that a failure message shows.
  lineaFichero_ += 2;
  return true;
}

float LeerDXF::Real() {
  // The separator is adjusted in a copy, so valor keeps the text of the file. A number too large
  // for a float is refused like a text that is no number, so no infinite coordinate gets in from
  // here.
  numero_ = valor;
  ConfiguracionRegional::AjustaSeparadorDecimal(numero_);
  double v = 0;
  if (!ConfiguracionRegional::TextoAReal(numero_, v) || !std::isfinite(static_cast<float>(v)))
    throw Fallo{lineaFichero_, "un número en el código " + codigo};
  return static_cast<float>(v);
}

int LeerDXF::Entero() {
  int v = 0;
  const char* fin = valor.data() + valor.size();
  auto [p, ec] = std::from_chars(valor.data(), fin, v);
  // The whole text must be used up: "12" is taken, while "1.0", "12a", an empty value and a number
  // beyond the range of int are refused.
  if (ec != std::errc() || p != fin || valor.empty())
    throw Fallo{lineaFichero_, "un número entero en el código " + codigo};
  return v;
}

void LeerDXF::AvisaFallo(const Fallo& f) const {
  mensajes::muestra("Fichero DXF no válido: " + ruta_ + ", línea " + std::to_string(f.linea) + ": se esperaba " +
                        f.esperado,
                    "Error");
}

// Tells whether the layer name now in valor is among the chosen ones, so it may be called only
// while a code-8 pair is current. Upper and lower case match. Outside the all-layers mode an empty
// capas matches nothing.
void LeerDXF::CapaDe(bool& enCapa) {
  if (todasLasCapas_) {
    enCapa = true;
    return;
  }
  // A stored plan writes a layer's double quotes as single ones: both match.
  auto igual = [this](const std::string& c) {
    if (c.size() != valor.size()) return false;
    for (size_t i = 0; i < c.size(); ++i) {
      char a = c[i] == '"' ? '\'' : c[i], b = valor[i] == '"' ? '\'' : valor[i];
      if (std::tolower(static_cast<unsigned char>(a)) != std::tolower(static_cast<unsigned char>(b))) return false;
    }
    return true;
  };
  enCapa = std::any_of(capas.begin(), capas.end(), igual);
}

int32_t LeerDXF::AgregaPunto(float x, float y) {
  // Dividing by the scale multiplies by the caller's unit. With a unit of 0.001 the scale is 1000,
  // and x = 3000 with xMin = 1000 becomes 2. xMin must still be in drawing units here, which is
  // why the entry operations convert the limits after the scan.
  puntos.push_back({static_cast<double>((x - xMin) / escalaX), static_cast<double>((y - yMin) / escalaY), kCota});
  // The index returned is the point's position in puntos, so numeroPuntos has to grow with each
  // point added and nowhere else. Segments refer to their ends by this index.
  return numeroPuntos++;
}

void LeerDXF::AgregaSegmento(int32_t a, int32_t b) {
  // The limit is tested before adding, so lineas never goes past kMaximoLineas. The exception
  // abandons the rest of the file, and the message is shown once.
  if (numeroLineas >= kMaximoLineas) {
    desbordado = true;
    mensajes::muestra(
        "Se ha superado el número de elementos visualizables en planos DXF. Reduzca el número de capas que desea "
        "visualizar",
        "Error");
    throw Desborde{};
  }
  lineas.push_back({a, b});
  ++numeroLineas;
}

// ---- Section scan ----

void LeerDXF::Recorre(Modo modo, const EligeCapas& elige, const std::vector<std::string>* capasPlano) {
  // The picture mode has a fixed scale; the other two take the one their entry operation put in
  // escalaX before calling.
  const float escala = modo == Modo::Imagen ? 1.0f / kPixelesPorUnidad : escalaX;
  // A drawing without $EXTMAX still gets the box and the scale of its mode.
  xMax = cajaXMax;
  yMax = cajaYMax;
  xMin = cajaXMin;
  yMin = cajaYMin;
  escalaX = escalaY = escala;
  LeeGrupo();
  while (!fin_) {
    if (valor == "HEADER") {
      LeeGrupo();
      while (!fin_ && !Codigo("0")) {
        if (valor == "$EXTMIN" || valor == "$EXTMAX") {
          const bool maximo = valor == "$EXTMAX";
          // The coordinates follow the variable's name in the order x, y, z. The third read steps
          // over z without turning it into a number.
          LeeGrupo();
          const float a = Real();
          LeeGrupo();
          const float b = Real();
          LeeGrupo();
          if (maximo) {
            xMax = a, yMax = b;
            // The header's own extents are never used: the pre-pass box stands.
            xMax = cajaXMax, yMax = cajaYMax, xMin = cajaXMin, yMin = cajaYMin;
            escalaX = escalaY = escala;
          } else {
            xMin = a, yMin = b;
          }
        }
        LeeGrupo();
      }
    } else if (valor == "TABLES") {
      // A stored plan brings its own list of layers, so the table is passed over pair by pair
      // until ENTITIES turns up.
      if (modo == Modo::Plano) {
        LeeGrupo();
        continue;
      }
      LeeGrupo();
      while (!fin_) {
        // The picture draws all layers and needs no names, so it leaves the tables at the first
        // code-0 pair. The layer choice reads on to ENDSEC.
        if (modo == Modo::Imagen && Codigo("0")) break;
        if (modo == Modo::Capas && valor == "ENDSEC") break;
        if (valor == "LAYER")
          LeeTablaCapas();
        else
          LeeGrupo();
      }
    } else if (valor == "ENTITIES") {
      // The choice falls between the tables and the first entity: capas has been filled by now,
      // and CapaDe tests the entities against it from here on.
      if (modo == Modo::Capas && elige) elige(capas);
      if (modo == Modo::Plano) capas = *capasPlano;
      LeeGrupo();
      // Runs to the end of the file, past ENDSEC. Entities start only on a code-0 pair,
      // so a layer named ARC starts nothing.
      while (!fin_) {
        if (desbordado) return;
        // An entity reader has already read the code-0 pair that ended it, so this test sees that
        // pair first. Reading another one unconditionally would skip an entity that directly
        // follows another.
        if (!Codigo("0") || !EsEntidad(valor)) {
          LeeGrupo();
          continue;
        }
        if (valor == "LINE") LeeLinea();
        else if (valor == "LWPOLYLINE") LeePoliLineaLigera();
        else if (valor == "POLYLINE") LeePoliLinea();
        else if (valor == "CIRCLE") LeeCirculo();
        else LeeArco();
      }
      return;
    }
    LeeGrupo();
  }
}

void LeerDXF::LeeTablaCapas() {
  // Reached both for the table's own name and for each layer entry. The pairs after the table's
  // name normally hold no code 2 before the next code 0, so they add nothing; each entry adds its
  // name.
  while (LeeGrupo() && !Codigo("0"))
    if (Codigo("2")) capas.push_back(valor);
}

void LeerDXF::LeeLinea() {
  bool enCapa = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("10")) x0 = Real();
    else if (Codigo("20")) y0 = Real();
    else if (Codigo("11")) x1 = Real();
    else if (Codigo("21")) y1 = Real();
    else if (Codigo("30") || Codigo("31")) Real();
    else if (Codigo("8")) CapaDe(enCapa);
  }
  // Points are added only after the whole entity is read, so it does not matter whether the layer
  // comes before or after the coordinates. A coordinate that is absent counts as 0.
  if (!enCapa) return;
  const int32_t a = AgregaPunto(x0, y0);
  AgregaSegmento(a, AgregaPunto(x1, y1));
}

void LeerDXF::LeePoliLineaLigera() {
  bool enCapa = false;
  int banderas = 0;
  float x = 0;
  int32_t primero = -1, anterior = -1;
  bool hayVertice = false;
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("90")) Entero();  // the count only sized a store; the vertices are counted as read
    else if (Codigo("70")) banderas = Entero();
    else if (Codigo("8")) CapaDe(enCapa);
    else if (Codigo("10")) x = Real();
    else if (Codigo("20")) {
      const float y = Real();
      // The point is made as soon as its y arrives, with the last x read. The layer must therefore
      // come before the vertices, and x before y.
      if (enCapa) {
        const int32_t p = AgregaPunto(x, y);
        if (hayVertice && anterior >= 0) AgregaSegmento(anterior, p);
        if (primero < 0) primero = p;
        anterior = p;
      }
      hayVertice = true;
    }
  }
  // Four vertices with indices 0 to 3 give three segments in the loop, and the closing one joins 3
  // to 0.
  if (banderas == 1 && enCapa && primero >= 0) AgregaSegmento(anterior, primero);
}

void LeerDXF::LeePoliLinea() {
  bool enCapa = false;
  int banderas = 0;
  bool primerVertice = true;
  int32_t primerPunto = -1, anterior = -1;
  LeeGrupo();
  while (!fin_) {
    if (Codigo("0")) {
      if (valor != "VERTEX") break;  // SEQEND or the next entity
      // LeeVertice ends on the next code-0 pair, so the loop goes round without reading.
      // primerPunto and anterior live here because the chain runs across vertices.
      LeeVertice(primerVertice, primerPunto, anterior);
      primerVertice = false;
      continue;
    }
    if (Codigo("70")) banderas = Entero();
    else if (Codigo("8")) CapaDe(enCapa);
    else if (Codigo("10") || Codigo("20")) Real();
    LeeGrupo();
  }
  // The polyline's own layer decides only this closing segment; each vertex was tested against the
  // layer it carries itself.
  if (banderas == 1 && enCapa && primerPunto >= 0) AgregaSegmento(anterior, primerPunto);
}

// A first vertex on a layer left out does not join the next chosen one to an earlier
// entity: the chain starts at the first vertex drawn.
void LeerDXF::LeeVertice(bool /*primero*/, int32_t& primerPunto, int32_t& anterior) {
  bool enCapa = false;
  float x = 0;
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("70")) Entero();
    else if (Codigo("8")) CapaDe(enCapa);
    else if (Codigo("10")) x = Real();
    else if (Codigo("20")) {
      const float y = Real();
      if (enCapa) {
        const int32_t p = AgregaPunto(x, y);
        if (anterior >= 0) AgregaSegmento(anterior, p);
        if (primerPunto < 0) primerPunto = p;
        anterior = p;
      }
    }
  }
}

// Draws the circle as kSegmentosCurva chords, starting at angle 0. The last point is computed
// again rather than shared with the first, so a circle adds one point more than segments.
void LeerDXF::LeeCirculo() {
  bool enCapa = false;
  float r = 0, cx = 0, cy = 0;
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("40")) r = Real();
    else if (Codigo("10")) cx = Real();
    else if (Codigo("20")) cy = Real();
    else if (Codigo("30")) Real();
    else if (Codigo("8")) CapaDe(enCapa);
  }
  if (!enCapa) return;
  int32_t anterior = AgregaPunto(cx + r, cy);
  float a = 0;
  for (int i = 0; i < kSegmentosCurva; ++i) {
    a = a + 6.2831853f / kSegmentosCurva;
    const int32_t p = AgregaPunto(cx + r * std::cos(a), cy + r * std::sin(a));
    AgregaSegmento(anterior, p);
    anterior = p;
  }
}

static float BarridoArco(float inicio, float final) {
  // Arcs run anticlockwise from start to end, in degrees, and the result is in radians. From 350
  // to 10 the sweep is 360 + 10 - 350 = 20 degrees, about 0.349. Equal angles give a full turn.
  return inicio < final ? (final - inicio) * 3.14159265f / 180 : (360 + final - inicio) * 3.14159265f / 180;
}

void LeerDXF::LeeArco() {
  bool enCapa = false;
  float r = 0, cx = 0, cy = 0, inicio = 0, final = 0;
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("8")) CapaDe(enCapa);
    else if (Codigo("10")) cx = Real();
    else if (Codigo("20")) cy = Real();
    else if (Codigo("40")) r = Real();
    else if (Codigo("50")) inicio = Real();
    else if (Codigo("51")) final = Real();
  }
  if (!enCapa) return;
  float a = inicio * 3.14159265f / 180;
  const float barrido = BarridoArco(inicio, final);
  int32_t anterior = AgregaPunto(cx + r * std::cos(a), cy + r * std::sin(a));
  for (int i = 0; i < kSegmentosCurva; ++i) {
    a = a + barrido / kSegmentosCurva;
    const int32_t p = AgregaPunto(cx + r * std::cos(a), cy + r * std::sin(a));
    AgregaSegmento(anterior, p);
    anterior = p;
  }
}

// ---- Pre-pass ----

void LeerDXF::Caja(float v, float& mayor, float& menor) {
  // Two separate tests, because the first value seen may have to move both bounds.
  if (v > mayor) mayor = v;
  if (v < menor) menor = v;
}

// The box takes in entities of all layers, chosen or not, so the origin of a drawing does not
// shift with the choice of layers. When the file does not open the box is left as it was, and the
// caller's own Abre meets the failure.
void LeerDXF::CalculaLimites(const std::string& ruta) {
  if (!Abre(ruta)) return;
  try {
    LeeGrupo();
    while (!fin_) {
      if (valor != "ENTITIES") {
        LeeGrupo();
        continue;
      }
      LeeGrupo();
      while (!fin_) {
        if (!Codigo("0") || !EsEntidad(valor)) LeeGrupo();
        else if (valor == "LINE") LimitesLinea();
        else if (valor == "LWPOLYLINE") LimitesPoliLineaLigera();
        else if (valor == "POLYLINE") LimitesPoliLinea();
        else if (valor == "CIRCLE") LimitesCirculo();
        else LimitesArco();
      }
    }
  } catch (const Fallo&) {
    // The scan that follows meets the same value and reports it.
  }
  Cierra();
}

void LeerDXF::LimitesLinea() {
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("10") || Codigo("11")) Caja(Real(), cajaXMax, cajaXMin);
    else if (Codigo("20") || Codigo("21")) Caja(Real(), cajaYMax, cajaYMin);
  }
}

void LeerDXF::LimitesPoliLineaLigera() {
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("90") || Codigo("70")) Entero();
    else if (Codigo("10")) Caja(Real(), cajaXMax, cajaXMin);
    else if (Codigo("20")) Caja(Real(), cajaYMax, cajaYMin);
  }
}

// With vertices from 100 to 200 and an own point at 0, the lower bound becomes 0 and the drawing
// keeps its 100 units of offset.
void LeerDXF::LimitesPoliLinea() {
  LeeGrupo();
  while (!fin_) {
    if (Codigo("0")) {
      if (valor != "VERTEX") break;
      LimitesVertice();
      continue;
    }
    // The polyline's own point (usually 0, 0) counts too.
    if (Codigo("10")) Caja(Real(), cajaXMax, cajaXMin);
    else if (Codigo("20")) Caja(Real(), cajaYMax, cajaYMin);
    else if (Codigo("70")) Entero();
    LeeGrupo();
  }
}

void LeerDXF::LimitesVertice() {
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("10")) Caja(Real(), cajaXMax, cajaXMin);
    else if (Codigo("20")) Caja(Real(), cajaYMax, cajaYMin);
    else if (Codigo("70")) Entero();
  }
}

void LeerDXF::LimitesCirculo() {
  float r = 0, cx = 0, cy = 0;
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("40")) r = Real();
    else if (Codigo("10")) cx = Real();
    else if (Codigo("20")) cy = Real();
    else if (Codigo("30")) Real();
  }
  // Centre plus and minus radius encloses the chords that LeeCirculo draws, whatever their number.
  Caja(cx + r, cajaXMax, cajaXMin);
  Caja(cx - r, cajaXMax, cajaXMin);
  Caja(cy + r, cajaYMax, cajaYMin);
  Caja(cy - r, cajaYMax, cajaYMin);
}

// Kept as stored plans were placed: the start point is not taken, and a y bound that a
// point passes takes the point's x. A stored plan's translation is measured from this box.
void LeerDXF::LimitesArco() {
  float r = 0, cx = 0, cy = 0, inicio = 0, final = 0;
  while (LeeGrupo() && !Codigo("0")) {
    if (Codigo("10")) cx = Real();
    else if (Codigo("20")) cy = Real();
    else if (Codigo("40")) r = Real();
    else if (Codigo("50")) inicio = Real();
    else if (Codigo("51")) final = Real();
  }
  // The centre enters the box although no segment is drawn to it.
  Caja(cx, cajaXMax, cajaXMin);
  Caja(cy, cajaYMax, cajaYMin);
  float a = inicio * 3.14159265f / 180;
  const float barrido = BarridoArco(inicio, final);
  for (int k = 0; k < kSegmentosCurva; ++k) {
    a = a + barrido / kSegmentosCurva;
    const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    Caja(x, cajaXMax, cajaXMin);
    if (y > cajaYMax) cajaYMax = x;
    if (y < cajaYMin) cajaYMin = x;
  }
}

// ---- Entry operations ----

bool LeerDXF::LeeEnImagen(const std::string& ruta, ImagenDXF& imagen, const BuscaDXF& busca) {
  std::string leido = ruta;
  CalculaLimites(leido);
  if (!Abre(leido)) {
    const auto r = mensajes::muestra("No se puede abrir el fichero: " + leido + " ¿Desea buscarlo?", "Error",
                                     mensajes::Icono::Ninguno, mensajes::Botones::SiNo);
    // Without a search function the answer cannot be followed, so it counts as a refusal.
    if (r != mensajes::Respuesta::Si || !busca) return false;
    leido = busca();
    if (leido.empty()) return false;
    CalculaLimites(leido);
    if (!Abre(leido)) return false;
  }
  todasLasCapas_ = true;
  try {
    Recorre(Modo::Imagen, {}, nullptr);
  } catch (const Fallo& f) {
    Cierra();
    AvisaFallo(f);
    return false;
  } catch (const Desborde&) {
    Cierra();
    return false;
  }
  Cierra();
  if (desbordado) return false;
  std::string base = leido;
  // Backslashes are turned so that the stem is found on any platform: "planos\nave.dxf" gives
  // "nave", which names the temporary file.
  std::replace(base.begin(), base.end(), '\\', '/');
  base = std::filesystem::path(base).stem().string();
  if (base.empty() || base == "." || base == "..") {
    mensajes::muestra("No se puede abrir el fichero: " + leido, "Error");
    return false;
  }
  if (!DibujaImagen(imagen)) {
    mensajes::muestra("El plano DXF es demasiado grande para verlo como imagen: " + leido, "Error");
    return false;
  }
  // 24-bit Windows bitmap, rows from the bottom, each padded to four bytes.
  const int fila = (imagen.ancho * 3 + 3) / 4 * 4;
  // Five pixels take 15 bytes, padded to a row of 16; ten such rows make 160 bytes of data and a
  // file of 214. The limits in DibujaImagen keep the total within 32 bits.
  const uint32_t datos = static_cast<uint32_t>(fila) * imagen.alto;
  std::string bmp(54 + datos, '\0');
  auto pon = [&](size_t en, uint32_t v, int bytes) {
    // Lowest byte first, as the format requires on any machine.
    for (int i = 0; i < bytes; ++i) bmp[en + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // Fields not set here stay zero from the string's fill, among them the compression field, where
  // zero means plain pixels.
  bmp[0] = 'B', bmp[1] = 'M';
  pon(2, 54 + datos, 4);
  pon(10, 54, 4);
  pon(14, 40, 4);
  pon(18, imagen.ancho, 4);
  pon(22, imagen.alto, 4);
  pon(26, 1, 2);
  pon(28, 24, 2);
  pon(34, datos, 4);
  pon(38, 2835, 4);
  pon(42, 2835, 4);
  for (int y = 0; y < imagen.alto; ++y) {
    const uint8_t* origen = &imagen.rgb[static_cast<size_t>(imagen.alto - 1 - y) * imagen.ancho * 3];
    char* destino = &bmp[54 + static_cast<size_t>(y) * fila];
    for (int x = 0; x < imagen.ancho; ++x) {
      // The file stores blue, green, red, while imagen.rgb starts with red.
      destino[3 * x] = static_cast<char>(origen[3 * x + 2]);
      destino[3 * x + 1] = static_cast<char>(origen[3 * x + 1]);
      destino[3 * x + 2] = static_cast<char>(origen[3 * x]);
    }
  }
  const std::string salida = Directorios::DameInstancia()->DameRutaTemporal(base);
  if (!ficheros::escribeFicheroAtomico(salida, bmp)) {
    mensajes::muestra("No se puede escribir el fichero: " + salida, "Error");
    return false;
  }
  return true;
}

// White picture, black segments; y grows upwards, so the bottom row is yMin.
bool LeerDXF::DibujaImagen(ImagenDXF& imagen) const {
  const float ancho = (xMax - xMin) * kPixelesPorUnidad, alto = (yMax - yMin) * kPixelesPorUnidad;
  // Written as a negated comparison so that NaN and a box without entities, whose maximum may lie
  // below its minimum, also give one pixel. The upper cap avoids an undefined conversion and keeps
  // w * h within long long.
  auto pixeles = [](float v) { return !(v >= 1) ? 1LL : v > 1e9f ? 1000000000LL : static_cast<long long>(v); };
  const long long w = pixeles(ancho), h = pixeles(alto);
  if (w * h > kMaximoPixeles || w > kMaximoLado || h > kMaximoLado) return false;
  imagen.ancho = static_cast<int>(w);
  imagen.alto = static_cast<int>(h);
  imagen.rgb.assign(static_cast<size_t>(w * h * 3), 0xFF);
  auto pinta = [&](long long x, long long y) {
    // Clipping lets a coordinate equal w or h, one past the last pixel, and such points are
    // dropped here.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const size_t i = static_cast<size_t>(((h - 1 - y) * w + x) * 3);
    imagen.rgb[i] = imagen.rgb[i + 1] = imagen.rgb[i + 2] = 0;
  };
  for (const auto& s : lineas) {
    // Points are already in pixels: (x - xMin) * 32.
    double x0 = puntos[s[0]][0], y0 = puntos[s[0]][1], x1 = puntos[s[1]][0], y1 = puntos[s[1]][1];
    // Clipping comes before the step count, so a segment reaching far outside costs no more steps
    // than the picture's longer side plus one. Coordinates that are not finite cannot be converted
    // to pixels and are skipped.
    if (!std::isfinite(x0 + y0 + x1 + y1) || !Recorta(x0, y0, x1, y1, static_cast<double>(w), static_cast<double>(h))) continue;
    const double dx = x1 - x0, dy = y1 - y0;
    // One step more than the longer extent keeps each move under a pixel, so no gaps appear: from
    // (0, 0) to (10, 4) there are 11 steps of about 0.91 in x. A segment of no length gets one
    // step, which avoids dividing by zero.
    const long long pasos = static_cast<long long>(std::max(std::fabs(dx), std::fabs(dy))) + 1;
    for (long long k = 0; k <= pasos; ++k) {
      const double t = static_cast<double>(k) / pasos;
      pinta(static_cast<long long>(std::floor(x0 + t * dx)), static_cast<long long>(std::floor(y0 + t * dy)));
    }
  }
  return true;
}

bool LeerDXF::LeeConCapas(const std::string& ruta, float unidad, const EligeCapas& elige) {
  CalculaLimites(ruta);
  if (!Abre(ruta)) {
    mensajes::muestra("No se puede abrir el fichero: " + ruta, "Error");
    return false;
  }
  // The negated test refuses NaN along with zero and negative units.
  if (!(unidad > 0)) {
    Cierra();
    mensajes::muestra("Valor no valido", "Error");
    return false;
  }
  // Must precede Recorre, which takes its scale from here.
  escalaX = escalaY = 1.0f / unidad;
  try {
    Recorre(Modo::Capas, elige, nullptr);
  } catch (const Fallo& f) {
    Cierra();
    AvisaFallo(f);
    return false;
  } catch (const Desborde&) {
    Cierra();
    return false;
  }
  Cierra();
  if (desbordado) return false;
  // The limits move to the units of puntos, now that no more points will be measured from them.
  // With a unit of 0.001, an xMin of 5000 becomes 5, the offset that puts the points back in their
  // place.
  xMin /= escalaX, xMax /= escalaX, yMin /= escalaY, yMax /= escalaY;
  return true;
}

bool LeerDXF::LeeParaPlano(std::string& nombre, float unidad, const std::vector<std::string>& capasPlano,
                           const BuscaDXF& busca) {
  const std::string ruta = Directorios::DameInstancia()->DameRutaPlanos(nombre);
  const bool seguro = NombreSeguro(nombre);
  // A name that leads out of the plans directory is not opened at all; it brings up the same
  // question as a file that is not there.
  if (seguro) CalculaLimites(ruta);
  if (!seguro || !Abre(ruta)) {
    const auto r = mensajes::muestra("No se puede abrir el fichero: " + ruta + " ¿Desea buscarlo?", "Error",
                                     mensajes::Icono::Ninguno, mensajes::Botones::SiNo);
    if (r != mensajes::Respuesta::Si || !busca) return false;
    const std::string elegido = busca();
    if (elegido.empty()) return false;
    bool copiado = false;
    const std::string directorio = Directorios::DameInstancia()->DameRutaPlanos("");
    const std::string guardado = Util::CopiaFichero(elegido, directorio, &copiado);
    if (!copiado) return false;
    // The caller's name becomes that of the copy, and it stays changed even if the reading below
    // fails. The drawing itself is read from the file the user chose.
    nombre = guardado;
    CalculaLimites(elegido);
    if (!Abre(elegido)) return false;
  }
  if (!(unidad > 0)) {
    Cierra();
    mensajes::muestra("Valor no valido", "Error");
    return false;
  }
  escalaX = escalaY = 1.0f / unidad;
  try {
    Recorre(Modo::Plano, {}, &capasPlano);
  } catch (const Fallo& f) {
    Cierra();
    AvisaFallo(f);
    return false;
  } catch (const Desborde&) {
    Cierra();
    return false;
  }
  Cierra();
  if (desbordado) return false;
  xMin /= escalaX, xMax /= escalaX, yMin /= escalaY, yMax /= escalaY;
  return true;
}
