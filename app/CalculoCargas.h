#pragma once
// The demand and peak-load edition's runs over what a calculation works on
// (SesionProyecto), with no window: the demand run and its results, the user's groups
// kept across them, then up to three peak-load runs over the extreme design days with
// their load files. What the window does at their steps its caller gives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ArbolResultados;
class Resultados;
class SesionProyecto;

class CalculoCargas {
 public:
  struct Pasos {
    // A child program of the executables folder started and waited for, as
    // EjecucionMotor::ArrancaHijo starts it: its exit code, EjecucionMotor::kRechazado
    // when it was not started (already said).
    std::function<int(const std::string& programa, const std::vector<std::string>& palabras, bool muestraSuError)>
        arrancaHijo;
    // The check log's lists, shown when the demand run's input has faults.
    std::function<void()> muestraListas;
    // The window kept answering between the runs.
    std::function<void()> procesaMensajes;
    // A run or its results failed: the window releases its calculate button.
    std::function<void()> falla;
    // The peak loads were read into the results: the window shows them.
    std::function<void()> cargasLeidas;
  };
  // The image of a group's node in the results tree.
  static constexpr int kImagenAgrupacion = 1;

  // resultados and arbol: the demand results and the tree that shows them, which the
  // runs renew (the caller keeps both).
  CalculoCargas(SesionProyecto& sesion, std::unique_ptr<Resultados>& resultados, ArbolResultados& arbol, Pasos pasos);

  // The demand run when the defaults ask for it ("Demanda.inp" written and checked, the
  // locality's climate there, the engine run), then its results read into the tree with
  // the user's groups hung under them again (kept pending when the results cannot be
  // read). False after a message.
  bool Demanda();
  // The peak-load runs when the defaults ask for them, after Demanda: "Punta.inp", and
  // for each design level the extreme-day climate, the engine run and its load files
  // ("Cargas<n>.TV", "Cargas<n>.TC"), then the loads read into the results. False after a
  // message.
  bool CargasPunta();

 private:
  bool EjecutaDemanda();

  SesionProyecto& s_;
  std::unique_ptr<Resultados>& resultados_;
  ArbolResultados& arbol_;
  Pasos pasos_;
};
