// The systems window's side of a system's property panel: filling it from a system,
// checking it, reading it back or creating a new system from it, and the side lists
// of terminal units, hot-water demands and generators that go with it.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>
#include <set>

#include "core/ConfiguracionRegional.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"
#include "systems/Catalogos.h"
#include "systems/SistemaBase.h"
#include "systems/UnidadesTerminales.h"
#include "systems/UsoSistemas.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"
#include "systems/ui/PanelPropiedades.h"
#include "systems/ui/TFormVentanaSistemas.h"

namespace {

QString q(const std::string& t) { return QString::fromStdString(t); }
std::string s(const QString& t) { return t.toStdString(); }

// What each system type's panel holds and which side lists go with it.
struct TipoSistema {
  // The same number selects the row in PorTipo through DameTipo() and is passed to CreaHijo when a
  // new system is built, so a row whose number differs from the system class's own is never found
  // again.
  std::uint8_t tipo;
  const char* seccion;
  // Name given to CreaHijo for a new system; CreaSistema then looks the object up by whatever name
  // CreaHijo returns, not by this one.
  const char* base;
  // Key of the panel's equipment drop-down. It is compared exactly, so the lower-case "equipo" of
  // type 79 and the "Equipo" of the other rows are not interchangeable.
  const char* claveEquipo;
  // True when LlenaPanel itself lists the system's terminal units. Type 86 has false here and true
  // in the next field: its units are saved like the others, but MuestraSistemaProyecto adds their
  // rows.
  bool unidadesMostradas;
  bool unidades;
  bool demandas;
  bool generadores;
  // Label by which LlenaZonasYTerminales picks the terminal units on offer. It is compared with
  // catalogue data, so it has to keep its exact spelling, accents included.
  const char* etiquetaUnidades;
};

constexpr TipoSistema kTipos[] = {
    {79, "SIS_EDUnizona", "Unizona", "equipo", false, false, false, false, ""},
    {80, "SIS_CAL_MULTIZONA_AGUA", "CAL_MULTIZONA_AGUA", "Equipo", true, true, false, true, "U.T. De Agua Caliente"},
    {81, "SIS_MULTIZONA_ED", "MULTIZONA_ED", "Equipo", true, true, false, false, "U.T. Unidad Interior"},
    {82, "SIS_MULTIZONA_CD", "MULTIZONA_CD", "Equipo", true, true, false, false, "U.T. De impulsión de aire"},
    {83, "SIS_MULTIZONA_ED2", "MULTIZONA_ED2", "Equipo", true, true, false, false, "U.T. Unidad Interior"},
    {84, "SIS_MULTIZONA_CD2", "MULTIZONA_CD2", "Equipo", true, true, false, false, "U.T. De impulsión de aire"},
    {85, "SIS_ACS", "ACS", "Equipo", false, false, true, true, ""},
    {86, "SIS_MIXTO", "SIS_MIXTO", "Equipo", false, true, true, true, "U.T. De Agua Caliente"},
};

const TipoSistema* PorTipo(std::uint8_t tipo) {
  for (const TipoSistema& t : kTipos)
    if (t.tipo == tipo) return &t;
  return nullptr;
}

const TipoSistema* PorSeccion(const std::string& seccion) {
  for (const TipoSistema& t : kTipos)
    if (seccion == t.seccion) return &t;
  return nullptr;
}

// The zones a system serves: each distinct zone once, ordered without regard to case.
struct SinMayusculas {
  bool operator()(const std::string& a, const std::string& b) const {
    // The set treats two names as one zone when neither sorts before the other, and it keeps the
    // spelling that was inserted first.
    return TFormVentanaSistemas::AntesSinMayusculas(q(a), q(b));
  }
};
using ListaZonas = std::set<std::string, SinMayusculas>;

// Null both when the catalogue has no such name and when the object found is not a SistemaBase, so
// callers test the result once.
SistemaBase* SistemaDe(int catalogo, const std::string& nombre) {
  return dynamic_cast<SistemaBase*>(bdSistemaBase::DameInstancia(catalogo)->BuscaPorNombre(nombre));
}

void PonColor(QWidget* w, Qt::GlobalColor color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, color);
  w->setPalette(p);
}

}  // namespace

