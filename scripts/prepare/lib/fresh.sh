# Sourced by the preparation steps (not run on its own: it is not a step).

# stale OUTPUT... -- INPUT...: true when an output is missing or older than an input.
stale() {
    local outputs=() output input
    while [[ $1 != -- ]]; do outputs+=("$1"); shift; done
    shift
    for output in "${outputs[@]}"; do
        [[ -e $output ]] || return 0
        for input in "$@"; do [[ $input -nt $output ]] && return 0; done
    done
    return 1
}
