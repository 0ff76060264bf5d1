#!/usr/bin/env bash
# Checks of the program as `cmake --install` lays it out in a prefix, as a user gets it.
# Usage: installazione.sh BUILD PREFIX installa|guida|lettore|desktop|appstream|lintian|riga-di-comando|python
# Exit 77 (skipped) when a validator is not installed.
set -euo pipefail
build=$1
prefisso=$2

case $3 in
installa)
    rm -rf "$prefisso"
    cmake --install "$build" --prefix "$prefisso" >/dev/null
    ;;
guida)
    # The installed program finds its help: every page the windows open, the contents and glossary.
    elenco=$("$prefisso/bin/numerario" --elenco-guida)
    for pagina in indice glossario archivio ricerca python 260 290 300 310 320 360 380 410 420 490 530 540 550 560; do
        grep -qP "^$pagina\t\S" <<<"$elenco" || { echo "pagina $pagina non trovata:"; echo "$elenco"; exit 1; }
    done
    # Its usage is printed also where there is no display.
    uso=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefisso/bin/numerario" --help)
    grep -q "^Uso: numerario" <<<"$uso" || { echo "numerario --help: $uso"; exit 1; }
    # The desktop entry starts an installed program and names an installed icon.
    voce=$(ls "$prefisso"/share/applications/*.desktop)
    programma=$(sed -n 's/^Exec="\(.*\)".*/\1/p' "$voce" | head -1)
    icona=$(sed -n 's/^Icon=//p' "$voce")
    test "$programma" = "$prefisso/bin/numerario" -a -x "$programma" || { echo "Exec=$programma"; exit 1; }
    test -x "$prefisso/bin/numerario-cli" || { echo "numerario-cli non installato"; exit 1; }
    test -f "$prefisso/share/icons/hicolor/scalable/apps/$icona.svg" || { echo "icona $icona assente"; exit 1; }
    test -f "$prefisso/share/icons/hicolor/48x48/apps/$icona.png" || { echo "icona $icona 48x48 assente"; exit 1; }
    # The licence, the changelog and the manual pages.
    for file in share/doc/numerario/copyright share/doc/numerario/changelog.gz \
        share/man/man1/numerario.1.gz share/man/man1/numerario-cli.1.gz; do
        test -s "$prefisso/$file" || { echo "$file assente"; exit 1; }
    done
    ;;
lettore)
    # The installed command line finds the reader of old Access archives where it is installed: a file that
    # only looks like one is refused by the reader itself, not for want of it.
    cartella=$(mktemp -d)
    trap 'rm -rf "$cartella"' EXIT
    printf '\0\1\0\0Standard Jet DB\0\0\0spazzatura' >"$cartella/finto.mdb"
    stato=0
    errore=$("$prefisso/bin/numerario-cli" --dati "$cartella/dati" crea "$cartella/nuovo.db" --da "$cartella/finto.mdb" 2>&1) || stato=$?
    test "$stato" -eq 3 || { echo "uscita $stato: $errore"; exit 1; }
    grep -q "non è un archivio Access leggibile" <<<"$errore" || { echo "$errore"; exit 1; }
    # Only the reader links libmdb: a fault of the library can never take the programs down.
    for programma in numerario numerario-cli; do
        ! ldd "$prefisso/bin/$programma" | grep -q libmdb || { echo "$programma usa libmdb"; exit 1; }
    done
    ;;