// The declared class and the real widget type must agree; a null control, a mismatch or another
// class reads as empty text. A combo with no current entry (index -1) also reads as empty, which
// is what lets CompruebaPanelSistema refuse it.
std::string TFormVentanaSistemas::TextoControl(const std::string& clase, QWidget* control) {
  if (clase == "TEdit")
    if (auto* e = qobject_cast<QLineEdit*>(control)) return s(e->text());
  if (clase == "TComboBox")
    if (auto* c = qobject_cast<QComboBox*>(control)) return c->currentIndex() < 0 ? std::string() : s(c->currentText());
  return {};
}

void TFormVentanaSistemas::MuestraPanel(const std::string& nombre) {
  if (QFrame* f = DamePanel(nombre)) {
    f->show();
    f->raise();
  }
}

void TFormVentanaSistemas::LlenaPanel(const std::string& sistema, const std::string& origen) {
  // Cleared ahead of the early returns, so that a failed lookup does not leave the previous
  // system's units on show.
  ListaTerminales->clear();
  SistemaBase* sis = SistemaDe(origen == "ESTANDAR" ? catalogos::kEstandar : catalogos::kPrograma, sistema);
  // A system not in the catalogue shows nothing.
  const TipoSistema* tipo = sis ? PorTipo(sis->DameTipo()) : nullptr;
  if (!tipo) return;
  if (controlador_)
    controlador_->CambiaSeccion(tipo->seccion);
  else
    CambiaSeccion(tipo->seccion);
  // The section change can fail. Going on would then write this system's values into another
  // type's controls, whose keys do not belong to it.
  if (panel_->Seccion() != tipo->seccion) return;
  const auto& controles = panel_->Controles();
  const auto& claves = panel_->Claves();
  // Controls and keys are parallel lists: the key at position i names the property that the
  // control at position i shows.
  for (size_t i = 0; i < controles.size(); ++i) {
    const PanelPropiedades::ListaDeControles& c = controles[i];
    if (!c.control) continue;
    std::string valor;
    if (c.clase == "TEdit") {
      if (auto* e = qobject_cast<QLineEdit*>(c.control)) {
        sis->DamePropiedad(claves[i], valor);
        e->setText(q(valor));
      }
    } else if (c.clase == "TComboBox") {
      auto* combo = qobject_cast<QComboBox*>(c.control);
      if (!combo) continue;
      sis->DamePropiedad(claves[i], valor);
      // Setting the index would otherwise emit the combo's change signals and run whatever is
      // connected to them while the panel is only half filled.
      const QSignalBlocker sinReglas(combo);
      // A key the system keeps no value for leaves the section's own choice, so that
      // the system shown can be accepted again as it is.
      if (!valor.empty()) {
        // The list offers only the unused equipment: the system's own is added.
        if (claves[i] == tipo->claveEquipo || claves[i] == "EquipoAcumulador") combo->addItem(q(valor));
        // The match ignores case. A value that is not in the list gives -1 and leaves the combo
        // without a choice, so the completeness check later asks for one.
        combo->setCurrentIndex(combo->findText(q(valor), Qt::MatchFixedString));
      }
      // With the combo's signals blocked, nothing else brings the efficiency field into line with
      // the loaded value, so it is done here: entry 1 of recuperacionCalor enables the field and
      // any other entry, or none, disables it.
      if (tipo->tipo == 84 && claves[i] == "recuperacionCalor") {
        size_t eficiencia = 0;
        for (size_t j = 0; j < claves.size(); ++j)
          if (claves[j] == "eficienciaRecuperador") {
            eficiencia = j;
            break;
          }
        if (eficiencia < controles.size() && controles[eficiencia].control)
          controles[eficiencia].control->setEnabled(combo->currentIndex() == 1);
      }
    }
  }
  if (!tipo->unidadesMostradas) return;
  for (int i = 0; i < sis->DameNumeroUnidadesTerminales(); ++i) {
    const std::string unidad = sis->DameUnidadTerminal(i);
    auto* u = dynamic_cast<UnidadesTerminales*>(bdUnidadesTerminales::DameInstancia(catalogos::kPrograma)->BuscaPorNombre(unidad));
    // A unit the project does not hold serves no zone the window can show.
    new QTreeWidgetItem(ListaTerminales, QStringList{q(unidad), q(u ? u->DameZona() : "Sin definir")});
  }
}

