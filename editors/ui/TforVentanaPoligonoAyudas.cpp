// The plan editor's drawing aids: the tool buttons and which tools exclude which, the
// rubber bands of the placement tools, the ruler, the snapping of points and of finished
// lines onto the plant outline and other lines, the side hit tests and the plant popup.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QHBoxLayout>
#include <QToolBar>
#include <QPushButton>
#include <QLabel>
#include <QToolButton>

#include "core/HijosObjeto.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Edificio.h"
#include "model/Linea.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "model/ui/MapaBitsImagen.h"
#include "platform/Mensajes.h"
#include "platform/ui/Iconos.h"

using namespace plano;

namespace {
// Name of the dynamic property that holds a button's group number. CreaHerramienta writes it and
// its toggled handler compares it.
const char* const kGrupo = "grupo";

// The picture of each tool, by the tool's name.
QIcon dibujoHerramienta(const char* nombre) {
  // Keys are the object names given to the buttons, so a renamed tool must be renamed here too or
  // it loses its picture.
  static const std::pair<const char*, const char*> dibujos[] = {
      {"btnRectangulo", "rectangulo"}, {"btnPoliLinea", "polilinea"},     {"btnDesplaza", "mover-vertice"},
      {"btnBorra", "borrar-vertice"},  {"btnLinea", "linea2d"},           {"btnLineaCubierta", "linea-cubierta"},
      {"btnSombra", "sombra"},         {"btnRegla", "regla"},             {"btnVentana", "ventana"},
      {"btnCrearEspacio", "espacio"},  {"btnCrearPlanta", "planta"},      {"btnCrearMuros", "muros"},
      {"btnCargarPlano", "plano"},     {"btnDefCubierta", "cubierta"},
  };
  // The string_view makes this a comparison of characters; comparing the two pointers would depend
  // on how the literals are stored.
  for (const auto& [herramienta, clave] : dibujos)
    if (std::string_view(nombre) == herramienta) return iconos::Orden(clave);
  // A name outside the table gets an empty icon rather than an error.
  return {};
}
}

// Makes a checkable tool that belongs to an exclusive group. The exclusion hangs on toggled, which
// also fires when code calls setChecked, so putting a button down through PonAbajo lifts its group
// just as a click does.
QToolButton* TforVentanaPoligono::CreaHerramienta(const char* nombre, const char* pista, int grupo) {
  auto* b = new QToolButton(this);
  b->setObjectName(nombre);
  b->setToolTip(QString::fromUtf8(pista));
  b->setText(QString::fromUtf8(pista));
  b->setIcon(dibujoHerramienta(nombre));
  b->setCheckable(true);
  b->setProperty(kGrupo, grupo);
  // A button of a group put down puts the others of its group up; all may be up.
  connect(b, &QToolButton::toggled, this, [this, b](bool abajo) {
    // Lifting the others fires their own toggled with false, which ends here, so the handlers do
    // not chase each other.
    if (!abajo) return;
    // The search is recursive, which matters because the toolbars take the buttons over later:
    // they are then grandchildren of this widget, not direct children.
    for (QToolButton* otro : findChildren<QToolButton*>())
      if (otro != b && otro->property(kGrupo) == b->property(kGrupo)) otro->setChecked(false);
  });
  return b;
}

