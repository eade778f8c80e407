#pragma once
// The record of the open project's kept results as the calculation holds it, over the
// project's file and folders alone: the bytes of the project and systems files the open
// read or the last save wrote, the record read from its file once per record path (or as
// it was written since), and the calculation's result made from it. No window, and no
// file read again to ask whether the results stand.
#include <optional>
#include <string>

#include "app/ResultadoCalculo.h"
#include "core/SelloCalculo.h"

class RegistroProyecto {
 public:
  // The project's file, its record and run log (in its results and temporary folders),
  // whether its results bind the run log's verdict (the regional texts' do not) and
  // whether its edits are unsaved.
  struct Rutas {
    std::string proyecto, sello, registroMotor;
    bool regional = false, sinGuardar = false;
  };

  // What a read or a save took of the files: the project file with the digest of its
  // bytes, its systems file with its digest ("" when unknown).
  void ConoceLeido(const std::string& proyecto, const std::string& digesto, const std::string& sistemas,
                   const std::string& digestoSistemas);
  // The systems came from another file after the read (a batch's), with its digest.
  void ConoceSistemas(const std::string& sistemas, const std::string& digesto);
  // The model emptied: no record held and no result.
  void Olvida();

  // The record held for the results at r.sello; null when there is none. Read from its
  // file the first time it is asked for at that path.
  const sellocalculo::Registro* Registro(const Rutas& r) const;
  // The held record names the project's file as it was read or last saved, or, while
  // its edits are unsaved, this session's run.
  bool Propios(const Rutas& r) const;
  // The record written for the results just kept, from the bytes read or saved; false,
  // with why in motivo, when it cannot be (none is held then).
  bool Sella(const Rutas& r, std::string* motivo);
  void Borra(const Rutas& r);
  // The line written into the record as held, the whole record written (nothing when it
  // holds the line already); the result notes it too. False when there is no record or
  // it cannot be written.
  bool Anota(const Rutas& r, const std::string& clave, const std::string& valor);

  // The calculation's result. Renueva makes it anew from the held record (vigente after
  // a calculation of this session) with the figures of the results and the rating given.
  const ResultadoCalculo& Resultado() const { return resultado_; }
  ResultadoCalculo& Resultado() { return resultado_; }
  void Renueva(const Rutas& r, bool vigente, const ResultadosTarvo* resultados, VistaResultadosTB* vista);

 private:
  struct Conocido {
    std::string ruta, registroMotor;  // the record's path; the run log's digest it stood with
    bool hay = false;
    sellocalculo::Registro registro;
  };
  void Conoce(const std::string& sello, const sellocalculo::Registro* escrito);

  // The digests of the bytes last read or written and the files they are of.
  std::string rutaLeida_, digestoLeido_, rutaSistemasLeida_, digestoSistemasLeido_;
  mutable std::optional<Conocido> conocido_;
  ResultadoCalculo resultado_;
};
