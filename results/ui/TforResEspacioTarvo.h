#pragma once
// The demand-limitation space results form: the space's balance by concept and by
// component, with the heating and cooling totals, and the text export of the space.
// One process-wide form; the results view fills it.
#include <QWidget>

class QLabel;
class QPainter;
class QPushButton;
class QTabWidget;
class QTableWidget;
class VistaResultadosTarvo;

class TforResEspacioTarvo : public QWidget {
 public:
  explicit TforResEspacioTarvo(QWidget* propietario = nullptr);

  // Asks the view to export the current space.
  void btnExportarClick();
  void FormActivate();
  static void PintaDegradado(QPainter& lienzo, const QRect& rectangulo, const QColor& inicio, const QColor& fin,
                             int pasos);

  VistaResultadosTarvo* vista = nullptr;  // not owned
  QTabWidget* pcEspacio;
  QWidget* tsConceptos;
  QTableWidget* sgConceptos;
  QLabel *stCalGan, *stCalPer, *stCalNet, *stRefGan, *stRefPer, *stRefNet;
  QWidget* tsComponentes;
  QTableWidget* sgComponentes;
  QPushButton* btnExportar;

 protected:
  bool event(QEvent* evento) override;
};

// The process-wide form, made on first use; freed at the end of the program.
TforResEspacioTarvo* forResEspacioTarvo();
// The form when it exists, without making it.
TforResEspacioTarvo* forResEspacioTarvoExistente();
void LiberaForResEspacioTarvo();
