/*
 * Keeps one raw, non-owning pointer for the whole program.
 */
#include "schedules/FormularioCondicion.h"

namespace {
FormularioCondicion* instalado = nullptr;
}

FormularioCondicion::~FormularioCondicion() {
  // A window replaced by another must not unhook its successor.
  if (instalado == this) instalado = nullptr;
}

FormularioCondicion* FormularioCondicion::DameInstancia() { return instalado; }

void FormularioCondicion::PonFormulario(FormularioCondicion* formulario) { instalado = formulario; }
