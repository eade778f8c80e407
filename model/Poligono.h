#pragma once
// A named outline in plan (a floor, a space or a roof element seen from above): the
// vertices in order, in metres, the closing side running from the last vertex back
// to the first. Floors and spaces name their polygon; the polygons live in the
// polygon library (bdPoligonos), which writes them as POLYGON blocks.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class Error;
class MapaBits;

class Poligono : public ObjetoBase {
 public:
  static constexpr std::uint8_t kTipo = 9;
  using Vertice = std::array<double, 3>;  // x, y, z (z is always 0)

  explicit Poligono(std::string nombre);
  ~Poligono() override;

  // Registers the polygon's creator for its kind with the child factory, so that
  // containers (the polygon library among them) can build polygons.
  static void Registra();

  // The other polygon's vertices (x and y); the side flags start cleared.
  void Copia(ObjetoBase* origen) override;

  // ---- Vertices.
  int DameNumeroVertices() const { return numeroVertices; }
  double DameX(int i) const { return vertices[static_cast<size_t>(i)][0]; }  // 0 <= i < n
  double DameY(int i) const { return vertices[static_cast<size_t>(i)][1]; }
  // An index outside the polygon shows a message and gives (0, 0).
  void DameVertice(int i, double& x, double& y) const;

  // ---- Named properties.
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;  // "Nombre", "Numero puntos"
  void DamePropiedad(const std::string& propiedad, int& valor) override;          // "Numero puntos", "Contorno"
  void DamePropiedad(const std::string& propiedad, char& valor) override;         // "Enfriamiento"
  void DameVertices(const std::string& propiedad, TablaVertices& filas) override; // "Vertices"
  // "Numero puntos": the count; room is made for vertices beyond the storage.
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // "Contorno": the selected side is cleared whatever the value; "nVertices": new
  // storage of that many vertices at the origin.
  void PonPropiedad(const std::string& propiedad, int valor) override;
  // "X" or "Y" of a vertex.
  void PonVertices(const std::string& coordenada, int indice, float valor) override;
  // "Visible" and "Lineas contorno": the n side bytes.
  void DamePropiedadIndice(const std::string& propiedad, std::vector<std::uint8_t>& bytes) const;
  // "Visible" of one side.
  virtual void PonPropiedadIndice(const std::string& propiedad, int indice, std::uint8_t valor);
  // "X" or "Y" of a vertex from a typed text (limits +-1,000,000, default 0).
  virtual void PonVerticeTexto(const std::string& coordenada, int indice, const std::string& texto);

  // ---- Editing.
  // Nothing when a vertex lies closer than 0.2 m.
  void AnadeVertice(double x, double y);
  // After vertex i (-1 puts it first); nothing for i outside -1..n-1 or a vertex
  // closer than 0.2 m.
  void InsertaVertice(double x, double y, int i);
  // Asks for confirmation; the index removed, or -1.
  int EliminaVerticeCercano(double x, double y, double tolerancia);

  // ---- Searches (plan coordinates in metres).
  // The first vertex within the selection radius, for the caller to move; null when none.
  Vertice* BuscaVerticeCercano(double x, double y);
  // The first vertex within 0.01 m with its index; null and -1 when none.
  Vertice* BuscaVerticeExacto(double x, double y, int& indice);
  // The first side within 0.08 m of the point (0.1 m across near-vertical sides), or -1.
  int BuscaLadoCercano(double x, double y) const;
  // 3 when a side lies under the point (it becomes the selected side), else 0.
  int BuscaLadoPorDistancia(double x, double y);
  // Location code (0 outside, 1 inside, 2 vertex, 3 side); on a side the refined
  // search sets the selected side.
  int BuscaLadoSobrePunto(double x, double y);
  int ContienePunto(double x, double y, int& lado) const;
  // Location code of a click on the plan (0 outside, 1 inside, 2 vertex, 3 side, whose
  // index goes in lado, else -1). As BuscaLadoSobrePunto, except a point that only the
  // angle test puts on a side, with no side's band about it (the middle of a long narrow
  // outline), lies inside or outside as the winding says. Changes nothing.
  int LocalizaClic(double x, double y, int& lado) const;
  // 1 when inside; with estricto a point on the outline is outside.
  int EsInterior(double x, double y, bool estricto) const;
  // True when two sides cross.
  bool CompruebaPoligono() override;
  // The outline's area in square metres; returns 0.
  int DameAreaContorno(double& area) override;

  // ---- Drawing on a plan-editor bitmap: pixel = (x0 + x * 10 / escala, y0 - y * 10 / escala).
  void Dibuja(MapaBits& mapa, std::uint32_t color, double x0, double y0, double escala) const;
  void DibujaResaltado(MapaBits& mapa, std::uint32_t color, double x0, double y0, double escala) const;

  // ---- Description block.
  void EscribeBDL(std::ostream& salida) override;  // nothing below three vertices
  void LeeBDL(LeerBDL& lector) override;

  // ---- Fields.
  int numeroVertices = 0;
  std::vector<Vertice> vertices;              // storage; the first numeroVertices are the outline
  std::vector<std::uint8_t> visibles;         // per side (side i: vertex i to vertex i + 1)
  int ladoSeleccionado = -1;                  // side found by the last side search
  std::vector<std::uint8_t> lineasContorno;   // per side: drawn 2 pixels wide when 1
  Error* catalogo;                            // not owned
  char enfriamiento = 3;

 private:
  void Reserva(int n);
  void Libera();
  bool HayVerticeAMenosDe(double x, double y, double distancia) const;
  void DibujaCon(MapaBits& mapa, std::uint32_t color, double x0, double y0, double escala, int anchoLado,
                 int anchoMarca, std::uint32_t colorMarca) const;
};
