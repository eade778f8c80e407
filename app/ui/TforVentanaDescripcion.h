#pragma once
// The project description window: climate zone and locality, the building's angle,
// altitude, type, use, hygrometry class, air changes, cadastral reference and new or
// existing, the design-day levels and the project and author data. One instance for the
// run, an MDI child of the main window shown maximised. The building takes its values
// through its property setters; the project description fills and reads back its own
// fields through the controls by name (FormularioDescripcion).
#include <QWidget>
#include <functional>
#include <map>

#include "app/ui/ControlesMostrados.h"
#include <string>
#include <vector>

#include "site/FormularioDescripcion.h"

class Ciudad;
class Descripcion;
class Edificio;
class Idioma;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QFont;

class TforVentanaDescripcion : public QWidget, public FormularioDescripcion {
 public:
  static constexpr int kContextoAyuda = 19;

  explicit TforVentanaDescripcion(QWidget* owner = nullptr);
  ~TforVentanaDescripcion() override;

  // The run's window (_forVentanaDescripcion); null until the main window creates it.
  static TforVentanaDescripcion* Instancia();

  void CargaDatosEdificio();
  void cargaDatosEdificio();
  void ActualizaTipoUso();

  void FormShow();
  void FormActivate();
  void btnAceptarClick();
  void btnCancelarClick();
  // Shows the file-option dialog without blocking; no control is bound to it.
  void btnAnteriorClick();
  void CBLocalidadChange();
  void SigueLocalidad(bool enCatalogo);
  void cbZonasChange();
  void cbNivel2Click() override;
  void cbNivel3Click() override;
  void rbViviendaUnifamiliarClick() { ActualizaTipoUso(); }
  void rbViviendaBloqueClick() { ActualizaTipoUso(); }
  void rbEdificioTPMClick() { ActualizaTipoUso(); }
  void cbNuevoChange() { ActualizaTipoUso(); }

  // The project description the main window holds now (it is made anew for each
  // project); none: the project fields are left alone.
  std::function<Descripcion*()> dameDescripcion;
  // After an acceptance: the certification edition's solar contribution recomputed, and
  // the 3D view's work plane turned to the new angle. By default through the systems
  // controller and the 3D editor, when they are built in.
  std::function<void()> actualizaContribucionSolar;
  std::function<void()> actualizaEspacioTrabajo;

  // ---- FormularioDescripcion
  void PonTitulo(const std::string& titulo) override;
  void PonTexto(const std::string& control, const std::string& texto) override;
  std::string DameTexto(const std::string& control) const override;
  void PonColor(const std::string& control, int estadoValor) override;
  void Selecciona(const std::string& control, const std::string& texto) override;
  void PonMarcado(const std::string& control, bool marcado) override;
  bool DameMarcado(const std::string& control) const override;

  // A control by its form name; null when the form has none.
  QWidget* Control(const std::string& nombre) const;

  QLabel *lbZonificacion, *lbZona, *lbLocalidad, *lbLatitud, *lbAltitud, *Label10, *Label11, *Label24,
      *lbMeteorologia, *lbComunidad, *lbLocalidadD, *lbAutor, *lbRefCatastral, *Image1;
  // The locality's solar zone, from its climate year (the certification edition's).
  QLabel *lbZonaSolar, *lbZonaSolarValor;
  QComboBox *cbZonas, *CBLocalidad, *cbNuevo, *cbTipoUso;
  QLineEdit *edLatitud, *edAltitud, *edtBuildingAzimut, *edAngulo, *edRefCatastral, *edRenovaciones;
  QGroupBox *GrpLocalizacion, *GroupBox1, *gbVivienda, *rgClase;
  QRadioButton *RdoPeninsular, *RdoExtraPeninsular, *rbViviendaUnifamiliar, *rbViviendaBloque, *rbEdificioTPM,
      *rbClase3, *rbClase4, *rbClase5;
  QWidget *pnFuncionales, *pnRenovaciones, *pnMeteorologia, *Panel5, *Panel4;
  QLineEdit *edtNivel1I, *edtNivel1V, *edtNivel2I, *edtNivel2V, *edtNivel3I, *edtNivel3V;
  QCheckBox *cbNivel2, *cbNivel3;
  QLineEdit *edNombre, *edDireccion, *edComunidad, *edLocalidad, *edAutor, *edAutorCali, *edTrilmo, *medTelefono;
  QPushButton *btnAceptar, *btnCancelar;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void creaControles();
  // The steps of creaControles, a group of controls each, and their makers: each control
  // is registered by its name.
  void creaZonificacion(QVBoxLayout* columna, const QFont& negrita);
  void creaOrientacion(QVBoxLayout* columna, const QFont& negrita);
  void creaEdificio(QVBoxLayout* columna);
  void creaFuncion(QVBoxLayout* columna);
  void creaDiasDiseno(QVBoxLayout* columna, const QFont& negrita);
  void creaDatosProyecto(QVBoxLayout* columna, const QFont& negrita);
  void creaBotones(QVBoxLayout* columna);
  void conectaControles();
  QWidget* registraControl(QWidget* w, const char* nombre);
  QLabel* nuevaEtiqueta(const char* nombre, const char* texto, QWidget* padre);
  QLineEdit* nuevoCampo(const char* nombre, QWidget* padre);
  QComboBox* nuevaLista(const char* nombre, QWidget* padre);
  QRadioButton* nuevaOpcion(const char* nombre, const char* texto, QWidget* padre);
  void disponPorIdiomaYEdicion();
  // The use list of the edition (and building type), the building's use selected in it.
  void llenaTipoUso(const std::vector<std::string>& lista);
  void seleccionaCondicion();
  std::vector<std::string> condicionesAcondicionadas(int tipoLista, bool conNombreV) const;
  void llenaCombo(QComboBox* combo, const std::vector<std::string>& lista);
  // The design-level fields acceptance reads; false, with the message, when one of them
  // is not a number.
  bool nivelesValidos();
  std::string texto(const std::string& propiedad) const;
  int estado(const std::string& propiedad) const;
  // What a control showed as loaded: acceptance stores only what the user changed.
  bool cambiado(const std::string& control) const { return mostrado_.Cambiado(Control(control)); }

  Ciudad* ciudad_;
  Edificio* edificio_;
  Idioma* idioma_;
  bool ordenaListas_ = true;
  // The climate locality the typed locality last followed (or was loaded with).
  QString climaAnterior_;
  // Set while the form is filled from the building: nothing typed follows the climate then.
  bool cargando_ = false;
  std::map<std::string, QWidget*> controles_;
  ControlesMostrados mostrado_;
};
