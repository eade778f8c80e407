// The plan editor's vertex grid: the outline being edited as text, one vertex per row,
// stored into the outline and read back from it; the grid-size field.
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <utility>
#include <vector>
#include <QLineEdit>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Defectos.h"
#include "core/Idioma.h"
#include "core/HijosObjeto.h"
#include "core/Texto1252.h"
#include "editors/ui/PlanoComun.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Poligono.h"
#include "model/ui/MapaBitsImagen.h"
#include "platform/Mensajes.h"

using namespace plano;

// ---- Vertex grid.

std::string TforVentanaPoligono::Celda(int columna, int fila) const {
  if (fila < 0 || fila >= SG_Capas->rowCount()) return "";
  QTableWidgetItem* item = SG_Capas->item(fila, columna);
  return item ? aModelo(item->text()) : "";
}

void TforVentanaPoligono::PonCelda(int columna, int fila, const std::string& texto) {
  if (fila < 0 || fila >= SG_Capas->rowCount()) return;
  // What the editor writes is no edit of the user's.
  const QSignalBlocker bloqueo(SG_Capas);
  QTableWidgetItem* item = SG_Capas->item(fila, columna);
  if (!item) {
    item = new QTableWidgetItem;
    if (columna == 0 || fila == 0) {
      // Labels and heading take no focus: Tab goes from a vertex's Y to the next one's X.
      item->setFlags(Qt::NoItemFlags);
      item->setForeground(SG_Capas->palette().text());
    }
    SG_Capas->setItem(fila, columna, item);
  }
  item->setText(aQt(texto));
}

void TforVentanaPoligono::CeldaEditada(int columna, int fila) {
  if (columna < 1 || columna > 2 || fila < 1) return;
  const std::string texto = Celda(columna, fila);
  if (!texto.empty() && !esNumero(texto)) {
    AvisaValorNoValido(columna, fila);
    return;
  }
  // A vertex is applied as soon as both its cells hold a number.
  if (!FilaCompleta(fila) || !esNumero(Celda(3 - columna, fila))) return;
  GuardaVertices();
  if (ValidaVertices()) Redibuja();
}

void TforVentanaPoligono::AvisaValorNoValido(int columna, int fila) {
  mensajes::muestra("El valor que introdujo no es válido para este campo: la " +
                        std::string(columna == 1 ? "X" : "Y") + " del vértice V" + std::to_string(fila) +
                        " es \"" + texto1252::aUtf8(Celda(columna, fila)) +
                        "\", y ha de ser un número de metros (por ejemplo 4" +
                        std::string(1, ConfiguracionRegional::DameSeparadorDecimal()) + "25).",
                    "Vértices: valor no válido", mensajes::Icono::Aviso);
}

void TforVentanaPoligono::PonFilas(int filas) {
  const QSignalBlocker bloqueo(SG_Capas);
  SG_Capas->setRowCount(filas);
}

void TforVentanaPoligono::EscribeCabecera() {
  // The language's texts are UTF-8; the grid's cells take the model's text.
  PonCelda(0, 0, texto1252::desdeUtf8(Idioma::DameInstancia()->TraduceMenu("Vértices")));
  PonCelda(1, 0, "  X");
  PonCelda(2, 0, "  Y");
  // The heading's column as wide as its word, and the grid as wide as its columns.
  const int ancho = SG_Capas->fontMetrics().horizontalAdvance(SG_Capas->item(0, 0)->text()) + 12;
  if (ancho > SG_Capas->columnWidth(0)) SG_Capas->setColumnWidth(0, ancho);
  const int total = SG_Capas->columnWidth(0) + SG_Capas->columnWidth(1) + SG_Capas->columnWidth(2) +
                    2 * SG_Capas->frameWidth() + SG_Capas->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  SG_Capas->setMaximumWidth(std::max(220, total));
}

bool TforVentanaPoligono::FilaCompleta(int fila) const { return !Celda(1, fila).empty() && !Celda(2, fila).empty(); }

int TforVentanaPoligono::VerticesCompletos() const {
  int n = numVertices;
  while (n > 0 && !FilaCompleta(n)) --n;
  return n;
}