// Builds the bars first, then the buttons, then places and connects them; the menus and placement
// tools are set up last, when every button pointer is filled.
void TforVentanaPoligono::CreaHerramientas() {
  // Two bands: the plant, line, space, wall, roof, shade, window, plan and ruler buttons,
  // and the outline tools (the regional language keeps only the second).
  CoolBar1 = new QWidget(this);
  CoolBar1->setObjectName("CoolBar1");
  auto* bandas = new QHBoxLayout(CoolBar1);
  bandas->setContentsMargins(0, 0, 0, 0);
  ToolBar2 = new QToolBar(CoolBar1);
  ToolBar2->setObjectName("ToolBar2");
  // The tools show their pictures; their names are their hints.
  ToolBar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBar1 = new QToolBar(CoolBar1);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bandas->addWidget(ToolBar2);
  bandas->addWidget(ToolBar1);
  // What the last command of the plan made, for commands whose result the plan does not
  // draw ("Crear Muros", the kinds of sides, floors and tops).
  lbHecho = new QLabel(CoolBar1);
  lbHecho->setObjectName("lbHecho");
  // The stretch of 1 gives the label the width the two toolbars leave over.
  bandas->addWidget(lbHecho, 1);
  // The number is the exclusion group. The five tools of group 1 lift each other without help,
  // btnLinea included although it sits on the other toolbar. Tools alone in their group, such as
  // the ruler in 67, exclude others only through LevantaBotones in the click handlers.
  btnRectangulo = CreaHerramienta("btnRectangulo", "Crea un Rectángulo", 1);
  btnPoliLinea = CreaHerramienta("btnPoliLinea", "Crea una Polilínea", 1);
  btnDesplaza = CreaHerramienta("btnDesplaza", "Desplaza un Vértice", 1);
  btnBorra = CreaHerramienta("btnBorra", "Elimina un Vértice", 1);
  btnLinea = CreaHerramienta("btnLinea", "Crea una Linea Auxiliar", 1);
  btnLineaCubierta = CreaHerramienta("btnLineaCubierta", "Linea Auxiliar de Cubierta", 46);
  btnSombra = CreaHerramienta("btnSombra", "Crea una Sombra", 6);
  btnRegla = CreaHerramienta("btnRegla", "Para medir distancias", 67);
  btnVentana = CreaHerramienta("btnVentana", "Crea una Ventana", 78);
  btnCrearEspacio = CreaHerramienta("btnCrearEspacio", "Crear Espacio", 20);
  // Plain command buttons: not checkable and without a group, so they never stay down and lift no
  // tool when pressed.
  auto boton = [this](const char* nombre, const char* pista) {
    auto* b = new QToolButton(this);
    b->setObjectName(nombre);
    b->setToolTip(QString::fromUtf8(pista));
    b->setText(QString::fromUtf8(pista));
    b->setIcon(dibujoHerramienta(nombre));
    return b;
  };
  btnCrearPlanta = boton("btnCrearPlanta", "Crear Planta");
  btnCrearMuros = boton("btnCrearMuros", "Crear Muros");
  btnCargarPlano = boton("btnCargarPlano", "Cargar Plano");
  connect(btnCrearMuros, &QToolButton::clicked, this, [this] { Muros1Click(); });
  connect(btnCargarPlano, &QToolButton::clicked, this, [this] { btnCargarPlanoClick(); });
  // The roof definition shares the roof-line tool's group.
  btnDefCubierta = CreaHerramienta("btnDefCubierta", "Definir Cubierta", 46);
  for (QToolButton* b : {btnCrearPlanta, btnLinea, btnCrearEspacio, btnCrearMuros, btnLineaCubierta, btnDefCubierta,
                         btnSombra, btnVentana, btnCargarPlano, btnRegla})
    ToolBar2->addWidget(b);
  for (QToolButton* b : {btnRectangulo, btnPoliLinea, btnDesplaza, btnBorra}) ToolBar1->addWidget(b);
  connect(btnCrearPlanta, &QToolButton::clicked, this, [this] { btnCrearPlantaClick(); });
  connect(btnCrearEspacio, &QToolButton::clicked, this, [this] { btnCrearEspacioClick(true); });
  btnAceptarEspaciosAnteriores = new QPushButton(this);
  btnAceptarEspaciosAnteriores->setObjectName("btnAceptarEspaciosAnteriores");
  btnAceptarEspaciosAnteriores->hide();
  btnAceptarEspaciosAnteriores->setEnabled(false);
  // The handlers listen to clicked, not toggled, so a button that LevantaBotones puts up does not
  // run its own click handler. On a click Qt emits toggled first, so the group is already settled
  // when the handler runs.
  connect(btnLinea, &QToolButton::clicked, this, [this] { btnLineaClick(); });
  connect(btnLineaCubierta, &QToolButton::clicked, this, [this] { btnLineaCubiertaClick(); });
  connect(btnPoliLinea, &QToolButton::clicked, this, [this] { btnPoliLineaClick(); });
  connect(btnRectangulo, &QToolButton::clicked, this, [this] { btnRectanguloClick(); });
  connect(btnDesplaza, &QToolButton::clicked, this, [this] { btnDesplazaClick(); });
  connect(btnBorra, &QToolButton::clicked, this, [this] { btnBorraClick(); });
  connect(btnRegla, &QToolButton::clicked, this, [this] { btnReglaClick(); });
  connect(btnVentana, &QToolButton::clicked, this, [this] { btnVentanaClick(); });
  connect(btnSombra, &QToolButton::clicked, this, [this] { btnSombraClick(); });
  CreaMenus();
  ConectaColocacion();
}

