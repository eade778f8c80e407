#pragma once
// Takes apart one description text of a special wall: paragraphs, each a title and one
// table, the table's rows and the rows' cells, a cell possibly emphasised. It knows only
// these tags, in lower case, found by plain substring search: the caller lowers the text
// first. Every call rescans its input from the front; nothing is kept between calls.
// An index at or past its count, or a tag left open, gives an empty text.
#include <string>

class LectorHTML {
 public:
  explicit LectorHTML(std::string texto);
  ~LectorHTML();

  int NumeroParrafos() const;
  // From its "<p" up to and including its "</p>".
  std::string DameParrafo(int n) const;
  // What precedes the "<table" of the paragraph; empty without a table.
  std::string DameTitulo(int n) const;
  // Rows and cells of the text given (a paragraph, then a row).
  int NumeroFilas(const std::string& parrafo) const;
  std::string DameFila(const std::string& parrafo, int r) const;
  int NumeroCeldas(const std::string& fila) const;
  // The inside of the c-th cell; with "<b>" in it, only the emphasised words.
  void DameCelda(const std::string& fila, int c, bool& negrita, std::string& texto) const;

 private:
  std::string texto_;
};
