// numerario._numerario: the compiled part of the Python package. It opens an archive as numerario-cli
// does, shows its draws as read-only numpy arrays without copying them, and runs the statistics commands
// of numerario-cli on it, handing each table to numerario/__init__.py as typed columns.

#include "cli/ComandiStatistici.h"
#include "cli/ComandoMetodo.h"
#include "cli/Tabella.h"
#include "model/Date.h"
#include "model/Errore.h"
#include "play/VerificaMetodo.h"
#include "session/Applicazione.h"
#include "storage/ArchivioMdb.h"
#include "storage/DescrizioneErrori.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

namespace py = pybind11;

namespace {

// The empty cell of a date column: numpy's NaT.
constexpr std::int64_t DataVuota = std::numeric_limits<std::int64_t>::min();
// The records a table of the package holds at most (a check of many bets wins more often).
constexpr std::size_t RigheMassime = 100000;

std::int64_t Giorni(const std::chrono::year_month_day& data) {
    return std::chrono::sys_days(data).time_since_epoch().count();
}

double Reale(const cli::Decimale& d) {
    const std::string testo = cli::TestoDecimale(d, '.');
    double valore = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    return valore;
}

const char* NomeTipo(cli::Tipo tipo) {
    switch (tipo) {
    case cli::Tipo::Intero:
        return "intero";
    case cli::Tipo::Decimale:
        return "decimale";
    case cli::Tipo::Data:
        return "data";
    case cli::Tipo::Testo:
        break;
    }
    return "testo";
}

// One column of a table read out of its records, while the interpreter runs other threads: numbers in
// the arrays numpy will take, texts as they are.
struct ColonnaLetta {
    std::string nome;
    cli::Tipo tipo = cli::Tipo::Testo;
    std::vector<std::int64_t> interi; // whole numbers, and dates as days from 1970-01-01 (DataVuota: none)
    std::vector<double> decimali;     // NaN where empty
    std::vector<std::optional<std::string>> testi;
    std::vector<std::uint8_t> vuote; // of whole numbers: 1 where the cell is empty
};

std::vector<ColonnaLetta> LeggiColonne(const cli::Tabella& tabella) {
    std::vector<ColonnaLetta> colonne;
    for (const cli::Colonna& c : tabella.colonne()) {
        colonne.push_back({c.Nome, c.tipo, {}, {}, {}, {}});
    }
    cli::Tabella::Riga riga;
    for (std::size_t i = 0; i < tabella.righe(); ++i) {
        tabella.LeggiRiga(i, riga);
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            ColonnaLetta& colonna = colonne[c];
            const cli::Cella& cella = riga[c];
            switch (colonna.tipo) {
            case cli::Tipo::Intero: {
                const auto* n = std::get_if<std::int64_t>(&cella);
                colonna.interi.push_back(n != nullptr ? *n : 0);
                colonna.vuote.push_back(n == nullptr ? 1 : 0);
                break;
            }
            case cli::Tipo::Decimale: {
                const auto* d = std::get_if<cli::Decimale>(&cella);
                colonna.decimali.push_back(d != nullptr ? Reale(*d) : std::nan(""));
                break;
            }
            case cli::Tipo::Data: {
                const auto* d = std::get_if<std::chrono::year_month_day>(&cella);
                colonna.interi.push_back(d != nullptr ? Giorni(*d) : DataVuota);
                break;
            }
            case cli::Tipo::Testo: {
                const auto* t = std::get_if<std::string>(&cella);
                colonna.testi.push_back(t != nullptr ? std::optional<std::string>(*t) : std::nullopt);
                break;
            }
            }
        }
    }
    return colonne;
}

template <typename T> py::array_t<T> Vettore(const std::vector<T>& valori) {
    return py::array_t<T>(static_cast<py::ssize_t>(valori.size()), valori.data());
}

cli::Tipo TipoCella(const cli::Cella& cella) {
    if (std::holds_alternative<std::int64_t>(cella)) {
        return cli::Tipo::Intero;
    }
    if (std::holds_alternative<cli::Decimale>(cella)) {
        return cli::Tipo::Decimale;
    }
    if (std::holds_alternative<std::chrono::year_month_day>(cella)) {
        return cli::Tipo::Data;
    }
    return cli::Tipo::Testo;
}

// A figure of the summary as a Python value; a date as its AAAA-MM-GG text, which the package turns into
// a pandas.Timestamp.
py::object ValorePython(const cli::Cella& cella) {
    if (const auto* n = std::get_if<std::int64_t>(&cella)) {
        return py::int_(*n);
    }
    if (const auto* d = std::get_if<cli::Decimale>(&cella)) {
        return py::float_(Reale(*d));
    }
    if (const auto* t = std::get_if<std::string>(&cella)) {
        return py::str(*t);
    }
    if (const auto* d = std::get_if<std::chrono::year_month_day>(&cella)) {
        return py::str(model::TestoDataIso(*d));
    }
    return py::none();
}

