#pragma once
// The project defaults: what new elements get (constructions, tilt, window size and
// shades, louvres, space height, U-values), the economic-study data, the editors'
// drawing settings and the report chapters chosen. One process-wide object, written
// and read as the project's DEFECTOS block. The fields are read directly by the
// element classes and the editors; the getters answer a subset by name.
//
// Texts are model texts (Windows-1252 bytes), as the description holds them.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/Contenedor.h"

class Defectos : public Contenedor {
 public:
  // Created (with the initial values) on the first call; never null.
  static Defectos* DameInstancia();
  static void Libera();

  ~Defectos() override;

  // Every value of the block back to its initial value; the cost list emptied.
  void Inicializa();

  using ObjetoBase::DamePropiedad;
  // "Nombre", the eight construction keys and "VTipo"; other names leave the text as it is.
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  // The tilt, window and shade values, the working area and the space height; other
  // names leave the value as it is.
  void DamePropiedad(const std::string& propiedad, float& valor) override;

  // A key absent from the block keeps its value.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;

  // ---- The block's values, in the order they are written.
  float PEInclinacion;
  std::string PEConstruccionV, PEConstruccionH, CUConstruccion, TEConstruccion;
  std::string MedianerasConstruccion, ParticionesInterioresConstruccion;
  std::string ForjadosExteriores, ForjadosTerreno;
  float VX, VY, VAnchura, VAltura, VRetranqueo;
  float VlongLD, VlongLA, VlongLB, VlongLH;
  float VlongOD, VlongOA, VlongOB, VlongOW;
  float VlongRD, VlongRA, VlongRB, VlongRH;
  float Vangulo;
  std::string VTIPO;
  std::string POSITION_LAMAS;
  float LAMAS_WIDTH, LAMAS_DISTANCE, LAMAS_ANGLE, LAMAS_TRANSMISIVITY, LAMAS_REFLECTIVITY;
  float ETAncho, ETAlto;
  int REPREEJE;
  float GAlturaEspacios;
  float Radio;           // marker radius of the editors, metres
  float RadioSeleccion;  // a plan point this close to a vertex counts as that vertex, metres
  float UCubierta, UCExterior, UCTerreno, UForjado, UMedianera;
  int PesoCubierta, PesoCExterior, PesoCTerreno, PesoForjado, PesoMedianera;
  int PosicionCubierta, PosicionCExterior, PosicionCTerreno, PosicionForjado, PosicionMedianera;
  std::string Moneda;  // one Windows-1252 character; the euro sign at start
  float COPCal, COPRef, CosteEnerCal, CosteEnerRef, CosteInstalCal, CosteInstalRef;
  float FSimultCal, FSimultRef;
  float TamCuad;
  int estadoTamCuad;  // the grid size is a valued property with its own state word
  int Marcar3D, MarcarCub;
  bool Triangular;
  int cbDatosGeneralesD, cbCarConst, cbInformeDemanda, cbResEdiD;
  int cbResPorEspD, cbResEsp, cbDesgloseConcept, cbDesgloseCompo;
  int cbInformePunta, cbTPCal, cbTPRef;
  int cbEvoCalLoc, cbEvoRefLoc, cbEvoCalBat, cbEvoRefBat, cbTPCalC, cbTPRefC;
  int cbEvoCalLocC, cbEvoRefLocC, cbEvoCalBatC, cbEvoRefBatC, cbGraficosAd;
  int NPERF;
  std::vector<double> CostePerfiles;
  int calDemanda, calPunta;

  // ---- Settings the block does not carry: the options window sets them.
  bool EsferasNivelEspacio = true;     // "Mostrar esferas a nivel de Espacio"
  bool EsferasNivelCoronacion = true;  // "Mostrar esferas a nivel de Coronación de Cerramientos"
  float AzimutEdificio = 0.0f;         // mirrors the building's azimuth
  int NombresAutomaticos = 1;          // 1: new elements are named without asking

 private:
  Defectos();
};
