# Sourced by the preparation steps (not run on its own: it is not a step).

# require WHAT FILE...: ends the step, failing, when a FILE is missing; the
# message says what could not be made and which file it lacked.
require() {
    local what=$1 file
    shift
    for file in "$@"; do
        if [[ ! -e $file ]]; then
            echo "$what not made: $(realpath -m "$file") is missing" >&2
            exit 1
        fi
    done
}

# require_commands WHAT COMMAND...: the same for programs looked up on PATH.
require_commands() {
    local what=$1 command
    shift
    for command in "$@"; do
        if ! command -v "$command" >/dev/null; then
            echo "$what not made: the command $command is missing" >&2
            exit 1
        fi
    done
}
