#pragma once
// The constant-efficiency system the suite gives a space that none of the project's
// systems heats or cools (a residential building's automatic systems, a tertiary
// reference building's systems), and that the systems simulator charges unmet energy to:
// one place, so that both stay the same system.
constexpr double kSustitutoRendimientoCalefaccion = 0.75;
constexpr const char* kSustitutoVectorCalefaccion = "Gasoleo";
constexpr double kSustitutoRendimientoRefrigeracion = 1.7;
constexpr const char* kSustitutoVectorRefrigeracion = "Electricidad";
