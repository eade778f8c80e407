#pragma once
// The desktop's message sink: modal QMessageBox boxes with the caption, icon and
// buttons the message asks for.
#include "platform/Mensajes.h"

class QWidget;

class SumideroQMessageBox : public mensajes::Sumidero {
 public:
  explicit SumideroQMessageBox(QWidget* padre = nullptr) : padre_(padre) {}
  mensajes::Respuesta muestra(const mensajes::Mensaje& m) override;

 private:
  QWidget* padre_;
};
