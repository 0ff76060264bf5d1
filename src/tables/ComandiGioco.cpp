// numerario-cli verifica and sistema: played bets checked against the draws with the prizes, and integral
// and reduced systems.

#include "model/Testo.h"
#include "play/CalcoloSistemi.h"
#include "play/FileGiocate.h"
#include "play/Giocata.h"
#include "play/GiocateSalvate.h"
#include "play/TabellaPremi.h"
#include "play/VerificaDieciELotto.h"
#include "play/VerificaGiocate.h"
#include "tables/Argomenti.h"
#include "tables/ComandiStatistici.h"

#include <memory>
#include <ostream>

namespace tables {

namespace {

// Usage lines shown in the usage errors and in the command declarations.
constexpr std::string_view UsoVerifica = "verifica FILE [--inizio P] [--colpi K] [--fino-alla-vincita]";
constexpr std::string_view UsoSistema = "sistema --numeri L --colonna C [--garanzia G/T]";

// file is the one plain argument; --colpi defaults to 1 and has no upper bound written here,
// LeggiIntero applying MassimoColpi.
constexpr Parametro ParametriVerifica[] = {
    {"file", Genere::File, "", "", "il file delle giocate (- legge l'ingresso standard)"},
    {"--inizio", Genere::Posizione, "", "", "la prima estrazione giocata (predefinita l'ultima)"},
    {"--colpi", Genere::Intero, "1", "1..", "quante estrazioni"},
    {"--fino-alla-vincita", Genere::Interruttore, "", "", "ogni giocata si ferma alla prima vincita"},
};

// --numeri and --colonna have no default and CalcolaSistema requires both; --garanzia is read
// there as G/T.
constexpr Parametro ParametriSistema[] = {
    {"--numeri", Genere::Numeri, "", "", "i numeri del sistema (obbligatori)"},
    {"--colonna", Genere::Intero, "", "", "i numeri di ogni colonna (obbligatorio)"},
    {"--garanzia", Genere::Testo, "", "", "G/T: quando escono T numeri, una colonna ne ha G"},
};

// The sorti's names, from Estratto to Ambetto, then 10eLotto for the rows of its bets.
std::shared_ptr<const std::vector<std::string>> EtichetteSorti() {
    // Built once: the prize names in NomiPremi order followed by 10eLotto, so a Lotto sorte s is
    // stored as s - 1 and every 10eLotto row as NomiPremi.size(), the last label.
    static const auto etichette = [] {
        auto nomi =
            std::make_shared<std::vector<std::string>>(play::NomiPremi.begin(), play::NomiPremi.end());
        nomi->push_back("10eLotto");
        return std::shared_ptr<const std::vector<std::string>>(std::move(nomi));
    }();
    return etichette;
}

// The rows of each piece of a check written as it is made.
constexpr std::size_t RighePezzo = 4096;

// The bets of a file ready to be checked: those of the Lotto and those of the 10eLotto, each with its place
// among all the bets of the file, from 1; the 10eLotto ones already checked.
struct GiocateDelFile {
    // lotto and numeroLotto are parallel, entry k holding a bet and its place in the file; dieci
    // and numeroDieci likewise.
    std::vector<play::GiocataInGioco> lotto;
    std::vector<std::int64_t> numeroLotto;
    std::vector<play::GiocataDieciELottoInGioco> dieci;
    std::vector<std::int64_t> numeroDieci;
    // The prize table of the source, used by both checks.
    play::TabellaPremi premi;
    // Filled only when the file has 10eLotto bets.
    play::EsitoDieciELotto esitoDieci;
};

// Eight columns for every row; with 10eLotto bets four more for points, which every Lotto win
// leaves missing.
std::vector<Colonna> ColonneVerifica(bool conDieci) {
    std::vector<Colonna> colonne{Colonna::Interi("giocata", 4),
                                 Colonna::Interi("estrazione", 2),
                                 Colonna::Date("data"),
                                 ColonnaRuote(),
                                 Colonna::Categorie("sorte", EtichetteSorti()),
                                 Colonna::Testi("presi"),
                                 Colonna::Decimali("lordo", 2),
                                 Colonna::Decimali("netto", 2)};
    if (conDieci) {
        // The 10eLotto rows come after the wins of the Lotto, with their points.
        colonne.insert(colonne.end(), {Colonna::Interi("punti", 1), Colonna::Logici("oro"),
                                       Colonna::Interi("doppio_oro", 1), Colonna::Interi("punti_extra", 1)});
    }
    return colonne;
}

void AggiungiVincita(std::vector<Colonna>& colonne, const model::Archivio& archivio, const GiocateDelFile& f,
                     const play::Vincita& v, const play::Premio& premio) {
    // NumeroGiocata counts within the lotto list from 1, and numeroLotto turns it into the place
    // among all the bets of the file.
    colonne[0].Aggiungi(f.numeroLotto[static_cast<std::size_t>(v.NumeroGiocata - 1)]);
    colonne[1].Aggiungi(v.Estrazione);
    colonne[2].AggiungiData(archivio.DateEstrazioni[static_cast<std::size_t>(v.Estrazione)]);
    colonne[3].Aggiungi(v.Ruota);
    // Sorte counts from 1 while the category index counts from 0.
    colonne[4].Aggiungi(v.Sorte - 1);
    colonne[5].AggiungiTesto(play::TestoNumeri(v.NumeriPresi()));
    colonne[6].Aggiungi(premio.Lordo);
    colonne[7].Aggiungi(premio.Netto);
    // Columns past the eighth exist only with 10eLotto bets.
    for (std::size_t c = 8; c < colonne.size(); ++c) {
        colonne[c].AggiungiMancante();
    }
}

void AggiungiPuntiDieci(std::vector<Colonna>& colonne, const model::Archivio& archivio,
                        const GiocateDelFile& f) {
    for (const play::PuntiDieciELotto& p : f.esitoDieci.Righe) {
        // NumeroGiocata counts within the 10eLotto list, from 1.
        const auto i = static_cast<std::size_t>(p.NumeroGiocata - 1);
        colonne[0].Aggiungi(f.numeroDieci[i]);
        colonne[1].Aggiungi(p.Estrazione);
        colonne[2].AggiungiData(archivio.DateEstrazioni[static_cast<std::size_t>(p.Estrazione)]);
        // A 10eLotto row has no wheel.
        colonne[3].AggiungiMancante();
        // Index NomiPremi.size() is the 10eLotto label EtichetteSorti appends.
        colonne[4].Aggiungi(static_cast<std::int64_t>(play::NomiPremi.size()));
        colonne[5].AggiungiTesto(play::TestoNumeri(p.Presi));
        // Gross and net amounts are missing for rows without a win.
        colonne[6].Aggiungi(p.Vincita ? std::optional<std::int64_t>(p.Vincita->Lordo) : std::nullopt);
        colonne[7].Aggiungi(p.Vincita ? std::optional<std::int64_t>(p.Vincita->Netto) : std::nullopt);
        colonne[8].Aggiungi(p.Punti);
        colonne[9].Aggiungi(p.OroPreso ? 1 : 0);
        colonne[10].Aggiungi(p.DoppioOroPresi);
        // Extra points are stored only for bets played with the Extra; otherwise the cell is
        // missing.
        colonne[11].Aggiungi(f.dieci[i].giocata.Extra ? std::optional<std::int64_t>(p.PuntiExtra)
                                                      : std::nullopt);
    }
}

std::vector<Colonna> RiepilogoVerifica(const play::EsitoVerifica& esito, const GiocateDelFile& f) {
    std::vector<Colonna> cifre{
        VoceDecimale("spesa", esito.Spesa, 2), VoceDecimale("vinto_lordo", esito.Lordo, 2),
        VoceDecimale("vinto_netto", esito.Netto, 2), VoceDecimale("saldo", esito.Saldo(), 2),
        VoceIntera("vincite", esito.NumeroVincite, 8)};
    // The 10eLotto totals are added only when the file has such bets, and the amounts won are
    // missing unless ImportiCompleti holds.
    if (!f.dieci.empty()) {
        const play::EsitoDieciELotto& dieci = f.esitoDieci;
        const auto noto = [&dieci](std::int64_t importo) {
            return dieci.ImportiCompleti ? std::optional<std::int64_t>(importo) : std::nullopt;
        };
        cifre.push_back(VoceDecimale("spesa_10elotto", dieci.Spesa, 2));
        cifre.push_back(VoceDecimale("vinto_lordo_10elotto", noto(dieci.Lordo), 2));
        cifre.push_back(VoceDecimale("vinto_netto_10elotto", noto(dieci.Netto), 2));
    }
    return cifre;
}

// The copy layout: the wins of the Lotto, each printed as `vincite` gives it, their totals, then the
// 10eLotto.
using VinciteDate = std::function<std::shared_ptr<const play::EsitoVerifica>(const play::RiceviVincita&)>;
void StampaVerifica(std::ostream& out, const model::Archivio& archivio, const GiocateDelFile& f,
                    const VinciteDate& vincite) {
    // The header, then each win as the callback receives it, so the copy layout can be written
    // while the check is still running.
    StampaTabella(out, {play::IntestazioneVincite()});
    const auto esito = vincite([&](const play::Vincita& v, const play::Premio& premio) {
        auto testo = play::TestoVincita(archivio, v, premio);
        // The first cell is replaced by the bet's place in the file, the same number the records
        // hold.
        testo[0] = std::to_string(f.numeroLotto[static_cast<std::size_t>(v.NumeroGiocata - 1)]);
        StampaTabella(out, {testo});
        // A failed stream stops the check at once through UscitaFallita, so no further wins are
        // computed.
        if (!out) {
            throw Tabella::UscitaFallita{};
        }
    });
    out << '\n';
    // The totals need the result vincite returns, which exists only after every win has been
    // delivered.
    StampaTabella(out, play::TestoTotali(*esito));
    if (f.dieci.empty()) {
        return;
    }
    out << '\n';
    StampaTabella(out, {play::IntestazioneDieciELotto()});
    for (const play::PuntiDieciELotto& p : f.esitoDieci.Righe) {
        const auto i = static_cast<std::size_t>(p.NumeroGiocata - 1);
        auto testo = play::TestoPuntiDieciELotto(archivio, p, f.dieci[i].giocata);
        testo[0] = std::to_string(f.numeroDieci[i]);
        StampaTabella(out, {testo});
    }
    out << '\n';
    StampaTabella(out, play::TestoTotaliDieciELotto(f.esitoDieci));
}

Tabella CalcolaVerifica(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriVerifica);
    // Exactly one plain argument: the file of bets.
    opzioni.RichiediPosizionali(1, UsoVerifica);
    // colpi is 1 unless --colpi gives a value within 1..MassimoColpi.
    const int colpi = opzioni.valore("--colpi")
                          ? LeggiIntero(*opzioni.valore("--colpi"), 1, play::MassimoColpi, "colpi")
                          : 1;
    const std::string& file = opzioni.posizionali()[0];
    const std::vector<play::GiocataDelFile> giocate = play::LeggiFileGiocate(
        file == "-" ? std::filesystem::path("/dev/stdin") : std::filesystem::path(file));
    const model::Archivio& archivio = r.archivio();
    // --inizio defaults to the last draw.
    const int inizio = LeggiPosizione(opzioni, "--inizio", archivio, archivio.UltimaEstrazione);
    const bool fino = opzioni.presente("--fino-alla-vincita");
    // A shared pointer, so the writers of a streamed table keep the bets alive after this function
    // returns.
    const auto f = std::make_shared<GiocateDelFile>();
    // What a bet's own line says of its draws holds over the options.
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        const play::GiocataDelFile& g = giocate[i];
        // A bet's own start date, through PrimaEstrazioneDal, holds over --inizio, and its own
        // colpi and fino-alla-vincita hold over the options.
        const int dal = g.Dal ? play::PrimaEstrazioneDal(archivio, *g.Dal) : inizio;
        if (g.DieciELotto) {
            f->dieci.push_back({*g.DieciELotto, dal, g.Colpi.value_or(colpi)});
            f->numeroDieci.push_back(static_cast<std::int64_t>(i) + 1);
        } else {
            f->lotto.push_back({g.giocata, dal, g.Colpi.value_or(colpi), g.FinoAllaVincita.value_or(fino)});
            f->numeroLotto.push_back(static_cast<std::int64_t>(i) + 1);
        }
    }
    f->premi = r.sorgente().premi();
    if (!f->dieci.empty()) {
        // 10eLotto bets are checked here in both modes; only the Lotto check is deferred when
        // streaming.
        f->esitoDieci =
            play::VerificaDieciELotto(archivio, f->dieci, r.sorgente().premiDieciELotto(), f->premi);
    }
    // Streamed: nothing is checked now; both the records and the copy layout run the Lotto check
    // again when written.
    if (r.Scorrevole) {
        // Many bets over many draws win hundreds of millions of times: the check runs as the table is
        // written, each win written as it is found, in pieces, and none of them kept.
        Tabella tabella(ColonneVerifica(!f->dieci.empty()), [&archivio, f](std::ostream& out) {
            StampaVerifica(out, archivio, *f, [&archivio, &f](const play::RiceviVincita& ricevi) {
                return std::make_shared<const play::EsitoVerifica>(
                    play::VerificaGiocate(archivio, f->lotto, f->premi, 0, ricevi));
            });
        });
        // Pezzi fills the columns and calls scrivi whenever RighePezzo rows build up, then adds
        // the 10eLotto rows in a last piece and returns the summary once everything is written.
        tabella.Pezzi = [&archivio, f](std::vector<Colonna>& colonne, const std::function<void()>& scrivi) {
            const play::EsitoVerifica esito = play::VerificaGiocate(
                archivio, f->lotto, f->premi, 0, [&](const play::Vincita& v, const play::Premio& premio) {
                    AggiungiVincita(colonne, archivio, *f, v, premio);
                    // Checked after each added row, so a piece is written when the count reaches
                    // RighePezzo.
                    if (colonne[0].size() == RighePezzo) {
                        scrivi();
                    }
                });
            AggiungiPuntiDieci(colonne, archivio, *f);
            scrivi();
            return RiepilogoVerifica(esito, *f);
        };
        return tabella;
    }
    // Not streamed: the check runs once, limited by RigheMassime, and its result is shared by the
    // records, the copy writer and the summary.
    const auto esito = std::make_shared<const play::EsitoVerifica>(
        play::VerificaGiocate(archivio, f->lotto, f->premi, r.RigheMassime));
    std::vector<Colonna> colonne = ColonneVerifica(!f->dieci.empty());
    for (Colonna& c : colonne) {
        // Room for every Lotto win and every 10eLotto row.
        c.Riserva(esito->Vincite.size() + f->esitoDieci.Righe.size());
    }
    for (const play::Vincita& v : esito->Vincite) {
        AggiungiVincita(colonne, archivio, *f, v, esito->PremioDi(v));
    }
    AggiungiPuntiDieci(colonne, archivio, *f);
    Tabella tabella(std::move(colonne), [&archivio, f, esito](std::ostream& out) {
        // The copy writer replays the stored wins through the same StampaVerifica path instead of
        // checking again.
        StampaVerifica(out, archivio, *f, [&esito](const play::RiceviVincita& ricevi) {
            for (const play::Vincita& v : esito->Vincite) {
                ricevi(v, esito->PremioDi(v));
            }
            return esito;
        });
    });
    // The summary holds spending, gross and net won, balance and count of wins, and the 10eLotto
    // totals when there are any.
    tabella.Riepilogo = RiepilogoVerifica(*esito, *f);
    return tabella;
}

