#pragma once
// The copy window of the administrative files: the user picks a folder and the
// project's report and its code file are copied there (the work is done by
// copiaadministrativa, without a display).
#include <QDialog>
#include <string>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

class TforVentanaCopiar : public QDialog {
 public:
  TforVentanaCopiar(QWidget* owner, const std::string& nombreProyecto);

  void btnEmpezarClick();
  void btnCancelarClick();
  void DirectoryListBox1Change();

  // The folder the list shows, as the path label has it.
  std::string Destino() const;
  // Opens the folder list on a folder (the documents directory at creation).
  void PonCarpeta(const std::string& ruta);

  std::string nombreProyecto;
  std::string rutaDocumentos;
  // The report to copy: the one the PDF command last wrote; empty, the project's in the
  // documents folder.
  std::string informe;

 private:
  QLabel* lbRuta_ = nullptr;
  QTreeView* lista_ = nullptr;
  QFileSystemModel* modelo_ = nullptr;
};
