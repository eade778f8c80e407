#pragma once
// The steps of a run that belong to the building, its time loop and the results
// writers. The run driver calls them in order; each one the engine cannot yet do
// stops the run (exit code 3) with a message naming it, never with made-up results.
#include <array>
#include <memory>
#include <string>

namespace motor {

class Edificio;
class EdificioSalidas;
class Excitacion;
class Progreso;
class Resultados;

class EtapasCalculo {
 public:
  // Monthly climate of the minimum-requirements check.
  struct ClimaMensual {
    std::array<float, 12> temperaturaExterior{};
    std::array<float, 12> humedadExterior{};
    std::array<float, 12> temperaturaInterior{};
    std::array<float, 12> humedadInterior{};
    float temperaturaMediaAnual = 0.0f;
    float severidadInvierno = 0.0f;  // December to February
    float severidadVerano = 0.0f;    // June to September
  };

  EtapasCalculo();
  virtual ~EtapasCalculo();

  // The results file of word 4 (full path in the results directory).
  virtual void CreaResultados(const std::string& ruta);
  // The peak-load files (full paths in the temporary directory).
  virtual void AbrirFicherosCargas(const std::string& rutaTC, const std::string& rutaTV);
  // The building of the run (Edificio), kept until DestruyeEdificio.
  virtual void CreaEdificio(const std::string& metodo, const std::string& programa, const std::string& clima,
                            Excitacion& excitacion);
  Edificio* DameEdificio() const { return edificio.get(); }
  virtual int NumeroZonas();
  virtual void ReservaCargas(int zonas);
  virtual void CompruebaRequerimientosMinimos(const ClimaMensual& clima, const std::string& zonaClimatica,
                                              const std::string& rutaTablas);
  virtual void SimulaConProgreso(Progreso& progreso, const std::string& defectos);
  virtual void EscribeCargas();
  // Report of the zones' hourly files; ruta is the bare description name in the
  // results directory.
  virtual void ProcesaResultados(const std::string& ruta);
  virtual void EscribeTablaElementos(const std::string& ruta);
  virtual void EscribeResumen();
  // Frees what the steps created, building first; never stops the run.
  virtual void DestruyeEdificio();
  virtual void DestruyeResultados();
  // Puts the results file in place at the end of a run (an early stop leaves none).
  virtual void CierraResultados();
  // The building as the report and the element table read it; null until there is one.
  virtual EdificioSalidas* DameEdificioSalidas();

 protected:
  // Ends the run: the step has no implementation in this engine yet.
  [[noreturn]] static void Falta(const char* paso);

  std::unique_ptr<Edificio> edificio;
  std::unique_ptr<EdificioSalidas> salidas;  // the view of `edificio` the outputs read
  std::unique_ptr<Resultados> resultados;
  int zonasCargas = 0;
};

}  // namespace motor
