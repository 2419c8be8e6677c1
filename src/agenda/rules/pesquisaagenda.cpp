/*
 * Turns the state of the filter panel into one SELECT over VW_Rirod_Agenda, with the typed texts,
 * numbers and dates bound as parameters. A local builder hands out the parameter markers and
 * gathers the conditions, each added as one more AND term, so a filter left empty adds nothing.
 * The security and client conditions arrive with their own parameters and are joined last, around
 * everything the filters produced. The result is the text and its parameters, or a refusal with no
 * SQL; nothing is executed here.
 */
#include "agenda/rules/pesquisaagenda.h"

#include "platform/db/dialect.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>
#include <algorithm>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// Collects the conditions and their bound values.
class Montagem {
public:
    // Binds v under the next name and returns the marker to put in the SQL, so the first call
    // stores "p1" and returns ":p1". A value used twice in a condition can be bound once and its
    // marker repeated.
    QString valor(const QVariant& v)
    {
        const QString nome = s("p%1").arg(++m_n);
        params.insert(nome, v);
        return QLatin1Char(':') + nome;
    }
    // Text compared without regard to case or accents.
    QString contem(const QString& coluna, const QString& texto)
    {
        return s("fold(%1) LIKE fold(%2)").arg(coluna, valor(QLatin1Char('%') + texto + QLatin1Char('%')));
    }
    QString comeca(const QString& coluna, const QString& texto)
    {
        return s("fold(%1) LIKE fold(%2)").arg(coluna, valor(texto + QLatin1Char('%')));
    }
    QString igualTexto(const QString& coluna, const QString& texto)
    {
        return s("fold(%1) = fold(%2)").arg(coluna, valor(texto));
    }
    // The parentheses keep an OR inside the condition from spilling over its neighbours. The
    // leading AND means that where can only follow an existing condition, which the final assembly
    // supplies as "1 = 1".
    void e(const QString& condicao) { where += s(" AND (") + condicao + s(")"); }
    void faixa(const QString& coluna, const FaixaDatas& f)
    {
        // Both days are included whole, from 00:00:00 of the first to 23:59:59 of the last. The
        // two valor calls may run in either order, so the numbering may vary, but each marker
        // still lands in its own place.
        if (!f.usar) return;
        e(s("%1 BETWEEN %2 AND %3").arg(coluna, valor(inicio(f.de)), valor(fim(f.ate))));
    }
    static QDateTime inicio(const QDate& d) { return QDateTime(d, QTime(0, 0, 0)); }
    static QDateTime fim(const QDate& d) { return QDateTime(d, QTime(23, 59, 59)); }

    QString where;
    db::Params params;

private:
    int m_n = 0;
};

// Accepts the text only when all of it is a whole number: " 12 " gives 12, while "12a" and an
// empty text return false. On failure numero becomes 0, so it may be used only after a true
// result.
bool inteiro(const QString& texto, qlonglong& numero)
{
    bool ok = false;
    numero = texto.trimmed().toLongLong(&ok);
    return ok;
}

QStringList itens(const QString& lista)
{
    QStringList out;
    // SkipEmptyParts drops the gaps of "1,,5", but an item of blanks only survives the split and
    // needs the second test. "1, ,5" gives "1" and "5".
    for (const QString& item : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty()) out << item.trimmed();
    return out;
}

} // namespace

QString semStatusMensagem() { return s("Nenhum status do prazo selecionado !"); }

