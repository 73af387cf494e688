# SPDX-License-Identifier: MIT
# bash completion for morvi: its options, their values and file operands. Installed as
# share/bash-completion/completions/morvi, which bash-completion loads the first time morvi is
# completed; without bash-completion, source this file from ~/.bashrc.

# Every option of morvi, as src/cli/run.cpp reads them. A new option goes here, and into
# _morvi_value below when it takes a value (as the next word, or after "=" for a long option).
_morvi_options=(
    --json --csv --geojson --list --help -h --version
    -r --recursive --files-from -0 --null -j --jobs --no-progress -c --content --
)

# Completes the value of option $1 into COMPREPLY; returns 1 when $1 takes no value.
_morvi_value()
{
    case $1 in
        --files-from)  # a file of paths, or - for standard input
            _morvi_files
            [[ -z $cur || $cur == - ]] && COMPREPLY+=(-)
            ;;
        -j | --jobs)   # files analysed at once: 1 to the processors of this machine
            local n i counts=()
            n=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null)
            [[ $n =~ ^[0-9]+$ ]] || n=1
            for ((i = 1; i <= n; i++)); do counts+=("$i"); done
            mapfile -t COMPREPLY < <(compgen -W "${counts[*]}" -- "$cur")
            ;;
        *) return 1 ;;
    esac
    return 0
}

# Files and folders: bash-completion's _filedir where it is loaded (it quotes and expands ~),
# else compgen's.
_morvi_files()
{
    if declare -F _filedir >/dev/null; then
        _filedir
        return
    fi
    compopt -o filenames 2>/dev/null
    local name
    while IFS= read -r name; do COMPREPLY+=("$name"); done < <(compgen -f -- "$cur")
}

_morvi()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    # bash splits "--jobs=4" into "--jobs", "=" and "4": the option is the word before "=".
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    # After "--" every word is a file, unless that "--" was an option's value.
    local i word after_value=
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $after_value ]]; then
            [[ $word == = ]] || after_value=
            continue
        fi
        case $word in
            --) _morvi_files; return 0 ;;
            --files-from | -j | --jobs) after_value=1 ;;
        esac
    done

    _morvi_value "$prev" && return 0
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "${_morvi_options[*]}" -- "$cur")
        return 0
    fi
    _morvi_files
}

complete -F _morvi morvi
