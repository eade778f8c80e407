#pragma once
// A multi-pane glazing from the library file: panes, gaps, films and the long-wave
// exchange between panes solved surface by surface as one linear system. Pane k has
// its outer surface 2k and its inner surface 2k + 1; surface 0 faces outdoors.
#include <string>

#include "engine/Global2.h"
#include "engine/Vidrio.h"

namespace motor {

class VidrioComplejo : public Vidrio {
 public:
  // The entry of kind tipo ("GLASS-TYPE-CODE") with the given code in the library file.
  VidrioComplejo(const std::string& fichero, const std::string& tipo, const std::string& codigo);
  ~VidrioComplejo() override;

  void LeeBiblioteca(const std::string& fichero, const std::string& tipo, const std::string& codigo);

  float DameAbsortanciaNormal() override;
  float DameTransmitanciaDirecta() override { return tauDirecta; }
  float DameTransmitanciaDifusa() override { return tauDifusa; }
  void PonAnguloIncidencia(float) override {}
  float DameU() override { return uCentro; }
  float DameCoeficienteSombra() override { return 0.0f; }
  float DameCoeficienteSombraVerano() override { return 0.0f; }
  void PonCoeficientesPelicula(float hce, float hre, float hci, float hri) override;
  // Hourly optics from the angular models of the entry (no COEFF, fU = 1).
  void CalculaHora(int hora, float angulo, float Ib, float Id, float Ig, float* fU, float* a,
                   float* t1, float* t2, float* tB, float* tD) override;
  void CalculaHoraSuperficies(int hora, float angulo, float Ib, float Id, float Ig, float Tao,
                              float Tro, float Tai, float Tri, float* fU, float* a, float* t1,
                              float* t2, float* tB, float* tD, float* Tso,
                              float* Tsi) override;
  void CalculaTemperaturasSuperficie(float angulo, float Ib, float Id, float Tao, float Tro,
                                     float Ii, float Tai, float Tri, float* Tso,
                                     float* Tsi) override;
  void ResuelveCapas(float angulo, float Ib, float Id, float Tao, float Tro, float Ii, float Tai,
                     float Tri, float* Tso, float* Tsi);

  int numCapas = 0;
  float refDifusaPosterior = 0.0f;
  std::vector<float> espesor, conductividad, tauLarga;  // per pane (m, W/mK, -)
  std::vector<float> emisividad, hSup;                  // per surface
  float uCentro = 0.0f;
  float tauDirecta = 0.0f;                 // last beam transmittance
  std::vector<double> temperaturas;        // last surface temperatures, K

 private:
  Global2::Matriz E, T, P, F, G, A, K, C, H;
  Global2::MatrizDoble M;
  std::vector<float> b, L, d, fuentes;
  std::vector<double> r;
};

}  // namespace motor