// True when the file starts as an Access database does.
bool ArchivioAccess(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 32> inizio{};
    in.read(inizio.data(), inizio.size());
    return storage::SembraArchivioMdb(std::string_view(inizio.data(), static_cast<std::size_t>(in.gcount())));
}

// The archive a script opened: the program folder and the archive loaded in memory as numerario-cli
// loads them, and the draws laid out once as the arrays show them.
class ArchivioPython {
public:
    ArchivioPython(const std::optional<std::string>& percorso, const std::optional<std::string>& dati) {
        py::gil_scoped_release libero;
        std::optional<std::filesystem::path> archivio;
        if (percorso) {
            archivio = std::filesystem::path(*percorso);
        }
        const auto cartella =
            dati ? std::filesystem::path(*dati) : session::Applicazione::CartellaDatiPredefinita();
        if (archivio && ArchivioAccess(*archivio)) {
            // An archive of the old Access program is only read, so it needs no copy into a new archive:
            // its draws come through the reader program, checked as the copy would check them.
            applicazione_ = std::make_unique<session::Applicazione>(cartella, archivio);
            applicazione_->ImpostaIniziali();
            applicazione_->SostituisciArchivio(model::CaricaArchivioInMemoria(
                storage::LeggiArchivioMdb(*archivio), applicazione_->InizioArchivioModello));
        } else {
            applicazione_ = cli::CaricaApplicazione(cartella, archivio);
        }
        const model::Archivio& a = applicazione_->archivio();
        numeri_.reserve(static_cast<std::size_t>(a.NumeroEstrazioni) * model::NumeroRuote * 5);
        for (int d = 1; d <= a.NumeroEstrazioni; ++d) {
            for (const auto& ruota : a.Estrazioni[static_cast<std::size_t>(d)]) {
                for (const std::int16_t n : ruota) {
                    numeri_.push_back(static_cast<std::uint8_t>(n));
                }
            }
            const auto data = model::LeggiData(a.DateEstrazioni[static_cast<std::size_t>(d)]);
            giorni_.push_back(data ? Giorni(*data) : DataVuota);
        }
    }

    py::ssize_t Estrazioni() const { return static_cast<py::ssize_t>(giorni_.size()); }
    const std::string& Percorso() const { return applicazione_->PercorsoArchivio; }
    const std::string& Danni() const { return applicazione_->DanniArchivio(); }

    // A read-only view on the numbers, kept alive by `proprietario` (the Python object of this archive).
    py::array Numeri(py::handle proprietario) const {
        return SolaLettura(
            py::array(py::dtype::of<std::uint8_t>(), {Estrazioni(), py::ssize_t{11}, py::ssize_t{5}},
                      {py::ssize_t{55}, py::ssize_t{5}, py::ssize_t{1}}, numeri_.data(), proprietario));
    }
    py::array Date(py::handle proprietario) const {
        return SolaLettura(py::array(py::dtype("datetime64[D]"), {Estrazioni()}, {py::ssize_t{8}},
                                     giorni_.data(), proprietario));
    }

    // Runs the statistics command `nome` with its arguments as the command line reads them; the table as
    // Dizionario gives it.
    py::dict Calcola(const std::string& nome, const std::vector<std::string>& argomenti) {
        const cli::ComandoStatistico* comando = cli::CercaComandoStatistico(nome);
        if (comando == nullptr) {
            throw model::Errore("comando sconosciuto: " + nome + ".");
        }
        TabellaLetta letta;
        {
            py::gil_scoped_release libero;
            const Conteggio conteggio(inCalcolo_);
            cli::Richiesta richiesta = Richiesta(argomenti);
            letta = Leggi(comando->Calcola(richiesta));
        }
        return Dizionario(letta);
    }

