#pragma once
// The element editors of the database window. They share one cycle: Mostrar copies the
// element's texts into its page (each control in the colour of its property's state),
// Configura makes the page read-only for a library element, Aceptar applies the name
// rule, takes the group from the tree and hands every field as text to the element,
// which parses and range-checks it. Each editor works on its own page of the one form.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libmanager/Vista.h"
#include "libmanager/ui/LargoNombre.h"
#include "platform/Mensajes.h"

class ObjetoBase;
class QLineEdit;
class QWidget;

namespace kalp {

class TforGestorBD;

class VistaElemento : public Vista {
 public:
  // The longest name of a material, closure, glazing or frame the library takes.
  static constexpr size_t kLargoNombre = kLargoNombreLibreria;

  // pagina: 0 materials, 1 closures, 2 glazings, 3 frames, 4 openings.
  VistaElemento(ObjetoBase* elemento, TforGestorBD* forma, int pagina, std::string mensajeNombre);

  void PonElemento(ObjetoBase* e) { elemento = e; }
  ObjetoBase* DameElemento() const { return elemento; }

  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
  void Reservada4() override {}

  // The state word's colour on a control's text (0x8000 green, 0xff0000 blue, 255 red,
  // 0 black; the words are blue-green-red).
  static void PonColor(QWidget* control, int estado);
  static int DameColorControl(const QWidget* control);

 protected:
  // Step 1 of Mostrar without Configura: the page, the group label and the name.
  void MuestraComun();
  // The text the name field shows (materials: their full name).
  virtual std::string NombreMostrado();
  // Sets the name from the field; materials also their full name.
  virtual void PonNombre(const std::string& texto);
  // The error mark, the name rule and the group of the parent node.
  void AceptaNombreYGrupo();
  // A name the user typed that the element would refuse (outside the character set or
  // another element's) is said and refused before anything is stored.
  bool NombreAceptable();

  ObjetoBase* elemento;
  TforGestorBD* forma;
  int pagina;
  std::string mensajeNombre;
};

// Materials: the name is the full name; the type (properties or a resistance alone),
// the values and the picture.
class VistaMaterial : public VistaElemento {
 public:
  VistaMaterial(ObjetoBase* elemento, TforGestorBD* forma);
  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;

 protected:
  std::string NombreMostrado() override;
  void PonNombre(const std::string& texto) override;
};

// The material page's resistance while thickness and conductivity are typed: e / lambda,
// shown only (the material computes its own when shown).
void MuestraResistenciaCalculada(TforGestorBD* forma);

// Glazings: conductance and the solar factor, empty while undefined (-1).
class VistaAcristalamiento : public VistaElemento {
 public:
  VistaAcristalamiento(ObjetoBase* elemento, TforGestorBD* forma);
  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
};

class VistaMarco : public VistaElemento {
 public:
  VistaMarco(ObjetoBase* elemento, TforGestorBD* forma);
  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
};

// Kept for the openings branch's life: it is given the opening and the glazing and
// frame catalogues of the openings list before each call.
class VistaHueco : public VistaElemento {
 public:
  explicit VistaHueco(TforGestorBD* forma);
  // Kind 10 the glazings, 11 the frames; other kinds are ignored.
  void PonCatalogo(int tipo, ObjetoBase* lista);
  void PonCatalogos(ObjetoBase* acristalamientos, ObjetoBase* marcos) {
    PonCatalogo(10, acristalamientos);
    PonCatalogo(11, marcos);
  }
  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;

 private:
  ObjetoBase* catalogoAcristalamientos = nullptr;
  ObjetoBase* catalogoMarcos = nullptr;
};

// Thermal bridges: name, the two coefficients, the climate zone and the picture, on the
// page of their own (no tree branch leads there; the controller's bridge nodes do).
class VistaPuenteTermico : public Vista {
 public:
  VistaPuenteTermico(ObjetoBase* elemento, TforGestorBD* forma) : elemento(elemento), forma(forma) {}
  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
  void Reservada4() override {}

 private:
  ObjetoBase* elemento;
  TforGestorBD* forma;
};

// A field about to reach its element: the property, the control and the text it gets.
struct CampoValor {
  const char* clave;
  QLineEdit* campo;
  std::string valor;
};

// While it lives, the element messages are kept here instead of shown: the editor says
// what went wrong in its own words.
class AvisosRecogidos : public mensajes::Sumidero {
 public:
  AvisosRecogidos();
  ~AvisosRecogidos() override;
  AvisosRecogidos(const AvisosRecogidos&) = delete;
  AvisosRecogidos& operator=(const AvisosRecogidos&) = delete;
  mensajes::Respuesta muestra(const mensajes::Mensaje& m) override;
  std::string Primero() const { return textos.empty() ? std::string() : textos.front(); }

 private:
  std::vector<std::string> textos;
  mensajes::Sumidero* anterior;
};

// Why a typed value was refused, as a sentence on the typed text: not a number, above the
// maximum or below the minimum (with the limit), from the element's message.
std::string MotivoLegible(const std::string& aviso, const std::string& tecleado);

// Every changed value tried first on a scratch element of the kind (made by prueba): the
// first refused one is said with its field's label, its control gets back the element's
// own text and the focus, and false means nothing may be stored.
bool ValoresValidos(ObjetoBase* elemento, const std::function<std::unique_ptr<ObjetoBase>()>& prueba,
                    const std::vector<CampoValor>& campos);

// The picture of that folder of the images directory (with its separator) whose file name
// is the file-name part of the text; empty when the name is unsafe or no such file exists.
std::string RutaImagen(const std::string& carpeta, const std::string& texto);

}  // namespace kalp
