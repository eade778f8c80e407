// The panel controls: their class names, and a click that asks the form holding them
// for its update and nothing else.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "systems/ui/TChequeo.h"
#include "systems/ui/TCombo.h"
#include "systems/ui/TRadio.h"
#include "systems/ui/FormularioActualizable.h"

namespace {

// A form whose update only counts, as the systems window's does nothing.
class FormularioPrueba : public QWidget, public FormularioActualizable {
 public:
  void Actualiza() override { ++actualizaciones; }
  int actualizaciones = 0;
};

}  // namespace

TEST(ControlesPanel, ClassNamesAndClicksReachTheFormsUpdate) {
  FormularioPrueba f;
  auto* marco = new QWidget(&f);  // the control sits deeper than the form itself
  auto* capa = new QVBoxLayout(marco);
  auto* chequeo = new TChequeo(marco);
  auto* radio = new TRadio(marco);
  auto* combo = new TCombo(marco);
  auto* campo = new QLineEdit(marco);
  combo->addItems({"uno", "dos"});
  for (QWidget* w : std::initializer_list<QWidget*>{chequeo, radio, combo, campo}) capa->addWidget(w);
  campo->setEnabled(false);
  f.resize(200, 150);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

  EXPECT_STREQ(chequeo->metaObject()->className(), "TChequeo");
  EXPECT_STREQ(radio->metaObject()->className(), "TRadio");
  EXPECT_STREQ(combo->metaObject()->className(), "TCombo");

  int clics = 0;
  QObject::connect(chequeo, &QAbstractButton::clicked, [&] { ++clics; });
  QTest::mouseClick(chequeo, Qt::LeftButton, {}, QPoint(5, chequeo->height() / 2));
  EXPECT_TRUE(chequeo->isChecked());
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(f.actualizaciones, 1);
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
  EXPECT_TRUE(radio->isChecked());
  EXPECT_EQ(f.actualizaciones, 2);
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(f.actualizaciones, 3);
  chequeo->setChecked(false);  // set by the program: no click
  EXPECT_EQ(f.actualizaciones, 3);
  // Ticking re-evaluates no enabling condition: the other controls stay as they were.
  EXPECT_FALSE(campo->isEnabled());
}

TEST(ControlesPanel, OnAnyOtherFormTheClickRepaints) {
  QWidget f;
  auto* chequeo = new TChequeo(&f);
  chequeo->setText("Recuperación");
  chequeo->resize(150, 30);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QTest::mouseClick(chequeo, Qt::LeftButton, {}, QPoint(5, 15));
  EXPECT_TRUE(chequeo->isChecked());
}