// Passing false makes this stricter than the check on accept: empty and disabled fields are tested
// too, and an empty one is reported unless TextoAReal takes it as a number. The result is dropped,
// since the red text and the message are the feedback.
void TFormVentanaSistemas::ValidaValores() { ValidaCampos(false); }

// Goes through the whole panel rather than stopping at the first bad field, so two bad fields give
// two messages. A field that passes is rewritten in its own format and turned black again, which
// clears the red of an earlier failure.
bool TFormVentanaSistemas::ValidaCampos(bool alAceptar) {
  bool validos = true;
  const auto& controles = panel_->Controles();
  for (size_t i = 0; i < controles.size(); ++i) {
    if (controles[i].clase != "TEdit" || !controles[i].control) continue;
    auto* e = qobject_cast<QLineEdit*>(controles[i].control);
    const PanelPropiedades::ValLimYDef* lim = panel_->Limites(i);
    // A text field (the name) holds no number.
    if (!e || !lim || PanelPropiedades::EsTexto(lim->formato)) continue;
    // On the accept, empty fields are the completeness check's, and a field the user
    // cannot edit cannot be mended.
    if (alAceptar && (e->text().trimmed().isEmpty() || !e->isEnabled())) continue;
    std::string texto = s(e->text());
    // Leading blanks are cut before parsing: "  12" is read as "12", and a text of blanks only
    // becomes empty.
    texto.erase(0, texto.find_first_not_of(' ') == std::string::npos ? texto.size() : texto.find_first_not_of(' '));
    double leido = 0;
    const bool numero = ConfiguracionRegional::TextoAReal(texto, leido);
    const float valor = static_cast<float>(leido);
    // Both limits belong to the range: with limits 0 and 100, 100 passes and 100.5 is refused. The
    // refused text is left as typed so that the user can correct it.
    if (!numero || valor > lim->maximo || valor < lim->minimo) {
      PonColor(e, Qt::red);
      mensajes::muestra("El valor de la variable no está comprendido\nentre " +
                            PanelPropiedades::Formatea(lim->formato, lim->minimo) + " y " +
                            PanelPropiedades::Formatea(lim->formato, lim->maximo) + ", o no es un número válido",
                        "Error en el rango de una variable");
      validos = false;
      continue;
    }
    // Without a format the typed number stays as it is.
    if (!lim->formato.empty()) e->setText(q(PanelPropiedades::Formatea(lim->formato, valor)));
    PonColor(e, Qt::black);
  }
  return validos;
}

