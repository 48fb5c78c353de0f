#pragma once
// Lines that join elements on the desk's background picture: the grey link of a connection or
// a compressor to a volume, the arrow beside it, and the navy link of a turbine or compressor
// to its turbo group. Centres are (Left + Width div 2, Top + Height div 2).
class TObjeto;

// The grey line, 2 pixels wide, from a's centre to b's.
void DibujarLineaGris(const TObjeto& a, const TObjeto& b);
// The grey arrow beside a, parallel to the link from b's centre to a's and pointing away from
// b; its size follows a's width. Nothing when both centres coincide.
void DibujarFlechaDesde(const TObjeto& a, const TObjeto& b);
// The navy line, 2 pixels wide, from the element's centre straight up or down to the group's
// height, then across into the group's centre. Nothing when the element's centre is (0, 0).
void DibujarEnlaceGrupo(const TObjeto& elemento, const TObjeto& grupo);
