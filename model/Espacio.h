#pragma once
// A space: one room or zone of a floor, a plan polygon raised to a height and placed on
// its floor, with its type, multiplier, operating condition, hygrometry, lighting and
// ventilation data. Its children are its enclosing elements (walls, floors, ceilings,
// roofs); its parent is its floor, whose parent is the building.
//
// Editors, the 3D view and the other space operations reach it through its named
// properties. Its 3D outline (the plan polygon placed in building coordinates at the
// level of its floor) is rebuilt by Dibuja3D.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "core/DeclaracionesBDL.h"
#include "core/ObjetoBase.h"
#include "model/Muro.h"

class Coordenadas;
class MapaBits;
class Edificio;
class PoliLinea;
class TablaInforme;
class PanelVista3D;
class Poligono;

class Espacio : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = 2;

  // A plan point in metres, single precision as the placement works in.
  struct PuntoPlano {
    float x = 0.0f;
    float y = 0.0f;
  };

  explicit Espacio(std::string nombre);
  ~Espacio() override;

  // Gives the child factory the space's creator and the creators of the wall kinds the
  // space makes (also done at start-up when linked in).
  static void Registra();

  // ---- Named properties.
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  // Text is how real properties are set; setting one from a real does nothing.
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, int valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;

  double DameSuperficie() override;  // area of the 3D outline
  std::string DameEtiqueta() override;  // the name of its plan polygon
  // Takes the child out and destroys it, with its plan polygon when nothing else uses it.
  void QuitaHijo(ObjetoBase* hijo) override;
  // Takes the space out of the 3D scene; the next outline build adds it anew.
  void Borra3D() override;
  // Fills this space from another one through its getters.
  void Copia(ObjetoBase* origen) override;
  // The six cells of the spaces table of the report.
  void ImprimeElementoPDF(ListaCadenas& celdas) override;
  using ObjetoBase::ImprimeElementoPDF;
  // Its row of the certification report's lighting table: name, lighting power and the
  // object and reference lighting efficiency values.
  void EscribeFilaInforme(TablaInforme& documento);

  // ---- Non-virtual operations.
  float DameZ() const { return z; }
  int DameNumeroPuntos() const;
  void DamePunto(int i, float& px, float& py, float& pz) const;
  const Coordenadas& DameCoordenadas() const { return *coordenadas; }
  Coordenadas& DameCoordenadas() { return *coordenadas; }
  // The space's entry in the check log.
  void Comprueba();
  // Why the engine would find no operating condition for the space (none of its kind
  // carries its "Tipo de uso"), in the user's words; empty when it has one.
  std::string SinCondicionDeSuTipo();
  // The nine cells of the hygrometry table of the compliance report.
  void DameFilaResumen(ListaCadenas& celdas);
  // Uses of a polygon name by the space itself and by its elements.
  int CuentaUsosPoligono(const std::string& nombrePoligono);

  // ---- Description blocks (EspacioBDL.cpp). Line ends are "\n"; the file writer
  // turns them into CRLF.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  // The block for the given edition (conditions translated from the running one).
  void EscribeBDLEspacio2(std::ostream& salida, unsigned char edicion) override;
  // The short block of the outside certification export; nothing for a multiplied space.
  void EscribePD2(std::ostream& salida) override;
  void EscribeZona(std::ostream& salida);
  // The SYSTEM block of a conditioned space; false (nothing written) otherwise.
  bool EscribeSistema(std::ostream& salida);
  // Pushes the outline's area into the space's operating condition.
  void ActualizaAreaCondicion();
  // Replaces a condition that the current condition library no longer has.
  void CorrigeCondicionObsoleta();
  void PonCalefaccion() { marcaCalefaccion = true; }
  void PonRefrigeracion() { marcaRefrigeracion = true; }
  void QuitaCalefaccion() { marcaCalefaccion = false; }
  void QuitaRefrigeracion() { marcaRefrigeracion = false; }
  void QuitaACS() { marcaACS = false; }
  bool TieneCalefaccion() const { return marcaCalefaccion; }
  bool TieneRefrigeracion() const { return marcaRefrigeracion; }
  // The outdoor air its own air changes ask, m³/h, for a conditioned space (0 for any
  // other, or a multiplied copy): the air changes per hour the project requires (its own
  // in a tertiary building when given, else the description's "Renovaciones") times its
  // volume (its "Volumen" when given, else its area times its height or its floor's).
  double VentilacionPropia();

  // ---- 3D outline.
  // Rebuilds the outline from the plan polygon and the placements of the space, its
  // floor and the building, and adds it to (or refreshes it in) the building scene.
  void Dibuja3D();
  // The 3D outline alone, for the model's own searches when no view has drawn it; false
  // without a polygon of vertices.
  bool ColocaContorno();
  // The outline and then the space's elements (walls add their own drawing).
  void Dibuja3DConMuros();
  // The plan picture of the reports: the floor paints itself, then the space's outline
  // is filled in red at the floor's origin and scale. Nothing without a floor outline.
  void DibujaEnMapaBits(MapaBits& mapa);

  // ---- Envelope elements (EspacioCerramientos.cpp).
  // The element of a role word ("Suelo", "SueloExterior", "SueloInterior", "Techo",
  // "TechoInterior", "TechoExterior", "TechoTerreno", "ParedExterior", "ParedTrombe",
  // "ContactoTerreno", "ParedInterior", "Pared"): the one the space has, else a new child
  // with its name, "Origen" and default construction ("Pared" creates nothing). Side words
  // use the side in "Contorno"; the kind matters only for "Techo". Null for any other word.
  // The element's geometry is left to the caller.
  Muro* GeneraCerramientos(const std::string& palabra, std::uint8_t tipo) override;
  // The floor or ceiling of the word, with its geometry computed again.
  // The project's default construction for the elements of a factory word ("Suelo",
  // "ParedInterior", ...); empty for a word that has none.
  static std::string ConstruccionPorDefecto(const std::string& palabra);
  // True when the element names no construction (none, or "Ninguno").
  static bool SinConstruccion(ObjetoBase& elemento);
  void CreaSuelo();
  void CreaSueloExterior();
  void CreaSueloInterior();
  void CreaTechoInterior();
  // The first element lying at the floor of the space's plant, or at the space's top.
  Muro* DameSuelo();
  Muro* DameTecho();

  // ---- Contour walls (EspacioMuros.cpp).
  // An exterior and/or ground-contact wall, by how deep the space lies, on every side that
  // lies on its floor's outline; with the flag, an interior wall on every other side.
  void GeneraMurosConInteriores(bool interiores);
  void GeneraMuros() { GeneraMurosConInteriores(false); }
  // The wall of side "Contorno" by its generated name, else by its "Origen".
  Muro* BuscaMuroGenerado();
  // Deletes the polygon vertex nearest to the point (after the user confirms) and updates
  // the walls.
  void EliminaVertice(float px, float py, float tolerancia);
  // After vertex i went: the elements of the vanished side go, later sides move down one.
  void ActualizaTrasEliminarVertice(int i);
  // The side walls of side numero (from 1).
  std::vector<Muro*> ParedesDelLado(int numero);
  // Before walls go with their windows the user is asked, the windows named after que
  // ("Al … se quitan con él estas ventanas:") and before pregunta; true when none has a
  // window or the user agrees.
  static bool ConfirmaQuitarVentanas(const std::vector<Muro*>& muros, const std::string& que,
                                     const std::string& pregunta);
  // Pairs the contour interior walls with the candidate neighbours of the same floor: a
  // shared side is kept here (naming the neighbour) and the neighbour's copy goes; a side
  // that lost its neighbour becomes exterior or ground-contact again.
  void RegeneraMuros(const ListaCadenas& candidatos);
  // The walls of every space of a floor that is not multiplied: each side on the floor's
  // outline its exterior or ground-contact wall, each side shared with another space one
  // interior wall naming that neighbour (kept by the space that comes first), and a side
  // that touches no space an exterior wall; a non-habitable space then hands its
  // partitions towards habitable spaces over to them. Spaces without an outline of three
  // vertices are skipped.
  // Refused before anything changes (a message naming it, false) when a window on a side
  // to be cut would stand across a cut and fits no stretch of the side.
  static bool GeneraMurosPlanta(ObjetoBase& planta);
  // "<window> de <wall> (<space>)" for the first window of the floor that Crear Muros
  // could not keep whole; empty when every window fits the stretches of its side.
  static std::string HuecoQueNoCabe(ObjetoBase& planta);
  // The space named anew (Windows-1252), and every element that names it across a side, a
  // floor or a top named after it. Refused, with the reason in motivo, when the name is
  // empty, cannot be written in quotes, or is another element's of the building.
  bool Renombra(const std::string& nuevo, std::string& motivo);
  // Told of each rename (old name, new name): the plan editor keeps its current space.
  using AvisoRenombrado = std::function<void(const std::string&, const std::string&)>;
  static void PonAvisoRenombrado(AvisoRenombrado aviso);
  // The space of the same floor whose outline runs along side `lado` (from 0) of this
  // one's, and that side's number on it; none when the side bounds no other space.
  Espacio* VecinoDeLado(int lado, int& ladoVecino);
  // The same for the side a wall of this space was generated on ("ESPCO-V<n>").
  Espacio* VecinoDeMuro(const ObjetoBase& muro, int& ladoVecino);
  // Every wall of an outline side (from 0) leaves the space, its windows with it; the
  // addresses they had, for holders of pointers to forget them.
  std::vector<const ObjetoBase*> QuitaMurosDeLado(int lado);
  // A wall of that kind stands on the side (from 0), on the stretch `tramo`.
  bool tieneParedDeLado(int lado, std::uint8_t tipo);

  // ---- Stretches of outline sides (EspacioTramos.cpp).
  // A stretch of an outline side, as fractions of its length from its start.
  struct TramoLado {
    double desde = 0.0;
    double hasta = 1.0;
    // Any wall of the side stands on it, and a new one keeps its own position: how a side
    // not cut among neighbours is asked for.
    bool libre = false;
    bool Entero() const { return desde <= 1e-6 && hasta >= 1.0 - 1e-6; }
    static TramoLado Libre() {
      TramoLado t;
      t.libre = true;
      return t;
    }
  };
  // Side `lado` (from 0) cut where another space of the floor, or the floor's outline,
  // has a vertex inside it: one stretch per neighbour along it. The whole side when
  // nothing cuts it.
  std::vector<TramoLado> TramosDeLado(int lado);
  // The stretch of side `lado` a wall of the space stands on (its X, Y and width), the
  // whole side for a wall without them.
  TramoLado TramoDeMuro(const Muro& muro, int lado);
  bool EnTramo(const Muro& muro, int lado, const TramoLado& t);
  // Gives a wall of side `lado` the stretch: its start and width, or none for the whole side.
  void SituaEnTramo(Muro& muro, int lado, const TramoLado& t);
  // The side of this space's placed outline along which a segment from `desde` to `hasta`
  // (building coordinates) runs, and its stretch there, from `desde`; false when none does.
  bool LadoBajo(const PuntoPlano& desde, const PuntoPlano& hasta, int& lado, TramoLado& t);
  // The wall of side `lado` whose stretch holds the plan point (the space polygon's frame);
  // null when none does.
  Muro* MuroDeLadoEn(int lado, float x, float y);
  // The end points of the stretch in the space's plan polygon; false without that side.
  bool ExtremosDeTramo(int lado, const TramoLado& t, PuntoPlano& a, PuntoPlano& b);
  // The wall out of the space, its windows with it, from the plan and the scene.
  void quitaPared(Muro& m);
  // Side `lado` becomes one interior wall shared with the space across it: both spaces'
  // walls on that side go. None when the side bounds no other space.
  Muro* ParticionDeLado(int lado);

  // ---- Vertex markers (EspacioMarcas.cpp).
  // A sphere at each outline point at floor level and at the floor's space height, and the
  // outline filled and as lines, in the panel's renderer.
  void CreaMarcasVertices(PanelVista3D* panel, float radio);
  // Removes and releases the markers and the outline, and the roof elements' objects.
  void QuitaDeEscena();
  // Floor-level spheres shown and top ones hidden, or the other way round.
  void ActualizaSueloEnEscena();
  void ActualizaTechoEnEscena();
  // Highlights the space's elements in the building scene.
  void ResaltaEnEscena();

  // ---- Floor and roof slabs from the floors below and above (EspacioForjados.cpp).
  // Adds the floor elements: interior floors where a space of the floor below lies
  // under this one, floors over outdoor air where none does; without that floor, one
  // ground-contact floor or floor over outdoor air by the elevation of its own floor.
  void GeneraForjadosInferiores(const std::string& plantaInferior);
  // Replaces the roofs by the parts of the outline that no space of the floor above
  // covers; nothing changes without that floor. The roofs' windows go to the new roofs
  // under them; the names of those left under the floor above, which go, are returned.
  std::vector<std::string> GeneraForjadosSuperiores(const std::string& plantaSuperior);
  // The windows of the roofs that a space of the floor above would cover.
  std::vector<std::string> ClaraboyasBajo(const std::string& plantaSuperior);
  // Asks before the slabs under the floor planta take the roof windows of the floor below
  // (anterior) that its spaces cover, naming them; true when none is covered or the user
  // agrees.
  static bool ConfirmaClaraboyasCubiertas(ObjetoBase& anterior, ObjetoBase& planta);

  // ---- Partitions shared with neighbours and the ceiling sums (EspacioVecinos.cpp).
  // Hands this (non-habitable) space's interior elements towards habitable spaces over
  // to those spaces, flagged for the minimum-requirements check.
  void ActualizaMurosVecinos();
  // Removes an interior element whose neighbour already holds the slab as its ceiling.
  void ActualizaVecinos();
  // Removes every element whose vertex list repeats an earlier element's.
  void EmparejaMurosCoincidentes();
  // Removes an element with its windows.
  void EliminaMuro(ObjetoBase* muro);
  void AcumulaSuperficies() override;
  void AcumulaSuperficies2() override;
  void SumaTecho(const std::string& superior, double espesor, const std::string& origenForjado) override;

  // ---- Rows and lines for the rest of the program (EspacioSQL.cpp).
  // The row of table Espacio; returns its id, the parent id of the space's elements.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  // The line of the twelve monthly lighting energies (kWh) of the summary export; nothing
  // when the condition catalogue has no entry for the space's condition and type.
  void EscribeCondiciones(std::ostream& salida);
  // The annual lighting energy times the electricity emission factor of the locality,
  // and that times VEEI Ref / VEEI Obj; the outputs stay as they were without an entry.
  void DameConsumoEspacios(double& primero, double& segundo) override;
  // The same without the emission factor.
  void DameConsumoEspacios2(double& primero, double& segundo) override;
  // The monthly hours of use of a lighting condition: the row of the hours its name ends
  // with ("… 12h"), the 8 h row for a name that gives none.
  static void DameHorasIluminacion(const std::string& condicionLuz, float horas[12]);
  // The same row written into a report document (nothing when it holds no table).
  void EscribeFilaInforme(DocumentoPDF& documento);
  // Hands the air changes to the space's system condition and its infiltration schedule.
  void AsignaRenovaciones();
  // The ventilation flow the systems give the space; a second system adding flow is told.
  void SumaCaudalVentilacion(float caudal);
  float DameCaudalVentilacion() const { return caudalVentilacion; }
  void AnulaCaudalVentilacion() { caudalVentilacion = 0.0f; }
  void MarcaReferencias() override;  // each element's
  bool TieneReferencia() override;   // some ventilation element is attached

  // ---- Split (EspacioDivide.cpp, walls in EspacioDivideMuros.cpp).
  // Cuts the space in two along a line whose ends lie on its outline: this space keeps
  // one part, a new space of the floor gets the other, the walls and windows follow the
  // part they stand on, partitions stand along the line, and the slabs are made again.
  // A line that does not cut the space cleanly shows a message and changes nothing of the
  // model (false).
  bool Divide(PoliLinea& linea);
  // Puts a cut point into the outline of every other space of the floor whose side holds
  // it, splitting the wall on that side.
  void InsertaVerticesEnVecinos(float px, float py);
  // Removes every element with its windows.
  void EliminaMuros();

  // ---- Join (EspacioUne.cpp).
  // Merges another space of the same floor into this one: this space's polygon becomes
  // the outline made of its own unshared vertices and the other's, joined along the run
  // of vertices the two share; the other space's walls come here (those of the shared
  // sides go), interior walls that faced it face this space, the floor and top are
  // made again, and the other space is destroyed. A join that cannot be made changes
  // nothing and asks whether to join the spaces virtually: true after a join or a No,
  // false when the caller is to join them virtually.
  bool Une(Espacio* unir);

  // ---- Plan placement transforms (no change to the space). Output and input lists
  // hold n points each; they may be the same list.
  // The end points of a side of a library polygon named by a side reference ("V0" the
  // axis (0,0)-(1,0); "V"+digits or "ESPCO-V"+digits side n, from vertex n-1 to n).
  void DameLadoPoligono(const std::string& nombrePoligono, const std::string& lado,
                        PuntoPlano& inicio, PuntoPlano& fin);
  // One rotation and one translation. An angle outside [-1e8, 1e8] means "the direction
  // of inicio-fin relative to the axis"; otherwise degrees clockwise. An offset of
  // -1e10 means the start point's coordinate.
  void GiraYTraslada(PuntoPlano inicio, PuntoPlano fin, PuntoPlano ejeInicio, PuntoPlano ejeFin,
                     float angulo, float dx, float dy, int n, PuntoPlano* salida,
                     const PuntoPlano* entrada);
  void ColocaPuntosEnLado(const std::string& nombrePoligono, const std::string& lado, float angulo,
                          float dx, float dy, int n, PuntoPlano* salida, const PuntoPlano* entrada);
  void ColocaPuntos(PuntoPlano inicio, PuntoPlano fin, float angulo, float dx, float dy, int n,
                    PuntoPlano* salida, const PuntoPlano* entrada);

  // The floor and the building the space stands in (null when it stands in none).
  ObjetoBase* DamePlanta() const;
  Edificio* DameEdificio() const;

  // ---- Valued properties (value and state word).
  int estadoNombre = estadovalor::kPorDefecto;
  std::string poligono = "Ninguno";
  int estadoPoligono = estadovalor::kPorDefecto;
  float altura = 0.0f;
  int estadoAltura = estadovalor::kPorDefecto;
  std::string tipoEspacio = "Acondicionado";
  int estadoTipoEspacio = estadovalor::kPorDefecto;
  // A new space's values are the dictionary's; a block without a keyword leaves its value.
  int repetidor = declaracionesbdl::InicialComo<int>("SPACE", "MULTIPLIER");
  int estadoRepetidor = estadovalor::kPorDefecto;
  float plantaPesada = declaracionesbdl::InicialComo<float>("SPACE", "FLOOR-WEIGHT");
  int estadoPlantaPesada = estadovalor::kPorDefecto;
  std::string origen = "Ninguno";
  int estadoOrigen = estadovalor::kPorDefecto;
  int pilares = declaracionesbdl::InicialComo<int>("SPACE", "PILLARS-NUMBERS");
  int estadoPilares = estadovalor::kPorDefecto;
  float x = declaracionesbdl::InicialComo<float>("SPACE", "X");
  int estadoX = estadovalor::kPorDefecto;
  float y = declaracionesbdl::InicialComo<float>("SPACE", "Y");
  int estadoY = estadovalor::kPorDefecto;
  float z = declaracionesbdl::InicialComo<float>("SPACE", "Z");
  int estadoZ = estadovalor::kPorDefecto;
  float azimut = declaracionesbdl::InicialComo<float>("SPACE", "AZIMUTH");
  int estadoAzimut = estadovalor::kPorDefecto;
  std::string pdec = "Ninguno";
  int estadoPdec = estadovalor::kPorDefecto;
  float area = declaracionesbdl::InicialComo<float>("SPACE", "AREA");
  int estadoArea = estadovalor::kPorDefecto;
  float volumen = declaracionesbdl::InicialComo<float>("SPACE", "VOLUME");
  int estadoVolumen = estadovalor::kPorDefecto;
  float potenciaIluminacion = declaracionesbdl::InicialComo<float>("SPACE", "POWER");
  int estadoPotenciaIluminacion = estadovalor::kPorDefecto;
  float veeiObj = declaracionesbdl::InicialComo<float>("SPACE", "VEEI-OBJ");
  int estadoVeeiObj = estadovalor::kPorDefecto;
  float veeiRef = declaracionesbdl::InicialComo<float>("SPACE", "VEEI-REF");
  int estadoVeeiRef = estadovalor::kPorDefecto;
  float renovaciones = declaracionesbdl::InicialComo<float>("SPACE", "AIR-CHANGES/HR");
  int estadoRenovaciones = estadovalor::kPorDefecto;
  std::string condicion = "Ninguno";
  int estadoCondicion = estadovalor::kPorDefecto;
  std::string radiacion = declaracionesbdl::InicialTexto("SPACE", "INTERIOR-RADIATION");
  int estadoRadiacion = estadovalor::kPorDefecto;
  int claseHigrometria = declaracionesbdl::InicialComo<int>("SPACE", "CLASE-HIGROMETRIA");
  int estadoClaseHigrometria = estadovalor::kPorDefecto;
  float ritmo = declaracionesbdl::InicialComo<float>("SPACE", "HIGROMETRIA-G");
  float tasa = declaracionesbdl::InicialComo<float>("SPACE", "HIGROMETRIA-n");
  int estadoRitmo = estadovalor::kPorDefecto;  // shared by ritmo and tasa
  int humedad = declaracionesbdl::InicialComo<int>("SPACE", "HIGROMETRIA-HR");
  int estadoHumedad = estadovalor::kPorDefecto;
  std::string cargaPunta;
  int estadoCargaPunta = estadovalor::kPorDefecto;
  float temperaturaInvierno = 10.0f;
  int estadoTemperaturaInvierno = estadovalor::kPorDefecto;
  float temperaturaVerano = 30.0f;
  int estadoTemperaturaVerano = estadovalor::kPorDefecto;

  // ---- Plain fields.
  std::string sistemaCondiciones;
  std::string spaceCondiciones;
  int multiplicado = declaracionesbdl::InicialComo<int>("SPACE", "MULTIPLIED");
  int contorno = 0;  // outline side (from 0) on which the next side element is wanted
  TramoLado tramo = TramoLado::Libre();  // the stretch of that side it stands on
  bool opcionClase = true;
  bool opcionRitmo = false;
  bool opcionHumedad = false;
  bool marcaCalefaccion = false;
  bool marcaRefrigeracion = false;
  bool marcaACS = false;
  float caudalVentilacion = 0.0f;
  int nivel = 1;
  float x0 = 0.0f;
  float y0 = 0.0f;
  float z0 = 0.0f;
  std::unique_ptr<Coordenadas> coordenadas;
  Poligono* poligonoActual = nullptr;  // found by the last outline build; not owned
  bool pendienteEscena = true;
  ListaCadenas forjadosSumados;
  float espesorForjados[2] = {0.0f, 0.0f};
  int numeroForjados = 0;
  ListaCadenas elementosVentilacion;
  ListaCadenas elementosRadiantes;
  // Vertex markers: the panel they were put in (null when there are none), 2n sphere
  // actors (floor level first; n is the outline's count when they were built) and the
  // outline's filled and line actors.
  PanelVista3D* panelMarcas = nullptr;
  std::vector<int> marcasVertices;
  int contornoRelleno = 0;
  int contornoLineas = 0;

  // The operating condition the space is under: its own, else its floor's, else the
  // building's; empty when none names one.
  std::string CondicionEfectiva();

 private:
  // The entry of the condition catalogue for the space's condition and type; null when none.
  ObjetoBase* CondicionIluminacion();
  double EnergiaIluminacion(ObjetoBase& entrada);
  // The steps of Divide: the walls of a notch (cut side i, n line points) or of a crossing
  // (merged list of N, ends at iA and iB, dA and dB when they lie on sides), the interior
  // walls of the neighbours that now face the new space, and the slabs.
  void DivideMurosMuesca(Espacio& nuevo, int n, int i);
  void DivideMurosCruce(Espacio& nuevo, int n, int N, int iA, int iB, int dA, int dB);
  void ReasignaVecinosA(Espacio& nuevo);
  void RehaceForjadosTrasDividir(Espacio& nuevo);
  Muro* CreaCerramiento(const std::string& base, std::uint8_t tipoNuevo);
  // The walls of an outline side (index from 0) by how deep the space lies, on `tramo`.
  void GeneraMurosExteriores(int lado);
  // A window taken off a wall of a side before the wall goes, with where it stands along
  // the side (metres from its start) and the kind of wall it stood in.
  struct HuecoSuelto {
    ObjetoBase* hueco = nullptr;
    double desde = 0.0;
    double ancho = 0.0;
    std::uint8_t tipoMuro = 0;
  };
  // A window of a side wall and where its start stood on the plan before the walls were
  // made again.
  struct HuecoDibujado {
    ObjetoBase* hueco = nullptr;
    ObjetoBase* muro = nullptr;
    std::string nombreMuro;
    float x = 0.0f, y = 0.0f;
  };
  // The walls of the floor's spaces that stand on outline sides, with a base.
  static std::vector<Muro*> ParedesDeLados(ObjetoBase& planta);
  static std::vector<HuecoDibujado> HuecosDibujados(ObjetoBase& planta);
  // Each window still on its wall goes back to where it stood, its X counted from the
  // wall's new start; one that no longer fits there is moved inside its wall and named in
  // a message. Every window's line follows it (one moved to another wall too).
  static void RecolocaHuecos(ObjetoBase& planta, const std::vector<HuecoDibujado>& antes);
  // The walls of the side that stand on none of its stretches go (a side cut anew, or
  // no longer cut).
  void QuitaMurosFueraDeTramos(int lado, const std::vector<TramoLado>& tramos, std::vector<HuecoSuelto>& sueltos);
  // The wall's windows leave it, kept in `sueltos`.
  void SueltaHuecos(Muro& muro, int lado, std::vector<HuecoSuelto>& sueltos);
  // Each loose window joins the wall of the side holding its larger part, moved inside it
  // when it stood across a cut; none is dropped while the side has a wall.
  void RecogeHuecos(int lado, std::vector<HuecoSuelto>& sueltos);
  // A wall of that kind stands on an outline side (exterior, interior, ground, Trombe).
  static bool EsParedDeLado(std::uint8_t tipo);
  // The side (from 0) runs along the floor's outline.
  bool LadoSobreContorno(int lado);
  // The length of side `lado` of the plan polygon; 0 without it.
  double LargoDeLado(int lado);
  // How many walls stand on the side.
  int MurosDeLado(int lado);
  void NombraVecino(Muro& muro, Espacio& vecino);
  bool HigrometriaPorDefecto() const;
  void HeredaClaseHigrometria();
  // The vertex number of the floor outline on which the space stands; 0 when none.
  int VerticeOrigen() const;
  // The SPACE block; variante2 gives the EscribeBDLEspacio2 layout.
  void EscribeBloque(std::ostream& salida, bool variante2, unsigned char edicion);
  void EscribeCondiciones(std::ostream& salida, bool variante2, unsigned char edicion);
  void EscribeIluminacion(std::ostream& salida, unsigned char edicion);
  // Own condition, else the floor's, else the building's, stored when found.
  void ResuelveCondicion();
  // "Renovaciones" as the lighting lines take it; false when no line is written.
  bool RenovacionesAEscribir();
};
