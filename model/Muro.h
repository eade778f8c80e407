#pragma once
// The common base of every plane element standing in a space: exterior, interior,
// ground-contact and Trombe walls, roof elements and the special walls. It holds the
// element's construction, where it stands (location token, own plan polygon or a
// rectangle of height and width, origin, azimuth and tilt), the additional-capacity and
// ventilation names, and its 3D vertex list; it turns its position into that vertex list
// (MuroGeometria.cpp), derives its plane, azimuth and tilt from given vertices
// (MuroPlano.cpp) and answers the questions the spaces and writers ask (MuroPruebas.cpp).
//
// Its parent is its space; its children are its windows and doors. The kind code is set
// by each subclass: a Muro is only ever built as the base part of one.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "core/DeclaracionesBDL.h"
#include "core/ObjetoBase.h"
#include "core/ListaCadenas.h"
#include "model/Punto3D.h"

class Coordenadas;
class Error;
class RejillaPlanta;

class Muro : public Contenedor {
 public:
  // A plan point in metres, single precision as the geometry works in.
  struct PuntoPlano {
    float x = 0.0f;
    float y = 0.0f;
  };

  // How many vertices a wall keeps of its own (puntos).
  static constexpr int kMaximoVertices = 100;
  // A numeric input that was not given.
  static constexpr float kAusente = -1e10f;

  ~Muro() override;

  // ---- Named properties.
  using ObjetoBase::DameColor;
  using ObjetoBase::DameLista;
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonLista;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;  // "Modificado"
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // "Capacidad", "TipoCapa", "Ventilacion": appended to the list, which is not cleared.
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;  // "Modificado"
  // "Capacidad" and "Ventilacion" take the list's entries that are not empty.
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;
  // Sets a state word directly ("colorX", ..., "colorPolígono"); "TipoElementoCA" stores
  // the value's decimal text. Any other key is reported and changes nothing.
  virtual void AsignaColorPropiedad(const std::string& propiedad, int valor);

  // Position and name-reference properties of another object, with their state words;
  // the name, lists and geometry stay. Marks the wall as modified.
  void Copia(ObjetoBase* origen) override;
  void CopiaDeMuro(Muro* origen) { Muro::Copia(origen); }
  // The properties of another wall (its kind's own and the base's) without its windows;
  // only the exterior wall's copy also carries windows, so it answers this apart.
  virtual void CopiaSinHuecos(ObjetoBase* origen) { Copia(origen); }
  // This wall's properties into another wall, with their state words; no windows.
  void CopiaEn(Muro* destino) {
    if (destino && destino != this) destino->CopiaSinHuecos(this);
  }

  // A window joins this wall at offset x along it, keeping its name and every property
  // (a name the wall holds already gives way to the wall's own default name); it is not
  // taken off the wall it stood on.
  void AcogeHueco(ObjetoBase* hueco, float x);

  // ---- Answers of the model interface.
  void Muestra() override {}
  void Actualiza() override {}
  void OperacionDeElemento() override {}
  using ObjetoBase::ImprimeElementoPDF;
  void ImprimeElementoPDF(DocumentoPDF&) override {}
  bool EsValidoPlanta() override;  // the space's answer
  // The windows' references, then the construction in the program's closure list.
  void MarcaReferencias() override;
  bool TieneReferencia() override;  // some ventilation element is attached
  void Borra3D() override;          // takes the wall out of the 3D scene

  // ---- Description blocks (MuroBDL.cpp). Each wall kind writes its header and own
  // lines, then one of these bodies, which closes the block and appends the wall's
  // CONSTRUCTION object (and the ventilation object of a Trombe special element).
  // Project file and every description but the engine's input.
  void EscribeBDL(std::ostream& salida) override;
  // The engine's input: a floor of its space names the inverted closure "I_<name>".
  void EscribeBDLCerramiento(std::ostream& salida) override;
  // The export for the outside certification program.
  void EscribePD2(std::ostream& salida) override;
  void EscribePD2Cerramiento(std::ostream& salida) override;
  // The common lines of a wall block.
  void LeeBDL(LeerBDL& lector) override;
  // Before the export: a floor slab with its own polygon gets the polygon with x and y
  // exchanged in the program polygon list (PoligonoMirror names it).
  virtual void CreaPoligonoEspejo(int opcion = 0);
  // "bien" or "mal" for the wall's kind in the check log, by its construction.
  void CompruebaConstruccion();

