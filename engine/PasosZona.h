#pragma once
// What the building's time loop asks of each thermal zone, one call per operation of
// the zone. The building goes through this object rather than calling the zone itself,
// so that a test can watch the order of the calls.
namespace motor {

class Zona;

class PasosZona {
 public:
  virtual ~PasosZona();

  // ---- Set-up ----
  virtual void IniciaSuperficies(Zona& zona);
  virtual void LeeVentilacionEntreZonas(Zona& zona, float** caudales);
  virtual void PonInfiltracion(Zona& zona, float renovaciones);
  virtual void CalculaCaudalesExteriores(Zona& zona, int horas, float** caudales);
  virtual void CalculaCargasVentilacion(Zona& zona);
  virtual void LeeCondicionesPunta(Zona& zona);

  // ---- Hour loop ----
  virtual void RelajaArranque(Zona& zona, float factor);
  virtual float DameTemperaturaAire(Zona& zona, int hora);
  virtual void CalculaCaudalExteriorHora(Zona& zona, int hora, float** caudales, float* fraccion);
  // The later iterations of the same hour: the flow the first one worked out.
  virtual void RepiteCaudalExteriorHora(Zona& zona, int hora, float** caudales, float* fraccion);
  virtual void ResuelveHora(Zona& zona, bool primeraIteracion, int hora, int numeroZonas, float** caudales,
                            float* desviaciones);

  // ---- Loads and results ----
  virtual void PasadaFinal(Zona& zona);
  // salida(h) = the zone's load of hour h times factor.
  virtual void EscalaCarga(Zona& zona, float factor, float* salida);
  virtual void EscribeResultados(Zona& zona);

  // ---- The surface-balance (MATRICIAL) loop ----
  virtual void ReservaAcumulados(Zona& zona);
  virtual void CalculaFactoresForma(Zona& zona);
  virtual void PreparaFuncionZona(Zona& zona);
  virtual void CalculaCargaIdeal(Zona& zona, int hora, float** caudales);
  // After every zone's ideal load of the hour: the elements step.
  virtual void CierraHora(Zona& zona, int hora);
  virtual void LiberaAcumulados(Zona& zona);
};

}  // namespace motor
