#pragma once
// The printed time sheets: the listing of the time-sheet screen and of the
// review ("Listagem de Fichas Tempo/Tarefas"), its editable variant, the
// activity report, and the receipt of one entry. Each is laid out from the
// rows the screen has just read; nothing is written.
#include "timesheets/rules/impressaofichas.h"

#include "platform/report/bandedreport.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lavrix::timesheets {

// The firm data every printout carries.
struct CabecalhoImpressao {
    QString empresa;
    QString cnpj;   // formatted; empty with Remover_CNPJ
    QString rodape; // the firm's footer line, or the chosen unit's
    QImage logo;
    int usoLogo = 0; // GRF_usar: 0 none, 1 logo and name, 2 logo only
    bool prestadora = false; // service-firm installation
};

// The captions of a printout as the installation words them: the
// installation-specific changes of the screen that prints it, looked up by
// the name of each printed item.
class LegendasImpressao {
public:
    LegendasImpressao() = default;
    LegendasImpressao(const QString& tela, const QString& instalacao);
    QString texto(const QString& item, const QString& projetado) const { return m_textos.value(item, projetado); }
    bool oculto(const QString& item) const { return m_ocultos.contains(item); }

private:
    QHash<QString, QString> m_textos;
    QSet<QString> m_ocultos;
};

enum class ModeloListagem {
    Ficha,      // "R" of the time-sheet screen
    Revisao,    // "R&elatório" of the review with "Modelo Padrão"
    Editavel,   // "W": the same listing previewed for export
    Atividades, // the activity report (Ostrem)
};

struct OpcoesListagem {
    ModeloListagem modelo = ModeloListagem::Ficha;
    QString ordem;               // the list order's caption
    RegraGrupo grupo;
    bool valores = false;        // value columns and value totals
    bool somaValoresUnitarios = true; // sums of the unit values (not Fesko; not Velden for time entries)
    bool somaValorHoraTempo = true;
    bool descPasta = false;
    bool processoOutraParte = false;
    bool contaIdentificadora = false;
    bool contaComCodigo = false; // Ulmo-SP prints the account code
    bool semTempoApontado = false;
    bool valorSeFaturavel = false;
    bool horaInicioFim = false;  // Velden
    bool tobrin = false;         // captions of Tobrin
    bool quorvel = false;        // captions and columns of Quorvel (review)
    bool semAdvogado = false;    // Tobrin's review with a lawyer filter
    QString moeda;               // "Moeda:" of the editable listing (several currencies)
    QString clienteNome;         // "Cliente: " of the editable listing and the activity report
    bool subTotalPorMoeda = false; // Tobrin: sub-totals of each client currency
    QString instalacao;          // the installation's wording of the screen's printouts
    // The contract description of a group footer (set: printed).
    std::function<QString(const LinhaListagem&)> observacaoContrato;
    std::optional<TextosFranquia> franquia;
};

// The report title of every listing.
inline QString TituloRelatorioFicha() { return QStringLiteral("RELATÓRIO DE FICHA TEMPO"); }

std::unique_ptr<report::BandedReport> ListagemFichas(std::vector<LinhaListagem> linhas, const OpcoesListagem& o,
                                                     const CabecalhoImpressao& c);

// The receipt "F": two copies of one entry on one page.
struct OpcoesRecibo {
    QString identificacaoCliente; // IdentificacaoClienteRecibo
    QString instalacao;           // the installation's wording
};
std::unique_ptr<report::BandedReport> ReciboFicha(const LinhaListagem& l, const OpcoesRecibo& o, const CabecalhoImpressao& c);

} // namespace lavrix::timesheets