// A null button counts as up.
bool TforVentanaPoligono::Abajo(const QToolButton* boton) { return boton && boton->isChecked(); }

void TforVentanaPoligono::PonAbajo(QToolButton* boton, bool abajo) {
  if (boton) boton->setChecked(abajo);
}

// Puts up tools that belong to other groups, which the toggled handler does not reach. Each click
// handler passes its own list; the rectangle, polyline, move and erase handlers leave
// btnCrearEspacio out, because those tools draw the outline of the space being created.
void TforVentanaPoligono::LevantaBotones(std::initializer_list<QToolButton*> botones) {
  bool terminaEspacio = false;
  for (QToolButton* b : botones) {
    // The state is read before the button is lifted on the next line; afterwards it would always
    // be up and the unfinished space would not be noticed.
    terminaEspacio = terminaEspacio || (b && b == btnCrearEspacio && b->isChecked());
    PonAbajo(b, false);
  }
  // Another tool ends the drawing of a space as its own button does: a space left without
  // an outline goes, never to reach "Crear Muros" or the engine.
  if (terminaEspacio) {
    BuscaModelo();
    // Runs once all the listed buttons are up. The plant is passed as null when there is no
    // building or no current plant.
    QuitaEspacioSinContorno(edificio && !plantaActual.empty() ? edificio->BuscaPorNombre(plantaActual) : nullptr);
  }
}

// ---- Tool buttons.

void TforVentanaPoligono::btnLineaClick() {
  LevantaBotones({btnCrearEspacio, btnPoliLinea, btnLineaCubierta, btnSombra, btnVentana});
  // Without a current plant there is nothing to draw on, so the button the user just pressed goes
  // back up. The outline and roof-line tools do the same.
  if (plantaActual.empty()) PonAbajo(btnLinea, false);
}

void TforVentanaPoligono::btnLineaCubiertaClick() {
  LevantaBotones({btnPoliLinea, btnLinea, btnCrearEspacio, btnSombra, btnVentana});
  if (plantaActual.empty()) PonAbajo(btnLineaCubierta, false);
}

void TforVentanaPoligono::btnPoliLineaClick() {
  LevantaBotones({btnLineaCubierta, btnLinea, btnSombra, btnVentana});
  if (plantaActual.empty()) PonAbajo(btnPoliLinea, false);
}

void TforVentanaPoligono::btnRectanguloClick() {
  LevantaBotones({btnLineaCubierta, btnLinea, btnSombra, btnVentana});
  if (plantaActual.empty()) PonAbajo(btnRectangulo, false);
}

void TforVentanaPoligono::btnDesplazaClick() {
  LevantaBotones({btnLineaCubierta, btnLinea, btnSombra, btnVentana});
  if (plantaActual.empty()) PonAbajo(btnDesplaza, false);
}

void TforVentanaPoligono::btnBorraClick() {
  LevantaBotones({btnLineaCubierta, btnLinea, btnSombra, btnVentana});
  if (plantaActual.empty()) PonAbajo(btnBorra, false);
}

void TforVentanaPoligono::btnReglaClick() {
  // The ruler is alone in its group, so it has to name the outline tools one by one. It measures
  // without needing a current plant.
  LevantaBotones({btnLinea, btnRectangulo, btnPoliLinea, btnDesplaza, btnBorra, btnCrearEspacio, btnLineaCubierta,
                  btnSombra, btnVentana});
}

void TforVentanaPoligono::btnVentanaClick() {
  LevantaBotones({btnRectangulo, btnPoliLinea, btnDesplaza, btnBorra, btnLinea, btnCrearEspacio, btnLineaCubierta,
                  btnSombra});
}

// ---- Rubber bands: each second move draws, over the snapshot of the press.

void TforVentanaPoligono::Banda(int x0, int y0, int X, int Y, std::uint32_t color, int ancho) {
  // Putting the snapshot back first wipes the band of the previous move; without it the bands
  // would pile up on the plan.
  RestauraRespaldo();
  MapaBitsImagen mapa(dibujo_);
  mapa.PonPlumaDiscontinua(false);
  mapa.MueveA(x0, y0);
  mapa.PonColorPluma(color);
  mapa.PonAnchoPluma(ancho);
  // The start comes in image pixels but X and Y are pointer pixels, so only the end is divided by
  // the zoom: at zoom 2, pointer 300 is image pixel 150.
  mapa.LineaA(static_cast<int>(X / zoom), static_cast<int>(Y / zoom));
  MuestraDibujo();
}

