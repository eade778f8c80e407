#pragma once
// The cells of the zonal air model, cut from the room box of a space once per step:
// a regular grid while the supply fan is off, or, while it runs, a section laid
// around the supply jet's trajectory and repeated across the width in slices.
//
// Local axes of the domain: x along the length L from the inlet wall, y across the width
// W, z up the height H. Face codes of a cell: a cell number, -1 ceiling, -2 floor, -3
// wall x = L, -4 wall x = 0, -5 wall y = 0, -6 wall y = W, -7 outlet, 0 nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Algebra.h"

namespace motor {

class Cell;
class Domain;
class Properties;

class Mesh {
 public:
  // Jet classification.
  enum { kNinguno = 0, kRedondo = 1, kPlano = 2 };      // kind
  enum { kPared = 1, kTecho = 2 };                        // position
  enum { kIsotermo = 0, kFrio = 1, kCaliente = 2 };     // thermal case

  Mesh();
  ~Mesh();

  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  void PonPropiedades(Properties* p) { propiedades = p; }
  void PonDominio(Domain* d) { dominio = d; }
  // Copies the room box, inlet, outlet, supply and partitions from the domain. A
  // CROSS-PARTITION below 2 cannot be divided and ends the run.
  void LeeDominio();

  void ReservaMallaSimple();
  void ConstruyeMallaSimple();
  void PreparaCeldas();

  void ReservaMallaChorro();
  void ClasificaChorro();
  void CalculaChorro();
  void ConstruyeMallaChorro();
  void PreparaCeldasChorro();

  int DameNumeroCeldas() const { return numeroCeldas; }
  Cell** DameCeldas() { return punteros.empty() ? nullptr : punteros.data(); }
  Cell* DameCelda(int numero) const;  // from 1
  int DameCeldasPorRebanada() const { return celdasPorRebanada; }
  void Libera();

  // Jet trajectory.
  void IniciaTrayectoria();
  void TrayectoriaRedondaPared();
  void TrayectoriaPlanaPared();
  void TrayectoriaRedondaTechoFrio();
  void TrayectoriaRedondaTechoCaliente();
  void TrayectoriaPlanaTechoFrio();
  void TrayectoriaPlanaTechoCaliente();
  void SeccionesChorro();
  // "Jet.dat", the jet's status report.
  void EscribeChorro() const;

  // Mesh steps, public for the tests of each stage.
  void DivideDominio();
  void TablasNodosChorro();
  void PonCoordenadasYChorro();
  void BuscaVecinas();
  void BuscaVecinasChorro();
  void IniciaCeldasChorro();
  void AberturasSalida();
  void CentrosCeldas();
  void DistanciasVecinas();
  void GeometriaCaras();
  void Volumenes();
  void DescuentaAberturas();

  // Room and supply, as copied from the domain.
  float largo = 0.0f, ancho = 0.0f, alto = 0.0f;
  int formaEntrada = 0, formaSalida = 0;  // 1 round, 2 rectangular
  float diametroEntrada = 0.0f, entradaX = 0.0f, entradaY = 0.0f;
  float diametroSalida = 0.0f, salidaX = 0.0f, salidaY = 0.0f;
  std::array<float, 3> centroEntrada{}, centroSalida{};
  float velocidad = 0.0f, temperaturaImpulsion = 0.0f, temperaturaAmbiente = 0.0f;
  int particionChorro = 3;        // N
  int rebanadas = 3;              // CROSS-PARTITION
  int nx = 4, ny = 4, nz = 4;
  const float paso = 0.01f;
  const float factorBorde = 0.3f;

  // Jet.
  int tipoChorro = 0, posicionChorro = 0, casoTermico = 0;
  float diametroEquivalente = 0.0f;  // the diameter the round formulas use
  std::vector<float> X, Z, S, theta, b, RX, UZ, LX, DZ, m, T;
  int pasos = 0;         // index of the last computed point
  float extincion = 0.0f;  // Sext
  // Sections 0..N, in section order, and the sorted edge lists the regions use.
  std::vector<float> anchoSeccion, caudalSeccion, temperaturaSeccion;
  std::vector<float> seccionLX, seccionDZ, seccionRX, seccionUZ;
  std::vector<float> lx, dz, rx, uz;
  float anchoFinal = 0.0f;  // wEnd

  // Plain divisions and the jet mesh's y divisions.
  std::vector<float> divX, divY, divZ;

  // Node tables of the jet mesh: node (a, b) at x = t[2a][2b], z = t[2a+1][2b+1].
  struct Tabla {
    int filas = 0, columnas = 0;  // nodes
    std::vector<std::vector<float>> valores;
    std::vector<std::vector<char>> existe;
    void Reserva(int nodosFila, int nodosColumna);
    void Pon(int a, int b, float x, float z);
  };
  Tabla bandaChorro, regionA, regionB, esquinaSup, esquinaInf, bandaSuelo, bandaTecho, columnaFinal;

 private:
  // A cell from the window of the table at node (a, b); false when the window holds none.
  bool celdaDeVentana(const Tabla& t, int a, int b, bool esquina);
  void celdasDeTabla(const Tabla& t, bool esquina = false);
  Cell& nueva();
  void copiaRebanadas(int numeroRebanadas, const std::vector<float>& y);
  void reservaTrayectoria();
  void pasoPared(int i, float xNuevo, float zNuevo, float thetaNuevo, float ensanche);
  void pasoTecho(int i, float ensanche);
  bool dentro(int i) const;
  void trayectoriaPared(bool redondo);
  void trayectoriaTecho(bool redondo, bool frio);

  Algebra algebra;
  Properties* propiedades = nullptr;  // not owned
  Domain* dominio = nullptr;          // not owned
  std::vector<std::unique_ptr<Cell>> celdas;
  std::vector<Cell*> punteros;
  int numeroCeldas = 0;
  int celdasPorRebanada = 0;
  bool conChorro = false;
};

}  // namespace motor
