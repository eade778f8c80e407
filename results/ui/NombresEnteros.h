#pragma once
// Views that list names of spaces (and of their floors and groups) show each name whole,
// so that two spaces never read the same: a tree's column is as wide as its longest name
// (the tree scrolls sideways), a name that still lacks room loses its middle and keeps
// its distinguishing end, and the pointer over a name that does not show whole shows it
// in a tooltip.
class QAbstractItemView;
class QLineEdit;
class QString;
class QTreeView;
class QWidget;

namespace nombresenteros {

void Arbol(QTreeView* arbol);
// The names in that column of a table or list (the other columns hold figures).
void Columna(QAbstractItemView* vista, int columna);
// A single name in a field: its tooltip follows the text.
void Campo(QLineEdit* campo);
// The pixels a cell of the view needs to show that name on one line.
int Ancho(const QAbstractItemView* vista, const QString& nombre);

}  // namespace nombresenteros
