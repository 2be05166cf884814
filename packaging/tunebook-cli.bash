# bash completion for tunebook-cli

_tunebook_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="show export import check receiver load save diff sync on-air calendar sources fetch backups restore"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --folder | --receiver) ((i++)) ;;
            -*) ;;
            *) command=${words[i]}; break ;;
        esac
    done

    case $prev in
        --folder | --output-dir | --receiver)
            _filedir -d
            return
            ;;
        --output | --schedule)
            _filedir
            return
            ;;
        --list)
            if [[ $command == show ]]; then
                COMPREPLY=($(compgen -W "drm am fm fav all" -- "$cur"))
            elif [[ $command == calendar ]]; then
                COMPREPLY=($(compgen -W "drm" -- "$cur"))
            else
                COMPREPLY=($(compgen -W "drm am fm fav" -- "$cur"))
            fi
            return
            ;;
        --format)
            if [[ $command == diff ]]; then
                COMPREPLY=($(compgen -W "table json" -- "$cur"))
            else
                COMPREPLY=($(compgen -W "table csv json" -- "$cur"))
            fi
            return
            ;;
        --kind)
            COMPREPLY=($(compgen -W "drm shortwave" -- "$cur"))
            return
            ;;
        --url | --at | --within | --source)
            return
            ;;
    esac

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--folder --help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options="--folder --help"
    case $command in
        show) options+=" --list --format" ;;
        export) options+=" --list --output --all --output-dir" ;;
        import) options+=" --list" ;;
        sync) options+=" --url --dry-run --format" ;;
        on-air) options+=" --at --within --schedule --source --url --format" ;;
        calendar) options+=" --list --schedule --source --output --at" ;;
        sources) options+=" --format --kind" ;;
        fetch) options+=" --all" ;;
        backups) options+=" --format" ;;
        receiver | load) options+=" --receiver" ;;
        save) options+=" --receiver --force" ;;
        diff) options+=" --receiver --format" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $command in
        import) _filedir csv ;;
        check) _filedir ini ;;
        restore)
            # The backups' names, as the program lists them.
            local folder="" j
            for ((j = 1; j < cword; j++)); do
                [[ ${words[j]} == --folder ]] && folder=${words[j + 1]}
            done
            local names
            names=$(tunebook-cli backups ${folder:+--folder "$folder"} 2>/dev/null |
                tail -n +2 | cut -d' ' -f1)
            COMPREPLY=($(compgen -W "$names" -- "$cur"))
            ;;
    esac
} &&
    complete -F _tunebook_cli tunebook-cli