// Writes the panel back into a system that already exists in the project, replacing its lists
// instead of adding to them. The section on show decides which lists are touched; for type 82, for
// example, units and zones are rewritten while demands and equipment keep what they had.
void TFormVentanaSistemas::LeePanel(const std::string& sistema) {
  const TipoSistema* tipo = PorSeccion(panel_->Seccion());
  if (!tipo) return;
  SistemaBase* sis = SistemaDe(catalogos::kPrograma, sistema);
  if (!sis) return;
  const auto& controles = panel_->Controles();
  const auto& claves = panel_->Claves();
  for (size_t i = 0; i < controles.size(); ++i)
    if (controles[i].control && (controles[i].clase == "TEdit" || controles[i].clase == "TComboBox"))
      sis->PonPropiedad(claves[i], TextoControl(controles[i].clase, controles[i].control));
  // Several units may serve one zone, so the zones pass through the set first: units in zones A, B
  // and A leave the system with A and B.
  ListaZonas zonas;
  if (tipo->unidades)
    for (const std::string& z : GuardaUnidades(*sis)) zonas.insert(z);
  // Null for a system that keeps no list of demands, hence the second test below.
  ListaCadenas* demandas = sis->ListaDemandasACS();
  if (tipo->demandas && demandas) {
    demandas->clear();
    for (int i = 0; i < ListaDemandas->count(); ++i) demandas->push_back(s(ListaDemandas->item(i)->text()));
  }
  if (tipo->unidades) {
    // The old zones must go first, or a zone whose last unit was removed from the list would stay
    // with the system.
    sis->BorraZonas();
    for (const std::string& z : zonas) sis->AnadeZona(z);
  }
  if (tipo->generadores) {
    sis->BorraEquipos();
    for (const std::string& g : Generadores()) sis->AnadeEquipo(g);
  }
}

// Rebuilds the system's list of units from the window's rows and tells each unit found in the
// project which zone it serves. It returns one zone per row, repeats included, and leaves removing
// them to the caller. A system without a list of units gives an empty result and changes nothing.
std::vector<std::string> TFormVentanaSistemas::GuardaUnidades(SistemaBase& sis) {
  std::vector<std::string> zonas;
  ListaCadenas* unidades = sis.ListaUnidadesTerminales();
  if (!unidades) return zonas;
  unidades->clear();
  for (int i = 0; i < ListaTerminales->topLevelItemCount(); ++i) {
    QTreeWidgetItem* fila = ListaTerminales->topLevelItem(i);
    std::string unidad = s(fila->text(0));
    const std::string zona = s(fila->text(1));
    UnidadesTerminales* u = SistemaBase::UnidadDelProyecto(unidad);
    // A unit that serves another zone already: this zone gets a copy of it of its own.
    if (u && fila->data(0, kRolCopia).toBool()) {
      // The call returns the name of the copy, and from here on that name stands for the row, so
      // the zone is set on the copy and the original keeps its own.
      unidad = u->LeeTablaEquipo(u, true);
      u = SistemaBase::UnidadDelProyecto(unidad);
      fila->setText(0, q(unidad));
      // The row now names the copy, so the mark is cleared; left set, the next save would copy the
      // copy.
      fila->setData(0, kRolCopia, false);
    }
    unidades->push_back(unidad);
    if (u) u->PonZona(zona);
    zonas.push_back(zona);
  }
  return zonas;
}

// Tells whether a system of the project other than the one being edited lists this unit. The
// edited system is passed over by its name in sistemaActual; while a new one is being entered no
// system is passed over, since sistemaActual does not name it.
bool TFormVentanaSistemas::UnidadDeOtroSistema(const std::string& unidad) const {
  bdSistemaBase* sistemas = bdSistemaBase::DameInstancia(catalogos::kPrograma);
  for (int i = 0; i < sistemas->NumeroHijos(); ++i) {
    auto* sis = dynamic_cast<SistemaBase*>(sistemas->DameHijo(i));
    if (!sis || (!nuevoElemento && sis->nombre == sistemaActual)) continue;
    for (int j = 0; j < sis->DameNumeroUnidadesTerminales(); ++j)
      if (sis->DameUnidadTerminal(j) == unidad) return true;
  }
  return false;
}

