/*
 * Reads and writes the lists and names the workflow designer works with, through plain SQL on the
 * caller's database. Choice lists pair a display text with a stored code, and the conversion
 * functions move between comma-separated codes and list positions with a shared splitter, so
 * spaces and empty parts are dropped the same way throughout. Scope lists live in four tables of
 * the same shape, chosen from one mapping that both the read and the replace use. Sub-status names
 * are stored as text in several tables, which is why a use count, a delete warning and a rename
 * each visit more than one. Nothing is kept between calls, except the time-sheet statuses that
 * datamGer() holds.
 */
#include "workflow/rules/regrascadastroworkflow.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/db/query.h"
#include "workflow/rules/tworkflow_regras.h"

namespace lavrix::workflow {

namespace {

// Splits a comma text into trimmed, non-blank parts: " 10, ,20," gives "10" and "20".
// SkipEmptyParts alone would keep a part made of spaces, hence the second test.
QStringList partes(const QString& texto)
{
    QStringList r;
    for (const QString& p : texto.split(u',', Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty()) r << p.trimmed();
    return r;
}

// Expects the code in the first selected column and the description in the second, because values
// are read by position. With comCodigo the display reads "12 - Text"; the stored value is the bare
// code either way.
void leLista(db::Database& db, ListaEscolha& lista, const QString& sql, bool comCodigo)
{
    db::Query q = db.select(sql);
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        const QString descricao = q.value(1).toString();
        lista.adiciona(comCodigo ? codigo + QStringLiteral(" - ") + descricao : descricao, codigo);
    }
}

// These names go straight into SQL text, so they must stay fixed literals and never come from
// input.
struct TabelaEscopo {
    const char* tabela;
    const char* dono;
    const char* coluna;
    const char* chave;
};

TabelaEscopo tabelaEscopo(Escopo e)
{
    switch (e) {
    case Escopo::Setores: return {"Rirod_Pastas_workflow_setor", "PWS_PW_ID", "PWS_Setor", "PWS_ID"};
    case Escopo::Clientes: return {"Rirod_Pastas_workflow_cliente", "PWS_PW_ID", "PWS_cliente", "PWS_ID"};
    case Escopo::TiposProjeto: return {"Rirod_Pastas_workflow_tipoP", "PWTP_PW_ID", "PWTP_TipoP", "PWTP_ID"};
    case Escopo::Unidades: break;
    }
    // Unidades leaves the switch and lands here, so a value outside the enum would also get the
    // unit table.
    return {"Rirod_Pastas_workflow_unidade", "PWS_PW_ID", "PWS_unidade", "PWS_ID"};
}

} // namespace

// With values A, B, A in the list, "A,X" becomes "0,2": the inner loop does not stop at the first
// hit, and X has no position. Positions count from zero.
QString codigosParaPosicoes(const QString& codigos, const ListaEscolha& lista)
{
    QStringList r;
    for (const QString& c : partes(codigos))
        for (int i = 0; i < lista.valores.size(); ++i)
            if (lista.valores.at(i) == c) r << QString::number(i);
    return r.join(u',');
}

QString posicoesParaCodigos(const QString& posicoes, const ListaEscolha& lista)
{
    QStringList r;
    for (const QString& p : partes(posicoes)) {
        bool ok = false;
        const int i = p.toInt(&ok);
        // Text that is not a number and positions outside the list are skipped, so with three
        // values "0,7,x" yields just the first one.
        if (ok && i >= 0 && i < lista.valores.size()) r << lista.valores.at(i);
    }
    return r.join(u',');
}

QString codigosParaExibicao(const QString& codigos, const ListaEscolha& lista)
{
    QStringList r;
    for (const QString& c : partes(codigos)) {
        // Unlike codigosParaPosicoes, this takes the first position of a repeated code, so each
        // code gives at most one line.
        const int i = lista.valores.indexOf(c);
        if (i >= 0) r << lista.exibicao.at(i);
    }
    return r.join(u'\r');
}

ListaEscolha leListaEscolha(db::Database& db, Escolha qual)
{
    ListaEscolha l;
    // Leaves out codes ending in "."; COALESCE keeps rows whose code is NULL. The spaces at both
    // ends matter, since the text is joined directly to a table name and to what follows.
    const QString folha = QStringLiteral(" WHERE COALESCE(Codigo, '') NOT LIKE '%.' ");
    switch (qual) {
    case Escolha::Setores:
        leLista(db, l, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Codigo"), true);
        break;
    case Escolha::Clientes: {
        db::Query q = db.select(QStringLiteral("SELECT Codigo, Razao, Nome FROM Rirod_CliFor WHERE Status = 'Ativo' AND "
                                               "COALESCE(TipoCF, '') <> 'F' ORDER BY Nome"));
        while (q.next()) {
            const QString razao = q.text("Razao");
            // The company name is shown, and Nome stands in when it is blank. The order comes from
            // Nome, so the displayed texts may not look alphabetical.
            l.adiciona(razao.trimmed().isEmpty() ? q.text("Nome") : razao, q.text("Codigo"));
        }
        break;
    }
    case Escolha::Decisoes:
        leLista(db, l, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_decisoes ORDER BY Descricao"), true);
        break;
    case Escolha::TiposServico:
        leLista(db, l, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Codigo") + folha + QStringLiteral("ORDER BY Descricao"),
                true);
        break;
    case Escolha::StatusPrazo:
        l.adiciona(QStringLiteral("0 - Ativos"), QStringLiteral("0"));
        l.adiciona(QStringLiteral("1 - Inativos"), QStringLiteral("1"));
        l.adiciona(QStringLiteral("2 - A Confirmar"), QStringLiteral("2"));
        break;
    case Escolha::StatusFicha: {
        core::TDatam_Ger& dm = core::datamGer();
        // The statuses are loaded on first need; an empty list is what triggers the load.
        if (dm.statusFichaTempo().isEmpty()) dm.IniciaStatusFichaTempo();
        // Walking the numbers 0 to 3 on the outside sorts the entries by status, whatever order
        // the data module holds them in. Other status numbers are not offered.
        for (int n = 0; n <= 3; ++n)
            for (const core::StatusFichaTempo& s : dm.statusFichaTempo())
                if (s.status == n) l.adiciona(QString::number(n) + QStringLiteral(" - ") + s.descricao, QString::number(n));
        break;
    }
    case Escolha::Movimentos:
        leLista(db, l, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_CodMov ORDER BY Codigo"), true);
        break;
    case Escolha::TiposProjeto:
        leLista(db, l, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP") + folha + QStringLiteral("ORDER BY Descricao"),
                false);
        break;
    case Escolha::Unidades:
        leLista(db, l,
                QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade") + folha +
                    QStringLiteral("AND COALESCE(inativo, 0) = 0 ORDER BY Descricao"),
                true);
        break;
    case Escolha::Tribunais:
        leLista(db, l, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais") + folha + QStringLiteral("ORDER BY Descricao"),
                false);
        break;
    }
    return l;
}

QString leEscopo(db::Database& db, Escopo escopo, int pwId)
{
    // Only identifiers are put in with arg(); the status id stays a bound parameter. Ordering by
    // the key column returns the codes by row id, not by code.
    const TabelaEscopo t = tabelaEscopo(escopo);
    db::Query q = db.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :id ORDER BY %4")
                                .arg(QLatin1String(t.coluna), QLatin1String(t.tabela), QLatin1String(t.dono), QLatin1String(t.chave)),
                            {{"id", pwId}});
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    return r.join(u',');
}

void gravaEscopo(db::Database& db, Escopo escopo, int pwId, const QString& codigos)
{
    const TabelaEscopo t = tabelaEscopo(escopo);
    // The delete and the inserts belong to one transaction, committed after the last insert, so
    // the old list is not given up before the new one is complete. Codes go in one by one in text
    // order, and a code written twice is stored twice.
    db::Transaction tr(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(QLatin1String(t.tabela), QLatin1String(t.dono)), {{"id", pwId}});
    for (const QString& c : partes(codigos))
        db.exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:id, :c)")
                    .arg(QLatin1String(t.tabela), QLatin1String(t.dono), QLatin1String(t.coluna)),
                {{"id", pwId}, {"c", c}});
    tr.commit();
}

int proximoGrupoChecagem(db::Database& db, int pwId)
{
    // Groups 1 and 3 give 4, as gaps are not filled; a status without groups gives 1. The maximum
    // covers every WC_tipo_grupo, so a number is not shared between kinds of group.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Wc_grupo), 0) + 1 FROM Rirod_pastas_workflow_Checklist WHERE WC_PW_ID = :id"),
                     {{"id", pwId}})
        .toInt();
}

