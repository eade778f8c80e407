#pragma once
// The window solar view's model: one window of the building in its own frame (x along
// the width from the left edge, y across the wall from the outer face inward, z up from
// the sill; centimetres), its overhang, side fins and reveals, the stereographic chart
// of the sky seen from the centre of the glass, the sun positions of 21 December,
// 21 September/March and 21 June, the remote obstructions and the shaded fraction of
// the glass. What is drawn goes through DibujoVentana, so the computations run without
// a display.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/PoligonoSombra.h"
#include "model/Rayo.h"
#include "model/poligono.h"

class Coordenadas;
class PLinea;
class VVentana;

// An outline on the stereographic chart: 80 chart points in drawing order (four sides of
// 20 for a quad) and the point ids of its one cell.
struct PoligonoStereo {
  PoligonoStereo();
  std::array<std::array<float, 3>, 80> puntos{};
  std::array<int, 80> ids{};
};

// What the view draws; every call is a no-op by default (a run without a display).
class DibujoVentana {
 public:
  virtual ~DibujoVentana() = default;
  // The 3D scene of the captured window (points, wall piece and flags are filled).
  virtual void Escena3D(const VVentana&) {}
  // The chart outlines of the window's own elements (estereo is filled).
  virtual void Estereografica(const VVentana&) {}
  // The obstruction outlines just read (obstaculos is filled).
  virtual void Obstaculos(const VVentana&) {}
  // A sun mark of the given radius centred at a chart point.
  virtual void MarcaSol(const std::array<double, 3>& /*centro*/, double /*radio*/) {}
  virtual void BorraMarcasSol(int /*numero*/) {}
  virtual void QuitaSombras() {}
  // Ten quads: first shadows of overhang, left fin and right fin (outer-face plane),
  // second shadows of the same (glass plane), then the four setback quads.
  virtual void DibujaSombras(const std::array<std::array<Punto3D, 4>, 10>& /*cuadros*/) {}
  virtual void AnadePuntoGrafico(int /*hora*/, float /*fraccion*/, int /*dia*/) {}
  virtual void RenderizaEstereo() {}
  virtual void Renderiza3D() {}
};

class VVentana {
 public:
  // Places of the 16 geometry values.
  enum Geometria {
    kAnchura, kAltura, kLongOA, kLongOB, kLongOD, kAngulo, kLongOW, kLongLA, kLongLB, kLongLD,
    kLongLH, kLongRA, kLongRB, kLongRD, kLongRH, kRetranqueo, kValoresGeometria
  };
  // Places of the shading polygons.
  enum Sombras {
    kVidrio, kHuecoExterior, kVoladizo, kAletaIzquierda, kAletaDerecha, kJambaIzquierda,
    kDintel, kJambaDerecha, kAlfeizar, kSombraVoladizo, kSombraVoladizoFachada,
    kSombraAletaIzquierda, kSombraAletaIzquierdaFachada, kSombraAletaDerecha,
    kSombraAletaDerechaFachada, kSombraJambaIzquierda, kSombraDintel, kSombraJambaDerecha,
    kSombraAlfeizar, kPoligonosSombra
  };
  // Places of the chart outlines.
  enum Contornos { kEstVoladizo, kEstAletaDerecha, kEstAletaIzquierda, kEstJambas, kEstSuelo = 7, kEstBorde };

  VVentana();
  virtual ~VVentana();
  VVentana(const VVentana&) = delete;
  VVentana& operator=(const VVentana&) = delete;

  void PonDibujo(DibujoVentana* d) { dibujo = d; }
  // Back to no window: one empty node, the flags set, the counters and the read
  // obstructions cleared; the saved camera stays.
  void Reinicia();

  void AnadePoligono(int tipo, const std::string& planta, const std::string& espacio,
                     const std::string& nombre, const std::vector<float>& geometria);
  // Capture from a node holding the normal and the 16 values (centimetres, radians).
  void CargaVentana(const poligono& portador);
  // Capture from "VENTANA.DAT" in the working folder (metres). False, with nothing
  // changed, when the file cannot be opened or holds fewer than 19 numbers.
  bool LeeVentana(std::string* error = nullptr);
  void CalculaObservador();
  void ProyectaPunto(const std::array<double, 3>& p, int limitar);
  // Fills the point table and the wall piece from the node, then draws the scene.
  const std::array<std::array<float, 3>, 36>& Dibuja3D(const poligono& nodo);
  void DibujaEstereografica();
  void ProyectaCuadrilatero(PoligonoStereo& destino, int k);
  void ProyectaSuelo(PoligonoStereo& destino);
  void ProyectaContorno(PoligonoStereo& destino);
  // 20 points from a toward b (b excluded) at equal angles seen from the viewpoint,
  // also put in the first 20 slots of linea.
  std::vector<Punto3D> DivideLado(const Punto3D& a, const Punto3D& b, PLinea& linea) const;
  void QuitaSombras();
  // Plays the sun positions of "Posicion.dat". False when the file cannot be read.
  bool ReproducePosiciones(std::string* error = nullptr);
  void MarcaSol(const std::array<float, 3>& direccion);
  float CalculaFraccionSombra(const Rayo& rayo);
  void BorraMarcasSol();

  // "Posicion.dat" for the locality; false when it cannot be written.
  bool CalculaPosicionesSolares(float latitud, float longitud, float longitudReferencia);
  // "Objetos.dat": the shades and building shades among nodos in the frame of the
  // window whose four corners are given. False when the file cannot be written.
  bool EscribeObstaculos(const Coordenadas& ventana, const std::vector<const poligono*>& nodos);
  // Reads "Objetos.dat" back into obstaculos. False when it cannot be opened.
  bool LeeObstaculos();

  // The view's own scene nodes; node 0 carries the window.
  std::vector<std::unique_ptr<poligono>> nodos;
  int numNodos = 0;
  int numPosiciones = 0;
  int numPosicionesVistas = 0;
  int numObstaculos = 0;
  int numMarcasSol = 0;
  int marcasCreadas = 0;
  int construida = 0;
  int sombrasDesplazadas = 0;
  std::array<std::array<float, 3>, 36> puntos{};
  std::array<double, 3> observador{};
  std::array<double, 3> proyectado{};
  double radioEstereo = 1000.0;
  int puntosPorLado = 20;
  double puntosPorLadoReal = 20.0;
  std::array<std::array<float, 3>, 16> puntosMuro{};
  // The wall piece's horizontal margin and its top and bottom levels.
  float margen = 0.0f, nivelSuperior = 0.0f, nivelInferior = 0.0f;
  std::array<float, 3> normal{};
  int hayVoladizo = 1, hayAletaIzquierda = 1, hayAletaDerecha = 1, hayRetranqueo = 1;
  std::array<PoligonoSombra, kPoligonosSombra> poligonosSombra;
  std::array<PoligonoStereo, 9> estereo;
  std::vector<PoligonoStereo> obstaculos;
  // The shadows of the last fraction, drawn: first and second quads and setback quads.
  std::array<std::array<Punto3D, 4>, 10> cuadrosSombra{};

 private:
  bool hayProtecciones() const { return hayVoladizo || hayAletaIzquierda || hayAletaDerecha || hayRetranqueo; }
  // Projects the caster's corners along the ray onto the plane; false when a corner
  // does not reach it.
  bool proyectaSombra(int caster, int plano, int destino, const Punto3D& direccion);
  void proyectaLado(PoligonoStereo& destino, int lado, const Punto3D& a, const Punto3D& b);

  DibujoVentana* dibujo = nullptr;
  std::array<bool, kPoligonosSombra> sombraValida{};
};
