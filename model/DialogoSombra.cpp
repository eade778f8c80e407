/*
 * Keeps one pointer to the installed dialog; DameInstancia falls back to a static form, and a
 * dying dialog uninstalls itself.
 */
#include "model/DialogoSombra.h"

namespace {

DialogoSombra*& instalado() {
  static DialogoSombra* d = nullptr;
  return d;
}

}  // namespace

DialogoSombra::~DialogoSombra() {
  if (instalado() == this) instalado() = nullptr;
}

DialogoSombra* DialogoSombra::DameInstancia() {
  static FormularioSombra guardado;
  return instalado() ? instalado() : &guardado;
}

void DialogoSombra::PonDialogo(DialogoSombra* d) { instalado() = d; }
