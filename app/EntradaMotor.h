#pragma once
// The engine's input and the project file written from what a calculation works on
// (SesionProyecto), with no window and no main-window object: the whole project as one
// building description, the derived data its writers bring up to date, the library's
// marks and the checks a calculation makes before it writes. The main program and a run
// without a window write through it alike.
#include <string>

class ArbolResultados;
class SesionProyecto;

class EntradaMotor {
 public:
  // gruposArbol: the results tree whose "Agrupaciones" the demand and peak-load edition's
  // project file keeps (null where there is none: only the groups read and still pending).
  explicit EntradaMotor(SesionProyecto& sesion, const ArbolResultados* gruposArbol = nullptr);

  // The whole project as one description: the engine's input when the path is the data
  // directory's "NewBDL.inp", the project file otherwise. The edition code chooses the
  // edition lines and sections; the stamp follows the running program's edition. The
  // file is written whole or not at all: false, after a message, when it could not be.
  bool EscribeBDL(const std::string& ruta, unsigned char edicion);
  // The generator's input NewBDL.inp2: the engine-input form with the generator's
  // header, building shades given as rectangles only, no wall pairing, the schedules
  // before the conditions and no additional capacities.
  bool EscribeBDL2(const std::string& ruta, unsigned char edicion);

  // The interior walls' minimum-requirements checks and the ground slabs' areas and
  // perimeters, derived on the session's building before a save, on opening and before
  // a calculation.
  void ActualizaParticiones();
  void AgrupaSoleras();
  // Every space has an operating condition of its kind; else says which (a warning after
  // a save, an error before a calculation), and false.
  bool CompruebaCondicionesEspacios(bool alGuardar);
  // The library elements the building uses marked as used.
  static void MarcaReferencias();
  // The construction database's marks cleared, then the building's made anew.
  void LimpiaYMarcaReferencias();
  // The installed-file check before a calculation: the certification list in the
  // certification edition, the edition's list in the demand-limitation and
  // additional-capacities editions with the Spanish texts; true where no check is made.
  // False (the damaged file named under the caption titulo) cancels the calculation.
  bool CompruebaInstalacionCalculo(const std::string& titulo);

  // ---- The demand and peak-load edition's runs (EntradaMotorCargas.cpp).
  // The engine's input of the demand run (mode -1, "Demanda.inp") or of the peak-load
  // runs (mode 0 or more, "Punta.inp", that many hours) in the data directory, written
  // whole or not at all (false after a message).
  bool EscribeEntradaCargas(int modo);
  // The extreme-day climate "Extremo.ext" (climate directory) and the design
  // temperatures "Tempera.e" (temporary directory) of a locality's design days at one
  // level's percentages. False, after a message, when the design days cannot be
  // computed or a file cannot be written; neither file is then half written.
  bool EscribeDiaExtremo(const std::string& localidad, float invierno, float verano, float longitud,
                         float longitudRef, float latitud);
  // The value at a solar hour of 24 values taken at the half hours 0.5 to 23.5.
  static float InterpolaHora(float hora, const float* serie);

 private:
  bool EscribeDescripcion(const std::string& ruta, unsigned char edicion, bool generador);

  SesionProyecto& s_;
  const ArbolResultados* gruposArbol_;
};
