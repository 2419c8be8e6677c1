/*
 * Builds the search over the publication store, marks duplicates in the store and in the work
 * table, and words the outcome for the user. The search only returns SQL and parameters; the
 * caller runs it. Both analyses walk their candidates in a fixed order with one transaction each,
 * so a later candidate sees the marks of earlier ones and the first of a group stays as its
 * reference. Stored publications are changed through AlteraTratamentoPublicacoes, with status 4
 * and an action naming the reference.
 */
#include "publications/data/pesquisapublicacoes.h"

#include "core/routines/texto.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/rules/tratapublicacoes.h"
#include "platform/text/texthelpers.h"

#include <QSet>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

} // namespace

// An item's position is its status code. "Todas" lands on 5, outside the 0 to 4 that
// MontaPesquisaPublicacoes filters on, so picking it adds no status condition.
QStringList ItensStatusPesquisa()
{
    QStringList r;
    for (int i = 0; i <= 4; ++i) r << LegendaStatusPublicacao(i);
    return r << s("Todas");
}

ConsultaPublicacoes MontaPesquisaPublicacoes(const CriteriosPesquisaPublicacoes& c)
{
    ConsultaPublicacoes r;
    // The full text comes as memoTexto, while texto is an empty placeholder column. WHERE 1 = 1
    // lets each filter below start with AND, whichever of them are present.
    r.sql = s("SELECT id, publicador, usuario_publicador, config_param1, config_param2, config_param3, data_recebimento, usuario, "
              "numero_processo, data_publicacao, data_disponibilizacao, data_cadastro, pagina, jornal, orgao, vara, tribunal, "
              "cidade, '' AS texto, texto AS memoTexto, status, cod_publicacao, cod_arquivo, data_tratamento, usuario_tratamento, "
              "acao_tratamento, codigo_comp, CloneID FROM Rirod_Publicacoes WHERE 1 = 1");
    if (!c.publicadores.isEmpty()) {
        QStringList marcas;
        // Gives each provider its own parameter: two of them produce "publicador IN (:pub0,
        // :pub1)".
        for (int i = 0; i < c.publicadores.size(); ++i) {
            const QString nome = QStringLiteral("pub%1").arg(i);
            marcas << QLatin1Char(':') + nome;
            r.params.insert(nome, c.publicadores.at(i));
        }
        r.sql += s(" AND publicador IN (") + marcas.join(s(", ")) + s(")");
    }
    if (c.status >= 0 && c.status <= 4) {
        r.sql += s(" AND status = :status");
        r.params.insert(s("status"), c.status);
    }
    // Adds an inclusive range with two parameters named after the prefix: "dtr" gives
    // "data_recebimento BETWEEN :dtr1 AND :dtr2". Prefixes must stay distinct, or one period would
    // overwrite the other's values.
    const auto periodo = [&r](const char* coluna, const char* nome, const QVariant& de, const QVariant& ate) {
        const QString n = QLatin1String(nome);
        r.sql += QStringLiteral(" AND ") + QLatin1String(coluna) + QStringLiteral(" BETWEEN :") + n + QStringLiteral("1 AND :") + n
                 + QLatin1Char('2');
        r.params.insert(QLatin1String(nome) + QLatin1Char('1'), de);
        r.params.insert(QLatin1String(nome) + QLatin1Char('2'), ate);
    };
    // Widens the limits to whole minutes: 14:30:45 becomes 14:30:00 as a start and 14:30:59 as an
    // end, so records from the last chosen minute are not lost.
    const auto minuto = [](const QDateTime& d, bool fim) {
        const QTime t = d.time();
        return QDateTime(d.date(), QTime(t.hour(), t.minute(), fim ? 59 : 0));
    };
    if (c.recebimentoDe.isValid() && c.recebimentoAte.isValid())
        periodo("data_recebimento", "dtr", minuto(c.recebimentoDe, false), minuto(c.recebimentoAte, true));
    // These limits are plain dates, so the end is stretched to 23:59:59 to take in the last day.
    if (c.publicacaoDe.isValid() && c.publicacaoAte.isValid())
        periodo("data_publicacao", "dtp", QDateTime(c.publicacaoDe, QTime(0, 0)), QDateTime(c.publicacaoAte, QTime(23, 59, 59)));
    if (c.tratamentoDe.isValid() && c.tratamentoAte.isValid())
        periodo("data_tratamento", "dtt", minuto(c.tratamentoDe, false), minuto(c.tratamentoAte, true));
    // Only digits survive, so no wildcard reaches this LIKE and the whole number must match: 123
    // does not find 1234. Input without digits adds no filter.
    const QString digitos = core::ApenasNumeros(c.processo);
    if (!digitos.isEmpty()) {
        r.sql += s(" AND SoNumeros(numero_processo) LIKE :numprc");
        r.params.insert(s("numprc"), digitos);
    }
    // The column name doubles as the parameter name. Trimming only decides whether the filter
    // applies; the value is bound untrimmed, with its wildcards.
    const QList<std::pair<const char*, QString>> parecidos = {
        {"usuario", c.usuario}, {"config_param1", c.configParam1}, {"config_param2", c.configParam2}, {"config_param3", c.configParam3}};
    for (const auto& [coluna, valor] : parecidos)
        if (!valor.trimmed().isEmpty()) {
            r.sql += QStringLiteral(" AND %1 LIKE :%1").arg(QLatin1String(coluna));
            r.params.insert(QLatin1String(coluna), valor);
        }
    if (!c.texto.trimmed().isEmpty()) {
        // Column and value are folded alike so that they compare on equal terms. The added % signs
        // make it a "contains" search, and a % typed by the user still works as a wildcard.
        r.sql += s(" AND fold(texto) LIKE :texto");
        r.params.insert(s("texto"), db::fold(s("%") + c.texto + s("%")));
    }
    r.sql += s(" ORDER BY id");
    return r;
}

