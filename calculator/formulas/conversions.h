#pragma once

/// Factors between metric, imperial and US units. `X2Y` is how many Y make one X: multiply by it to go
/// from X to Y, divide by it to go back.
namespace tindrel::conversions {

inline constexpr double Meter2Inch = 39.37007874015748;
inline constexpr double Meter2Foot = 3.2808398950131235;
inline constexpr double Meter2Yard = 1.0936132983377078;
inline constexpr double Meter2Mile = 0.000621371192237334;

inline constexpr double SQMeter2SQInch = Meter2Inch * Meter2Inch;
inline constexpr double SQMeter2SQFoot = SQMeter2SQInch / 144;
inline constexpr double SQMeter2SQYard = SQMeter2SQFoot / 9;
inline constexpr double SQMeter2SQMile = SQMeter2SQYard / 3097600;
inline constexpr double SQMeter2acre = SQMeter2SQYard / 4840;
inline constexpr double SQFoot2SQYard = SQMeter2SQYard / SQMeter2SQFoot;
inline constexpr double SQFoot2acre = SQMeter2acre / SQMeter2SQFoot;
inline constexpr double SQYard2acre = SQMeter2acre / SQMeter2SQYard;

inline constexpr double CubMeter2Liter = 1000;
inline constexpr double CubMeter2USGallon = 264.172;
inline constexpr double CubMeter2CubInch = Meter2Inch * Meter2Inch * Meter2Inch;
inline constexpr double CubMeter2CubFoot = CubMeter2CubInch / 1728;
inline constexpr double CubMeter2CubicYard = CubMeter2CubFoot / 27;
inline constexpr double CubFoot2CubYard = CubMeter2CubicYard / CubMeter2CubFoot;
inline constexpr double CubFoot2USGallon = CubMeter2USGallon / CubMeter2CubFoot;
inline constexpr double CubYard2USGallon = CubMeter2USGallon / CubMeter2CubicYard;

// "Tone" is the metric tonne, "USTonne" the short ton and "IMPTonne" the long ton.
inline constexpr double Kilogram2Gram = 1000;
inline constexpr double Kilogram2Tone = 0.001;
inline constexpr double Kilogram2Pound = 2.2046226218;
inline constexpr double Kilogram2Ounce = 35.2739619488;
inline constexpr double Kilogram2USTonne = 0.0011023113109;
inline constexpr double Kilogram2IMPTonne = 0.0009842065275892857;
inline constexpr double Pound2Ounce = 16;
inline constexpr double Pound2USTonne = 0.0005;
inline constexpr double Ounce2USTonne = 0.00003125;

inline constexpr double Atmosphere2Torr = 760;
inline constexpr double Atmosphere2MiliBar = 1013.25;
inline constexpr double Atmosphere2Pascal = 101325;
inline constexpr double Atmosphere2PSI = 14.6959;

inline constexpr double Meterpersec2Knot = 1.94384;
inline constexpr double Meterpersec2Mach = 1.0 / 343;

inline constexpr double Joule2Cal = 0.239006;
inline constexpr double Joule2Watthour = 1.0 / 3600;

} // namespace tindrel::conversions
