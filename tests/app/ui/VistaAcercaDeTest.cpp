// The About view and its safe opening of documents and web addresses, the regional About
// box, the About command by edition and the preprocessor's rating options.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <memory>
#include <gtest/gtest.h>

#include "EntornoPrograma.h"
#include "app/ui/TforAcercaDe.h"
#include "app/ui/TforAcercadeKwelt.h"
#include "app/ui/TforOpcPreBrimsel.h"
#include "app/ui/VistaAcercaDe.h"

namespace {

// Checks which addresses the view agrees to open and which About box each edition shows, without
// launching anything. The fixture swaps the opener for one that stores each URL in a list and
// reports success, so a test can tell a refused address from an opened one. Dialogs run modally
// and block the test, so the action that clicks or closes them has to be queued with the helper
// before the dialog is shown.
class VistaAcercaDeTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    VistaAcercaDe::PonAbridor([this](const QUrl& url) {
      abiertas.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // Drops the recorder, which holds a pointer to this fixture, before the fixture is destroyed.
    VistaAcercaDe::PonAbridor({});
    EntornoPrograma::TearDown();
  }
  // Runs 'accion' on the modal dialog once it is up.
  static void cuandoAparezca(std::function<void(QWidget*)> accion) {
    // The function refers to itself through a weak pointer, since a shared one would be a cycle
    // that never frees it. The timer waiting to run holds the shared copy that keeps it alive.
    auto intento = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> propio = intento;
    *intento = [accion, propio](int quedan) {
      if (QWidget* m = QApplication::activeModalWidget()) return accion(m);
      if (quedan == 0) return;
      if (auto s = propio.lock()) QTimer::singleShot(20, [s, quedan] { (*s)(quedan - 1); });
    };
    // The first look waits for an event loop, normally the one the dialog itself runs. With 200
    // further tries 20 ms apart it gives up after about four seconds.
    QTimer::singleShot(20, [intento] { (*intento)(200); });
  }
  std::vector<QUrl> abiertas;
};

TEST_F(VistaAcercaDeTest, AbreDocumentoSoloDireccionesWebYFicherosLocales) {
  EXPECT_TRUE(VistaAcercaDe::AbreDocumento("https://example.org/programas"));
  EXPECT_TRUE(VistaAcercaDe::AbreDocumento("http://example.org"));
  EXPECT_TRUE(VistaAcercaDe::AbreDocumento("/opt/suite/doc/Manual de usuario.pdf"));
  ASSERT_EQ(abiertas.size(), 3u);
  EXPECT_EQ(abiertas[0].toString().toStdString(), "https://example.org/programas");
  EXPECT_TRUE(abiertas[2].isLocalFile());
  EXPECT_EQ(abiertas[2].toLocalFile().toStdString(), "/opt/suite/doc/Manual de usuario.pdf");
  abiertas.clear();
  // A plain local path is accepted above, yet the same kind of target written as a file: address
  // is refused. So is https with no host.
  for (const char* negado : {"", "   ", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.org/x",
                             "https://", "mailto:a@example.org"})
    EXPECT_FALSE(VistaAcercaDe::AbreDocumento(negado)) << negado;
  EXPECT_TRUE(abiertas.empty());
}

TEST_F(VistaAcercaDeTest, LosBotonesDeLaCajaAbrenPorLaVista) {
  instala(8, 0);
  // The stream is a temporary, so the line is flushed and the file closed before the box is
  // created.
  std::ofstream(dir_ + "config.ini", std::ios::app) << "WEB-PROGRAMAS-CTE = \"https://programas.example/cte\"\r\n";
  TforAcercaDe caja;  // also without a view
  caja.btnAccesoCTE->click();
  ASSERT_EQ(abiertas.size(), 1u);
  EXPECT_EQ(abiertas[0].toString().toStdString(), "https://programas.example/cte");
}

TEST_F(VistaAcercaDeTest, LaVistaMuestraLaCajaCortaYLaOlvidaAlAceptar) {
  instala(1, 0);
  {
    VistaAcercaDe vista;
    TforAcercaDe* caja = vista.Formulario();
    ASSERT_NE(caja, nullptr);
    // The box has not been shown yet, so visibility is asked relative to it; isVisible() would be
    // false for every button.
    EXPECT_FALSE(caja->btnAccesoCTE->isVisibleTo(caja));
    EXPECT_FALSE(caja->btnAccesoForo->isVisibleTo(caja));
    EXPECT_EQ(caja->height(), 294);
    EXPECT_EQ(caja->btnAceptar->y(), 216);
    QPointer<TforAcercaDe> vigila(caja);
    cuandoAparezca([](QWidget* m) {
      auto* c = dynamic_cast<TforAcercaDe*>(m);
      ASSERT_NE(c, nullptr);
      c->btnAceptar->click();
    });
    vista.Mostrar();
    EXPECT_EQ(vista.Formulario(), nullptr);
    // A deferred delete normally waits for the event loop, so it is forced here to let the guarded
    // pointer show whether the box is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigila.isNull());  // the box went with its closing, once
  }
  // Closed another way, the view still holds the box and frees it.
  VistaAcercaDe vista;
  QPointer<TforAcercaDe> vigila(vista.Formulario());
  cuandoAparezca([](QWidget* m) { m->close(); });
  vista.Mostrar();
  EXPECT_EQ(vista.Formulario(), vigila.data());
}

TEST_F(VistaAcercaDeTest, OrdenAcercaDePorEdicionEIdioma) {
  struct Caso {
    int edicion, idioma;
    const char* caja;
  } casos[] = {{1, 0, "forAcercaDe"}, {0, 2, "forAcercadeKwelt"}, {4, 0, "forAcercaDe"}, {7, 0, nullptr}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.edicion) + "/" + std::to_string(c.idioma));
    // Each case needs a fresh installation. The first TearDown pairs with the framework's SetUp,
    // and the last SetUp with the framework's TearDown.
    TearDown();
    SetUp();
    instala(c.edicion, c.idioma);
    // The watcher of an edition that shows no box keeps looking for a while: it must
    // neither touch this case's variables nor close a later test's box.
    auto vista = std::make_shared<std::string>();
    auto alto = std::make_shared<int>(0);
    auto activo = std::make_shared<bool>(true);
    cuandoAparezca([vista, alto, activo](QWidget* m) {
      if (!*activo) return;
      *vista = m->objectName().toStdString();
      *alto = m->height();
      m->close();
    });
    TforAcercaDe::Muestra(nullptr);
    QApplication::processEvents();
    *activo = false;
    // An edition without a box leaves the name empty, so a null expectation is compared as an
    // empty string.
    EXPECT_EQ(*vista, c.caja ? c.caja : "");
    if (c.edicion == 1) {
      EXPECT_EQ(*alto, 294);
    }
  }
}

