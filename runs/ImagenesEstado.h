#pragma once
// The state pictures of a run's row: 0 not started, 1 ended complete, 2 ended incomplete or
// stopped, 3 running, 4 queued, 5 ended without any message.
#include <QIcon>

QIcon IconoEstado(int imagen);
