#pragma once
// Radiative properties that vary with direction: the angular distributions of the
// surface's transmission and reflection, read from text files in the library directory
// (a count, then pairs of angle in degrees and cumulative probability, ascending), the
// random directions drawn from them and the hemisphere's split into patches.
#include <string>
#include <string_view>
#include <vector>

#include "engine/PropRad.h"

namespace motor {

// Number text with the process decimal separator: with '.' every ',' becomes '.',
// otherwise every '.' becomes ','. Always 1.
int CorrigeSeparadorDecimal(std::string_view texto, std::string& salida);

class PropRadVariables : public PropRad {
 public:
  struct Distribucion {
    int n = 0;
    std::vector<float> angulos;        // degrees
    std::vector<float> probabilidades; // cumulative, ascending
  };

  // Reads fichero1 (transmission) when f1 > 0 and fichero2 (reflection) when f2 > 0;
  // plain file names of the library directory. A file that cannot be read ends the run.
  PropRadVariables(int numeroPuntos, const std::string& fichero1, const std::string& fichero2, float f1, float f2,
                   Superficie* superficie = nullptr);

  Punto DireccionDifusa() override;
  void SorteaAngulos(float* angulo, float* azimut) override;
  void DireccionPatch(int indice, int n, float* angulo, float* azimut) override;
  Punto DireccionPatchMalla(int indice, int n) override;
  void AjustaMalla(int* n, int* anillos, int* sectores) override;
  int Refleja(int* tipo, Rayo& rayo) override;
  float Absortancia() override;
  float DameReflectancia(float) override { return f2; }
  float DameTransmitancia(float) override { return f1; }
  int DameNumeroPuntos() override { return numeroPuntos; }
  void PonMalla(int puntos, int nx, int ny, int nSol, int nSuperficies) override;
  void DameMalla(int* puntos, int* nx, int* ny) const override;
  void PonDatosMalla(float cielo, const float* directa, float difusaReflejada, const float* directaReflejada) override;
  const DatosMalla* DameDatosMalla() const override { return trazada ? &datos : nullptr; }

  // Reads one distribution file (full path); ends the run when it cannot.
  static Distribucion LeeDistribucion(const std::string& ruta);

  int numeroPuntos;
  float f1, f2;                 // transmittance, reflectance
  bool leidoF1 = false, leidoF2 = false;
  float umbral = 0.0f;          // draws below it are absorbed in Refleja
  Distribucion transmision, reflexion;

 private:
  const Distribucion& distribucion(bool transmisionPrimero) const;
  float angulo(float probabilidad, const Distribucion& d) const;

  int puntosMalla = 0, nxMalla = 0, nyMalla = 0, nSolMalla = 0, nSuperficiesMalla = 0;
  DatosMalla datos;
  bool trazada = false;
};

}  // namespace motor
