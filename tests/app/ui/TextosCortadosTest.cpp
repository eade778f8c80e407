// The main window's forms at their default size, on the example project: no label's
// text is wider than the label (a cut text), on any page of the form.
#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EntornoPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/TforVentanaDescripcion.h"
#include "app/ui/TforVentanaOpciones.h"
#include "app/ui/TforVentanaPrincipal.h"

namespace {

// The labels whose text does not fit, page after page of every page control.
std::string cortadas(QWidget* forma, const QRect& vista, int& revisadas) {
  std::string halladas;
  const std::function<void()> revisa = [&] {
    QApplication::processEvents();
    for (QLabel* l : forma->findChildren<QLabel*>()) {
      if (!l->isVisible() || l->text().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull()) continue;
      if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
      ++revisadas;
      const QFontMetrics fm(l->font());
      const QRect caja = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
      const QRect texto = fm.boundingRect(caja, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                          l->text());
      // Nor may the label run past the edge of the area the form is shown in.
      const QRect enVista(l->mapTo(forma->window(), QPoint(0, 0)), l->size());
      const bool fuera = !vista.contains(enVista.adjusted(1, 1, -1, -1));
      if (fuera || texto.width() > caja.width() + 1 || texto.height() > caja.height() + 1)
        halladas += "\n  " + l->objectName().toStdString() + " \"" + l->text().toStdString() + "\" needs " +
                    std::to_string(texto.width()) + "x" + std::to_string(texto.height()) + ", has " +
                    std::to_string(caja.width()) + "x" + std::to_string(caja.height()) + (fuera ? ", outside the view" : "");
    }
  };
  revisa();
  for (QTabWidget* paginas : forma->findChildren<QTabWidget*>())
    for (int i = 0; i < paginas->count(); ++i) {
      if (!paginas->isTabEnabled(i)) continue;
      paginas->setCurrentIndex(i);
      revisa();
    }
  return halladas;
}

class TextosCortados : public EntornoPrograma {};

TEST_F(TextosCortados, NingunaEtiquetaDeLosFormulariosSeCorta) {
  instala(0, 0);
  copiaEjemplo();
  TforVentanaPrincipal v;
  VaciaModelo<ProgramaPrincipal> vacia{v.Programa()};
  ASSERT_TRUE(v.FormCreate());
  // A maximised window on a common screen.
  v.resize(1280, 800);
  v.show();
  v.Programa().CargaProyecto(dir_ + "obra/vivienda.cte");
  const struct {
    const char* boton;
    std::function<QWidget*()> forma;
  } formas[] = {
      {"btnComparar", [&]() -> QWidget* { return v.VentanaDescripcion(); }},
      {"btnOpciones", [&]() -> QWidget* { return v.forVentanaOpciones(); }},
  };
  for (const auto& f : formas) {
    v.Boton(f.boton)->click();
    QWidget* forma = f.forma();
    ASSERT_NE(forma, nullptr) << f.boton;
    ASSERT_TRUE(forma->isVisible()) << f.boton;
    int revisadas = 0;
    QWidget* area = v.findChild<QWidget*>("mdiArea");
    ASSERT_NE(area, nullptr);
    const QRect vista(area->mapTo(&v, QPoint(0, 0)), area->size());
    EXPECT_EQ(cortadas(forma, vista, revisadas), "") << f.boton << ": labels whose text is cut";
    EXPECT_GT(revisadas, 10) << f.boton << ": the form's labels were not reached";
  }
}

}  // namespace