void TFormVentanaSistemas::CreaSistema() {
  const TipoSistema* tipo = PorSeccion(panel_->Seccion());
  if (!tipo) return;
  bdSistemaBase* catalogo = bdSistemaBase::DameInstancia(catalogos::kPrograma);
  // CreaHijo hands back the name the new object received, and the object is fetched by that name;
  // the panel's own "Nombre" reaches it later, through valores.
  SistemaBase* sis = dynamic_cast<SistemaBase*>(catalogo->BuscaPorNombre(catalogo->CreaHijo(tipo->base, tipo->tipo)));
  if (!sis) return;
  // These four steps capture the new system by reference and run below, each at most once, in an
  // order that depends on the section.
  auto valores = [&] {
    const auto& controles = panel_->Controles();
    for (size_t i = 0; i < controles.size(); ++i)
      if (controles[i].control && (controles[i].clase == "TEdit" || controles[i].clase == "TComboBox"))
        sis->PonPropiedad(panel_->Claves()[i], TextoControl(controles[i].clase, controles[i].control));
  };
  auto unidades = [&] {
    ListaZonas zonas;
    for (const std::string& z : GuardaUnidades(*sis)) zonas.insert(z);
    sis->BorraZonas();
    for (const std::string& z : zonas) sis->AnadeZona(z);
  };
  auto demandas = [&] {
    // Appends without clearing, unlike LeePanel, because the system has just been created.
    if (ListaCadenas* lista = sis->ListaDemandasACS())
      for (int i = 0; i < ListaDemandas->count(); ++i) lista->push_back(s(ListaDemandas->item(i)->text()));
  };
  auto equipos = [&] {
    sis->BorraEquipos();
    for (const std::string& g : Generadores()) sis->AnadeEquipo(g);
  };
  const std::string seccion = tipo->seccion;
  // Here the panel's values are written after the lists, whereas the general branch writes them
  // first. In that branch type 80 runs valores, unidades and equipos, type 82 stops after
  // unidades, and type 79 needs valores alone.
  if (seccion == "SIS_ACS") {
    demandas();
    equipos();
    valores();
  } else if (seccion == "SIS_MIXTO") {
    unidades();
    demandas();
    equipos();
    valores();
  } else {
    valores();
    if (tipo->unidades) unidades();
    if (tipo->generadores) equipos();
  }
}

// Decides whether the panel can be saved, without saving it: first that the name is free, then
// that the panel is complete. Number ranges are not looked at here; ValidaCampos(true) covers
// those.
bool TFormVentanaSistemas::AceptaSistema() {
  std::string nombre;
  QLineEdit* campo = nullptr;
  const auto& controles = panel_->Controles();
  for (size_t i = 0; i < controles.size(); ++i)
    if (controles[i].clase == "TEdit" && panel_->Claves()[i] == "Nombre") {
      nombre = TextoControl(controles[i].clase, controles[i].control);
      campo = qobject_cast<QLineEdit*>(controles[i].control);
    }
  // A new name is taken without the blanks around it, which the certificate does not
  // show: "Caldera " beside "Caldera" would be two systems read as one. A name of blanks
  // only is none, which the completeness check refuses.
  if ((nuevoElemento || nombre != sistemaActual) && campo) {
    nombre = s(q(nombre).trimmed());
    campo->setText(q(nombre));
  }
  // The name is compared again after trimming. Editing "Caldera" into "Caldera " trims back to
  // "Caldera", equals sistemaActual and is no clash; without that test the system would be found
  // in the catalogue and refused as a duplicate of itself.
  const bool otro = (nuevoElemento || nombre != sistemaActual) && !nombre.empty() &&
                    bdSistemaBase::DameInstancia(catalogos::kPrograma)->BuscaPorNombre(nombre) != nullptr;
  if (otro) {
    mensajes::muestra("Ya existe un sistema con ese Nombre", "Error");
    if (campo) {
      campo->setFocus();
      campo->selectAll();
    }
    return false;
  }
  return CompruebaPanelSistema();
}

