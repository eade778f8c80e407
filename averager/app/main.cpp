// Tolvane: the averaging program. One window; no command line.
#include <QApplication>
#include <QGuiApplication>
#include <clocale>
#include <exception>
#include <memory>

#include "averager/ui/TForm1.h"
#include "platform/Mensajes.h"
#include "platform/ui/SumideroQMessageBox.h"

namespace {

bool hayPantalla() {
  const QString plataforma = QGuiApplication::platformName();
  return plataforma != "offscreen" && plataforma != "minimal";
}

// An exception of a button while the message loop runs is shown and the loop goes on.
class Aplicacion : public QApplication {
 public:
  Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receptor, QEvent* evento) override {
    try {
      return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
      mensajes::muestra(e.what(), "", mensajes::Icono::Error);
    } catch (...) {
      mensajes::muestra("", "", mensajes::Icono::Error);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  SumideroQMessageBox cajas;
  int codigo = 0;
  try {
    Aplicacion aplicacion(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // QApplication takes the user's locale
    const bool pantalla = hayPantalla();
    // Without a display every message goes to standard error with its default answer.
    if (pantalla) mensajes::instala(&cajas);
    {
      TForm1 ventana;
      ventana.FormCreate();
      ventana.show();
      // Nobody can use the window without a display: the program ends after its start.
      if (pantalla) codigo = QApplication::exec();
    }
  } catch (const std::exception& e) {
    mensajes::muestra(e.what(), "", mensajes::Icono::Error);
  } catch (...) {
    mensajes::muestra("", "", mensajes::Icono::Error);
  }
  mensajes::instala(nullptr);
  return codigo;
}
