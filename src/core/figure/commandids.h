// The numbers of the main window's menu commands.
//
// A command is known by its number everywhere: the menu item carries it, the status
// line shows the string-table text of the same number, help mode looks up its topic,
// and the option table says what it does to the figure. This is the one place where
// the numbers are written; everything else uses these names.
#pragma once

namespace fylex::cmd {

// Project
inline constexpr int NewPlot = 100;
inline constexpr int ResetFigure = 187;
inline constexpr int ResetAll = 188;
inline constexpr int Zoom = 105;
inline constexpr int ShowPicture = 133;
inline constexpr int Continue = 108;
inline constexpr int Load = 101;
inline constexpr int LoadPar = 238;
inline constexpr int Save = 102;
inline constexpr int PrintBitmap = 103;
inline constexpr int PrintData = 185;
inline constexpr int Exit = 106;
inline constexpr int About = 107;

// Edit
inline constexpr int NewFormula = 218;
inline constexpr int Parameters = 104;
inline constexpr int Palette = 213;

// Image: the four figures
inline constexpr int Figure1 = 176;
inline constexpr int Figure2 = 177;
inline constexpr int Figure3 = 178;
inline constexpr int Figure4 = 179;

// Type
inline constexpr int Mandelbrot0 = 109;
inline constexpr int MandelbrotP = 110;
inline constexpr int Julia = 111;
inline constexpr int JuliaTower = 113;

// Map
inline constexpr int MapReal = 114;     // "Z-&Real"
inline constexpr int MapImag = 115;     // "Z-&Imag"
inline constexpr int MapAbsReal = 215;  // "Abs(Z-Real)"
inline constexpr int MapAbsImag = 216;  // "Abs(Z-Imag)"
inline constexpr int MapSum = 116;      // "&Z-Real+Z-Imag"
inline constexpr int MapAbsSum = 253;   // "Abs(Z-Real)+Abs(Z-Imag)"
inline constexpr int MapMax = 117;      // ">Abs(Z-Real) or Abs(Z-Ima&g)"
inline constexpr int MapMin = 207;      // "<Abs(Z-Real) or Abs(Z-Imag)"
inline constexpr int MapAbs = 118;      // "&Abs(Z)"

// Flags
inline constexpr int Biomorph = 119;
inline constexpr int BoundaryScan = 112;
inline constexpr int EpsilonInside = 190;
inline constexpr int EpsilonOutside = 192;
inline constexpr int EpsilonCross = 120;
inline constexpr int TrapGlobe = 262;
inline constexpr int TrapRing = 263;
inline constexpr int TrapFourCircle = 212;
inline constexpr int TrapSquare = 264;
inline constexpr int TrapsOff = 191;
inline constexpr int EvenOnly = 211;
inline constexpr int LogMap1 = 121;
inline constexpr int SmallLog2 = 140;
inline constexpr int IndexedLog3 = 193;
inline constexpr int LinearMap4 = 208;
inline constexpr int LinearMap5 = 251;
inline constexpr int IndexedLinear6 = 252;
inline constexpr int LevelCurveOff = 139;
inline constexpr int SetOnly = 122;
inline constexpr int NewtonSet = 126;
inline constexpr int NewtonOff = 134;
inline constexpr int Renormalize = 123;
inline constexpr int Convergence = 181;
inline constexpr int Bioconvergence = 243;
inline constexpr int PeriodCheck = 237;
inline constexpr int Binary = 124;         // binary decomposition
inline constexpr int Decomposition = 202;  // "Continuous..." decomposition
inline constexpr int External = 205;       // External / Internal decomposition
inline constexpr int AngleOnly = 259;
inline constexpr int SwitchZParts = 180;  // "Zreal for Zimag"
inline constexpr int ZForC = 200;
inline constexpr int Spin = 199;
inline constexpr int Phoenix = 125;
inline constexpr int Invert = 127;
inline constexpr int Horizontal = 246;
inline constexpr int Vertical = 247;
inline constexpr int SolidGuessing = 217;
inline constexpr int Tesseral = 220;
inline constexpr int SplitPalette = 209;
inline constexpr int HyperSlice = 240;
inline constexpr int DefaultFunction = 198;

// Color Scaling: Escape
inline constexpr int Iteration = 128;
// Iteration+
inline constexpr int AddReal = 221;
inline constexpr int AddImag = 222;
inline constexpr int AddAbsReal = 223;
inline constexpr int AddAbsImag = 224;
inline constexpr int AddSum = 225;
inline constexpr int AddAbsSum = 255;
inline constexpr int AddMax = 226;
inline constexpr int AddMin = 227;
inline constexpr int AddAbs = 228;
// Iteration*
inline constexpr int MultRealByImag = 229;        // "Z-Real/Z-Imag"
inline constexpr int MultImagByAbsReal = 230;     // "Z-Imag/Abs(Z-Real)"
inline constexpr int MultAbsRealByAbsImag = 231;  // "Abs(Z-Real)/Abs(Z-Imag)"
inline constexpr int MultAbsImagByAbsReal = 232;  // "Abs(Z-Imag)/Abs(Z-Real)"
inline constexpr int MultSum = 233;
inline constexpr int MultAbsSum = 254;
inline constexpr int MultMax = 234;
inline constexpr int MultMin = 236;
inline constexpr int MultAbs = 235;
inline constexpr int Angle = 250;
inline constexpr int AngleIteration = 214;
// Color Scaling: the other colourings
inline constexpr int Level = 129;
inline constexpr int ContPotential = 132;
inline constexpr int Background = 204;
inline constexpr int UseLevelCurve = 210;
inline constexpr int GradedPalette = 245;

// 3D Scaling
inline constexpr int LogHigh = 137;
inline constexpr int LogLow = 138;
inline constexpr int PotentialHigh = 135;
inline constexpr int PotentialLow = 136;

// Auto
inline constexpr int Aspect = 143;
inline constexpr int AutoSave = 141;
inline constexpr int Backup = 142;
inline constexpr int Warn = 144;
inline constexpr int Alert = 219;
inline constexpr int ExHandle = 260;

// Help
inline constexpr int GettingStarted = 244;
inline constexpr int HelpIndex = 206;
inline constexpr int QuickReference = 241;
inline constexpr int Bibliography = 242;

}  // namespace fylex::cmd