std::string TFormVentanaSistemas::NombreCampo(size_t indice) const {
  // The field's key, with the description its help gives.
  const std::string clave = panel_->Claves()[indice];
  const QWidget* campo = panel_->Controles()[indice].control;
  const QString ayuda = campo ? campo->toolTip().trimmed() : QString();
  return ayuda.isEmpty() ? "\"" + clave + "\"" : "\"" + clave + "\" (" + ayuda.toStdString() + ")";
}

// Stops at the first thing missing, so the user gets one message at a time, with the focus on the
// empty field where there is one. vVentilacion is the one key that may stay empty.
bool TFormVentanaSistemas::CompruebaPanelSistema() {
  const auto& controles = panel_->Controles();
  for (size_t i = 0; i < controles.size(); ++i) {
    const std::string& clase = controles[i].clase;
    if ((clase == "TEdit" || clase == "TComboBox") && panel_->Claves()[i] != "vVentilacion" &&
        TextoControl(clase, controles[i].control).empty()) {
      mensajes::muestra("Debe Completar todos los campos: falta " + NombreCampo(i), "");
      if (controles[i].control) controles[i].control->setFocus();
      return false;
    }
  }
  const std::string seccion = panel_->Seccion();
  auto es = [&seccion](std::initializer_list<const char*> l) {
    return std::any_of(l.begin(), l.end(), [&seccion](const char* x) { return seccion == x; });
  };
  // The section lists in this and the next two checks repeat the unidades, demandas and
  // generadores columns of kTipos. A type added to the table must be added here as well, or it
  // could be accepted with its lists empty.
  if (es({"SIS_MULTIZONA_CD", "SIS_MULTIZONA_ED", "SIS_CAL_MULTIZONA_AGUA", "SIS_MIXTO", "SIS_MULTIZONA_CD2",
          "SIS_MULTIZONA_ED2"}) &&
      ListaTerminales->topLevelItemCount() == 0) {
    mensajes::muestra("El sistema debe tener al menos una unidad terminal", "");
    return false;
  }
  if (es({"SIS_ACS", "SIS_MIXTO"}) && ListaDemandas->count() == 0) {
    mensajes::muestra("El sistema debe tener al menos una demanda de ACS", "");
    return false;
  }
  // The generator chosen in the panel's own equipment list counts as one.
  if (es({"SIS_ACS", "SIS_MIXTO", "SIS_CAL_MULTIZONA_AGUA"}) && Generadores().empty()) {
    mensajes::muestra("El sistema debe tener al menos un equipo", "");
    return false;
  }
  return true;
}

// Offers the project's demands that no system uses yet. A system's own demands are therefore
// absent, and MuestraSistemaProyecto puts them back after this call.
void TFormVentanaSistemas::PreparaPanelDemandas() {
  MuestraPanel("PanelDemandas");
  ListaDemandas->clear();
  Demandas->clear();
  ListaCadenas nombres;
  bddemandaACS::DameInstancia(catalogos::kPrograma)->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (!usos::DemandaUsadaPorSistema(n)) Demandas->addItem(q(n));
}

void TFormVentanaSistemas::PreparaPanelGeneradores() {
  MuestraPanel("PanelCalderas");
  ListaCalderas->clear();
  Calderas->clear();
  // Two kinds of equipment count as generators here; they are offered one kind after the other,
  // again without those already used by a system.
  for (const char* etiqueta : {"Caldera eléctrica o de combustible",
                               "Expansión directa bomba de calor aire-agua"}) {
    ListaCadenas nombres;
    bdEquipos::DameInstancia(catalogos::kPrograma)->LlenaListaSi(etiqueta, nombres);
    for (const std::string& n : nombres)
      if (!usos::EquipoUsadoPorSistema(n)) Calderas->addItem(q(n));
  }
}