// One flag serves all the bands. From false, the first call draws, the second is skipped, the
// third draws.
bool TforVentanaPoligono::Alterna() {
  movimientoAlterno = !movimientoAlterno;
  return movimientoAlterno;
}

void TforVentanaPoligono::DibujaLineaProvisional(int X, int Y, int) {
  if (!Alterna()) return;
  bdLineas_ = bdLineas::DameInstancia();
  // The last line of the list is taken as the one being placed, and the band starts at its first
  // end, converted from metres to image pixels. The third argument is ignored.
  std::vector<ObjetoBase*> lineas = hijos::Todos(bdLineas_);
  if (lineas.empty()) return;
  ObjetoBase* ultima = lineas.back();
  Banda(APixel("X", realDe(ultima, "X0")), APixel("Y", realDe(ultima, "Y0")), X, Y, kRojo, 1);
}

void TforVentanaPoligono::DibujaSombraProvisional(int X, int Y) {
  if (!Alterna()) return;
  std::vector<ObjetoBase*> sombras = hijos::Todos(bdSombras::DameInstancia());
  if (sombras.empty()) return;
  ObjetoBase* ultima = sombras.back();
  Banda(APixel("X", realDe(ultima, "X")), APixel("Y", realDe(ultima, "Y")), X, Y, kRojo, 1);
}

void TforVentanaPoligono::DibujaLineaCalibracion(int X, int Y) {
  if (!Alterna()) return;
  // Both ends stay in pixels and never pass through metres, since the scale is what the
  // calibration sets.
  Banda(static_cast<int>(xPulsado / zoom), static_cast<int>(yPulsado / zoom), X, Y, kRojo, 1);
}

void TforVentanaPoligono::DibujaVentanaProvisional(int X, int Y) {
  if (!Alterna()) return;
  Banda(static_cast<int>(xPulsado / zoom), static_cast<int>(yPulsado / zoom), X, Y, kAmarillo, 3);
}

void TforVentanaPoligono::Regla(int X, int Y, bool final) {
  // The closing call always draws, whatever the parity, and leaves the flag unflipped.
  if (!final && !Alterna()) return;
  Banda(static_cast<int>(xPulsado / zoom), static_cast<int>(yPulsado / zoom), X, Y, kRojo, 1);
  if (!final) return;
  const double dx = X - xPulsado, dy = Y - yPulsado;
  const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  // Pointer pixels to metres: the zoom is undone and 10 image pixels are worth escala metres. With
  // 200 pixels, escala 0.5 and zoom 2 the result is 200 * 0.5 / 20 = 5 m.
  const float metros = d * escala / (10.0f * zoom);
  mensajes::muestra("La distancia entre los dos puntos vale: " + fijo(metros, 2) + " m.\n",
                    "Información", mensajes::Icono::Ninguno, mensajes::Botones::Ok);
  // The full redraw takes the ruler's band off the plan.
  Redibuja();
}

// ---- Snapping.

Poligono* TforVentanaPoligono::PoligonoDePlanta() const {
  // The outline is looked up by the plant's name on each call, so no pointer is kept that a
  // deleted plant would leave dangling. Callers must expect null.
  if (plantaActual.empty() || !edificio) return nullptr;
  return contornoDe(bdPoligonos_, edificio->BuscaPorNombre(plantaActual));
}

// Takes the first hit, not the nearest overall: a vertex of the plant's outline wins over any line
// end, and lines are tried in list order. When it returns false, punto is untouched.
bool TforVentanaPoligono::BuscaPuntoDeAjuste(float x, float y, Punto3D& punto) {
  if (plantaActual.empty()) return false;
  if (Poligono* contorno = PoligonoDePlanta())
    if (Poligono::Vertice* v = contorno->BuscaVerticeCercano(x, y)) {
      punto = {static_cast<float>((*v)[0]), static_cast<float>((*v)[1]), static_cast<float>((*v)[2])};
      return true;
    }
  bdLineas_ = bdLineas::DameInstancia();
  for (ObjetoBase* hijo : hijos::Todos(bdLineas_))
    if (auto* linea = dynamic_cast<Linea*>(hijo))
      if (Punto3D* extremo = linea->BuscaExtremoCercano(x, y)) {
        punto = *extremo;
        return true;
      }
  return false;
}

