#pragma once
// The dialog of a shading obstacle as the obstacle sees it: a caption, the obstacle it
// shows, and edits by control name ("edNombre", "edX", "edY", "edZ", "edAltura",
// "edAnchura", "edInclinacion", "edAzimuth" and the hidden "edtReflec", "edtTransmi"),
// each with its text and font colour (a state word). Texts are UTF-8, as on screen.
// The element editors install the real dialog; until then a form that keeps what it is
// given answers (batch runs, tests).
#include <map>
#include <string>

class ObjetoBase;

class DialogoSombra {
 public:
  virtual ~DialogoSombra();
  virtual void PonTitulo(const std::string& titulo) = 0;
  virtual void PonObjeto(ObjetoBase* objeto) = 0;  // kept by the dialog, not owned
  virtual void PonTexto(const std::string& control, const std::string& texto, int color) = 0;
  virtual std::string DameTexto(const std::string& control) const = 0;

  // The installed dialog, else the keeping form.
  static DialogoSombra* DameInstancia();
  // Installs a dialog the caller keeps alive (null: back to the keeping form).
  static void PonDialogo(DialogoSombra* dialogo);
};

// The form that keeps what it is given.
class FormularioSombra : public DialogoSombra {
 public:
  void PonTitulo(const std::string& t) override { titulo = t; }
  void PonObjeto(ObjetoBase* o) override { objeto = o; }
  void PonTexto(const std::string& control, const std::string& texto, int color) override {
    textos[control] = texto;
    colores[control] = color;
  }
  std::string DameTexto(const std::string& control) const override {
    auto it = textos.find(control);
    return it == textos.end() ? std::string() : it->second;
  }
  std::string titulo;
  ObjetoBase* objeto = nullptr;
  std::map<std::string, std::string> textos;
  std::map<std::string, int> colores;
};