void TforVentanaPoligono::LimpiaVertices() {
  PonFilas(numVertices + 2);
  for (int c = 0; c < 3; ++c) PonCelda(c, 0, "");
  EscribeCabecera();
  for (int f = 1; f < SG_Capas->rowCount(); ++f) {
    PonCelda(0, f, "V" + std::to_string(f));
    PonCelda(1, f, "");
    PonCelda(2, f, "");
  }
}

void TforVentanaPoligono::MuestraVertices() {
  if (!poligonoActual) return;
  LimpiaVertices();
  numVertices = poligonoActual->DameNumeroVertices();
  if (numVertices == 0) return;
  PonFilas(numVertices + 2);
  EscribeCabecera();
  for (int i = 0; i < numVertices; ++i) {
    PonCelda(0, i + 1, "V" + std::to_string(i + 1));
    PonCelda(1, i + 1, fijo(poligonoActual->DameX(i), 3));
    PonCelda(2, i + 1, fijo(poligonoActual->DameY(i), 3));
  }
  PonCelda(0, numVertices + 1, "V" + std::to_string(numVertices + 1));
  PonCelda(1, numVertices + 1, "");
  PonCelda(2, numVertices + 1, "");
}

bool TforVentanaPoligono::GuardaVertices() {
  if (!poligonoActual) return false;
  // A row the user has only started is not a vertex yet: storing it would put a
  // spurious vertex at the origin.
  const int n = VerticesCompletos();
  std::vector<std::pair<double, double>> antes;
  for (int i = 0; i < poligonoActual->DameNumeroVertices(); ++i)
    antes.emplace_back(poligonoActual->DameX(i), poligonoActual->DameY(i));
  poligonoActual->PonPropiedad("nVertices", n);
  bool cambia = static_cast<int>(antes.size()) != n;
  for (int i = 0; i < n; ++i) {
    poligonoActual->PonVerticeTexto("X", i, Celda(1, i + 1));
    poligonoActual->PonVerticeTexto("Y", i, Celda(2, i + 1));
    cambia = cambia || antes[static_cast<size_t>(i)] !=
                           std::pair{poligonoActual->DameX(i), poligonoActual->DameY(i)};
  }
  // An outline that changed is an edit of the project, to be saved.
  if (cambia) Cambios::DameInstancia()->PonIndicador("Cambios", true);
  return true;
}

bool TforVentanaPoligono::ValidaVertices() {
  const int filas = SG_Capas->rowCount();
  if (filas <= 1) return false;
  int ultima = filas - 1;
  if (!FilaCompleta(ultima)) --ultima;
  if (ultima >= 1 && !FilaCompleta(ultima)) --ultima;
  for (int f = 1; f <= ultima; ++f)
    for (int c = 1; c <= 2; ++c)
      if (!esNumero(Celda(c, f))) {
        SG_Capas->setCurrentCell(f, c);
        bool permitir = true;
        SG_CapasSelectCell(c, f, permitir);
        return false;
      }
  DibujaFondo();
  return true;
}

void TforVentanaPoligono::VerticesACoordenadas() {
  const int n = VerticesCompletos();
  coordenadas->DimensionaPuntos(n);
  for (int i = 0; i < n; ++i)
    coordenadas->AsignaPunto(i, real(Celda(1, i + 1), -100000.0f, 1000000.0f, 0.0f),
                             real(Celda(2, i + 1), -100000.0f, 1000000.0f, 0.0f), 0.0f);
}

namespace {

// The space of the floor whose outline is that polygon, if any.
Espacio* espacioDeContorno(ObjetoBase* planta, const Poligono* p) {
  if (!planta || !p) return nullptr;
  for (ObjetoBase* o : hijos::Todos(planta))
    if (auto* e = dynamic_cast<Espacio*>(o); e && cadena(e, "Poligono") == p->DameNombre()) return e;
  return nullptr;
}

}  // namespace

