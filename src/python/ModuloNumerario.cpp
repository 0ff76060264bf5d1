// numerario._numerario: the compiled part of the Python package. It opens an archive as numerario-cli
// does, shows its draws as read-only numpy arrays without copying them, and runs the statistics commands
// of numerario-cli on it, handing each table to numerario/__init__.py as typed columns.

#include "cli/ComandiStatistici.h"
#include "cli/Tabella.h"
#include "model/Date.h"
#include "model/Errore.h"
#include "session/Applicazione.h"
#include "storage/DescrizioneErrori.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>

namespace py = pybind11;

namespace {

// The empty cell of a date column: numpy's NaT.
constexpr std::int64_t DataVuota = std::numeric_limits<std::int64_t>::min();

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
        applicazione_ = cli::CaricaApplicazione(
            dati ? std::filesystem::path(*dati) : session::Applicazione::CartellaDatiPredefinita(), archivio);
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
    // {"colonne": [(name, type, values, empty cells)], "riepilogo": [(name, type, value)]}.
    py::dict Calcola(const std::string& nome, const std::vector<std::string>& argomenti) {
        const cli::ComandoStatistico* comando = cli::CercaComandoStatistico(nome);
        if (comando == nullptr) {
            throw model::Errore("comando sconosciuto: " + nome + ".");
        }
        std::vector<ColonnaLetta> colonne;
        std::vector<cli::Voce> riepilogo;
        {
            py::gil_scoped_release libero;
            const Conteggio conteggio(inCalcolo_);
            cli::Richiesta richiesta(argomenti,
                                     [this]() -> session::Applicazione& { return *applicazione_; });
            const cli::Tabella tabella = comando->Calcola(richiesta);
            if (!tabella.Interruzione.empty()) {
                throw model::Errore(tabella.Interruzione);
            }
            colonne = LeggiColonne(tabella);
            riepilogo = tabella.Riepilogo;
        }
        py::list uscita;
        for (const ColonnaLetta& c : colonne) {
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
        for (const cli::Voce& v : riepilogo) {
            voci.append(py::make_tuple(v.Nome, NomeTipo(TipoCella(v.Valore)), ValorePython(v.Valore)));
        }
        py::dict tabella;
        tabella["colonne"] = uscita;
        tabella["riepilogo"] = voci;
        return tabella;
    }

    // How many computations run now, away from the interpreter's lock (what the tests look at).
    int InCalcolo() const { return inCalcolo_.load(); }

private:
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
        .def_property_readonly(
            "numeri", [](py::object self) { return self.cast<const ArchivioPython&>().Numeri(self); })
        .def_property_readonly("date",
                               [](py::object self) { return self.cast<const ArchivioPython&>().Date(self); })
        .def("calcola", &ArchivioPython::Calcola, py::arg("comando"), py::arg("argomenti"))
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
