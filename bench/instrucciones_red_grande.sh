#!/bin/bash
# Counts the instructions of each large-desk step at 5,000 and 20,000 elements under callgrind,
# and their growth. Unlike times, the counts do not depend on what else the machine is doing or
# on how much of the desk the caches hold, so they show whether a step's work grows linearly.
# Usage: bench/instrucciones_red_grande.sh [build/bin/bench_red_grande] [output folder]
set -euo pipefail
bin=${1:-build/bin/bench_red_grande}
out=${2:-$(mktemp -d)}
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
mkdir -p "$out"
# Each step and the desk function the step calls; only the instructions inside it are counted.
pasos=(
  "BorrarTodo TfrmDesk::mnuBorrarClick*"
  "PegarCopiaDeTodo TfrmDesk::mnuPegarClick*"
  "Deshacer TfrmDesk::mnuDeshacerClick*"
  "Abrir TfrmDesk::TfrmDesk(std::__cxx11::basic_string*"
  "ZoomIdaYVuelta TfrmDesk::CambiarZoom*"
  "MoverDiezPorCiento TfrmDesk::FormKeyDown*"
  "Instantanea *TomarInstantanea(TfrmDesk*)"
  "Guardar TfrmDesk::GuardarFicheroPCS*"
  "CopiarTodo TfrmDesk::mnuCopiarClick*"
  "CrearElemento TfrmDesk::imgFondoMouseDown*"
  "ClicQueDeselecciona *ControlPanel::event*"
)
# Each step on the network unnumbered (0) and numbered (1).
for p in "${pasos[@]}"; do
  read -r paso funcion <<<"$p"
  for k in 0 1; do
    for n in 5000 20000; do
      valgrind --tool=callgrind --toggle-collect="$funcion" --callgrind-out-file="$out/$paso.$k.$n.out" \
        "$bin" --benchmark_filter="BM_$paso/n:$n/numerada:$k/" --benchmark_min_time=0.001 >"$out/$paso.$k.$n.log" 2>&1 &
      while [ "$(jobs -r | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
    done
  done
done
wait
for p in "${pasos[@]}"; do
  read -r paso _ <<<"$p"
  for k in 0 1; do
    a=$(grep -o 'Collected : [0-9]*' "$out/$paso.$k.5000.log" | grep -o '[0-9]*$')
    b=$(grep -o 'Collected : [0-9]*' "$out/$paso.$k.20000.log" | grep -o '[0-9]*$')
    awk -v p="$paso/numerada:$k" -v a="$a" -v b="$b" 'BEGIN { printf "%-32s %14d %14d  growth %.2f\n", p, a, b, b / a }'
  done
done
