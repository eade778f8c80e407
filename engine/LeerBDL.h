#pragma once
// The engine's reader of building-description text. It never parses the language into
// a tree: it holds one normalised text (a file, an object cut out of another reader, a
// piece of one, or a library entry) and answers lookups by plain substring search.
//
// Normalised text: every CR or LF is stored as blank, c, blank and runs of blanks
// collapse to one, so a word never touches a line end. The text is Windows-1252 bytes.
//
// Positions are offsets into the text; Busca answers 0 for "not found", so a match at
// the very first character counts as none. Value keys are searched after the object's
// own name line in object, piece and library-entry readers, so an object named like a
// key cannot hide its real value. Every value read returns 0 when the key was found and
// -1 when it is absent (lists return their count); a reader without text answers every
// lookup as absent and every count as 0.
//
// Numbers are read whole: a value that is not a finite number of the kind asked for
// (trailing text, "nan", "inf", an integer that does not fit) ends the run with the file,
// the line, the object and the key. "&D" leaves a scalar as it was. An object ends at the
// first ".." outside a quoted value.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

class LeerBDL {
 public:
  static constexpr size_t npos = std::string::npos;

  // Whole file; no text when it cannot be opened.
  explicit LeerBDL(const std::string& fichero);
  // Description followed directly by the catalogue.
  LeerBDL(int, const std::string& fichero, const std::string& catalogo);
  // Object reader: the block of object nombre (quoted, as held) of type tipo, with the
  // "SET-DEFAULT FOR " block of its type appended. No text when not found.
  LeerBDL(const LeerBDL& fuente, std::string_view tipo, std::string_view nombre);
  // Piece reader: from the first occurrence of nombre up to the next "..".
  LeerBDL(const LeerBDL& fuente, std::string_view nombre, bool& encontrado);
  // Library entry of a file of the library directory: the first "$LIBRARY-ENTRY" line
  // with a at column 47, b at column 63 (not tested when b begins with '*') and c at
  // column 15 (0-based), joined with the lines after it up to the first holding "..".
  // A missing file or entry ends the run (exit code 3).
  LeerBDL(const std::string& fichero, std::string_view a, std::string_view b, std::string_view c);
  virtual ~LeerBDL();

  LeerBDL(const LeerBDL&) = delete;
  LeerBDL& operator=(const LeerBDL&) = delete;

  // The main reader of the run (description plus catalogue); null until the driver sets it.
  static LeerBDL* DamePrincipal();
  static void PonPrincipal(LeerBDL* principal);

  // Values. A present key whose value is not a number returns 0 and leaves it unchanged.
  int LeeEntero(std::string_view clave, int& valor) const;
  int LeeReal(std::string_view clave, float& valor) const;
  // A quoted value keeps its quotes; otherwise the word up to the next blank.
  int LeeCadena(std::string_view clave, std::string& valor) const;
  // The keyword's value, or the default the project language's dictionary declares for
  // it in that kind when the object does not give it (or gives "&D").
  float RealDeclarado(std::string_view palabra, std::string_view clave) const;
  int EnteroDeclarado(std::string_view palabra, std::string_view clave) const;
  std::string CadenaDeclarada(std::string_view palabra, std::string_view clave) const;
  // The same, and a value the object gives must lie in the keyword's declared range
  // (CompruebaDeclarado; que "" says only the range).
  float RealEnRango(std::string_view palabra, std::string_view clave, std::string_view que = "") const;
  int EnteroEnRango(std::string_view palabra, std::string_view clave, std::string_view que = "") const;
  int LeeListaReales(std::string_view clave, std::vector<float>& valores) const;
  // "&D" / "&d" read as -1.0.
  int LeeListaRealesDefecto(std::string_view clave, std::vector<float>& valores) const;
  // Exactly n values; "&D" repeats the previous one, a short list repeats its last. A
  // list that begins with "&D" ends the run with "El schedule <clave> esta mal definido".
  int LeeValoresSchedule(std::string_view clave, int n, std::vector<float>& valores) const;
  // The quoted strings of a list, quotes kept.
  int LeeListaCadenas(std::string_view clave, std::vector<std::string>& valores) const;
  int CuentaCadenasLista(std::string_view clave) const;
  int CuentaValoresLista(std::string_view clave) const;

  // Vertex lists of polygon objects, from the first "V1" on.
  int CuentaVertices() const;
  // Reads up to n vertices; answers how many were found (the rest stay 0).
  int LeeVertices(std::vector<std::array<float, 3>>& puntos, int n) const;
  int LeeVertices2D(std::vector<std::array<float, 2>>& puntos, int n) const;
  // n values of the list after clave into p, then n of the next list into q (the list
  // of "V1" when no list follows: the polygon closes on its first vertex).
  int LeeLado(std::string_view clave, int n, std::vector<float>& p, std::vector<float>& q) const;

