#!/usr/bin/env bash
# Builds the fuzzing harnesses (clang, libFuzzer, AddressSanitizer and UBSan) and runs each for
# a given time, at most three at a time. Each harness starts from the seed corpus in
# tests/data/corpus and keeps what it learns in its own folder under the build directory; an
# input that crashes, hangs (over 5 s) or trips a sanitizer is written there as crash-*,
# timeout-* or leak-*: fix the fault and add the input to tests/data/corpus, so the normal
# test run replays it.
#   bash scripts/fuzz.sh [seconds per harness, default 600] [harness ...]
# The harnesses build with $QUARIX_JOBS parallel jobs (default: the number of cores).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUARIX_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${1:-600}"
shift || true
harnesses=("$@")
# Every harness, one a line (the names are those of tests/CMakeLists.txt, in lower case).
todos=(
    proyecto
    registro
    texto
    mensajes
    puntos
    tablasvalvula
    tabla1d
    ficherocl
    ficherolum
    ficherocd
    grafica
    datoscurva
    imagen
    importar
    tablaresultados
    plantillaresultados
    grupoejecuciones
    mensajessolver
    monitorizacion
    resmonitorizados
    canalmensajes
    consolasolver
    espaciotiempo
    espectros
    mapas
    biblioteca
    tablainterpolacion
    pegarobjeto
    estadoproceso
)
[ ${#harnesses[@]} -eq 0 ] && harnesses=("${todos[@]}")

bash "$here/scripts/setup.sh" clang libclang-rt-dev
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUARIX_FUZZ=ON >/dev/null
cmake --build "$build" -j"${QUARIX_JOBS:-$(nproc)}" --target "${harnesses[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
run() {
    local h="$1" out="$build/fuzz/$1"
    mkdir -p "$out/corpus"
    cd "$out"
    # The exit code is kept (errexit would end this job silently), so that a failing harness
    # is named with the reason it gave and the input it left.
    local rc=0
    "$build/bin/fuzz_$h" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 "$out/corpus" "$here/tests/data/corpus" >"$out/log.txt" 2>&1 || rc=$?
    echo "$h: exit $rc, $(grep -E '^stat::number_of_executed_units' "$out/log.txt" | awk '{print $2}') executions" \
         "($out/log.txt)"
    if [ $rc -ne 0 ]; then
        grep -m1 -B2 -E '^==[0-9]+==ERROR|^SUMMARY' "$out/log.txt" | sed "s/^/$h: /" || true
        ls "$out" | grep -E '^(crash|timeout|leak|oom)-' | sed "s/^/$h: left /" || true
    fi
    return $rc
}
status=0
pids=()
for h in "${harnesses[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge 3 ]; do wait -n || status=1; done
    run "$h" &
    pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
