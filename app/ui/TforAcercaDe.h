#pragma once
// The About box: the edition's name, its one or two description lines, its version and
// logo, and the buttons to the programs' web pages.
#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QHBoxLayout;
class QWidget;
class VistaAcercaDe;

class TforAcercaDe : public QDialog {
 public:
  // The texts of the process-wide edition. With a view, "Aceptar" tells the view
  // that the box is closing (the box then frees itself).
  explicit TforAcercaDe(QWidget* propietario = nullptr, VistaAcercaDe* vista = nullptr);

  // Places "Aceptar" centred at that top position, below the rest of the box.
  void ColocaAceptar(int arriba);

  // The About command by edition: the demand and peak-load edition through its view;
  // the editions 0, 4, 8 and 9 the regional box with language code 2, otherwise this box
  // with the help-centre button hidden; modal. Nothing for any other edition.
  static void Muestra(QWidget* propietario);

  void FormCreate();
  void btnAceptarClick();
  void btnAccesoCTEClick();
  void btnAccesoVombClick();
  void btnAccesoForoClick();
  void lbPaginaClick();

  // Opens a web page or document (VistaAcercaDe::AbreDocumento); tests put their own.
  std::function<void(const std::string&)> abrePagina;

  QLabel *lbNombreProducto, *lbD1, *lbD2, *lbVersion, *imgTarvo, *lbPagina;
  QPlainTextEdit* mmTarvo;
  QWidget* pnHovnar;
  QLabel* imgHovnar;
  QPlainTextEdit* mmHovnar;
  QPushButton *btnAccesoCTE, *btnAccesoVomb, *btnAccesoForo, *btnAceptar;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void abre(const std::string& pagina);
  VistaAcercaDe* vista_;
  QHBoxLayout* pie_ = nullptr;
};
