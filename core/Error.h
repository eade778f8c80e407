#pragma once
// The catalogue of numbered user messages. Each number has its Spanish and English
// text, its caption and its icon; the language code picks the text. Texts are UTF-8;
// the inserted text fills the message's "%s" and is never used as a format.
#include <string>

class Error {
 public:
  static Error* DameInstancia();
  static void Libera();

  // Message 'numero' in the current language: English for code 1, Spanish for 0 and 2,
  // nothing for any other code. A number without text shows an empty box.
  void Muestra(int numero, const std::string& texto = "") const;
  void MuestraEspanol(int numero, const std::string& texto = "") const;
  void MuestraIngles(int numero, const std::string& texto = "") const;
  // The text under the caption, a plain OK box without icon.
  void MuestraMensaje(const std::string& texto, const std::string& titulo) const;

  // The element-kind word (with its trailing blank where it has one).
  std::string NombreTipoObjeto(int tipo) const;
  std::string NombreTipoObjetoEspanol(int tipo) const;
  std::string NombreTipoObjetoIngles(int tipo) const;

  void MuestraReferenciaInexistente(int tipoQueRefiere, int tipoInexistente, const std::string& nombreQueRefiere,
                                    const std::string& nombreInexistente) const;
  void MuestraNombreRepetido(int tipo, const std::string& nombre) const;
  void MuestraEnElemento(int tipo, const std::string& nombre, const std::string& texto) const;
  // Shows the engine's "Error.log" of the project's temporary folder. When it is missing,
  // empty or begins with a blank: message 54, or, given the program that ended without it,
  // which program, on which building ("objeto", "de referencia"), how it ended (its exit
  // code as procesos::EjecutaYEspera gives it: 128 + N for signal N) and the folder where
  // the log was expected.
  void MuestraErrorCalculo(const std::string& programa = "", const std::string& edificio = "",
                           int codigo = 0) const;
  static std::string FinSinRegistro(const std::string& programa, const std::string& edificio, int codigo,
                                    const std::string& carpeta);
  // The engine's message as the user reads it: a place in a description the program
  // generated ("<path>NewBDL.inp, línea 480") becomes the project element whose block
  // holds that line, or goes when the message names that element already. UTF-8.
  static std::string SinLineasGeneradas(const std::string& mensaje);

 private:
  Error() = default;
};
