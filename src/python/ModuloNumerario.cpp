// numerario._numerario: the compiled part of the Python package. It opens an archive as numerario-cli
// does, shows its draws as read-only numpy arrays without copying them, and runs the statistics commands
// of src/tables on it, handing each typed column to numerario/__init__.py as a numpy array of its own.

#include "Versione.h"
#include "model/Date.h"
#include "model/Errore.h"
#include "play/VerificaGiocate.h"
#include "play/VerificaMetodo.h"
#include "session/Applicazione.h"
#include "storage/ArchivioMdb.h"
#include "storage/DescrizioneErrori.h"
#include "tables/ComandiStatistici.h"
#include "tables/ComandoMetodo.h"
#include "tables/SorgenteApplicazione.h"
#include "tables/Tabella.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <array>
#include <atomic>
#include <fstream>
#include <limits>
#include <optional>

namespace py = pybind11;

namespace {

// The empty cell of a date column: numpy's NaT.
constexpr std::int64_t DataVuota = std::numeric_limits<std::int64_t>::min();

std::int64_t Giorni(const std::chrono::year_month_day& data) {
    return std::chrono::sys_days(data).time_since_epoch().count();
}

const char* NomeGenere(tables::Genere genere) {
    switch (genere) {
    case tables::Genere::Posizione:
        return "posizione";
    case tables::Genere::Numeri:
        return "numeri";
    case tables::Genere::Numero:
        return "numero";
    case tables::Genere::Ruote:
        return "ruote";
    case tables::Genere::Ruota:
        return "ruota";
    case tables::Genere::Intero:
        return "intero";
    case tables::Genere::Scelta:
        return "scelta";
    case tables::Genere::Interruttore:
        return "interruttore";
    case tables::Genere::File:
        return "file";
    case tables::Genere::Testo:
        break;
    }
    return "testo";
}

// A vector handed to numpy as it is: the array owns it through a capsule, no byte is copied.
template <typename T> py::array Consegna(std::vector<T>&& valori, const py::dtype& tipo, py::ssize_t elementi) {
    auto* tenuto = new std::vector<T>(std::move(valori));
    py::capsule custode(tenuto, [](void* p) { delete static_cast<std::vector<T>*>(p); });
    return py::array(tipo, {elementi}, {}, tenuto->data(), custode);
}

py::dtype TipoNumpy(const tables::Colonna& c) {
    if (c.tipo() == tables::Tipo::Logico) {
        return py::dtype("bool");
    }
    return py::dtype("int" + std::to_string(8 * c.byte()));
}

// A column as (name, type, values, missing marks or None, decimals or labels).
py::tuple ColonnaPython(tables::Colonna& c) {
    const auto righe = static_cast<py::ssize_t>(c.size());
    py::object valori;
    py::object extra = py::none();
    if (c.tipo() == tables::Tipo::Testo) {
        py::list testi;
        std::vector<std::string> t = c.PrendiTesti();
        for (std::size_t i = 0; i < t.size(); ++i) {
            testi.append(c.Manca(i) ? py::object(py::none()) : py::object(py::str(t[i])));
        }
        valori = testi;
    } else {
        valori = Consegna(c.PrendiDati(), TipoNumpy(c), righe);
    }
    if (c.tipo() == tables::Tipo::Decimale) {
        extra = py::int_(c.cifre());
    } else if (c.tipo() == tables::Tipo::Categoria) {
        extra = py::cast(c.etichette());
    }
    py::object mancanti = py::none();
    if (c.QualcunoManca()) {
        mancanti = Consegna(c.PrendiMancanti(), py::dtype("bool"), righe);
    }
    return py::make_tuple(c.nome(), tables::NomeTipo(c.tipo()), valori, mancanti, extra);
}

// The table as {"colonne": [column…], "riepilogo": [column…] (one value each)}.
py::dict Dizionario(tables::Tabella& tabella) {
    py::list colonne;
    for (tables::Colonna& c : tabella.colonne()) {
        colonne.append(ColonnaPython(c));
    }
    py::list riepilogo;
    for (tables::Colonna& c : tabella.Riepilogo) {
        riepilogo.append(ColonnaPython(c));
    }
    py::dict d;
    d["colonne"] = colonne;
    d["riepilogo"] = riepilogo;
    return d;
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
        for (const auto& testo : {percorso, dati}) {
            if (testo && testo->find('\0') != std::string::npos) {
                throw model::Errore("il percorso \"" + testo->substr(0, testo->find('\0')) +
                                    "…\" contiene il carattere NUL: nessun file ha un nome così.");
            }
            if (testo && testo->empty()) {
                throw model::Errore("il percorso è vuoto: indicare un file, o None per l'archivio scelto.");
            }
        }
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
            applicazione_ = tables::CaricaApplicazione(cartella, archivio);
        }
        sorgente_.emplace(*applicazione_);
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
        const tables::ComandoStatistico* comando = tables::CercaComandoStatistico(nome);
        if (comando == nullptr) {
            throw model::Errore("comando sconosciuto: " + nome + ".");
        }
        std::optional<tables::Tabella> tabella;
        {
            py::gil_scoped_release libero;
            const Conteggio conteggio(inCalcolo_);
            tables::Richiesta richiesta = Richiesta(argomenti);
            tabella.emplace(comando->Calcola(richiesta));
            if (!tabella->Interruzione.empty()) {
                throw model::Errore(tabella->Interruzione);
            }
        }
        return Dizionario(*tabella);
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
        tables::Richiesta richiesta = Richiesta(argomenti);
        play::ParametriMetodo p;
        {
            py::gil_scoped_release libero;
            p = tables::ParametriVerificaMetodo(richiesta);
        }
        const model::Archivio& archivio = applicazione_->archivio();
        // The history grows in a buffer of its own, one draw before each call: what lies past draw d there
        // is still zeros, so no view, stride or address can reach a later draw (one row more than the
        // range, so that reading one row past the last draw still reads zeros).
        const auto estrazioni = static_cast<py::ssize_t>(p.Fine) + 1;
        py::array_t<std::uint8_t> crescente({estrazioni, py::ssize_t{11}, py::ssize_t{5}});
        std::fill_n(crescente.mutable_data(), crescente.size(), std::uint8_t{0});
        const py::capsule custode(new py::object(crescente),
                                  [](void* p) { delete static_cast<py::object*>(p); });
        std::vector<int> ambate(static_cast<std::size_t>(p.Fine) + 1, 0);
        std::size_t copiate = 0;
        for (int d = p.Inizio; d <= p.Fine; ++d) {
            const std::size_t fino = static_cast<std::size_t>(d) * 55;
            std::copy(numeri_.begin() + static_cast<std::ptrdiff_t>(copiate),
                      numeri_.begin() + static_cast<std::ptrdiff_t>(fino), crescente.mutable_data() + copiate);
            copiate = fino;
            py::object ambata;
            try {
                ambata = regola(Storia(crescente, d, custode));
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
        std::optional<tables::Tabella> tabella;
        {
            py::gil_scoped_release libero;
            const Conteggio conteggio(inCalcolo_);
            tabella.emplace(tables::TabellaMetodo(richiesta, ambate, p));
        }
        return Dizionario(*tabella);
    }

    // How many computations run now, away from the interpreter's lock (what the tests look at).
    int InCalcolo() const { return inCalcolo_.load(); }

private:
    tables::Richiesta Richiesta(const std::vector<std::string>& argomenti) {
        tables::Richiesta richiesta(argomenti, [this]() -> const tables::Sorgente& { return *sorgente_; });
        richiesta.RigheMassime = play::VinciteTenute;
        return richiesta;
    }

    // The draws 1..d of the growing history as a read-only array whose base is `custode`, which shows
    // nothing to Python.
    static py::array Storia(const py::array_t<std::uint8_t>& crescente, int d, const py::capsule& custode) {
        py::array storia(py::dtype::of<std::uint8_t>(), {py::ssize_t{d}, py::ssize_t{11}, py::ssize_t{5}},
                         {py::ssize_t{55}, py::ssize_t{5}, py::ssize_t{1}}, crescente.data(), custode);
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
    std::optional<tables::SorgenteApplicazione> sorgente_;
    std::vector<std::uint8_t> numeri_; // draw, wheel, position
    std::vector<std::int64_t> giorni_;
    std::atomic<int> inCalcolo_{0};
};

} // namespace

PYBIND11_MODULE(_numerario, m) {
    m.doc() = "La parte compilata del pacchetto numerario: si usa attraverso numerario.";

    // Never destroyed: the interpreter may end after this library's static objects.
    static auto* errore = new py::exception<model::Errore>(m, "Errore", PyExc_ValueError);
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
        for (const tables::ComandoStatistico* c : tables::ComandiStatistici()) {
            py::list parametri;
            for (const tables::Parametro& p : c->Parametri) {
                parametri.append(py::make_tuple(std::string(p.Nome), NomeGenere(p.genere),
                                                std::string(p.Predefinito), std::string(p.Valori),
                                                std::string(p.Descrizione)));
            }
            elenco.append(py::make_tuple(std::string(c->Nome), std::string(c->Uso), std::string(c->Descrizione),
                                         std::string(c->Esempio), parametri));
        }
        return elenco;
    });
    py::list ruote;
    for (int w = 0; w < model::NumeroRuote; ++w) {
        ruote.append(py::make_tuple(std::string(model::SigleRuote[static_cast<std::size_t>(w)]),
                                    std::string(model::NomiRuote[static_cast<std::size_t>(w)])));
    }
    m.attr("RUOTE") = ruote;
    m.attr("VERSIONE") = NUMERARIO_VERSIONE;
}
