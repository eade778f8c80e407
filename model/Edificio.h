#pragma once
// The one building of the open project: root of the model tree (its children are the
// floors, theirs the spaces) and holder of the site and general building data that the
// editors, the checks and the description writers need.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "core/Contenedor.h"
#include "core/ObjetoBase.h"

class Edificio : public Contenedor {
 public:
  static constexpr std::uint8_t kTipo = 0;
  // The object kind of its block in the description.
  static constexpr const char* kParametros = "BUILD-PARAMETERS";

  // The building of the run: the first call creates it with the name; later calls
  // return it and ignore the name.
  static Edificio* DameInstancia(const std::string& nombre);
  // The building of the run, null before the first DameInstancia.
  static Edificio* DameInstanciaExistente();
  static void Libera();

  explicit Edificio(std::string nombre);
  ~Edificio() override;

  // ---- Named properties.
  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;
  void PonPropiedad(const std::string& propiedad, int valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;

  // ---- Tree.
  // Empties the building for a new or reloaded project: floors, spaces, their elements
  // and the polygons only they use; the site and building data back to their defaults.
  void Limpia();
  // Uses of a plan polygon name by the floors, spaces and walls of the building.
  int CuentaUsosPoligono(const std::string& nombrePoligono);
  // The building itself, or the first object of that name below it; null without floors.
  ObjetoBase* BuscaElemento(const std::string& nombreBuscado);
  void QuitaHijo(ObjetoBase* hijo) override;  // a null child is ignored
  void BuscaEspacio(ListaCadenas& lista) override;
  void DameNombreNuevo(const std::string& texto) override;
  void MarcaReferencias() override;
  void AcumulaSuperficies() override;
  void AcumulaSuperficies2() override;
  void AcumulaEdificio(const std::string& nombreObjeto, const std::string& primero, double valor,
                       const std::string& segundo) override;
  void DameDatosFiltrados(ListaCadenas& lista, const std::string& clave,
                          const std::string& valor) override;
  // Redraws every floor's spaces with their elements.
  void Dibuja3D();
  float DameAnguloEdificio() const { return anguloEdificio; }
  bool EsPeninsular() const;

  // ---- Areas over the floors.
  double DameSuperficie() override;
  double DameSuperficieHabitable() override;  // each floor's times its "Multiplicador"
  // Lighting use per square metre of the floors' areas (0 over no area).
  void DameConsumoEspacios(double& primero, double& segundo) override;
  void DameConsumoEspacios2(double& primero, double& segundo) override;
  // The outdoor air the conditioned spaces' own air changes ask, m³/h: each space's
  // (Espacio::VentilacionPropia) times its repetitions and its floor's "Multiplicador".
  double DameVentilacionEspacios();

  // The building's entry in the check log.
  virtual void Comprueba();

  // ---- Description blocks and database row (EdificioBDL.cpp). Line ends are "\n";
  // the file writer turns them into CRLF.
  // RUN-PERIOD-PD and BUILD-PARAMETERS of projects and engine inputs, then "fdefault".
  void EscribeBDL(std::ostream& salida) override;
  // The same for the load inputs, with the number of simulated hours.
  void EscribeParametrosEdificio(std::ostream& salida, int horas);
  void EscribeDatosViento(std::ostream& salida);
  // RUN-PERIOD-PD, SITE-PARAMETERS and BUILD-PARAMETERS of the outside certification export.
  void EscribePD2(std::ostream& salida) override;
  // One SYSTEM block for the first conditioned space, then a ZONE block per space.
  void EscribeZonasYSistemas(std::ostream& salida);
  void EscribeCondicionesEspacios(std::ostream& salida);
  // Appends the library file "fdefault" (reported when missing or unreadable).
  void EscribeFicheroDefecto(std::ostream& salida);
  void LeeBDL(LeerBDL& lector) override;
  // The row of table Edificio; returns its id. The building has no parent row.
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre = 0) override;

  // ---- Fields.
  std::array<std::string, 12> marcasMes;  // "C" heating month, "R" cooling month
  std::string condicionEspacios;
  int estadoCondicionEspacios;
  std::string tipoOperacion;
  int estadoTipoOperacion;
  std::string tipoEdificio;
  int estadoNombre;
  ListaCadenas nombresCiudades;
  std::string localidad;
  int estadoLocalidad;
  std::string zona;
  int estadoZona;
  float latitud;
  int estadoLatitud;
  float altitud;
  int estadoAltitud;
  float anguloEdificio;
  int estadoAnguloEdificio;
  float xRef;
  int estadoXRef;
  float yRef;
  int estadoYRef;
  int dia;
  int estadoDia;
  int mes;
  int estadoMes;
  int claseHigrometria;
  float angulo;
  int estadoAngulo;
  float renovaciones;
  int estadoRenovaciones;
  bool aislamientoPerimetral;
  float anchoAislamiento;
  int estadoAnchoAislamiento;
  float resistenciaAislamiento;
  int estadoResistenciaAislamiento;
  std::unique_ptr<ObjetoBase> condicionOperacion;  // edition 1 only
  std::string pararCalculos;
  bool peninsular;
  std::string tipoAmbiente;
  float presionExterior;
  std::string refCatastral;
  int edificioNuevo;

 private:
  // Every data field and state word as a new building has them.
  void PonValoresIniciales();
  // The uses of a polygon name in one floor: the floor itself and its spaces.
  int CuentaUsosEnPlanta(ObjetoBase* planta, const std::string& nombrePoligono);
  // Takes the named polygon out of the library and deletes it when fewer than two
  // objects of the building use it.
  void BorraPoligonoSinUso(const std::string& nombrePoligono);
  // Lines shared by the two BUILD-PARAMETERS writers.
  void EscribeCabeceraParametros(std::ostream& salida);
  void EscribeReferencia(std::ostream& salida);
  void EscribeTiposYAislamiento(std::ostream& salida);
  void EscribeParadaRegional(std::ostream& salida);
  void EscribePeriodos(std::ostream& salida);
};