desktop)
    command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate non installato"; exit 77; }
    desktop-file-validate "$prefisso"/share/applications/*.desktop
    ;;
appstream)
    command -v appstreamcli >/dev/null || { echo "appstreamcli non installato"; exit 77; }
    appstreamcli validate --no-net "$prefisso"/share/metainfo/*.metainfo.xml
    ;;
lintian)
    # The Debian package as CPack makes it, checked by lintian: no error.
    command -v lintian >/dev/null || { echo "lintian non installato"; exit 77; }
    pacchetti="$prefisso-deb"
    rm -rf "$pacchetti"
    (cd "$build" && cpack -G DEB -B "$pacchetti" >/dev/null)
    deb=$(ls "$pacchetti"/*.deb)
    lintian --fail-on error --no-tag-display-limit "$deb"
    ;;
riga-di-comando)
    # The manual page is there and reads without a warning; the completion completes commands and options.
    # Every command of the program's help has its entry in the page.
    test -f "$prefisso/share/man/man1/numerario-cli.1.gz" || { echo "pagina di manuale assente"; exit 1; }
    pagina=$(mktemp)
    trap 'rm -f "$pagina"' EXIT
    gzip -dc "$prefisso/share/man/man1/numerario-cli.1.gz" >"$pagina"
    for comando in $("$prefisso/bin/numerario-cli" --help | sed -n 's/^  \([a-z][a-z-]*\)  .*/\1/p'); do
        grep -qE "^\.BI? \"?$comando( |$)" "$pagina" || { echo "manca nel manuale: $comando"; exit 1; }
    done
    if command -v groff >/dev/null; then
        avvisi=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$pagina" 2>&1)
        test -z "$avvisi" || { echo "$avvisi"; exit 1; }
    fi
    completamento="$prefisso/share/bash-completion/completions/numerario-cli"
    test -f "$completamento" || { echo "completamento assente"; exit 1; }
    completa() {
        local programma='source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _numerario_cli'
        bash -c "$programma"'; echo "${COMPREPLY[*]}"' - "$completamento" "$prefisso/bin/numerario-cli" "$@"
    }
    grep -qw classifica <<<"$(completa cl)" || { echo "comandi non completati: $(completa cl)"; exit 1; }
    grep -qw -- --formato <<<"$(completa ritardi --f)" || { echo "opzioni non completate"; exit 1; }
    test "$(completa ritardi --formato '')" = "tsv csv json" || { echo "formati non completati"; exit 1; }
    test "$(completa metodo --tipo '')" = "somma ritardatario" || { echo "tipi non completati"; exit 1; }
    # The form --opzione=valore, which bash splits at the "=".
    test "$(completa ritardi --formato = '')" = "tsv csv json" || { echo "formati dopo = non completati"; exit 1; }
    test "$(completa ritardi --formato = c)" = "csv" || { echo "formato dopo = non completato"; exit 1; }
    test "$(completa ritardi --ruote = N)" = "NA NZ" || { echo "ruote dopo = non completate"; exit 1; }
    ;;
python)
    # Debian's python3 imports the package from where it is installed, and the examples come with it.
    PYTHONPATH="$prefisso/lib/python3/dist-packages" /usr/bin/python3 -c '
import numerario
assert numerario.__file__.startswith("'"$prefisso"'"), numerario.__file__
assert callable(numerario.Archivio.classifica) and "Examples" in numerario.Archivio.ritardi.__doc__
'
    # The package finds the reader of old Access archives where it is installed: a file that only looks
    # like one is refused by the reader itself.
    cartella=$(mktemp -d)
    trap 'rm -rf "$cartella"' EXIT
    printf '\0\1\0\0Standard Jet DB\0\0\0spazzatura' >"$cartella/finto.mdb"
    PYTHONPATH="$prefisso/lib/python3/dist-packages" /usr/bin/python3 -c '
import sys, numerario
try:
    numerario.Archivio(sys.argv[1], dati=sys.argv[2])
except numerario.Errore as e:
    assert "non è un archivio Access leggibile" in str(e), e
else:
    raise AssertionError("archivio finto accettato")
' "$cartella/finto.mdb" "$cartella/dati"
    for esempio in ritardi_e_caso classifica_ambi prova_ritardatari metodo_in_python; do
        esempio="$prefisso/share/doc/numerario/examples/$esempio.py"
        test -f "$esempio" || { echo "manca l'esempio $esempio"; exit 1; }
    done
    ;;
*)
    echo "uso: $0 BUILD PREFISSO installa|guida|lettore|desktop|appstream|lintian|riga-di-comando|python" >&2
    exit 2
    ;;
esac
