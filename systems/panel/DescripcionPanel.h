#pragma once
// The reader of the panel description file "control.txt" (library folder): finds one
// section and turns its control lines, with their limits, expression, count, item and
// selection lines, into records for the panel builder. The file is Latin-1; every text
// in the records is UTF-8. Nothing writes the file.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace panel {

// Fixed limits of a line: fields per control line, characters per field, characters of
// an expression token and of an expression or item line. Longer texts are cut there.
inline constexpr int kMaxCampos = 20;
inline constexpr int kMaxCaracteresCampo = 69;
inline constexpr int kMaxCaracteresToken = 49;
inline constexpr int kMaxCaracteresLinea = 99;
inline constexpr int kMaxCaracteresFormato = 19;

// The count of a "Combo" whose list the program fills from a list keyword.
inline constexpr int kCuentaListaPrograma = -999;
// The default that marks a computed "Edit".
inline constexpr float kDefectoCalculado = -999.0f;

enum class TipoLinea { Label, Edit, Line, Imagen, Chequeo, Radio, Pagina, Pestana, Combo, Grupo };

// Limits line of an "Edit": printf format for one real, minimum, maximum, default.
struct LimitesEdit {
  std::string formato;
  float minimo = 0;
  float maximo = 0;
  float defecto = 0;
};

struct LineaPanel {
  TipoLinea tipo = TipoLinea::Label;
  int linea = 0;  // line number in the file, from 1
  std::array<std::string, kMaxCampos> campos;  // field 0 is the keyword as written

  // "Edit": its limits; when the default is -999, the expression line as written and
  // the tokens that a comma follows (only those are evaluated).
  LimitesEdit limites;
  std::string expresion;
  std::vector<std::string> tokens;

  // "Combo": the count; its items and the selection (from 1, 0 none); or the list
  // keyword when the count is -999.
  int cuenta = 0;
  std::vector<std::string> elementos;
  int seleccion = 0;
  std::string listaPrograma;

  // Field i as a decimal integer (leading blanks, sign, digits; 0 when empty).
  int Entero(int i) const;
  const std::string& Campo(int i) const { return campos[static_cast<size_t>(i)]; }
};

struct Seccion {
  std::string nombre;
  std::vector<LineaPanel> lineas;
  // Texts cut at the fixed limits: "línea N: ..." notes, for the log.
  std::vector<std::string> recortes;
};

// Reads the section from the text of a description file (Latin-1 bytes, CRLF or LF).
// Empty when no header names it exactly.
std::optional<Seccion> LeeSeccion(std::string_view fichero, const std::string& seccion);

// Reads the section from "control.txt" in the library folder. A file that cannot be
// opened shows catalogue message 0 with "Control"; a missing section "La sección no ha
// sido encontrada." under "Información". Both answer empty.
std::optional<Seccion> CargaSeccionControl(const std::string& seccion);
// The same from a given file.
std::optional<Seccion> CargaSeccionFichero(const std::string& ruta, const std::string& seccion);

// Splits a line into fields at commas: blanks and tabs after a comma are skipped, the
// next character always starts a field. At most 'maxCampos' fields of 'maxCaracteres'
// characters; 'recortado' is set when anything was cut. 'comas' receives the number of
// commas seen (the fields that a comma follows).
std::vector<std::string> DivideCampos(std::string_view linea, int maxCampos, int maxCaracteres,
                                      bool* recortado = nullptr, int* comas = nullptr);

// The leading decimal integer of a text (leading blanks, optional sign, digits).
int EnteroInicial(std::string_view texto);

}  // namespace panel
