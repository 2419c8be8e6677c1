#include "folders_quick/folder_copy/duplicapasta.h"

#include "core/recusalavrix.h"
#include "core/routines/safesave.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "folders/movements/inseremovimentacao.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace lavrix::folders_quick {

namespace {

// The columns of a table that a copy carries over: every column but the
// identity, the row's change stamp (the copy gets its own) and those named.
QStringList colunasCopiadas(db::Database& db, const QString& tabela, const QStringList& fora)
{
    QStringList r;
    for (const core::ColunaInfo& c : core::colunasDaTabela(db, tabela)) {
        if (c.identidade || !db::isIdentifier(c.coluna)) continue;
        if (c.coluna.compare(QLatin1String("DtHoraAtualizacaoReg"), Qt::CaseInsensitive) == 0) continue;
        const bool excluida = std::any_of(fora.begin(), fora.end(), [&](const QString& f) {
            return f.compare(c.coluna, Qt::CaseInsensitive) == 0;
        });
        if (!excluida) r << c.coluna;
    }
    return r;
}

// A value given to INSERT ... SELECT for one column. PostgreSQL reads a bare
// parameter in a select list as text, so it is cast to the column's type;
// SQLite keeps the bound value as it is.
struct Extra {
    const char* coluna;
    const char* tipo; // VARCHAR, INTEGER or TIMESTAMP
};

// INSERT INTO t (cols, extras) SELECT cols, :extras FROM t WHERE cond.
QString copia(db::Database& db, const QString& tabela, const QStringList& cols, std::initializer_list<Extra> extras,
              const QString& condicao, bool comDataAtualizacao = false)
{
    QStringList destino = cols;
    QStringList origem = cols;
    const auto poe = [&](const QString& coluna, const char* tipo) {
        destino << coluna;
        const QString p = QLatin1Char(':') + coluna.toLower();
        origem << (db.engine() == db::Engine::PostgreSQL ? QStringLiteral("CAST(%1 AS %2)").arg(p, QLatin1String(tipo)) : p);
    };
    for (const Extra& e : extras) poe(QString::fromLatin1(e.coluna), e.tipo);
    if (comDataAtualizacao) poe(QStringLiteral("date_update"), "TIMESTAMP");
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
        .arg(tabela, destino.join(QStringLiteral(", ")), origem.join(QStringLiteral(", ")), condicao);
}

} // namespace

QString ProximoNumeroCodigo(db::Database& db, const QString& codigo, int tamanhoMascara)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    qlonglong maior = 0;
    db::Query q = db.select(QStringLiteral("SELECT Numero FROM Rirod_Pastas WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    while (q.next()) {
        const QString n = q.text(QStringLiteral("Numero")).trimmed();
        if (digitos.match(n).hasMatch()) maior = std::max(maior, n.toLongLong());
    }
    const QString proximo = QString::number(maior + 1);
    return proximo.size() <= 6 ? proximo.rightJustified(tamanhoMascara, QLatin1Char('0')) : proximo;
}

