#pragma once
// The chart window "Gráfico": one chart filling a fixed dialog. Made hidden at start-up;
// nothing in the program shows or fills it.
#include <QDialog>

namespace QtCharts {
class QChartView;
}

class TforGrafico : public QDialog {
 public:
  explicit TforGrafico(QWidget* owner = nullptr);

  QtCharts::QChartView* chartGrafico;
};
