#pragma once
// The About box: the edition's name, its one or two description lines, its version and
// logo, and the buttons to the programs' web pages.
#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TforAcercaDe : public QDialog {
 public:
  // The texts of the process-wide edition.
  explicit TforAcercaDe(QWidget* propietario = nullptr);

  // The About command: the regional box with language code 2, otherwise this box with
  // the help-centre button hidden; modal. Nothing for an edition without a box.
  static void Muestra(QWidget* propietario);

  void FormCreate();
  void btnAceptarClick();
  void btnAccesoCTEClick();
  void btnAccesoVombClick();
  void btnAccesoForoClick();
  void lbPaginaClick();

  // Opens a web page (the desktop's browser, maximised); tests put their own.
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
};
