#pragma once
// A cam valve's mean swirl coefficient over its lift law, and the means a case file may give
// beside the lifts, swirl table and lift interval it prints. The file prints each of those with
// "%e" (seven significant digits): a printed value stands for any value its last digit rounds
// to, so a file written from values held with more digits, or summed in another precision than
// a float, gives a mean a few units off in its last digit. The importer takes a mean that lies
// within what its printed values allow, and the writer works its own mean out from the values as
// it prints them, so that its file gives exactly the mean they give.
#include <vector>

// The values the mean is worked out from.
struct stTablaTorbellino {
    std::vector<float> Levantamientos;  // the lift law, mm
    std::vector<float> Torbellinos;     // the swirl coefficient of each table row, the first at lift 0
    float Intervalo = 0;                // mm between two rows
};

// The swirl coefficient at a lift: linear in the first table segment that holds it, 0 beyond the
// table, below it, or with fewer than two rows.
float TorbellinoEnLevantamiento(const stTablaTorbellino& tabla, float levantamiento);
// The swirl at each lift summed in a float, divided by the number of lifts; 0 for no lift.
float TorbellinoMedio(const stTablaTorbellino& tabla);
// The values as the case file prints them, each read back as the importer reads it.
stTablaTorbellino TablaEscrita(const stTablaTorbellino& tabla);

// How far from a float read from the case file the value lies that the writer held: half a unit
// of the last digit "%e" prints of it, and the reading's own rounding to a float.
long double RadioEscrito(float leido);

// The lowest and highest mean a writer may have given for the values a file prints.
struct stCotasTorbellinoMedio {
    long double Minimo = 0;
    long double Maximo = 0;
    // Whether a mean read from the file, itself printed with "%e", may be one of them.
    bool Admite(float medio) const;
};

// The bounds for the values read from a file (printed, then read back): every value within the
// rounding of its printed digits, the row ends a writer works out from the interval and its
// comparisons of a lift with them (a lift within rounding of the table's end may lie beyond it,
// where the swirl is 0), the arithmetic of its interpolation and a float sum over the lifts.
stCotasTorbellinoMedio CotasTorbellinoMedio(const stTablaTorbellino& leida);