// Clones are replaced by their parents, repeats dropped and the ids sorted, so the lowest chosen
// id of a group becomes its reference. Choosing 12 (a clone of 5), 5 and 9 leaves 5 and 9; if
// these two are alike, 9 is marked with "DUPL.ID.REF:5", and on its own turn 9 is skipped because
// the group now has a duplicate.
int AnalisaDuplicadasArmazem(db::Database& db, const QList<qint64>& ids, const QString& usuario)
{
    struct Candidato {
        qint64 id;
        QString texto, numero;
        QDateTime data;
    };
    QList<Candidato> candidatos;
    QSet<qint64> vistos;
    QList<qint64> ordem;
    for (qint64 id : ids) {
        const QVariant pai = db.scalar(s("SELECT COALESCE(CloneID, 0) FROM Rirod_Publicacoes WHERE id = :i"), {{"i", id}});
        // COALESCE turns a null CloneID into 0, so an invalid result means that the id has no row.
        if (!pai.isValid()) continue;
        const qint64 candidato = pai.toLongLong() != 0 ? pai.toLongLong() : id;
        if (!vistos.contains(candidato)) {
            vistos.insert(candidato);
            ordem << candidato;
        }
    }
    std::sort(ordem.begin(), ordem.end());
    for (qint64 id : ordem) {
        db::Query q = db.select(s("SELECT texto, numero_processo, data_publicacao FROM Rirod_Publicacoes WHERE id = :i"), {{"i", id}});
        if (q.next()) candidatos << Candidato{id, q.value(0).toString(), q.value(1).toString(), q.value(2).toDateTime()};
    }
    // The publication date is compared exactly, time included. The CloneID test keeps clones out
    // of the comparison; they follow their parents further down.
    const QString mesmo = s("COALESCE(texto, '') = :t AND COALESCE(numero_processo, '') = :n AND data_publicacao = :d "
                            "AND COALESCE(CloneID, 0) = 0");
    int total = 0;
    for (const Candidato& c : candidatos) {
        // Each group commits by itself. The continue statements below leave before anything is
        // written, so skipping the commit loses nothing.
        db::Transaction tr(db);
        const db::Params p{{"t", c.texto}, {"n", c.numero}, {"d", c.data}, {"i", c.id}};
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Publicacoes WHERE %1 AND status = 4").arg(mesmo), p).toInt() > 0)
            continue;
        QList<qint64> marcadas;
        // Only untreated publications are marked, so those already treated keep their state. The
        // search covers the whole store, not just the chosen ids.
        db::Query q = db.select(QStringLiteral("SELECT id FROM Rirod_Publicacoes WHERE %1 AND id <> :i AND status = 0 ORDER BY id").arg(mesmo), p);
        while (q.next()) marcadas << q.value(0).toLongLong();
        if (marcadas.isEmpty()) continue;
        const MudancaTratamento mudanca{.status = 4, .acao = s("DUPL.ID.REF:") + QString::number(c.id), .usuario = usuario, .data = {}};
        AlteraTratamentoPublicacoes(db, marcadas, mudanca);
        total += int(marcadas.size());
        QList<qint64> clones;
        // Clones of the marked publications get the same change whatever their own status, but
        // they are not added to the total.
        for (qint64 m : marcadas) {
            db::Query qc = db.select(s("SELECT id FROM Rirod_Publicacoes WHERE CloneID = :m ORDER BY id"), {{"m", m}});
            while (qc.next()) clones << qc.value(0).toLongLong();
        }
        if (!clones.isEmpty()) AlteraTratamentoPublicacoes(db, clones, mudanca);
        AuditoriaPublicacao(db, s("ImportPub"), s("Duplicadas"), s("Clones"), c.numero, c.texto, usuario,
                            c.data.toString(QStringLiteral("dd/MM/yyyy")), double(c.id));
        tr.commit();
    }
    return total;
}

