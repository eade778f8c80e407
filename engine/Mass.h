#pragma once
// Mass conservation of the zonal model's cells (one relative pressure per cell, with a
// face flow linear in the pressure difference) and the implicit pollutant balances.
#include <vector>

namespace motor {

class Algebra;
class Cell;
class Domain;

class Mass {
 public:
  void PonCoeficienteFlujo() { coeficienteFlujo = 1.2f; }
  void PonDominio(Domain* d) { dominio = d; }
  void LeeDominio();
  void PonNumeroCeldas(int n) { numeroCeldas = n; }
  void PonCeldas(Cell** c) { celdas = c; }
  void ReservaSistemas();
  void ActualizaFuentes();
  void PonPresiones(float p);
  void PresionesIniciales();
  void ActualizaPresionesVecinas();
  void Ensambla();
  std::vector<float*>& DameMatriz() { return filas; }
  float* DameTerminoIndependiente() { return rhs.data(); }
  const std::vector<std::vector<float>>& Matriz() const { return matriz; }
  const std::vector<float>& TerminoIndependiente() const { return rhs; }
  std::vector<float> DamePresiones() const;
  void AsignaPresiones(const float* p);
  // Solves the assembled system into p; a system that fixes the pressures only up to a
  // constant (no opening, faces that carry nothing) takes its least-norm solution.
  void ResuelvePresiones(const Algebra& algebra, float* p);
  void CalculaCaudales();

  void ReservaPolutantes();
  void PonTransferenciaParedes();
  void PonFuentesParedes(int k);
  void PonConcentraciones(int k, float c);
  void PonConcentracionesAnteriores(int k, const float* c);
  void ActualizaConcentracionesCaras(int k);
  void EnsamblaPolutante(int k, float dt);
  void EnsamblaPolutanteChorro(int k, float dt);
  std::vector<float*>& DameMatrizPolutante() { return filasPolutante; }
  float* DameTerminoPolutante() { return rhsPolutante.data(); }
  // "Pol_Matrix.dat", rewritten before every pollutant solve.
  void EscribeMatrizPolutante() const;
  void AsignaConcentraciones(int k, const float* c);
  void IniciaChorroPolutante(int k);
  void ActualizaChorroPolutante(int k);
  // Final pass of the step; one volume-weighted mean concentration per pollutant.
  std::vector<float> ConcentracionesMedias();
  void Libera();

  // Pressure difference of face f of cell i (outlet faces against the outside).
  float DiferenciaPresion(const Cell& c, int cara) const;

  int particionChorro = 3;
  float presionExterior = 0.0f;
  float coeficienteFlujo = 1.2f;
  int numeroPolutantes = 0;
  std::vector<float> difusividad, concentracionChorro;
  std::vector<std::vector<float>> tablaChorro;  // [k][0..N]

 private:
  Cell& celda(int n) const { return *celdas[n - 1]; }
  static void reserva(std::vector<std::vector<float>>& m, std::vector<float*>& f, std::vector<float>& r, int n);
  void ensamblaPolutante(int k, float dt, bool conChorro);

  Domain* dominio = nullptr;  // not owned
  int numeroCeldas = 0;
  Cell** celdas = nullptr;    // not owned
  std::vector<std::vector<float>> matriz, matrizPolutante;
  std::vector<float*> filas, filasPolutante;
  std::vector<float> rhs, rhsPolutante;
  std::vector<char> conSalida;  // rows that the outlet anchors
};

}  // namespace motor