void TforVentanaPoligono::BorraVertice(int fila) {
  // A space's walls follow their sides: the one of the side that began at the vertex goes,
  // once the user agrees to lose its windows, and later sides move down one.
  BuscaModelo();
  Espacio* espacio = edificio && !plantaActual.empty()
                         ? espacioDeContorno(edificio->BuscaPorNombre(plantaActual), poligonoActual)
                         : nullptr;
  if (espacio && !Espacio::ConfirmaQuitarVentanas(espacio->ParedesDelLado(fila),
                                                  "Al eliminar el vértice se quitan con su lado estas ventanas:",
                                                  "¿Desea eliminarlo?"))
    return;
  const int filas = SG_Capas->rowCount();
  for (int f = fila; f < filas - 1; ++f) {
    PonCelda(1, f, Celda(1, f + 1));
    PonCelda(2, f, Celda(2, f + 1));
  }
  PonFilas(filas - 1);
  --numVertices;
  GuardaVertices();
  if (espacio) espacio->ActualizaTrasEliminarVertice(fila - 1);
  Redibuja();
}

void TforVentanaPoligono::SG_CapasSelectCell(int columna, int fila, bool& permitir) {
  permitir = true;
  const std::string texto = columna >= 1 && columna <= 2 ? Celda(columna, fila) : std::string();
  if (!texto.empty() && !esNumero(texto)) {
    AvisaValorNoValido(columna, fila);
    return;
  }
  const int ultima = SG_Capas->rowCount() - 1;
  if (FilaCompleta(fila) && fila != ultima) {
    GuardaVertices();
    if (ValidaVertices()) {
      Redibuja();
      MapaBitsImagen mapa(dibujo_);
      const int x = APixel("X", real(Celda(1, fila), -1000000.0f, 1000000.0f, 0.0f));
      const int y = APixel("Y", real(Celda(2, fila), -1000000.0f, 1000000.0f, 0.0f));
      mapa.PonColorPluma(kRojo);
      mapa.PonAnchoPluma(6);
      mapa.MueveA(x, y);
      mapa.LineaA(x, y);
      mapa.PonAnchoPluma(1);
      MuestraDibujo();
    }
  } else if (ultima >= 2 && FilaCompleta(ultima - 1) && Celda(1, ultima).empty() && Celda(2, ultima).empty()) {
    ++numVertices;
    PonFilas(ultima + 2);
    PonCelda(0, ultima, "V" + std::to_string(ultima));
    PonCelda(0, ultima + 1, "V" + std::to_string(ultima + 1));
  }
}

void TforVentanaPoligono::SG_CapasKeyPress(int tecla) {
  if (tecla != 13) return;
  GuardaVertices();
  const bool valida = ValidaVertices();
  CompruebaPoligonosPlanta();
  // The outline is drawn again at once rather than left as bare paper until the next
  // redraw.
  if (valida) Redibuja();
}

void TforVentanaPoligono::Edit1KeyDown(int tecla) {
  if (tecla != 13) return;
  Defectos* defectos = Defectos::DameInstancia();
  defectos->TamCuad = real(aModelo(Edit1->text()), 0.001f, 500.0f, 1.0f);
  tamRejilla = defectos->TamCuad;
  GuardaVertices();
  Redibuja();
}

void TforVentanaPoligono::FormMouseMove() {
  edX->setText("0");
  edY->setText("0");
}

int TforVentanaPoligono::UltimaFilaCompleta() const {
  int ultima = SG_Capas->rowCount() - 1;
  if (ultima > 0 && !FilaCompleta(ultima)) --ultima;
  if (ultima > 0 && !FilaCompleta(ultima)) --ultima;
  return ultima < 0 ? 0 : ultima;
}

int TforVentanaPoligono::FilaMasCercana(int ultima, float x, float y, float& d2) const {
  int fila = 0;
  d2 = 50000000.0f;
  for (int f = 1; f <= ultima; ++f) {
    double vx = 0, vy = 0;
    // A cell that is not a number cannot be measured: its row is passed over.
    if (!ConfiguracionRegional::TextoAReal(Celda(1, f), vx) || !ConfiguracionRegional::TextoAReal(Celda(2, f), vy))
      continue;
    const float dx = static_cast<float>(vx) - x, dy = static_cast<float>(vy) - y;
    const float d = dx * dx + dy * dy;
    if (d <= d2) {
      d2 = d;
      fila = f;
    }
  }
  return fila;
}
