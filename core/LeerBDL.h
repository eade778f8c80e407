#pragma once
// Reader of the building-description text: holds one text (a file, a library entry
// or one object's block) and answers queries by keyword.
//
// The text stays as Windows-1252 bytes; library-entry columns are byte columns.
// Offsets into the text are size_t; LeerBDL::npos stands for "none" (a null place).
//
// Key lookup: a key is a plain, case-sensitive substring at its first occurrence; the
// value follows the first "=" after the key's first character. When the text begins
// with an object line ("name" = KEYWORD) the value keys are searched after that line,
// so an object named like a key ("SALA X 1") cannot hide its real value.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class LeerBDL {
 public:
  static constexpr size_t npos = std::string::npos;

  // A schedule list that begins with a repeat marker. The message is the one the
  // description reader reports: "\nEl schedule <key> esta mal definido\n".
  class ErrorHorario : public std::runtime_error {
   public:
    explicit ErrorHorario(const std::string& clave);
    const std::string& clave() const { return clave_; }

   private:
    std::string clave_;
  };

  // A reader without text.
  LeerBDL();
  // Reads the whole file and normalises it (line ends become blank, line end, blank;
  // runs of blanks collapse). No text when the file cannot be opened. Without memory for
  // the text it prints "No hay suficiente memoria." and throws std::bad_alloc.
  explicit LeerBDL(const std::string& ruta);
  virtual ~LeerBDL();

  LeerBDL(const LeerBDL&) = default;
  LeerBDL& operator=(const LeerBDL&) = default;
  LeerBDL(LeerBDL&&) noexcept = default;
  LeerBDL& operator=(LeerBDL&&) noexcept = default;

  // The whole file unchanged except for the text-mode fold (CR before LF dropped,
  // byte 26 ends). No text when the file cannot be opened.
  static LeerBDL LeerBDLLiteral(const std::string& ruta);
  // One object's block ("name" passed with its double quotes) with the keyword's
  // "SET-DEFAULT FOR" block appended; no text when the object or its ".." is absent.
  static LeerBDL LeerBDLBloque(const LeerBDL& fuente, const std::string& palabra, const std::string& nombre);
  static LeerBDL LeerBDLBloqueConDefectos(const LeerBDL& fuente, const std::string& palabra,
                                          const std::string& nombre, bool& encontrado);
  // One entry of a library file in the library directory (the file found whatever its
  // case). A header matches when the first occurrence of each field in it starts at the
  // field's column (kind 48, code 16, type 64 unless the type begins with "*") and the
  // field is whole there, so "VID_4" does not take the entry "VID_44". No text when the
  // file cannot be opened, no header matches, the name leaves the directory or the entry
  // is longer than MaximoEntradaLibreria (then "No hay memoria suficiente en Buffer").
  static LeerBDL LeerBDLLibreria(const std::string& fichero, const std::string& tipoEntrada,
                                 const std::string& tipo, const std::string& codigo);
  // A reader over a text already in memory (taken as it is, not normalised).
  static LeerBDL DesdeTexto(std::string texto);

  // ---- Value readers: 0 on success, -1 when the key is absent (value unchanged). ----
  int LeeEntero(const std::string& clave, int& valor) const;
  int LeeReal(const std::string& clave, double& valor) const;
  int LeeReal(const std::string& clave, float& valor) const;
  // A quoted value keeps its quotes; otherwise one word.
  int LeeCadena(const std::string& clave, std::string& valor) const;
  // Every real of the parenthesised list; returns the count (at most 'maximo') instead
  // of 0. The vector holds the count afterwards; a slot that reads nothing keeps what it held.
  int LeeListaReales(const std::string& clave, std::vector<double>& valores, size_t maximo = npos) const;
  // Every quoted string of the list, quotes kept; returns the count instead of 0.
  int LeeListaCadenas(const std::string& clave, std::vector<std::string>& valores, size_t maximo = npos) const;
  // Exactly n schedule values, the vector resized to n ("&D" repeats the value before it;
  // missing trailing values repeat the last one). Returns 0. Throws ErrorHorario when the
  // list begins with "&D" (nothing else is changed then).
  int LeeHorarioReales(const std::string& clave, int n, std::vector<double>& valores) const;
  // Every integer of the schedule list (the vector holds the count); returns the count. A
  // list beginning with "&D" shows "El schedule esta mal definido" under "Error" and
  // returns 0, the vector unchanged.
  int LeeHorarioEnteros(const std::string& clave, std::vector<int>& valores) const;

  // ---- Vertices "V1", "V2", ... ----
  int CuentaVertices() const;
  // Coordinates of the first n vertices (the vector is resized to n). Returns 1 when the
  // last coordinate was read, 0 otherwise (and for n = 0).
  int LeeVertices2D(std::vector<std::array<double, 2>>& vertices, int n) const;
  int LeeVertices3D(std::vector<std::array<double, 3>>& vertices, int n) const;

  // ---- Objects, blocks and position ----
  int CuentaObjetos(const std::string& palabra) const;
  // Objects starting at or after inicio and before fin (fin = npos: to the end).
  int CuentaObjetosEnRango(size_t inicio, size_t fin, const std::string& palabra) const;
  // Name (without quotes) of the next object of that keyword after the position; moves
  // the position past it. Empty, with the position at the end, when there is none.
  std::string DameSiguienteObjeto(const std::string& palabra);
  // The same; leaves 'nombre' unchanged (and returns false) when there is none.
  bool LeeSiguienteObjeto(const std::string& palabra, std::string& nombre);
  // The object's block and everything after it up to the next object of the same
  // keyword (fin = npos when there is none). Both npos, and false, when absent.
  bool DameBloqueObjeto(const std::string& palabra, const std::string& nombre, size_t& inicio, size_t& fin) const;
  // A wall and the windows that follow it, up to the next wall of any kind.
  bool DameBloqueElemento(const std::string& palabra, const std::string& nombre, size_t& inicio, size_t& fin) const;
  void Rebobina() { posicion_ = 0; }
  void PonPosicion(size_t posicion) { posicion_ = posicion; }
  size_t DamePosicion() const { return posicion_; }
  // The text; nullptr when there is none.
  const char* DameTexto() const { return tieneTexto_ ? texto_.c_str() : nullptr; }
  bool TieneTexto() const { return tieneTexto_; }
  const std::string& Texto() const { return texto_; }
  // The digest of the bytes the file constructor read ("" for any other reader).
  const std::string& DigestoLeido() const { return digestoLeido_; }
  // First occurrence at or after the offset; npos when not found.
  size_t Busca(std::string_view que, size_t desde = 0) const;

  // ---- Library entries ("$LIBRARY-ENTRY" headers) ----
  int CuentaEntradasLibreria(const std::string& tipoEntrada) const;
  // The next header of that kind after the position: its code, type and third fields;
  // moves the position past it. When none is left the outputs stay unchanged, the
  // position moves to the end and the result is false.
  bool LeeEntradaLibreria(const std::string& tipoEntrada, std::string& codigo, std::string& tipo,
                          std::string& tercero);

  // The kind of the one object the text holds ("name" = KIND at its start); "" for a
  // whole file or a text of no object. Every value read goes through the dictionary's
  // watch with it (declaracionesbdl::Leida).
  const std::string& Clase() const { return clase_; }

  // Longest library entry accepted.
  static constexpr size_t MaximoEntradaLibreria = 4000;

 private:
  explicit LeerBDL(std::string texto, bool tieneTexto);
  void leeNormalizado(const std::string& ruta);
  void calculaInicioValores();
  // Place of the value of a key: one past its "="; npos when the key (or "=") is absent.
  size_t valorDe(const std::string& clave, size_t* lugarClave = nullptr) const;
  // The first place of the key among the values (after the dictionary's watch saw it).
  size_t buscaClave(const std::string& clave) const;
  bool esLineaObjeto(size_t p) const;
  std::string nombreDeObjeto(size_t p) const;
  size_t buscaObjeto(const std::string& nombre, const std::string& palabra, size_t holgura) const;
  size_t siguienteObjeto(const std::string& palabra, size_t desde) const;

  std::string texto_;
  bool tieneTexto_ = false;
  std::string clase_;
  bool vigiladoSinObjeto_ = false;  // a whole file of the project language
  std::string digestoLeido_;
  size_t posicion_ = 0;
  size_t inicioValores_ = 0;
};
