#pragma once
// The engine's and the generator's runs of the object and reference buildings, over the
// model, the project's folders and its names: the engine's inputs written through the
// caller, the children started in the executables folder with their tokens one by one,
// their exit codes told apart, and the results kept under the project's names with their
// integrity codes. No window: what the runs say goes through the message layer, and the
// caller shows the outcome (which commands the results enable).
#include <functional>
#include <string>
#include <vector>

class Directorios;
class Edificio;

class EjecucionMotor {
 public:
  // The open project as the runs see it.
  struct Proyecto {
    Edificio* edificio = nullptr;
    Directorios* directorios = nullptr;
    // The project's file, its name, and the names its object and reference results
    // are kept under.
    std::string ruta, nombre, objeto, referencia;
    unsigned char edicion = 0;
    bool regional = false, lote = false;
  };
  // What the runs ask of their caller: the checks of the engine's inputs, the writing of
  // one of them (the generator's with generador), the record of the kept results
  // withdrawn and written, and each step as it starts.
  struct Pasos {
    std::function<bool()> compruebaEntradas;
    std::function<bool(const std::string& ruta, bool generador)> escribeEntrada;
    std::function<void()> borraRegistro;
    std::function<bool()> sellaRegistro;
    std::function<void(const std::string&)> etapa;
  };
  // Rechazado: nothing was run and the kept results are as they were; Fallido: the kept
  // results were withdrawn and not made again; Hecho: they were made and recorded.
  enum class Fin { Rechazado, Fallido, Hecho };

  EjecucionMotor(Proyecto proyecto, Pasos pasos) : p_(std::move(proyecto)), pasos_(std::move(pasos)) {}

  // The object building and its reference (the regional one in the regional texts).
  Fin Objeto();
  // The object building alone, as a tertiary building's rating starts.
  Fin SoloObjeto();
  // The reference building over the object's kept run; true when its results were kept.
  bool Referencia();
  bool ReferenciaRegional();

  // A child program of the executables folder started with one token per entry and
  // waited for: its exit code, or kRechazado after a message when a token is unsafe or
  // (with compruebaExiste) the program is missing. With muestraSuError the caller shows
  // the engine's error report itself when it ends with 3; with errores the child's
  // standard error is also kept in that file.
  static constexpr int kRechazado = -2;
  int ArrancaHijo(const std::string& programa, const std::vector<std::string>& palabras, bool compruebaExiste,
                  bool muestraSuError = false, const std::string& errores = {});

 private:
  void Empieza();
  bool EscribeEntradas(bool detieneSiLog);
  Fin Prepara(const std::string& clima);
  bool ReferenciaDelObjeto();
  void MuestraFalloReferencia(const std::string& programa, const std::string& entrada, int codigo,
                              const std::string& errores);
  bool CorreReferencia(const std::string& zona, const std::string& tablas, bool regional);
  void GuardaRegistrosMotor();
  std::string Valor(const std::string& propiedad) const;
  void Etapa(const std::string& que) const {
    if (pasos_.etapa) pasos_.etapa(que);
  }

  Proyecto p_;
  Pasos pasos_;
};
