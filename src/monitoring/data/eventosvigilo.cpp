#include "monitoring/data/eventosvigilo.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::monitoring {

using ::lavrix::text::s;

QString EventoVigilo::prxAudiencia() const
{
    return dataAudiencia.isValid() && dataAudiencia.date() > QDate(1900, 1, 1)
               ? dataAudiencia.toString(s("dd/MM/yyyy"))
               : QString();
}

QString EventoVigilo::textoMenor() const { return texto.left(255); }

namespace {

// from 00:00:00 of the first day through 23:59:59 of the last.
db::SqlCondition periodoEventos(const QString& coluna, const QDate& de, const QDate& ate)
{
    if (!de.isValid() || !ate.isValid()) return {};
    return db::SqlCondition::halfOpen(coluna, QDateTime(de, QTime(0, 0)), QDateTime(ate.addDays(1), QTime(0, 0)));
}

db::SqlCondition listaEventos(const QString& coluna, const QStringList& valores)
{
    if (valores.isEmpty()) return {};
    QVariantList v;
    for (const QString& x : valores) v << x;
    return db::SqlCondition::in(coluna, v);
}

db::SqlCondition filtroEventos(const FiltroEventosVigilo& f)
{
    db::SqlCondition c;
    c &= periodoEventos(s("H.dt_rec"), f.recebidoDe, f.recebidoAte);
    c &= periodoEventos(s("H.data"), f.movimentoDe, f.movimentoAte);
    if (f.naoImportados)
        c &= db::SqlCondition(s("COALESCE(H.importado, 0) = 0 AND H.dt_importado IS NULL"));
    else
        c &= periodoEventos(s("H.dt_importado"), f.importadoDe, f.importadoAte);
    if (!f.pasta.trimmed().isEmpty()) c &= db::SqlCondition(s("P.Codigo_Comp LIKE ?"), {f.pasta.trimmed()});
    if (!f.processo.trimmed().isEmpty()) {
        const QString digitos = db::soNumeros(f.processo);
        c &= f.processo.contains(QLatin1Char('%'))
                 ? db::SqlCondition(s("SoNumeros(M.nr_processo) LIKE ?"), {s("%") + digitos + s("%")})
                 : db::SqlCondition(s("SoNumeros(M.nr_processo) = ?"), {digitos});
    }
    if (!f.setor.trimmed().isEmpty()) c &= db::SqlCondition(s("P.Setor LIKE ?"), {f.setor.trimmed()});
    c &= listaEventos(s("P.Tribunal"), f.tribunais);
    c &= listaEventos(s("P.Advogado"), f.advogados);
    c &= listaEventos(s("P.Comarca"), f.cidades);
    switch (f.tipo) {
    case TipoEventoVigilo::Andamentos:
        // "peca IS NULL OR peca = 0" rather than COALESCE(peca, 0) = 0: the
        // engine estimates the plain column from its statistics, where it
        // took the expression for one movement in two hundred and planned
        // the joins of a week's thousands of events for a few dozen.
        c &= db::SqlCondition(s("(M.peca IS NULL OR M.peca = 0) AND M.chave LIKE ? ESCAPE '\\'"),
                              {s("%") + db::escapeLike(s("_And_")) + s("%")});
        break;
    case TipoEventoVigilo::Pecas: c &= db::SqlCondition(s("M.peca = 1")); break;
    case TipoEventoVigilo::Todas: c &= db::SqlCondition(s("M.chave NOT LIKE 'TessarDis%'")); break;
    }
    QList<db::SqlCondition> palavras;
    for (QString p : f.palavras.split(QLatin1Char(','))) {
        while (!p.isEmpty() && p.front().isSpace()) p.remove(0, 1);
        if (p.isEmpty()) continue;
        palavras << db::SqlCondition(s("fold(H.Texto) LIKE ?"), {db::fold(s("%") + p + s("%"))});
    }
    c &= db::SqlCondition::anyOf(palavras);
    return c;
}

} // namespace

