#!/usr/bin/env bash
# Checks of the program as `cmake --install` lays it out in a prefix, as a user gets it.
# Usage: installazione.sh BUILD PREFIX installa|guida|lettore|desktop|appstream|lintian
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
    for pagina in indice glossario archivio ricerca 260 290 300 310 320 360 380 410 420 490 530 540 550 560; do
        grep -qP "^$pagina\t\S" <<<"$elenco" || { echo "pagina $pagina non trovata:"; echo "$elenco"; exit 1; }
    done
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
*)
    echo "uso: $0 BUILD PREFISSO installa|guida|lettore|desktop|appstream|lintian" >&2
    exit 2
    ;;
esac
