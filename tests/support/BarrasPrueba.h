#pragma once
// A window's toolbars as a user meets them: every tool shown carries a picture and a hint,
// and the user guide describes it (its row under data-orden="window:name" holds the hint).
#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "GuiaPrueba.h"

namespace prueba {

inline void CompruebaBarras(std::initializer_list<QToolBar*> barras, const std::string& ventana) {
  const std::string guia = GuiaEntera();
  int vistas = 0;
  for (QToolBar* barra : barras) {
    if (barra->isHidden()) continue;
    for (QAction* a : barra->actions()) {
      auto* boton = qobject_cast<QToolButton*>(barra->widgetForAction(a));
      if (!boton || !a->isVisible()) continue;
      ++vistas;
      const std::string orden = ventana + ":" + boton->objectName().toStdString();
      EXPECT_FALSE(boton->icon().pixmap(24).isNull()) << orden << " has no picture";
      const std::string pista = boton->toolTip().toStdString();
      EXPECT_FALSE(pista.empty()) << orden << " has no hint";
      const std::string fila = FilaGuia(guia, orden);
      EXPECT_FALSE(fila.empty()) << orden << " is not described in the guide";
      EXPECT_NE(fila.find(pista), std::string::npos) << orden << ": the guide does not name it \"" << pista << "\"";
    }
  }
  EXPECT_GT(vistas, 0) << ventana << ": no tool shown";
}

}  // namespace prueba