QList<EventoVigilo> PesquisaEventosVigilo(db::Database& db, const FiltroEventosVigilo& filtro)
{
    const db::SqlCondition c = filtroEventos(filtro);
    const QString sql = s(
        "SELECT DISTINCT H.codigo AS Codigo, H.id AS IDVigilo, P.Advogado AS CodAdvogado, A.Nome AS Advogado, "
        "M.nr_processo AS nr_processo, M.sigla_orgao AS sigla_orgao, M.data_atualizacao AS data_atualizacao, "
        "P.Codigo_Comp AS Codigo_Comp, M.data_audiencia AS data_audiencia, H.Texto AS texto, H.data AS DataMovimento, "
        "C.Nome AS Cliente, T.Descricao AS Tribunal, S.Descricao AS Setor, P.Comarca AS Comarca, "
        "H.dt_importado AS dt_importado, H.instancia AS Instancia, H.dt_rec AS dt_rec "
        "FROM Rirod_PluvoHistorico H "
        "INNER JOIN Rirod_PluvoMovimento M ON M.chave = H.chave "
        "INNER JOIN Rirod_Pastas P ON P.Codigo_Comp = M.codigo_comp "
        "LEFT JOIN Rirod_Tribunais T ON T.Codigo = P.Tribunal "
        "LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor "
        "LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
        "LEFT JOIN Rirod_Advogado A ON A.Codigo = P.Advogado "
        "WHERE 1 = 1") + c.andClause() + s(" ORDER BY DataMovimento DESC, Codigo DESC");
    db::Query q = db.select(sql, c.params());
    // A week holds thousands of events: each column is found once, then read
    // by its position.
    const auto coluna = [&q](const char* nome) {
        const int i = q.columnIndex(QLatin1String(nome));
        Q_ASSERT(i >= 0);
        return i;
    };
    const int cCodigo = coluna("Codigo"), cIdVigilo = coluna("IDVigilo"), cCodAdvogado = coluna("CodAdvogado"),
              cAdvogado = coluna("Advogado"), cNrProcesso = coluna("nr_processo"), cSiglaOrgao = coluna("sigla_orgao"),
              cDataAtualizacao = coluna("data_atualizacao"), cPasta = coluna("Codigo_Comp"),
              cDataAudiencia = coluna("data_audiencia"), cTexto = coluna("texto"), cDataMovimento = coluna("DataMovimento"),
              cCliente = coluna("Cliente"), cTribunal = coluna("Tribunal"), cSetor = coluna("Setor"),
              cComarca = coluna("Comarca"), cDtImportado = coluna("dt_importado"), cInstancia = coluna("Instancia"),
              cDtRec = coluna("dt_rec");
    QList<EventoVigilo> r;
    while (q.next()) {
        EventoVigilo& e = r.emplace_back();
        e.codigo = q.value(cCodigo).toLongLong();
        e.idVigilo = q.value(cIdVigilo).toLongLong();
        e.codAdvogado = q.value(cCodAdvogado).toString();
        e.advogado = q.value(cAdvogado).toString();
        e.nrProcesso = q.value(cNrProcesso).toString();
        e.siglaOrgao = q.value(cSiglaOrgao).toString();
        e.dataAtualizacao = q.dateTime(cDataAtualizacao);
        e.pasta = q.value(cPasta).toString();
        e.dataAudiencia = q.dateTime(cDataAudiencia);
        e.texto = q.value(cTexto).toString();
        e.dataMovimento = q.dateTime(cDataMovimento);
        e.cliente = q.value(cCliente).toString();
        e.tribunal = q.value(cTribunal).toString();
        e.setor = q.value(cSetor).toString();
        e.comarca = q.value(cComarca).toString();
        e.dtImportado = q.dateTime(cDtImportado);
        e.dtRec = q.dateTime(cDtRec);
        const int instancia = q.value(cInstancia).toInt();
        e.instancia = instancia == 0 ? 1 : instancia;
    }
    return r;
}

QList<LinhaSintetica> ConsultaSinteticaVigilo(db::Database& db, const FiltroSintetico& f)
{
    // Movement keys (the robot's "%_And%_" pattern, its wildcards meant).
    db::SqlCondition c(s("(M.chave IS NULL OR M.chave LIKE '%_And%_')"));
    if (f.processo == MonitoramentoSintetico::EmMonitoramento) c &= db::SqlCondition(s("R.Data_Integracao IS NOT NULL"));
    if (f.processo == MonitoramentoSintetico::SemMonitoramento) c &= db::SqlCondition(s("R.Data_Integracao IS NULL"));
    c &= periodoEventos(s("M.data_atualizacao"), f.atualizadoDe, f.atualizadoAte);
    if (!f.pasta.trimmed().isEmpty()) c &= db::SqlCondition(s("R.codigo_comp LIKE ?"), {f.pasta.trimmed()});
    if (!f.nrProcesso.trimmed().isEmpty()) c &= db::SqlCondition(s("R.nr_processo LIKE ?"), {f.nrProcesso.trimmed()});
    const QString status = s("CASE WHEN R.Data_Integracao IS NOT NULL THEN 'Monitorando' ELSE 'Sem monitoramento' END");
    const QString sql =
        s("SELECT %1 AS Status, R.nr_processo AS Nr_Processo, I.nivel AS Instancia, COUNT(DISTINCT H.codigo) AS Qtde "
          "FROM Rirod_PluvoConfigRegraProcessos R "
          "LEFT JOIN Rirod_PluvoMovimento M ON M.codigo_comp = R.codigo_comp AND M.nr_processo = R.nr_processo "
          "LEFT JOIN Rirod_Instancia I ON I.Codigo = R.codigo_instancia "
          "LEFT JOIN Rirod_PluvoHistorico H ON H.chave = M.chave AND COALESCE(NULLIF(H.instancia, 0), 1) = I.nivel "
          "WHERE 1 = 1")
            .arg(status) +
        c.andClause() + s(" GROUP BY %1, R.nr_processo, I.nivel").arg(status) +
        (f.semAndamento ? s(" HAVING COUNT(H.codigo) = 0") : QString()) + s(" ORDER BY Status, Nr_Processo, Instancia");
    QList<LinhaSintetica> r;
    for (db::Query q = db.select(sql, c.params()); q.next();)
        r << LinhaSintetica{q.text(s("Status")), q.text(s("Nr_Processo")), q.toInt(s("Instancia")), q.toInt(s("Qtde"))};
    return r;
}

