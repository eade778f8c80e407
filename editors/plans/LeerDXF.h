#pragma once
// Reader of ASCII DXF drawings as background plans: lines, polylines, circles and arcs
// become straight segments in plan coordinates relative to the drawing's lower-left
// corner, scaled to metres (or to pixels for the plan editor's picture). Only the small
// subset a plan needs is looked at; everything else is passed over pair by pair.
//
// One object serves one reading: create it, run one entry operation, read the extents,
// the layers and the segments, delete it. The VTK line data is built from `puntos` and
// `lineas` in editors/ui (LineasDXF.h).
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The plan editor's picture: 24-bit, rows from the top, three bytes (R, G, B) a pixel.
struct ImagenDXF {
  int ancho = 0;
  int alto = 0;
  std::vector<uint8_t> rgb;
};

class LeerDXF {
 public:
  static constexpr int kMaximoLineas = 1000000;
  static constexpr int kSegmentosCurva = 72;
  static constexpr double kCota = 0.00005;
  static constexpr int kPixelesPorUnidad = 32;

  // Called when ENTITIES starts in the 3D mode: leaves in the list the layers to draw.
  using EligeCapas = std::function<void(std::vector<std::string>& capas)>;
  // The main window's DXF open dialog: the chosen path, or empty when cancelled.
  using BuscaDXF = std::function<std::string()>;

  LeerDXF();
  ~LeerDXF();
  LeerDXF(const LeerDXF&) = delete;
  LeerDXF& operator=(const LeerDXF&) = delete;

  // The plan editor's load-plan button: sizes the picture at 32 pixels per drawing unit,
  // draws every segment of every layer into it and writes it as a bitmap into the
  // temporary directory under the drawing's base name. False when nothing was written.
  bool LeeEnImagen(const std::string& fichero, ImagenDXF& imagen, const BuscaDXF& busca = {});
  // The 3D view's plan loading: `unidad` metres per drawing unit; the layers of the
  // LAYER table, reduced by `elige`. False (after a message) when there is no line data.
  bool LeeConCapas(const std::string& fichero, float unidad, const EligeCapas& elige);
  // A stored background plan: `fichero` is the name in the plans directory; when the file
  // is missing and the user finds it elsewhere, it is copied there and `fichero` becomes
  // the name the plan must keep.
  bool LeeParaPlano(std::string& fichero, float unidad, const std::vector<std::string>& capasPlano,
                    const BuscaDXF& busca);

  // The pre-pass: the box of every entity of every layer. Silent when the file cannot be
  // opened or read (the box keeps its start values).
  void CalculaLimites(const std::string& fichero);

  // Results.
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  float cajaXMax = -10000, cajaXMin = 10000, cajaYMax = -10000, cajaYMin = 10000;
  std::vector<std::string> capas;
  std::vector<std::array<double, 3>> puntos;  // the segment ends
  std::vector<std::array<int32_t, 2>> lineas;  // the segment table, in the order added
  int32_t numeroLineas = 0;
  int32_t numeroPuntos = 0;
  bool desbordado = false;
  const int32_t segmentosCurva = kSegmentosCurva;

 private:
  enum class Modo { Imagen, Capas, Plano };
  struct Fallo;  // a malformed value: file, line and what was expected
  struct Desborde {};

  bool Abre(const std::string& ruta);
  void Cierra();
  bool LeeGrupo();
  bool Codigo(const char* c) const { return codigo == c; }
  float Real();
  int Entero();

  void Recorre(Modo modo, const EligeCapas& elige, const std::vector<std::string>* capasPlano);
  void LeeTablaCapas();
  void LeeLinea();
  void LeePoliLineaLigera();
  void LeePoliLinea();
  void LeeVertice(bool primero, int32_t& primerPunto, int32_t& anterior);
  void LeeCirculo();
  void LeeArco();
  void CapaDe(bool& enCapa);
  int32_t AgregaPunto(float x, float y);
  void AgregaSegmento(int32_t a, int32_t b);

  void LimitesLinea();
  void LimitesPoliLineaLigera();
  void LimitesPoliLinea();
  void LimitesVertice();
  void LimitesCirculo();
  void LimitesArco();
  static void Caja(float v, float& mayor, float& menor);

  void AvisaFallo(const Fallo& f) const;
  bool DibujaImagen(ImagenDXF& imagen) const;

  FILE* fichero = nullptr;
  std::string ruta_;
  long lineaFichero_ = 0;
  bool fin_ = false;
  std::string codigo;
  std::string valor;
  std::string numero_;
  float escalaX = 1, escalaY = 1;
  bool todasLasCapas_ = false;
};