// Empties both the paired rows and the lists on offer, so it must run before a system's units are
// filled in. Without a building the units are still offered and the list of zones stays empty.
void TFormVentanaSistemas::LlenaZonasYTerminales(const std::string& etiqueta) {
  MuestraPanel("PanelSistemaPie");
  MuestraPanel("PanelSISMultizona");
  ListaTerminales->clear();
  Zonas->clear();
  Terminales->clear();
  ListaCadenas unidades;
  bdUnidadesTerminales::DameInstancia(catalogos::kPrograma)->LlenaListaSi(etiqueta, unidades);
  for (const std::string& u : unidades)
    if (!usos::UnidadTerminalUsadaPorSistema(u)) Terminales->addItem(q(u));
  // Those another system uses stay on offer after them: pairing one pairs a copy.
  for (const std::string& u : unidades)
    if (usos::UnidadTerminalUsadaPorSistema(u)) Terminales->addItem(q(u));
  Edificio* edificio = Edificio::DameInstanciaExistente();
  if (!edificio) return;
  // The building lists them floor by floor.
  ListaCadenas espacios;
  edificio->DameDatosFiltrados(espacios, "TipoEspacio", "Acondicionado");
  for (const std::string& e : espacios) Zonas->addItem(q(e));
}

// Brings forward the side list that goes with a tab, found by the tab's visible caption, so a
// caption changed in a panel must be changed in the table too. An unknown caption changes nothing,
// and "Propiedades Básicas" hides the three lists.
void TFormVentanaSistemas::CambiaPestana(const std::string& titulo) {
  static const struct {
    const char* titulo;
    const char* delante;
  } kPestanas[] = {{"Propiedades Básicas", ""},
                   {"Unidades Terminales", "PanelSISMultizona"},
                   {"Demandas de ACS", "PanelDemandas"},
                   {"Equipos", "PanelCalderas"}};
  for (const auto& p : kPestanas) {
    if (titulo != p.titulo) continue;
    for (const char* panel : {"PanelSISMultizona", "PanelDemandas", "PanelCalderas"})
      if (QFrame* f = DamePanel(panel)) f->setVisible(std::string(panel) == p.delante);
    QFrame* delante = DamePanel(p.delante);
    if (!delante) return;
    // The list takes the body of its page, which holds nothing else, so that it covers
    // neither another list nor the footer's "Aceptar".
    for (const PanelPropiedades::ListaDeControles& c : panel_->Controles()) {
      auto* paginas = qobject_cast<QTabWidget*>(c.control);
      if (!paginas || c.clase != "TPageControl") continue;
      // Estimate used while the page has no height yet: a 400 by 300 tab control at (10, 20) with
      // a tab bar 20 high gives a body at (12, 42), 396 by 276.
      QRect cuerpo = paginas->geometry().adjusted(2, paginas->tabBar()->sizeHint().height() + 2, -2, -2);
      // Once the page has been laid out its real rectangle is used, translated to the window's
      // coordinates.
      if (QWidget* pagina = paginas->currentWidget(); pagina && pagina->height() > 0)
        cuerpo = QRect(pagina->mapTo(this, QPoint(0, 0)), pagina->size());
      delante->setGeometry(cuerpo);
      break;
    }
    delante->raise();
    return;
  }
}

// Makes the side lists agree with the tab in front, using the first page control of the panel. A
// section without one has no page to lay a list over, so the three are hidden.
void TFormVentanaSistemas::SiguePagina() {
  for (const PanelPropiedades::ListaDeControles& c : panel_->Controles())
    if (auto* paginas = qobject_cast<QTabWidget*>(c.control); paginas && c.clase == "TPageControl") {
      CambiaPestana(s(paginas->tabText(paginas->currentIndex())));
      return;
    }
  for (const char* panel : {"PanelSISMultizona", "PanelDemandas", "PanelCalderas"})
    if (QFrame* f = DamePanel(panel)) f->hide();
}

