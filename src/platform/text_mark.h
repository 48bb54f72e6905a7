#pragma once
// N_("...") marks an English text the player reads where it is written into a
// table or handed on: the catalogue's extraction finds it there, and it is
// translated where it is shown (core/texts.h).
#define N_(english) english