    // The back-test of a rule written in Python: `regola(storia)` at each draw d of the range, with the
    // draws 1..d only, names the ambata to play after d (None for none); the ambate are then checked as
    // metodo checks those of its own rules, with its options --bersaglio, --colpi, --inizio and --fine in
    // `argomenti`. The table is metodo's. Raises `errore` naming the draw when the rule raises or gives
    // back anything but None or a whole number 1..90; nothing is checked then.
    py::dict VerificaMetodo(const py::object& regola, const std::vector<std::string>& argomenti,
                            const py::object& errore) {
        if (!PyCallable_Check(regola.ptr())) {
            throw py::type_error("la regola deve essere una funzione che riceve la storia e restituisce "
                                 "l'ambata");
        }
        cli::Richiesta richiesta = Richiesta(argomenti);
        play::ParametriMetodo p;
        {
            py::gil_scoped_release libero;
            p = cli::ParametriVerificaMetodo(richiesta);
        }
        const model::Archivio& archivio = applicazione_->archivio();
        const py::capsule custode = Custode();
        std::vector<int> ambate(static_cast<std::size_t>(p.Fine) + 1, 0);
        for (int d = p.Inizio; d <= p.Fine; ++d) {
            py::object ambata;
            try {
                ambata = regola(Storia(d, custode));
            } catch (py::error_already_set& e) {
                if (!e.matches(PyExc_Exception)) {
                    throw; // an interruption, an exit: not the rule's fault
                }
                const std::string messaggio = CasoDi(archivio, d) + ": la regola ha sollevato " +
                                              std::string(py::str(e.type().attr("__name__"))) + ": " +
                                              std::string(py::str(e.value()));
                py::raise_from(e, errore.ptr(), messaggio.c_str());
                throw py::error_already_set();
            }
            ambate[static_cast<std::size_t>(d)] = Ambata(ambata, archivio, d);
        }
        TabellaLetta letta;
        {
            py::gil_scoped_release libero;
            const Conteggio conteggio(inCalcolo_);
            letta = Leggi(cli::TabellaMetodo(richiesta, ambate, p));
        }
        return Dizionario(letta);
    }

    // How many computations run now, away from the interpreter's lock (what the tests look at).
    int InCalcolo() const { return inCalcolo_.load(); }

private:
    // A table read out of its records, away from the interpreter's lock.
    struct TabellaLetta {
        std::vector<ColonnaLetta> colonne;
        std::vector<cli::Voce> riepilogo;
    };

    static TabellaLetta Leggi(const cli::Tabella& tabella) {
        if (!tabella.Interruzione.empty()) {
            throw model::Errore(tabella.Interruzione);
        }
        return {LeggiColonne(tabella), tabella.Riepilogo};
    }

    // The table as {"colonne": [(name, type, values, empty cells)], "riepilogo": [(name, type, value)]}.
    static py::dict Dizionario(const TabellaLetta& letta) {
        py::list uscita;
        for (const ColonnaLetta& c : letta.colonne) {
            py::object valori;
            py::object vuote = py::none();
            switch (c.tipo) {
            case cli::Tipo::Intero:
                valori = Vettore(c.interi);
                vuote = Vettore(c.vuote).attr("astype")("bool");
                break;
            case cli::Tipo::Data:
                valori = Vettore(c.interi);
                break;
            case cli::Tipo::Decimale:
                valori = Vettore(c.decimali);
                break;
            case cli::Tipo::Testo:
                valori = py::cast(c.testi);
                break;
            }
            uscita.append(py::make_tuple(c.nome, NomeTipo(c.tipo), valori, vuote));
        }
        py::list voci;
        for (const cli::Voce& v : letta.riepilogo) {
            voci.append(py::make_tuple(v.Nome, NomeTipo(TipoCella(v.Valore)), ValorePython(v.Valore)));
        }
        py::dict tabella;
        tabella["colonne"] = uscita;
        tabella["riepilogo"] = voci;
        return tabella;
    }

    cli::Richiesta Richiesta(const std::vector<std::string>& argomenti) {
        cli::Richiesta richiesta(argomenti, [this]() -> session::Applicazione& { return *applicazione_; });
        // A check of many bets wins more often than a table in memory should hold.
        richiesta.RigheMassime = RigheMassime;
        return richiesta;
    }

    // What keeps this archive's numbers alive for the histories handed to a rule: a capsule holding this
    // archive, which shows nothing to Python.
    py::capsule Custode() {
        py::object proprietario = py::cast(this, py::return_value_policy::reference);
        void (*libera)(void*) = [](void* p) { Py_DECREF(static_cast<PyObject*>(p)); };
        return py::capsule(static_cast<const void*>(proprietario.release().ptr()), libera);
    }

    // The draws 1..d as a read-only array of their own, whose base is `custode`: a view sliced from the
    // whole archive would keep it as its base, where a rule could read the later draws.
    py::array Storia(int d, const py::capsule& custode) const {
        py::array storia(py::dtype::of<std::uint8_t>(), {py::ssize_t{d}, py::ssize_t{11}, py::ssize_t{5}},
                         {py::ssize_t{55}, py::ssize_t{5}, py::ssize_t{1}}, numeri_.data(), custode);
        // numpy's own way of clearing a flag: setflags() would cost a call into Python at every draw.
        py::detail::array_proxy(storia.ptr())->flags &= ~py::detail::npy_api::NPY_ARRAY_WRITEABLE_;
        return storia;
    }

