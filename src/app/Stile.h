/*
 * Qt style sheet strings shared by the windows. FoglioFinestra is a full sheet whose selectors
 * reach the start widget and the main window by object name, plus every button and progress bar
 * below them. The other strings are meant for setStyleSheet on a single widget. The ones without a
 * selector style that widget, and FoglioRiquadro styles only frames named Riquadro.
 */
#pragma once

// The look shared by the program's windows: a light, calm palette with one accent colour.
namespace app::stile {

inline constexpr const char* FoglioFinestra =
    "QWidget#INIZIO, QMainWindow#Container { background: #f4f6f9; }"
    "QPushButton { padding: 6px 14px; border: 1px solid #b8c2cf; border-radius: 5px; background: #ffffff; }"
    "QPushButton:hover { background: #eaf1fb; border-color: #3b73b9; }"
    "QPushButton:disabled { color: #9aa4b1; background: #f0f2f5; }"
    "QProgressBar { border: 1px solid #c9d1db; border-radius: 4px; background: #ffffff; height: 10px; }"
    "QProgressBar::chunk { background: #3b73b9; border-radius: 3px; }";

inline constexpr const char* FoglioTitolo = "font-size: 22pt; font-weight: 600; color: #1f3b63;";
inline constexpr const char* FoglioSottotitolo = "font-size: 11pt; color: #5a6678;";
inline constexpr const char* FoglioPercorso = "font-family: monospace; color: #1f3b63;";
// The selector limits the rounded white box to frames with the object name Riquadro, so other
// frames inside it keep their default look.
inline constexpr const char* FoglioRiquadro =
    "QFrame#Riquadro { background: #ffffff; border: 1px solid #d5dce5; border-radius: 8px; }";
// Set on a single button, its rules are preferred over the window-wide button rule wherever both
// name the same property.
inline constexpr const char* FoglioPulsantePrincipale =
    "QPushButton { background: #3b73b9; color: white; font-weight: 600; border-color: #2f5f9c; padding: 7px "
    "26px; }"
    "QPushButton:hover { background: #2f5f9c; }";
inline constexpr const char* FoglioAvvisoDemo =
    "background: #fff3cd; color: #7a5a00; border: 1px solid #f0d58c; border-radius: 5px; padding: 5px 10px;";
inline constexpr const char* FoglioValore = "font-weight: 600; color: #1f3b63;";

} // namespace app::stile
