#pragma once
// Makes every element class that exists join the type-code table. Called once at start-up,
// before any desk or palette is made.
void RegistrarClasesModelo();
