// The DXF unit and layer dialogs driven offscreen, and the 3D reading that opens the layer
// dialog and hands back VTK line data.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vtkCellArray.h>
#include <vtkPolyData.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "editors/ui/LineasDXF.h"
#include "editors/ui/TforVentanaCapas.h"
#include "editors/ui/TforVentanaUnidadesDXF.h"
#include "platform/Mensajes.h"

namespace {

// The reader's own drawings, beside its headless tests.
const std::string kFix =
    (std::filesystem::path(SUITE_TEST_FIXTURES).parent_path().parent_path() / "plans" / "fixtures").string() + "/";

// Polls for a modal dialog from timers: a first look after 20 ms, then up to 200 more looks 20 ms
// apart, about four seconds in all. Arm it before the call that opens the dialog, because that
// call blocks and only the dialog's own event loop lets the timers fire. If no dialog comes up the
// polling just stops, and checks inside accion do not run.
void cuandoAparezca(std::function<void(QWidget*)> accion) {
  auto intento = std::make_shared<std::function<void(int)>>();
  // The stored function refers to itself through a weak pointer; a shared one would be a cycle and
  // never be freed. The pending timer holds the shared copy, so the function lives exactly as long
  // as a retry is waiting.
  std::weak_ptr<std::function<void(int)>> propio = intento;
  *intento = [accion, propio](int quedan) {
    // Returning here schedules no further look, so accion runs at most once per call.
    if (QWidget* m = QApplication::activeModalWidget()) return accion(m);
    if (quedan == 0) return;
    if (auto s = propio.lock()) QTimer::singleShot(20, [s, quedan] { (*s)(quedan - 1); });
  };
  QTimer::singleShot(20, [intento] { (*intento)(200); });
}

// Sends real key presses after emptying the field, so the text passes through the widget's key
// handling as typed input does, which setText would skip.
void escribe(QLineEdit* e, const char* texto) {
  e->clear();
  QTest::keyClicks(e, texto);
}

// The decimal separator is global to the process, so it goes back to a point after each test;
// otherwise a comma would leak into the next one. The recorder takes the messages, and the tests
// count them.
class DialogosDXF : public ::testing::Test {
 protected:
  void TearDown() override { ConfiguracionRegional::PonSeparadorDecimal('.'); }
  mensajes::SumideroGrabador avisos;
};

// The message count follows three refused exits in a row: the click with "0", then close(), then
// Escape, one message each.
TEST_F(DialogosDXF, UnidadSoloSaleConUnValorPositivo) {
  // The field opens with 1.000 although the variable holds -7, so the initial text does not come
  // from the caller's value.
  float unidad = -7;
  TforVentanaUnidadesDXF forma(nullptr, &unidad);
  EXPECT_EQ(forma.windowTitle().toStdString(), "Unidad");
  EXPECT_EQ(forma.edtUnidad->text().toStdString(), "1.000");
  EXPECT_EQ(forma.Button1->text().toStdString(), "Aceptar");
  forma.show();
  EXPECT_FALSE(forma.Grupo->isVisible());

  escribe(forma.edtUnidad, "0");
  QTest::mouseClick(forma.Button1, Qt::LeftButton);
  EXPECT_TRUE(forma.isVisible());
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0].texto, "Valor no valido");
  EXPECT_FALSE(forma.close());  // neither the close button nor Escape leave it
  QTest::keyClick(&forma, Qt::Key_Escape);
  EXPECT_TRUE(forma.isVisible());
  EXPECT_EQ(avisos.mensajes.size(), 3u);

  escribe(forma.edtUnidad, "metro");
  QTest::mouseClick(forma.Button1, Qt::LeftButton);
  EXPECT_TRUE(forma.isVisible());
  // The variable now reads 0 instead of -7: refused entries have written to it while the dialog
  // stayed open, so a caller can rely on it only once the dialog has closed.
  EXPECT_FLOAT_EQ(unidad, 0);

  escribe(forma.edtUnidad, "2");
  // With a valid value in the field, closing the window counts as accepting: the 2 is stored and
  // the result is Accepted.
  EXPECT_TRUE(forma.close());
  EXPECT_FLOAT_EQ(unidad, 2);
  EXPECT_EQ(forma.result(), QDialog::Accepted);
}