  // The additional capacities of special walls are made by their own catalogue; it
  // installs here how to generate a wall's standard capacities (names of the created
  // ones appended to the list) and how to list every generated capacity. Until then
  // none are generated or listed.
  struct CapacidadesEspeciales {
    std::function<void(const std::string& muro, float area, float renovaciones, ListaCadenas& creadas)> genera;
    std::function<void(ListaCadenas& nombres)> nombres;
  };
  static void PonCapacidadesEspeciales(CapacidadesEspeciales capacidades);

  // A text that can stand between double quotes in a description (no quote, no line
  // break, no NUL).
  static bool TextoEscribible(const std::string& texto);
  // The error message that refuses such a text for a key (the key in the message's own
  // encoding, the value as stored).
  static void AvisaTextoRechazado(const std::string& clave, const std::string& valor);

  // ---- Vertices.
  int DameNumeroVertices() const;
  void DameVertice(int indice, float& px, float& py, float& pz) const;
  Coordenadas* DameCoordenadas() { return coordenadas.get(); }
  const Coordenadas* DameCoordenadas() const { return coordenadas.get(); }

  // ---- Geometry from the wall's position (MuroGeometria.cpp).
  // Rebuilds the vertex list from the location, the space, the floor and the building,
  // and adds the wall to the 3D scene (first time) or refreshes it.
  void CalculaGeometria();
  // The same; in the additional-capacities edition it also keeps the slope length, width
  // and azimuth used (alturaCA, anchuraCA, azimuthCA).
  void RecalculaGeometria();
  // The wall, then each of its windows (through the window geometry the window class
  // installs; until then the windows are left as they are).
  void CalculaGeometriaConHuecos();
  using CalculoHueco = std::function<void(ObjetoBase& hueco)>;
  static void PonCalculoHueco(CalculoHueco calculo);
  // The ends of a side of a library polygon ("V0" the unit axis). False, with a message,
  // when the polygon is not in the library; false when the side does not exist.
  bool DameLadoPoligono(const std::string& nombrePoligono, const std::string& vertice, PuntoPlano& inicio,
                        PuntoPlano& fin);
  // Carries n plan points from the unit frame into the frame given by a (start), b (end),
  // the azimuth in degrees (beyond +-1e8: the direction from a to b) and an offset (-1e10:
  // a's coordinate). Output and input may be the same array.
  static void TransformaPuntos(PuntoPlano a, PuntoPlano b, float azimut, float dx, float dy, int n,
                               PuntoPlano* salida, const PuntoPlano* entrada);
  static void ColocaConEjes(PuntoPlano a, PuntoPlano b, float azimut, float dx, float dy, int n,
                            PuntoPlano* salida, const PuntoPlano* entrada) {
    TransformaPuntos(a, b, azimut, dx, dy, n, salida, entrada);
  }
  // TransformaPuntos on the side of a library polygon; false (points unchanged) when the
  // side cannot be found.
  bool ColocaSobreLado(const std::string& nombrePoligono, const std::string& vertice, float azimut, float dx,
                       float dy, int n, PuntoPlano* salida, const PuntoPlano* entrada);

  // ---- Plane, azimuth and tilt from given vertices (MuroPlano.cpp).
  // Copies the points (at most kMaximoVertices: a longer list is refused with a message
  // and the wall keeps its old values), then computes plane and orientation.
  bool AsignaCoordenadas(const Coordenadas& vertices);
  void CalculaPlanoYPoligono();
  void CalculaAzimutInclinacion();
  // The floor-slab pair: polygon with x and y exchanged and the later points reversed;
  // a horizontal slab's azimuth is the bearing of its first edge.
  void CalculaPlanoYPoligonoEnEspacio(bool enEspacio);
  void CalculaAzimutInclinacionEnEspacio(bool enEspacio);

  // ---- Tests (MuroPruebas.cpp).
  bool EsSuelo() const;
  bool EsTecho() const;
  static bool VerticesComunes(const Muro& a, const Muro& b);
  // The length of the sides along which no other space of the floor stands (nor an
  // adiabatic interior wall of the space whose polygon has the side). The grid, built
  // once for many slabs of one floor, answers the floor's questions; without it the
  // floor is gridded for this call.
  float CalculaPerimetroExpuesto();
  float CalculaPerimetroExpuesto(const RejillaPlanta* rejilla);
  bool UsaPoligono(const std::string& nombrePoligono) const { return poligono == nombrePoligono; }

  // The space holding the wall and that space's floor (null when there is none).
  ObjetoBase* DameEspacio() const;
  ObjetoBase* DamePlantaDelEspacio() const;

