#pragma once
// Conduction by transfer functions: a wall's response-factor series run hour by hour
// against its two surface balances, one numerator/denominator pair applied to an
// hourly series, and the fit of such a pair to a sampled unit response.
#include <vector>

namespace motor {

class FuncTran {
 public:
  // Hourly arrays for nH hours; the fit limits (MAX-DEN, MAX-NUM) come from the
  // engine defaults.
  explicit FuncTran(int nH);

  // The wall's series: X outside, Y cross, Z inside, D flux history (nS terms each).
  // The histories of the hours before the run start at 0.
  void PonSeries(int nS, const float* X, const float* Y, const float* Z, const float* D);
  void PonAbsortancia(float a, float aInterior);
  void PonAbsortancias(const float* a, float aInterior);  // one outside value per hour
  void PonCoeficientes(const float* hcExt, const float* hrExt, const float* hcInt,
                       const float* hrInt);
  // The excitation arrays are referenced, not copied; they must outlive Calcula.
  void PonExcitaciones(int nH, const float* directaExt, const float* difusaExt,
                       const float* aireExt, const float* radianteExt,
                       const float* directaInt, const float* difusaInt,
                       const float* aireInt, const float* radianteInt);
  void Calcula(bool periodico);

  void DameFlujosExteriores(float* destino) const;
  void DameFlujosInteriores(float* destino) const;
  void DameTemperaturasExteriores(float* destino) const;
  void DameTemperaturasInteriores(float* destino) const;

  // Fits of a numerator/denominator pair to a sampled response of n values.
  void DesdePolinomio(int nD, int nMin, int nN, int n, const float* respuesta,
                      float ganancia);
  void DesdePolinomios(int nMin, int nN, int nD, const float* denominador, int n,
                       const float* respuesta, float ganancia);
  void DesdeRaices(int nMin, int n, const float* respuesta, int nRaices,
                   const float* raices, float ganancia, int ajuste);
  void DameNumeradores(int* n, float* coef) const;
  void DameDenominadores(int* n, float* coef) const;
  int DameNumeroRaices() const { return static_cast<int>(raices.size()); }
  const std::vector<float>& DameRaices() const { return raices; }
  const std::vector<float>& DameConstantesTiempo() const { return constantesTiempo; }
  float DameGanancia() const { return ganancia; }
  bool DameAjustado() const { return ajustado; }

  // y[j] = sum num[k] x[j-k] - sum den[k] y[j-k], each sum capped at 24 terms; the
  // hours before the first come from two 24-value histories (cleared, or loaded from
  // the first day when periodico).
  void AplicaFuncionTransferencia(int nNum, const float* num, int nDen, const float* den,
                                  int n, const float* entrada, float* salida,
                                  bool periodico);
  // The same sum for hour t alone, every term, hours before 0 left out.
  void AplicaPaso(int nNum, const float* num, int nDen, const float* den, int t,
                  int limite, const float* entrada, float* salida);

 private:
  void reservaSeries();
  void invierteBalance(int j);
  void cargaHistoriasPeriodicas();
  void denominadorDesdeRaices(const std::vector<float>& r, std::vector<double>& d) const;
  void calculaNumerador(int nTerminos, int n, const float* respuesta);
  void buscaRaices(int n);
  void ajustaPared(int nMin, int ajuste, double objetivo);
  void ajustaZona(int nMin, float objetivo);
  bool todoCeros(int n, const float* respuesta, int nMin, bool conDenominador);

  int maxDen;
  int maxNum;
  int nH;

  // Wall series and the histories of the hours before the first (entry k = hour -k).
  int nS = 0;
  std::vector<float> X, Y, Z, D;
  std::vector<float> histTExt, histTInt, histQExt, histQInt;

  std::vector<float> hcExt, hcInt, hrExt, hrInt;
  std::vector<float> absExt;
  float absInt = 0.0f;
  std::vector<float> tCombExt, tCombInt, tEqExt, tEqInt;
  std::vector<float> tSupExt, tSupInt, qExt, qInt;
  const float* directaExt = nullptr;
  const float* difusaExt = nullptr;
  const float* aireExt = nullptr;
  const float* radianteExt = nullptr;
  const float* directaInt = nullptr;
  const float* difusaInt = nullptr;
  const float* aireInt = nullptr;
  const float* radianteInt = nullptr;

  float inversa[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float rhs[2] = {0.0f, 0.0f};

  // Fitted pair.
  std::vector<float> raices, constantesTiempo, trabajo;
  float ganancia = 0.0f;
  std::vector<double> denominador, numerador;

  bool seriesPuestas = false;
  bool coeficientesPuestos = false;
  bool coeficientesConstantes = false;
  bool ajustado = false;
};

}  // namespace motor
