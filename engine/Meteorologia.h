#pragma once

namespace motor {
// The site's converter between clock time and solar time (equation of time and
// the longitude offset from the reference meridian).

class Meteorologia {
 public:
  // Both longitudes in one convention (east positive when the reference lies within
  // [-30, 30], else as the climate file gives them).
  Meteorologia(float latitud, float longitud, float longitudReferencia);

  float HoraSolar(int dia, int mes, float hora) const;
  float HoraReloj(int dia, int mes, float hora) const;

  char descripcion[16];
  float longitudReferencia;  // kept negated
  float longitud;            // kept negated
  float latitud;

 private:
  float ecuacionDelTiempo(int dia, int mes) const;  // minutes
};

}  // namespace motor
