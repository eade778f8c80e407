#pragma once
// The worker of every export of the integrity-code library: character sums of files,
// the code texts made from them, and the code files that keep them. One worker lives
// for one export call; it takes the directory settings afresh (config.ini of the calling
// program's folder) and releases them when it is destroyed.
//
// Every sum reads its file in text mode as the stored codes were made: every CR is
// skipped, byte 26 ends the file. Messages go to standard output.
#include <cstdint>
#include <string>

#include "core/ObjetoBase.h"

class Directorios;

class Codigo : public ObjetoBase {
 public:
  explicit Codigo(const std::string& nombre);
  ~Codigo() override;

  // The code text for "Codigo", empty otherwise.
  virtual std::string DamePropiedadCodigo(const std::string& propiedad) const;

  // Signed sum of the file's characters (byte 0xFF adds nothing); -1, with a message
  // naming the path, when it cannot be opened.
  double SumaBytesFichero(const std::string& ruta);
  // The installed files of a type added to suma (a file that cannot be opened adds -1
  // and marks the sum as incomplete); the regional list starts from 0.
  double SumaFicherosLibreria(int tipo);
  double SumaFicherosRegional();
  // Unsigned sum of documents folder + name + ".PDF" added to suma. False, with a
  // message, when the report cannot be opened or the name is not a bare file name.
  bool SumaInforme(const std::string& nombre);
  // Signed sum of the characters before the end-of-data marker "$#?¿" (its three first
  // characters included), each counted once. False, with a message, when the file
  // cannot be opened.
  bool SumaHastaMarca(const std::string& ruta);
  // Puts a character into the four-character window of the marker search.
  void DesplazaVentana(char ventana[4], char caracterLeido, int& posicion);

  // Writers. False when nothing was written.
  bool EscribeCodigoLibreria(int tipo);
  bool EscribeCodigoInforme(const std::string& nombre);
  // Appends the stamp line of the tag; a file with the marker keeps one stamp after it
  // (an earlier one is replaced).
  bool AnadeCodigoFichero(const std::string& ruta, const std::string& programa);

  // Readers of a stored code into 'codigo' (the decimal separator adapted to the
  // process's); false when the code file cannot be opened.
  bool ComparaCodigoLibreria(int tipo);
  bool ComparaCodigoInforme(const std::string& nombre);
  bool LeeCodigoFichero(const std::string& ruta);

  // 1 when the code text of the current sum equals the stored one and every summed file
  // could be read; else 0.
  int DameResultado() const;

  // Climate-code files: one line per locality of the catalogue, and the check of one.
  int CreaCodigoMeteo(int variante);
  int VerificaCodigoMeteo(const std::string& localidad, const std::string& ficheroClima, int variante);

  // Code texts, with the process's decimal separator.
  static std::string TextoCodigo(double suma);
  static std::string TextoSello(double suma, const std::string& programa);
  static std::string TextoCodigoMeteo(double suma);
  // Names of the code files; empty for a type or variant without one.
  static std::string FicheroCodigoLibreria(int tipo);
  static std::string FicheroCodigoMeteo(int variante);

  static constexpr const char kMarca[] = "$#?\xBF";

  std::int8_t caracter = 0;
  std::string codigo;
  double suma = 0.0;
  Directorios* directorios;
  // A file a sum needed could not be read, so no comparison may succeed.
  bool faltaFichero = false;

 private:
  bool LeeClave(const std::string& ruta, const std::string& clave);
  std::string RutaInforme(const std::string& nombre, const std::string& extension) const;
};
