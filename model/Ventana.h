#pragma once
// A window or door in a wall: placed in the wall's plane by the position of its lower-left
// corner and its size, built of an opening type of the library, with seasonal correction
// factors, an optional overhang and two fins, an optional slat device, an optional
// auxiliary line of the plan editor and the names of its additional capacities. Whether it
// is written as a window or a door is the opening type's answer.
//
// Its parent is its wall (a Muro), whose parent is the space, whose parent is the floor.
// It refers to library objects by name only. Properties and copy: Ventana.cpp; description
// blocks: VentanaBDL.cpp; placement in 3D: VentanaGeometria.cpp; database row:
// VentanaSQL.cpp.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "core/DeclaracionesBDL.h"
#include "core/ObjetoBase.h"

class Coordenadas;
class Muro;
struct Punto3D;

class Ventana : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = 4;
  // State word of a value taken from another object by Copia (purple).
  static constexpr int kCopiado = 0x800080;
  // Kind code of an overhang or fin in the 3D scene.
  static constexpr int kTipoProteccion = 54;

  explicit Ventana(std::string nombre);
  // A window added during an edit of its wall, discarded if the edit is cancelled.
  Ventana(std::string nombre, bool temporal);
  ~Ventana() override;

  // Gives the child factory the window's creators and the wall geometry its window
  // step (also done at start-up when linked in).
  static void Registra();

  // ---- Named properties.
  using ObjetoBase::DameColor;
  using ObjetoBase::DameLista;
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonLista;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // "Ventanas": the children's names; "Capacidad", "TipoCapa": appended, not cleared.
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // "Capacidad": the non-empty entries replace the window's capacities.
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;
  // Sets the state word of "Transmisividad lama" or "Reflectividad lama".
  void AsignaColorLama(const std::string& propiedad, int estado);

  // Values of another object by key, marked as copied (the seasonal factors keep their
  // state words).
  void Copia(ObjetoBase* origen) override;
  // The edit copy a wall view keeps for its cancel button.
  void GuardaCopia();
  void RestauraCopia();

  // False, with both slat values marked red and the input-error flag raised, when the
  // slats' transmissivity and reflectivity add up to 1 or more.
  bool CompruebaLamas();
  // "Hueco": the window's rectangle (for the sun view); null for any other key.
  Coordenadas* DameObjetoPropiedad(const std::string& propiedad);

  // ---- Library references and checks.
  void MarcaReferencias() override;  // marks the opening type as used
  // Records the window in the check log: "mal" and its line when the opening type
  // cannot be resolved.
  void AnotaComprobacion();
  bool TieneHuecoValido();

  // ---- Report rows.
  using ObjetoBase::ImprimeElementoPDF;
  void ImprimeElementoPDF(ListaCadenas& celdas) override;  // the openings table
  void ListaDatos(ListaCadenas& lista);
  void ListaDatosLamas(ListaCadenas& lista);  // nothing without slats

  // ---- Description blocks (VentanaBDL.cpp).
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2(std::ostream& salida) override;  // the glass only: WINDOW or DOOR
  // Width of the frame band whose area is the opening type's frame share of the
  // window (the share itself for a window of no size); 0 without an opening type.
  float DameAnchoMarco();

  // ---- 3D (VentanaGeometria.cpp).
  // The rectangle and the devices placed in the wall's plane, then added to, refreshed
  // in or removed from the building scene.
  void CalculaGeometria();
  // The window's four corners in building coordinates; none when its wall has no plane.
  std::vector<Punto3D> Esquinas();
  // Moves the window onto that wall over the same corners (its X, Y, width and height in
  // the wall's frame); false, and nothing moved, when a corner lies off the wall.
  bool SituaSobre(Muro& muro, const std::vector<Punto3D>& esquinas);
  // Takes the window and its devices out of the scene, and its auxiliary line out of
  // the line list.
  void Borra3D() override;

  // ---- Database row (VentanaSQL.cpp): the window's row, then one per capacity.
  std::int64_t InsertaSQL2(BaseDatosSQLite& bd, std::int64_t idPadre, const std::string& tipoPadre) override;

  // The opening type, glazing and frame catalogues (program lists) and the elements
  // named there; null when absent.
  Contenedor* DameListaHuecos();
  Contenedor* DameListaAcristalamientos();
  Contenedor* DameListaMarcos();
  ObjetoBase* DameHueco();
  // The auxiliary line the window is tied to; null when none (or it no longer exists).
  ObjetoBase* DameLinea();
  // Ties the window to the line of that name in the line list (none when not found).
  void PonLinea(const std::string& nombreLinea);
  // Removes the window's line from the line list (which deletes it) and unties it.
  void QuitaLinea();
  // Puts the window's line where the window stands on its wall's base (the plan draws the
  // line): nothing when it has no line or its wall no base.
  void SituaLinea();

  // ---- Fields, in their declared order.
  bool Temporal = false;
  bool Modificada = false;
  // The auxiliary line, by name: the line list owns and deletes its lines, and two
  // windows may name the same line, so no pointer into the list is kept.
  std::string linea;
  // A new window's values are the dictionary's; a block without a keyword leaves its value.
  std::string tipoLama = declaracionesbdl::InicialTexto("WINDOW", "POSITION-LAMAS");
  float retranqueo = declaracionesbdl::InicialComo<float>("WINDOW", "SETBACK");
  int colorRetranqueo = estadovalor::kPorDefecto;
  float longLD = declaracionesbdl::InicialComo<float>("WINDOW", "LEFT-FIN-D"), longLA = declaracionesbdl::InicialComo<float>("WINDOW", "LEFT-FIN-A");
  float longLB = declaracionesbdl::InicialComo<float>("WINDOW", "LEFT-FIN-B"), longLH = declaracionesbdl::InicialComo<float>("WINDOW", "LEFT-FIN-H");
  int colorLD = estadovalor::kPorDefecto, colorLA = estadovalor::kPorDefecto;
  int colorLB = estadovalor::kPorDefecto, colorLH = estadovalor::kPorDefecto;
  float longOD = declaracionesbdl::InicialComo<float>("WINDOW", "OVERHANG-D"), longOA = declaracionesbdl::InicialComo<float>("WINDOW", "OVERHANG-A");
  float longOB = declaracionesbdl::InicialComo<float>("WINDOW", "OVERHANG-B"), longOW = declaracionesbdl::InicialComo<float>("WINDOW", "OVERHANG-W");
  int colorOD = estadovalor::kPorDefecto, colorOA = estadovalor::kPorDefecto;
  int colorOB = estadovalor::kPorDefecto, colorOW = estadovalor::kPorDefecto;
  float longRD = declaracionesbdl::InicialComo<float>("WINDOW", "RIGHT-FIN-D");
  int colorNombre = estadovalor::kPorDefecto;
  float X = declaracionesbdl::InicialComo<float>("WINDOW", "X");
  int colorX = estadovalor::kPorDefecto;
  float Y = declaracionesbdl::InicialComo<float>("WINDOW", "Y");
  int colorY = estadovalor::kPorDefecto;
  float altura = 0.0f;
  int colorAltura = estadovalor::kPorDefecto;
  float anchura = 0.0f;
  int colorAnchura = estadovalor::kPorDefecto;
  std::string persiana = "Ninguno";
  int colorPersiana = estadovalor::kPorDefecto;
  float transmisividad = 1.0f;
  int colorTransmisividad = estadovalor::kPorDefecto;
  float transmisividadInvierno = 1.0f;
  int colorTransmisividadInvierno = estadovalor::kPorDefecto;
  float transmisividadVerano = 1.0f;
  int colorTransmisividadVerano = estadovalor::kPorDefecto;
  float conductancia = 1.0f;
  int colorConductancia = estadovalor::kPorDefecto;
  float conductanciaInvierno = 1.0f;
  int colorConductanciaInvierno = estadovalor::kPorDefecto;
  float conductanciaVerano = 1.0f;
  int colorConductanciaVerano = estadovalor::kPorDefecto;
  std::string hueco = "Otro";
  int colorHueco = estadovalor::kPorDefecto;
  float longRA = declaracionesbdl::InicialComo<float>("WINDOW", "RIGHT-FIN-A"), longRB = declaracionesbdl::InicialComo<float>("WINDOW", "RIGHT-FIN-B");
  float longRH = declaracionesbdl::InicialComo<float>("WINDOW", "RIGHT-FIN-H");
  int colorRD = estadovalor::kPorDefecto, colorRA = estadovalor::kPorDefecto;
  int colorRB = estadovalor::kPorDefecto, colorRH = estadovalor::kPorDefecto;
  float angulo = declaracionesbdl::InicialComo<float>("WINDOW", "OVERHANG-ANGLE");
  int colorAngulo = estadovalor::kPorDefecto;
  float anchoLama = declaracionesbdl::InicialComo<float>("WINDOW", "LAMAS-WIDTH"), distanciaLama = declaracionesbdl::InicialComo<float>("WINDOW", "LAMAS-DISTANCE");
  float anguloLama = declaracionesbdl::InicialComo<float>("WINDOW", "LAMAS-ANGLE");
  float transmisividadLama = declaracionesbdl::InicialComo<float>("WINDOW", "LAMAS-TRANSMISIVITY");
  float reflectividadLama = declaracionesbdl::InicialComo<float>("WINDOW", "LAMAS-REFLECTIVITY");
  int colorTipoLama = estadovalor::kPorDefecto;
  int colorAnchoLama = estadovalor::kPorDefecto, colorDistanciaLama = estadovalor::kPorDefecto;
  int colorAnguloLama = estadovalor::kPorDefecto, colorTransmisividadLama = estadovalor::kPorDefecto;
  int colorReflectividadLama = estadovalor::kPorDefecto;
  bool crear = true;
  std::int32_t codigoToldo = 0, codigoRFin = 0, codigoLFin = 0;
  bool crearToldo = true, crearRFin = true, crearLFin = true;
  std::unique_ptr<Coordenadas> coordenadas;
  std::unique_ptr<Coordenadas> coordenadasToldo;
  std::unique_ptr<Coordenadas> coordenadasRFin;
  std::unique_ptr<Coordenadas> coordenadasLFin;

  // The edit copy: every value with a copy of its state word; not the slats or the name.
  struct Copiado {
    float valor = 0.0f;
    int estado = 0;
  };
  Copiado XOld, YOld, retranqueoOld, alturaOld, anchuraOld;
  std::string persianaOld;
  int colorPersianaOld = 0;
  Copiado transmisividadOld, transmisividadInviernoOld, transmisividadVeranoOld;
  Copiado conductanciaOld, conductanciaInviernoOld, conductanciaVeranoOld;
  std::string huecoOld;
  int colorHuecoOld = 0;
  Copiado longLDOld, longLAOld, longLBOld, longLHOld;
  Copiado longODOld, longOAOld, longOBOld, longOWOld;
  Copiado longRDOld, longRAOld, longRBOld, longRHOld;
  Copiado anguloOld;

  ListaCadenas lCapacidades;
  ListaCadenas lTiposCapacidad;  // never filled

 private:
  // The steps of CalculaGeometria: the overhang (false when it has no vertical plane), the
  // fins, and the window and its devices in the scene.
  bool ColocaToldo(const Punto3D& c, const Punto3D& esquina3, const Punto3D& a, const Punto3D& b);
  void ColocaAletaDerecha(const Punto3D& esquina2, const Punto3D& a, const Punto3D& b, const Punto3D& cc);
  void ColocaAletaIzquierda(const Punto3D& esquina3, const Punto3D& a, const Punto3D& b, const Punto3D& cc);
  void MuestraEnEscena(const Muro& pared);

  // Taken at construction; re-taken should a catalogue have been released since.
  Contenedor* listaHuecos = nullptr;
  Contenedor* listaAcristalamientos = nullptr;
  Contenedor* listaMarcos = nullptr;
};
