#pragma once
// The dialog of one shading obstacle: a shade of the building (Sombra) or a remote
// obstacle (BuildingShade). It has no view: the obstacle fills it (Muestra) and reads it
// back (Actualiza) through the process-wide shade dialog, which the opener points at the
// form it creates for each editing.
#include <QDialog>
#include <functional>
#include <map>
#include <string>

#include "model/DialogoSombra.h"

class BuildingShade;
class QLabel;
class QLineEdit;
class QPushButton;
class Sombra;

class TforVentanaSombra : public QDialog, public DialogoSombra {
 public:
  static constexpr int kContextoAyuda = 25;

  explicit TforVentanaSombra(QWidget* owner = nullptr);
  ~TforVentanaSombra() override;

  // ---- What the obstacle puts into the form and reads back.
  void PonTitulo(const std::string& titulo) override;
  // The obstacle keeps itself in the reference of its kind, unless the opener set it.
  void PonObjeto(ObjetoBase* objeto) override;
  void PonTexto(const std::string& control, const std::string& texto, int color) override;
  std::string DameTexto(const std::string& control) const override;

  // The shade (or, without one, the remote obstacle) reads the form back; the project is
  // marked changed, the project tree rebuilt while the 3D view shows it, and the form closes.
  void btAceptarClick();

  // The openers' road: a new form, made the process-wide shade dialog, the obstacle
  // attached and shown in it, the modal show, then the form freed. A remote obstacle
  // that is still a default one is refused with "No es posible editar el elemento".
  static void EditaSombra(Sombra* sombra);
  static void EditaRemota(BuildingShade* remota);

  // The 3D view's project tree: whether its button is down, and its rebuild. The program
  // installs them; without them the tree is left alone.
  struct Arbol {
    std::function<bool()> botonAbajo;
    std::function<void()> rellena;
  };
  static void PonArbol(Arbol arbol);

  Sombra* SombraActual = nullptr;                 // not owned
  BuildingShade* SombraEdificioActual = nullptr;  // not owned

  QLineEdit *edNombre, *edX, *edY, *edZ, *edAltura, *edAnchura, *edInclinacion, *edAzimuth, *edtTransmi, *edtReflec;
  QLabel *lbTransmisividad, *lbReflectividad;
  QPushButton* btAceptar;

 private:
  static void edita(Sombra* sombra, BuildingShade* remota);
  std::map<std::string, QLineEdit*> campos_;
};
