/*
 * Drives real Qt message boxes and checks their text, icon, answer and button order, then the
 * icons of tree nodes. Showing a box blocks the test in the box's own event loop, so each test
 * queues a timer first; its callback finds the active box, records what it shows and presses a
 * button. The application object must already exist.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidgetItem>
#include <filesystem>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/ui/UtilUi.h"
#include "platform/ui/SumideroQMessageBox.h"

namespace {

// The application is main's (tests/support/PrincipalQt.cpp).
QApplication& aplicacion() { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }

// Waits for the modal box, grabs it and presses the given button.
struct Captura {
  // Filled by the timer's callback through a pointer, so it must live until the box has closed.
  // vista stays false if no box was answered.
  QString texto, titulo;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
  bool vista = false;
};

void respondeCuandoAparezca(Captura* c, QMessageBox::StandardButton boton, const std::string& png) {
  QTimer::singleShot(50, [c, boton, png] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The box may not be up after 50 ms, so the function queues itself again until a message box
    // is the active modal window.
    if (!caja) {
      respondeCuandoAparezca(c, boton, png);
      return;
    }
    c->vista = true;
    c->texto = caja->text();
    c->titulo = caja->windowTitle();
    c->icono = caja->icon();
    // The picture and the copied fields come before the click, because the click closes the box.
    caja->grab().save(QString::fromStdString(png));
    caja->button(boton)->click();
  });
}

}  // namespace

TEST(DialogosQt, MissingConfigurationShowsMessage62InARealBox) {
  aplicacion();
  std::filesystem::create_directories(SUITE_TEST_WORK);
  SumideroQMessageBox sumidero;
  mensajes::instala(&sumidero);
  Captura c;
  respondeCuandoAparezca(&c, QMessageBox::Ok, std::string(SUITE_TEST_WORK) + "/mensaje62.png");
  Error::DameInstancia()->Muestra(62);
  // Uninstalled before the assertion, which returns from the test on failure and would leave the
  // installed pointer aimed at a destroyed local.
  mensajes::instala(nullptr);
  ASSERT_TRUE(c.vista);
  EXPECT_EQ(c.texto.toStdString(), "El fichero de configuración no existe, el programa no se puede ejecutar.\n");
  EXPECT_EQ(c.titulo.toStdString(), "Error");
  EXPECT_EQ(c.icono, QMessageBox::Critical);
}

TEST(DialogosQt, YesNoBoxAnswersTheButtonPressed) {
  aplicacion();
  SumideroQMessageBox sumidero;
  for (auto [boton, esperada] : {std::pair{QMessageBox::Yes, mensajes::Respuesta::Si},
                                 std::pair{QMessageBox::No, mensajes::Respuesta::No}}) {
    Captura c;
    respondeCuandoAparezca(&c, boton, std::string(SUITE_TEST_WORK) + "/sino.png");
    auto r = sumidero.muestra({"¿Desea guardar?", "Confirmación", mensajes::Icono::Pregunta, mensajes::Botones::SiNo});
    EXPECT_EQ(r, esperada);
    EXPECT_EQ(c.icono, QMessageBox::Question);
  }
}

// On a desktop whose boxes put the accepting button last (as GNOME's do), the program's
// boxes keep the order of its dialogs: "Sí", "No", "Cancelar" and "Aceptar", "Cancelar"
// from left to right.
TEST(DialogosQt, BoxButtonsKeepTheDialogsOrderWhateverTheDesktop) {
  aplicacion();
  // Changes just the button layout hint and passes the others to the wrapped style.
  class EscritorioAlReves : public QProxyStyle {
   public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
      return h == SH_DialogButtonLayout ? QDialogButtonBox::GnomeLayout : QProxyStyle::styleHint(h, o, w, r);
    }
  };
  // The name is kept to build the same style again at the end, since setStyle takes ownership of
  // the new style and deletes the one before.
  const QString anterior = QApplication::style()->objectName();
  QApplication::setStyle(new EscritorioAlReves(QStyleFactory::create(anterior)));
  SumideroQMessageBox sumidero;
  struct Caso {
    mensajes::Botones botones;
    std::vector<QMessageBox::StandardButton> orden;
  };
  for (const Caso& caso : {Caso{mensajes::Botones::SiNoCancelar, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
                           Caso{mensajes::Botones::OkCancelar, {QMessageBox::Ok, QMessageBox::Cancel}}}) {
    std::vector<int> x;
    bool vista = false;
    // Captures the locals by reference, which holds because muestra does not return until this
    // callback has clicked. It must be queued before that call.
    std::function<void()> mira = [&] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caja) return QTimer::singleShot(20, mira);
      vista = true;
      // Positions are mapped to the box because a button's own position is relative to its parent
      // widget.
      for (QMessageBox::StandardButton b : caso.orden) x.push_back(caja->button(b)->mapTo(caja, QPoint(0, 0)).x());
      // Cancel exists in both button sets, so a single answer serves both cases.
      caja->button(QMessageBox::Cancel)->click();
    };
    QTimer::singleShot(20, mira);
    EXPECT_EQ(sumidero.muestra({"¿Desea guardar los cambios?", "Confirmación", mensajes::Icono::Pregunta, caso.botones}),
              mensajes::Respuesta::Cancelar);
    ASSERT_TRUE(vista);
    for (size_t i = 1; i < x.size(); ++i) EXPECT_LT(x[i - 1], x[i]) << "button " << i << " of " << x.size();
  }
  QApplication::setStyle(QStyleFactory::create(anterior));
}

TEST(DialogosQt, NodeIconSetsOneIndexForBothImages) {
  aplicacion();
  QPixmap rojo(8, 8);
  rojo.fill(Qt::red);
  // ImagenesNodos hands out a shared list, filled here with two images and emptied at the end so
  // that they do not reach other tests.
  UtilUi::ImagenesNodos() = {QIcon(), QIcon(rojo)};
  QTreeWidgetItem nodo;
  UtilUi::PonIconoNodo(&nodo, 1);
  EXPECT_EQ(UtilUi::DameIconoNodo(&nodo), 1);
  EXPECT_FALSE(nodo.icon(0).isNull());
  // Index 7 lies beyond the two images: the number is still stored, but the red icon is replaced
  // by an empty one.
  UtilUi::PonIconoNodo(&nodo, 7);
  EXPECT_EQ(UtilUi::DameIconoNodo(&nodo), 7);
  EXPECT_TRUE(nodo.icon(0).isNull());
  UtilUi::ImagenesNodos().clear();
}
