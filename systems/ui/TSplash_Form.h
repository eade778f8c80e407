#pragma once
// The plain window the start-up draws the edition's splash picture on: built empty, with
// its border, size, position, visibility and enabled state given by its creator, who
// draws on its canvas and frees it.
#include <QPixmap>
#include <QWidget>

class TSplash_Form : public QWidget {
 public:
  enum class EstiloBorde { bsNone, bsSingle, bsSizeable };
  enum class Posicion { poDesigned, poScreenCenter };

  // A window of its own (not a child inside propietario), freed with its owner unless
  // its creator frees it first.
  TSplash_Form(QWidget* propietario, EstiloBorde estiloBorde, int ancho, int alto, Posicion posicion, bool visible,
               bool habilitado);

  // Draws the picture on the window's canvas with its top left corner at (x, y).
  void Dibuja(int x, int y, const QPixmap& grafico);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  // The canvas takes the window's size and keeps what it holds.
  void AjustaLienzo();
  // What has been drawn on the window, kept so that it repaints.
  QPixmap lienzo_;
};