void TforVentanaPoligono::PuntoAjustado(int X, int Y, float& x, float& y, const Poligono* sinVertice, int excluido) {
  x = AMetros("X", static_cast<float>(X));
  y = AMetros("Y", static_cast<float>(Y));
  if (plantaActual.empty()) return;
  // The pixel tolerance in metres, so that the reach stays the same on screen: at scale 1 it is
  // 0.6 m at zoom 1 and 0.3 m at zoom 2.
  const double tolerancia = kPixelesAjuste * escala / (10.0 * zoom);
  double mejor = tolerancia, bx = x, by = y;
  bool hay = false;
  const auto candidato = [&](double px, double py) {
    const double d = std::hypot(px - x, py - y);
    // Since mejor starts at the tolerance, this one test refuses what is too far and keeps the
    // nearest of the rest. On a tie the later candidate wins.
    if (d > mejor) return;
    mejor = d;
    bx = px;
    by = py;
    hay = true;
  };
  const auto vertices = [&](const Poligono* p) {
    // A null outline offers nothing. The vertex being moved is skipped only in its own outline, or
    // it would snap back to itself; a vertex of another outline at the same place remains a
    // target.
    for (int i = 0; p && i < p->DameNumeroVertices(); ++i)
      if (p != sinVertice || i != excluido) candidato(p->DameX(i), p->DameY(i));
  };
  // A click within a few pixels of a vertex is the nearest such vertex: the plant's, its
  // spaces', the ends of its lines. Only then do the options' attraction spheres pull a
  // click to the first point within their radius.
  vertices(PoligonoDePlanta());
  BuscaModelo();
  ObjetoBase* planta = edificio ? edificio->BuscaPorNombre(plantaActual) : nullptr;
  // A name that resolves to the building itself counts as no plant, so the building's own children
  // are not taken for spaces.
  for (ObjetoBase* e : planta && planta != edificio ? hijos::Todos(planta) : std::vector<ObjetoBase*>{})
    vertices(contornoDe(bdPoligonos_, e));
  bdLineas_ = bdLineas::DameInstancia();
  std::vector<Linea*> lineas;
  // A line still being created is left out, otherwise the point would stick to that line's own
  // ends. Lines of other plants are no targets either.
  for (ObjetoBase* o : hijos::Todos(bdLineas_))
    if (auto* l = dynamic_cast<Linea*>(o); l && !l->enCreacion && l->OWNERF == plantaActual) lineas.push_back(l);
  for (Linea* l : lineas) {
    candidato(l->p0.x, l->p0.y);
    candidato(l->p1.x, l->p1.y);
  }
  Punto3D punto;
  // The attraction search returns coordinates without an index, so the moved vertex is recognised
  // by position, within 1e-4 m. If that is what was found, the result is dropped and the lines and
  // grid are tried.
  if (!hay && BuscaPuntoDeAjuste(x, y, punto) &&
      !(sinVertice && excluido >= 0 && sinVertice->DameNumeroVertices() > excluido &&
        std::hypot(punto.x - sinVertice->DameX(excluido), punto.y - sinVertice->DameY(excluido)) < 1e-4)) {
    x = punto.x;
    y = punto.y;
    return;
  }
  // Then a point along an auxiliary line, then the grid.
  if (!hay)
    for (Linea* l : lineas) {
      // Only lines of type 0 attract along their length; the ends of every type were already
      // offered above.
      if (l->tipoLinea != 0) continue;
      const double dx = l->p1.x - l->p0.x, dy = l->p1.y - l->p0.y, l2 = dx * dx + dy * dy;
      // A line whose ends coincide has no direction, and the division below would be by zero.
      if (l2 <= 0.0) continue;
      // Projects the click on the line, clamped to the segment. For a line from (0,0) to (10,0)
      // and a click at (4, 0.3), t is 0.4 and the candidate is (4, 0), 0.3 m away.
      const double t = std::clamp(((x - l->p0.x) * dx + (y - l->p0.y) * dy) / l2, 0.0, 1.0);
      candidato(l->p0.x + t * dx, l->p0.y + t * dy);
    }
  // The grid point must also lie within the tolerance. With a 1 m grid, scale 1 and zoom 1, (3.4,
  // 2) goes to (3, 2), but (3.5, 3.5) rounds to (4, 4), 0.71 m away, and stays where it was.
  if (!hay && tamRejilla > 0.0f)
    candidato(std::round(x / tamRejilla) * tamRejilla, std::round(y / tamRejilla) * tamRejilla);
  // Written only now because the candidates are measured from x and y by reference. If nothing was
  // accepted, bx and by still hold the pointer's own point.
  x = static_cast<float>(bx);
  y = static_cast<float>(by);
}

