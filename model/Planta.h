#pragma once
// A floor: one storey of the building, the owner of the spaces drawn on it. It places
// its plan polygon (named in the user polygon library) at an elevation, with an offset,
// a rotation, its floor and space heights and a multiplier; writes and reads its FLOOR
// block and its project-database row; draws its outline into the 3D scene and onto a
// bitmap; and passes building-wide operations on to its spaces.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "core/Contenedor.h"
#include "core/DeclaracionesBDL.h"
#include "core/ObjetoBase.h"

class Coordenadas;
class Error;
class MapaBits;
class Poligono;

class Planta : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = 1;

  // What a floor asks of its spaces beyond the model interface. The space class
  // installs these at start-up; an operation left empty does nothing for a space.
  struct OperacionesEspacio {
    std::function<void(ObjetoBase&)> dibuja3D;
    std::function<void(ObjetoBase&)> dibuja3DConMuros;
    std::function<void(ObjetoBase&)> eliminaMuros;
    std::function<int(ObjetoBase&, const std::string&)> cuentaUsosPoligono;
    std::function<const Coordenadas*(ObjetoBase&)> dameCoordenadas;
    std::function<void(ObjetoBase&, Poligono*)> ponPoligono;
    std::function<void(ObjetoBase&, std::ostream&)> escribeZona;
    std::function<bool(ObjetoBase&, std::ostream&)> escribeSistema;
    std::function<void(ObjetoBase&, std::ostream&)> escribeCondiciones;
  };
  static void PonOperacionesEspacio(OperacionesEspacio operaciones);
  // Installs the operations that Espacio offers (PlantaEspacio.cpp; done at start-up
  // when the floor is linked in); the writers and the wall removal stay empty until the
  // space provides them.
  static void InstalaOperacionesEspacio();
  static const OperacionesEspacio& DameOperacionesEspacio();

  explicit Planta(std::string nombre);
  ~Planta() override;

  // Gives the child factory the floor's creator (also done at start-up when linked in).
  static void Registra();

  // ---- Named properties.
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  float DameValorReal(const std::string& propiedad) override;  // "alturaEspacios"
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // Typed texts, with the bounds of each value; names and the shape word holding a
  // double quote or a line break are refused (they would break the description file).
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, int valor) override;  // "AceptarCosas"
  std::string DameEtiqueta() override;  // the floor's polygon name
  bool EsValidoPlanta() override { return true; }
  void Muestra() override {}
  void Actualiza() override {}
  // Values and their state words, so a copied floor keeps its placement when saved.
  void Copia(ObjetoBase* origen) override;

  // ---- Plan placement, read by spaces and walls.
  float DameCota() const { return z; }
  float DameX() const { return x; }
  float DameY() const { return y; }
  float DameAzimut() const { return azimut; }
  // The outline of the last successful Dibuja3D, in building coordinates.
  const Coordenadas& DameCoordenadas() const { return *coordenadas; }

  // ---- Description and database.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2(std::ostream& salida) override;  // the short block of the export
  void EscribeZonas(std::ostream& salida);
  bool EscribeSistema(std::ostream& salida);  // true once a space wrote the placeholder
  void EscribeCondicionesEspacios(std::ostream& salida);
  // The row of table Planta; returns its id. The floor's row has no parent.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre = 0) override;

  // ---- 3D scene and drawing.
  void Dibuja3D();
  void Dibuja3DEspacios();
  void Dibuja3DConEspacios();
  void Borra3D() override;
  // The size of the thumbnail of the current outline (false when there is none); the
  // caller gives DibujaEnMapaBits a bitmap of that size.
  bool DameTamanoMapaBits(int& ancho, int& alto, double& escala) const;
  // Paints the outline and the spaces; x0 and y0 in decimetres, escala in pixels per
  // decimetre. Nothing is painted (and the outputs stay) without an outline.
  void DibujaEnMapaBits(MapaBits& mapa, int& x0, int& y0, double& escala);

  // ---- Editing.
  void EliminaVertice(double px, double py, double tolerancia);
  void CreaPoligonoPlanta();
  void EliminaMurosEspacios();
  int CuentaUsosPoligono(const std::string& nombrePoligono);
  using ObjetoBase::BuscaEspacio;
  int BuscaEspacio(const std::string& nombrePoligono) { return CuentaUsosPoligono(nombrePoligono); }
  // Records the floor's state in the check log; both FLOOR writers run it first.
  void Comprueba();
  void DameNombreNuevo(const std::string& condicion) override;

  // ---- Over the spaces.
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  double DameSuperficie() override;
  double DameSuperficieHabitable() override;
  void DameConsumoEspacios(double& primero, double& segundo) override;
  void DameConsumoEspacios2(double& primero, double& segundo) override;
  void DameDatosFiltrados(ListaCadenas& lista, const std::string& clave,
                          const std::string& valor) override;
  void MarcaReferencias() override;
  void AcumulaSuperficies() override;
  void AcumulaSuperficies2() override;

  // ---- Fields.
  std::string plantaSiguiente;
  std::string plantaAnterior;
  int estadoPlantaAnterior = 0x8000;
  std::string plantaIgual;
  int estadoPlantaIgual = 0x8000;
  int aceptarCosas = 0;
  int estadoNombre = 0x8000;
  std::string poligono = "Ninguno";
  int estadoPoligono = 0x8000;
  std::string shape = "POLYGON";
  int estadoShape = 0x8000;
  // A new floor's values are the dictionary's; a block without a keyword leaves its value.
  float z = declaracionesbdl::InicialComo<float>("FLOOR", "Z");
  int estadoZ = 0x8000;
  int multiplicador = declaracionesbdl::InicialComo<int>("FLOOR", "MULTIPLIER");
  int estadoMultiplicador = 0x8000;
  float alturaPlanta = declaracionesbdl::InicialComo<float>("FLOOR", "FLOOR-HEIGHT");
  int estadoAlturaPlanta = 0x8000;
  float alturaEspacios = declaracionesbdl::InicialComo<float>("FLOOR", "SPACE-HEIGHT");
  int estadoAlturaEspacios = 0x8000;
  float x = declaracionesbdl::InicialComo<float>("FLOOR", "X");
  int estadoX = 0x8000;
  float y = declaracionesbdl::InicialComo<float>("FLOOR", "Y");
  int estadoY = 0x8000;
  float azimut = declaracionesbdl::InicialComo<float>("FLOOR", "AZIMUTH");
  int estadoAzimut = 0x8000;
  bool crear = true;  // not yet added to the 3D scene
  Error* catalogo;    // not owned
  std::unique_ptr<Coordenadas> coordenadas;
  int numeroEspacio = 0;
  std::string condicion = "Ninguno";
  int estadoCondicion = 0x8000;

 private:
  Poligono* DamePoligono() const;
  // Each child in order, skipping any that is not there.
  template <class F>
  void ParaCadaEspacio(F&& f);
};