QStringList camposCatalogoPasta(db::Database& db)
{
    // A NULL in ativo counts as active here.
    db::Query q = db.select(QStringLiteral(
        "SELECT c.nome_campo FROM Rirod_pastas_workflow_campos c JOIN Rirod_pastas_workflow_tabelas t ON t.id = c.id_workflow_tabelas "
        "WHERE t.descricao_tabela = :t AND COALESCE(c.ativo, 1) <> 0 ORDER BY c.id"),
                            {{"t", QStringLiteral("Pasta")}});
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    return r;
}

QString descricaoCampoPasta(db::Database& db, const QString& campo)
{
    // The field name alone is matched, without regard to its table or active flag; the lowest id
    // wins when several rows carry it.
    return db.scalar(QStringLiteral("SELECT descricao_campo FROM Rirod_pastas_workflow_campos WHERE nome_campo = :c ORDER BY id LIMIT 1"),
                     {{"c", campo}})
        .toString();
}

QStringList tabelasCatalogo(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT descricao_tabela FROM Rirod_pastas_workflow_tabelas WHERE ativo = 1 ORDER BY id"));
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    return r;
}

bool filtroAvancadoAceito(db::Database& db, const QString& tabela, const QString& texto)
{
    return TWorkflow_Regras::FiltroAvancadoAceito(db, tabela, texto);
}

