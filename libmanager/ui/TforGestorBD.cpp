#include "libmanager/ui/TforGestorBD.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "libmanager/ui/VistaGestorBD.h"
#include "platform/Mensajes.h"

namespace kalp {

namespace {

QAction* accion(QMenu* menu, const char* nombre, const QString& texto) {
  QAction* a = menu->addAction(texto);
  a->setObjectName(QString::fromLatin1(nombre));
  return a;
}

QWidget* paginaContenedora(const QString& titulo, QStackedWidget*& interior) {
  auto* p = new QWidget;
  p->setWindowTitle(titulo);
  auto* l = new QVBoxLayout(p);
  l->setContentsMargins(0, 0, 0, 0);
  interior = new QStackedWidget(p);
  l->addWidget(interior);
  return p;
}

}  // namespace

QIcon TforGestorBD::Icono(int indice) {
  static std::vector<QIcon> iconos;
  if (iconos.empty()) {
    // One colour per picture, so the kinds and the open and closed groups tell apart.
    for (int i = 0; i < 21; ++i) {
      QPixmap p(16, 16);
      p.fill(Qt::transparent);
      QPainter pintor(&p);
      pintor.setPen(Qt::black);
      pintor.setBrush(QColor::fromHsv((i * 47) % 360, 160, 220));
      if (i == 7 || i == 8) {
        pintor.drawRect(1, 4, 13, 10);  // a folder, open or closed
        if (i == 7) pintor.drawLine(1, 8, 14, 8);
      } else {
        pintor.drawEllipse(2, 2, 11, 11);
      }
      iconos.emplace_back(p);
    }
  }
  return (indice >= 0 && indice < static_cast<int>(iconos.size())) ? iconos[indice] : QIcon();
}

PeticionFichero TforGestorBD::abrirImagenes() {
  return {false, QString(), QString(), QStringLiteral("Im\u00e1genes (*.jpg *.JPG *.jpeg *.JPEG)"),
          QStringLiteral("jpg")};
}

PeticionFichero TforGestorBD::odCargarLibreria() {
  return {false, QStringLiteral("Abrir librer\u00eda "), QString(), QStringLiteral("Ficheros Kalp ( *.bdc *.BDC)"),
          QStringLiteral("BDC")};
}

PeticionFichero TforGestorBD::sdGuardarLibreria() {
  return {true, QStringLiteral("Guardar a librer\u00eda"), QString(), QStringLiteral("Ficheros Kalp ( *.bdc *.BDC)"),
          QStringLiteral("INP")};
}

QWidget* TforGestorBD::creaPagina(int indice, const QString& titulo, QPushButton*& aceptar,
                                  const char* nombreAceptar) {
  auto* p = new QWidget;
  p->setWindowTitle(titulo);
  auto* l = new QFormLayout(p);
  lbGrupo[indice] = new QLabel(p);
  lbElemento[indice] = new QLabel(p);
  l->addRow(QStringLiteral("Grupo"), lbGrupo[indice]);
  l->addRow(QStringLiteral("Nombre"), lbElemento[indice]);
  aceptar = new QPushButton(QStringLiteral("Aceptar"), p);
  aceptar->setObjectName(QString::fromLatin1(nombreAceptar));
  l->addRow(aceptar);
  return p;
}

TforGestorBD::TforGestorBD(VistaGestorBD* controladorBD, QWidget* padre) : QWidget(padre), controlador(controladorBD) {
  setWindowTitle(QStringLiteral("Base de datos - "));
  auto* disposicion = new QHBoxLayout(this);
  auto* divisor = new QSplitter(this);
  disposicion->addWidget(divisor);

  tvBaseDatos = new QTreeWidget(divisor);
  tvBaseDatos->setObjectName("tvBaseDatos");
  tvBaseDatos->setHeaderHidden(true);
  tvBaseDatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvBaseDatos->setSelectionBehavior(QAbstractItemView::SelectRows);
  tvBaseDatos->setContextMenuPolicy(Qt::CustomContextMenu);
  tvBaseDatos->setSortingEnabled(true);
  tvBaseDatos->sortByColumn(0, Qt::AscendingOrder);
  tvBaseDatos->installEventFilter(this);

  pcBaseDatos = new QStackedWidget(divisor);
  pcBaseDatos->setObjectName("pcBaseDatos");
  tsOpacos = paginaContenedora(QStringLiteral("Opacos"), pcOpacos);
  tsSemitransparentes = paginaContenedora(QStringLiteral("Semitransparentes"), pcSemitransparentes);
  pcBaseDatos->addWidget(tsOpacos);
  pcBaseDatos->addWidget(tsSemitransparentes);

  tsMateriales = creaPagina(0, QStringLiteral("Materiales y productos"), btnAceptarMat, "btnAceptarMat");
  tsCerramientos = creaPagina(1, QStringLiteral("Cerramientos y particiones interiores"), btnAceptarCer, "btnAceptarCer");
  tsVidrios = creaPagina(2, QStringLiteral("Vidrios"), btnAceptarAcr, "btnAceptarAcr");
  tsMarcos = creaPagina(3, QStringLiteral("Marcos"), btnAceptarMar, "btnAceptarMar");
  tsHuecos = creaPagina(4, QStringLiteral("Huecos y lucernarios"), btnAceptarHue, "btnAceptarHue");
  pcOpacos->addWidget(tsMateriales);
  pcOpacos->addWidget(tsCerramientos);
  pcSemitransparentes->addWidget(tsVidrios);
  pcSemitransparentes->addWidget(tsMarcos);
  pcSemitransparentes->addWidget(tsHuecos);

  // The material page's picture.
  auto* formaMat = static_cast<QFormLayout*>(tsMateriales->layout());
  auto* filaImagen = new QHBoxLayout;
  edImagenMat = new QLineEdit(tsMateriales);
  edImagenMat->setObjectName("edImagenMat");
  btnDibujoMat = new QPushButton(QStringLiteral("..."), tsMateriales);
  btnDibujoMat->setObjectName("btnDibujoMat");
  filaImagen->addWidget(edImagenMat);
  filaImagen->addWidget(btnDibujoMat);
  formaMat->insertRow(2, QStringLiteral("Imagen"), filaImagen);

  // The opening page's glazing, frame, frame share and door.
  auto* formaHue = static_cast<QFormLayout*>(tsHuecos->layout());
  cbAcristalamiento = new QComboBox(tsHuecos);
  cbAcristalamiento->setObjectName("cbAcristalamiento");
  cbMarco = new QComboBox(tsHuecos);
  cbMarco->setObjectName("cbMarco");
  lbPorcentajeHue = new QLabel(QStringLiteral("% hueco cubierto por el marco"), tsHuecos);
  lbPorcentajeHue->setObjectName("lbPorcentajeHue");
  edPermeabilidadHue = new QLineEdit(tsHuecos);
  edPermeabilidadHue->setObjectName("edPermeabilidadHue");
  ChcPuerta = new QCheckBox(QStringLiteral("\u00bfEs una puerta?"), tsHuecos);
  ChcPuerta->setObjectName("ChcPuerta");
  formaHue->insertRow(2, QStringLiteral("Vidrio"), cbAcristalamiento);
  formaHue->insertRow(3, QStringLiteral("Marco"), cbMarco);
  formaHue->insertRow(4, lbPorcentajeHue);
  formaHue->insertRow(5, QStringLiteral("Permeabilidad"), edPermeabilidadHue);
  formaHue->insertRow(6, ChcPuerta);

  pcBaseDatos->hide();
  divisor->setStretchFactor(1, 1);

  pmBaseDatos = new QMenu(this);
  pmBaseDatos->setObjectName("pmBaseDatos");
  pmnuMateriales = accion(pmBaseDatos, "pmnuMateriales", QStringLiteral("Crear Material"));
  pmnuCerramientos = accion(pmBaseDatos, "pmnuCerramientos", QStringLiteral("Crear Cerramiento"));
  pmnuVidrios = accion(pmBaseDatos, "pmnuVidrios", QStringLiteral("Crear Vidrio"));
  pmnuMarcos = accion(pmBaseDatos, "pmnuMarcos", QStringLiteral("Crear Marco"));
  pmnuHuecos = accion(pmBaseDatos, "pmnuHuecos", QStringLiteral("Crear Hueco"));
  pmnuCGMat = accion(pmBaseDatos, "pmnuCGMat", QStringLiteral("Crear grupo Material"));
  pmnuCGCer = accion(pmBaseDatos, "pmnuCGCer", QStringLiteral("Crear grupo Cerramiento"));
  pmnuCGVid = accion(pmBaseDatos, "pmnuCGVid", QStringLiteral("Crear grupo Vidrio"));
  pmnuCGMar = accion(pmBaseDatos, "pmnuCGMar", QStringLiteral("Crear grupo Marco"));
  pmnuCGHue = accion(pmBaseDatos, "pmnuCGHue", QStringLiteral("Crear grupo Hueco"));
  pmnuCambiarGMaterial = accion(pmBaseDatos, "pmnuCambiarGMaterial", QStringLiteral("Cambiar grupo Material"));
  pmnuCambiarGCerramiento = accion(pmBaseDatos, "pmnuCambiarGCerramiento", QStringLiteral("Cambiar grupo Cerramiento"));
  pmnuCambiarGVidrio = accion(pmBaseDatos, "pmnuCambiarGVidrio", QStringLiteral("Cambiar grupo Vidrio"));
  pmnuCambiarGMarco = accion(pmBaseDatos, "pmnuCambiarGMarco", QStringLiteral("Cambiar grupo Marco"));
  pmnuCambiarGHueco = accion(pmBaseDatos, "pmnuCambiarGHueco", QStringLiteral("Cambiar grupo Hueco"));
  pmnuEliminar = accion(pmBaseDatos, "pmnuEliminar", QStringLiteral("Eliminar"));
  pmCargarLibreria = accion(pmBaseDatos, "pmCargarLibreria", QStringLiteral("Cargar librer\u00eda"));
  pmnuGuardarLibreria = accion(pmBaseDatos, "pmnuGuardarLibreria", QStringLiteral("Guardar libreria"));
  pmnuImportar = accion(pmBaseDatos, "pmnuImportar", QStringLiteral("Importar"));

  // The five create items and the five Aceptar buttons, kind by kind.
  const int tipos[5] = {13, 12, 10, 11, 16};
  QAction* crea[5] = {pmnuMateriales, pmnuCerramientos, pmnuVidrios, pmnuMarcos, pmnuHuecos};
  QPushButton* aceptar[5] = {btnAceptarMat, btnAceptarCer, btnAceptarAcr, btnAceptarMar, btnAceptarHue};
  for (int i = 0; i < 5; ++i) {
    const int tipo = tipos[i];
    connect(crea[i], &QAction::triggered, this, [this, tipo] {
      if (controlador) controlador->CreaElemento(tipo);
    });
    connect(aceptar[i], &QPushButton::clicked, this, [this, tipo] {
      if (controlador) controlador->Aceptar(tipo);
    });
  }
  connect(pmnuEliminar, &QAction::triggered, this, [this] {
    if (controlador) controlador->Elimina();
  });
  // The group commands, the library subsets and the technical-solution import.
  const std::pair<QAction*, const char*> pendientes[] = {
      {pmnuCGMat, "La creaci\u00f3n de grupos"}, {pmnuCGCer, "La creaci\u00f3n de grupos"},
      {pmnuCGVid, "La creaci\u00f3n de grupos"}, {pmnuCGMar, "La creaci\u00f3n de grupos"},
      {pmnuCGHue, "La creaci\u00f3n de grupos"}, {pmnuCambiarGMaterial, "El cambio de grupo"},
      {pmnuCambiarGCerramiento, "El cambio de grupo"}, {pmnuCambiarGVidrio, "El cambio de grupo"},
      {pmnuCambiarGMarco, "El cambio de grupo"}, {pmnuCambiarGHueco, "El cambio de grupo"},
      {pmCargarLibreria, "La carga de una librer\u00eda"}, {pmnuGuardarLibreria, "El guardado en una librer\u00eda"},
      {pmnuImportar, "La importaci\u00f3n de soluciones t\u00e9cnicas"}};
  for (const auto& [a, que] : pendientes) {
    const std::string texto = que;
    connect(a, &QAction::triggered, this, [texto] { mensajes::AvisaNoDisponible(texto); });
  }

  connect(tvBaseDatos, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* nuevo, QTreeWidgetItem*) { tvBaseDatosChange(nuevo); });
  connect(tvBaseDatos, &QTreeWidget::itemCollapsed, this, &TforGestorBD::tvBaseDatosCollapsed);
  connect(tvBaseDatos, &QTreeWidget::itemExpanded, this, &TforGestorBD::tvBaseDatosExpanded);
  connect(tvBaseDatos, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    pmBaseDatosPopup();
    pmBaseDatos->popup(tvBaseDatos->viewport()->mapToGlobal(p));
  });
  connect(btnDibujoMat, &QPushButton::clicked, this, &TforGestorBD::btnDibujoMatClick);
  connect(ChcPuerta, &QCheckBox::clicked, this, &TforGestorBD::ChcPuertaClick);
}