PesquisaAgenda MontaPesquisaAgenda(const FiltroAgenda& f, const db::Dialect& dialect)
{
    PesquisaAgenda out;
    // With no status chosen the search is refused before any SQL is built. The status condition
    // further down relies on this to have at least one code in its IN list.
    if (!f.todos && !f.ativos && !f.inativos && !f.aConfirmar) {
        out.erro = semStatusMensagem();
        return out;
    }
    Montagem m;

    // Select list; the back office's delegation times are computed on the
    // fetched rows (SituacaoDelegacao), not per row by the database.
    QString sql = s("SELECT *");
    // Both branches yield a column named ObsSemEspaco, so readers of the rows find it whether or
    // not the grid shows it.
    if (f.obsSemEspaco)
        sql += s(", LTRIM(REPLACE(REPLACE(Obs, %1, ' '), %2, ' ')) AS ObsSemEspaco").arg(m.valor(s("\r")), m.valor(s("\n")));
    else
        sql += s(", '' AS ObsSemEspaco");
    sql += s(" FROM VW_Rirod_Agenda");

    if (!f.cliente.isEmpty()) m.e(m.comeca(s("Cliente"), f.cliente) + s(" OR ") + m.comeca(s("P_Cliente"), f.cliente));
    if (!f.descricao.isEmpty()) m.e(m.contem(s("Descricao"), f.descricao));
    // No "%" is added here, unlike the other text filters: only wildcards typed by the user widen
    // the match.
    if (!f.pasta.isEmpty()) m.e(s("fold(Pasta) LIKE fold(%1)").arg(m.valor(f.pasta)));
    if (!f.numeroProcesso.isEmpty()) {
        if (f.usaNovaDistribuicao)
            m.e(m.contem(s("NumPrc1"), f.numeroProcesso));
        else
            m.e(QStringList{m.contem(s("NumPrc1"), f.numeroProcesso), m.contem(s("NumPrc2"), f.numeroProcesso),
                            m.contem(s("NumPrc3"), f.numeroProcesso), m.contem(s("NumPrc4"), f.numeroProcesso)}
                    .join(s(" OR ")));
    }
    if (f.processoDigital) m.e(s("PrcDigital = 1"));
    // Shared by the number filters and by the created entries below; each successful inteiro call
    // overwrites it just before it is bound.
    qlonglong numero = 0;
    if (inteiro(f.movNumero, numero)) m.e(s("Mov = ") + m.valor(numero));
    if (inteiro(f.agNumero, numero)) m.e(s("Ident = ") + m.valor(numero));
    if (!f.cidade.isEmpty()) m.e(m.igualTexto(s("Comarca"), f.cidade));
    if (!f.observacao.isEmpty()) {
        // One bound pattern serves both the entry's own text and its history lines.
        const QString padrao = m.valor(QLatin1Char('%') + f.observacao + QLatin1Char('%'));
        m.e(s("fold(Obs) LIKE fold(%1) OR Ident IN (SELECT H.ident_agenda FROM Rirod_agenda_table_hist H "
              "WHERE fold(H.texto) LIKE fold(%1))")
                .arg(padrao));
    }
    // User and text are tested on the same history row. An entry whose text was written by another
    // user passes the previous condition but not this one.
    if (!f.usuarioHistorico.isEmpty()) {
        QString sub = s("SELECT H.ident_agenda FROM Rirod_agenda_table_hist H WHERE ") + m.igualTexto(s("H.usuario"), f.usuarioHistorico);
        if (!f.observacao.isEmpty()) sub += s(" AND ") + m.contem(s("H.texto"), f.observacao);
        m.e(s("Ident IN (") + sub + s(")"));
    }
    if (!f.uf.isEmpty()) m.e(m.igualTexto(s("UF"), f.uf));
    if (f.naoLidos) m.e(s("prazo_lido = 0"));
    if (f.backOffice) m.e(s("BackOffice = 1"));
    if (!f.contaIdent.isEmpty()) m.e(s("PRConta = ") + m.valor(f.contaIdent));
    if (f.grupoFinanceiro.isValid() && !f.grupoFinanceiro.toString().isEmpty())
        m.e(s("codigo_grupofinanceiro = ") + m.valor(f.grupoFinanceiro.toInt()));
    if (!f.grupoEconomico.isEmpty()) m.e(s("GrupoCli = ") + m.valor(f.grupoEconomico));
    if (!f.statusCliente.isEmpty()) m.e(s("TipoDemanda = ") + m.valor(f.statusCliente));
    if (f.processoEstrategico) m.e(s("PastaProcessoEstrategico = 1"));
    if (!f.outraParte.isEmpty()) m.e(m.contem(s("OutraParte"), f.outraParte));

    // The history search wins over the warned-day reading, which is on by default. These two
    // markers hold date and time and serve all three readings.
    if (f.datas.usar) {
        const QString de = m.valor(Montagem::inicio(f.datas.de));
        const QString ate = m.valor(Montagem::fim(f.datas.ate));
        if (f.pesquisarHistorico) {
            m.e(s("Ident IN (SELECT H.ident_agenda FROM Rirod_agenda_table_hist H WHERE H.data BETWEEN %1 AND %2)").arg(de, ate));
        } else if (f.avisadosNoPeriodo) {
            // The warned day compared as a date with the range's days.
            const QString avisado = dialect.addDays(s("Data_Prazo"), s("-COALESCE(Aviso_dias, 0)"));
            // A deadline on the 20th with 5 warning days is warned on the 15th, so a range from
            // the 14th to the 16th lists it although the deadline lies outside. Entries without
            // Aviso_dias count as 0 days.
            const QString diaDe = m.valor(f.datas.de);
            const QString diaAte = m.valor(f.datas.ate);
            m.e(s("(%1 BETWEEN %2 AND %3) OR (Data_Prazo BETWEEN %4 AND %5)").arg(avisado, diaDe, diaAte, de, ate));
        } else {
            m.e(s("Data_Prazo BETWEEN %1 AND %2").arg(de, ate));
        }
    }
    m.faixa(s("Data"), f.insercao);
    m.faixa(s("prazo_fatal"), f.prazoFatal);
    m.faixa(s("Data_delegacao"), f.delegacao);
    m.faixa(s("Data_Fech"), f.fechamento);
    // The order is that of tipoDataFluxo, which is the index into this table; the range test below
    // must change with its length.
    static const char* const colunasFluxo[] = {"Data_criacao", "Data_backoffice", "Data_delegacao",
                                               "Data_correspondente", "Data_cumprimento", "Data_confirmacao"};
    if (f.tipoDataFluxo >= 0 && f.tipoDataFluxo < 6) m.faixa(s(colunasFluxo[f.tipoDataFluxo]), f.fluxo);

    if (!f.prazoPara.isEmpty()) {
        const QString adv = m.valor(f.prazoPara);
        QString c = s("Advogado = ") + adv;
        // Set only when a lawyer is chosen, so it tells the caller that Advogado_or really took
        // part in the condition.
        out.incluiuInseridoPor = f.incluiInseridoPor || f.tambemInseridoPor;
        if (out.incluiuInseridoPor) c += s(" OR Advogado_or = ") + adv;
        if (f.tambemCopiados) c += s(" OR Ident IN (SELECT C.Ident_Agenda FROM Rirod_Copia_Prazo C WHERE C.Advogado = %1)").arg(adv);
        m.e(c);
    }
    if (!f.inseridoPor.isEmpty()) m.e(s("Advogado_or = ") + m.valor(f.inseridoPor));
    if (!f.tribunal.isEmpty()) m.e(m.comeca(s("Tribunal"), f.tribunal));
    if (!f.unidade.isEmpty()) m.e(m.comeca(s("Unidade"), f.unidade));

    const QStringList codigos = itens(f.listaMovimentacao);
    if (!codigos.isEmpty()) {
        // A code ending in "." stands for a group, and one such code turns the whole list into
        // prefix matches: "1.2.,3" finds what starts with "1.2." or with "3", so also "30".
        // Without one, the codes must match exactly.
        const bool grupo = std::any_of(codigos.begin(), codigos.end(), [](const QString& c) { return c.endsWith(QLatin1Char('.')); });
        QStringList partes;
        for (const QString& c : codigos)
            partes << (grupo ? s("CodMov LIKE ") + m.valor(c + QLatin1Char('%')) : m.valor(c));
        m.e(grupo ? partes.join(s(" OR ")) : s("CodMov IN (") + partes.join(s(", ")) + s(")"));
    } else if (!f.movimentacao.isEmpty()) {
        if (f.movimentacao.endsWith(QLatin1Char('.')))
            m.e(s("CodMov LIKE ") + m.valor(f.movimentacao + QLatin1Char('%')));
        else
            m.e(s("CodMov = ") + m.valor(f.movimentacao));
    }

    if (!f.todos) {
        QStringList status;
        if (f.ativos) status << s("0");
        if (f.inativos) status << s("1");
        if (f.aConfirmar) status << s("2");
        m.e(s("Status IN (") + status.join(s(", ")) + s(")"));
    }
    if (f.statusWorkflow.isValid() && !f.statusWorkflow.toString().isEmpty())
        m.e(s("PA_Workflowstatus = ") + m.valor(f.statusWorkflow.toInt()));
    if (f.tipo == 0) m.e(s("Ag_EOS = 0"));
    if (f.tipo == 1) m.e(s("Ag_EOS = 1"));
    if (f.statusDiligencia == 0) m.e(s("status_correspondente = 0"));
    if (f.statusDiligencia == 1) m.e(s("status_correspondente = 1"));
    // "Ambas" still demands a 0 or a 1, so it leaves out the entries with no answer, which -1
    // would keep.
    if (f.statusDiligencia == 2) m.e(s("status_correspondente IN (0, 1)"));
    if (f.subStatus.isValid() && !f.subStatus.toString().isEmpty()) m.e(s("SubStatus = ") + m.valor(f.subStatus.toInt()));
    if (f.subStatusPrazo.isValid() && !f.subStatusPrazo.toString().isEmpty())
        m.e(s("SubStatus_Prazo = ") + m.valor(f.subStatusPrazo.toInt()));
    if (!f.advogadoSolicitante.isEmpty()) m.e(s("Advogado_sol = ") + m.valor(f.advogadoSolicitante));
    if (!f.setor.isEmpty()) m.e(m.comeca(s("Setor"), f.setor));
    if (f.tipoAudiencia == 1) m.e(s("AudienciaVirtual = 0"));
    if (f.tipoAudiencia == 2) m.e(s("AudienciaVirtual = 1"));

    // Entries created in this window are listed whatever the filters, but
    // never past the record-level security, the profile and the client rule.
    QString where;
    QStringList criados;
    for (const QString& n : itens(f.numerosCriados))
        if (inteiro(n, numero)) criados << m.valor(numero);
    // The outer parentheses close the OR before the security and client conditions are added, so
    // those bind the created entries too. With entries 1 and 5 the shape is ((Ident IN (:p1, :p2))
    // OR (1 = 1 AND ...)), with whatever marker numbers come next.
    if (criados.isEmpty())
        where = s(" WHERE 1 = 1") + m.where;
    else
        where = s(" WHERE ((Ident IN (") + criados.join(s(", ")) + s(")) OR (1 = 1") + m.where + s("))");

    // Taken after the last valor call; a value bound through m below this line would be missing
    // from the result.
    db::Params params = m.params;
    // The prefix must be the one given to the condition's text, or markers and values no longer
    // meet. It also keeps these names apart from p1, p2 and so on.
    auto junta = [&](const db::SqlCondition& c, const char* prefixo) {
        const db::Params p = c.params(s(prefixo));
        for (auto it = p.begin(); it != p.end(); ++it) params.insert(it.key(), it.value());
    };
    if (!f.seguranca.isEmpty()) {
        where += f.seguranca.andClause(s("seg"));
        junta(f.seguranca, "seg");
    }
    if (!f.regraCliente.isEmpty()) {
        where += s(" AND (Cliente IS NULL OR (") + f.regraCliente.text(s("cli")) + s("))");
        junta(f.regraCliente, "cli");
    }

    // SQLite would rather walk the whole deadline index in order than sort
    // the few rows its other indexes find; "+" leaves the order to a sort.
    const bool sqlite = dialect.engine() == db::Engine::SQLite;
    // An ordem outside 0 to 2 is clamped before it indexes this array: -1 sorts by date and 9 by
    // client.
    const QString ordens[] = {sqlite ? s(" ORDER BY +Data_Prazo") : s(" ORDER BY Data_Prazo"),
                              s(" ORDER BY Tribunal, Comarca, Varas"), s(" ORDER BY Cliente")};
    out.sql = sql + where + ordens[std::clamp(f.ordem, 0, 2)];
    out.params = params;
    return out;
}

} // namespace lavrix::agenda