QString avisoMovimentoReferencia(db::Database& db, const QString& codmov, int pwId)
{
    db::Query q = db.select(QStringLiteral("SELECT C.Descricao AS mov, W.PW_Descricao AS wf FROM Rirod_MovPrazoRef_Assoc A "
                                           "JOIN Rirod_CodMov C ON C.Codigo = A.codmov "
                                           "JOIN Rirod_Pastas_workflow W ON W.PW_ID = A.id_workflow "
                                           "WHERE A.codmov = :c AND A.id_workflow = :w"),
                            {{"c", codmov}, {"w", pwId}});
    // The joins need the movement and the workflow to exist as well as the link; without all three
    // there is no warning.
    if (!q.next()) return {};
    return QStringLiteral("*** ATENÇÃO ***\r A movimentação ") + codmov + QStringLiteral(" - \"") + q.text("mov") +
           QStringLiteral("\" já está vinculada com o WorkFlow ") + QString::number(pwId) + QStringLiteral(" - \"") +
           q.text("wf") + QStringLiteral("\" ");
}

int usoSubStatusRenomear(db::Database& db, const QString& nome)
{
    // One total for folders and workflow rows: 3 folders and 2 workflow rows give 5.
    return db.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM Rirod_Pastas WHERE PA_WSub_Descricao = :s) + "
                                    "(SELECT COUNT(*) FROM Rirod_Pastas_workflow WHERE PW_WSub_Descricao = :s)"),
                     {{"s", nome}})
        .toInt();
}

QString avisoExclusaoSubStatus(db::Database& db, const QString& nome)
{
    const auto conta = [&](const char* sql) { return db.scalar(QString::fromLatin1(sql), {{"s", nome}}).toInt(); };
    const int pastas = conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE PA_WSub_Descricao = :s");
    const int workflows = conta("SELECT COUNT(*) FROM Rirod_Pastas_workflow WHERE PW_WSub_Descricao = :s");
    const int acoes = conta("SELECT COUNT(*) FROM Rirod_pastas_workflow_Mostrar WHERE Pwm_WSub = :s");
    // One use in any of the three tables is enough to refuse the delete. Two folders and one
    // action give two lines and the closing sentence, with no line for workflows.
    if (pastas + workflows + acoes == 0) return {};
    QString r;
    if (pastas > 0) r += QStringLiteral("Existem %1 Pasta(s) vinculadas com o SubStatus selecionado.\r\r").arg(pastas);
    if (workflows > 0)
        r += QStringLiteral("Existem %1 Registro(s) de WorkFlow vinculadas com o SubStatus selecionado.\r\r").arg(workflows);
    if (acoes > 0) r += QStringLiteral("Existem %1 Ações de WorkFlow vinculadas com o SubStatus selecionado.\r\r").arg(acoes);
    return r + QStringLiteral("Não será possível realizar a exclusão do registro.");
}

void propagaNomeSubStatus(db::Database& db, const QString& antigo, const QString& novo)
{
    // The name itself links these tables, so all three updates must succeed together; otherwise
    // some rows would still point to the old name. The three statements share these parameters.
    const db::Params p{{"novoSub", novo}, {"antigoSub", antigo}};
    db::Transaction tr(db);
    db.exec(QStringLiteral("UPDATE Rirod_pastas_workflow_Mostrar SET Pwm_WSub = :novoSub WHERE Pwm_WSub = :antigoSub"), p);
    db.exec(QStringLiteral("UPDATE Rirod_Pastas SET PA_WSub_Descricao = :novoSub WHERE PA_WSub_Descricao = :antigoSub"), p);
    db.exec(QStringLiteral("UPDATE Rirod_Pastas_workflow SET PW_WSub_Descricao = :novoSub WHERE PW_WSub_Descricao = :antigoSub"), p);
    tr.commit();
}

} // namespace lavrix::workflow
