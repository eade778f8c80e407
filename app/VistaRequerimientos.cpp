/*
 * Turns a run log into a list of elements grouped under the requirement each one fails, and hands
 * it to whatever presenter is installed. Mostrar drives it: CargaDatos fills the form through
 * LeeFichero, then the presenter receives the view, or stderr gets the text. The presenter is
 * shared by the whole process, while each view owns its form.
 */
#include "app/VistaRequerimientos.h"

#include <cstdio>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/ObjetoBase.h"
#include "core/RegistroMotor.h"
#include "core/Texto1252.h"

namespace {

VistaRequerimientos::Presentador& presentador() {
  static VistaRequerimientos::Presentador p;
  return p;
}

// Requirement names are grouped without regard to case, and their elements with them.
bool mismoRequerimiento(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto baja = [](unsigned char c) {
      // Windows-1252 capitals sit 0x20 below their small letters, so É (0xC9) becomes é (0xE9);
      // 0xD7 is the multiplication sign, not a letter.
      return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 0x20 : c;
    };
    if (baja(static_cast<unsigned char>(a[i])) != baja(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

void VistaRequerimientos::PonPresentador(Presentador p) { presentador() = std::move(p); }

VistaRequerimientos::VistaRequerimientos(std::string n)
    : formulario(new Formulario), nombre(std::move(n)), idioma(Idioma::DameInstancia()) {}

VistaRequerimientos::~VistaRequerimientos() { delete formulario; }

void VistaRequerimientos::Configura() {
  if (idioma->DameIdioma() == 2) formulario->titulo = "Cumplimientos exigencias reglamentacion térmica";
}

void VistaRequerimientos::Mostrar() {
  CargaDatos();
  ++formulario->mostrado;
  // The presenter is called even when the log gave nothing, so it must check memoVisible itself.
  if (presentador()) {
    presentador()(*this);
    return;
  }
  // Nobody to show it to: the list goes to standard error.
  std::fprintf(stderr, "[%s]\n", formulario->titulo.c_str());
  if (formulario->memoVisible)
    for (const std::string& l : formulario->memo) std::fprintf(stderr, "  %s\n", l.c_str());
}

bool VistaRequerimientos::LeeFichero(std::vector<std::string>& elementos, std::vector<std::string>& requerimientos) {
  const registromotor::Registro registro =
      registromotor::Lee(Directorios::DameInstancia()->DameRutaTemporalProyecto(nombre + ".log"));
  if (!registro.leido) return false;
  elementos = registro.elementos;
  // Both lists are already filled here, even when the result is false.
  requerimientos = registro.requerimientos;
  // A log that says the requirements are met has nothing to list.
  return registro.veredicto != registromotor::Veredicto::Cumple;
}

void VistaRequerimientos::CargaDatos() {
  std::vector<std::string> elementos, requerimientos;
  if (!LeeFichero(elementos, requerimientos)) {
    // The memo keeps its earlier lines; only this flag says they don't count.
    formulario->memoVisible = false;
    return;
  }
  formulario->memoVisible = true;
  formulario->memo.clear();
  std::vector<std::string> distintos;
  for (const std::string& r : requerimientos) {
    bool visto = false;
    for (const std::string& d : distintos) visto = visto || mismoRequerimiento(d, r);
    // The first spelling met becomes the heading, in log order.
    if (!visto) distintos.push_back(r);
  }
  for (const std::string& r : distintos) {
    formulario->memo.push_back(texto1252::aUtf8(r));
    formulario->memo.emplace_back();
    // Index i pairs both lists. Elements A, B, C failing "Muros", "MUROS", "Suelos" give Muros,
    // blank, A, B, blank, Suelos, blank, C, blank.
    for (size_t i = 0; i < elementos.size(); ++i)
      if (mismoRequerimiento(requerimientos[i], r)) formulario->memo.push_back(texto1252::aUtf8(elementos[i]));
    formulario->memo.emplace_back();
  }
}

void VentanaRequerimientosPrograma::Muestra(const std::string& nombreProyecto) {
  // The view dies on return, so a presenter must not keep its reference.
  VistaRequerimientos vista(nombreProyecto);
  vista.Mostrar();
}
