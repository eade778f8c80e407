#pragma once
// The special-wall side of the exterior-wall view, in the additional-capacities edition:
// the page "Capacidad adicional" of the exterior-wall dialog (the kind list, "Definir"
// and the description of the chosen special wall, the upkeep of the special-wall
// catalogue on accept and cancel) and the special-walls dialog it opens (loading, leaf
// values, colours, pictures, acceptance, the cavity and gallery values).
//
// The special walls of a wall live in the program list of special walls named by the
// wall's name and three digits: the committed one "<wall>111", the others drafts made
// while the dialog was used. The exterior-wall view derives from this class and gives it
// the page's controls, its reload (CargaDatos) and its number of openings.
#include <memory>
#include <string>

#include <vector>

using ListaCadenas = std::vector<std::string>;

class MurosEspeciales;
class ParedExterior;
class QComboBox;
class QPushButton;
class QTextBrowser;
class QWidget;
class TVentanaMurosEspecialesForm;
class bdCerramientos;
class bdMEspeciales;

class VistaMurosEspeciales {
 public:
  // The controls of the page and the dialog they stand in; the view's own.
  struct PaginaCapacidad {
    QWidget* formulario = nullptr;       // the exterior-wall dialog
    QComboBox* cbTipoElemento = nullptr;
    QPushButton* btnDefinir = nullptr;
    QPushButton* btnAceptar = nullptr;   // the dialog's "Aceptar"
    QTextBrowser* HTMLInforme = nullptr;
  };
  // The label "Tipo de elemento", the kind list, "Definir" (disabled) and the
  // description panel laid out on the page; the dialog's widget and button are left to
  // the caller.
  static PaginaCapacidad ConstruyePaginaCapacidad(QWidget* tsCapacidad);

  explicit VistaMurosEspeciales(ParedExterior* pared);
  virtual ~VistaMurosEspeciales();
  VistaMurosEspeciales(const VistaMurosEspeciales&) = delete;
  VistaMurosEspeciales& operator=(const VistaMurosEspeciales&) = delete;

  // Takes the page's controls (the dialog's own handlers call cbTipoElementoChange and
  // btnDefinirClick).
  void PonPaginaCapacidad(const PaginaCapacidad& pagina) { pagina_ = pagina; }
  // The same, binding the kind list's choice and "Definir" to those two.
  void EnlazaPaginaCapacidad(const PaginaCapacidad& pagina);
  const PaginaCapacidad& Pagina() const { return pagina_; }
  TVentanaMurosEspecialesForm* FormularioMurosEspeciales() const { return formularioMurosEspeciales.get(); }

  // Refills the exterior-wall dialog from the model (the view's own).
  virtual void CargaDatos() = 0;

  // ---- The page "Capacidad adicional" (edition 8 only).
  // The loading step of CargaDatos: the kind list, its selection and the description.
  void CargaPaginaCapacidad();
  void LlenaComboTipoElemento(const ListaCadenas& nombres);
  bool AdmiteTipoElemento(const std::string& nombre);
  void cbTipoElementoChange();
  void btnDefinirClick();
  void MuestraInformeMuroEspecial();
  // The text as the panel's page; remote resources are never fetched.
  bool MuestraHtml(QTextBrowser* navegador, const std::string& html);
  // The commit step of Aceptar: the chosen special wall becomes "<wall>111" and the
  // wall's kind, the others of the wall go; "Ninguno" removes them all.
  void ConfirmaMuroEspecial();
  // Every special wall of the wall (the flag is kept for its callers; false is the one
  // they use).
  void BorraMurosEspeciales(bool todos);
  // Every special wall of the wall but the committed one.
  void BorraMurosEspecialesPrograma();

  // ---- The special-walls dialog.
  void MostrarMuroEspecial();
  void CargaMuroEspecial();
  // A new draft special wall filled from the dialog; true when every value was taken.
  bool AceptarMuroEspecial();
  // The dialog's list left without a choice that the special wall needs (its glazing or
  // closure, a colour), as a message names it; empty when none is.
  std::string CampoQueFalta();
  // Cavity coefficients and leaf resistances (cavity walls) or the gallery's envelope
  // and base-wall values; false, with a message, when they cannot be computed.
  bool CalculaCamara(MurosEspeciales* especial);
  void MuestraHojaExterior(const std::string& nombre);
  float MuestraHojaGaleria(const std::string& nombre, bool transparente);
  std::string DameAbsortividad(int indice);
  void CargaImagenTipo(const std::string& codigo);
  // The glazing list of the outer leaf: the project's openings when the leaf is
  // transparent, its closures otherwise.
  virtual void RellenaComboHuecos();
  virtual void LlenaListaHoja(bool hojaTransparente, ListaCadenas& lista);
  // The gallery's floor, roof and opaque-front lists, each with the closures of its kind.
  void LlenaListasGaleria();

  // After the dialog's "Aceptar" failed: the dialog again, showing what the special
  // wall took, and the drafts dropped.
  void AceptacionFallida();
  // The dialog closed: the exterior-wall dialog is enabled again and reloaded.
  void CierraMurosEspeciales();

  // Whether a special wall belongs to a wall: the wall's whole name and three digits.
  static bool Pertenece(const std::string& especial, const std::string& muro);
  // The 23 colours of the colour lists, in order.
  static const ListaCadenas& Colores();

 protected:
  // How many openings the exterior-wall dialog knows (the wall's windows unless the
  // view says otherwise).
  virtual int DameNumeroHuecos() const;

  ParedExterior* paredEspecial_;        // not owned
  bdCerramientos* cerramientosEspecial_;  // the program closures; not owned
  bdMEspeciales* especiales_;           // the program special walls; not owned
  std::unique_ptr<TVentanaMurosEspecialesForm> formularioMurosEspeciales;

 private:
  std::string nombreMuro() const;
  MurosEspeciales* ultimoDelMuro() const;
  float UDeCerramiento(const std::string& nombre) const;
  // The inner leaf's U and effusivity from the wall's own construction; false, with a
  // message, when that construction is not among the project's closures.
  bool EscribeHojaInterior(MurosEspeciales& especial);

  PaginaCapacidad pagina_;
  // The last acceptance wrote the dialog's values into its draft.
  bool borradorEscrito_ = false;
  // The form is being prepared again after a failed acceptance.
  bool reprepara_ = false;
};
