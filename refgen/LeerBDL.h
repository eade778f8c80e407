#pragma once
// The generator's reader of its keyword files (config.ini, the defaults file, the limit
// tables). It holds one text and answers lookups by plain substring search; it never
// parses the language into objects.
//
// Loading stores every CR or LF as blank, character, blank and collapses runs of blanks,
// so a value at the end of a line is always followed by a blank. Positions are offsets
// into the text; Busca answers 0 for "not found", so a match at the very first character
// counts as none. In an object's sub-reader keys are searched after the object's name,
// so an object named like a key cannot hide its real value.
#include <string>
#include <string_view>
#include <vector>

namespace refgen {

class LeerBDL {
 public:
  // Loads the whole file; when it cannot be opened prints "Problemas con el fichero %s"
  // and holds no text (every lookup then finds nothing).
  explicit LeerBDL(const std::string& fichero);

  // Sub-reader over the object named nombre (as the caller passes it, quoted or not) of
  // type tipo, with the "SET-DEFAULT FOR <tipo>" object appended; empty when not found.
  static LeerBDL LeerBDLBloqueConDefectos(const LeerBDL& fuente, std::string_view tipo, std::string_view nombre);

  size_t Busca(std::string_view texto, size_t desde = 0) const;

  // 0 when the key is present (value read after the next "="), -1 when absent (value
  // left unchanged). A value that is not a whole finite number of the kind asked for
  // ends the run with the file, line, object and key; "&D" leaves it unchanged.
  int LeeEntero(std::string_view clave, int& valor) const;
  int LeeReal(std::string_view clave, double& valor) const;
  // A quoted value keeps its quotes; otherwise the word up to the next blank.
  int LeeCadena(std::string_view clave, std::string& valor) const;
  // n reals of the list after the key: "&D"/"&d" repeats the previous item, items not
  // given repeat the last one read. A list that begins with a repeat mark ends the run
  // (exit code 3). 0, or -1 when the key is absent.
  int LeeListaReales(std::string_view clave, int n, std::vector<double>& valores) const;
  // The quoted texts of the list after the key, quotes kept; a repeat mark copies the
  // previous item, and a list that begins with one ends the run (exit code 3). The number
  // of items, or -1 when the key is absent.
  int LeeListaCadenas(std::string_view clave, std::vector<std::string>& valores) const;

  int CuentaObjetos(std::string_view tipo) const;
  void Rebobina() { posicion_ = 0; }
  // Moves to the next object of the type and returns its name in double quotes; false
  // (name unchanged) when there is none.
  bool LeeSiguienteObjeto(std::string_view tipo, std::string& nombre);

  const std::string& DameNombre() const { return nombre_; }
  const std::string& Texto() const { return texto_; }
  bool TieneTexto() const { return hayTexto_; }

  // "file, línea n[, objeto x]" of a position of the text (Windows-1252).
  std::string Lugar(size_t posicion) const;
  // Ends the run (exit code 3): "<place>: <clave> = <valor>: <que>" (que in UTF-8).
  [[noreturn]] void ValorNoValido(std::string_view clave, std::string_view valor, std::string_view que) const;

 private:
  LeerBDL() = default;
  size_t buscaClave(std::string_view clave) const;
  size_t buscaValor(std::string_view clave) const;

  std::string nombre_;
  std::string fichero_;  // the file the text comes from, for messages
  int linea_ = 1;        // the line of the text's start
  std::string objeto_;   // the object's name in a sub-reader
  std::string texto_;
  bool hayTexto_ = false;
  size_t inicioClaves_ = 0;
  size_t posicion_ = 0;
};

}  // namespace refgen
