-- The empty project database of the preprocessor edition (Modelo.sdb): one table per
-- model class that writes a row, its columns as the class writes them (values are text).
-- A class that starts writing rows adds its table here; Modelo.sdb is built from this
-- file by scripts/crea-modelo-sdb.sh.
CREATE TABLE Edificio (id INTEGER PRIMARY KEY, spaceConditions, tipoEspacio, tipoEdificio, localidad, zona, latitud, altitud, buildingAzimuth, xRef, yRef, dia, mes, claseHigro, angulo, renovaciones, aislamiento, anchoAis, resisAis, Peninsular);
CREATE TABLE Planta (id INTEGER PRIMARY KEY, PlantaSiguiente, PlantaAnterior, PlantaIgual, AceptarCosas, poligono, shape, z, multiplicador, alturaPlanta, alturaEspacios, x, y, azimuth, crear, nEspacios, co, nombre);
CREATE TABLE Espacio (id INTEGER PRIMARY KEY, NivelMet, stpoligono, Multiplicado, tieneCalefaccion, tieneRefrigeracion, tieneACS, vVentilacion, altura, tipoEspacio, repetidor, plantaPesada, origen, nPilares, x, y, z, azimuth, pdec, spacearea, spacevolume, x0, y0, z0, crear, potenciaIluminacion, VEEIObj, VEEIRef, renovaciones, condOper, systemCond, spaceCond, nLineaContorno, radiacion, bClaseHigro, iClaseHigro, bRitmo, fRitmo, fTasa, bHumedad, iHumedad, nTecho, tipoCargaPunta, temInv, temVer, idPadre, nombre);
CREATE TABLE ParedExterior (id INTEGER PRIMARY KEY, inclinacion, zfwall, viexw, viz, polyf, polyz, longi, nVertices, Tilt, Npoligono, ElEspacio, PolCreado, MuroCalculado, AreaSuelo, PerimetroSuelo, RequisitosMinimos, colorNombre, construccion, altura, origen, poligono, x, y, z, azimuth, anguloRadianes, anchura, crear, nombreRoofPond, pdec, airRadiator, modificado, PoligonoMirror, tipoParamento, absorto, nombre, tipoElementoCA, idPadre);
CREATE TABLE ParedExteriorCapacidadAdicional (id INTEGER PRIMARY KEY, idPadre, lCapacidades);
CREATE TABLE ParedInterior (id INTEGER PRIMARY KEY, inclinacion, zfwall, viexw, viz, polyf, polyz, longi, nVertices, Tilt, Npoligono, ElEspacio, PolCreado, MuroCalculado, AreaSuelo, PerimetroSuelo, RequisitosMinimos, colorNombre, construccion, altura, origen, poligono, x, y, z, azimuth, anguloRadianes, anchura, crear, nombreRoofPond, pdec, airRadiator, modificado, PoligonoMirror, tipoParamento, vecino, idPadre, nombre);
CREATE TABLE ParedInteriorCapacidadAdicional (id INTEGER PRIMARY KEY, idPadre, lCapacidades);
CREATE TABLE ParedTrombe (id INTEGER PRIMARY KEY, inclinacion, zfwall, viexw, viz, polyf, polyz, longi, nVertices, Tilt, Npoligono, ElEspacio, PolCreado, MuroCalculado, AreaSuelo, PerimetroSuelo, RequisitosMinimos, construccion, altura, origen, poligono, x, y, z, azimuth, anguloRadianes, anchura, crear, nombreRoofPond, pdec, airRadiator, modificado, PoligonoMirror, caudalAire, acristalamiento, tipoTrombe, absorto, idPadre, nombre);
CREATE TABLE MuroCubierta (id INTEGER PRIMARY KEY, inclinacion, zfwall, viexw, viz, polyf, polyz, longi, nVertices, Tilt, Npoligono, ElEspacio, PolCreado, MuroCalculado, AreaSuelo, PerimetroSuelo, RequisitosMinimos, colorNombre, construccion, altura, origen, poligono, x, y, z, azimuth, anguloRadianes, anchura, crear, nombreRoofPond, pdec, airRadiator, modificado, PoligonoMirror, idPadre, nombre);
CREATE TABLE ParedContactoTerreno (id INTEGER PRIMARY KEY, inclinacion, zfwall, viexw, viz, polyf, polyz, longi, nVertices, Tilt, Npoligono, ElEspacio, PolCreado, MuroCalculado, AreaSuelo, PerimetroSuelo, RequisitosMinimos, colorNombre, construccion, altura, origen, poligono, x, y, z, azimuth, anguloRadianes, anchura, crear, nombreRoofPond, pdec, airRadiator, modificado, PoligonoMirror, profundidad, idPadre, nombre);
CREATE TABLE Ventana (id INTEGER PRIMARY KEY, Temporal, Modificada, tipoLama, retranqueo, longLD, longLA, longLB, longLH, longOD, longOA, longOB, longOW, longRD, X, Y, altura, anchura, persiana, transmisividad, transmisividadInvierno, transmisividadVerano, conductancia, conductanciaInvierno, conductanciaVerano, hueco, longRA, longRB, longRH, angulo, anchoLama, distanciaLama, anguloLama, transmisividadLama, reflectividadLama, crear, codigoToldo, codigoRFin, codigoLFin, crearToldo, crearRFin, crearLFin, XOld, YOld, retranqueoOld, alturaOld, anchuraOld, persianaOld, transmisividadOld, transmisividadInviernoOld, transmisividadVeranoOld, conductanciaOld, conductanciaInviernoOld, conductanciaVeranoOld, huecoOld, longLDOld, longLAOld, longLBOld, longLHOld, longODOld, longOAOld, longOBOld, longOWOld, longRDOld, longRAOld, longRBOld, longRHOld, anguloOld, idPadre, tipoPadre, nombre);
CREATE TABLE VentanaCapacidadAdicional (id INTEGER PRIMARY KEY, idPadre, lCapacidades);
CREATE TABLE Material (id INTEGER PRIMARY KEY, tipologia, espeso, ceSubPe, laCa, laRo, vaporP, vaporR, resistance, EspesorMinimo, EspesorMaximo, imagen, CambioEspesor, idPadre, nombre);
CREATE TABLE Layers (id INTEGER PRIMARY KEY, vertical, nuMateriales, materiaNueva, ifr, idPadre, nombre);
CREATE TABLE LayersMaterial (id INTEGER PRIMARY KEY, idPadre, listaMateriales, listaEspesores);
CREATE TABLE Acristalamiento (id INTEGER PRIMARY KEY, factorSolar, conductancia, tipoA, glassTipo, puedeCambiar, idPadre, nombre);
CREATE TABLE Marco (id INTEGER PRIMARY KEY, frameWidth, frameConduct, frameAbs, nombreCompleto, idPadre, nombre);
CREATE TABLE Hueco (id INTEGER PRIMARY KEY, gVidrios, acristalamiento, factorSolar, factorSolarVerano, conductanciaA, gMarcos, marco, conductanciaM, absortividad, porcentaje, permeabilidad, esPuerta, idPadre, nombre);
CREATE TABLE PuenteTermico (id INTEGER PRIMARY KEY, fi, efe, zona, imagen, idPadre, nombre);
CREATE TABLE HorarioSemanal (id INTEGER PRIMARY KEY, tipoS, tipoH, nombre, idPadre);
CREATE TABLE HorarioSemanalCapacidad (id INTEGER PRIMARY KEY, idPadre, lDiarios);
CREATE TABLE HorarioDiario (id INTEGER PRIMARY KEY, Indice, tipoD, nombre, idPadre);
CREATE TABLE HorarioDiarioCapacidad (id INTEGER PRIMARY KEY, idPadre, lDiarios);
CREATE TABLE EQ_Caldera (id INTEGER PRIMARY KEY, tipoEnergia, capNom, renNom, nombre, multiplicador);
CREATE TABLE EQ_CalderaTablas (id INTEGER PRIMARY KEY, idPadre, ListaTablas);
CREATE TABLE EQ_RendimientoCte (id INTEGER PRIMARY KEY, daCal, daRef, renCal, renRef, tipoEnergiaRef, tipoEnergiaCal, demandaMinLimCal, demandaMinLimRef, nombre, multiplicador);
CREATE TABLE Curvas (id INTEGER PRIMARY KEY, nombre, numeroVariablesIndependientes, Modificado, Usado);
CREATE TABLE CurvasVI (id INTEGER PRIMARY KEY, idPadre, nombresVI, MaxVI, MinVI, coeficientes, exponentes);
CREATE TABLE CurvasMax (id INTEGER PRIMARY KEY, idPadre, MaxVI, MinVI, coeficientes, exponentes);
CREATE TABLE CurvasMin (id INTEGER PRIMARY KEY, idPadre, MinVI, coeficientes, exponentes);
CREATE TABLE Curvascoeficientes (id INTEGER PRIMARY KEY, idPadre, coeficientes, exponentes);
CREATE TABLE CurvasExponentes (id INTEGER PRIMARY KEY, idPadre, exponentes);
