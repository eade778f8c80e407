// The certificate's account of what the systems left unmet: per service, the energy, its
// share of the demand and what the substitute system it is charged to draws and emits,
// with the warnings beside it.
#include <cmath>
#include <cstdio>

#include "core/NumeroC.h"
#include "core/SistemaSustitutivo.h"
#include "reports/DocumentoPDFTarvo.h"
#include "results/VistaResultadosTB.h"

namespace {

std::string kWh(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", std::isfinite(v) ? VistaResultadosTB::UnaDecima(v) : 0.0);
  return b;
}

}  // namespace

void VistaResultadosTB::EscribePDFNoCubierta(DocumentoPDFTarvo& documento, bool terciario) const {
  documento.EscribeTitulo("Energía no cubierta por los sistemas y su sistema sustitutivo", 1);
  const ListaCadenas anchos = {"0.25", "0.15", "0.12", "0.16", "0.16", "0.16"};
  auto fila = [&](const ListaCadenas& textos, bool cabecera) {
    ListaCadenas estilos(6, cabecera ? "Black" : "Normal-Cnt");
    if (!cabecera) estilos[0] = "Black-Izq";
    documento.DibujaLineaHorizontal();
    documento.EscribeFilaTablaPequena(textos, anchos, estilos, 0.75f);
  };
  documento.EmpiezaTabla(2);
  fila({"Servicio", "No cubierta", "De la demanda", "Sustitutivo: final", "Sustitutivo: primaria", "Sustitutivo: CO2"},
       true);
  fila({"", "kWh/año", "%", "kWh/año", "kWh/año", "kgCO2/año"}, true);
  const char* servicios[3] = {"Calefacción", "Refrigeración", "ACS"};
  // The reference building's rows beside the object's where it is rated with it.
  const bool conReferencia = !terciario;
  for (size_t k = 0; k < (conReferencia ? 6u : 3u); ++k) {
    const double d = demandaSistemas[k], n = noCubierta[k];
    std::string servicio = servicios[k % 3];
    if (conReferencia) servicio += k < 3 ? " (objeto)" : " (referencia)";
    fila({servicio, kWh(n), kWh(d > 0 ? 100.0 * n / d : 0.0), kWh(double(finalSustitucion[k]) * superficieUtil),
          kWh(double(primariaSustitucion[k]) * superficieUtil), kWh(double(emisionesSustitucion[k]) * superficieUtil)},
         false);
  }
  documento.DibujaLineaHorizontal();
  // Formatted whole: the explanation is longer than any fixed buffer would be sure to hold.
  const std::string sustituto =
      numeroc::formato("(calefacción: rendimiento %.2f con %s; refrigeración: %.2f con %s; ACS: 1 con electricidad)",
                       kSustitutoRendimientoCalefaccion, "gasóleo", kSustitutoRendimientoRefrigeracion, "electricidad");
  documento.EscribeParrafo("La energía que los sistemas no cubren se carga al sistema sustitutivo de su servicio " +
                               sustituto +
                               ", y su energía primaria y sus emisiones, a las del sustitutivo o a las de los mismos "
                               "sistemas dimensionados para sus cargas (por kWh servido, o lo que gastarían de más "
                               "para cubrirla), las que sean mayores. La demanda incluye la del aire exterior que traen "
                               "los sistemas.",
                           8);
  // The table and the note that explains it, on one page.
  documento.TerminaTabla();
  for (const std::string& aviso : AvisosNoCubierta()) documento.EscribeParrafo(aviso, 9);
}
