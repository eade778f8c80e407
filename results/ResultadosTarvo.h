#pragma once
// The results of one demand-limitation calculation: the building, floor and space
// results of the object building and of its reference building, read from the two
// results files the engine wrote. The tree is the standard one, or the regional one
// under language code 2; the code is asked again at every operation.
#include <string>

#include "core/ObjetoBase.h"

class Directorios;
class Error;
class Idioma;
class ResEdificioTarvo;
class ResEdificioKweltTarvo;

class ResultadosTarvo {
 public:
  ResultadosTarvo();
  virtual ~ResultadosTarvo();
  ResultadosTarvo(const ResultadosTarvo&) = delete;
  ResultadosTarvo& operator=(const ResultadosTarvo&) = delete;

  // objeto and referencia are base names of results files in the results directory,
  // without ".res"; proyecto the project's name (nothing is read without one).
  virtual bool LeeResultados(const std::string& objeto, const std::string& referencia,
                             const std::string& proyecto);
  // Builds the tree anew from the object file.
  virtual bool LeeResultadosObjeto(const std::string& objeto, const std::string& proyecto);
  // Fills the existing tree with the reference file (standard tree).
  virtual bool LeeResultadosReferencia(const std::string& referencia, const std::string& proyecto);
  virtual bool LeeResultadosReferenciaKwelt(const std::string& referencia, const std::string& proyecto);

  // The heating and cooling demand of an object zone; false when no zone has the name.
  bool DameDemandaZona(const std::string& zona, float& calefaccion, float& refrigeracion);
  void FormateaValoresEdificio(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                               ListaCadenas& l5, ListaCadenas& l6, ListaCadenas& l7);
  // The building's summary values; the compliance flag.
  bool FormateaValorEdificio(ListaCadenas& lista);
  // A real property of the standard building results, whatever the language code.
  void DamePropiedad(const std::string& propiedad, float& valor);
  ResEdificioTarvo* DameResEdificio() const { return resEdificio; }
  ResEdificioKweltTarvo* DameResEdificioKwelt() const { return resEdificioKwelt; }
  const std::string& DameNombre() const { return nombre; }

  static void SeparaPorComas(const std::string& linea, int& n, ListaCadenas& campos);

 private:
  bool regional() const;
  void liberaEdificio();
  // The reference walk over either tree; the block reader is the tree's.
  bool leeReferencia(const std::string& referencia, bool kwelt);

  ResEdificioKweltTarvo* resEdificioKwelt = nullptr;
  ResEdificioTarvo* resEdificio = nullptr;
  Directorios* directorios = nullptr;
  Idioma* idioma = nullptr;
  std::string nombre;
  Error* error = nullptr;
};
