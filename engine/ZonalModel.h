#pragma once
// The zonal (cell) air model of one space, built on the space's domain. The zone air
// node creates and owns it and drives one step of it per iteration from hour 96 on.
// The model's own mesh, balances and solver are not part of this engine yet: the
// operations the node calls stop the run until they are.
namespace motor {

class Domain;

class ZonalModel {
 public:
  explicit ZonalModel(Domain* dominio) : dominio(dominio) {}
  virtual ~ZonalModel() = default;

  ZonalModel(const ZonalModel&) = delete;
  ZonalModel& operator=(const ZonalModel&) = delete;

  // Air flows and energy of one step (time step in s, time in hours, fan mode).
  virtual void Avanza(int paso, float pasoTiempo, float horas, int modoVentilador);
  virtual int DameNumeroCeldas() const;
  // Pollutant transport of the step from the table [pollutant][cell].
  virtual void ResuelveConcentraciones(float** concentraciones);
  virtual float DameTemperaturaMedia() const;          // K
  virtual const float* DameConcentracionesMedias() const;  // one per pollutant, owned
  virtual void CierraPaso();

  Domain* dominio;  // not owned
};

}  // namespace motor
