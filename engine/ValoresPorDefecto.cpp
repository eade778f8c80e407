/*
 * Fills the engine-wide defaults once, when the object is built, and then lets the rest of the
 * engine read the fields. The constructor opens up to two sources, the DEFECTOS piece and the
 * defaults file, and wraps them in a Fuentes that the first five reading steps query key by key.
 * The last two steps take the file's reader directly, so the piece cannot affect bridges,
 * not-habitable names or shutters. A key found in neither source leaves the field's built-in
 * value, so the steps can ignore most return values. The partitions step reuses results of the
 * zones step and must run after it.
 */
#include "engine/ValoresPorDefecto.h"

#include <memory>

#include "engine/Global2.h"
#include "engine/LeerBDL.h"

namespace motor {

// The two places a value may come from, in order.
class ValoresPorDefecto::Fuentes {
 public:
  Fuentes(const LeerBDL* pieza, const LeerBDL& fichero) : pieza_(pieza), fichero_(fichero) {}

  // Returns true when either source gave the key. The type of valor picks the leeEn overload, so a
  // field of another type needs its own overload.
  template <typename T>
  bool lee(const char* clave, T& valor) const {
    // Precedence is per key, not per source: with HCINT = 3 in the piece and HCINT = 2.5 and HRINT
    // = 5 in the file, the result is 3 and 5.
    if (pieza_ && leeEn(*pieza_, clave, valor)) return true;
    return leeEn(fichero_, clave, valor);
  }
  // Tests only that the key can be read as text; the value itself is discarded.
  bool presente(const char* clave) const {
    std::string basura;
    return (pieza_ && pieza_->LeeCadena(clave, basura) == 0) || fichero_.LeeCadena(clave, basura) == 0;
  }

 private:
  static bool leeEn(const LeerBDL& l, const char* clave, float& v) { return l.LeeReal(clave, v) == 0; }
  static bool leeEn(const LeerBDL& l, const char* clave, int& v) { return l.LeeEntero(clave, v) == 0; }
  static bool leeEn(const LeerBDL& l, const char* clave, std::string& v) { return l.LeeCadena(clave, v) == 0; }

