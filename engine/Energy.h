#pragma once
// The steady energy balances of the zonal model's cells, solved for the cell air
// temperatures (K): wall convection, cell-to-cell conduction and the enthalpy the face
// flows and the jet carry.
#include <vector>

namespace motor {

class Cell;
class Domain;
class Properties;

class Energy {
 public:
  void PonPropiedades(Properties* p) { propiedades = p; }
  void PonDominio(Domain* d) { dominio = d; }
  void PonNumeroCeldas(int n) { numeroCeldas = n; }
  void PonCeldas(Cell** c) { celdas = c; }
  void LeeDominio();
  void ReservaSistema();
  void PonTemperaturaInicial(float t);
  void PonTemperaturas(const float* t);
  std::vector<float> DameTemperaturas() const;
  void ActualizaDensidades();
  void ActualizaTemperaturasCaras();
  void ActualizaDensidadesVecinas();
  void ActualizaCoeficientes();
  void EnsamblaConduccion();
  void Ensambla();
  int DameNumeroCeldas() const { return numeroCeldas; }
  std::vector<float*>& DameMatriz() { return filas; }
  float* DameTerminoIndependiente() { return rhs.data(); }
  const std::vector<std::vector<float>>& Matriz() const { return matriz; }
  const std::vector<float>& TerminoIndependiente() const { return rhs; }
  // Mixes each jet cell with its jet and answers the volume-weighted mean (K).
  float TemperaturaMedia();
  void Libera();

  float largo = 0.0f, ancho = 0.0f, alto = 0.0f;

 private:
  Cell& celda(int n) const { return *celdas[n - 1]; }
  void cero();

  Properties* propiedades = nullptr;  // not owned
  Domain* dominio = nullptr;          // not owned
  int numeroCeldas = 0;
  Cell** celdas = nullptr;            // not owned
  std::vector<std::vector<float>> matriz;
  std::vector<float*> filas;
  std::vector<float> rhs;
};

}  // namespace motor