  // ---- Fields.
  float inclinacion = 90.0f;
  int colorInclinacion = estadovalor::kPorDefecto;
  // Wall geometry: base level, base start and direction, side names, base length.
  float zfwall = 0.0f;
  PuntoPlano origenBase;
  PuntoPlano direccionBase;
  std::string viexw;
  std::string viz;
  std::string polyf;
  std::string polyz;
  float longi = 0.0f;
  // The wall's own copy of given vertices (plane computation), at most kMaximoVertices.
  std::vector<Punto3D> puntos;
  int nVertices = 0;
  Punto3D normal;
  float Tilt = 0.0f;          // radians
  float azimuthNormal = 0.0f;  // bearing of the horizontal part of the normal, degrees
  std::string Npoligono;       // polygon made by the plane computation
  ObjetoBase* LaPlanta = nullptr;  // floor of the generating space; not owned
  std::string ElEspacio;           // name of the generating space
  bool PolCreado = false;
  bool MuroCalculado = false;
  std::unique_ptr<Coordenadas> coordenadas;
  float AreaSuelo = -1.0f;
  float PerimetroSuelo = -1.0f;
  bool RequisitosMinimos = true;
  int colorNombre = estadovalor::kPorDefecto;
  std::string construccion = "Ninguno";
  int colorConstruccion = estadovalor::kPorDefecto;
  float altura = 0.0f;
  int colorAltura = estadovalor::kPorDefecto;
  std::string origen = "Ninguno";
  int colorOrigen = estadovalor::kPorDefecto;
  std::string poligono = "Ninguno";
  int colorPoligono = estadovalor::kPorDefecto;
  float x = 0.0f;
  int colorX = estadovalor::kPorDefecto;
  float y = 0.0f;
  int colorY = estadovalor::kPorDefecto;
  float z = 0.0f;
  int colorZ = estadovalor::kPorDefecto;
  float azimuth = 0.0f;
  int colorAzimuth = estadovalor::kPorDefecto;
  float anguloRadianes = 0.0f;
  int colorAnguloRadianes = estadovalor::kPorDefecto;
  float anchura = 0.0f;
  int colorAnchura = estadovalor::kPorDefecto;
  bool crear = true;  // not yet in the 3D scene
  std::string nombreRoofPond;
  int colorRoofPond = estadovalor::kPorDefecto;
  std::string pdec = "Ninguno";
  std::string airRadiator = "Ninguno";
  bool modificado = false;
  // What the last RecalculaGeometria used in the additional-capacities edition.
  float alturaCA = 0.0f;
  float anchuraCA = 0.0f;
  float azimuthCA = 0.0f;
  std::string PoligonoMirror;
  std::string tipoElementoCA;
  int colorTipoElementoCA = estadovalor::kPorDefecto;
  ListaCadenas lCapacidades;
  ListaCadenas lTiposCapacidad;
  ListaCadenas lVentilacion;
  Error* catalogo;  // process-wide; not owned

 protected:
  explicit Muro(std::string nombre);
  // A text that the description writes between double quotes must not hold a quote or a
  // line break; such a text is refused with a message naming the key (false).
  bool TextoAdmitido(const std::string& clave, const std::string& valor);
  // A text key of a wall kind's own block: when present, its value without quotes is
  // stored with the state "read from a file", unless TextoAdmitido refuses it.
  bool LeeTextoPropio(const LeerBDL& lector, const std::string& clave, std::string& valor, int& estadoValor);

 private:
  // Steps shared by CalculaGeometria and RecalculaGeometria; false when the run ended
  // before the scene was reached.
  bool Calcula(float& h, float& anchuraUsada, float& azimutUsado);
  // The wall's plane outline and the heights of its points, from a polygon or from a side.
  bool PlanoDePoligono(const std::string& nombrePoligono, bool suelo, bool sobreLaAltura, float h, float cosT,
                       float sinT, std::vector<PuntoPlano>& plano, std::vector<float>& cotas);
  bool PlanoDeLado(const std::string& poligonoEspacio, bool coordenadasPropias, float X, float Y, float h, float cosT,
                   float sinT, float& W, float& Az, std::vector<PuntoPlano>& plano, std::vector<float>& cotas);
  void MuestraEnEscena(const ObjetoBase* planta, const ObjetoBase* espacio);
  void PlanoYPoligono(bool enEspacio);
  void AzimutInclinacion(bool enEspacio);
  // The body shared by EscribeBDL and EscribeBDLCerramiento.
  void EscribeCuerpo(std::ostream& salida, bool paraMotor);
  void EscribeLineasCapacidades(std::ostream& salida, bool generar);
  void GeneraCapacidades();
  void EscribeVentilacionTrombe(std::ostream& salida);

 protected:
  // Removes the wall's previous plane polygon when nothing else uses it; false when
  // another element uses it and it stays.
  bool OlvidaPoligonoPlano();
};