    static std::string CasoDi(const model::Archivio& archivio, int d) {
        return "Estrazione " + play::TestoEstrazione(archivio, d);
    }

    // The ambata a rule gave back at draw d: None (none) or a whole number 1..90, numpy's included.
    static int Ambata(const py::object& ambata, const model::Archivio& archivio, int d) {
        if (ambata.is_none()) {
            return 0;
        }
        if (PyBool_Check(ambata.ptr()) || !PyIndex_Check(ambata.ptr())) {
            throw model::Errore(CasoDi(archivio, d) + ": la regola ha restituito " +
                                std::string(py::repr(ambata)) +
                                ", che non è un numero intero: deve restituire l'ambata, da 1 a 90, o None.");
        }
        const auto numero = py::reinterpret_steal<py::object>(PyNumber_Index(ambata.ptr()));
        if (!numero) {
            throw py::error_already_set();
        }
        int fuori = 0;
        const long long valore = PyLong_AsLongLongAndOverflow(numero.ptr(), &fuori);
        if (fuori == 0 && valore >= 1 && valore <= 90) {
            return static_cast<int>(valore);
        }
        throw model::Errore(CasoDi(archivio, d) + ": la regola ha restituito " +
                            std::string(py::str(numero)) + ", che non è un numero da 1 a 90.");
    }

    // Counts a computation for as long as it lives.
    struct Conteggio {
        explicit Conteggio(std::atomic<int>& n) : n_(n) { ++n_; }
        ~Conteggio() { --n_; }
        Conteggio(const Conteggio&) = delete;
        Conteggio& operator=(const Conteggio&) = delete;
        std::atomic<int>& n_;
    };

    static py::array SolaLettura(py::array a) {
        a.attr("setflags")(py::arg("write") = false);
        return a;
    }

    std::unique_ptr<session::Applicazione> applicazione_;
    std::vector<std::uint8_t> numeri_; // draw, wheel, position
    std::vector<std::int64_t> giorni_;
    std::atomic<int> inCalcolo_{0};
};

} // namespace

PYBIND11_MODULE(_numerario, m) {
    m.doc() = "La parte compilata del pacchetto numerario: si usa attraverso numerario.";

    // Never destroyed: the interpreter may end after this library's static objects.
    static auto* errore = new py::exception<model::Errore>(m, "Errore");
    // Every failure of the program reaches Python as numerario.Errore with its Italian message; Python's
    // own exceptions and those pybind11 raises for wrong types pass through.
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            std::rethrow_exception(p);
        } catch (const py::builtin_exception&) {
            throw;
        } catch (const py::error_already_set&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const model::Errore& e) {
            (*errore)(e.what());
        } catch (const std::exception& e) {
            (*errore)(("Operazione non riuscita: " + storage::DescriviEccezione(e) + ".").c_str());
        }
    });

    py::class_<ArchivioPython>(m, "Archivio")
        .def(py::init<const std::optional<std::string>&, const std::optional<std::string>&>(),
             py::arg("percorso"), py::arg("dati"))
        .def("__len__", &ArchivioPython::Estrazioni)
        .def_property_readonly("percorso", &ArchivioPython::Percorso)
        .def_property_readonly("danni", &ArchivioPython::Danni)
        .def_property_readonly(
            "numeri", [](py::object self) { return self.cast<const ArchivioPython&>().Numeri(self); })
        .def_property_readonly("date",
                               [](py::object self) { return self.cast<const ArchivioPython&>().Date(self); })
        .def("calcola", &ArchivioPython::Calcola, py::arg("comando"), py::arg("argomenti"))
        .def(
            "verifica_metodo",
            [](ArchivioPython& a, const py::object& regola, const std::vector<std::string>& argomenti) {
                return a.VerificaMetodo(regola, argomenti, *errore);
            },
            py::arg("regola"), py::arg("argomenti"))
        .def_property_readonly("_in_calcolo", &ArchivioPython::InCalcolo);

    m.def("comandi", [] {
        py::list elenco;
        for (const cli::ComandoStatistico* c : cli::ComandiStatistici()) {
            elenco.append(py::make_tuple(std::string(c->Nome), std::string(c->Uso),
                                         std::string(c->Descrizione), std::string(c->Esempio)));
        }
        return elenco;
    });
    py::list ruote;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        ruote.append(py::make_tuple(std::string(model::SigleRuote[static_cast<std::size_t>(w)]),
                                    std::string(model::NomiRuote[static_cast<std::size_t>(w)])));
    }
    m.attr("RUOTE") = ruote;
}