int AnalisaDuplicadasTrabalho(db::Database& db, const QList<int>& sequenciais, const QString& usuario)
{
    if (sequenciais.isEmpty()) return 0;
    QVariantList valores;
    for (int v : sequenciais) valores << v;
    const db::SqlCondition escolhidas = db::SqlCondition::in(s("Sequencial"), valores);
    // Looked up once for the whole selection: a single chosen row with CodPub -1 turns off the
    // store update for all the others too.
    const bool comArquivo =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND CodPub = -1").arg(TabelaTrabalho, escolhidas.text()),
                  escolhidas.params())
            .toInt()
        > 0;
    struct Linha {
        int seq;
        QString texto, numero, pasta, origem;
        QDateTime data;
        qint64 codPub;
    };
    QList<Linha> linhas;
    // The list is read before any marking, so it can hold rows that the loop itself marks later.
    // Rows without a CodPub sort as 0, ahead of those with a stored publication.
    db::Query q = db.select(QStringLiteral("SELECT Sequencial, Decisao, NumProcesso, Codigo_Comp, OrigemPub, Dt_Publicacao, CodPub FROM %1 "
                                           "WHERE %2 AND COALESCE(Duplicada, 0) = 0 ORDER BY COALESCE(CodPub, 0), Sequencial")
                                .arg(TabelaTrabalho, escolhidas.text()),
                            escolhidas.params());
    while (q.next())
        linhas << Linha{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString(), q.value(5).toDateTime(), q.value(6).toLongLong()};
    int total = 0;
    for (const Linha& l : linhas) {
        db::Transaction tr(db);
        const db::Params mesmo{{"t", l.texto}, {"n", l.numero}};
        // Skips rows whose text and lawsuit already have a duplicate. If rows 3 and 7 are alike, 3
        // marks 7; without this test 7 would then mark 3 and no reference would remain. Date and
        // folder are not compared here, unlike in the update below.
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE COALESCE(Decisao, '') = :t AND COALESCE(NumProcesso, '') = :n "
                                     "AND Duplicada = 1").arg(TabelaTrabalho),
                      mesmo)
                .toInt()
            > 0)
            continue;
        // Reaches matching rows across the whole work table, chosen or not. The row count returned
        // feeds the total, which therefore counts work rows and not stored publications.
        const int marcadas = db.exec(
            QStringLiteral("UPDATE %1 SET Duplicada = 1 WHERE Sequencial <> :s AND COALESCE(Decisao, '') = :t AND "
                           "COALESCE(NumProcesso, '') = :n AND Dt_Publicacao = :d AND COALESCE(Codigo_Comp, '') = :p AND "
                           "COALESCE(Importado, 0) = 0 AND COALESCE(Desprezada, 0) = 0 AND COALESCE(Duplicada, 0) = 0")
                .arg(TabelaTrabalho),
            {{"s", l.seq}, {"t", l.texto}, {"n", l.numero}, {"d", l.data}, {"p", l.pasta}});
        total += marcadas;
        if (marcadas > 0 && !comArquivo && l.origem != QLatin1String("logws") && l.origem != QLatin1String("rododuWS")) {
            QList<qint64> ids;
            // Several work rows can point to one publication, hence DISTINCT. The status test
            // leaves out publications already closed, so they keep the reference they were given.
            db::Query qa = db.select(QStringLiteral("SELECT DISTINCT p.id FROM Rirod_Publicacoes p JOIN %1 w ON w.CodPub = p.id "
                                                    "WHERE w.Duplicada = 1 AND w.OrigemPub LIKE 'Pub-%' AND p.status = 0 ORDER BY p.id")
                                         .arg(TabelaTrabalho));
            while (qa.next()) ids << qa.value(0).toLongLong();
            if (!ids.isEmpty())
                AlteraTratamentoPublicacoes(db, ids, {.status = 4, .acao = s("DUPL.ID.REF:") + QString::number(l.codPub),
                                                      .usuario = usuario, .data = {}});
        }
        tr.commit();
    }
    return total;
}

QString MensagemDuplicadas(int quantidade, bool trabalho)
{
    // The two wordings differ only in the capital P of "Publicações"; the message for exactly one
    // is shared.
    if (quantidade == 0)
        return trabalho ? s("O(s) registro(s) selecionado(s) não tem publicações duplicadas.")
                        : s("O(s) registro(s) selecionado(s) não tem Publicações duplicadas.");
    if (quantidade == 1) return s("Foi encontrada 1 publicação duplicada, e já definida como duplicada.");
    return s("Foram encontradas ") + QString::number(quantidade)
           + (trabalho ? s(" publicações duplicadas, e já definidas como duplicadas.")
                       : s(" Publicações duplicadas, e já definidas como duplicadas."));
}

int PublicacoesPendentes(db::Database& db, const QString& publicador)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Publicacoes WHERE publicador = :p AND status = 0"),
                     {{QStringLiteral("p"), publicador}})
        .toInt();
}

} // namespace lavrix::publications
