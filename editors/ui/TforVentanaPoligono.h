#pragma once
// The plan editor "Definición Geométrica": the building drawn plant by plant in plan over
// a metric dot grid, the vertex grid of the outline being edited, and the layers of
// outlines, shades and lines. It edits the building, the polygon library and the line and
// shade lists in place and keeps only names across operations.
#include <string>

#include <QImage>
#include <QWidget>

class Coordenadas;
class DatosGenerales;
class Edificio;
class Linea;
class Muro;
class Poligono;
class Sombra;
class bdLineas;
class bdPoligonos;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;

class TforVentanaPoligono : public QWidget {
 public:
  explicit TforVentanaPoligono(QWidget* propietario = nullptr);
  ~TforVentanaPoligono() override;

  // ---- Frame.
  void FormActivate();
  // Image pixel of metres along "X" or "Y"; any other axis truncates the value.
  int APixel(const std::string& eje, float valor) const;
  // Metres of a pointer pixel (image pixel times zoom) along "X" or "Y".
  float AMetros(const std::string& eje, float pixel) const;
  // Truncated toward zero onto the 10-pixel grid.
  static int AjustaARejilla(int pixel);
  void Redibuja();
  // White paper with a dot per grid cell (or the background plan), the axes and the
  // vertex grid's header.
  void DibujaFondo();

  // ---- Layers.
  void DibujaPoligonosPlanta(const std::string& planta);
  void DibujaSombras();
  void DibujaLineasAuxiliares();
  void DibujaLineasCubierta();
  // Reference plants and window lines belong to the drawing aids, not built in yet.
  void DibujaPlantasReferencia() {}
  void DibujaLineasVentana() {}

  // ---- Vertex grid.
  void LimpiaVertices();
  void MuestraVertices();
  bool GuardaVertices();
  bool ValidaVertices();
  void VerticesACoordenadas();
  void BorraVertice(int fila);
  void SG_CapasSelectCell(int columna, int fila, bool& permitir);
  void SG_CapasKeyPress(int tecla);
  void Edit1KeyDown(int tecla);
  void FormMouseMove();

  // The drawing bitmap, in image pixels.
  const QImage& Dibujo() const { return dibujo_; }

  // ---- State.
  std::string plantaActual;
  std::string espacioActual;
  Poligono* poligonoActual = nullptr;
  int numVertices = 0;
  int verticeSeleccionado = 0;
  bool polilineaEnCurso = false;
  float tamRejilla = 1.0f;
  int origenX = 300;
  int origenY = 300;
  int anchoImagen = 600;
  int altoImagen = 600;
  float zoom = 1.0f;
  float factorZoom = 1.1f;
  QImage planoFondo;
  bool hayPlano = false;
  bool calibrandoPlano = false;
  bool movimientoAlterno = false;
  bool modoCubierta = false;
  QImage imagenRespaldo;
  int xInicio = 0, yInicio = 0;
  float xPulsado = 0, yPulsado = 0;
  float xMetros = 0, yMetros = 0;
  Muro* muroVentana = nullptr;
  float anchoVentana = 0, posicionVentana = 0;
  Linea* lineaSeleccionada = nullptr;
  Sombra* sombraSeleccionada = nullptr;
  Coordenadas* coordenadas = nullptr;
  Edificio* edificio = nullptr;
  bdPoligonos* bdPoligonos_ = nullptr;
  bdLineas* bdLineas_ = nullptr;
  DatosGenerales* datosGenerales = nullptr;

  QLabel* Imagen = nullptr;
  QScrollArea* Scroll = nullptr;
  QComboBox* cbListaPlantas = nullptr;
  QLineEdit* edCota = nullptr;
  QComboBox* cbEspacio = nullptr;
  QTableWidget* SG_Capas = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* edX = nullptr;
  QLineEdit* edY = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void BuscaModelo();
  std::string Celda(int columna, int fila) const;
  void PonCelda(int columna, int fila, const std::string& texto);
  void PonFilas(int filas);
  void EscribeCabecera();
  bool FilaCompleta(int fila) const;
  // The vertices up to the last complete row: a started row counts once both cells are filled.
  int VerticesCompletos() const;
  void DibujaLineas(int tipo, std::uint32_t color);
  void MuestraDibujo();
  QImage dibujo_;
};
