#pragma once
// The sun at one latitude, date and solar hour: declination, sunrise, sunset and
// whether the sun is up, worked out when the record is built. The extreme design days
// read its sunrise hour; its other values are plain properties set and read by key.
#include <string>

#include "core/ObjetoBase.h"

class PosicionSolar : public ObjetoBase {
 public:
  PosicionSolar(float latitud, int mes, int dia, float hora);
  ~PosicionSolar() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // Parses the text with the key's limits; does not recompute the sun.
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;

  long double DameDeclinacion() const { return declinacion; }
  float DameHoraSalida() const { return horaSalida; }
  float DameHoraPuesta() const { return horaPuesta; }
  bool EsDeDia() const { return esDeDia; }

 private:
  void HorasSalidaPuesta();

  float latitud;
  int estadoLatitud;
  int mes;
  int estadoMes;
  int dia;
  int estadoDia;
  float hora;
  int estadoHora;
  float acimut = 0.0f;
  int estadoAcimut;
  float altura = 0.0f;
  int estadoAltura;
  float inclinacion = 90.0f;
  int estadoInclinacion;
  float orientacion = 0.0f;
  int estadoOrientacion;
  float albedo = 0.2f;
  int estadoAlbedo;
  bool esDeDia = false;
  int estadoEsDeDia;
  long double declinacion = 0.0L;  // degrees
  float horaSalida = 0.0f;
  float horaPuesta = 0.0f;
};
