#pragma once
// The contract billing worksheet: criteria in, worksheet out. One engine
// object owns one worksheet, a temporary table of its own connection
// session with a name no other object uses, dropped when the object closes
// it or goes. The screen, the billing central and the generation use it.
#include "billing/record/linhaplanilha.h"
#include "billing/rules/criteriosfatcont.h"
#include "platform/db/database.h"
#include "platform/ui/progressocancelavel.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lavrix::billing {

struct ResultadoPesquisa {
    enum class Situacao {
        Pronta,
        SemFiltro,           // no rule group and no account grouping
        ContratoObrigatorio, // several currencies without a contract
        InicioInvalido,
        FimInvalido,
        MesAnoInvalido, // guaranteed minimum: the billing month
        Cancelada,      // the user cancelled: the worksheet is closed
    };
    Situacao situacao = Situacao::Pronta;
    QString mensagem; // the message the user is shown
    bool pronta() const { return situacao == Situacao::Pronta; }
};

// The criteria of the per-folder copy kept for the generation: one line per
// folder, neither grouped by account nor detailed.
CriteriosFatCont criteriosCopiaPorPasta(CriteriosFatCont c);

class PlanilhaFaturamento {
public:
    // The default contract of a client and account (lines without contract).
    using ContratoPadrao = std::function<QString(const QString& cliente, const QString& prConta)>;

    // prefixo names the table ("fatvar", "fatpastas"); a number makes it unique.
    explicit PlanilhaFaturamento(db::Database db, const QString& prefixo = QStringLiteral("fatvar"));
    ~PlanilhaFaturamento();
    PlanilhaFaturamento(const PlanilhaFaturamento&) = delete;
    PlanilhaFaturamento& operator=(const PlanilhaFaturamento&) = delete;

    // Checks the criteria and, when they are sound, builds the worksheet
    // with every ticked rule group (dropping the previous one first). The
    // run's progress goes to avanco before each step (see passos); a false
    // answer cancels it: nothing written stays and the worksheet is closed.
    ResultadoPesquisa pesquisa(const CriteriosFatCont& c, const ui::Avanco& avanco = {});
    // The steps pesquisa takes with these criteria (its kinds in order).
    static std::vector<int> passos(const CriteriosFatCont& c);

    // The checks of the filter panel's state, before anything is dropped.
    static ResultadoPesquisa valida(const CriteriosFatCont& c);

    // The steps of pesquisa, for a caller (or a test) that runs kinds alone:
    // check and create the empty worksheet, then add one kind's lines.
    ResultadoPesquisa abre(const CriteriosFatCont& c);
    void aplicaTipo(int tipoFat);

    // The worksheet as the grid shows it: equal lines added up with the
    // settings' apportionment, active clients only when asked, the
    // contract's lines only when one is given; by client name and account.
    std::vector<LinhaPlanilha> linhas() const;
    // Every row of the table as the kinds wrote it, in insertion order.
    std::vector<LinhaPlanilha> linhasBrutas() const;
    // The (contract, client) pairs linhas() holds for a worksheet of every
    // contract (the criteria name none), by kind: the project groups
    // (kinds 1 to 3) and the conditions (the others). Read in one statement
    // without building the lines.
    struct ContratosComLinhas {
        QSet<QString> grupos;
        QSet<QString> condicoes;
    };
    ContratosComLinhas contratosComLinhas() const;
    // The pair's key in ContratosComLinhas.
    static QString chaveContrato(const QString& contrato, const QString& cliente)
    {
        return contrato + QChar(0) + cliente;
    }

    bool aberta() const { return m_aberta; }
    const QString& tabela() const { return m_tabela; }
    void fecha(); // drops the worksheet; errors ignored

    void setContratoPadrao(ContratoPadrao f) { m_contratoPadrao = std::move(f); }
    // The kinds' lines written into the worksheet table and read back from
    // it, as every worksheet did before they stayed in memory (the
    // comparison with the former path); from the next search on.
    void setLinhasNaTabela(bool naTabela) { m_linhasNaTabela = naTabela; }
    // For a caller that reads only contratosComLinhas (from the next search
    // on): once a contract and client have a line of a group of kinds, the
    // group's later kinds look for no more of theirs. linhas() and
    // linhasBrutas() then answer nothing.
    void setSoContratosComLinhas(bool so) { m_soContratos = so; }

private:
    std::vector<LinhaPlanilha> le(const QString& sql) const;
    // The final selection of the lines kept in memory; nullopt when the
    // table holds lines too (written after the search).
    std::optional<std::vector<LinhaPlanilha>> linhasDaMemoria() const;
    // Moves the lines kept in memory into the table.
    void despejaMemoria() const;
    // Writes the rows of the lines kept in memory that have none yet.
    void escreveGrupos() const;
    // The lines of the criteria's contract among those given (all without one).
    std::vector<LinhaPlanilha> doContrato(std::vector<LinhaPlanilha> todas) const;

    db::Database m_db;
    QString m_tabela;
    bool m_aberta = false;
    bool m_linhasNaTabela = false;
    bool m_soContratos = false;
    CriteriosFatCont m_criterios;
    QDate m_inicio;
    QDate m_fim;
    ContratoPadrao m_contratoPadrao;
    struct Contexto;
    std::shared_ptr<Contexto> m_ctx;
};

// The due date a client's billing day gives on a day, as "dd/MM/yyyy": the
// invoices' billing-day rule (VencimentoDiaFaturamento) from today. Empty for
// an empty billing day.
QString VencimentoPeloDiaFaturamento(int diaFat, const QDate& hoje);

} // namespace lavrix::billing

namespace lavrix::billing {

// The text the grid shows for a line ("Descrição"): the first description,
// or for installations that sign their invoices the fee heading, the three
// descriptions and the signature lines.
QString ExtProcesso(const LinhaPlanilha& linha, const QString& perfil, const QStringList& assinaturas);

} // namespace lavrix::billing