void TforGestorBD::tvBaseDatosChange(QTreeWidgetItem* nodo) {
  if (controlador) controlador->SeleccionaNodo(nodo);
}

void TforGestorBD::tvBaseDatosCollapsed(QTreeWidgetItem* nodo) {
  if (controlador) controlador->NodoPlegado(nodo);
}

void TforGestorBD::tvBaseDatosExpanded(QTreeWidgetItem* nodo) {
  if (controlador) controlador->NodoDesplegado(nodo);
}

void TforGestorBD::tvBaseDatosKeyUp(int tecla) {
  if (tecla == Qt::Key_Delete && controlador) controlador->Elimina();
}

void TforGestorBD::pmBaseDatosPopup() {
  if (!controlador) return;
  controlador->PreparaMenuContextual(tvBaseDatos->currentItem());
  controlador->Configura();
}

void TforGestorBD::pcSemitransparentesChange() {
  if (controlador) controlador->CambiaPestana();
}

void TforGestorBD::btnDibujoMatClick() {
  if (controlador) controlador->EligeImagen(13);
}

void TforGestorBD::ChcPuertaClick() {
  if (ChcPuerta->isChecked()) {
    edPermeabilidadHue->setEnabled(false);
    edPermeabilidadHue->setText(QStringLiteral("60"));
  } else {
    edPermeabilidadHue->setEnabled(true);
  }
}

void TforGestorBD::closeEvent(QCloseEvent* evento) {
  if (controlador && !controlador->PreguntaGuardar()) {
    evento->ignore();
    return;
  }
  if (controlador) controlador->OlvidaVentana();
  controlador = nullptr;
  evento->accept();
}

bool TforGestorBD::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tvBaseDatos && evento->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(evento)->isAutoRepeat())
    tvBaseDatosKeyUp(static_cast<QKeyEvent*>(evento)->key());
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace kalp
