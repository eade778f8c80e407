#pragma once
// Message boxes behind an interface: the desktop installs a QMessageBox sink,
// batch runs print to standard error, tests record and answer from a script.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace mensajes {

enum class Icono { Ninguno, Error, Aviso, Informacion, Pregunta };
enum class Botones { Ok, SiNo, SiNoCancelar, OkCancelar };
enum class Respuesta { Ok, Si, No, Cancelar };

// Texts are UTF-8.
struct Mensaje {
  std::string texto;
  std::string titulo;
  Icono icono = Icono::Ninguno;
  Botones botones = Botones::Ok;
};

class Sumidero {
 public:
  virtual ~Sumidero() = default;
  virtual Respuesta muestra(const Mensaje& m) = 0;
};

// The answer of a message nobody can answer: Ok for a plain message, No or Cancelar
// for a question.
Respuesta RespuestaSinUsuario(Botones botones);

// The process-wide sink; standard error (with the answers of RespuestaSinUsuario) until
// another is installed.
Sumidero& sumidero();
// Installs a sink (not owned); nullptr restores the default.
void instala(Sumidero* s);

Respuesta muestra(const std::string& texto, const std::string& titulo,
                  Icono icono = Icono::Ninguno, Botones botones = Botones::Ok);
// How many messages `muestra` has shown in this process: a run that fails can tell
// whether it has said why.
std::size_t Mostrados();
// "<que> no está disponible todavía." under "Información".
void AvisaNoDisponible(const std::string& que);

// Records every message and answers from a queue (Ok / Si when it is empty).
class SumideroGrabador : public Sumidero {
 public:
  SumideroGrabador();
  ~SumideroGrabador() override;
  Respuesta muestra(const Mensaje& m) override;
  std::vector<Mensaje> mensajes;
  std::deque<Respuesta> respuestas;
  void limpia() { mensajes.clear(); }

 private:
  Sumidero* anterior_;
};

}  // namespace mensajes