void TforVentanaPoligono::AjustaLineaAuxiliar(Linea* linea) {
  // Needs a current plant whose outline has at least three vertices; otherwise the line stays as
  // drawn.
  if (!linea || plantaActual.empty()) return;
  Poligono* contorno = PoligonoDePlanta();
  if (!contorno || contorno->DameNumeroVertices() <= 2) return;
  const int n = contorno->DameNumeroVertices();
  bdLineas_ = bdLineas::DameInstancia();
  // The line's own fastening moves every free end near AB: the other end is held for
  // the call so that only this one moves.
  auto fija = [linea](int extremo, const Punto3D& a, const Punto3D& b) {
    // The end not being fastened is marked as fixed for the call and gets its real state back
    // afterwards. The crossing point returned in cruce is not used.
    std::int32_t& otro = extremo == 0 ? linea->estado1 : linea->estado0;
    const std::int32_t guardado = otro;
    otro = Linea::EnPunto;
    float cruce[2];
    linea->AjustaExtremosALinea(a, b, cruce);
    otro = guardado;
  };
  // False when the whole fastening stops.
  auto ajusta = [&](int extremo) {
    // An end that is already fastened is left alone, and true lets the other end have its turn.
    if ((extremo == 0 ? linea->estado0 : linea->estado1) != Linea::Libre) return true;
    const Punto3D p = extremo == 0 ? linea->p0 : linea->p1;
    int lado = -1;
    // Code 3 means the end lies on a side of the outline. A side takes precedence over other
    // lines, which are tried only when this test fails.
    if (contorno->ContienePunto(p.x, p.y, lado) == 3) {
      if (lado == -1) return false;
      // Side i runs from vertex i to the next one, and the last side closes on vertex 0: with four
      // vertices, side 3 joins vertices 3 and 0.
      const int siguiente = lado == n - 1 ? 0 : lado + 1;
      const Punto3D a{static_cast<float>(contorno->DameX(lado)), static_cast<float>(contorno->DameY(lado)), 0.0f};
      const Punto3D b{static_cast<float>(contorno->DameX(siguiente)), static_cast<float>(contorno->DameY(siguiente)),
                      0.0f};
      fija(extremo, a, b);
      return true;
    }
    for (ObjetoBase* hijo : hijos::Todos(bdLineas_)) {
      auto* otra = dynamic_cast<Linea*>(hijo);
      if (!otra || otra == linea) continue;
      // The first end keeps to lines of its own type; the second takes any.
      if (extremo == 0 && otra->tipoLinea != linea->tipoLinea) continue;
      if (!otra->EstaCerca(p)) continue;
      fija(extremo, otra->p0, otra->p1);
      // Only the first close line in list order is used; going on could move the end again, off
      // the line it was just fastened to.
      break;
    }
    return true;
  };
  // The second end is tried only if the first did not stop the fastening, and by then the first
  // may already have moved.
  if (ajusta(0)) ajusta(1);
}

// ---- Hit tests and the plant popup.

int TforVentanaPoligono::LocalizaPuntoActual() {
  // Without a current outline the answer is 0.
  if (!poligonoActual) return 0;
  int lado = -1;
  const int codigo = poligonoActual->LocalizaClic(xMetros, yMetros, lado);
  // The selection changes only when the point is on a side; a click elsewhere keeps the side
  // selected before.
  if (codigo == 3) poligonoActual->ladoSeleccionado = lado;
  return codigo;
}

int TforVentanaPoligono::LadoCercanoPuntoActual() {
  // Answers 0 when there is no outline, so a caller that needs to tell that case apart must check
  // poligonoActual itself. Unlike LocalizaPuntoActual, it does not set the selected side here.
  return poligonoActual ? poligonoActual->BuscaLadoPorDistancia(xMetros, yMetros) : 0;
}

