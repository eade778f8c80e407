#pragma once
// The zonal model's trace of each step: mesh, per-cell results, the iterations of the
// pressure and temperature solutions, the pollutants and a compact results file, all in
// the temporary directory. Nothing in the suite reads them back.
#include <string>
#include <vector>

namespace motor {

class Cell;
class Domain;

class Results {
 public:
  static const char* const kBanner;  // "Korvaxen, v.1, 1999-2000"

  void PonDominio(Domain* d) { dominio = d; }
  void LeeDominio();
  void PonModo(int m) { modo = m; }
  void PonNumeroCeldas(int n) { numeroCeldas = n; }
  void PonCeldas(Cell** c) { celdas = c; }

  // The console banner of the first step.
  static std::string TextoCabecera();
  void Cabecera() const;
  void IniciaTemperaturas() const;
  void IniciaPresiones() const;
  void EscribeTemperaturas(int k) const;
  void EscribePresiones(int i) const;
  void IniciaPolutantes() const;
  void EscribePolutante(int k, const float* c) const;
  void EscribeMalla(int paso, int horas, int minutos) const;
  void EscribeResultadosCeldas(int paso, int horas, int minutos) const;
  void EscribeResultados(int modo, int paso) const;

  // "%03d" of the step less 576 (step 600 is "024", step 0 is "-576").
  static std::string NumeroPaso(int paso);
  static std::string RutaPaso(int paso, const char* sufijo);

  int numeroPolutantes = 0;
  int particionChorro = 3, particionTransversal = 3;
  int particionX = 4, particionY = 4, particionZ = 4;
  float largo = 0.0f, alto = 0.0f;

 private:
  static std::string bloqueCabecera();
  static std::string lineaReloj(int horas, int minutos);
  Cell& celda(int n) const { return *celdas[n - 1]; }

  Domain* dominio = nullptr;  // not owned
  int modo = 0;
  int numeroCeldas = 0;
  Cell** celdas = nullptr;    // not owned
};

}  // namespace motor