// Empty for types whose row has no generators, even if their panel has an equipment drop-down:
// type 82 has the key "Equipo", but its choice is not counted as a generator.
std::string TFormVentanaSistemas::EquipoElegido() const {
  const TipoSistema* tipo = PorSeccion(panel_->Seccion());
  if (!tipo || !tipo->generadores) return {};
  const auto& controles = panel_->Controles();
  for (size_t i = 0; i < controles.size(); ++i)
    if (controles[i].clase == "TComboBox" && panel_->Claves()[i] == tipo->claveEquipo)
      return TextoControl(controles[i].clase, controles[i].control);
  return {};
}

// The drop-down's choice comes first, followed by the side list without repeats: "C1" chosen and
// "C2", "C1" listed give "C1", "C2". Saving and the completeness check both use this result, so
// they agree on what counts as a generator.
std::vector<std::string> TFormVentanaSistemas::Generadores() const {
  std::vector<std::string> generadores;
  if (std::string elegido = EquipoElegido(); !elegido.empty()) generadores.push_back(elegido);
  for (int i = 0; i < ListaCalderas->count(); ++i) {
    const std::string n = s(ListaCalderas->item(i)->text());
    if (std::find(generadores.begin(), generadores.end(), n) == generadores.end()) generadores.push_back(n);
  }
  return generadores;
}

void TFormVentanaSistemas::MuestraSistemaProyecto(const std::string& nombre) {
  SistemaBase* sis = SistemaDe(catalogos::kPrograma, nombre);
  if (!sis) return;
  const TipoSistema* tipo = PorTipo(sis->DameTipo());
  if (!tipo) return;
  OcultaPaneles();
  nuevoElemento = false;
  sistemaActual = nombre;
  // The side lists are prepared before LlenaPanel because preparing them empties ListaTerminales;
  // the other way round, the rows that LlenaPanel adds would be lost.
  if (tipo->unidades) LlenaZonasYTerminales(tipo->etiquetaUnidades);
  if (tipo->demandas) PreparaPanelDemandas();
  if (tipo->generadores) PreparaPanelGeneradores();
  controlador_->LlenaPanel(nombre, "PROGRAMA");
  if (sis->DameTipo() == 79) controlador_->AlMostrarElementoProyecto();
  // The side lists hold the system's own elements, which its drop-down lists offer too.
  for (int i = 0; i < sis->DameNumeroUnidadesTerminales(); ++i) {
    const QString u = q(sis->DameUnidadTerminal(i));
    if (!tipo->unidadesMostradas) {
      UnidadesTerminales* unidad = SistemaBase::UnidadDelProyecto(s(u));
      new QTreeWidgetItem(ListaTerminales, QStringList{u, q(unidad ? unidad->DameZona() : "Sin definir")});
    }
    // Units in use are already on offer at the end of the list, so only one that is missing there
    // is added. Demands and generators in use were left out altogether, which is why those below
    // are added without looking.
    if (Terminales->findText(u, Qt::MatchExactly) < 0) Terminales->addItem(u);
  }
  if (tipo->demandas)
    for (int i = 0; i < sis->DameObjetoAsociado(); ++i) {
      AnadeOrdenado(ListaDemandas, q(sis->DameNombreAsociado(i)));
      Demandas->addItem(q(sis->DameNombreAsociado(i)));
    }
  if (tipo->generadores) {
    // The one the panel's equipment list shows is not listed again.
    const std::string elegido = EquipoElegido();
    // Relies on LlenaPanel having set the drop-down already; before that, the chosen equipment
    // would not be recognised and would appear in both places.
    for (int i = 0; i < sis->DameNumeroEquipos(); ++i) {
      if (sis->DameEquipo(i) == elegido) continue;
      AnadeOrdenado(ListaCalderas, q(sis->DameEquipo(i)));
      Calderas->addItem(q(sis->DameEquipo(i)));
    }
  }
  MuestraPanel("PanelSistemaPie");
  // Comes last because preparing the side lists showed each of them in turn; this leaves visible
  // just the one that the current tab calls for.
  SiguePagina();
}
