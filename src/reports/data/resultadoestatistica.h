#pragma once
// The statistics screen's result (ImprimeGeral): one statement over
// VW_Rirod_Pastas_Comp_Estatisticas made from the folder selection, the
// condition tabs' texts, the folder tab's lines and the chosen grouping
// fields, every value bound. A listing ("Processos (Muitos dados)") returns
// the folders, optionally with the rows of one related kind, limited per
// folder, read on demand (ListagemEstatistica). A count ("Quantidades/
// valores") reads the folders of each group and counts and sums them here:
// every folder of a group once (its cause, corrected cause and probable
// values), the corrected value computed as the report prints compute it,
// the groups told apart by the values as the database returns them.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "reports/data/condicoesestatistica.h"
#include "reports/data/selecaoestatistica.h"
#include "reports/rules/agrupamentoestatistica.h"
#include "reports/rules/filtrocondicoes.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace lavrix::reports {

enum class MostrarEstatistica { Quantidades, Processos };
enum class ContagemEstatistica { Processos, Objetos, Movimentacoes };

struct PedidoResultadoEstatistica {
    MostrarEstatistica mostrar = MostrarEstatistica::Quantidades;
    ContagemEstatistica contagem = ContagemEstatistica::Processos;
    bool pastasSemMovContagem = false;  // the bottom "Pastas sem Movimentações"
    QList<CampoAgrupamento> agrupamento;
    SelecaoPastasEstatistica selecao;
    // The nine tabs' conditions (MontaSQLViewAba), in tab order; empty ones skipped.
    QList<db::SqlCondition> condicoesAbas;
    // Tabs whose filters act on the listed rows: their views are joined.
    QSet<AbaEstatistica> abasAplicadas;
    // The kinds shown as rows (a listing only), any of the nine tabs but folders.
    QSet<AbaEstatistica> comoLinhas;
    bool pastasSemMovimentacoes = false;  // the movement tab's box: movement rows by a left join
    OpcoesAbaEstatistica::Autorizacao autorizacao = OpcoesAbaEstatistica::Autorizacao::Autorizadas;
    // The folder tab's lines (already tested), over the view.
    db::SqlCondition condicaoPastas;
    // CondicaoExtra: " AND 1=0 " (an empty result with its columns).
    bool resultadoVazio = false;
    QString limite = QStringLiteral("0");  // "Qtd. de movimentações"
    bool datasDecrescentes = true;         // "Ordenação de datas"
    bool movimentacoesSegundoItem = false; // "Mostrar Movimentações no Grid " on its second item, shown or not
    QDate dataCorrecao;                    // invalid: today
};

struct ResultadoEstatistica {
    QStringList colunas;
    std::vector<QVariantList> linhas;  // amounts as Currency variants
    QString instrucao;                 // the statement with its bound values, for the clipboard
    int coluna(const QString& nome) const;  // without regard to case; -1 when none
};

// The movement limit: a whole number; nullopt when it is not one.
std::optional<int> limiteMovimentacoes(const QString& texto);

// The statement (a listing's rows; a count's folders by group), for the
// engine that runs it. Throws std::runtime_error("Qtd. de movimentações
// inválida.") for a limit that is not a whole number.
db::SqlCondition InstrucaoResultadoEstatistica(const PedidoResultadoEstatistica& pedido, db::Engine motor);

// Runs it and makes the grid's rows (a listing: every page). Database
// errors and the limit's error reach the caller.
ResultadoEstatistica LeResultadoEstatistica(db::Database& db, const PedidoResultadoEstatistica& pedido);

// A listing read on demand: the folders that pass are found at once (their
// codes, in the listing's order), their rows are read a page of folders at
// a time, so a folder's rows come whole (ordered by date, limited, numbered)
// and the values the views leave to the program are computed for the rows
// read only: a movement's Valor_corrigido and an object's corrected values,
// as the case-folder prints compute them.
class ListagemEstatistica {
public:
    static constexpr int kPastasPorPagina = 200;
    // Runs the folder list and reads the first page; throws as LeResultadoEstatistica.
    ListagemEstatistica(db::Database& db, const PedidoResultadoEstatistica& pedido, int pastasPorPagina = kPastasPorPagina);
    ~ListagemEstatistica();
    // The columns, the statement's text and the first page's rows.
    const ResultadoEstatistica& inicio() const;
    bool temMais() const;
    // The next page's rows (empty when none), read on `db` (the listing
    // keeps no connection); database errors reach the caller.
    std::vector<QVariantList> proximaPagina(db::Database& db);
    // How many folders the listing has.
    int pastas() const;

private:
    struct Estado;
    std::vector<QVariantList> leia(db::Database& db, int quantas);
    void corrigeLinhas(db::Database& db, const QStringList& colunas, std::vector<QVariantList>& linhas);
    std::shared_ptr<Estado> d;
};

// The statement's text followed by its values, one per line.
QString textoComValores(const db::SqlCondition& instrucao);

} // namespace lavrix::reports