  // Not owned: both readers must outlive this object. The pointer is null when there is no piece
  // to consult.
  const LeerBDL* pieza_;
  const LeerBDL& fichero_;
};

ValoresPorDefecto::ValoresPorDefecto(const std::string& fichero) {
  std::unique_ptr<LeerBDL> pieza;
  // Without a main reader the pointer stays null and the defaults file is the only source.
  if (const LeerBDL* principal = LeerBDL::DamePrincipal()) {
    bool encontrado = false;
    pieza = std::make_unique<LeerBDL>(*principal, "DEFECTOS", encontrado);
    // Dropping the reader makes Fuentes skip the piece, rather than query one that was not found.
    if (!encontrado) pieza.reset();
  }
  LeerBDL bdl(fichero);
  const Fuentes f(pieza.get(), bdl);

  LeeCalculoYSuperficies(f);
  LeeAireYAberturas(f);
  LeeHuecosYExteriores(f);
  LeeZonasYTerreno(f);
  LeeParticiones(f);
  LeePuentesTermicos(bdl);
  LeeNoHabitablesYPersianas(bdl);
}

// The run, the air and furniture, the wall discretisation and the surface coefficients.
void ValoresPorDefecto::LeeCalculoYSuperficies(const Fuentes& f) {
  f.lee("DEMANDA-MINIMA-CALEFACCION", demandaMinimaCalefaccion);
  f.lee("DEMANDA-MINIMA-REFRIGERACION", demandaMinimaRefrigeracion);
  f.lee("STOP-AFTER-MINIMUM-REQUIREMENTS", stopAfterMinimumRequirements);
  f.lee("LONGITUD-DE-REFERENCIA", longitudReferencia);
  f.lee("ROCP", roCp);
  f.lee("DELTAT", deltaT);
  f.lee("FURN-CP", furnCp);
  f.lee("FURN-FRACTION", furnFraction);
  f.lee("FURN-WEIGHT", furnWeight);
  f.lee("NINT-WF", nintWf);
  f.lee("MAX-DEN", maxDen);
  f.lee("MIN-NUM", minNum);
  f.lee("MAX-NUM", maxNum);
  f.lee("HCINT", hcInt);
  f.lee("HRINT", hrInt);
  f.lee("HCINT-HOR", hcIntHor);
  f.lee("HRINT-HOR", hrIntHor);
  f.lee("HPINT", hpInt);
  f.lee("HPOUT", hpOut);
}

// Floor thickness, airtightness, openings, leaks and cracks.
void ValoresPorDefecto::LeeAireYAberturas(const Fuentes& f) {
  f.lee("ALTURA-FORJADO", alturaForjado);
  f.lee("DELTAP-ENSAYO-PERMEABILIDAD", deltaPEnsayoPermeabilidad);
  f.lee("PERMEABILIDAD", permeabilidad);
  f.lee("VAPOUR-DIFFUSIVITY-FACTOR", vapourDiffusivityFactor);
  f.lee("ANCHO-P", anchoP);
  f.lee("ANCHO-V", anchoV);
  f.lee("ALTO-P", altoP);
  f.lee("ALTO-V", altoV);
  f.lee("CD-P", cdP);
  f.lee("CD-V", cdV);
  f.lee("H0", h0);
  f.lee("ARF-P", arfP);
  f.lee("ARF-V", arfV);
  f.lee("LONG-LEAK", longLeak);
  f.lee("C-LEAK", cLeak);
  f.lee("N-LEAK", nLeak);
  f.lee("H-LEAK", hLeak);
  f.lee("SUP-CR", supCr);
  f.lee("C-CR", cCr);
  f.lee("N-CR", nCr);
  f.lee("H-CR", hCr);
}

// Hours, points per window and wall, the outdoor surface and the glazing frames.
void ValoresPorDefecto::LeeHuecosYExteriores(const Fuentes& f) {
  f.lee("NUM-HORAS", numHoras);
  f.lee("NUM-PUN-VEN", numPunVen);
  f.lee("NUM-PUN-MUR", numPunMur);
  f.lee("FF-SKY-C", ffSkyC);
  f.lee("HCEXT", hcExt);
  // Records that the key was given, not that it differs: an explicit HREXT of 4.63 equals the
  // built-in value and still yields 'S'.
  hrextDado = f.lee("HREXT", hrExt) ? 'S' : 'N';
  f.lee("DISCR-FI", discrFi);
  f.lee("DISCR-TE", discrTe);
  f.lee("GROUND-REFLECTANCE", groundReflectance);
  f.lee("SPACER-TYPE", spacerType);
  f.lee("FRAME-WIDTH", frameWidth);
  f.lee("FRAME-ABS", frameAbs);
  f.lee("FRAME-CONDUCT", frameConduct);
}

// Humidity, the zonal model, the partitions' surface, the ground and the wall models.
void ValoresPorDefecto::LeeZonasYTerreno(const Fuentes& f) {
  f.lee("RH-MAX", rhMax);
  f.lee("RH-MIN", rhMin);
  f.lee("JET-PARTITION", jetPartition);
  f.lee("CROSS-PARTITION", crossPartition);
  f.lee("AIR-TEMPERATURE", airTemperature);
  f.lee("X-PARTITION", xPartition);
  f.lee("Y-PARTITION", yPartition);
  f.lee("Z-PARTITION", zPartition);
  f.lee("RV_PARTITION", rvPartition);
  f.lee("ABS-CORTA", absCorta);
  f.lee("EMISIVIDAD", emisividad);
  f.lee("PILARES-POR-ZONA", pilaresPorZona);
  f.lee("GROUND-K", groundK);
  f.lee("GROUND-L", groundL);
  f.lee("GROUND-SH", groundSh);
  f.lee("GROUND-RO", groundRo);
  f.lee("GROUND-R", groundR);
  f.lee("GROUND-RV", groundRv);
  f.lee("GROUND-EIT", groundEit);
  f.lee("GROUND-L2DSTEADY", groundL2dSteady);
  f.lee("GROUND-ZGROUND", groundZGround);
  f.lee("GROUND-HEIGHT", groundHeight);
  // From here the key text carries its own equals sign, and further on a trailing space too. It is
  // handed to the reader exactly as written.
  f.lee("TINIFINITEDIFFERENCES =", tIniFiniteDifferences);
  f.lee("TAUMUROANCHO =", tauMuroAncho);
  f.lee("NFRMUROS =", nfrMuros);
  f.lee("EIGENRATIO =", eigenRatio);
}

// The internal partitions, and the bridge and contour settings after them.
void ValoresPorDefecto::LeeParticiones(const Fuentes& f) {
  std::string particiones;
  // Just one of the three flags ends up true. An absent key or any other word leaves
  // particionesPropias set, and the comparison is exact, so a different spelling counts as another
  // word.
  if (f.lee("INTERNAL-PARTITIONS = ", particiones)) {
    if (particiones == "DEFAULT-OVERWRITTEN") {
      particionesSobrescritas = true;
      particionesPropias = false;
    } else if (particiones == "DEFAULT-ADDED") {
      particionesAnyadidas = true;
      particionesPropias = false;
    }
  }

  // Seeded from the general surface value before its own key is tried: with ABS-CORTA = 0.6 and no
  // ABS_PARTITION the result is 0.6, not the 0.7 of the declaration. The emissivity below works
  // the same way.
  absPartition = absCorta;
  f.lee("ABS_PARTITION = ", absPartition);
  emiPartition = emisividad;
  f.lee("EMI_PARTITION = ", emiPartition);
  f.lee("CON_PARTITION = ", conPartition);
  f.lee("TH_PARTITION = ", thPartition);
  f.lee("DEN_PARTITION = ", denPartition);
  f.lee("SH_PARTITION = ", shPartition);
  f.lee("RES_PARTITION = ", resPartition);
  f.lee("TYPE_PARTITION = ", typePartition);
  // Depends on the type read just above. With no TYPE_PARTITION the built-in "U-VALUE" applies, so
  // U_PARTITION is read; under another type uPartition keeps 1.
  if (typePartition == "U-VALUE") f.lee("U_PARTITION = ", uPartition);
  f.lee("LINEAR-THERMAL-TRANSMITTANCE = ", linearThermalTransmittance);
  f.lee("MULTIPLICADOR-CONTORNOS = ", multiplicadorContornos);
  // Presence alone switches this on, so even a value of "NO" gives true.
  severalOptions = f.presente("SEVERAL-OPTIONS = ");
  f.lee("TOLERANCIA-PTL = ", toleranciaPtl);
  f.lee("TOL-HOR-FRENTE-FORJADO = ", tolHorFrenteForjado);
}

// Thermal-bridge types: from the defaults file only.
void ValoresPorDefecto::LeePuentesTermicos(LeerBDL& bdl) {
  const int numPuentes = bdl.CuentaObjetos("THERMAL-BRIDGE");
  // The name scan below has to start at the top of the file, wherever the count left the reader.
  bdl.Rebobina();
  for (int i = 0; i < numPuentes; ++i) {
    // A fresh object per turn, so a key missing from one bridge falls back to the struct's
    // defaults (FRSI to 1, for instance) and not to the previous bridge's values.
    PuenteTermico puente;
    // Ends the list early if the names run out before the count is reached.
    if (!bdl.SiguienteNombre(puente.nombre, "THERMAL-BRIDGE")) break;
    // A second reader narrowed to this one object, so its keys are not taken from a neighbouring
    // bridge.
    LeerBDL objeto(bdl, "THERMAL-BRIDGE", puente.nombre);
    objeto.LeeReal("TTL =", puente.ttl);
    objeto.LeeReal("FRSI =", puente.frsi);
    objeto.LeeReal("ANGLE-MIN =", puente.anguloMinimo);
    objeto.LeeReal("ANGLE-MAX =", puente.anguloMaximo);
    objeto.LeeCadena("TYPE =", puente.tipo);
    objeto.LeeCadena("PARTITION =", puente.particion);
    puentesTermicos.push_back(std::move(puente));
  }
}

// Not-habitable space names and the shutter settings: from the defaults file only.
void ValoresPorDefecto::LeeNoHabitablesYPersianas(LeerBDL& bdl) {
  // A failed read leaves an empty list, not a partly filled one.
  if (bdl.LeeListaCadenas("NO-HABITABLES", noHabitables) < 0) noHabitables.clear();
  // Names are stored in normalised form, so a name compared with them must go through the same
  // normalisation.
  for (auto& nombre : noHabitables) Global2::NormalizarNombre(nombre);

  // This key gates the other three: without it they are ignored even if the file has them. Any
  // value opens the gate, "NO" included.
  if (bdl.LeeCadena("AUTOMATIC-SHUTTER", automaticShutter) == 0) {
    // with the shutter word given, a shutter key it lacks stays neutral
    bdl.LeeReal("SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER", shutterTransmittanceMultiplierSummer);
    bdl.LeeReal("SHUTTER-CONDUCTANCE-FACTOR", shutterConductanceFactor);
    bdl.LeeReal("SHUTTER-PERCENTAGE", shutterPercentage);
  }
}

ValoresPorDefecto::~ValoresPorDefecto() {
  // Clears the shared pointer only if it refers to this object, so destroying another instance
  // does not unregister the one in use.
  if (instancia == this) instancia = nullptr;
}

}  // namespace motor
