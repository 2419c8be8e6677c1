/*
 * Copies a contract by building INSERT … SELECT statements from each table's current column list,
 * so the database moves the values and mostly keys pass through the program. copiaContrato checks
 * the request, opens the transaction and copies the contract row before the tables that refer to
 * it. Tables without dependants are copied in one statement; where dependants exist, each row is
 * copied alone so that its new key can be given to them. An exception on the way leaves before the
 * commit and is answered as Falhou.
 */
#include "contracts/rules/copiacontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QStringList>
#include <stdexcept>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace copiacontrato_sql {

// The columns of a table, in order, as the database names them.
QStringList colunasDe(db::Database& db, const QString& tabela)
{
    // The condition matches no row, yet the result still carries the column names. A column added
    // to the table later is therefore copied without a change here.
    auto q = db.select(s("SELECT * FROM ") + tabela + s(" WHERE 1 = 0"));
    QStringList l;
    for (int i = 0; i < q.columnCount(); ++i) l << q.columnName(i);
    return l;
}

// INSERT … SELECT of the rows of `tabela` whose `filtro` column equals
// :origem, leaving out the key `chave` (given by the database) and putting
// the value :<lower name> in place of each column of `trocas`.
QString insercaoCopia(db::Database& db, const QString& tabela, const QString& chave, const QString& filtro,
                      const QStringList& trocas, bool retornaChave)
{
    // Both lists grow together, so a position names the same column on each side. For columns Id,
    // Contrato, Valor with key Id and Contrato replaced, the result is INSERT INTO T (Contrato,
    // Valor) SELECT COALESCE(:contrato, Contrato), Valor FROM T WHERE Contrato = :origem. Table
    // and column names go into the text as they are, so they must be fixed names and not user
    // input.
    QStringList destino, origem;
    for (const QString& c : colunasDe(db, tabela)) {
        // An empty key leaves no column out, as for Rirod_Contratos, where the number itself is
        // replaced.
        if (!chave.isEmpty() && c.compare(chave, Qt::CaseInsensitive) == 0) continue;
        destino << c;
        // A replaced column falls back to the source row's own value when null is bound to it. Its
        // parameter is the column name in lower case, and callers must bind that spelling.
        bool trocada = false;
        for (const QString& t : trocas)
            if (c.compare(t, Qt::CaseInsensitive) == 0) trocada = true;
        // COALESCE gives the value the column's type on both engines.
        origem << (trocada ? s("COALESCE(:") + c.toLower() + s(", ") + c + s(")") : c);
    }
    QString sql = s("INSERT INTO ") + tabela + s(" (") + destino.join(s(", ")) + s(") SELECT ") + origem.join(s(", ")) +
                  s(" FROM ") + tabela + s(" WHERE ") + filtro + s(" = :origem");
    // Needs a key name. The callers that ask for it filter by the key, so one row is inserted and
    // db.scalar reads its new key.
    if (retornaChave) sql += s(" RETURNING ") + chave;
    return sql;
}

// Copies the rows of the contract in a table without dependants.
void copiaTabela(db::Database& db, const char* tabela, const char* chave, const char* coluna, const QString& de,
                 const QString& para)
{
    // The same column selects the old rows and receives the new number, hence two parameters:
    // :origem for the old value and the column's own name for the new one.
    db.exec(insercaoCopia(db, s(tabela), s(chave), s(coluna), {s(coluna)}, false),
            {{s("origem"), de}, {s(coluna).toLower(), para}});
}

// Copies the rows of the contract in a table whose rows have dependants,
// one by one, and then each row's dependants under the new key.
void copiaComFilhos(db::Database& db, const char* tabela, const char* chave, const char* coluna, const char* filha,
                    const char* chaveFilha, const char* colunaPai, const QString& de, const QVariant& para)
{
    // The keys are all read before the first insert, so the query is not still being walked while
    // its table grows. The order makes the copies follow their sources.
    QList<QVariant> chaves;
    auto q = db.select(s("SELECT %1 FROM %2 WHERE %3 = :c ORDER BY %1").arg(s(chave), s(tabela), s(coluna)),
                       {{s("c"), de}});
    while (q.next()) chaves << q.value(0);
    // The text of both statements depends on the columns and not on the row, so each is built once
    // and run again with other values.
    const QString umaLinha = insercaoCopia(db, s(tabela), s(chave), s(chave), {s(coluna)}, true);
    const QString filhos = insercaoCopia(db, s(filha), s(chaveFilha), s(colunaPai), {s(colunaPai)}, false);
    for (const QVariant& antiga : chaves) {
        // The insert answers the key the database gave the copy, and the dependants are then
        // selected by the old key and written under the new one. If row 7 is copied as 31, the
        // dependants of 7 are repeated with 31 as their parent.
        const QVariant nova = db.scalar(umaLinha, {{s("origem"), antiga}, {s(coluna).toLower(), para}});
        db.exec(filhos, {{s("origem"), antiga}, {s(colunaPai).toLower(), nova}});
    }
}

} // namespace copiacontrato_sql



