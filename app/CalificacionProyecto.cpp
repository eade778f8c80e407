// Rating the building from the systems simulator's reports and the demand results.
#include "app/CalificacionProyecto.h"

#include "app/Subsistemas.h"
#include "core/NumeroC.h"
#include "core/SelloCalculo.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"
#include "results/VistaResultadosTB.h"

bool CalificacionProyecto::Califica(const std::string& nombre) {
  std::string tipo;
  if (p_.edificio) p_.edificio->DamePropiedad("Tipo edificio", tipo);
  t_.vista.reset();
  if (!p_.fabrica) return false;
  t_.vista = p_.fabrica->CreaVistaResultadosTB();
  // The simulator's reports are rated only with the results they were computed from.
  if (!t_.vista || !p_.propios) return false;
  t_.vista->PonResultadosDemanda(p_.demandas);
  const bool calificado = tipo != "Terciario" ? t_.vista->CalculaResidencial(nombre) : t_.vista->CalculaTerciario(nombre);
  if (calificado) Avisa();
  return calificado;
}

void CalificacionProyecto::Avisa() {
  // The open rates the kept results and the calculation rates them again when it reuses
  // them: what they leave unmet is said once.
  for (const std::string& aviso : t_.vista->AvisosNoCubierta())
    if (t_.avisosDichos.insert(p_.sello + "\n" + aviso).second) mensajes::muestra(aviso, "Aviso", mensajes::Icono::Aviso);
}

void CalificacionProyecto::Completa() {
  if (t_.vista) t_.vista->Completa();
}

std::string CalificacionProyecto::Anotacion(bool calificado) const {
  if (!calificado || !t_.vista) return sellocalculo::kNinguno;
  const IndicadorTotal& total = t_.vista->totalEmisionesObjeto;
  return numeroc::formato("%s %.1f", t_.vista->Calificado() ? total.clase.c_str() : "SIN LETRA", double(total.valor));
}

std::string CalificacionProyecto::MotivoSinResultados() const {
  return t_.vista ? t_.vista->MotivoSinResultados() : std::string();
}