TEST_F(VistaAcercaDeTest, CajaRegional) {
  instala(0, 2);
  TforAcercadeKwelt caja;
  EXPECT_EQ(caja.size(), QSize(545, 472));
  EXPECT_TRUE(caja.OKButton->isDefault());
  EXPECT_FALSE(caja.Memo1->toPlainText().isEmpty());
  cuandoAparezca([](QWidget* m) { static_cast<TforAcercadeKwelt*>(m)->OKButton->click(); });
  EXPECT_EQ(caja.exec(), 1);
  cuandoAparezca([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });  // Escape
  // Escape ends with 1 as well, where a plain QDialog would return 0.
  EXPECT_EQ(caja.exec(), 1);
}

TEST_F(VistaAcercaDeTest, OpcionesDelPreprocesador) {
  TforOpcPreBrimsel opciones;
  EXPECT_EQ(opciones.windowTitle().toStdString(), "Opciones prebrimsel");
  EXPECT_EQ(opciones.size(), QSize(229, 156));
  cuandoAparezca([](QWidget* m) {
    auto* o = static_cast<TforOpcPreBrimsel*>(m);
    o->ChkInforme->setChecked(true);
    o->Button1->click();
  });
  EXPECT_EQ(opciones.exec(), QDialog::Accepted);
  EXPECT_FALSE(opciones.calificacionBase);
  EXPECT_FALSE(opciones.calificacionModificada);
  EXPECT_TRUE(opciones.informePDF);
  // Shown again, the boxes are as the user left them; cancelling clears the flags only.
  bool marcada = false;
  cuandoAparezca([&](QWidget* m) {
    auto* o = static_cast<TforOpcPreBrimsel*>(m);
    marcada = o->ChkInforme->isChecked();
    o->ChkBase->setChecked(true);
    o->Button2->click();
  });
  opciones.exec();
  EXPECT_TRUE(marcada);
  // The report flag was true after the first run; cancelling resets it although its box was still
  // ticked.
  EXPECT_FALSE(opciones.informePDF);
  EXPECT_FALSE(opciones.calificacionBase);
  EXPECT_TRUE(opciones.ChkBase->isChecked());
}

}  // namespace