QString TextoEventoVigilo(db::Database& db, qlonglong codigo)
{
    return db.scalar(s("SELECT Texto FROM Rirod_PluvoHistorico WHERE codigo = :c"), {{s("c"), codigo}}).toString();
}

namespace {

// Lists bound into IN (...) a slice at a time, under both engines' limits
// on the values of one statement.
constexpr qsizetype kBlocoEventosVigilo = 500;

template <typename T, typename F>
void porBlocosVigilo(const QList<T>& valores, F&& le)
{
    for (qsizetype i = 0; i < valores.size(); i += kBlocoEventosVigilo) {
        QVariantList bloco;
        for (qsizetype j = i; j < std::min(valores.size(), i + kBlocoEventosVigilo); ++j) bloco << QVariant::fromValue(valores[j]);
        le(bloco);
    }
}

} // namespace

QHash<qlonglong, QString> TextosEventosVigilo(db::Database& db, const QList<qlonglong>& codigos)
{
    QHash<qlonglong, QString> r;
    porBlocosVigilo(codigos, [&](const QVariantList& bloco) {
        const db::SqlCondition c = db::SqlCondition::in(s("codigo"), bloco);
        for (db::Query q = db.select(s("SELECT codigo, Texto FROM Rirod_PluvoHistorico WHERE ") + c.text(), c.params()); q.next();)
            r.insert(q.toLongLong(s("codigo")), q.text(s("Texto")));
    });
    return r;
}

QSet<qlonglong> EventosComMovimentacao(db::Database& db, const QList<qlonglong>& codigos)
{
    QSet<qlonglong> r;
    porBlocosVigilo(codigos, [&](const QVariantList& bloco) {
        const db::SqlCondition c = db::SqlCondition::in(s("codigo_hist_Pluvo"), bloco);
        for (db::Query q = db.select(s("SELECT DISTINCT codigo_hist_Pluvo FROM Rirod_ProcMov WHERE ") + c.text(), c.params());
             q.next();)
            r.insert(q.toLongLong(s("codigo_hist_Pluvo")));
    });
    return r;
}

QHash<QString, QVariant> IdsPastasVigilo(db::Database& db, const QStringList& pastas)
{
    QHash<QString, QVariant> r;
    porBlocosVigilo(pastas, [&](const QVariantList& bloco) {
        const db::SqlCondition c = db::SqlCondition::in(s("Codigo_Comp"), bloco);
        for (db::Query q = db.select(s("SELECT Codigo_Comp, id_pasta FROM Rirod_Pastas WHERE ") + c.text(), c.params()); q.next();)
            r.insert(q.text(s("Codigo_Comp")), q.value(s("id_pasta")));
    });
    return r;
}

std::optional<QString> MovimentacaoJaImportada(db::Database& db, qlonglong codigo)
{
    db::Query q = db.select(s("SELECT Codigo_Comp FROM Rirod_ProcMov WHERE codigo_hist_Pluvo = :c ORDER BY Ident LIMIT 1"),
                            {{s("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return q.text(s("Codigo_Comp"));
}

int RetCodMovimento(db::Database& db, qlonglong codigo)
{
    return db.scalar(s("SELECT MIN(Ident) FROM Rirod_ProcMov WHERE codigo_hist_Pluvo = :c"), {{s("c"), codigo}}).toInt();
}

void MarcaEventoImportado(db::Database& db, qlonglong codigo)
{
    db.exec(s("UPDATE Rirod_PluvoHistorico SET importado = 1, dt_importado = %1 WHERE codigo = :c").arg(db.dialect().now()),
            {{s("c"), codigo}});
}

QList<RegraMovPalavra> RegrasMovPalavra(db::Database& db)
{
    QList<RegraMovPalavra> r;
    for (db::Query q = db.select(s("SELECT ICM_Id, palavra_chave, cod_movimentacao FROM Rirod_PluvoConfigMov ORDER BY ICM_Id"));
         q.next();)
        r << RegraMovPalavra{q.toLongLong(s("ICM_Id")), q.text(s("palavra_chave")), q.text(s("cod_movimentacao"))};
    return r;
}

} // namespace lavrix::monitoring