ResultadoCopiaContrato copiaContrato(db::Database& db, const PedidoCopiaContrato& p, QString* erro)
{
    // The trimmed values are used for the checks and for the writing alike, so a number of spaces
    // only counts as not given.
    const QString origem = p.origem.trimmed();
    const QString novo = p.novoNumero.trimmed();
    const QString cliente = p.cliente.trimmed();
    if (origem.isEmpty()) return ResultadoCopiaContrato::FaltaOrigem;
    if (novo.isEmpty()) return ResultadoCopiaContrato::FaltaNumero;
    if (cliente.isEmpty()) return ResultadoCopiaContrato::FaltaCliente;
    auto existe = [&db](const QString& n) {
        return db.scalar(s("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), n}}).toInt() > 0;
    };
    try {
        // The source is looked up before the new number, so when both are wrong the user hears
        // about the source.
        if (!existe(origem)) return ResultadoCopiaContrato::OrigemNaoEncontrada;
        if (existe(novo)) return ResultadoCopiaContrato::NumeroExistente;
        db::Transaction t(db);
        // No key is left out because Numero is itself among the replaced columns. Apart from
        // Numero, Cliente and Master, the columns keep the source's values.
        db.exec(copiacontrato_sql::insercaoCopia(db, s("Rirod_Contratos"), QString(), s("Numero"), {s("Numero"), s("Cliente"), s("Master")}, false),
                {{s("origem"), origem}, {s("numero"), novo}, {s("cliente"), cliente}, {s("master"), 0}});
        copiacontrato_sql::copiaComFilhos(db, "Rirod_Desp_Contrato", "DCT_Id", "Contrato", "Rirod_Desp_Contrato_Cidade", "DCC_Id",
                       "DCC_DCT_Id", origem, novo);
        copiacontrato_sql::copiaTabela(db, "Rirod_Ft_Contrato", "Id", "Contrato", origem, novo);
        copiacontrato_sql::copiaTabela(db, "Rirod_Fixo_Contrato", "FC_Id", "Contrato", origem, novo);
        copiacontrato_sql::copiaTabela(db, "Rirod_Proc_Contrato", "ident", "Contrato", origem, novo);
        copiacontrato_sql::copiaTabela(db, "Rirod_TipoS_Contrato", "Id", "Contrato", origem, novo);
        copiacontrato_sql::copiaTabela(db, "Rirod_Comis_Contrato", "Id", "Contrato", origem, novo);
        copiacontrato_sql::copiaTabela(db, "Rirod_ContSetorCar", "Num_id", "Contrato", origem, novo);
        copiacontrato_sql::copiaComFilhos(db, "rirod_workflow", "ident", "contrato", "rirod_workflow_dependencia", "ident", "workflow",
                       origem, novo);
        copiacontrato_sql::copiaComFilhos(db, "rirod_contrato_fatprocesso", "ident", "Contrato", "rirod_contrato_fatprocesso_excecao", "Id",
                       "fat_ident", origem, novo);
        if (p.documentos) {
            copiacontrato_sql::copiaTabela(db, "Rirod_Doc_Contrato", "Id_Doc", "Contrato", origem, novo);
            // The store's entries point to the same stored files; their
            // versions follow them.
            QList<QVariant> docs;
            // Codigo_OR is only meaningful together with Tabela_OR; without the first condition,
            // entries of another table with an equal code would be copied too.
            auto q = db.select(s("SELECT ID_doc FROM Rirod_Ged_Main WHERE Tabela_OR = 'Contrato' AND Codigo_OR = :c "
                                 "ORDER BY ID_doc"),
                               {{s("c"), origem}});
            while (q.next()) docs << q.value(0);
            // The same two steps as copiaComFilhos, written out because the entries are chosen by
            // two columns and each copy also needs a link row.
            const QString umDoc = copiacontrato_sql::insercaoCopia(db, s("Rirod_Ged_Main"), s("ID_doc"), s("ID_doc"), {s("Codigo_OR")}, true);
            const QString versoes = copiacontrato_sql::insercaoCopia(db, s("Rirod_Ged_Hist"), s("id_hist"), s("Id_doc"), {s("Id_doc")}, false);
            for (const QVariant& antigo : docs) {
                // Must come before the two statements below: the versions need the new key, and
                // the link row is read from the copied entry, where Codigo_OR already holds the
                // new number.
                const QVariant novoDoc = db.scalar(umDoc, {{s("origem"), antigo}, {s("codigo_or"), novo}});
                db.exec(versoes, {{s("origem"), antigo}, {s("id_doc"), novoDoc}});
                // The copy shows under the new contract through its own link row.
                db.exec(s("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) "
                          "SELECT Tabela_OR, Codigo_OR, COALESCE(Id_OR, 0), ID_doc FROM Rirod_Ged_Main WHERE ID_doc = :d"),
                        {{s("d"), novoDoc}});
            }
        }
        // The last step of the try block, so a failure in any copy above skips it.
        t.commit();
    } catch (const std::exception& e) {
        // The technical text goes to `erro` when the caller gave one; the user's message for
        // Falhou stays general.
        if (erro) *erro = QString::fromUtf8(e.what());
        return ResultadoCopiaContrato::Falhou;
    }
    return ResultadoCopiaContrato::Copiado;
}

QString mensagemCopiaContrato(ResultadoCopiaContrato r, const PedidoCopiaContrato& p)
{
    switch (r) {
    case ResultadoCopiaContrato::Copiado: return s("Contrato copiado com sucesso.");
    case ResultadoCopiaContrato::FaltaOrigem: return s("Por favor, informe o contrato original.");
    case ResultadoCopiaContrato::FaltaNumero: return s("Por favor, informe o número do novo contrato.");
    case ResultadoCopiaContrato::FaltaCliente: return s("Por favor, informe o cliente/fornecedor.");
    case ResultadoCopiaContrato::OrigemNaoEncontrada:
        return s("O contrato ") + p.origem.trimmed() + s(" não foi encontrado na base de dados.");
    case ResultadoCopiaContrato::NumeroExistente:
        return s("O contrato ") + p.novoNumero.trimmed() + s(" já existe na base de dados.");
    // Leaves the switch for the general text below, which also answers a value outside the
    // enumeration.
    case ResultadoCopiaContrato::Falhou: break;
    }
    return s("Não foi possível realizar a cópia. Tente novamente.");
}

} // namespace lavrix::contracts
