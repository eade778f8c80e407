/*
 * Lets the user choose a folder in a tree and passes it to copiaadministrativa::Copia together
 * with the project name, the documents folder and the report. The path label is the state that
 * counts: selecting in the tree writes it and Destino reads it back. The dialog is accepted only
 * when the copy reports success; otherwise it stays open for another try.
 */
#include "app/ui/TforVentanaCopiar.h"

#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/CopiaAdministrativa.h"
#include "core/Directorios.h"
#include "platform/ui/BotonesDialogo.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TforVentanaCopiar::TforVentanaCopiar(QWidget* owner, const std::string& nombre)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      nombreProyecto(nombre) {
  setObjectName("forVentanaCopiar");
  setWindowTitle(q("Proceso de copia"));
  auto* columna = new QVBoxLayout(this);
  auto* etiqueta = new QLabel(q("Elija la ruta donde copiar los archivos administrativos."), this);
  etiqueta->setObjectName("Label1");
  QFont negrita = etiqueta->font();
  negrita.setBold(true);
  etiqueta->setFont(negrita);
  columna->addWidget(etiqueta);

  // The folder tree stands in for the drive selector and the folder list: Linux has one
  // tree from its root.
  modelo_ = new QFileSystemModel(this);
  modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modelo_->setRootPath("/");
  lista_ = new QTreeView(this);
  lista_->setObjectName("DirectoryListBox1");
  lista_->setModel(modelo_);
  // Column 0 is the folder name; size, type and date are hidden.
  for (int c = 1; c < modelo_->columnCount(); ++c) lista_->hideColumn(c);
  lista_->header()->hide();
  columna->addWidget(lista_);

  lbRuta_ = new QLabel(this);
  lbRuta_->setObjectName("lbRuta");
  lbRuta_->setAutoFillBackground(true);
  QPalette blanco = lbRuta_->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  lbRuta_->setPalette(blanco);
  lbRuta_->setFixedWidth(360);
  columna->addWidget(lbRuta_);

  auto* empezar = new QPushButton(q("Empezar"), this);
  empezar->setObjectName("btnEmpezar");
  auto* cancelar = new QPushButton(q("Cancelar"), this);
  cancelar->setObjectName("btnCancelar");
  columna->addLayout(botonesdialogo::Fila(empezar, cancelar));

  connect(empezar, &QPushButton::clicked, this, [this] { btnEmpezarClick(); });
  connect(cancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  // Connected after setModel, because that call gives the view its selection model; before it
  // there would be nothing to listen to.
  connect(lista_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    lbRuta_->setText(modelo_->filePath(i));
    DirectoryListBox1Change();
  });

  rutaDocumentos = Directorios::DameInstancia()->DameRutaDocumentos("");
  // Needs the label and the tree to exist already, since it writes to both.
  PonCarpeta(rutaDocumentos);
  // At least 400 by 360: a size hint of 380 by 420 gives 400 by 420.
  setFixedSize(sizeHint().expandedTo(QSize(400, 360)));
}

void TforVentanaCopiar::PonCarpeta(const std::string& ruta) {
  // Cleaning makes the path comparable with the model's: "/a/b/../c/" becomes "/a/c".
  const QString carpeta = QDir::cleanPath(q(ruta));
  const QModelIndex i = modelo_->index(carpeta);
  if (i.isValid()) {
    lista_->setCurrentIndex(i);
    lista_->scrollTo(i);
  }
  // The label follows the list; it also holds a folder the list cannot show yet.
  lbRuta_->setText(i.isValid() ? modelo_->filePath(i) : carpeta);
}

std::string TforVentanaCopiar::Destino() const { return lbRuta_->text().toStdString(); }

void TforVentanaCopiar::btnEmpezarClick() {
  // A false result leaves the dialog open with the chosen folder still in the label.
  if (copiaadministrativa::Copia(nombreProyecto, rutaDocumentos, Destino(), informe)) accept();
}

void TforVentanaCopiar::btnCancelarClick() { reject(); }

void TforVentanaCopiar::DirectoryListBox1Change() {}