Tabella CalcolaSistema(Richiesta& r) {
    const Opzioni opzioni(r.argomenti(), ParametriSistema);
    opzioni.RichiediPosizionali(0, UsoSistema);
    // Both required options are checked before either is read.
    if (!opzioni.valore("--numeri") || !opzioni.valore("--colonna")) {
        throw ErroreUso("servono --numeri e --colonna (uso: numerario-cli " + std::string(UsoSistema) + ").");
    }
    play::ParametriSistema p;
    p.Numeri = LeggiNumeri(*opzioni.valore("--numeri"));
    p.Colonna =
        LeggiIntero(*opzioni.valore("--colonna"), play::ColonnaMinima, play::ColonnaMassima, "colonna");
    if (const auto garanzia = opzioni.valore("--garanzia")) {
        // The garanzia must split into exactly two pieces on '/': "2/3" gives G 2 and T 3, while
        // "2" or "2/3/4" is a usage error.
        const auto parti = model::Dividi(*garanzia, '/');
        if (parti.size() != 2) {
            throw ErroreUso("garanzia: \"" + *garanzia + "\" non è nella forma G/T (per esempio 2/3).");
        }
        // G is bounded like a column size and T by the largest count of a system; both errors are
        // named garanzia.
        p.Garanzia = LeggiIntero(std::string(parti[0]), 1, play::ColonnaMassima, "garanzia");
        p.Se = LeggiIntero(std::string(parti[1]), 1, play::MassimoNumeriSistema, "garanzia");
    }
    // Checks between the values, such as G against the column, are left to ControllaParametri.
    if (const std::string errore = play::ControllaParametri(p); !errore.empty()) {
        throw ErroreUso(errore);
    }
    // An integral system of 20 numbers in columns of 10 has 184,756 columns: read row by row.
    const auto sistema = std::make_shared<const play::Sistema>(play::SviluppaSistema(p));
    // The columns from index 2 on, added by Numerate with p.Colonna as the count, hold a column's
    // numbers one each.
    std::vector<Colonna> colonne{Colonna::Interi("colonna", 4), Colonna::Testi("numeri")};
    Numerate(colonne, 'n', p.Colonna);
    for (Colonna& c : colonne) {
        c.Riserva(sistema->Colonne.size());
    }
    for (std::size_t i = 0; i < sistema->Colonne.size(); ++i) {
        // The numbers of column i go both into the text column and, k by k, into column 2 + k.
        const std::vector<int> numeri = sistema->NumeriColonna(i);
        colonne[0].Aggiungi(static_cast<std::int64_t>(i + 1));
        colonne[1].AggiungiTesto(play::TestoNumeri(numeri));
        for (std::size_t k = 0; k < numeri.size(); ++k) {
            colonne[2 + k].Aggiungi(numeri[k]);
        }
    }
    // The copy writer keeps the system alive through its shared pointer and prints TestoSistema.
    Tabella tabella(std::move(colonne),
                    [sistema](std::ostream& out) { StampaTabella(out, play::TestoSistema(*sistema)); });
    // The count of columns is added as a summary item.
    tabella.AggiungiVoce(VoceIntera("colonne", static_cast<std::int64_t>(sistema->Colonne.size())));
    return tabella;
}

} // namespace

// The declarations of the two commands, with their usage, description, example, builder and
// parameters.
const ComandoStatistico ComandoVerifica{
    "verifica",
    UsoVerifica,
    "controlla le giocate di FILE sulle estrazioni da P (predefinita l'ultima) per K estrazioni, con i "
    "premi del programma: ogni vincita, poi spesa, vinto e saldo in euro",
    "giocate.txt --inizio 01/08/2026 --colpi 9",
    CalcolaVerifica,
    ParametriVerifica};

const ComandoStatistico ComandoSistema{
    "sistema",
    UsoSistema,
    "il sistema integrale dei numeri L in colonne di C numeri o, con --garanzia G/T, uno ridotto (quando "
    "escono T dei numeri, una colonna ne contiene G)",
    "--numeri 5,12,27,53,61,88 --colonna 3 --garanzia 2/3",
    CalcolaSistema,
    ParametriSistema};

} // namespace tables