  // Objects.
  size_t Busca(std::string_view patron, size_t desde = 0) const;
  const char* DameTexto() const { return hayTexto_ ? texto_.c_str() : nullptr; }
  const std::string& Texto() const { return texto_; }
  int CuentaObjetos(std::string_view tipo) const;
  // Headers of type tipo from desde up to, not including, hasta (npos = to the end).
  int CuentaObjetosHasta(size_t desde, size_t hasta, std::string_view tipo) const;
  void Rebobina() { cursor_ = 0; }
  void PonCursor(size_t posicion) { cursor_ = posicion; }
  size_t DameCursor() const { return cursor_; }
  // Name (with its quotes) of the next header of type tipo at or after the cursor; the
  // cursor moves one character past the match. False, with an empty name, when none.
  bool SiguienteNombre(std::string& nombre, std::string_view tipo);
  // Start of object nombre of type tipo and the start (the opening quote of its name)
  // of the next header of that type (npos when none). False, both npos, when the object is not in the text.
  bool LocalizaObjeto(std::string_view tipo, std::string_view nombre, size_t& inicio, size_t& siguiente) const;
  // As above; fin is the nearest following header of type tipo, tipo2 or tipo3.
  bool LocalizaObjetoEntre(std::string_view tipo, std::string_view tipo2, std::string_view tipo3,
                           std::string_view nombre, size_t& inicio, size_t& fin) const;

  // The normalisation every file reader applies (exposed for the other readers).
  static std::string Normaliza(std::string_view bytes);

  // Where a position of the text comes from: "file, línea n" (Windows-1252).
  std::string Lugar(size_t posicion) const;
  // Where the key's value is, with the object's name when the reader is an object's
  // ("file, línea n, objeto "x""); the reader's start when the key is absent.
  std::string LugarClave(std::string_view clave) const;
  // Ends the run (exit code 3): "<place>: <clave> = <valor>: <que>" (que in UTF-8).
  [[noreturn]] void ValorNoValido(std::string_view clave, std::string_view valor, std::string_view que) const;
  // A value read from key clave must lie in [minimo, maximo] (excluding minimo when
  // abierto): otherwise the run ends, saying "que" (UTF-8, e.g. the range and units).
  void CompruebaRango(std::string_view clave, double valor, double minimo, double maximo, std::string_view que,
                      bool abierto = false) const;
  // The same with the range the project language's dictionary declares for the keyword
  // of that kind; que begins the message ("el multiplicador va "), the range ends it.
  // busca: the text the value was found by, when it is not the keyword itself (a shade's
  // TRAN is found by " TRA").
  void CompruebaDeclarado(std::string_view palabra, std::string_view clave, double valor, std::string_view que,
                          std::string_view busca = {}) const;

 private:
  LeerBDL() = default;
  static bool enRango(double valor, double minimo, double maximo, bool abierto);
  bool esCabecera(size_t pos) const;
  size_t buscaCabecera(std::string_view tipo, size_t desde, size_t hasta) const;
  size_t localiza(std::string_view tipo, std::string_view nombre, bool objeto, size_t* palabra) const;
  size_t inicioCabecera(size_t palabra) const;
  size_t buscaClave(std::string_view clave) const;
  size_t valorDe(std::string_view clave) const;
  bool lista(std::string_view clave, size_t& abre, size_t& cierra) const;
  std::vector<std::string> cadenasLista(std::string_view clave, bool& presente) const;
  void leeFichero(const std::string& fichero, std::string& destino);
  // Copies where texto_[desde, ...) of this reader comes from, for text taken from
  // fuente at posicion.
  void tramoDe(const LeerBDL& fuente, size_t posicion);
  std::string lugarObjeto(size_t posicion) const;
  // The value word at v, as a finite real / an integer; "&D" answers false.
  bool real(size_t v, std::string_view clave, float& valor) const;
  bool entero(size_t v, std::string_view clave, int& valor) const;
  // The list item of [desde, hasta) as a finite real ("&D" too when defecto is given).
  float item(size_t desde, size_t hasta, std::string_view clave, bool* defecto = nullptr) const;
  // The end of the item that starts at desde: its comma or the list's end.
  size_t finItem(size_t desde, size_t cierra) const;
  // Up to n coordinates of the vertex list that opens at abre.
  void leeVertice(size_t abre, float* xyz, int n) const;

  // Where pieces of the text come from: from offset desde, file fichero from line linea.
  struct Tramo {
    size_t desde;
    std::string fichero;
    int linea;
  };
  std::vector<Tramo> tramos_;
  std::vector<size_t> finesLinea_;  // offsets of the text's line ends, for line numbers
  void indexaLineas();
  int lineasEntre(size_t desde, size_t hasta) const;
  std::string objeto_;  // the object's name, quoted, in an object reader
  std::string clase_;   // its kind, for the dictionary's watch of every key read
  bool vigiladoSinObjeto_ = false;  // a text of no one object from a file of the project language

  std::string texto_;
  bool hayTexto_ = false;
  size_t inicioClaves_ = 0;  // where value keys are searched from
  size_t cursor_ = 0;

  // Built on the first object lookup: a building of n objects is cut into n readers, and
  // a search of the whole text for each would make reading it grow as n squared.
  struct Indice;
  mutable std::unique_ptr<Indice> indice_;
  Indice& indice() const;
  // Every place of palabra in the text, in order.
  const std::vector<size_t>& lugaresDe(std::string_view palabra) const;
  // texto_.find(palabra, desde), from those places in a large text.
  size_t buscaPalabra(std::string_view palabra, size_t desde) const;
  // The places of a quoted string without quotes inside; null when it is not in the text.
  const std::vector<size_t>* lugaresCita(std::string_view cita) const;
};

}  // namespace motor
