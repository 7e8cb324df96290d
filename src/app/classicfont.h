#pragma once

// The windows' layouts were drawn for an 8-point "MS Sans Serif"; where that font is missing,
// a face with the same metrics as the classic sans keeps captions within their controls.
void applyClassicFont();
