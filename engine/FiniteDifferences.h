#pragma once
// Heat (or a diffusing pollutant) through a layered wall: a node model per layer,
// solved exactly over each time step from its eigen-decomposition, with the two
// boundary values varying linearly over the step.
#include <memory>
#include <string>
#include <vector>

namespace motor {

class FiniteDifferences {
 public:
  // L layers (conductivity, density, specific heat, thickness); every node and both
  // boundaries start at T0; dt is the run's time step in seconds.
  FiniteDifferences(const char* modo, const char* tipo, int L, const float* lambda,
                    const float* rho, const float* c, const float* e, float T0, float dt);

  // One step to the new boundary values (outside, inside).
  void Avanza(float Texterior, float Tinterior);
  // For each of n steps: the two surface fluxes the current coefficients give for the
  // step's boundary values, then the step itself.
  void AvanzaHoras(float* flujoExt, float* flujoInt, const float* Text, const float* Tint,
                   int n);

  void DameEstado(float* T, int* n) const;
  void DameNodos(int* nodos) const;
  void DameMitad(float* x) const;

  // Surface fluxes (W/m², positive out of the wall into the side they belong to) of the
  // step to come: flux = own × that side's new value + cross × the other side's new
  // value + history term.
  float DameCoeficienteInteriorPropio() const { return cInt; }
  float DameCoeficienteExteriorPropio() const { return cExt; }
  float DameCoeficienteCruzado() const { return cCruz; }
  float DameTerminoInterior() const;
  float DameTerminoExterior() const;

  // Fluxes of the last step.
  float DameFlujoExterior() const { return flujoExt; }
  float DameFlujoInterior() const { return flujoInt; }

  int DameNumeroNodos() const { return N; }
  // Eigenvalues of the node model (1/s), in increasing order.
  const std::vector<double>& DameAutovalores() const { return m_->mu; }
  const std::string& DameModo() const { return modo; }
  const std::string& DameTipo() const { return tipo; }

  // Nodes of a layer from its Fourier number.
  static int NodosCapa(double fourier);

 private:
  struct Matrices;
  void Descompone(Matrices& mat);
  // The state reached from T with the previous boundaries at (tpe, tpi) and boundary
  // contributions of the new ones left out.
  double historia(int fila) const;

  std::string modo, tipo;
  int L;
  std::vector<float> lambdaCapa, rhoCapa, cCapa, eCapa;
  std::vector<int> nodosCapa;

  int N = 0;
  double dt;

  // What the layers and the step fix: the nodes and the step's matrices (N × N,
  // row-major). Copies of a model share them; each keeps its own state.
  struct Matrices {
    std::vector<double> lambdaNodo, rhoNodo, cNodo, dx;
    std::vector<double> V, Vinv, A1, A2, A3;
    std::vector<double> mu;
  };
  std::shared_ptr<const Matrices> m_;
  std::vector<double> T, Tnuevo;
  double tPrevExt, tPrevInt, tExt, tInt;
  double b0 = 0.0, bN = 0.0;  // boundary coefficients of the state equation
  double K0 = 0.0, KN = 0.0;  // boundary conductances of the surface fluxes
  float cExt = 0.0f, cInt = 0.0f, cCruz = 0.0f, cCruzInt = 0.0f;
  float flujoExt = 0.0f, flujoInt = 0.0f;
  bool descompuesto = false;
};

}  // namespace motor
