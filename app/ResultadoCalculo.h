#pragma once
// The result of the project's calculation as one value: what its record says (the digests
// of the bytes it read, the building's verdict, the rating's letter and figure) and whether
// it stands for the project as it is open now. The program makes it when a calculation ends
// or a project opens (ProgramaPrincipal::Resultado), from the record as it holds it (read
// once per project opened, or as it wrote it), and gives it to every output: the window's
// results, both reports, the batch's summary and page, the headless print. None of them
// reads the record file or derives a verdict of its own; an edit withdraws its standing.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/SelloCalculo.h"

class ResultadosTarvo;
class VistaResultadosTB;

// The figures and letters of a calculation, as the outputs print them: taken from its
// results and its rating when the value is made, so nothing asks the views for them later.
struct CifrasCalculo {
  // The demands of the object and the reference building, kWh/m² a year as the engine
  // gives them (heating as a loss, negative); demandas is false when none were read.
  bool demandas = false;
  float calefaccion = 0, refrigeracion = 0, calefaccionReferencia = 0, refrigeracionReferencia = 0;
  bool terciario = false;
  // The rating was made; conLetras unless the scale has none for the locality (why, then).
  bool calificado = false, conLetras = false;
  std::string motivoSinLetras;
  // Why the rating read no report of the systems simulator; empty when it read them.
  std::string motivoSinResultados;
  // The total CO2 emissions of the object building: its letter and kgCO2/m².
  std::string claseEmisiones;
  float emisiones = 0;
  // The rating's rows as the certificate's tables give them: a title, then for the
  // object building and (unless tertiary) the reference its letter and value per m².
  struct Celda {
    std::string clase, valor;
  };
  struct Fila {
    std::string titulo;
    std::vector<Celda> celdas;
  };
  std::vector<Fila> filas;
  // The rating was tried (its view made): the systems' figures below are its.
  bool sistemas = false;
  // Of the object building's heating, cooling and DHW: the demand asked of its systems,
  // what they left unmet, what their outdoor air asked (kWh a year), and what served
  // each service, one line per service.
  std::array<float, 3> demandaSistemas{}, noCubierta{}, aireExterior{};
  std::vector<std::string> atencion;
};

class ResultadoCalculo {
 public:
  // No result; the kept results of the project's file as it is, not calculated in this
  // window since (shown "sin calcular"); this window's calculation of the project as it
  // stands.
  // A calculation of this window that ended with no record the project's (it could not
  // be written) is SinRegistro.
  enum class Estado { Ninguno, Guardado, SinRegistro, Vigente };

  ResultadoCalculo() = default;
  // The record held (null: none), when it is the project's (propio: it names the project's
  // file as it was read, or this session's unsaved edits); Vigente when a calculation of
  // this window just made it.
  static ResultadoCalculo DeRegistro(const sellocalculo::Registro* registro, bool propio, bool vigente);
  // The figures of the results read (null: none) and of the rating view (null: none made),
  // its rows and letters when calificado.
  static CifrasCalculo CifrasDe(const ResultadosTarvo* resultados, VistaResultadosTB* vista, bool calificado);

  Estado estado() const { return estado_; }
  bool Hay() const { return estado_ == Estado::Guardado || estado_ == Estado::Vigente; }
  bool Vigente() const { return estado_ == Estado::Vigente; }
  // A calculation of this window ran to its end since the open or the last edit, its
  // record the project's (Vigente) or not.
  bool Terminado() const { return estado_ == Estado::Vigente || estado_ == Estado::SinRegistro; }
  // What was read: the record as written (digests, run log, annotations).
  const sellocalculo::Registro& Registro() const { return registro_; }
  // The building's verdict is given (the demands' test and the run log's minimum
  // requirements), and whether it complies.
  bool HayVeredicto() const { return Hay() && registro_.veredicto != registromotor::Veredicto::Ninguno; }
  bool Cumple() const { return HayVeredicto() && registro_.veredicto == registromotor::Veredicto::Cumple; }
  // The run log the verdict's minimum requirements came from is still there as it was
  // (the reports print its lines).
  bool ConRegistroMotor(const std::string& rutaRegistro) const {
    return Hay() && sellocalculo::DigestoSiHay(rutaRegistro) == registro_.registro;
  }
  // The verdict is the record's and (but in the regional texts, whose verdict is the
  // demands' alone) its run log is still the one it came from. With Vigente, the one rule
  // by which every output states a verdict (informes::Veredicto).
  bool VeredictoDelRegistro(const std::string& rutaRegistro, bool regional) const {
    return HayVeredicto() && (regional || ConRegistroMotor(rutaRegistro));
  }
  // The record says the building was rated: the class and value of its total CO2
  // emissions ("SIN LETRA" and the value when the scale has no letters).
  bool Calificado() const;
  std::string Calificacion() const { return Hay() ? registro_.Anotacion("CALIFICACION") : std::string(); }
  // The figures and letters of the results and the rating the value was made with; they
  // stand for the project only while the value does (Vigente).
  const CifrasCalculo& Cifras() const { return cifras_; }
  void PonCifras(CifrasCalculo cifras) { cifras_ = std::move(cifras); }

  // After an edit, "Guardar como" or an open: the record no longer stands for what is open.
  void Caduca();
  // A line the program has just written into the record it was made from, noted here too.
  void Anota(const std::string& clave, const std::string& valor);

 private:
  Estado estado_ = Estado::Ninguno;
  sellocalculo::Registro registro_;
  CifrasCalculo cifras_;
};
