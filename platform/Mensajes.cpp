#include "platform/Mensajes.h"

#include <atomic>
#include <cstdio>

namespace mensajes {
namespace {

class SumideroError : public Sumidero {
 public:
  Respuesta muestra(const Mensaje& m) override {
    // A message without a caption is printed without an empty "[]" before it.
    if (m.titulo.empty())
      std::fprintf(stderr, "%s\n", m.texto.c_str());
    else
      std::fprintf(stderr, "[%s] %s\n", m.titulo.c_str(), m.texto.c_str());
    return RespuestaSinUsuario(m.botones);
  }
};

SumideroError& porDefecto() {
  static SumideroError s;
  return s;
}

Sumidero*& actual() {
  static Sumidero* s = nullptr;
  return s;
}

}  // namespace

// Nobody is there to answer: a question takes the answer that changes nothing (no
// save, no delete, no overwrite), a plain message its only button.
Respuesta RespuestaSinUsuario(Botones botones) {
  switch (botones) {
    case Botones::Ok: return Respuesta::Ok;
    case Botones::SiNo: return Respuesta::No;
    case Botones::SiNoCancelar:
    case Botones::OkCancelar: return Respuesta::Cancelar;
  }
  return Respuesta::Ok;
}

Sumidero& sumidero() { return actual() ? *actual() : porDefecto(); }

void instala(Sumidero* s) { actual() = s; }

namespace {
std::atomic<std::size_t> mostrados{0};
}  // namespace

Respuesta muestra(const std::string& texto, const std::string& titulo, Icono icono, Botones botones) {
  ++mostrados;
  return sumidero().muestra(Mensaje{texto, titulo, icono, botones});
}

std::size_t Mostrados() { return mostrados; }

void AvisaNoDisponible(const std::string& que) {
  muestra(que + " no está disponible todavía.", "Información", Icono::Informacion);
}

SumideroGrabador::SumideroGrabador() : anterior_(actual()) { instala(this); }

SumideroGrabador::~SumideroGrabador() { instala(anterior_); }

Respuesta SumideroGrabador::muestra(const Mensaje& m) {
  mensajes.push_back(m);
  if (!respuestas.empty()) {
    Respuesta r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  return m.botones == Botones::Ok || m.botones == Botones::OkCancelar ? Respuesta::Ok : Respuesta::Si;
}

}  // namespace mensajes