// Runs the four pairings of configured separator and typed separator. The configured one decides
// only how the initial text is written; "0.001" and "0,001" both read as 0.001 under either.
TEST_F(DialogosDXF, UnidadConPuntoOComa) {
  for (char separador : {'.', ','}) {
    SCOPED_TRACE(separador);
    ConfiguracionRegional::PonSeparadorDecimal(separador);
    for (const char* texto : {"0.001", "0,001"}) {
      float unidad = 1;
      TforVentanaUnidadesDXF forma(nullptr, &unidad);
      EXPECT_EQ(forma.edtUnidad->text().toStdString(), separador == ',' ? "1,000" : "1.000");
      forma.show();
      escribe(forma.edtUnidad, texto);
      QTest::mouseClick(forma.Button1, Qt::LeftButton);
      EXPECT_FLOAT_EQ(unidad, 0.001f) << texto;
      EXPECT_FALSE(forma.isVisible());
      EXPECT_EQ(forma.result(), QDialog::Accepted);
    }
  }
  EXPECT_TRUE(avisos.mensajes.empty());
}

// Rows count from 0 and must exist in the list, because item() gives null for a row outside it.
void desmarca(TforVentanaCapas& f, std::vector<int> filas) {
  for (int i : filas) f.checkcapas->item(i)->setCheckState(Qt::Unchecked);
}

// The dialog edits the caller's vector in place when accepted. Unticking rows 1 and 3 of A to E
// removes B and D, and the rest keep their order.
TEST_F(DialogosDXF, CapasDesmarcadasSalenDeLaLista) {
  std::vector<std::string> capas{"A", "B", "C", "D", "E"};
  TforVentanaCapas forma(nullptr, &capas);
  EXPECT_EQ(forma.windowTitle().toStdString(), "Capas");
  EXPECT_FALSE(forma.windowFlags() & Qt::WindowCloseButtonHint);
  ASSERT_EQ(forma.checkcapas->count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(forma.checkcapas->item(i)->checkState(), Qt::Checked);
  forma.show();
  desmarca(forma, {1, 3});
  QTest::mouseClick(forma.Button1, Qt::LeftButton);
  EXPECT_EQ(capas, (std::vector<std::string>{"A", "C", "E"}));
  EXPECT_FALSE(forma.isVisible());

  // Left by any other way: every layer stays.
  std::vector<std::string> todas{"A", "B"};
  TforVentanaCapas otra(nullptr, &todas);
  otra.show();
  desmarca(otra, {0, 1});
  QTest::keyClick(&otra, Qt::Key_Escape);
  EXPECT_EQ(todas.size(), 2u);
}

// Each block arms its action first, because LeeConCapas does not return until the layer dialog is
// closed. The action therefore has to end with the click on Button1.
TEST_F(DialogosDXF, LecturaEnTresDimensionesConElDialogoDeCapas) {
  {  // Every layer left checked: line data of the drawn layers.
    cuandoAparezca([](QWidget* m) {
      auto* f = dynamic_cast<TforVentanaCapas*>(m);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->checkcapas->count(), 3);
      QTest::mouseClick(f->Button1, Qt::LeftButton);
    });
    LeerDXF lector;
    vtkSmartPointer<vtkPolyData> lineas = LeeConCapas(lector, kFix + "capas.dxf", 1);
    ASSERT_NE(lineas, nullptr);
    // Two lines give four points, so each line has its own two ends and point 3 is the end of the
    // second line.
    EXPECT_EQ(lineas->GetNumberOfLines(), 2);
    EXPECT_EQ(lineas->GetNumberOfPoints(), 4);
    double p[3];
    lineas->GetPoint(3, p);
    EXPECT_DOUBLE_EQ(p[0], 10);
    EXPECT_DOUBLE_EQ(p[1], 10);
    EXPECT_DOUBLE_EQ(p[2], 0.00005);
    EXPECT_EQ(lector.capas.size(), 3u);
  }
  {  // Every layer unchecked: no segment and no layer.
    cuandoAparezca([](QWidget* m) {
      auto* f = dynamic_cast<TforVentanaCapas*>(m);
      ASSERT_NE(f, nullptr);
      desmarca(*f, {0, 1, 2});
      QTest::mouseClick(f->Button1, Qt::LeftButton);
    });
    LeerDXF lector;
    vtkSmartPointer<vtkPolyData> lineas = LeeConCapas(lector, kFix + "capas.dxf", 1);
    ASSERT_NE(lineas, nullptr);
    // Nothing selected gives an empty data set, not a null one; null is kept for a drawing that
    // could not be read, as the last block checks.
    EXPECT_EQ(lineas->GetNumberOfLines(), 0);
    EXPECT_TRUE(lector.capas.empty());
  }
  {  // A malformed drawing gives no line data.
    // This action has no assertion on the dialog, since the reading may fail before one is opened.
    cuandoAparezca([](QWidget* m) {
      if (auto* f = dynamic_cast<TforVentanaCapas*>(m)) QTest::mouseClick(f->Button1, Qt::LeftButton);
    });
    LeerDXF lector;
    EXPECT_EQ(LeeConCapas(lector, kFix + "numero_roto.dxf", 1), nullptr);
    EXPECT_EQ(avisos.mensajes.size(), 1u);
  }
}

}  // namespace
