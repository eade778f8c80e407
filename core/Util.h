#pragma once
// Small stateless helpers shared by the whole program: typed numbers, quoting of names,
// path pieces, comma-separated fields and the guarded copy of a file into a directory.
// Path helpers accept both "/" and "\" as separators (projects come from Windows).
#include <string>
#include <vector>

class Util {
 public:
  // A number typed by the user; an empty text gives 0. An unreadable text shows
  // "<text> no es un flotante" under "Error" and leaves the value unchanged (false).
  static bool TextoAReal(const std::string& texto, double& valor);

  // When the text begins with a double quote it becomes the characters between that
  // quote and the next one; otherwise it is left unchanged.
  static void QuitaComillas(std::string& texto);
  static void PonComillas(std::string& texto);
  // True when the text can stand between double quotes in a description: no quote, line
  // break or NUL that would end the value early and let the rest read as keywords.
  static bool CabeEntreComillas(const std::string& texto);

  static std::string DameNombreSinExtension(const std::string& ruta);
  static std::string DameNombreFichero(const std::string& ruta);
  static std::string DameDirectorio(const std::string& ruta);
  static std::string DameExtension(const std::string& ruta);
  // Replaces what follows the first full stop of the file name (or appends "." + ext).
  static void CambiaExtension(std::string& nombre, const std::string& extension);

  // Brings a file into a directory (with its trailing separator) and returns its name
  // relative to that directory. A file already inside the directory is not copied. An
  // existing different file of the same name is never overwritten: the copy gets a free
  // name instead. A failed copy is reported in a message; 'copiado' tells the outcome.
  static std::string CopiaFichero(const std::string& origen, const std::string& directorio,
                                  bool* copiado = nullptr);

  // Equal but for the case of the ASCII letters (names in result files and catalogues).
  static bool IgualesSinMayusculas(const std::string& a, const std::string& b);

  // Blank <-> character 205 (0xCD), the blank protection of Windows-1252 texts.
  static std::string ProtegeEspacios(std::string& texto);
  static std::string RestauraEspacios(std::string& texto);

  // Index of the first entry that contains the text; -1 when none does.
  static int BuscaEnLista(const std::vector<std::string>& lista, const std::string& texto);
  // Splits a comma-separated line; on return n is the index of the last field.
  static void SeparaCampos(const std::string& linea, int& n, std::vector<std::string>& campos);
};