QString DuplicaPasta(db::Database& db, const PedidoDuplicacao& p, const QDateTime& agora)
{
    db::Transaction t(db);
    const QString mascara = db.scalar(QStringLiteral("SELECT Mask_Num_Proc FROM Rirod_Default_")).toString();
    const int tamanho = mascara.isEmpty() ? 6 : int(mascara.size());

    const QVariant antigo = db.scalar(QStringLiteral("SELECT Codigo_Comp FROM Rirod_Pastas WHERE id_pasta = :id"),
                                      {{QStringLiteral("id"), p.idPasta}});
    if (!antigo.isValid()) throw core::RecusaLavrix(QStringLiteral("Pasta de origem não encontrada."));
    const QString codigoAntigo = antigo.toString();

    db::Query cli = db.select(QStringLiteral("SELECT Codigo, Short_code FROM Rirod_CliFor WHERE id_cliente = :id"),
                              {{QStringLiteral("id"), p.idCliente}});
    if (!cli.next()) throw core::RecusaLavrix(QStringLiteral("Cliente não encontrado."));
    const QString cliente = cli.text(QStringLiteral("Codigo"));
    const QString codigo = p.codigo.isEmpty() ? cli.text(QStringLiteral("Short_code")) : p.codigo;
    const QString numero = p.numero.isEmpty() ? ProximoNumeroCodigo(db, codigo, tamanho) : p.numero;
    const QString novo = p.novoCodigoPasta.isEmpty() ? codigo + QLatin1Char('-') + numero : p.novoCodigoPasta;

    // The folder row.
    QStringList fora{QStringLiteral("Codigo"), QStringLiteral("Numero"), QStringLiteral("Codigo_Comp"),
                     QStringLiteral("Cliente"), QStringLiteral("date_update")};
    if (!p.distribuicoes)
        fora << QStringLiteral("Instancia") << QStringLiteral("Tribunal") << QStringLiteral("NumPrc1") << QStringLiteral("Comarca")
             << QStringLiteral("UF") << QStringLiteral("Varas") << QStringLiteral("num_varas") << QStringLiteral("cod_varas");
    const QStringList colsPasta = colunasCopiadas(db, QStringLiteral("Rirod_Pastas"), fora);
    const bool dataAtualizacao = db.columnExists(QStringLiteral("Rirod_Pastas"), QStringLiteral("date_update"));
    const int idNovo = db.scalar(copia(db, QStringLiteral("Rirod_Pastas"), colsPasta,
                                       {{"Codigo", "VARCHAR"}, {"Numero", "VARCHAR"}, {"Codigo_Comp", "VARCHAR"}, {"Cliente", "VARCHAR"}},
                                       QStringLiteral("id_pasta = :origem"), dataAtualizacao) +
                                     QStringLiteral(" RETURNING id_pasta"),
                                 {{QStringLiteral("codigo"), codigo},
                                  {QStringLiteral("numero"), numero},
                                  {QStringLiteral("codigo_comp"), novo},
                                  {QStringLiteral("cliente"), cliente},
                                  {QStringLiteral("date_update"), agora},
                                  {QStringLiteral("origem"), p.idPasta}})
                          .toInt();
    const db::Params destino{{QStringLiteral("codigo_comp"), novo}, {QStringLiteral("id_pasta"), idNovo},
                             {QStringLiteral("antigo"), codigoAntigo}};

    // Lawsuits first, in the order of their keys, so each old key has its
    // copy; written through the instance service, which keeps the new
    // folder's current row and mirrors it into the folder.
    QHash<qlonglong, qlonglong> distribuicoes;
    if (p.distribuicoes) {
        const QStringList cols = colunasCopiadas(db, QStringLiteral("Rirod_Distribuicao"),
                                                 {QStringLiteral("Codigo_Comp"), QStringLiteral("id_pasta")});
        QList<std::pair<qlonglong, QVariantMap>> antigas;
        db::Query q = db.select(QStringLiteral("SELECT D_Codigo, %1 FROM Rirod_Distribuicao WHERE Codigo_Comp = :antigo "
                                               "ORDER BY D_Codigo")
                                    .arg(cols.join(QStringLiteral(", "))),
                                destino);
        while (q.next()) {
            QVariantMap linha;
            for (const QString& c : cols) linha.insert(c, q.value(c));
            linha.insert(QStringLiteral("Codigo_Comp"), novo);
            linha.insert(QStringLiteral("id_pasta"), idNovo);
            antigas.append({q.toLongLong(QStringLiteral("D_Codigo")), linha});
        }
        folders::ServicoDistribuicao servico(db);
        for (const auto& [d, linha] : antigas) distribuicoes.insert(d, servico.insere(linha));
    }

    if (p.movimentacoes) {
        const QStringList cols = colunasCopiadas(
            db, QStringLiteral("Rirod_ProcMov"),
            {QStringLiteral("Codigo_Comp"), QStringLiteral("id_pasta"), QStringLiteral("Data_Mov"), QStringLiteral("M_Distribuicao")});
        const QString sql = copia(db, QStringLiteral("Rirod_ProcMov"), cols,
                                  {{"Codigo_Comp", "VARCHAR"}, {"id_pasta", "INTEGER"}, {"Data_Mov", "TIMESTAMP"},
                                   {"M_Distribuicao", "INTEGER"}},
                                  QStringLiteral("Ident = :ident")) +
                            QStringLiteral(" RETURNING Ident");
        QList<std::pair<qlonglong, QVariant>> movimentos;
        db::Query q = db.select(
            QStringLiteral("SELECT Ident, M_Distribuicao FROM Rirod_ProcMov WHERE Codigo_Comp = :antigo ORDER BY Ident"), destino);
        while (q.next()) movimentos.append({q.toLongLong(QStringLiteral("Ident")), q.value(QStringLiteral("M_Distribuicao"))});
        for (const auto& [ident, dist] : movimentos) {
            QVariant novaDist;
            if (p.distribuicoes)
                novaDist = dist.isNull() || !distribuicoes.contains(dist.toLongLong()) ? dist
                                                                                        : QVariant(distribuicoes.value(dist.toLongLong()));
            db::Params ps = destino;
            ps.insert(QStringLiteral("data_mov"), agora);
            ps.insert(QStringLiteral("m_distribuicao"), novaDist);
            ps.insert(QStringLiteral("ident"), ident);
            const int novoIdent = db.scalar(sql, ps).toInt();
            folders::AplicaRegrasMovimentacao(db, novoIdent, core::OrigemMovimentacao::CopiaPasta);
        }
    }

    if (p.objetos) {
        const QStringList cols = colunasCopiadas(db, QStringLiteral("Rirod_ObjetosMov"),
                                                 {QStringLiteral("Codigo_Comp"), QStringLiteral("id_pasta")});
        db.exec(copia(db, QStringLiteral("Rirod_ObjetosMov"), cols, {{"Codigo_Comp", "VARCHAR"}, {"id_pasta", "INTEGER"}},
                      QStringLiteral("Codigo_Comp = :antigo")),
                destino);
    }

    if (p.litisconsorcio) {
        for (const char* tabela : {"Rirod_Litis", "Rirod_Litis_NaoCliente"}) {
            const QString t = QString::fromLatin1(tabela);
            const QStringList cols = colunasCopiadas(db, t, {QStringLiteral("Codigo_Comp")});
            db.exec(copia(db, t, cols, {{"Codigo_Comp", "VARCHAR"}}, QStringLiteral("Codigo_Comp = :antigo")),
                    {{QStringLiteral("codigo_comp"), novo}, {QStringLiteral("antigo"), codigoAntigo}});
        }
    }
    t.commit();
    return novo;
}

} // namespace lavrix::folders_quick
